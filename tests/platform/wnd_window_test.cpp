// CWnd: geometry, message-map routing, commands, ownership, deferred deletion, icons and
// minimising, and drawing through client contexts.

#include <gtest/gtest.h>

#include "platform/backend/CHeadlessBackend.h"
#include "platform/backend/backend.h"
#include "platform/res/resources.h"
#include "platform/testing/driver.h"
#include "platform/wnd.h"
#include "platform/gdi/icon.h"
#include "platform/wnd/WindowTree.h"
#include "platform/wnd/metrics.h"
#include "tests/support/CModelledWindowManager.h"

namespace test = plat::test;

namespace {

constexpr UINT ID_CMD_FIRST = 40001;
constexpr UINT ID_CMD_SECOND = 40002;
constexpr UINT ID_CMD_RANGE_LAST = 40010;
constexpr UINT IDR_TEST_MENU = 9200;

// Creates a visible, captioned popup with a window rect of (100,50)-(400,250), which is 300 x 200.
// dwExtra adds style bits such as WS_SYSMENU or WS_MINIMIZEBOX, and the tests compare against
// these numbers.
BOOL CreateTop(CWnd& wnd, CWnd* pOwner = nullptr, DWORD dwExtra = 0)
{
    return wnd.CreateEx(0, "Top", WS_POPUP | WS_CAPTION | WS_VISIBLE | dwExtra, CRect(100, 50, 400, 250), pOwner, 0);
}

// A base that routes size and a command; its subclasses route or leave other messages.
class CBaseWnd : public CWnd {
public:
    int m_nSizes = 0;
    int m_nBaseCommands = 0;
    int m_nCloses = 0;
    // Holds the cx and cy of the last WM_SIZE, which is the client size, not the window size.
    CSize m_sizeLast;

protected:
    // Calls the base handler first, then records the size, so m_sizeLast always holds the most
    // recent report.
    afx_msg void OnSize(UINT nType, int cx, int cy)
    {
        CWnd::OnSize(nType, cx, cy);
        ++m_nSizes;
        m_sizeLast = CSize(cx, cy);
    }
    afx_msg void OnFirst() { ++m_nBaseCommands; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CBaseWnd, CWnd)
    ON_WM_SIZE()
    ON_COMMAND(ID_CMD_FIRST, &CBaseWnd::OnFirst)
END_MESSAGE_MAP()

// A window that may not be made smaller than 250 x 150.
class CMinimumWnd : public CBaseWnd {
protected:
    // Lets the base fill the defaults, then raises only the minimum track size. A MoveWindow to
    // 100 x 400 therefore becomes 250 x 400.
    afx_msg void OnGetMinMaxInfo(LPMINMAXINFO lpMMI)
    {
        CBaseWnd::OnGetMinMaxInfo(lpMMI);
        lpMMI->ptMinTrackSize.x = 250;
        lpMMI->ptMinTrackSize.y = 150;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CMinimumWnd, CBaseWnd)
    ON_WM_GETMINMAXINFO()
END_MESSAGE_MAP()

class CClosingWnd : public CBaseWnd {
public:
    std::vector<UINT> m_rangeIDs;
    std::vector<UINT> m_cmdMsgIDs;
    bool m_bSwallowSecond = false;

    // Records every CN_COMMAND ID before routing it. Returning TRUE for ID_CMD_SECOND while
    // m_bSwallowSecond is set marks it handled, so the range handler never runs for it.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pInfo) override
    {
        if (nCode == CN_COMMAND)
            m_cmdMsgIDs.push_back(nID);
        if (m_bSwallowSecond && nID == ID_CMD_SECOND)
            return TRUE;
        return CBaseWnd::OnCmdMsg(nID, nCode, pExtra, pInfo);
    }

protected:
    afx_msg void OnClose()
    {
        ++m_nCloses;
        CWnd::OnClose();
    }
    // Gets the actual ID that fell inside ID_CMD_SECOND..ID_CMD_RANGE_LAST; for example, 40005 is
    // recorded as 40005.
    afx_msg void OnRange(UINT nID) { m_rangeIDs.push_back(nID); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CClosingWnd, CBaseWnd)
    ON_WM_CLOSE()
    ON_COMMAND_RANGE(ID_CMD_SECOND, ID_CMD_RANGE_LAST, &CClosingWnd::OnRange)
END_MESSAGE_MAP()

// Deletes itself from its own close handler; tells a flag when its destructor ran.
class CSelfDeletingWnd : public CWnd {
public:
    // pbDestroyed must outlive this object, because the destructor writes through it.
    explicit CSelfDeletingWnd(bool* pbDestroyed) : m_pbDestroyed(pbDestroyed) {}
    ~CSelfDeletingWnd() override { *m_pbDestroyed = true; }

