/*
 * Binds CWnd objects to the platform's window handles, and each handle points back at its
 * permanent object through m_pWnd. A handle without a permanent object gets a temporary object, of
 * the control's class where the kind has one, which is freed in OnHandleDestroyed. SendMessage
 * hands a message to plat::CallWindowProcedure. WindowProc tries the message map through OnWndMsg,
 * falls back to the kind's default procedure through DefWindowProc, and remembers the message so
 * that Default() in the On handlers can replay it. While WindowProc runs, its object and the
 * objects of enclosing windows count as busy, and DeleteLater holds back deleting a busy object
 * until the last such call returns.
 */
#include "platform/wnd/CWnd.h"

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "platform/backend/CBackend.h"
#include "platform/backend/backend.h"
#include "platform/msg/loop.h"
#include "platform/wnd/CButton.h"
#include "platform/wnd/CClientDC.h"
#include "platform/wnd/CComboBox.h"
#include "platform/wnd/CEdit.h"
#include "platform/wnd/CListBox.h"
#include "platform/wnd/CStatic.h"
#include "platform/wnd/CDataExchange.h"
#include "platform/wnd/CMenu.h"
#include "platform/wnd/CWinApp.h"
#include "platform/wnd/DefaultProcs.h"
#include "platform/wnd/HMENU__.h"
#include "platform/wnd/MessageBox.h"
#include "platform/wnd/WindowTree.h"

namespace {

// Objects handed out for windows that have none of their own; freed with their window.
std::map<HWND, std::unique_ptr<CWnd>> s_temporaries;

// A temporary of the class matching the window's kind, so that code casting GetDlgItem's
// result to the control's class gets an object of that class.
std::unique_ptr<CWnd> MakeTemporary(plat::WindowKind kind)
{
    // Kinds not listed here, frames and dialogs among them, get a plain CWnd.
    switch (kind) {
    case plat::WindowKind::Button:
        return std::make_unique<CButton>();
    case plat::WindowKind::Static:
        return std::make_unique<CStatic>();
    case plat::WindowKind::Edit:
        return std::make_unique<CEdit>();
    case plat::WindowKind::ListBox:
        return std::make_unique<CListBox>();
    case plat::WindowKind::ComboBox:
        return std::make_unique<CComboBox>();
    default:
        return std::make_unique<CWnd>();
    }
}

// The objects with a handler on the stack, innermost last: for every running WindowProc its
// object and the objects of the windows destroyed along with its window (parents and, for
// top-level windows, owners, up to the outermost), since the running object is often a
// member of one of those. Addresses are only compared, never followed, so an entry that
// outlives its object does no harm.
std::vector<const CWnd*> s_busyObjects;
// Objects that asked for deletion while busy, deleted as soon as they are not.
std::vector<CWnd*> s_pendingDeletes;

// True while some running WindowProc lists pWnd, either as its own object or as the object of a
// window that encloses its window.
bool IsBusy(const CWnd* pWnd)
{
    return std::find(s_busyObjects.begin(), s_busyObjects.end(), pWnd) != s_busyObjects.end();
}

// The window whose destruction takes hWnd with it: its parent, or the owner of a top-level one.
HWND EnclosingWindow(HWND hWnd)
{
    // A parent wins over an owner. A top-level window without an owner yields nullptr, which ends
    // CHandlerScope's climb.
    return hWnd->m_hParent != nullptr ? hWnd->m_hParent : hWnd->m_hOwner;
}

// Marks an object and its enclosing windows' objects busy for one WindowProc call.
class CHandlerScope {
public:
    // m_nMark is the list's size before this scope pushes anything. Scopes nest, so the
    // destructor's resize drops exactly this scope's entries. Example: an outer scope grows the
    // list from 0 to 3 and an inner one from 3 to 5; the inner destructor cuts it back to 3 and
    // the outer one to 0.
    CHandlerScope(const CWnd* pWnd, HWND hWnd) : m_nMark(s_busyObjects.size())
    {
        s_busyObjects.push_back(pWnd);
        // A detached object marks only itself.
        if (hWnd == nullptr)
            return;
        for (HWND hUp = EnclosingWindow(hWnd); hUp != nullptr; hUp = EnclosingWindow(hUp)) {
            // Enclosing windows with no permanent object add nothing.
            if (hUp->m_pWnd != nullptr)
                s_busyObjects.push_back(hUp->m_pWnd);
        }
    }
    ~CHandlerScope() { s_busyObjects.resize(m_nMark); }
    // A copy would trim the list a second time.
    CHandlerScope(const CHandlerScope&) = delete;
    CHandlerScope& operator=(const CHandlerScope&) = delete;

private:
    size_t m_nMark;
};

// Deletes the pending objects no running handler needs any more. A deletion sends messages
// (WM_DESTROY) and may thereby come back here, so the list is searched afresh each time.
void DeleteIdlePending()
{
    for (;;) {
        auto it = std::find_if(s_pendingDeletes.begin(), s_pendingDeletes.end(),
                               [](const CWnd* pWnd) { return !IsBusy(pWnd); });
        if (it == s_pendingDeletes.end())
            return;
        CWnd* pWnd = *it;
        // Erased before the delete, because ~CWnd also removes a pending object from this list,
        // which would invalidate the iterator.
        s_pendingDeletes.erase(it);
        delete pWnd;
    }
}

} // namespace

