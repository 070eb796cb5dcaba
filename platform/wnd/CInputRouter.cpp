#include "platform/wnd/CInputRouter.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "platform/backend/CBackend.h"
#include "platform/backend/backend.h"
#include "platform/msg/CMessageQueue.h"
#include "platform/msg/loop.h"
#include "platform/wnd/CWinApp.h"
#include "platform/wnd/CWnd.h"
#include "platform/wnd/DefaultProcs.h"
#include "platform/wnd/FrameFunctions.h"
#include "platform/wnd/MenuTracker.h"
#include "platform/wnd/WindowTree.h"

namespace plat {

namespace {

constexpr int KEY_COUNT = 256;

// The keys whose state the window system is asked for when a window gains the focus.
constexpr UINT MODIFIER_KEYS[] = {VK_SHIFT, VK_CONTROL, VK_MENU};

struct RawInput {
    // KeyState sets a key's state without a message (bDown: held).
    enum class Type { Mouse, Key, Char, KeyState };
    Type type;
    HWND hTop;
    MouseAction action;
    CPoint ptScreen;
    int nWheel;
    UINT nCode;     // key code or character
    bool bDown;
    unsigned nSerial = 0;
};

// The character a key press types comes right after the press; it goes where the press
// went, or nowhere when a menu took the press (its letter chose an item) or nothing did. A
// character with no press right before it (typed by the tests, composed by an input method,
// the first input of all) goes to the control with the keyboard focus in the window it came
// in.
struct KeyPress {
    unsigned nSerial;
    HWND hTarget;
};

// Everything the router keeps from one event to the next: the raw input not routed yet, the
// keys and mouse buttons held, where the cursor is and the last key press. It outlives every
// window, so it starts empty and Reset empties it again.
struct RouterState {
    std::deque<RawInput> pending;
    // Numbers raw input in the order it came.
    unsigned nNextSerial = 1;
    bool keys[KEY_COUNT] = {};
    std::optional<KeyPress> lastPress;
    bool bLeftDown = false;
    bool bRightDown = false;
    CPoint ptCursor;