    int m_nValueAfterPumping = 0;
    bool m_bPumpOnCommand = false;

protected:
    // DeleteLater only schedules the deletion. The member write below touches the object after
    // that call, so the deletion must not happen inside the handler.
    afx_msg void OnClose()
    {
        DeleteLater();
        // The object must live until this handler has returned.
        m_nValueAfterPumping = 1;
    }
    // Posts WM_CLOSE to itself and pumps its own queue, so OnClose and its DeleteLater run nested
    // inside this handler. The write after the loop still needs a live object.
    afx_msg void OnLongWork()
    {
        ::PostMessage(m_hWnd, WM_CLOSE, 0, 0);
        MSG msg;
        while (::PeekMessage(&msg, m_hWnd, 0, 0, PM_REMOVE)) {
            ::TranslateMessage(&msg);
            ::DispatchMessage(&msg);
        }
        m_nValueAfterPumping = 2;
    }
    DECLARE_MESSAGE_MAP()

private:
    bool* m_pbDestroyed;
};

BEGIN_MESSAGE_MAP(CSelfDeletingWnd, CWnd)
    ON_WM_CLOSE()
    ON_COMMAND(ID_CMD_FIRST, &CSelfDeletingWnd::OnLongWork)
END_MESSAGE_MAP()

// Records where the mouse moved.
class CTracker : public CBaseWnd {
public:
    std::vector<CPoint> m_moves;

protected:
    // The point is in this window's client coordinates, including while it holds the capture.
    afx_msg void OnMouseMove(UINT /*nFlags*/, CPoint point) { m_moves.push_back(point); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CTracker, CBaseWnd)
    ON_WM_MOUSEMOVE()
END_MESSAGE_MAP()

} // namespace

TEST(CWnd, WindowRectIsScreenContentAreaAndClientStartsBelowTheMenuBar)
{
    // A one-popup, one-item menu is registered under IDR_TEST_MENU, so LoadMenu below can build
    // it.
    CMenuTemplate menuTemplate{IDR_TEST_MENU, {MenuPopup("&File", {MenuItem(ID_CMD_FIRST, "&First")})}};
    AfxRegisterMenu(menuTemplate);
    CBaseWnd wnd;
    ASSERT_TRUE(CreateTop(wnd));
    CRect rect;
    wnd.GetWindowRect(&rect);
    EXPECT_EQ(rect, CRect(100, 50, 400, 250));
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(IDR_TEST_MENU));
    wnd.SetMenu(&menu);
    CRect rectClient;
    wnd.GetClientRect(&rectClient);
    // The width is 400 - 100 = 300. The height is 200 less the bar, because the bar is taken from
    // the client, not added to the window.
    EXPECT_EQ(rectClient, CRect(0, 0, 300, 200 - plat::MENU_BAR_HEIGHT));
    CPoint point(0, 0);
    wnd.ClientToScreen(&point);
    // The client origin sits at the window's top-left, shifted down by the bar, so the window rect
    // has no frame around the content.
    EXPECT_EQ(point, CPoint(100, 50 + plat::MENU_BAR_HEIGHT));
    EXPECT_EQ(wnd.m_sizeLast, CSize(300, 200 - plat::MENU_BAR_HEIGHT)) << "the bar took its height from the client";
}

TEST(CWnd, MoveWindowSendsSizeEvenWhenTheSizeStaysAndChildRectsAreParentRelative)
{
    CBaseWnd wnd;
    ASSERT_TRUE(CreateTop(wnd));
    int nSizes = wnd.m_nSizes;
    // Same size, 300 x 200, as before: WM_SIZE is still counted once.
    wnd.MoveWindow(10, 20, 300, 200);
    EXPECT_EQ(wnd.m_nSizes, nSizes + 1);
    wnd.MoveWindow(CRect(10, 20, 110, 70));
    EXPECT_EQ(wnd.m_sizeLast, CSize(100, 50));
    CButton button;
    ASSERT_TRUE(button.Create("Play", WS_VISIBLE | BS_PUSHBUTTON, CRect(5, 6, 45, 26), &wnd, 1000));
    CRect rect;
    button.GetWindowRect(&rect);
    // The create rect is relative to the parent's client: (5,6) inside a window at (10,20) gives
    // (15,26) on the screen.
    EXPECT_EQ(rect, CRect(15, 26, 55, 46));
}

TEST(CWnd, MinimumTrackSizeHoldsForMovesAndDraggedFramesAlike)
{
    CMinimumWnd wnd;
    ASSERT_TRUE(CreateTop(wnd));
    wnd.MoveWindow(10, 20, 100, 400);
    CRect rect;
    wnd.GetWindowRect(&rect);
    // The width is raised to the 250 minimum (10 + 250 = 260); the height of 400 is already above
    // 150 and is kept.
    EXPECT_EQ(rect, CRect(10, 20, 260, 420));
    EXPECT_EQ(wnd.m_sizeLast, CSize(250, 400));
    // A frame dragged smaller springs back; one dragged larger in one direction keeps that.
    plat::CInputRouter::OnResized(wnd.GetSafeHwnd(), CSize(120, 80));
    // Both 120 and 80 are below the minimum, so the frame springs back to 250 x 150:
    // (10,20)-(260,170).
    wnd.GetWindowRect(&rect);
    EXPECT_EQ(rect, CRect(10, 20, 260, 170));
    plat::CInputRouter::OnResized(wnd.GetSafeHwnd(), CSize(320, 90));
    wnd.GetWindowRect(&rect);
    // 320 is above the minimum width and stays; 90 is raised to 150, giving a right edge of 330.
    EXPECT_EQ(rect, CRect(10, 20, 330, 170));
    EXPECT_EQ(wnd.m_sizeLast, CSize(320, 150));
}

TEST(CWnd, WindowShownPastTheScreensEdgeComesInToBeSeenWhole)
{
    const CRect rectScreen = plat::GetBackend().GetScreenRect();
    CWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, "Top", WS_POPUP | WS_CAPTION,
                             CRect(CPoint(rectScreen.right - 100, rectScreen.bottom - 50), CSize(300, 200)),
                             nullptr, 0));
    // Showing it pulls it in until its right and bottom edges meet the screen's, at right - 300
    // and bottom - 200.
    wnd.ShowWindow(SW_SHOW);
    CRect rect;
    wnd.GetWindowRect(&rect);
    EXPECT_EQ(rect, CRect(CPoint(rectScreen.right - 300, rectScreen.bottom - 200), CSize(300, 200)));

