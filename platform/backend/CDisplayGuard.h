#pragma once
// CDisplayGuard: keeps the SDL backend's calls into the display's libraries from ending the
// program when the X display goes away: its server ends, or the server cuts the connection
// (as xkill does).
//
// Xlib tells of a lost connection through its IO error handler and calls exit() when that
// handler returns; it tells of a failed request (a window that another program destroyed
// meanwhile) through its error handler, whose default prints and exits too. Watch installs
// handlers of its own. A failed request fails that request only and is ignored. A lost
// connection jumps (longjmp) back to the guarded call under way, which Call began with
// setjmp: the call returns false, the display counts as lost, and from then on no call
// reaches SDL's video or Xlib again, so nothing waits on a server that is gone and nothing
// calls exit.
//
// Why a jump rather than saving from inside the handler: the handler runs deep inside
// whatever call reached the display (a card being drawn, a window shown, the loop looking for
// events), in the middle of the program's own work. What the windows keep (the bridge
// windows' scores and dealer, their switches, the window places) is saved by their close
// handling and their destructors, which must run as at any other end: from the message loop,
// each window closed in its turn and its object deleted once its handlers have returned. The
// jump hands control back to the program at the call that met the loss, the backend reports
// the loss (fnOnLost), and the session ends as on an end signal (SessionEnd.h), with status 1.
// Only the frames of SDL and Xlib lie between the handler and the guarded call; they are never
// entered again, so what they leave behind (a lock held, a reply half read) does no harm. The
// work given to Call must therefore call into those libraries only (directly or through the
// backend's X11 side, X11Window.h) and hold nothing that needs undoing: no objects with
// destructors, no calls into the rest of the program.

#include <functional>
#include <memory>
#include <string>

namespace plat {

class CDisplayGuard {
public:
    // fnOnLost is told the display's name once, when a guarded call finds the display lost.
    explicit CDisplayGuard(std::function<void(const char* szDisplay)> fnOnLost);
    // Gives Xlib back the handlers it had before Watch.
    ~CDisplayGuard();
    CDisplayGuard(const CDisplayGuard&) = delete;
    CDisplayGuard& operator=(const CDisplayGuard&) = delete;

    // Takes over Xlib's error handlers for the X11 display the program opened. Without it (on
    // another video driver) Call only runs the work.
    void Watch();
    // Runs work (see the class comment for what it may do); false when the display is lost:
    // before the call (work does not run) or during it (work ends where the loss met it).
    template <class Work>
    bool Call(Work work)
    {
        return CallThrough(&RunWork<Work>, &work);
    }
    bool IsLost() const { return m_bLost; }

private:
    struct SavedHandlers;

    template <class Work>
    static void RunWork(void* pWork)
    {
        (*static_cast<Work*>(pWork))();
    }
    bool CallThrough(void (*pfnRun)(void*), void* pWork);

    std::function<void(const char* szDisplay)> m_fnOnLost;
    // The display's name as the program opened it, for fnOnLost: a server that is gone cannot
    // be asked.
    std::string m_strDisplay;
    bool m_bLost = false;
    // Xlib's handlers before Watch; null until Watch.
    std::unique_ptr<SavedHandlers> m_pSaved;
};

} // namespace plat