// Outside any WindowProc, Default() therefore replays WM_NULL with zero parameters.
CWnd::CWnd() : m_msgCurrent{nullptr, WM_NULL, 0, 0, 0, POINT{0, 0}}
{
}

CWnd::~CWnd()
{
    // An object deleted directly while queued leaves the list, so DeleteIdlePending never deletes
    // it a second time.
    if (m_bDeletePending)
        s_pendingDeletes.erase(std::remove(s_pendingDeletes.begin(), s_pendingDeletes.end(), this),
                               s_pendingDeletes.end());
    // Deleting an attached object destroys its window too.
    if (m_hWnd != nullptr)
        DestroyWindow();
}

CWnd* CWnd::FromHandle(HWND hWnd)
{
    // A dead or null handle yields nullptr. Otherwise the permanent object wins. A handle without
    // one gets a temporary that is created once and returned on every later call until the handle
    // is destroyed, so callers must not keep it beyond that point.
    if (!plat::IsLiveWindow(hWnd))
        return nullptr;
    if (hWnd->m_pWnd != nullptr)
        return hWnd->m_pWnd;
    // operator[] inserts an empty slot on the first lookup, which is filled just below.
    std::unique_ptr<CWnd>& pTemp = s_temporaries[hWnd];
    if (!pTemp) {
        pTemp = MakeTemporary(hWnd->m_kind);
        // Set directly rather than through Attach, so hWnd->m_pWnd stays null. The handle
        // therefore still has no permanent object, and FromHandlePermanent keeps returning nullptr
        // for it.
        pTemp->m_hWnd = hWnd;
    }
    return pTemp.get();
}

// Never creates a temporary.
CWnd* CWnd::FromHandlePermanent(HWND hWnd)
{
    return plat::IsLiveWindow(hWnd) ? hWnd->m_pWnd : nullptr;
}

void CWnd::OnHandleDestroyed(HWND hWnd)
{
    auto it = s_temporaries.find(hWnd);
    if (it != s_temporaries.end()) {
        // Cleared before the erase so that the temporary's destructor sees no handle and does not
        // try to destroy the dying window.
        it->second->m_hWnd = nullptr;
        s_temporaries.erase(it);
    }
    CWnd* pWnd = hWnd->m_pWnd;
    if (pWnd == nullptr)
        return;
    // Both links are cut before PostNcDestroy. An override that deletes the object therefore finds
    // m_hWnd null in ~CWnd and destroys nothing more.
    hWnd->m_pWnd = nullptr;
    pWnd->m_hWnd = nullptr;
    pWnd->PostNcDestroy();
}

BOOL CWnd::Attach(HWND hWnd)
{
    // Fails on a dead handle, or when this object already has a handle.
    if (!plat::IsLiveWindow(hWnd) || m_hWnd != nullptr)
        return FALSE;
    // A handle bound to another object is taken over, and that object's m_hWnd is cleared so it no
    // longer claims the handle. A temporary for the handle stays in the map, but FromHandle now
    // returns this object.
    if (hWnd->m_pWnd != nullptr && hWnd->m_pWnd != this)
        hWnd->m_pWnd->m_hWnd = nullptr;
    hWnd->m_pWnd = this;
    m_hWnd = hWnd;
    return TRUE;
}

