/*
 * Gives every window kind its default behaviour. DefaultWindowProc handles WM_SETTEXT and
 * WM_CANCELMODE for all kinds, then passes the message to the procedure for the window's kind,
 * with frames and dialogs sharing FrameProc. Keys reach the rest through FrameProc: a dialog's
 * WM_KEYDOWN goes to HandleDialogKey for Enter, Escape and Tab, and WM_SYSKEYDOWN goes to
 * HandleMenuKey, which tries a dialog label before the menu bar. The dialog commands these keys
 * and closing produce arrive as WM_COMMAND with BN_CLICKED, as from a clicked button.
 * ShowWindowHandle and PaintNonClient do the showing, hiding, minimising and menu-bar painting.
 */
#include "platform/msg/loop.h"
#include "platform/wnd/DefaultProcs.h"

#include <algorithm>

#include "platform/backend/CBackend.h"
#include "platform/backend/backend.h"
#include "platform/base/ids.h"
#include "platform/wnd/CInputRouter.h"
#include "platform/wnd/CPaintDC.h"
#include "platform/wnd/FrameFunctions.h"
#include "platform/wnd/FramePacing.h"
#include "platform/wnd/HMENU__.h"
#include "platform/wnd/MenuTracker.h"
#include "platform/wnd/StoredRect.h"
#include "platform/wnd/WindowTree.h"
#include "platform/wnd/metrics.h"
#include "platform/wnd/styles.h"

