/*
 * Draws and hit-tests a top-level window's menu bar, and runs modal tracking of its popup menus.
 * TrackMenuBar keeps a TrackState on its own stack and points s_pTrack at it. It opens the first
 * popup as a MenuPopup window holding the capture, then dispatches messages in a nested loop until
 * Finish records an outcome or the owner or the first popup is destroyed. MenuPopupProc passes the
 * popups' paint, mouse and key messages to PaintPopup, OnMouse and OnKey, which work on the stack
 * of open levels, one per popup. Afterwards every popup is destroyed, s_pTrack is cleared, the bar
 * is repainted, and a chosen id is posted to the owner as WM_COMMAND, or as WM_SYSCOMMAND for the
 * system menu.
 */
#include "platform/wnd/MenuTracker.h"

#include <algorithm>
#include <vector>

#include "platform/backend/CBackend.h"
#include "platform/backend/backend.h"
#include "platform/gdi/CDC.h"
#include "platform/gdi/icon.h"
#include "platform/msg/loop.h"
#include "platform/wnd/CPaintDC.h"
#include "platform/wnd/CWindowDC.h"
#include "platform/wnd/ControlPaint.h"
#include "platform/wnd/DefaultProcs.h"
#include "platform/wnd/HMENU__.h"
#include "platform/wnd/WindowTree.h"
#include "platform/wnd/metrics.h"
#include "platform/wnd/styles.h"