HWND CWnd::Detach()
{
    HWND hWnd = m_hWnd;
    // The back link is cleared only if it points here. Detaching an object whose handle has since
    // been attached to another therefore leaves that binding intact.
    if (hWnd != nullptr && hWnd->m_pWnd == this)
        hWnd->m_pWnd = nullptr;
    m_hWnd = nullptr;
    return hWnd;
}

BOOL CWnd::SubclassDlgItem(UINT nID, CWnd* pParent)
{
    if (pParent == nullptr || pParent->m_hWnd == nullptr)
        return FALSE;
    // Only direct children are searched, and the first one with the ID is taken.
    for (HWND hChild : pParent->m_hWnd->m_children) {
        if (hChild->m_nID == nID)
            return Attach(hChild);
    }
    return FALSE;
}

BOOL CWnd::CreateEx(DWORD /*dwExStyle*/, LPCTSTR szWindowName, DWORD dwStyle, const RECT& rect,
                    CWnd* pParentWnd, UINT nID)
{
    // The extended style is ignored, and every window made here is of the Frame kind.
    return CreateOfKind(plat::WindowKind::Frame, szWindowName, dwStyle, rect, pParentWnd, nID);
}

BOOL CWnd::CreateOfKind(plat::WindowKind kind, LPCTSTR szText, DWORD dwStyle, const RECT& rect,
                        CWnd* pParentWnd, UINT nID)
{
    // An object makes at most one window; on an attached object this fails without creating
    // anything.
    if (m_hWnd != nullptr)
        return FALSE;
    plat::WindowParams params;
    params.kind = kind;
    params.dwStyle = dwStyle;
    params.nID = nID;
    HWND hParent = pParentWnd != nullptr ? pParentWnd->m_hWnd : nullptr;
    // A child needs a parent handle. Any other window is owned by the top-level window of the
    // given parent, so a popup created with a control as its parent is owned by that control's
    // top-level window.
    if ((dwStyle & WS_CHILD) != 0) {
        if (hParent == nullptr)
            return FALSE;
        params.hParent = hParent;
    } else {
        params.hOwner = plat::GetTopLevel(hParent);
    }
    params.rect = CRect(rect);
    params.strText = szText != nullptr ? szText : "";
    HWND hWnd = plat::CreateWindowHandle(params);
    // Attached before WM_CREATE so that handlers already see m_hWnd, and FromHandle returns this
    // object.
    Attach(hWnd);
    // CREATESTRUCT's fields in Windows order: hwndParent, cy, cx, y, x, style, name. Height comes
    // before width.
    CREATESTRUCT cs = {nullptr, nullptr, nullptr, hParent, params.rect.Height(), params.rect.Width(),
                       params.rect.top, params.rect.left, static_cast<LONG>(dwStyle), szText, nullptr, 0};
    // A WM_CREATE result of -1 refuses creation: the new window is destroyed and FALSE is
    // returned.
    if (SendMessage(WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
        DestroyWindow();
        return FALSE;
    }
    // A WM_CREATE handler may have destroyed the window itself. The later checks of m_hWnd guard
    // in the same way against WM_SIZE and show handlers.
    if (m_hWnd == nullptr)
        return FALSE;
    CRect rectClient = plat::GetClientArea(hWnd);
    SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(rectClient.Width(), rectClient.Height()));
    if ((dwStyle & WS_VISIBLE) != 0 && m_hWnd != nullptr)
        ShowWindow(SW_SHOW);
    return m_hWnd != nullptr;
}

BOOL CWnd::DestroyWindow()
{
    if (m_hWnd == nullptr)
        return FALSE;
    // Only the window is destroyed here; the object itself is not deleted.
    plat::DestroyWindowHandle(m_hWnd);
    return TRUE;
}