namespace plat {

namespace {

bool IsPushButton(HWND hWnd)
{
    if (hWnd == nullptr || hWnd->m_kind != WindowKind::Button)
        return false;
    DWORD dwType = hWnd->m_dwStyle & BS_TYPEMASK;
    // Owner-drawn buttons count as push buttons, so Enter clicks a focused one.
    return dwType == BS_PUSHBUTTON || dwType == BS_DEFPUSHBUTTON || dwType == BS_OWNERDRAW;
}

// A control the keyboard can be moved to: shown, enabled, and neither text nor a frame.
bool TakesFocus(HWND hWnd)
{
    // Group boxes, like text, never take the keyboard.
    if (!hWnd->m_bVisible || !hWnd->m_bEnabled || hWnd->m_kind == WindowKind::Static)
        return false;
    return hWnd->m_kind != WindowKind::Button || (hWnd->m_dwStyle & BS_TYPEMASK) != BS_GROUPBOX;
}

// A control Tab stops at: one the keyboard can be moved to, marked as a tab stop.
bool TakesTab(HWND hWnd)
{
    return (hWnd->m_dwStyle & WS_TABSTOP) != 0 && TakesFocus(hWnd);
}

// A label names the control that follows it: Alt and the label's underlined letter move the
// keyboard there. False when no label of hDialog has that letter.
bool FocusLabelledControl(HWND hDialog, char chMnemonic)
{
    // Labels are searched only in dialogs.
    if (hDialog->m_kind != WindowKind::Dialog)
        return false;
    const auto& children = hDialog->m_children;
    for (auto it = children.begin(); it != children.end(); ++it) {
        HWND hLabel = *it;
        if (hLabel->m_kind != WindowKind::Static || !hLabel->m_bVisible || (hLabel->m_dwStyle & SS_NOPREFIX) != 0 ||
            GetMnemonic(hLabel->m_strText) != chMnemonic)
            continue;
        // The target is the next control in child order that can take the focus, whether it is a
        // tab stop or not. A matching label with no such control after it does not end the search,
        // so a later label with the same letter is tried.
        const auto itControl = std::find_if(it + 1, children.end(), TakesFocus);
        if (itControl != children.end()) {
            SetFocusWindow(*itControl);
            return true;
        }
    }
    return false;
}

HWND FindDefaultButton(HWND hDialog)
{
    for (HWND hChild : hDialog->m_children) {
        // The first default push button in child order; nullptr when the dialog has none.
        if (hChild->m_kind == WindowKind::Button && (hChild->m_dwStyle & BS_TYPEMASK) == BS_DEFPUSHBUTTON)
            return hChild;
    }
    return nullptr;
}

void SendClick(HWND hDialog, UINT nID, HWND hControl)
{
    // Sends the same WM_COMMAND a clicked button sends; hControl is null for Escape and for
    // closing.
    SendMessage(hDialog, WM_COMMAND, MAKEWPARAM(nID, BN_CLICKED), reinterpret_cast<LPARAM>(hControl));
}

// Fills the background of a frame or dialog that has no paint handler of its own.
void PaintFace(HWND hWnd)
{
    CPaintDC dc(hWnd);
    CRect rect = GetClientArea(hWnd);
    dc.FillSolidRect(&rect, COLOR_FACE);
}

LRESULT HandleSysCommand(HWND hWnd, WPARAM wParam, LPARAM lParam)
{
    // The low four bits of a system command are masked off, as in Windows.
    switch (wParam & 0xFFF0) {
    case SC_CLOSE:
        // Posted rather than sent, so the close runs after the current handler has returned.
        PostMessage(hWnd, WM_CLOSE);
        break;
    case SC_MINIMIZE:
        // The person minimises only a window with a minimise box (its item is greyed in the
        // others' system menus).
        if (GetFrameFunctions(hWnd).bMinimise)
            ShowWindowHandle(hWnd, SW_MINIMIZE);
        break;
    case SC_RESTORE:
        ShowWindowHandle(hWnd, SW_RESTORE);
        break;
    case SC_KEYMENU:
        // Child windows and disabled windows ignore the key menu. A space opens the system-icon
        // menu; any other lParam is taken as a menu bar letter, and nothing opens when no item has
        // that letter. Other system commands do nothing.
        if (IsTopLevel(hWnd) && hWnd->m_bEnabled) {
            int nIndex = lParam == ' ' ? MENU_BAR_SYSTEM_ICON : FindMenuBarMnemonic(hWnd, static_cast<char>(lParam));
            if (nIndex != MENU_BAR_NOWHERE)
                TrackMenuBar(hWnd, nIndex);
        }
        break;
    default:
        break;
    }
    return 0;
}

LRESULT FrameProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT:
        PaintFace(hWnd);
        return 0;
    case WM_CLOSE:
        // Closing a dialog acts as its cancel button, while a frame is destroyed at once.
        if (hWnd->m_kind == WindowKind::Dialog)
            SendClick(hWnd, IDCANCEL, nullptr);
        else
            DestroyWindowHandle(hWnd);
        return 0;
    case WM_SYSCOMMAND:
        return HandleSysCommand(hWnd, wParam, lParam);
    case WM_QUERYDRAGICON:
        return reinterpret_cast<LRESULT>(hWnd->m_hIconBig);
    case WM_NCLBUTTONDOWN:
        // lParam is handed on as the menu bar position to open.
        if (wParam == HTMENU || wParam == HTSYSMENU)
            TrackMenuBar(hWnd, static_cast<int>(lParam));
        return 0;
    case WM_KEYDOWN:
        if (hWnd->m_kind == WindowKind::Dialog)
            HandleDialogKey(hWnd, static_cast<UINT>(wParam));
        return 0;
    case WM_SYSKEYDOWN:
        HandleMenuKey(hWnd, static_cast<UINT>(wParam));
        return 0;
    case WM_SETFOCUS:
        // A dialog hands the focus on to its first control that takes it.
        if (hWnd->m_kind == WindowKind::Dialog) {
            // The saved focus is used unless it is the dialog itself, and it is checked for
            // liveness because its window may have gone since. Without a saved focus the first tab
            // stop is used; with no tab stop the focus is not moved.
            HWND hFirst = hWnd->m_hFocusSaved != nullptr && hWnd->m_hFocusSaved != hWnd ? hWnd->m_hFocusSaved
                                                                                       : FirstTabStop(hWnd);
            if (hFirst != nullptr && IsLiveWindow(hFirst))
                SetFocusWindow(hFirst);
        }
        return 0;
    default:
        return 0;
    }
}

} // namespace

LRESULT DefaultWindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_SETTEXT) {
        // lParam is read as a string; CWnd::SetWindowText never passes null. A top-level window's
        // text goes to the backend, and a child is repainted.
        hWnd->m_strText = reinterpret_cast<LPCTSTR>(lParam);
        if (IsTopLevel(hWnd))
            GetBackend().OnWindowTextChanged(hWnd);
        else
            InvalidateWindow(hWnd, nullptr);
        return TRUE;
    }
    if (message == WM_CANCELMODE) {
        // A window that gives up its modes lets go of the mouse, its own or a child's.
        if (IsSelfOrDescendant(hWnd, GetCaptureWindow()))
            SetCaptureWindow(nullptr);
        return 0;
    }
    switch (hWnd->m_kind) {
    case WindowKind::Button:
        return ButtonProc(hWnd, message, wParam, lParam);
    case WindowKind::Static:
        return StaticProc(hWnd, message, wParam, lParam);
    case WindowKind::Edit:
        return EditProc(hWnd, message, wParam, lParam);
    case WindowKind::ListBox:
        return ListBoxProc(hWnd, message, wParam, lParam);
    case WindowKind::ComboBox:
        return ComboBoxProc(hWnd, message, wParam, lParam);
    case WindowKind::MenuPopup:
        return MenuPopupProc(hWnd, message, wParam, lParam);
    case WindowKind::Frame:
    case WindowKind::Dialog:
        return FrameProc(hWnd, message, wParam, lParam);
    }
    // A kind without a procedure here gets 0.
    return 0;
}

