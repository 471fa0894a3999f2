#pragma once

#include "windows/CFrameWnd.h"

namespace korvan::windows {

class CMDIChildWnd;

// The main frame as its document windows see it. The frame owns the client
// area the windows live in: a document window asks the frame to take it in,
// let it go, give it its place and bring a window to the front, and never
// reaches into the area itself. CMDIFrameWnd is one; document windows know it
// by no more than this, so the two classes do not include each other.
class MdiFrame : public CFrameWnd {
public:
    virtual bool HasClientArea() const = 0;
    virtual void AddChild(CMDIChildWnd& child) = 0;
    // Closing the active window brings the one beneath it to the front.
    virtual void RemoveChild(CMDIChildWnd& child) = 0;
    // Gives a window the place of its turn in the cascade; false while the
    // client area has no size to place it in.
    virtual bool PlaceInCascade(CMDIChildWnd& child) = 0;

    // The active document window, or null when there is none.
    virtual CMDIChildWnd* MDIGetActive() const = 0;
    virtual void MDIActivate(CMDIChildWnd* pChild) = 0;
    // The next and the previous window in the order the window keys follow.
    virtual void MDINext() = 0;
    virtual void MDIPrev() = 0;
    // Follows the active document window: its menu, the caption.
    virtual void OnMDIActivate() = 0;
};

} // namespace korvan::windows
