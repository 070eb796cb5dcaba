// The end of a session not ended by the person: the end signals and a lost display close the
// main window from inside the message loop, even under a modal dialog, and end every loop; an
// exit from inside the session ends the process at once.

#include <gtest/gtest.h>

#include <signal.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "platform/testing/driver.h"
#include "platform/wnd.h"
#include "platform/wnd/SessionEnd.h"
#include "tests/platform/dialog_fixture.h"

namespace test = plat::test;

namespace {

// A dialog whose opening asks the session to end by m_fnEnd.
struct CEndingDlg : fixture::CEveryControlDlg {
    using fixture::CEveryControlDlg::CEveryControlDlg;
    std::function<void()> m_fnEnd;
    BOOL OnInitDialog() override
    {
        m_fnEnd();
        return fixture::CEveryControlDlg::OnInitDialog();
    }
};

// A main window, and under it a modal dialog that asks the session to end as it opens.
class CEndedApp : public CWinApp {
public:
    std::function<void()> m_fnEnd;
    int m_nMainCancels = 0;
    INT_PTR m_nChildResult = 0;

    BOOL InitInstance() override
    {
        fixture::CEveryControlDlg main;
        main.m_bCountOnly = true;
        main.Create(fixture::IDD_EVERY_CONTROL);
        m_pMainWnd = &main;
        CEndingDlg child(&main);
        child.m_fnEnd = m_fnEnd;
        m_nChildResult = child.DoModal();
        m_pMainWnd = nullptr;
        m_nMainCancels = main.m_nCancel;
        return FALSE;
    }
};

bool HasDefaultAction(int nSignal)
{
    struct sigaction action = {};
    sigaction(nSignal, nullptr, &action);
    return action.sa_handler == SIG_DFL;
}

} // namespace

TEST(SessionEnd, EndSignalClosesTheMainWindowUnderItsModalChildAndEndsTheLoops)
{
    fixture::RegisterEveryControlTemplate();
    for (int nSignal : {SIGTERM, SIGINT, SIGHUP}) {
        test::ResetDriver();
        CEndedApp app;
        app.m_fnEnd = [nSignal] { raise(nSignal); };
        EXPECT_EQ(AfxWinMain(0, nullptr), 0) << nSignal;
        // The main window took the close as its close box gives it (Cancel), though the
        // child disabled it; the child's loop ended without an answer.
        EXPECT_EQ(app.m_nMainCancels, 1) << nSignal;
        EXPECT_EQ(app.m_nChildResult, IDCANCEL) << nSignal;
        EXPECT_TRUE(HasDefaultAction(nSignal)) << nSignal;
    }
    test::ResetDriver();
}

TEST(SessionEnd, LostDisplayClosesTheMainWindowAsASignalDoesAndEndsWithOneLineAndStatusOne)
{
    fixture::RegisterEveryControlTemplate();
    test::ResetDriver();
    CEndedApp app;
    app.m_fnEnd = [] { plat::EndSessionForLostDisplay(":5"); };
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(AfxWinMain(0, nullptr), 1);
    const std::string strErrors = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(app.m_nMainCancels, 1);
    EXPECT_EQ(app.m_nChildResult, IDCANCEL);
    EXPECT_EQ(std::count(strErrors.begin(), strErrors.end(), '\n'), 1) << strErrors;
    EXPECT_NE(strErrors.find("\":5\""), std::string::npos) << strErrors;
    // The next session knows nothing of it.
    app.m_fnEnd = [] { raise(SIGTERM); };
    EXPECT_EQ(AfxWinMain(0, nullptr), 0);
    test::ResetDriver();
}

TEST(SessionEndDeathTest, ExitInsideTheSessionEndsAtOnceAndExitAfterItRunsItsCourse)
{
    // What was set up before the session (windows of the window system among it) is not
    // torn down when the window system's library exits from inside the session.
    EXPECT_EXIT(
        {
            std::atexit([] { std::fputs("torn down", stderr); });
            plat::BeginSession();
            std::exit(0);
        },
        ::testing::ExitedWithCode(1), "^$");
    EXPECT_EXIT(
        {
            std::atexit([] { std::fputs("torn down", stderr); });
            plat::BeginSession();
            plat::FinishSession();
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "torn down");
}