bool ShowWindowHandle(HWND hWnd, int nCmdShow)
{
    // Returns whether the window was visible before the call. A window that its WM_SHOWWINDOW
    // handler destroys while it is being shown gives false.
    bool bWasVisible = hWnd->m_bVisible;
    bool bTop = IsTopLevel(hWnd);
    if (nCmdShow == SW_HIDE) {
        if (!bWasVisible)
            return false;
        // WM_SHOWWINDOW goes out before the flag changes, and a handler may destroy the window,
        // hence the liveness checks.
        SendMessage(hWnd, WM_SHOWWINDOW, FALSE, 0);
        if (!IsLiveWindow(hWnd))
            return true;
        hWnd->m_bVisible = false;
        // Hiding takes focus and capture from the window and its descendants, and a hidden child
        // has its parent repaint the area it covered.
        if (IsSelfOrDescendant(hWnd, GetFocusWindow()))
            SetFocusWindow(nullptr);
        if (IsSelfOrDescendant(hWnd, GetCaptureWindow()))
            SetCaptureWindow(nullptr);
        if (bTop)
            GetBackend().OnWindowShown(hWnd, false);
        else
            InvalidateWindow(hWnd->m_hParent, &hWnd->m_rect);
        return true;
    }
    bool bMinimise = nCmdShow == SW_MINIMIZE || nCmdShow == SW_SHOWMINIMIZED;
    if (!bWasVisible) {
        if (bTop)
            PlaceByTemplateAtFirstShow(hWnd);
        SendMessage(hWnd, WM_SHOWWINDOW, TRUE, 0);
        if (!IsLiveWindow(hWnd))
            return false;
        hWnd->m_bVisible = true;
        if (bTop) {
            // As a window manager places a new window: one whose frame would reach past the
            // work area's right or bottom edge comes in far enough to be seen whole, frame and
            // all, where it fits. A window at a stored place stays there while it can be
            // reached. Where the manager then says it put the window is checked against this
            // place (CInputRouter::OnMoved).
            CBackend& backend = GetBackend();
            SetWindowRectangle(hWnd, hWnd->m_bStoredPlace
                                         ? KeepStoredPlace(hWnd, hWnd->m_rect)
                                         : MoveFrameOntoScreen(hWnd->m_rect, backend.GetFrameMargins(hWnd),
                                                               backend.GetWorkArea()));
            hWnd->m_bPlacing = true;
            backend.OnWindowShown(hWnd, true);
        }
        InvalidateWindow(hWnd, nullptr);
    }
    // Only top-level windows change their minimised state, and only when it differs from
    // m_bIconic. SW_SHOW on a minimised window does not restore it: bMinimise is false, unlike
    // m_bIconic, but the command is neither SW_RESTORE nor SW_SHOWNORMAL. SW_SHOWMINIMIZED on a
    // hidden window shows it and then minimises it.
    if (bTop && bMinimise != hWnd->m_bIconic && (bMinimise || nCmdShow == SW_RESTORE || nCmdShow == SW_SHOWNORMAL)) {
        hWnd->m_bIconic = bMinimise;
        GetBackend().OnWindowIconic(hWnd, bMinimise);
        CRect rectClient = GetClientArea(hWnd);
        SendMessage(hWnd, WM_SIZE, bMinimise ? SIZE_MINIMIZED : SIZE_RESTORED,
                    MAKELPARAM(rectClient.Width(), rectClient.Height()));
        InvalidateWindow(hWnd, nullptr);
    }
    return bWasVisible;
}

void PaintNonClient(HWND hWnd)
{
    if (!IsTopLevel(hWnd) || !hWnd->m_bMenuBarInvalid)
        return;
    // The flag is cleared even when there is no menu to draw.
    hWnd->m_bMenuBarInvalid = false;
    if (hWnd->m_hMenu == nullptr)
        return;
    DrawMenuBarOnSurface(hWnd);
    // The bar is always drawn on the surface, but it is presented only while the window is shown,
    // as the strip MENU_BAR_HEIGHT high across the top of the window.
    if (IsShownOnScreen(hWnd))
        PresentDrawing(hWnd, CRect(0, 0, hWnd->m_rect.Width(), MENU_BAR_HEIGHT));
}

