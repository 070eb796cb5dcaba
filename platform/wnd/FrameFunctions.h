#pragma once
// What the window manager is asked to offer for a captioned top-level window besides moving
// and closing it, as the window's styles (its template's) give it: a sizing border lets the
// person resize the window, a minimise or a maximise box offers what the box does. A window
// without a minimise box must not be minimised by the person: a dialog or a box that the
// manager minimises takes the window it belongs to with it (managers minimise an owned window
// together with its owner), and the program then seems gone. So its system menu greys the
// item, and a manager that minimises it all the same (one that reads no hints) sees it come
// back at once (CInputRouter::OnMinimised). The program itself may still minimise any window.

#include "platform/base/types.h"

namespace plat {

struct FrameFunctions {
    bool bResize = false;
    bool bMinimise = false;
    bool bMaximise = false;
};

FrameFunctions GetFrameFunctions(HWND hWnd);

} // namespace plat
