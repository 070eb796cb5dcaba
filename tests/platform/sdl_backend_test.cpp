/*
 * Tests the SDL backend on SDL's dummy video driver, and the Xlib error handlers that
 * plat::CDisplayGuard installs. The fixture asks for framebuffer acceleration through the
 * environment. It also points the backend at a first-frame file in a fresh temporary folder and
 * gives the tests a captioned 40 by 30 window. The backend tests check that initialising turns
 * acceleration off and turns click-through on, and that the first frame's time is written only
 * once the window is shown. The guard test swaps DISPLAY for a made-up name, calls the guard's
 * installed handlers directly, and restores the environment afterwards.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <X11/Xlib.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/backend/CDisplayGuard.h"
#include "platform/backend/CSdlBackend.h"
#include "platform/res/styles.h"
#include "platform/wnd/WindowHandle.h"

namespace {

// The SDL backend on SDL's dummy video driver, which needs no display but keeps real window
// surfaces, with the environment asking for what the backend must refuse.
class CSdlBackend : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The driver hint must be set before Initialise opens SDL's video; the acceleration
        // variable set next is the request the first test expects the backend to override with
        // "0".
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        ::setenv("SDL_FRAMEBUFFER_ACCELERATION", "1", 1);
        char szTemplate[] = "/tmp/orvel-frame.XXXXXX";
        // mkdtemp rewrites the six X's in place, so the folder name is read from szTemplate only
        // after a non-null return.
        ASSERT_NE(nullptr, ::mkdtemp(szTemplate));
        m_strFolder = szTemplate;
        m_strFrameFile = m_strFolder + "/first-frame";
        ::setenv(plat::CSdlBackend::FIRST_FRAME_FILE_VARIABLE, m_strFrameFile.c_str(), 1);
        m_window.m_dwStyle = WS_CAPTION;
        m_window.m_strText = "Frame";
        m_window.m_rect = CRect(10, 10, 50, 40);
        // The surface matches the window rect exactly: (10,10) to (50,40) is 40 wide and 30 high.
        m_window.m_pSurface = std::make_unique<CSurface>(40, 30, 0x00FF00);
    }

    void TearDown() override
    {
        m_backend.OnWindowDestroyed(&m_window);
        ::unsetenv(plat::CSdlBackend::FIRST_FRAME_FILE_VARIABLE);
        ::unsetenv("SDL_FRAMEBUFFER_ACCELERATION");
        // rmdir removes only an empty folder, so the frame file has to go first.
        std::remove(m_strFrameFile.c_str());
        ::rmdir(m_strFolder.c_str());
    }

    // Seconds since the epoch as the first-frame file holds them, or -1 when there is none.
    double ReadFrameFile() const
    {
        std::ifstream file(m_strFrameFile);
        double dSeconds = -1;
        file >> dSeconds;
        // A missing file or text that is not a number leaves the stream failed, so either case
        // returns -1 instead of a partly read value.
        return file ? dSeconds : -1;
    }

    static double Now()
    {
        return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    }

    plat::CSdlBackend m_backend;
    HWND__ m_window;
    std::string m_strFolder;
    std::string m_strFrameFile;
};

TEST_F(CSdlBackend, KeepsSoftwareSurfacesWhateverTheEnvironmentAsks)
{
    ASSERT_TRUE(m_backend.Initialise());
    const char* szHint = SDL_GetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
    ASSERT_NE(nullptr, szHint);
    EXPECT_STREQ("0", szHint);
}

TEST_F(CSdlBackend, KeepsTheClickThatActivatesAWindow)
{
    ASSERT_TRUE(m_backend.Initialise());
    EXPECT_TRUE(SDL_GetHintBoolean(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, SDL_FALSE));
}

TEST_F(CSdlBackend, WritesTheTimeOfTheFirstPresentedFrameOnce)
{
    ASSERT_TRUE(m_backend.Initialise());
    m_backend.OnWindowCreated(&m_window);
    m_backend.Present(&m_window, m_window.m_pSurface->GetBounds());
    // Present before OnWindowShown must not write the file.
    EXPECT_EQ(-1, ReadFrameFile()) << "a window not yet on screen presents nothing";

    const double dBefore = Now();
    m_backend.OnWindowShown(&m_window, true);
    const double dAfter = Now();
    const double dWritten = ReadFrameFile();
    // The file keeps microseconds; allow for their rounding.
    EXPECT_GE(dWritten, dBefore - 1e-5);
    EXPECT_LE(dWritten, dAfter + 1e-5);

    // Deleting the file lets the second Present show whether it would write again.
    std::remove(m_strFrameFile.c_str());
    m_backend.Present(&m_window, m_window.m_pSurface->GetBounds());
    EXPECT_EQ(-1, ReadFrameFile()) << "only the first frame is noted";
}

// Xlib's handlers as they stand, read by setting others and putting them back.
XIOErrorHandler ConnectionHandler()
{
    // XSetIOErrorHandler returns the handler it replaces, so installing that one again at once
    // leaves Xlib as it was found.
    const XIOErrorHandler pfnHandler = XSetIOErrorHandler(nullptr);
    XSetIOErrorHandler(pfnHandler);
    return pfnHandler;
}

XErrorHandler RequestHandler()
{
    const XErrorHandler pfnHandler = XSetErrorHandler(nullptr);
    XSetErrorHandler(pfnHandler);
    return pfnHandler;
}

// What Xlib tells the guard's handlers, told as Xlib tells them from inside a call, with no
// display behind them.
TEST(CDisplayGuard, ALostConnectionEndsTheCallWhereItMetItAndEveryCallAfterAndFailedRequestsPass)
{
    const XIOErrorHandler pfnXlibConnection = ConnectionHandler();
    const char* szDisplay = std::getenv("DISPLAY");
    // The text is copied because the pointer getenv returned may not survive the setenv below.
    const std::string strSavedDisplay = szDisplay != nullptr ? szDisplay : "";
    ::setenv("DISPLAY", ":77", 1);
    std::vector<std::string> lost;
    {
        plat::CDisplayGuard guard([&lost](const char* szLost) { lost.emplace_back(szLost); });
        guard.Watch();
        int nSteps = 0;
        EXPECT_TRUE(guard.Call([&nSteps] { ++nSteps; }));
        XErrorEvent failed = {};
        // After Watch, the request handler is the guard's; a failed request returns 0 through it
        // and does not end later calls.
        EXPECT_EQ(RequestHandler()(nullptr, &failed), 0) << "a window another program destroyed fails one request";
        const XIOErrorHandler pfnLost = ConnectionHandler();
        // pfnLost is now the guard's connection handler. Called inside Call, it leaves the lambda
        // before the second increment, so nSteps goes from 1 to 2, not 3.
        EXPECT_FALSE(guard.Call([&nSteps, pfnLost] {
            ++nSteps;
            pfnLost(nullptr);
            ++nSteps;
        }));
        EXPECT_EQ(nSteps, 2);
        EXPECT_TRUE(guard.IsLost());
        EXPECT_FALSE(guard.Call([&nSteps] { ++nSteps; }));
        EXPECT_EQ(nSteps, 2) << "nothing reaches a display that is gone";
    }
    // Leaving the scope destroys the guard; the callback has by then been given DISPLAY's value at
    // the loss, once.
    EXPECT_EQ(lost, std::vector<std::string>{":77"});
    EXPECT_EQ(ConnectionHandler(), pfnXlibConnection) << "Xlib's own handler is back";
    if (szDisplay != nullptr)
        ::setenv("DISPLAY", strSavedDisplay.c_str(), 1);
    else
        ::unsetenv("DISPLAY");
}

} // namespace