    // Larger than the screen: its top-left corner shows.
    EXPECT_EQ(plat::MoveOntoScreen(CRect(50, 60, 50 + rectScreen.Width() + 10, 70), rectScreen),
              CRect(CPoint(rectScreen.left, 60), CSize(rectScreen.Width() + 10, 10)));
    // Inside already: it stays.
    EXPECT_EQ(plat::MoveOntoScreen(CRect(10, 20, 110, 70), rectScreen), CRect(10, 20, 110, 70));
}

TEST(CWnd, UnderAWindowManagerAWindowShownComesInWithItsWholeFrameAndWhereItWasAsked)
{
    // For this scope the backend models a frame of 1, 20, 1 and 5 pixels; the destructor clears it
    // again.
    CModelledWindowManager manager;
    const CRect rectScreen = plat::GetBackend().GetWorkArea();
    const CRect rectFrame = CModelledWindowManager::Frame();
    const CSize size(300, 200);
    // Each row pairs the asked top-left with the expected one. A window asked near the
    // bottom-right ends 300 + 1 from the right and 200 + 5 from the bottom, so its frame fits too.
    // One asked above and left of the work area lands at left + 1, top + 20. One already inside
    // stays where it was asked.
    const struct {
        CPoint ptAsked;
        CPoint ptShown;
    } rows[] = {
        {CPoint(rectScreen.right - 100, rectScreen.bottom - 50),
         CPoint(rectScreen.right - size.cx - rectFrame.right, rectScreen.bottom - size.cy - rectFrame.bottom)},
        {CPoint(rectScreen.left - 40, rectScreen.top - 30),
         CPoint(rectScreen.left + rectFrame.left, rectScreen.top + rectFrame.top)},
        {CPoint(200, 100), CPoint(200, 100)},
    };
    for (const auto& row : rows) {
        CWnd wnd;
        ASSERT_TRUE(wnd.CreateEx(0, "Top", WS_POPUP | WS_CAPTION, CRect(row.ptAsked, size), nullptr, 0));
        wnd.ShowWindow(SW_SHOW);
        CRect rect;
        wnd.GetWindowRect(&rect);
        // On failure, the message names the asked point so the failing row can be found.
        EXPECT_EQ(rect, CRect(row.ptShown, size)) << row.ptAsked.x << "," << row.ptAsked.y;
    }
}

TEST(CWnd, UnderAWindowManagerAWindowHiddenAndShownAgainKeepsItsPlaceAndAPersonsMoveSticks)
{
    CModelledWindowManager manager;
    const CRect rectAsked(100, 50, 400, 250);
    CWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, "Top", WS_POPUP | WS_CAPTION, rectAsked, nullptr, 0));
    CRect rect;
    // Hiding and showing three times must not shift the rect by the frame margins.
    for (int i = 0; i < 3; i++) {
        wnd.ShowWindow(SW_SHOW);
        wnd.GetWindowRect(&rect);
        EXPECT_EQ(rect, rectAsked) << "shown " << i;
        wnd.ShowWindow(SW_HIDE);
        wnd.GetWindowRect(&rect);
        EXPECT_EQ(rect, rectAsked) << "hidden " << i;
    }
    wnd.ShowWindow(SW_SHOW);
    // A move the person made is reported by OnMoved and then kept as the window's place.
    plat::CInputRouter::OnMoved(wnd.GetSafeHwnd(), CPoint(300, 200));
    wnd.GetWindowRect(&rect);
    EXPECT_EQ(rect, CRect(CPoint(300, 200), rectAsked.Size()));
}