void CWnd::DeleteLater()
{
    // The object must come from new. When no running WindowProc lists it, it is deleted at once,
    // so a caller must not touch it after this call. Otherwise it is queued once, with the flag
    // keeping it from being listed twice, and DeleteIdlePending deletes it after the last
    // WindowProc that lists it returns.
    if (!IsBusy(this)) {
        delete this;
        return;
    }
    if (!m_bDeletePending) {
        m_bDeletePending = true;
        s_pendingDeletes.push_back(this);
    }
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT lResult = 0;
    {
        CHandlerScope scope(this, m_hWnd);
        // Saved and restored so that after a nested WindowProc call on the same object, Default()
        // again replays the outer message. For example, a nested WM_SETTEXT during WM_SIZE sets
        // m_msgCurrent to WM_SETTEXT, and the restore sets it back to WM_SIZE.
        MSG saved = m_msgCurrent;
        m_msgCurrent = MSG{m_hWnd, message, wParam, lParam, 0, POINT{0, 0}};
        // The message map comes first; default processing runs only when OnWndMsg reports the
        // message as unhandled.
        if (!OnWndMsg(message, wParam, lParam, &lResult))
            lResult = DefWindowProc(message, wParam, lParam);
        m_msgCurrent = saved;
    }
    // This object may be among those deleted now: nothing of it is touched afterwards.
    DeleteIdlePending();
    return lResult;
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    // Commands go through the command maps instead of the message map. A command nobody handles
    // falls through to default processing.
    if (message == WM_COMMAND) {
        if (!OnCommand(wParam, lParam))
            return FALSE;
        *pResult = 0;
        return TRUE;
    }
    // Entries are looked up by message alone, with zero ID and code, and the entry's pfn receives
    // the raw parameters.
    const AFX_MSGMAP_ENTRY* pEntry = FindMessageEntry(message, 0, 0);
    if (pEntry == nullptr)
        return FALSE;
    *pResult = pEntry->pfn(this, wParam, lParam);
    return TRUE;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // A detached object gets 0 for every message.
    if (m_hWnd == nullptr)
        return 0;
    return plat::DefaultWindowProc(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM /*lParam*/)
{
    // Example: wParam = MAKEWPARAM(IDOK, BN_CLICKED) gives nID IDOK and nCode BN_CLICKED. The
    // window's own command map is tried before the application object's. The result is FALSE when
    // neither handles the command or there is no application.
    UINT nID = LOWORD(wParam);
    int nCode = HIWORD(wParam);
    if (OnCmdMsg(nID, nCode, nullptr, nullptr))
        return TRUE;
    CWinApp* pApp = AfxGetApp();
    return pApp != nullptr && pApp->OnCmdMsg(nID, nCode, nullptr, nullptr);
}

void CWnd::DrawItem(LPDRAWITEMSTRUCT /*lpDrawItemStruct*/)
{
}

void CWnd::PostNcDestroy()
{
}

void CWnd::DoDataExchange(CDataExchange* /*pDX*/)
{
}

LRESULT CWnd::Default()
{
    // Each On handler below calls this, so a derived handler that calls its base version gets
    // default processing of the very message it is handling.
    return DefWindowProc(m_msgCurrent.message, m_msgCurrent.wParam, m_msgCurrent.lParam);
}

int CWnd::OnCreate(LPCREATESTRUCT /*lpCreateStruct*/)
{
    // Passes on the default result; -1 makes CreateOfKind refuse creation.
    return static_cast<int>(Default());
}

void CWnd::OnDestroy() { Default(); }
void CWnd::OnPaint() { Default(); }
void CWnd::OnSize(UINT, int, int) { Default(); }
void CWnd::OnClose() { Default(); }
void CWnd::OnGetMinMaxInfo(LPMINMAXINFO) { Default(); }
void CWnd::OnSysCommand(UINT, LPARAM) { Default(); }
HCURSOR CWnd::OnQueryDragIcon() { return reinterpret_cast<HCURSOR>(Default()); }
void CWnd::OnShowWindow(BOOL, UINT) { Default(); }
void CWnd::OnLButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnLButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnLButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnRButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnMouseMove(UINT, CPoint) { Default(); }
void CWnd::OnKeyDown(UINT, UINT, UINT) { Default(); }
void CWnd::OnChar(UINT, UINT, UINT) { Default(); }

void CWnd::MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint)
{
    // Width and height become right and bottom: (10, 20, 100, 50) gives the rectangle
    // 10,20,110,70.
    CRect rect(x, y, x + nWidth, y + nHeight);
    MoveWindow(&rect, bRepaint);
}

