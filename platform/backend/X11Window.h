#pragma once
// The X11 side of the SDL backend's windows, for what SDL offers no call for. Each looks at
// the X11 window behind an SDL window (SDL_GetWindowWMInfo); on another video driver it does
// nothing and knows nothing. Those that talk to the display are called inside the backend's
// guarded calls (CDisplayGuard.h).

#include <optional>

struct SDL_Window;
union SDL_Event;

namespace plat {

struct FrameFunctions;

// Asks the window manager, through the Motif hints that managers read for this, to offer for
// pWindow what functions names besides moving and closing it, and to draw the boxes of those
// only. Before the window is first shown.
void AskForFrameFunctions(SDL_Window* pWindow, const FrameFunctions& functions);
// The descriptor of the display connection behind pWindow; nullopt on another driver.
std::optional<int> GetDisplayFd(SDL_Window* pWindow);
// Whether pWindow holds the keyboard as the display server sees it; nullopt on another driver.
std::optional<bool> HoldsDisplayFocus(SDL_Window* pWindow);
// Whether event is SDL's report of an X event telling that pWindow's X window was destroyed
// (SDL_SYSWMEVENT, which the backend asks SDL for).
bool IsDestroyNotifyFor(const SDL_Event& event, SDL_Window* pWindow);
// SDL hides a window before destroying it and waits for the server's word that it is unmapped.
// For a window another program destroyed that word came already and never comes again: this
// gives it once more, ahead of the events waiting, so that destroying pWindow waits on nothing.
void RepeatUnmapNotify(SDL_Window* pWindow);

} // namespace plat