    void Queue(RawInput input)
    {
        input.nSerial = nNextSerial++;
        pending.push_back(input);
    }
};

RouterState s_state;

WPARAM MouseKeyFlags()
{
    WPARAM flags = 0;
    if (s_state.bLeftDown)
        flags |= MK_LBUTTON;
    if (s_state.bRightDown)
        flags |= MK_RBUTTON;
    if (s_state.keys[VK_SHIFT])
        flags |= MK_SHIFT;
    if (s_state.keys[VK_CONTROL])
        flags |= MK_CONTROL;
    return flags;
}

UINT MouseMessage(MouseAction action)
{
    switch (action) {
    case MouseAction::Move: return WM_MOUSEMOVE;
    case MouseAction::LeftDown: return WM_LBUTTONDOWN;
    case MouseAction::LeftUp: return WM_LBUTTONUP;
    case MouseAction::RightDown: return WM_RBUTTONDOWN;
    case MouseAction::RightUp: return WM_RBUTTONUP;
    case MouseAction::Wheel: return WM_MOUSEWHEEL;
    }
    return WM_NULL;
}

bool IsClosingKeyPress(const RawInput& input)
{
    return input.type == RawInput::Type::Key && input.bDown && CInputRouter::IsClosingKey(input.hTop, input.nCode);
}

// Moves the keyboard focus into hTop when it is elsewhere, as activating a window does.
void Activate(HWND hTop)
{
    if (IsSelfOrDescendant(hTop, GetFocusWindow()) || hTop->m_kind == WindowKind::MenuPopup ||
        hTop->m_control.hCombo != nullptr)
        return;
    HWND hSaved = hTop->m_hFocusSaved;
    SetFocusWindow(IsLiveWindow(hSaved) && IsSelfOrDescendant(hTop, hSaved) ? hSaved : hTop);
}

void RouteMouse(const RawInput& input)
{
    s_state.ptCursor = input.ptScreen;
    if (input.action == MouseAction::LeftDown || input.action == MouseAction::LeftUp)
        s_state.bLeftDown = input.action == MouseAction::LeftDown;
    if (input.action == MouseAction::RightDown || input.action == MouseAction::RightUp)
        s_state.bRightDown = input.action == MouseAction::RightDown;
    HWND hTarget = GetCaptureWindow();
    if (!IsLiveWindow(hTarget)) {
        HWND hTop = input.hTop;
        if (!IsLiveWindow(hTop) || !IsShownOnScreen(hTop) || !hTop->m_bEnabled)
            return;
        CPoint ptContent(input.ptScreen.x - hTop->m_rect.left, input.ptScreen.y - hTop->m_rect.top);
        if (ptContent.y < GetMenuBarHeight(hTop)) {
            int nItem = MenuBarHitTest(hTop, ptContent);
            if (input.action == MouseAction::LeftDown && nItem != MENU_BAR_NOWHERE)
                PostMessage(hTop, WM_NCLBUTTONDOWN, nItem == MENU_BAR_SYSTEM_ICON ? HTSYSMENU : HTMENU, nItem);
            return;
        }
        if (input.action == MouseAction::LeftDown || input.action == MouseAction::RightDown)
            Activate(hTop);
        hTarget = ChildFromPoint(hTop, CPoint(ptContent.x, ptContent.y - GetMenuBarHeight(hTop)));
        if (!IsEnabledInTree(hTarget))
            return;
    }
    CPoint ptClient = ScreenToClientPoint(hTarget, input.ptScreen);
    UINT nMessage = MouseMessage(input.action);
    WPARAM wParam = MouseKeyFlags();
    if (input.action == MouseAction::Wheel)
        wParam |= static_cast<WPARAM>(static_cast<WORD>(input.nWheel)) << 16;
    PostMessage(hTarget, nMessage, wParam, MAKELPARAM(ptClient.x, ptClient.y));
}

// The window a key or a character from hTop goes to: the open menu, or the window with the
// focus in hTop (activated first), or in the box hTop waits for: the window system moves
// the keyboard to a modal box a moment after showing it, and keys typed ahead meanwhile
// still come to the window it disables. Nullptr when nothing takes it.
HWND KeyTarget(HWND hTop)
{
    if (HWND hMenu = MenuKeyTarget())
        return hMenu;
    if (IsLiveWindow(hTop) && !hTop->m_bEnabled)
        hTop = GetEnabledPopup(hTop);
    if (!IsLiveWindow(hTop) || !hTop->m_bEnabled)
        return nullptr;
    Activate(hTop);
    HWND hFocus = GetFocusWindow();
    return IsLiveWindow(hFocus) && GetTopLevel(hFocus) == hTop ? hFocus : hTop;
}

void RouteChar(const RawInput& input)
{
    const std::optional<KeyPress>& press = s_state.lastPress;
    HWND hTarget = press && input.nSerial == press->nSerial + 1 ? press->hTarget : KeyTarget(input.hTop);
    if (IsLiveWindow(hTarget) && !s_state.keys[VK_MENU])
        PostMessage(hTarget, WM_CHAR, input.nCode, 1);
}

void RouteKey(const RawInput& input)
{
    if (input.nCode < KEY_COUNT)
        s_state.keys[input.nCode] = input.bDown;
    HWND hTarget = KeyTarget(input.hTop);
    if (input.bDown)
        s_state.lastPress = KeyPress{input.nSerial, hTarget == MenuKeyTarget() ? nullptr : hTarget};
    if (hTarget == nullptr)
        return;
    bool bAlt = s_state.keys[VK_MENU] && input.nCode != VK_MENU;
    UINT nMessage = input.bDown ? (bAlt ? WM_SYSKEYDOWN : WM_KEYDOWN) : (bAlt ? WM_SYSKEYUP : WM_KEYUP);
    PostMessage(hTarget, nMessage, input.nCode, bAlt ? (1 | KF_ALTDOWN_LPARAM) : 1);
}

} // namespace

void CInputRouter::QueueMouse(HWND hTop, MouseAction action, CPoint ptScreen, int nWheel)
{
    if (action == MouseAction::Move && !s_state.pending.empty()) {
        RawInput& last = s_state.pending.back();
        if (last.type == RawInput::Type::Mouse && last.action == MouseAction::Move && last.hTop == hTop) {
            last.ptScreen = ptScreen;
            return;
        }
    }
    s_state.Queue(RawInput{RawInput::Type::Mouse, hTop, action, ptScreen, nWheel, 0, false});
}

void CInputRouter::QueueKey(HWND hTop, UINT nKey, bool bDown)
{
    s_state.Queue(RawInput{RawInput::Type::Key, hTop, MouseAction::Move, CPoint(), 0, nKey, bDown});
}

void CInputRouter::QueueChar(HWND hTop, UINT nChar)
{
    s_state.Queue(RawInput{RawInput::Type::Char, hTop, MouseAction::Move, CPoint(), 0, nChar, true});
}

void CInputRouter::OnCloseBox(HWND hTop)
{
    if (IsLiveWindow(hTop) && hTop->m_bEnabled)
        PostMessage(hTop, WM_SYSCOMMAND, SC_CLOSE, 0);
}

void CInputRouter::OnDestroyedElsewhere(HWND hTop)
{
    if (IsLiveWindow(hTop))
        PostMessage(hTop, WM_SYSCOMMAND, SC_CLOSE, 0);
}

void CInputRouter::OnResized(HWND hTop, CSize sizeContent)
{
    if (!IsLiveWindow(hTop))
        return;
    const CRect rect = KeepMinTrackSize(hTop, CRect(hTop->m_rect.TopLeft(), sizeContent));
    if (rect.Size() != hTop->m_rect.Size()) {
        SetWindowRectangle(hTop, rect);
        CRect rectClient = GetClientArea(hTop);
        SendMessage(hTop, WM_SIZE, SIZE_RESTORED, MAKELPARAM(rectClient.Width(), rectClient.Height()));
        InvalidateWindow(hTop, nullptr);
    }
    // A frame dragged below the window's minimum springs back to it.
    if (rect.Size() != sizeContent && IsLiveWindow(hTop))
        GetBackend().OnWindowMoved(hTop);
}

void CInputRouter::OnMoved(HWND hTop, CPoint ptTopLeft)
{
    // While a window is hidden the manager moves it as it likes (withdrawing it, it puts the
    // content where the frame was); the window keeps the place it is to be shown at.
    if (!IsLiveWindow(hTop) || !hTop->m_bVisible)
        return;
    if (hTop->m_bPlacing) {
        hTop->m_bPlacing = false;
        // A manager that counted its frame otherwise than asked (it put the frame's corner
        // where the content was asked for, say) is asked once more, now that the frame is
        // known: saved places come back exactly. Any other place is the manager's own choice
        // (one that keeps more of the window on the screen), which it would not change on
        // asking again and might not report again: the window is there.
        const CRect rectFrame = GetBackend().GetFrameMargins(hTop);
        const int dx = ptTopLeft.x - hTop->m_rect.left;
        const int dy = ptTopLeft.y - hTop->m_rect.top;
        if ((dx != 0 || dy != 0) && std::abs(dx) == rectFrame.left && std::abs(dy) == rectFrame.top) {
            GetBackend().OnWindowMoved(hTop);
            return;
        }
    }
    hTop->m_rect = CRect(ptTopLeft, hTop->m_rect.Size());
}

void CInputRouter::OnActivated(HWND hTop)
{
    if (!IsLiveWindow(hTop) || !hTop->m_bVisible)
        return;
    for (UINT nKey : MODIFIER_KEYS) {
        s_state.Queue(RawInput{RawInput::Type::KeyState, hTop, MouseAction::Move, CPoint(), 0, nKey,
                               GetBackend().IsModifierHeld(nKey)});
    }
    if (hTop->m_bEnabled) {
        // The person now works in this window: the keyboard follows, and a box made without
        // a parent belongs to it (GetLastActivePopup).
        Activate(hTop);
        return;
    }
    // A window waiting for a modal box is not to be worked in: the box comes to the front,
    // with the keyboard.
    HWND hPopup = GetEnabledPopup(hTop);
    if (hPopup == nullptr)
        return;
    GetBackend().BringToFront(hPopup);
    Activate(hPopup);
}

void CInputRouter::OnMinimised(HWND hTop, bool bMinimised)
{
    if (!IsLiveWindow(hTop) || hTop->m_bIconic == bMinimised)
        return;
    // A manager that reads no hints minimises a window without a minimise box all the same,
    // the window it belongs to with it: it comes back at once, and its owner with it.
    if (bMinimised && !GetFrameFunctions(hTop).bMinimise) {
        GetBackend().OnWindowIconic(hTop, false);
        return;
    }
    hTop->m_bIconic = bMinimised;
    CRect rectClient = GetClientArea(hTop);
    SendMessage(hTop, WM_SIZE, bMinimised ? SIZE_MINIMIZED : SIZE_RESTORED,
                MAKELPARAM(rectClient.Width(), rectClient.Height()));
    if (!bMinimised)
        InvalidateWindow(hTop, nullptr);
}

void CInputRouter::OnExposed(HWND hTop)
{
    if (IsLiveWindow(hTop) && IsShownOnScreen(hTop))
        GetBackend().Present(hTop, hTop->m_pSurface->GetBounds());
}

bool CInputRouter::TranslateNext()
{
    if (s_state.pending.empty())
        return false;
    RawInput input = s_state.pending.front();
    s_state.pending.pop_front();
    if (input.type == RawInput::Type::KeyState)
        s_state.keys[input.nCode] = input.bDown;
    else if (input.type == RawInput::Type::Mouse)
        RouteMouse(input);
    else if (input.type == RawInput::Type::Char)
        RouteChar(input);
    else
        RouteKey(input);
    return true;
}

bool CInputRouter::HasPending()
{
    return !s_state.pending.empty();
}

bool CInputRouter::IsClosingKey(HWND hTop, UINT nKey)
{
    const CWinApp* pApp = AfxGetApp();
    const CWnd* pMainWnd = pApp != nullptr ? pApp->m_pMainWnd : nullptr;
    if (pMainWnd == nullptr || hTop == nullptr || hTop != pMainWnd->m_hWnd || !IsLiveWindow(hTop) ||
        hTop->m_kind != WindowKind::Dialog || !hTop->m_bEnabled)
        return false;
    if (nKey == VK_ESCAPE)
        return true;
    const HWND hButton = EnterButton(hTop);
    return nKey == VK_RETURN && (hButton == nullptr || (hButton->m_nID == IDOK && IsEnabledInTree(hButton)));
}

bool CInputRouter::HasClosingKey()
{
    return std::any_of(s_state.pending.begin(), s_state.pending.end(), IsClosingKeyPress);
}

bool CInputRouter::TakeClosingKey(MSG* pMsg)
{
    const auto it = std::find_if(s_state.pending.begin(), s_state.pending.end(), IsClosingKeyPress);
    if (it == s_state.pending.end())
        return false;
    *pMsg = MSG{it->hTop, WM_KEYDOWN, it->nCode, 1, GetTickCount(), POINT{s_state.ptCursor.x, s_state.ptCursor.y}};
    s_state.pending.erase(it);
    return true;
}

void CInputRouter::Forget(HWND hTop)
{
    s_state.pending.erase(std::remove_if(s_state.pending.begin(), s_state.pending.end(),
                                         [hTop](const RawInput& input) { return input.hTop == hTop; }),
                          s_state.pending.end());
}

void CInputRouter::Reset()
{
    s_state = RouterState();
}

bool IsKeyDown(UINT nKey)
{
    return nKey < KEY_COUNT && s_state.keys[nKey];
}

} // namespace plat

short GetKeyState(int nVirtKey)
{
    return plat::IsKeyDown(static_cast<UINT>(nVirtKey)) ? static_cast<short>(-128) : 0;
}

BOOL GetCursorPos(LPPOINT lpPoint)
{
    *lpPoint = plat::s_state.ptCursor;
    return TRUE;
}