void CWnd::MoveWindow(LPCRECT lpRect, BOOL bRepaint)
{
    if (m_hWnd == nullptr || lpRect == nullptr)
        return;
    HWND hWnd = m_hWnd;
    // Remembered so that a moved child's parent repaints the place the child left. Top-level
    // windows report the move to the backend instead.
    CRect rectOld = hWnd->m_rect;
    // The rectangle is stored as plat::KeepMinTrackSize returns it, so the size reported in
    // WM_SIZE may differ from the size asked for.
    plat::SetWindowRectangle(hWnd, plat::KeepMinTrackSize(hWnd, *lpRect));
    if (plat::IsTopLevel(hWnd))
        plat::GetBackend().OnWindowMoved(hWnd);
    else if (bRepaint && hWnd->m_hParent != nullptr)
        plat::InvalidateWindow(hWnd->m_hParent, &rectOld);
    // The framework sends WM_SIZE for every move that sets a size, changed or not.
    CRect rectClient = plat::GetClientArea(hWnd);
    SendMessage(WM_SIZE, hWnd->m_bIconic ? SIZE_MINIMIZED : SIZE_RESTORED,
                MAKELPARAM(rectClient.Width(), rectClient.Height()));
    // The WM_SIZE handler may have destroyed the window.
    if (bRepaint && plat::IsLiveWindow(hWnd))
        plat::InvalidateWindow(hWnd, nullptr);
}

void CWnd::GetWindowRect(LPRECT lpRect) const
{
    *lpRect = plat::GetScreenRect(m_hWnd);
}

void CWnd::GetClientRect(LPRECT lpRect) const
{
    *lpRect = plat::GetClientArea(m_hWnd);
}

void CWnd::ClientToScreen(LPPOINT lpPoint) const
{
    *lpPoint = plat::ClientToScreenPoint(m_hWnd, *lpPoint);
}

void CWnd::ClientToScreen(LPRECT lpRect) const
{
    // Only the top-left corner is converted, and the whole rectangle is shifted by the same
    // offset, so its size is kept. If (5,5) maps to (105,55), the rectangle 5,5,25,15 becomes
    // 105,55,125,65. The rectangle form of ScreenToClient works the same way in the other
    // direction.
    CPoint topLeft = plat::ClientToScreenPoint(m_hWnd, CPoint(lpRect->left, lpRect->top));
    CRect rect(*lpRect);
    rect.OffsetRect(topLeft.x - lpRect->left, topLeft.y - lpRect->top);
    *lpRect = rect;
}

void CWnd::ScreenToClient(LPPOINT lpPoint) const
{
    *lpPoint = plat::ScreenToClientPoint(m_hWnd, *lpPoint);
}

void CWnd::ScreenToClient(LPRECT lpRect) const
{
    CPoint topLeft = plat::ScreenToClientPoint(m_hWnd, CPoint(lpRect->left, lpRect->top));
    CRect rect(*lpRect);
    rect.OffsetRect(topLeft.x - lpRect->left, topLeft.y - lpRect->top);
    *lpRect = rect;
}

void CWnd::CenterWindow(CWnd* pAlternateOwner)
{
    // Only top-level windows are centred.
    if (m_hWnd == nullptr || !plat::IsTopLevel(m_hWnd))
        return;
    HWND hOwner = pAlternateOwner != nullptr ? pAlternateOwner->m_hWnd : m_hWnd->m_hOwner;
    // Centres around the owner when it is live and shown, and otherwise around the backend's
    // screen rectangle.
    CRect rectAround = plat::IsLiveWindow(hOwner) && hOwner->m_bVisible ? hOwner->m_rect
                                                                      : plat::GetBackend().GetScreenRect();
    CRect rect = m_hWnd->m_rect;
    // Example: around 0,0,800,600, a 200 by 100 window goes to x 300, y 250. A window larger than
    // the area gets a negative offset and overhangs both sides equally. The size is kept and no
    // repaint is asked for.
    int x = rectAround.left + (rectAround.Width() - rect.Width()) / 2;
    int y = rectAround.top + (rectAround.Height() - rect.Height()) / 2;
    MoveWindow(x, y, rect.Width(), rect.Height(), FALSE);
}

