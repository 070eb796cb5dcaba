#include "platform/wnd/StoredRect.h"

#include <algorithm>

#include "platform/backend/CBackend.h"
#include "platform/backend/backend.h"
#include "platform/wnd/WindowTree.h"

namespace plat {

namespace {

// Stored edges may lie anywhere in the int range, so lengths and places are worked out wide.
typedef long long Wide;

// One axis of a window: its content from nStart to nEnd, with frame edges nBefore and nAfter
// around it, fitted to the work area from nWorkStart to nWorkEnd. When the whole is longer
// than the work area it is cut to it: the frame's edges go to the work area's. Returns the
// content's start; nLength gets its length.
Wide CutToWorkArea(LONG nStart, LONG nEnd, int nBefore, int nAfter, int nWorkStart, int nWorkEnd, Wide& nLength)
{
    nLength = Wide(nEnd) - nStart;
    const Wide nRoom = Wide(nWorkEnd) - nWorkStart - nBefore - nAfter;
    if (nLength + nBefore + nAfter <= Wide(nWorkEnd) - nWorkStart)
        return nStart;
    nLength = std::max<Wide>(nRoom, 0);
    return Wide(nWorkStart) + nBefore;
}

// The least move that brings the strip from nStart to nEnd wholly between nWorkStart and
// nWorkEnd (the strip fits: it is never longer than the work area here).
Wide MoveInto(Wide nStart, Wide nEnd, int nWorkStart, int nWorkEnd)
{
    if (nStart < nWorkStart)
        return nWorkStart - nStart;
    if (nEnd > nWorkEnd)
        return nWorkEnd - nEnd;
    return 0;
}

} // namespace

CRect FitStoredRect(HWND hWnd, const CRect& rectStored, const CRect& rectFallback)
{
    const bool bStored = !rectStored.IsRectEmpty() && rectStored != rectFallback;
    if (IsLiveWindow(hWnd))
        hWnd->m_bStoredPlace = bStored;
    return bStored ? KeepStoredPlace(hWnd, rectStored) : rectFallback;
}

CRect KeepStoredPlace(HWND hWnd, const CRect& rect)
{
    CBackend& backend = GetBackend();
    const CRect rectWork = backend.GetWorkArea();
    const CRect rectFrame = backend.GetFrameMargins(hWnd);
    Wide cx = 0;
    Wide cy = 0;
    Wide x = CutToWorkArea(rect.left, rect.right, rectFrame.left, rectFrame.right, rectWork.left, rectWork.right, cx);
    Wide y = CutToWorkArea(rect.top, rect.bottom, rectFrame.top, rectFrame.bottom, rectWork.top, rectWork.bottom, cy);
    // The strip a person drags the window by: the title bar above the content, or the
    // content's own top when the window manager draws none.
    const Wide nStripLeft = x - rectFrame.left;
    const Wide nStripRight = x + cx + rectFrame.right;
    const Wide nStripTop = rectFrame.top > 0 ? y - rectFrame.top : y;
    const Wide nStripBottom = rectFrame.top > 0 ? y : y + std::min<Wide>(cy, UNFRAMED_TOP_STRIP);
    const bool bReachable = nStripLeft < rectWork.right && nStripRight > rectWork.left &&
                            nStripTop < rectWork.bottom && nStripBottom > rectWork.top;
    if (!bReachable) {
        x += MoveInto(nStripLeft, nStripRight, rectWork.left, rectWork.right);
        y += MoveInto(nStripTop, nStripBottom, rectWork.top, rectWork.bottom);
    }
    return CRect(static_cast<int>(x), static_cast<int>(y), static_cast<int>(x + cx), static_cast<int>(y + cy));
}

} // namespace plat
