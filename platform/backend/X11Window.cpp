/*
 * Reaches the X11 display and window behind an SDL window through SDL_GetWindowWMInfo, to set the
 * Motif frame hints, read the connection's descriptor and the keyboard focus, recognise a destroy
 * notice and queue an unmap notice again. Each public function first calls GetX11Info. When the
 * window is null or not on X11, it does nothing or answers nullopt or false. An SDL built without
 * X11 gets the stubs at the end, which give the same answers.
 */
#include "platform/backend/X11Window.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include "platform/wnd/FrameFunctions.h"

namespace plat {

// An SDL built without X11 has no X11 side to look at: each function then does nothing.
#if defined(SDL_VIDEO_DRIVER_X11)

namespace {

// The Motif window manager hints: five longs, of which the manager reads the functions it
// offers and the decorations it draws when the flags say so.
struct MotifHints {
    long nFlags;
    long nFunctions;
    long nDecorations;
    long nInputMode;
    long nStatus;
};
// Five: the number of items passed to XChangeProperty with format 32, where Xlib takes each item
// as a long.
constexpr int MOTIF_HINTS_LONGS = sizeof(MotifHints) / sizeof(long);

constexpr long MWM_HINTS_FUNCTIONS = 1L << 0;
constexpr long MWM_HINTS_DECORATIONS = 1L << 1;
constexpr long MWM_FUNC_RESIZE = 1L << 1;
constexpr long MWM_FUNC_MOVE = 1L << 2;
constexpr long MWM_FUNC_MINIMIZE = 1L << 3;
constexpr long MWM_FUNC_MAXIMIZE = 1L << 4;
constexpr long MWM_FUNC_CLOSE = 1L << 5;
constexpr long MWM_DECOR_BORDER = 1L << 1;
constexpr long MWM_DECOR_RESIZEH = 1L << 2;
constexpr long MWM_DECOR_TITLE = 1L << 3;
constexpr long MWM_DECOR_MENU = 1L << 4;
constexpr long MWM_DECOR_MINIMIZE = 1L << 5;
constexpr long MWM_DECOR_MAXIMIZE = 1L << 6;

// The X11 side of pWindow; false on another driver.
bool GetX11Info(SDL_Window* pWindow, SDL_SysWMinfo* pInfo)
{
    // SDL_GetWindowWMInfo needs the caller's SDL version filled in before it is called, so this
    // comes first, even for a null window.
    SDL_VERSION(&pInfo->version);
    return pWindow != nullptr && SDL_GetWindowWMInfo(pWindow, pInfo) == SDL_TRUE &&
           pInfo->subsystem == SDL_SYSWM_X11;
}

MotifHints HintsFor(const FrameFunctions& functions)
{
    // The base always offers moving and closing and draws border, title and window menu. For
    // example, functions with only bResize set adds MWM_FUNC_RESIZE and MWM_DECOR_RESIZEH, and
    // nothing for minimising or maximising.
    MotifHints hints = {MWM_HINTS_FUNCTIONS | MWM_HINTS_DECORATIONS, MWM_FUNC_MOVE | MWM_FUNC_CLOSE,
                        MWM_DECOR_BORDER | MWM_DECOR_TITLE | MWM_DECOR_MENU, 0, 0};
    if (functions.bResize) {
        hints.nFunctions |= MWM_FUNC_RESIZE;
        hints.nDecorations |= MWM_DECOR_RESIZEH;
    }
    if (functions.bMinimise) {
        hints.nFunctions |= MWM_FUNC_MINIMIZE;
        hints.nDecorations |= MWM_DECOR_MINIMIZE;
    }
    if (functions.bMaximise) {
        hints.nFunctions |= MWM_FUNC_MAXIMIZE;
        hints.nDecorations |= MWM_DECOR_MAXIMIZE;
    }
    return hints;
}

} // namespace

void AskForFrameFunctions(SDL_Window* pWindow, const FrameFunctions& functions)
{
    SDL_SysWMinfo info;
    if (!GetX11Info(pWindow, &info))
        return;
    Display* pDisplay = info.info.x11.display;
    // Passing False creates the atom when the server does not have it yet; the same atom serves as
    // the property's name and its type.
    const Atom hintsAtom = XInternAtom(pDisplay, "_MOTIF_WM_HINTS", False);
    MotifHints hints = HintsFor(functions);
    XChangeProperty(pDisplay, info.info.x11.window, hintsAtom, hintsAtom, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(&hints), MOTIF_HINTS_LONGS);
}

std::optional<int> GetDisplayFd(SDL_Window* pWindow)
{
    SDL_SysWMinfo info;
    if (!GetX11Info(pWindow, &info))
        return std::nullopt;
    return ConnectionNumber(info.info.x11.display);
}

std::optional<bool> HoldsDisplayFocus(SDL_Window* pWindow)
{
    SDL_SysWMinfo info;
    if (!GetX11Info(pWindow, &info))
        return std::nullopt;
    // The focus may also be a special value such as none or the pointer root, and the comparison
    // below then gives false.
    Window focus = 0;
    int nRevertTo = 0;
    XGetInputFocus(info.info.x11.display, &focus, &nRevertTo);
    return focus == info.info.x11.window;
}

bool IsDestroyNotifyFor(const SDL_Event& event, SDL_Window* pWindow)
{
    // Without an X11 message from SDL there is no X event to look at.
    if (event.type != SDL_SYSWMEVENT || event.syswm.msg == nullptr || event.syswm.msg->subsystem != SDL_SYSWM_X11)
        return false;
    const XEvent& xevent = event.syswm.msg->msg.x11.event;
    SDL_SysWMinfo info;
    // The event type is tested first, so that the window's WM info is only asked for when the
    // event is a DestroyNotify.
    return xevent.type == DestroyNotify && GetX11Info(pWindow, &info) &&
           xevent.xdestroywindow.window == info.info.x11.window;
}

void RepeatUnmapNotify(SDL_Window* pWindow)
{
    SDL_SysWMinfo info;
    if (!GetX11Info(pWindow, &info))
        return;
    // The event is zeroed, then event and window both name pWindow's X window. XPutBackEvent puts
    // it at the head of the display's queue, before the events already waiting.
    XEvent event = {};
    event.xunmap.type = UnmapNotify;
    event.xunmap.display = info.info.x11.display;
    event.xunmap.event = info.info.x11.window;
    event.xunmap.window = info.info.x11.window;
    XPutBackEvent(info.info.x11.display, &event);
}

#else

void AskForFrameFunctions(SDL_Window*, const FrameFunctions&)
{
}

std::optional<int> GetDisplayFd(SDL_Window*)
{
    return std::nullopt;
}

std::optional<bool> HoldsDisplayFocus(SDL_Window*)
{
    return std::nullopt;
}

bool IsDestroyNotifyFor(const SDL_Event&, SDL_Window*)
{
    return false;
}

void RepeatUnmapNotify(SDL_Window*)
{
}

#endif

} // namespace plat