BOOL CWnd::ShowWindow(int nCmdShow)
{
    if (m_hWnd == nullptr)
        return FALSE;
    // TRUE when the window was visible before the call.
    return plat::ShowWindowHandle(m_hWnd, nCmdShow) ? TRUE : FALSE;
}

BOOL CWnd::IsWindowVisible() const
{
    return m_hWnd != nullptr && plat::IsShownOnScreen(m_hWnd);
}

BOOL CWnd::IsIconic() const
{
    return m_hWnd != nullptr && m_hWnd->m_bIconic;
}

BOOL CWnd::EnableWindow(BOOL bEnable)
{
    if (m_hWnd == nullptr)
        return FALSE;
    // The return value is the previous state: TRUE when the window was disabled before the call.
    BOOL bWasDisabled = !m_hWnd->m_bEnabled;
    // A window about to be disabled gives up the mouse first: it could never get the button's
    // release, and nothing else could be clicked.
    if (!bEnable && !bWasDisabled)
        SendMessage(WM_CANCELMODE);
    // The WM_CANCELMODE handler may have destroyed the window.
    if (m_hWnd == nullptr)
        return bWasDisabled;
    m_hWnd->m_bEnabled = bEnable != FALSE;
    // Equal values mean the state changes: disabled before (TRUE) and now enabled (TRUE), or
    // enabled before (FALSE) and now disabled (FALSE). A call that changes nothing sends no
    // WM_ENABLE.
    if (bWasDisabled == bEnable) {
        // A disabled child that holds the focus, itself or through a descendant, loses it; a
        // top-level window keeps it.
        if (!bEnable && plat::IsSelfOrDescendant(m_hWnd, plat::GetFocusWindow()) && !plat::IsTopLevel(m_hWnd))
            plat::SetFocusWindow(nullptr);
        SendMessage(WM_ENABLE, bEnable, 0);
        Invalidate();
    }
    return bWasDisabled;
}

BOOL CWnd::IsWindowEnabled() const
{
    return m_hWnd != nullptr && m_hWnd->m_bEnabled;
}

DWORD CWnd::GetStyle() const
{
    if (m_hWnd == nullptr)
        return 0;
    // The stored visible, disabled and minimised bits are replaced by the live flags, which
    // ShowWindow, EnableWindow and minimising change without touching m_dwStyle.
    DWORD dwStyle = m_hWnd->m_dwStyle & ~(WS_VISIBLE | WS_DISABLED | WS_MINIMIZE);
    if (m_hWnd->m_bVisible)
        dwStyle |= WS_VISIBLE;
    if (!m_hWnd->m_bEnabled)
        dwStyle |= WS_DISABLED;
    if (m_hWnd->m_bIconic)
        dwStyle |= WS_MINIMIZE;
    return dwStyle;
}

BOOL CWnd::ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT /*nFlags*/)
{
    if (m_hWnd == nullptr)
        return FALSE;
    // Bits are removed before they are added, so a bit in both masks ends up set. WS_VISIBLE and
    // WS_DISABLED set here change only the stored bits, which GetStyle overrides.
    m_hWnd->m_dwStyle = (m_hWnd->m_dwStyle & ~dwRemove) | dwAdd;
    Invalidate();
    return TRUE;
}

int CWnd::GetDlgCtrlID() const
{
    return m_hWnd != nullptr ? static_cast<int>(m_hWnd->m_nID) : 0;
}

void CWnd::Invalidate(BOOL bErase)
{
    plat::InvalidateWindow(m_hWnd, nullptr, bErase != FALSE);
}

void CWnd::InvalidateRect(LPCRECT lpRect, BOOL bErase)
{
    plat::InvalidateWindow(m_hWnd, lpRect, bErase != FALSE);
}

void CWnd::ValidateRect(LPCRECT /*lpRect*/)
{
    // The whole window is validated, whatever rectangle is passed.
    plat::ValidateWindow(m_hWnd);
}

