#include "platform/backend/X11Window.h"

#include <SDL.h>
#include <SDL_syswm.h>

namespace plat {

// An SDL built without X11 has no X11 side to look at: each function then does nothing.
#if defined(SDL_VIDEO_DRIVER_X11)

namespace {

// The X11 side of pWindow; false on another driver.
bool GetX11Info(SDL_Window* pWindow, SDL_SysWMinfo* pInfo)
{
    SDL_VERSION(&pInfo->version);
    return pWindow != nullptr && SDL_GetWindowWMInfo(pWindow, pInfo) == SDL_TRUE &&
           pInfo->subsystem == SDL_SYSWM_X11;
}

} // namespace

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
    Window focus = 0;
    int nRevertTo = 0;
    XGetInputFocus(info.info.x11.display, &focus, &nRevertTo);
    return focus == info.info.x11.window;
}

bool IsDestroyNotifyFor(const SDL_Event& event, SDL_Window* pWindow)
{
    if (event.type != SDL_SYSWMEVENT || event.syswm.msg == nullptr || event.syswm.msg->subsystem != SDL_SYSWM_X11)
        return false;
    const XEvent& xevent = event.syswm.msg->msg.x11.event;
    SDL_SysWMinfo info;
    return xevent.type == DestroyNotify && GetX11Info(pWindow, &info) &&
           xevent.xdestroywindow.window == info.info.x11.window;
}

void RepeatUnmapNotify(SDL_Window* pWindow)
{
    SDL_SysWMinfo info;
    if (!GetX11Info(pWindow, &info))
        return;
    XEvent event = {};
    event.xunmap.type = UnmapNotify;
    event.xunmap.display = info.info.x11.display;
    event.xunmap.event = info.info.x11.window;
    event.xunmap.window = info.info.x11.window;
    XPutBackEvent(info.info.x11.display, &event);
}

#else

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
