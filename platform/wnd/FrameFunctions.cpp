/*
 * Reads a window's style bits into what its frame offers: a thick frame allows resizing, and
 * minimise and maximise boxes.
 */
#include "platform/wnd/FrameFunctions.h"

#include "platform/wnd/WindowHandle.h"
#include "platform/wnd/styles.h"

namespace plat {

FrameFunctions GetFrameFunctions(HWND hWnd)
{
    const DWORD dwStyle = hWnd->m_dwStyle;
    return FrameFunctions{(dwStyle & WS_THICKFRAME) != 0, (dwStyle & WS_MINIMIZEBOX) != 0,
                          (dwStyle & WS_MAXIMIZEBOX) != 0};
}

} // namespace plat