void CWnd::UpdateWindow()
{
    // Each round dispatches WM_PAINT at once to the window that plat::FindWindowToPaint picks,
    // until it picks none. MAX_PAINTS_PER_UPDATE bounds the rounds, so painting that leaves
    // windows invalid cannot keep the loop going.
    for (int nGuard = 0; nGuard < plat::MAX_PAINTS_PER_UPDATE; ++nGuard) {
        HWND hPaint = plat::FindWindowToPaint(m_hWnd);
        if (hPaint == nullptr)
            return;
        MSG msg = {hPaint, WM_PAINT, 0, 0, 0, POINT{0, 0}};
        ::DispatchMessage(&msg);
    }
}

CDC* CWnd::GetDC()
{
    // Every DC from here must go back through ReleaseDC, which deletes it.
    return new CClientDC(this);
}

int CWnd::ReleaseDC(CDC* pDC)
{
    delete pDC;
    return 1;
}

void CWnd::SetWindowText(LPCTSTR szText)
{
    if (m_hWnd == nullptr)
        return;
    // Goes through WM_SETTEXT so that handlers see the change, and null is sent as an empty
    // string. GetWindowText reads the stored text without sending a message.
    SendMessage(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(szText != nullptr ? szText : ""));
}

void CWnd::GetWindowText(CString& strText) const
{
    strText = m_hWnd != nullptr ? m_hWnd->m_strText : CString();
}

int CWnd::GetWindowTextLength() const
{
    return m_hWnd != nullptr ? m_hWnd->m_strText.GetLength() : 0;
}

HICON CWnd::SetIcon(HICON hIcon, BOOL bBigIcon)
{
    if (m_hWnd == nullptr)
        return nullptr;
    HICON& hSlot = bBigIcon ? m_hWnd->m_hIconBig : m_hWnd->m_hIconSmall;
    HICON hOld = hSlot;
    hSlot = hIcon;
    // Only a new small icon on a window with a menu redraws the menu bar. A top-level window also
    // tells the backend, just as it does for a new title.
    if (m_hWnd->m_hMenu != nullptr && !bBigIcon)
        DrawMenuBar();
    if (plat::IsTopLevel(m_hWnd))
        plat::GetBackend().OnWindowTextChanged(m_hWnd);
    return hOld;
}

HICON CWnd::GetIcon(BOOL bBigIcon) const
{
    if (m_hWnd == nullptr)
        return nullptr;
    return bBigIcon ? m_hWnd->m_hIconBig : m_hWnd->m_hIconSmall;
}

CWnd* CWnd::GetParent() const
{
    if (m_hWnd == nullptr)
        return nullptr;
    // A top-level window's owner stands in for its parent, and the result may be a temporary.
    return FromHandle(m_hWnd->m_hParent != nullptr ? m_hWnd->m_hParent : m_hWnd->m_hOwner);
}

CWnd* CWnd::GetOwner() const
{
    return m_hWnd != nullptr ? FromHandle(m_hWnd->m_hOwner) : nullptr;
}

CWnd* CWnd::GetTopLevelParent() const
{
    return FromHandle(plat::GetTopLevel(m_hWnd));
}

CWnd* CWnd::GetDlgItem(int nID) const
{
    if (m_hWnd == nullptr)
        return nullptr;
    // Only direct children are searched, and the first match wins. A temporary returned here lasts
    // only until its handle is destroyed.
    for (HWND hChild : m_hWnd->m_children) {
        if (static_cast<int>(hChild->m_nID) == nID)
            return FromHandle(hChild);
    }
    return nullptr;
}

void CWnd::SetDlgItemText(int nID, LPCTSTR szText)
{
    if (CWnd* pItem = GetDlgItem(nID))
        pItem->SetWindowText(szText);
}

int CWnd::GetDlgItemText(int nID, CString& strText) const
{
    // Cleared first, so a missing item gives an empty string and 0.
    strText.Empty();
    if (CWnd* pItem = GetDlgItem(nID))
        pItem->GetWindowText(strText);
    return strText.GetLength();
}

void CWnd::CheckDlgButton(int nID, UINT nCheck)
{
    if (CWnd* pItem = GetDlgItem(nID)) {
        // Any non-zero value becomes BST_CHECKED, so BST_INDETERMINATE cannot be set this way. The
        // state is written directly, with no message, and then repainted.
        pItem->m_hWnd->m_control.nCheck = nCheck != 0 ? BST_CHECKED : BST_UNCHECKED;
        pItem->Invalidate();
    }
}