// A manager that places a new window elsewhere than asked, by more than its frame (to keep
// more of it on the screen), is not asked again: it might neither move the window nor say so.
TEST(CWnd, APlaceTheWindowManagerChoseForANewWindowIsWhereTheWindowIs)
{
    const CRect rectAsked(100, 100, 400, 300);
    CWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, "Top", WS_POPUP | WS_CAPTION, rectAsked, nullptr, 0));
    wnd.ShowWindow(SW_SHOW);
    // The reported place, 40 pixels above the asked top, is taken as-is rather than corrected back
    // to 100.
    plat::CInputRouter::OnMoved(wnd.GetSafeHwnd(), CPoint(100, 60));
    CRect rect;
    wnd.GetWindowRect(&rect);
    EXPECT_EQ(rect, CRect(CPoint(100, 60), rectAsked.Size()));
}

TEST(CWnd, MessageMapsAreWalkedUpTheClassChainAndUnroutedMessagesGetTheDefault)
{
    CClosingWnd wnd;
    ASSERT_TRUE(CreateTop(wnd));
    // CClosingWnd has no entry for ID_CMD_FIRST, so the lookup continues into CBaseWnd's map.
    wnd.SendMessage(WM_COMMAND, ID_CMD_FIRST);
    EXPECT_EQ(wnd.m_nBaseCommands, 1) << "the base class's entry serves the subclass";
    wnd.SendMessage(WM_COMMAND, ID_CMD_SECOND + 3);
    EXPECT_EQ(wnd.m_rangeIDs, std::vector<UINT>{ID_CMD_SECOND + 3});
    // Both IDs appear, so OnCmdMsg ran for each command before the maps were searched.
    EXPECT_EQ(wnd.m_cmdMsgIDs, (std::vector<UINT>{ID_CMD_FIRST, ID_CMD_SECOND + 3}));

    wnd.m_bSwallowSecond = true;
    // ID_CMD_SECOND is inside the range, yet m_rangeIDs stays at one entry.
    wnd.SendMessage(WM_COMMAND, ID_CMD_SECOND);
    EXPECT_EQ(wnd.m_rangeIDs.size(), 1u) << "OnCmdMsg sees the command first and may keep it";

    CBaseWnd plain;
    ASSERT_TRUE(CreateTop(plain));
    // CBaseWnd has no close entry, so the default handling runs.
    plain.SendMessage(WM_CLOSE);
    EXPECT_EQ(plain.m_hWnd, nullptr) << "no close entry: the default destroys a plain window";
    wnd.SendMessage(WM_CLOSE);
    EXPECT_EQ(wnd.m_nCloses, 1);
    EXPECT_EQ(wnd.m_hWnd, nullptr);
}

