#include "platform/backend/CDisplayGuard.h"

#include <X11/Xlib.h>
#include <unistd.h>

#include <csetjmp>
#include <cstdlib>

namespace plat {

namespace {

// Where Xlib's IO error handler jumps to: the landing of the guarded call under way, null while
// none is. Xlib's handlers are process-wide and take no context, so the landing is too.
std::jmp_buf* s_pLanding = nullptr;

int IgnoreFailedRequest(Display*, XErrorEvent*)
{
    return 0;
}

[[noreturn]] int OnConnectionLost(Display*)
{
    if (s_pLanding != nullptr)
        std::longjmp(*s_pLanding, 1);
    // Every call into the display's libraries is a guarded one, so this is not reached; were it
    // reached, there is nowhere safe to go on from, and Xlib would exit next.
    static const char LINE[] = "Lost the display outside a guarded call; nothing could be saved.\n";
    const ssize_t nWritten = write(STDERR_FILENO, LINE, sizeof(LINE) - 1);
    (void)nWritten;
    _exit(EXIT_FAILURE);
}

} // namespace

struct CDisplayGuard::SavedHandlers {
    XErrorHandler pfnRequest;
    XIOErrorHandler pfnConnection;
};

CDisplayGuard::CDisplayGuard(std::function<void(const char* szDisplay)> fnOnLost) : m_fnOnLost(std::move(fnOnLost))
{
}

CDisplayGuard::~CDisplayGuard()
{
    if (!m_pSaved)
        return;
    XSetErrorHandler(m_pSaved->pfnRequest);
    XSetIOErrorHandler(m_pSaved->pfnConnection);
}

void CDisplayGuard::Watch()
{
    if (m_pSaved)
        return;
    m_strDisplay = XDisplayName(nullptr);
    m_pSaved.reset(new SavedHandlers{XSetErrorHandler(IgnoreFailedRequest), XSetIOErrorHandler(OnConnectionLost)});
}

bool CDisplayGuard::CallThrough(void (*pfnRun)(void*), void* pWork)
{
    if (m_bLost)
        return false;
    std::jmp_buf* const pOuter = s_pLanding;
    std::jmp_buf landing;
    if (setjmp(landing) != 0) {
        s_pLanding = pOuter;
        m_bLost = true;
        if (m_fnOnLost)
            m_fnOnLost(m_strDisplay.c_str());
        return false;
    }
    s_pLanding = &landing;
    pfnRun(pWork);
    s_pLanding = pOuter;
    return true;
}

} // namespace plat