UINT CWnd::IsDlgButtonChecked(int nID) const
{
    CWnd* pItem = GetDlgItem(nID);
    return pItem != nullptr ? static_cast<UINT>(pItem->m_hWnd->m_control.nCheck) : 0;
}

CWnd* CWnd::SetFocus()
{
    CWnd* pOld = GetFocus();
    // On a detached object this only reports the current focus.
    if (m_hWnd != nullptr)
        plat::SetFocusWindow(m_hWnd);
    return pOld;
}

CWnd* CWnd::GetFocus()
{
    return FromHandle(plat::GetFocusWindow());
}

CWnd* CWnd::SetCapture()
{
    CWnd* pOld = GetCapture();
    plat::SetCaptureWindow(m_hWnd);
    return pOld;
}

CWnd* CWnd::GetCapture()
{
    return FromHandle(plat::GetCaptureWindow());
}

CMenu* CWnd::GetMenu() const
{
    return m_hWnd != nullptr ? CMenu::FromHandle(m_hWnd->m_hMenu) : nullptr;
}

BOOL CWnd::SetMenu(CMenu* pMenu)
{
    if (m_hWnd == nullptr || !plat::IsTopLevel(m_hWnd))
        return FALSE;
    bool bHadBar = m_hWnd->m_hMenu != nullptr;
    // A null pMenu removes the bar and still returns TRUE.
    m_hWnd->m_hMenu = pMenu != nullptr ? pMenu->GetSafeHmenu() : nullptr;
    if (bHadBar != (m_hWnd->m_hMenu != nullptr)) {
        // The bar takes its height from the client area, as the window's outer size stays.
        CRect rectClient = plat::GetClientArea(m_hWnd);
        SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(rectClient.Width(), rectClient.Height()));
    }
    Invalidate(FALSE);
    DrawMenuBar();
    return TRUE;
}

void CWnd::DrawMenuBar()
{
    if (m_hWnd != nullptr && plat::IsTopLevel(m_hWnd)) {
        // Flagged first, because PaintNonClient draws only a flagged bar and then clears the flag.
        m_hWnd->m_bMenuBarInvalid = true;
        plat::PaintNonClient(m_hWnd);
    }
}

CMenu* CWnd::GetSystemMenu(BOOL bRevert) const
{
    if (m_hWnd == nullptr || !plat::IsTopLevel(m_hWnd))
        return nullptr;
    // Reverting destroys the window's system menu and returns nullptr, and the next call without
    // bRevert builds a fresh one. Otherwise the menu is built on first request and kept in the
    // handle.
    if (bRevert) {
        plat::DestroyMenuHandle(m_hWnd->m_hSysMenu);
        m_hWnd->m_hSysMenu = nullptr;
        return nullptr;
    }
    if (m_hWnd->m_hSysMenu == nullptr)
        m_hWnd->m_hSysMenu = plat::CreateSystemMenu(m_hWnd);
    return CMenu::FromHandle(m_hWnd->m_hSysMenu);
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Synchronous: the result is the one the window procedure returns. PostMessage only queues the
    // message.
    return plat::CallWindowProcedure(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return ::PostMessage(m_hWnd, message, wParam, lParam);
}

int CWnd::MessageBox(LPCTSTR szText, LPCTSTR szCaption, UINT nType)
{
    return plat::RunMessageBox(m_hWnd, szText, szCaption, nType);
}

BOOL CWnd::UpdateData(BOOL bSaveAndValidate)
{
    if (m_hWnd == nullptr)
        return FALSE;
    // Always TRUE for an attached window, in either direction; the base DoDataExchange moves
    // nothing.
    CDataExchange dx(this, bSaveAndValidate);
    DoDataExchange(&dx);
    return TRUE;
}

BOOL ReleaseCapture()
{
    // Clears the capture, whichever window holds it.
    plat::SetCaptureWindow(nullptr);
    return TRUE;
}

BOOL IsWindow(HWND hWnd)
{
    return plat::IsLiveWindow(hWnd) ? TRUE : FALSE;
}