TEST(CWnd, OwnedPopupsAreDestroyedWithTheirOwnerWithoutCloseHandling)
{
    CBaseWnd owner;
    ASSERT_TRUE(CreateTop(owner));
    CClosingWnd owned;
    ASSERT_TRUE(CreateTop(owned, &owner));
    EXPECT_EQ(owned.GetOwner(), &owner);
    // Destroying the owner takes the owned popup down with it without any WM_CLOSE, so m_nCloses
    // stays 0.
    owner.DestroyWindow();
    EXPECT_EQ(owned.m_hWnd, nullptr);
    EXPECT_EQ(owned.m_nCloses, 0);
}

TEST(CWnd, WindowDeletedFromItsOwnCloseHandlerIsDeletedAfterTheHandler)
{
    bool bDestroyed = false;
    // A baseline, so the check below shows that the self-deleting window left no top-level entry
    // behind.
    size_t nWindowsBefore = plat::GetTopLevelWindows().size();
    // Never deleted by the test: DeleteLater in OnClose is what must free it.
    CSelfDeletingWnd* pWnd = new CSelfDeletingWnd(&bDestroyed);
    ASSERT_TRUE(CreateTop(*pWnd));
    pWnd->PostMessage(WM_CLOSE);
    test::RunUntilIdle();
    EXPECT_TRUE(bDestroyed);
    EXPECT_EQ(plat::GetTopLevelWindows().size(), nWindowsBefore);
}

TEST(CWnd, CloseArrivingWhileTheWindowPumpsInsideItsOwnHandlerWaitsForThatHandler)
{
    bool bDestroyed = false;
    CSelfDeletingWnd* pWnd = new CSelfDeletingWnd(&bDestroyed);
    ASSERT_TRUE(CreateTop(*pWnd));
    pWnd->PostMessage(WM_COMMAND, ID_CMD_FIRST);
    MSG msg;
    // Only the posted command is dispatched here; the WM_CLOSE it posts is handled by OnLongWork's
    // own nested pump.
    ASSERT_TRUE(::PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE));
    ::DispatchMessage(&msg);
    EXPECT_TRUE(bDestroyed) << "deleted once the outer handler returned";
}

TEST(CWnd, TemporaryObjectsOfTemplateControlsHaveTheControlsClass)
{
    CBaseWnd wnd;
    ASSERT_TRUE(CreateTop(wnd));
    CListBox list;
    ASSERT_TRUE(list.Create(WS_VISIBLE, CRect(0, 0, 50, 50), &wnd, 77));
    // Detach leaves the control alive but unbound from any object, so GetDlgItem must create a
    // temporary object, and that object must be a CListBox.
    list.Detach();
    CWnd* pItem = wnd.GetDlgItem(77);
    ASSERT_NE(pItem, nullptr);
    EXPECT_NE(dynamic_cast<CListBox*>(pItem), nullptr);
    EXPECT_EQ(wnd.GetDlgItem(78), nullptr);
}

TEST(CWnd, MinimiseSetsIconicAndReportsSize)
{
    CBaseWnd wnd;
    ASSERT_TRUE(CreateTop(wnd));
    int nSizes = wnd.m_nSizes;
    // Minimising counts as one size change.
    wnd.ShowWindow(SW_MINIMIZE);
    EXPECT_TRUE(wnd.IsIconic());
    EXPECT_EQ(wnd.m_nSizes, nSizes + 1);
    wnd.SendMessage(WM_SYSCOMMAND, SC_RESTORE);
    EXPECT_FALSE(wnd.IsIconic());
}