namespace plat {

namespace {

// Inset of the item area from each popup edge; PopupSize counts it twice in both width and height.
constexpr int POPUP_BORDER = 2;
// Space between an item's label and its accelerator text after a tab; it only widens the popup.
constexpr int ACCELERATOR_GAP = 24;

// One open popup: the menu it shows, its window, and the index of its highlighted item, -1 for
// none.
struct PopupLevel {
    HMENU hMenu;
    HWND hPopup;
    int nHot;
};

// One tracking session. nBarIndex is the opened bar item or MENU_BAR_SYSTEM_ICON, and nChosen
// holds the outcome once bDone is set, 0 meaning cancelled.
struct TrackState {
    HWND hOwner = nullptr;
    bool bSystem = false;
    int nBarIndex = MENU_BAR_NOWHERE;
    std::vector<PopupLevel> levels;
    bool bDone = false;
    UINT nChosen = 0;
};

// Non-null only while TrackMenuBar runs; the helpers that dereference it are reached only then.
TrackState* s_pTrack = nullptr;

// Measures text as drawn, without its '&' marks, on a memory DC created for each call.
CSize MeasureText(const CString& strText)
{
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    return dc.GetTextExtent(StripMnemonic(strText));
}

bool HasSystemIcon(HWND hTop)
{
    return (hTop->m_dwStyle & WS_SYSMENU) != 0;
}

// The menu bar's items in window content coordinates, system icon first when there is one.
std::vector<CRect> BarItemRects(HWND hTop)
{
    std::vector<CRect> rects;
    // Items start after the icon when WS_SYSMENU is set. Example: an icon of width W and items 30
    // and 40 wide with padding P give [W, W+30+2P) and [W+30+2P, W+70+4P).
    int x = HasSystemIcon(hTop) ? SYSMENU_ICON_WIDTH : 0;
    // Without a live menu the list is empty, even when the icon still takes up the bar.
    if (!IsLiveMenu(hTop->m_hMenu))
        return rects;
    for (const HMENU__::Item& item : hTop->m_hMenu->m_items) {
        int nWidth = MeasureText(item.strText).cx + 2 * MENU_BAR_ITEM_PADDING;
        rects.emplace_back(x, 0, x + nWidth, MENU_BAR_HEIGHT);
        x += nWidth;
    }
    return rects;
}

int ItemHeight(const HMENU__::Item& item)
{
    return (item.nFlags & MF_SEPARATOR) != 0 ? MENU_SEPARATOR_HEIGHT : MENU_ITEM_HEIGHT;
}

// The item rectangles of a popup in its client coordinates.
std::vector<CRect> PopupItemRects(HMENU hMenu, int nWidth)
{
    std::vector<CRect> rects;
    // Items stack down from the top border, each spanning the width less both borders; separators
    // are MENU_SEPARATOR_HEIGHT tall.
    int y = POPUP_BORDER;
    for (const HMENU__::Item& item : hMenu->m_items) {
        rects.emplace_back(POPUP_BORDER, y, nWidth - POPUP_BORDER, y + ItemHeight(item));
        y += ItemHeight(item);
    }
    return rects;
}

CSize PopupSize(HMENU hMenu)
{
    int nWidth = 0;
    int nHeight = 2 * POPUP_BORDER;
    for (const HMENU__::Item& item : hMenu->m_items) {
        // Text after a tab is the accelerator: its width plus ACCELERATOR_GAP is added to the
        // label's, and the widest item sets the width. Example: a label 50 wide with an
        // accelerator 30 wide needs 50 + 24 + 30 = 104.
        CString strText = item.strText;
        int nTab = strText.Find('\t');
        int nTextWidth = MeasureText(nTab >= 0 ? strText.Left(nTab) : strText).cx;
        if (nTab >= 0)
            nTextWidth += ACCELERATOR_GAP + MeasureText(strText.Mid(nTab + 1)).cx;
        nWidth = std::max(nWidth, nTextWidth);
        nHeight += ItemHeight(item);
    }
    // Room is always kept on the left for the check-mark column and on the right for the sub-menu
    // arrow.
    return CSize(nWidth + MENU_TEXT_INDENT + MENU_ARROW_WIDTH + 2 * POPUP_BORDER, nHeight);
}

bool IsSelectable(const HMENU__::Item& item)
{
    // Separators, greyed and disabled items can be neither chosen nor opened, though MoveHot may
    // still highlight greyed ones.
    return (item.nFlags & (MF_SEPARATOR | MF_GRAYED | MF_DISABLED)) == 0;
}

// Moves a popup's rectangle left or up as far as needed to lie within the screen.
CRect KeepOnScreen(CRect rect)
{
    CRect rectScreen = GetBackend().GetScreenRect();
    // The shift is the overshoot, but never so far that the left edge passes the screen's left
    // edge, so a popup wider than the screen stays left-aligned and overhangs on the right.
    // Example: screen 0–800, rect 700–900 moves by max(-100, -700) = -100 to 600–800.
    if (rect.right > rectScreen.right)
        rect.OffsetRect(std::max<int>(rectScreen.right - rect.right, rectScreen.left - rect.left), 0);
    if (rect.bottom > rectScreen.bottom)
        rect.OffsetRect(0, std::max<int>(rectScreen.bottom - rect.bottom, rectScreen.top - rect.top));
    return rect;
}

void OpenLevel(HMENU hMenu, CPoint ptScreen)
{
    WindowParams params;
    params.kind = WindowKind::MenuPopup;
    params.dwStyle = WS_POPUP;
    params.hOwner = s_pTrack->hOwner;
    // The popup's size comes from its items; it is placed at ptScreen and then pulled back onto
    // the screen.
    params.rect = KeepOnScreen(CRect(ptScreen, PopupSize(hMenu)));
    HWND hPopup = CreateWindowHandle(params);
    // The level is pushed before the popup is shown, so a paint from then on finds it through
    // LevelOf; a new level starts with no hot item.
    s_pTrack->levels.push_back(PopupLevel{hMenu, hPopup, -1});
    ShowWindowHandle(hPopup, SW_SHOW);
}

void CloseLevelsFrom(size_t nLevel)
{
    // Levels are popped from the deepest up, so sub-menus close before their parents. Each level
    // leaves the stack before its window is destroyed, so messages sent during destruction no
    // longer find it.
    while (s_pTrack->levels.size() > nLevel) {
        HWND hPopup = s_pTrack->levels.back().hPopup;
        s_pTrack->levels.pop_back();
        DestroyWindowHandle(hPopup);
    }
}

// The open level showing hPopup, with its index when asked; nullptr when no tracking runs or the
// window is not among the open popups.
PopupLevel* LevelOf(HWND hPopup, size_t* pnIndex)
{
    if (s_pTrack == nullptr)
        return nullptr;
    for (size_t i = 0; i < s_pTrack->levels.size(); ++i) {
        if (s_pTrack->levels[i].hPopup == hPopup) {
            if (pnIndex != nullptr)
                *pnIndex = i;
            return &s_pTrack->levels[i];
        }
    }
    return nullptr;
}

void Finish(UINT nChosen)
{
    // The first outcome stands: releasing the capture afterwards must not cancel a choice.
    if (s_pTrack->bDone)
        return;
    s_pTrack->bDone = true;
    s_pTrack->nChosen = nChosen;
}

void SetHot(size_t nLevel, int nHot)
{
    PopupLevel& level = s_pTrack->levels[nLevel];
    // Repaints only when the hot item actually changes.
    if (level.nHot == nHot)
        return;
    level.nHot = nHot;
    InvalidateWindow(level.hPopup, nullptr);
}

// The level and item under a screen point; false when the point is over no popup.
bool HitTest(CPoint ptScreen, size_t* pnLevel, int* pnItem)
{
    // Searches the deepest level first, since a sub-menu drawn over its parent is the one under
    // the point. A point inside a popup but on no item, such as its border, is still a hit, with
    // item -1.
    for (size_t i = s_pTrack->levels.size(); i-- > 0;) {
        const PopupLevel& level = s_pTrack->levels[i];
        if (!level.hPopup->m_rect.PtInRect(ptScreen))
            continue;
        // The point is taken relative to the popup's top-left, where the item rectangles are
        // measured.
        CPoint ptLocal(ptScreen.x - level.hPopup->m_rect.left, ptScreen.y - level.hPopup->m_rect.top);
        std::vector<CRect> rects = PopupItemRects(level.hMenu, level.hPopup->m_rect.Width());
        *pnLevel = i;
        *pnItem = -1;
        for (size_t n = 0; n < rects.size(); ++n) {
            if (rects[n].PtInRect(ptLocal))
                *pnItem = static_cast<int>(n);
        }
        return true;
    }
    return false;
}

void MoveHot(size_t nLevel, int nStep)
{
    PopupLevel& level = s_pTrack->levels[nLevel];
    int nCount = static_cast<int>(level.hMenu->m_items.size());
    int nHot = level.nHot;
    for (int i = 0; i < nCount; ++i) {
        // Steps cyclically by nStep and skips separators only. With no hot item, Down starts at 0
        // and Up at the last item. Example: 4 items, hot 3, step 1 gives (3+1+4)%4 = 0. At most
        // nCount tries are made, so a menu of only separators, or an empty one, keeps its hot
        // item.
        nHot = nHot < 0 ? (nStep > 0 ? 0 : nCount - 1) : (nHot + nStep + nCount) % nCount;
        if ((level.hMenu->m_items[nHot].nFlags & MF_SEPARATOR) == 0) {
            SetHot(nLevel, nHot);
            return;
        }
    }
}

enum class OpenedBy { Mouse, Keyboard };

// Opens the hot item's sub-menu, or chooses it when it is a command. A sub-menu opened by a
// key has its first item highlighted, so that Enter acts on it at once; one the mouse opens
// by passing over its item has none.
void Activate(size_t nLevel, OpenedBy openedBy)
{
    PopupLevel& level = s_pTrack->levels[nLevel];
    if (level.nHot < 0)
        return;
    const HMENU__::Item& item = level.hMenu->m_items[level.nHot];
    if (!IsSelectable(item))
        return;
    if (item.hSubMenu == nullptr) {
        Finish(item.nID);
        return;
    }
    // Any deeper sub-menu, including one opened for a sibling item, closes before the new one
    // opens.
    CloseLevelsFrom(nLevel + 1);
    CRect rectItem = PopupItemRects(level.hMenu, level.hPopup->m_rect.Width())[level.nHot];
    // The sub-menu overlaps the parent's right border by POPUP_BORDER, and its top is level with
    // the hot item's top.
    OpenLevel(item.hSubMenu, CPoint(level.hPopup->m_rect.right - POPUP_BORDER, level.hPopup->m_rect.top + rectItem.top));
    if (openedBy == OpenedBy::Keyboard)
        MoveHot(nLevel + 1, 1);
}

void OnKey(UINT nKey)
{
    // Keys act only on the deepest level; MenuPopupProc calls this only when at least one level is
    // open.
    size_t nLevel = s_pTrack->levels.size() - 1;
    switch (nKey) {
    case VK_ESCAPE:
    case VK_LEFT:
        // At the top level Escape cancels the whole menu and Left does nothing; in a sub-menu both
        // keys close only that sub-menu.
        if (nLevel == 0) {
            if (nKey == VK_ESCAPE)
                Finish(0);
        } else {
            CloseLevelsFrom(nLevel);
        }
        return;
    case VK_UP:
        MoveHot(nLevel, -1);
        return;
    case VK_DOWN:
        MoveHot(nLevel, 1);
        return;
    case VK_RIGHT:
    case VK_RETURN:
        Activate(nLevel, OpenedBy::Keyboard);
        return;
    default:
        break;
    }
    // Only letters are matched: the virtual-key codes of A to Z equal the upper-case letters,
    // which are lowered here to compare with GetMnemonic.
    if (nKey < 'A' || nKey > 'Z')
        return;
    const std::vector<HMENU__::Item>& items = s_pTrack->levels[nLevel].hMenu->m_items;
    for (size_t i = 0; i < items.size(); ++i) {
        // The first item with the mnemonic becomes hot and is activated; if it is greyed or
        // disabled, it stays highlighted and nothing else happens.
        if (GetMnemonic(items[i].strText) == static_cast<char>(nKey - 'A' + 'a')) {
            SetHot(nLevel, static_cast<int>(i));
            Activate(nLevel, OpenedBy::Keyboard);
            return;
        }
    }
}

void OnMouse(HWND hPopup, UINT message, LPARAM lParam)
{
    CPoint ptLocal = PointFromLParam(lParam);
    // Coordinates are relative to hPopup, the window that received the message, which with the
    // capture need not be the popup under the pointer; screen space lets the hit test cover every
    // level.
    CPoint ptScreen = ClientToScreenPoint(hPopup, ptLocal);
    size_t nLevel = 0;
    int nItem = -1;
    if (!HitTest(ptScreen, &nLevel, &nItem)) {
        // A press outside every popup cancels the menu; moves and releases outside are ignored.
        if (message == WM_LBUTTONDOWN)
            Finish(0);
        return;
    }
    if (message == WM_MOUSEMOVE) {
        SetHot(nLevel, nItem);
        // Hovering over an item with a sub-menu opens it at once, with no hot item inside.
        // Hovering over a plain item only highlights it and leaves any deeper sub-menu open.
        if (nItem >= 0 && s_pTrack->levels[nLevel].hMenu->m_items[nItem].hSubMenu != nullptr)
            Activate(nLevel, OpenedBy::Mouse);
        return;
    }
    // Only a release over an item chooses it or opens its sub-menu, so a press and release on one
    // item act once.
    if (message == WM_LBUTTONUP && nItem >= 0) {
        SetHot(nLevel, nItem);
        Activate(nLevel, OpenedBy::Mouse);
    }
}

void PaintPopup(HWND hPopup)
{
    CPaintDC dc(hPopup);
    CRect rect = GetClientArea(hPopup);
    dc.FillSolidRect(&rect, COLOR_FACE);
    DrawButtonEdge(dc, rect, false);
    const PopupLevel* pLevel = LevelOf(hPopup, nullptr);
    // A popup no longer among the levels gets only its background and edge.
    if (pLevel == nullptr)
        return;
    std::vector<CRect> rects = PopupItemRects(pLevel->hMenu, rect.Width());
    for (size_t i = 0; i < rects.size(); ++i) {
        const HMENU__::Item& item = pLevel->hMenu->m_items[i];
        CRect rectItem = rects[i];
        if ((item.nFlags & MF_SEPARATOR) != 0) {
            int y = rectItem.CenterPoint().y;
            // A separator is a two-pixel groove across the item's middle, shadow line above
            // highlight line.
            dc.FillSolidRect(rectItem.left + 1, y - 1, rectItem.Width() - 2, 1, COLOR_SHADOW);
            dc.FillSolidRect(rectItem.left + 1, y, rectItem.Width() - 2, 1, COLOR_HIGHLIGHT_EDGE);
            continue;
        }
        bool bHot = static_cast<int>(i) == pLevel->nHot;
        COLORREF clrBack = bHot ? COLOR_SELECTION : COLOR_FACE;
        // Items that cannot be chosen are drawn grey even while hot.
        COLORREF clrText = !IsSelectable(item) ? COLOR_GRAY_TEXT : bHot ? COLOR_SELECTION_TEXT : COLOR_TEXT;
        dc.FillSolidRect(&rectItem, clrBack);
        dc.SetBkColor(clrBack);
        dc.SetTextColor(clrText);
        if ((item.nFlags & MF_CHECKED) != 0)
            DrawCheckMark(dc, CRect(rectItem.left, rectItem.top, rectItem.left + MENU_TEXT_INDENT, rectItem.bottom), clrText);
        CRect rectText(rectItem.left + MENU_TEXT_INDENT, rectItem.top, rectItem.right - MENU_ARROW_WIDTH, rectItem.bottom);
        int nTab = item.strText.Find('\t');
        // The label goes through DrawText's '&' prefix handling, while the accelerator,
        // right-aligned in the same rectangle, is drawn with DT_NOPREFIX so its text shows as it
        // is.
        dc.DrawText(nTab >= 0 ? item.strText.Left(nTab) : item.strText, &rectText, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
        if (nTab >= 0)
            dc.DrawText(item.strText.Mid(nTab + 1), &rectText, DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        if (item.hSubMenu != nullptr)
            DrawArrow(dc, CRect(rectItem.right - MENU_ARROW_WIDTH, rectItem.top, rectItem.right, rectItem.bottom),
                      ArrowDirection::Right, clrText);
    }
}

void DrawSmallIcon(CDC& dc, HICON hIcon, const CRect& rect)
{
    const CSurface* pIcon = GetIconSurface(hIcon);
    if (pIcon == nullptr || pIcon->IsEmpty())
        return;
    int nSize = SMALL_ICON_SIZE;
    int x0 = rect.left + (rect.Width() - nSize) / 2;
    int y0 = rect.top + (rect.Height() - nSize) / 2;
    // Icons no wider than the slot are drawn as they are; wider ones are scaled down by
    // nearest-pixel sampling. Example: a 32-pixel icon into a 16-pixel slot reads source pixel 2x
    // for each x.
    if (pIcon->GetWidth() <= nSize) {
        dc.DrawIcon(x0, y0, hIcon);
        return;
    }
    for (int y = 0; y < nSize; ++y) {
        for (int x = 0; x < nSize; ++x) {
            uint32_t pixel = pIcon->GetPixel(x * pIcon->GetWidth() / nSize, y * pIcon->GetHeight() / nSize);
            dc.SetPixel(x0 + x, y0 + y, PixelToColor(pixel));
        }
    }
}

} // namespace

// Paints the bar into the window's surface from the content origin: a face fill, a shadow line
// along its bottom, the small icon (else the big one, else a raised placeholder square), then each
// item's text, with a DrawButtonEdge frame around the item whose popup is open.
void DrawMenuBarOnSurface(HWND hTop)
{
    CWindowDC dc(hTop);
    CRect rectBar(0, 0, hTop->m_rect.Width(), MENU_BAR_HEIGHT);
    dc.FillSolidRect(&rectBar, COLOR_FACE);
    dc.FillSolidRect(0, MENU_BAR_HEIGHT - 1, rectBar.Width(), 1, COLOR_SHADOW);
    if (HasSystemIcon(hTop)) {
        HICON hIcon = hTop->m_hIconSmall != nullptr ? hTop->m_hIconSmall : hTop->m_hIconBig;
        CRect rectIcon(0, 0, SYSMENU_ICON_WIDTH, MENU_BAR_HEIGHT - 1);
        if (hIcon != nullptr)
            DrawSmallIcon(dc, hIcon, rectIcon);
        else
            dc.Draw3dRect(CRect(4, 4, SYSMENU_ICON_WIDTH - 4, MENU_BAR_HEIGHT - 5), COLOR_HIGHLIGHT_EDGE, COLOR_SHADOW);
    }
    std::vector<CRect> rects = BarItemRects(hTop);
    // Only bar tracking of this very window marks an item; system-menu tracking marks none.
    bool bTrackingHere = s_pTrack != nullptr && s_pTrack->hOwner == hTop && !s_pTrack->bSystem;
    for (size_t i = 0; i < rects.size(); ++i) {
        // rects is non-empty only when m_hMenu is live, and it has one entry per item, so this
        // index stays in range.
        const HMENU__::Item& item = hTop->m_hMenu->m_items[i];
        bool bOpen = bTrackingHere && s_pTrack->nBarIndex == static_cast<int>(i);
        if (bOpen)
            DrawButtonEdge(dc, rects[i], true);
        dc.SetBkMode(TRANSPARENT);
        dc.SetTextColor(IsSelectable(item) ? COLOR_TEXT : COLOR_GRAY_TEXT);
        CRect rectText = rects[i];
        dc.DrawText(item.strText, &rectText, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
}

int MenuBarHitTest(HWND hTop, CPoint ptContent)
{
    // Points are in window content coordinates, and anything outside the bar's height is nowhere.
    // The icon's columns belong to the system icon; a point past the last item is nowhere as well.
    if (ptContent.y < 0 || ptContent.y >= GetMenuBarHeight(hTop))
        return MENU_BAR_NOWHERE;
    if (HasSystemIcon(hTop) && ptContent.x >= 0 && ptContent.x < SYSMENU_ICON_WIDTH)
        return MENU_BAR_SYSTEM_ICON;
    std::vector<CRect> rects = BarItemRects(hTop);
    for (size_t i = 0; i < rects.size(); ++i) {
        if (rects[i].PtInRect(ptContent))
            return static_cast<int>(i);
    }
    return MENU_BAR_NOWHERE;
}

int FindMenuBarMnemonic(HWND hTop, char chMnemonic)
{
    if (!IsLiveMenu(hTop->m_hMenu))
        return MENU_BAR_NOWHERE;
    const std::vector<HMENU__::Item>& items = hTop->m_hMenu->m_items;
    for (size_t i = 0; i < items.size(); ++i) {
        // The first item with the mnemonic wins; chMnemonic must be lower case to match, since
        // GetMnemonic lowers its result.
        if (GetMnemonic(items[i].strText) == chMnemonic)
            return static_cast<int>(i);
    }
    return MENU_BAR_NOWHERE;
}

bool IsTrackingMenu()
{
    return s_pTrack != nullptr;
}

HWND MenuKeyTarget()
{
    // Keys are routed to the first popup whichever level is deepest; OnKey then works on the
    // deepest level.
    return s_pTrack != nullptr && !s_pTrack->levels.empty() ? s_pTrack->levels.front().hPopup : nullptr;
}

namespace {

// The menu that opening item nIndex of the bar shows, and where (screen coordinates); a
// plain command on the bar itself is posted at once and gives nullptr.
HMENU MenuToTrack(HWND hTop, int nIndex, CPoint* pptScreen)
{
    *pptScreen = CPoint(hTop->m_rect.left, hTop->m_rect.top + GetMenuBarHeight(hTop));
    // The system menu is built on first use, kept in m_hSysMenu, and opens at the window's left
    // edge under the bar.
    if (nIndex == MENU_BAR_SYSTEM_ICON) {
        if (hTop->m_hSysMenu == nullptr)
            hTop->m_hSysMenu = CreateSystemMenu(hTop);
        return hTop->m_hSysMenu;
    }
    // An index outside the bar, or a separator, greyed or disabled item, opens nothing.
    if (!IsLiveMenu(hTop->m_hMenu) || nIndex < 0 || nIndex >= static_cast<int>(hTop->m_hMenu->m_items.size()))
        return nullptr;
    const HMENU__::Item& item = hTop->m_hMenu->m_items[nIndex];
    if (!IsSelectable(item))
        return nullptr;
    // A bar item without a sub-menu has its command posted at once, to arrive after this call
    // returns, and no tracking starts.
    if (item.hSubMenu == nullptr) {
        PostMessage(hTop, WM_COMMAND, MAKEWPARAM(item.nID, 0), 0);
        return nullptr;
    }
    // A sub-menu opens under its own bar item. Example: a window at x 100 and an item starting at
    // 60 put the popup at x 160.
    pptScreen->x += BarItemRects(hTop)[nIndex].left;
    return item.hSubMenu;
}

// Dispatches messages until the tracked menu is done or its window is gone.
void RunTrackingLoop(const TrackState& track)
{
    // The loop also ends when a dispatched message destroys the owner or the first popup.
    while (!track.bDone && IsLiveWindow(track.hOwner) && !track.levels.empty() &&
           IsLiveWindow(track.levels.front().hPopup)) {
        MSG msg;
        if (!::PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
            ::WaitMessage();
            continue;
        }
        // WM_QUIT is posted again and the loop left, so the program's outer loop still receives it
        // and ends.
        if (msg.message == WM_QUIT) {
            ::PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
        ::DispatchMessage(&msg);
    }
}

} // namespace

void TrackMenuBar(HWND hTop, int nIndex)
{
    // Only one tracking session runs at a time; a call while one is active is ignored.
    if (s_pTrack != nullptr || !IsLiveWindow(hTop))
        return;
    CPoint ptScreen;
    HMENU hMenu = MenuToTrack(hTop, nIndex, &ptScreen);
    if (hMenu == nullptr)
        return;

    TrackState track;
    track.hOwner = hTop;
    track.bSystem = nIndex == MENU_BAR_SYSTEM_ICON;
    track.nBarIndex = nIndex;
    // s_pTrack points at a local, so every path after the loop clears it before this function
    // returns.
    s_pTrack = &track;
    // The bar is redrawn now so the opened item shows its frame while the popup is up.
    hTop->m_bMenuBarInvalid = true;
    PaintNonClient(hTop);
    OpenLevel(hMenu, ptScreen);
    HWND hPopup = track.levels.front().hPopup;
    HWND hCaptureBefore = GetCaptureWindow();
    // The first popup takes the capture, so mouse input goes to MenuPopupProc; a capture that
    // passes to any window other than a popup cancels through WM_CAPTURECHANGED.
    SetCaptureWindow(hPopup);
    RunTrackingLoop(track);
    // The earlier capture is restored only if the popup still holds the capture, and only to a
    // window that still lives.
    if (GetCaptureWindow() == hPopup)
        SetCaptureWindow(IsLiveWindow(hCaptureBefore) ? hCaptureBefore : nullptr);
    CloseLevelsFrom(0);
    s_pTrack = nullptr;
    // If the owner was destroyed during the loop, nothing is repainted or posted.
    if (!IsLiveWindow(hTop))
        return;
    hTop->m_bMenuBarInvalid = true;
    PaintNonClient(hTop);
    // A system command id is sent as wParam as it is; a menu command is packed with notification
    // code 0.
    if (track.nChosen != 0)
        PostMessage(hTop, track.bSystem ? WM_SYSCOMMAND : WM_COMMAND,
                    track.bSystem ? track.nChosen : MAKEWPARAM(track.nChosen, 0), 0);
}

LRESULT MenuPopupProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT:
        PaintPopup(hWnd);
        return 0;
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
        if (s_pTrack != nullptr && !s_pTrack->bDone)
            OnMouse(hWnd, message, lParam);
        return 0;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        if (s_pTrack != nullptr && !s_pTrack->bDone && !s_pTrack->levels.empty())
            OnKey(static_cast<UINT>(wParam));
        return 0;
    case WM_CAPTURECHANGED:
        // lParam names the window gaining the capture; a handover between this session's popups
        // keeps tracking, and anything else cancels.
        if (s_pTrack != nullptr && LevelOf(reinterpret_cast<HWND>(lParam), nullptr) == nullptr)
            Finish(0);
        return 0;
    default:
        // Every other message is swallowed and answered with 0.
        return 0;
    }
}

} // namespace plat
