#include "platform/wnd/SessionEnd.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/msg/IdleSource.h"
#include "platform/msg/loop.h"
#include "platform/wnd/CWinApp.h"
#include "platform/wnd/CWnd.h"

namespace plat {

namespace {

// The signals that ask the program to end: kill's default, the terminal's interrupt, and
// the hang-up of a closing terminal or an ending login session.
constexpr int END_SIGNALS[] = {SIGTERM, SIGINT, SIGHUP};
// The process's status when the window system went away under the session.
constexpr int LOST_SESSION_STATUS = EXIT_FAILURE;
// Each signal writes this much; the reader drains whatever came.
constexpr size_t DRAIN_CHUNK = 64;

// The write end of the signal pipe as the handler sees it; -1 while no pipe is watched.
volatile sig_atomic_t s_nSignalFd = -1;

// How the session stands, from BeginSession to FinishSession.
struct SessionState {
    bool bRunning = false;
    // The display went away under the session; its name, for the line that says so.
    bool bDisplayLost = false;
    std::string strLostDisplay;
};
SessionState s_session;

// One byte to the signal pipe's write end nFd, errno kept; only async-signal-safe calls. A full
// pipe already holds a request, so a write that fails loses nothing.
void WriteRequest(int nFd)
{
    const int nSavedErrno = errno;
    const char cByte = 1;
    const ssize_t nWritten = write(nFd, &cByte, 1);
    (void)nWritten;
    errno = nSavedErrno;
}

void OnEndSignal(int)
{
    const int nFd = s_nSignalFd;
    if (nFd >= 0)
        WriteRequest(nFd);
}

// An exit while the session still runs comes from a library that gave up inside it: the rest
// of the exit (static objects that still hold windows) could talk to a window system that is
// gone, so the process ends here.
void EndLostSession()
{
    if (!s_session.bRunning)
        return;
    std::fflush(nullptr);
    _exit(LOST_SESSION_STATUS);
}

// The pipe from the signal handlers to the message loop.
class CSignalPipe : public IdleSource {
public:
    CSignalPipe() = default;
    CSignalPipe(const CSignalPipe&) = delete;
    CSignalPipe& operator=(const CSignalPipe&) = delete;

    bool IsOpen() const { return m_fds[0] >= 0; }

    // Both ends non-blocking and closed on exec; false when no pipe could be made.
    bool Open()
    {
        if (pipe2(m_fds, O_NONBLOCK | O_CLOEXEC) == 0)
            return true;
        m_fds[0] = m_fds[1] = -1;
        return false;
    }

    void Close()
    {
        for (int& nFd : m_fds) {
            if (nFd >= 0)
                close(nFd);
            nFd = -1;
        }
    }

    int WriteFd() const { return m_fds[1]; }

    // A signal's byte waits to be read.
    bool HasRequest() const
    {
        if (!IsOpen())
            return false;
        pollfd fd = {m_fds[0], POLLIN, 0};
        return poll(&fd, 1, 0) > 0 && (fd.revents & POLLIN) != 0;
    }
    int Fd() const override { return m_fds[0]; }
    short Events() const override { return POLLIN; }

    void OnReady(short) override
    {
        char buffer[DRAIN_CHUNK];
        while (read(m_fds[0], buffer, sizeof(buffer)) > 0) {
        }
        RequestEndSession();
    }

private:
    int m_fds[2] = {-1, -1};
};

CSignalPipe s_pipe;

void SetEndSignalAction(void (*pfnHandler)(int))
{
    struct sigaction action = {};
    action.sa_handler = pfnHandler;
    sigemptyset(&action.sa_mask);
    // System calls the loop is in when a signal comes (poll, a sleep) carry on.
    action.sa_flags = SA_RESTART;
    for (int nSignal : END_SIGNALS)
        sigaction(nSignal, &action, nullptr);
}

} // namespace

void BeginSession()
{
    WatchEndSignals();
    if (s_session.bRunning)
        return;
    s_session = SessionState{};
    s_session.bRunning = true;
    // Handlers run last-registered first: the guard is registered anew for every session,
    // so that it comes before what was registered since the last one.
    std::atexit(EndLostSession);
}

int FinishSession()
{
    s_session.bRunning = false;
    EndSignalWatch();
    if (!s_session.bDisplayLost)
        return EXIT_SUCCESS;
    std::fprintf(stderr, "Lost the display \"%s\" (its server ended or cut the connection); scores, settings and "
                         "window places were saved.\n",
                 s_session.strLostDisplay.c_str());
    return LOST_SESSION_STATUS;
}

void WatchEndSignals()
{
    if (s_pipe.IsOpen() || !s_pipe.Open())
        return;
    s_nSignalFd = s_pipe.WriteFd();
    AfxRegisterIdleSource(&s_pipe);
    SetEndSignalAction(OnEndSignal);
}

void EndSignalWatch()
{
    if (!s_pipe.IsOpen())
        return;
    SetEndSignalAction(SIG_DFL);
    s_nSignalFd = -1;
    AfxUnregisterIdleSource(&s_pipe);
    s_pipe.Close();
}

bool IsEndSessionWaiting()
{
    return s_pipe.HasRequest();
}

int EndSignalFd()
{
    return s_pipe.Fd();
}

void RequestEndSession()
{
    CWinApp* pApp = AfxGetApp();
    CWnd* pMainWnd = pApp != nullptr ? pApp->m_pMainWnd : nullptr;
    if (pMainWnd != nullptr && pMainWnd->GetSafeHwnd() != nullptr)
        pMainWnd->SendMessage(WM_CLOSE);
    ::PostQuitMessage(0);
}

void EndSessionForLostDisplay(const char* szDisplay)
{
    s_session.bDisplayLost = true;
    s_session.strLostDisplay = szDisplay;
    // Never from inside the call that met the loss: the loop takes it up, as it takes up a
    // signal. Outside a session (the program tearing down) there is nothing left to end.
    if (s_pipe.IsOpen())
        WriteRequest(s_pipe.WriteFd());
    else if (s_session.bRunning)
        RequestEndSession();
}

} // namespace plat