// A box minimised takes the window it belongs to with it, and the program seems gone.
TEST(CWnd, ThePersonMinimisesOnlyAWindowWithAMinimiseBox)
{
    for (const bool bBox : {false, true}) {
        CBaseWnd wnd;
        ASSERT_TRUE(CreateTop(wnd, nullptr, WS_SYSMENU | (bBox ? WS_MINIMIZEBOX : 0)));
        // Without WS_MINIMIZEBOX, the system menu's minimise item is grayed.
        EXPECT_EQ(bBox, (wnd.GetSystemMenu(FALSE)->GetMenuState(SC_MINIMIZE, MF_BYCOMMAND) & MF_GRAYED) == 0);
        wnd.SendMessage(WM_SYSCOMMAND, SC_MINIMIZE);
        EXPECT_EQ(bBox, wnd.IsIconic() != FALSE) << "from the system menu";
        wnd.ShowWindow(SW_RESTORE);
        const int nSizes = wnd.m_nSizes;
        // A window manager that reads no hints minimises it all the same: it is not taken so.
        plat::CInputRouter::OnMinimised(wnd.m_hWnd, true);
        EXPECT_EQ(bBox, wnd.IsIconic() != FALSE) << "by the window manager";
        EXPECT_EQ(nSizes + (bBox ? 1 : 0), wnd.m_nSizes);
    }
}

TEST(CWnd, TextAndIconsAreKept)
{
    CBaseWnd wnd;
    ASSERT_TRUE(CreateTop(wnd));
    wnd.SetWindowText("Rummy");
    CString strText;
    wnd.GetWindowText(strText);
    EXPECT_EQ(strText, "Rummy");
    // A stack object used only as a distinct, non-null icon pointer.
    HICON__ icon;
    // SetIcon returns the previous big icon: null the first time, then the one set before.
    EXPECT_EQ(wnd.SetIcon(&icon, TRUE), nullptr);
    EXPECT_EQ(wnd.SetIcon(nullptr, TRUE), &icon);
    // After the big icon was set back to null, the drag-icon query yields null.
    EXPECT_EQ(reinterpret_cast<HICON>(wnd.SendMessage(WM_QUERYDRAGICON)), nullptr);
}

TEST(CWnd, ClientContextDrawsIntoTheWindowAndShowsWhenReleased)
{
    CBaseWnd wnd;
    ASSERT_TRUE(CreateTop(wnd));
    // Lets pending paints present first, so the count taken below covers only this DC.
    test::RunUntilIdle();
    auto& backend = static_cast<plat::CHeadlessBackend&>(plat::GetBackend());
    long nPresents = backend.GetPresentCount();
    {
        CClientDC dc(&wnd);
        dc.FillSolidRect(10, 10, 5, 5, RGB(0, 127, 0));
        // Drawing alone does not present; the present happens when the DC is released at the end
        // of the block.
        EXPECT_EQ(backend.GetPresentCount(), nPresents);
    }
    EXPECT_EQ(backend.GetPresentCount(), nPresents + 1);
    // (12,12) lies inside the 5 x 5 square at (10,10); green 127 reads back as 0x00007F00.
    EXPECT_EQ(wnd.m_hWnd->m_pSurface->GetPixel(12, 12), 0x00007F00u);
}

TEST(CWnd, CaptureSendsTheMouseToTheCapturingWindowOutsideIt)
{
    CTracker tracker;
    ASSERT_TRUE(CreateTop(tracker));
    CBaseWnd other;
    ASSERT_TRUE(other.CreateEx(0, "Other", WS_POPUP | WS_VISIBLE, CRect(500, 50, 600, 150), nullptr, 0));
    tracker.SetCapture();
    // (10,10) in Other, which is at (500,50), is (510,60) on the screen. Relative to the tracker's
    // client at (100,50), that is (410,10).
    test::MouseMove(&other, CPoint(10, 10));
    test::RunUntilIdle();
    ASSERT_EQ(tracker.m_moves.size(), 1u);
    EXPECT_EQ(tracker.m_moves[0], CPoint(410, 10));
    // Releasing the capture returns mouse routing to the window under the pointer.
    ReleaseCapture();
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
}
