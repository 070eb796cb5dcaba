/*
 * Tests the modeless whist-explanation window: its size and place from the dialog template or a
 * stored rectangle, its list filling the client area, lines added with the newest scrolled to the
 * top, reset, and what closing does with or without an owner. The fixture clears the stored
 * rectangle before each test, so each window starts from the template unless a test writes one
 * first. Open builds each window with CTableStandIn as owner, which gets the close notice and
 * deletes the window later, and with a unique_ptr that deletes it otherwise.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>

#include "bridge/play/ExplainOwner.h"
#include "bridge/play/ExplainWhistDlg.h"
#include "cardtable/RegSettings.h"
#include "cardtable/SettingsKeys.h"
#include "platform/res/dialogunits.h"
#include "platform/testing/driver.h"
#include "platform/wnd/ControlOps.h"
#include "tests/bridge/play/PlayTestHelpers.h"

using namespace playtest;

// Rectangles print as their four edges in failure messages.
void PrintTo(const CRect& rect, std::ostream* pStream)
{
    *pStream << "(" << rect.left << ", " << rect.top << ", " << rect.right << ", " << rect.bottom << ")";
}

namespace {

// The window's rectangle is saved under this value on close, and a stored one places it when it is
// created.
const char RECT_VALUE[] = "ExplainWhistRect";

// Each call builds a new handle on the same key, so a rectangle written through one is read back
// through another.
CRegSettings OpenSettings()
{
    return CRegSettings(settings_keys::ROOT_KEY, settings_keys::MAKER_KEY,
                        settings_keys::SUITE_KEY);
}

// The bridge table's side of the window: counts the close notices and disposes of the
// window as the table does.
class CTableStandIn : public CExplainOwner {
public:
    // Deletion is deferred, so the close test runs the message loop before checking; clearing the
    // pointer is what shows the table has let the window go.
    void OnExplainWindowClosed() override
    {
        ++m_nClosed;
        if (m_pExplain)
            m_pExplain->DeleteLater();
        m_pExplain = nullptr;
    }

    CExplainWhistDlg* m_pExplain = nullptr;
    int m_nClosed = 0;
};

class ExplainWindow : public ::testing::Test {
protected:
    // Registering the template lets Create find IDD_EXPLAIN_WHIST, and clearing the value keeps a
    // rectangle saved by an earlier test from placing this window.
    ExplainWindow()
    {
        RegisterExplainTemplate();
        OpenSettings().ClearValue(RECT_VALUE);
    }

    // Creates the window as the bridge table does: hidden, modeless, told to the owner.
    CExplainWhistDlg* Open()
    {
        m_table.m_pExplain = new CExplainWhistDlg(nullptr, &m_table);
        // When Open is called again in a loop, reset deletes the previous window before tracking
        // the new one.
        m_pOwned.reset(m_table.m_pExplain);
        EXPECT_TRUE(m_table.m_pExplain->Create(IDD_EXPLAIN_WHIST, nullptr));
        return m_table.m_pExplain;
    }

    HWND List(CExplainWhistDlg* pExplain)
    {
        return pExplain->GetDlgItem(IDC_EXPLAIN_LIST)->GetSafeHwnd();
    }

    CString LineText(CExplainWhistDlg* pExplain, int nIndex)
    {
        CString strText;
        plat::ListGetText(List(pExplain), nIndex, strText);
        return strText;
    }

    CTableStandIn m_table;
    // Keeps a window the test did not close from outliving the test.
    std::unique_ptr<CExplainWhistDlg> m_pOwned;
};

} // namespace

TEST_F(ExplainWindow, WithoutAStoredRectKeepsTheTemplateSizeAndStaysHidden)
{
    CExplainWhistDlg* pExplain = Open();
    CRect rect;
    pExplain->GetWindowRect(&rect);
    // The template is 418 x 81 dialog units, compared after conversion to pixels; Create alone
    // leaves the window hidden.
    EXPECT_EQ(DialogUnitsToPixelsX(418), rect.Width());
    EXPECT_EQ(DialogUnitsToPixelsY(81), rect.Height());
    EXPECT_FALSE(pExplain->IsWindowVisible());
}

TEST_F(ExplainWindow, StoredRectPlacesTheWindowAndItsListFillsIt)
{
    // The rectangle is written before Open because it is read when the window is created.
    OpenSettings().WriteRect(RECT_VALUE, CRect(100, 120, 700, 320));
    CExplainWhistDlg* pExplain = Open();
    CRect rect;
    pExplain->GetWindowRect(&rect);
    EXPECT_EQ(CRect(100, 120, 700, 320), rect);

    CRect rectClient;
    pExplain->GetClientRect(&rectClient);
    CRect rectList;
    pExplain->GetDlgItem(IDC_EXPLAIN_LIST)->GetWindowRect(&rectList);
    pExplain->ScreenToClient(&rectList);
    EXPECT_EQ(rectClient, rectList);
}

// On the (headless 1920 x 1080) screen, shown: a place half off the right edge is kept; one
// larger than the screen is cut to it; one wholly off it comes back by the least move that
// shows its top strip; an inverted one keeps the template's.
TEST_F(ExplainWindow, StoredRectIsKeptUnlessTooLargeOutOfReachOrInverted)
{
    CRect rectTemplate;
    Open()->GetWindowRect(&rectTemplate);
    // In the third row the stored rectangle is 600 x 200 at (-900, -700); its size is kept and its
    // corner moves to (0, 0), giving (0, 0, 600, 200).
    const struct {
        CRect rectStored;
        CRect rectExpected;
    } places[] = {
        {CRect(1500, 120, 2100, 320), CRect(1500, 120, 2100, 320)},
        {CRect(-50000, -50000, 50000, 50000), CRect(0, 0, 1920, 1080)},
        {CRect(-900, -700, -300, -500), CRect(0, 0, 600, 200)},
        {CRect(700, 320, 100, 120), rectTemplate},
    };
    for (const auto& place : places) {
        OpenSettings().WriteRect(RECT_VALUE, place.rectStored);
        CExplainWhistDlg* pExplain = Open();
        pExplain->ShowWindow(SW_SHOW);
        CRect rect;
        pExplain->GetWindowRect(&rect);
        // The stored left edge shows which row failed.
        EXPECT_EQ(place.rectExpected, rect) << place.rectStored.left;
    }
}

TEST_F(ExplainWindow, ResizingKeepsTheListFillingTheClientArea)
{
    CExplainWhistDlg* pExplain = Open();
    // MoveWindow takes a width, and the client width equals the full 400 here, so the list is
    // compared with the whole client rectangle.
    pExplain->MoveWindow(50, 60, 400, 250, TRUE);
    CRect rectClient;
    pExplain->GetClientRect(&rectClient);
    EXPECT_EQ(400, rectClient.Width());
    CRect rectList;
    pExplain->GetDlgItem(IDC_EXPLAIN_LIST)->GetWindowRect(&rectList);
    pExplain->ScreenToClient(&rectList);
    EXPECT_EQ(rectClient, rectList);
}

TEST_F(ExplainWindow, NewestLineBecomesTheTopLineEvenWhenAllWouldFit)
{
    CExplainWhistDlg* pExplain = Open();
    pExplain->AddLine("1st, lead from top of sequence");
    pExplain->AddLine("2nd, attempt ruff");
    pExplain->AddLine("3rd, follow suit");
    EXPECT_EQ(3, pExplain->GetLineCount());
    EXPECT_EQ(3, plat::ListGetCount(List(pExplain)));
    // Three lines fit, yet the top index is 2, the newest line.
    EXPECT_EQ(2, plat::ListGetTopIndex(List(pExplain)));
    // Lines stay in the order added.
    EXPECT_EQ(CString("1st, lead from top of sequence"), LineText(pExplain, 0));
    EXPECT_EQ(CString("3rd, follow suit"), LineText(pExplain, 2));
}

TEST_F(ExplainWindow, AfterResetTheNextLineIsLineZeroAndOnTop)
{
    CExplainWhistDlg* pExplain = Open();
    pExplain->AddLine("b");
    pExplain->AddLine("a");
    pExplain->ResetLines();
    EXPECT_EQ(0, pExplain->GetLineCount());
    EXPECT_EQ(0, plat::ListGetCount(List(pExplain)));

    pExplain->AddLine("4th, try to win with lowest winner");
    EXPECT_EQ(1, plat::ListGetCount(List(pExplain)));
    EXPECT_EQ(0, plat::ListGetTopIndex(List(pExplain)));
    EXPECT_EQ(CString("4th, try to win with lowest winner"), LineText(pExplain, 0));
}

TEST_F(ExplainWindow, ClosingSavesTheRectAndHandsTheWindowToItsOwner)
{
    CExplainWhistDlg* pExplain = Open();
    pExplain->ShowWindow(SW_SHOW);
    pExplain->MoveWindow(30, 40, 330, 240, TRUE);
    // The owner's DeleteLater now deletes the window, so the unique_ptr must not delete it as
    // well.
    m_pOwned.release();

    pExplain->SendMessage(WM_CLOSE);
    // The loop runs until idle so that the deferred deletion runs.
    plat::test::RunUntilIdle();

    EXPECT_EQ(1, m_table.m_nClosed);
    EXPECT_EQ(nullptr, m_table.m_pExplain);
    // MoveWindow was given a width of 330 and a height of 240, so the saved right edge is 30 + 330
    // = 360 and the bottom is 40 + 240 = 280.
    EXPECT_EQ(CRect(30, 40, 360, 280), OpenSettings().ReadRect(RECT_VALUE, CRect()));
}

TEST_F(ExplainWindow, ClosingWithoutAnOwnerOnlyHides)
{
    // With no owner, nothing deletes the window on close; the stack object outlives the close, and
    // its handle stays valid.
    CExplainWhistDlg explain(nullptr, nullptr);
    ASSERT_TRUE(explain.Create(IDD_EXPLAIN_WHIST, nullptr));
    explain.ShowWindow(SW_SHOW);
    explain.SendMessage(WM_CLOSE);
    EXPECT_FALSE(explain.IsWindowVisible());
    EXPECT_NE(nullptr, explain.GetSafeHwnd());
}

TEST_F(ExplainWindow, EnginesWriteThroughExplain)
{
    CExplainWhistDlg* pExplain = Open();
    CTrickList tricks;
    CTrick trick;
    CCardPile south = Pile("AS KS");
    // The window is the engine's last argument, so a line passed to Explain appears as a line in
    // the window's list.
    CProbeEngine engine(SOUTH, NO_TRUMPS, &south, &tricks.m_tricks, &trick, nullptr, pExplain);
    engine.Explain("2nd, discard, let partner play it");
    EXPECT_EQ(1, pExplain->GetLineCount());
    EXPECT_EQ(CString("2nd, discard, let partner play it"), LineText(pExplain, 0));
}