bool HandleDialogKey(HWND hFrom, UINT nKey)
{
    // Keys from any control reach the dialog through its top-level window. A true result means the
    // key was consumed.
    HWND hDialog = GetTopLevel(hFrom);
    if (hDialog == nullptr || hDialog->m_kind != WindowKind::Dialog)
        return false;
    switch (nKey) {
    case VK_RETURN: {
        HWND hButton = EnterButton(hDialog);
        // A target button that is disabled, itself or through an ancestor, swallows Enter. With no
        // button at all, Enter sends IDOK with no control.
        if (hButton != nullptr && !IsEnabledInTree(hButton))
            return true;
        SendClick(hDialog, hButton != nullptr ? hButton->m_nID : IDOK, hButton);
        return true;
    }
    case VK_ESCAPE:
        SendClick(hDialog, IDCANCEL, nullptr);
        return true;
    case VK_TAB:
        MoveFocusByTab(hDialog, IsKeyDown(VK_SHIFT));
        return true;
    default:
        return false;
    }
}

HWND EnterButton(HWND hDialog)
{
    HWND hFocus = GetFocusWindow();
    // A focused push button inside the dialog takes precedence over the default button.
    return IsPushButton(hFocus) && IsSelfOrDescendant(hDialog, hFocus) ? hFocus : FindDefaultButton(hDialog);
}

bool HandleMenuKey(HWND hFrom, UINT nKey)
{
    HWND hTop = GetTopLevel(hFrom);
    // A disabled top-level window takes no menu keys.
    if (hTop == nullptr || !hTop->m_bEnabled)
        return false;
    if (nKey == VK_F4) {
        PostMessage(hTop, WM_SYSCOMMAND, SC_CLOSE, 0);
        return true;
    }
    if (nKey == VK_SPACE) {
        SendMessage(hTop, WM_SYSCOMMAND, SC_KEYMENU, ' ');
        return true;
    }
    if (nKey >= 'A' && nKey <= 'Z') {
        // Virtual-key codes are capitals, so 'N' becomes 'n'. Dialog labels are tried before the
        // menu bar, and the result is false when neither has the letter, so the key stays
        // unhandled. Other keys, digits among them, are never handled here.
        char chMnemonic = static_cast<char>(nKey - 'A' + 'a');
        if (FocusLabelledControl(hTop, chMnemonic))
            return true;
        if (FindMenuBarMnemonic(hTop, chMnemonic) == MENU_BAR_NOWHERE)
            return false;
        SendMessage(hTop, WM_SYSCOMMAND, SC_KEYMENU, chMnemonic);
        return true;
    }
    return false;
}

void NotifyParent(HWND hControl, UINT nCode)
{
    // A control without a parent notifies nobody.
    if (hControl->m_hParent == nullptr)
        return;
    // ID and code go in wParam and the control in lParam, the shape CWnd::OnCommand decodes.
    SendMessage(hControl->m_hParent, WM_COMMAND, MAKEWPARAM(hControl->m_nID, nCode),
                reinterpret_cast<LPARAM>(hControl));
}

void MoveFocusByTab(HWND hDialog, bool bBackwards)
{
    std::vector<HWND> stops;
    // Only direct children count, in child order.
    for (HWND hChild : hDialog->m_children) {
        if (TakesTab(hChild))
            stops.push_back(hChild);
    }
    if (stops.empty())
        return;
    HWND hFocus = GetFocusWindow();
    size_t nCurrent = stops.size();
    // There is no break, so the last stop containing the focus wins. nCurrent stays at the size
    // when the focus is in no stop.
    for (size_t i = 0; i < stops.size(); ++i) {
        if (IsSelfOrDescendant(stops[i], hFocus))
            nCurrent = i;
    }
    size_t nNext;
    if (nCurrent == stops.size())
        nNext = bBackwards ? stops.size() - 1 : 0;
    else
        nNext = bBackwards ? (nCurrent + stops.size() - 1) % stops.size() : (nCurrent + 1) % stops.size();
    SetFocusWindow(stops[nNext]);
}

HWND FirstTabStop(HWND hDialog)
{
    // nullptr when no child takes Tab.
    for (HWND hChild : hDialog->m_children) {
        if (TakesTab(hChild))
            return hChild;
    }
    return nullptr;
}

} // namespace plat
