#pragma once
// Window rectangles kept from an earlier run (the settings' "...Rect" values, the bidding
// box's place) are used as they were stored: a person may park a window partly off the
// screen. Only what cannot be used is mended: a rectangle too large for the program to make
// its window, an empty or inverted one, and one that leaves the window out of reach, with
// no part of its top strip (the title bar it is dragged by) on the work area.

#include "platform/base/geometry.h"
#include "platform/wnd/WindowHandle.h"

namespace plat {

// Height of the strip along a window's top that must stay reachable when the window manager
// draws no title bar above it.
constexpr int UNFRAMED_TOP_STRIP = 20;

// rectStored made usable for top-level window hWnd. An empty or inverted rectangle gives
// rectFallback, the window's own default place; so does a rectangle equal to it, which is no
// stored place but the default. Any other is kept as a stored place (KeepStoredPlace), and
// hWnd remembers that it stands at one, so that its first show keeps it there.
CRect FitStoredRect(HWND hWnd, const CRect& rectStored, const CRect& rectFallback);

// rect, a stored place of hWnd that is not empty, mended only where it cannot be used. On an
// axis where the window, frame and all, is larger than the work area it is cut to the work
// area; then, when no part of its top strip (the frame's title bar, or its top
// UNFRAMED_TOP_STRIP pixels without a frame) lies on the work area, it is moved the least
// distance that puts the whole strip there. Otherwise it is returned unchanged.
CRect KeepStoredPlace(HWND hWnd, const CRect& rect);

} // namespace plat
