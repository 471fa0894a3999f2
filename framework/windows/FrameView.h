#pragma once

#include <string>

#include "windows/CWnd.h"

namespace korvan::docview {
class CDocument;
} // namespace korvan::docview

namespace korvan::windows {

class CFrameWnd;
struct CCreateContext;

// What a frame asks of the document its active view shows. CDocument, on the
// doc/view floor above, is one; frames know documents by no more than this.
class FrameDocument {
public:
    virtual const std::string& GetTitle() const = 0;
    // Closing pFrame: asks to save when it holds the document's last view.
    virtual core::BOOL CanCloseFrame(CFrameWnd* pFrame) = 0;
    virtual bool IsShownOnlyIn(const CFrameWnd* pFrame) const = 0;
    virtual void OnCloseDocument() = 0;
    // Window > New Window: another frame on the document, like pOther. False
    // when the document has no template to make one with.
    virtual bool OpenAnotherFrame(CFrameWnd* pOther) = 0;

protected:
    ~FrameDocument() = default;
};

// The view a frame holds. CView is one.
class FrameView : public CWnd {
public:
    // Makes the view's window inside the frame's and joins the context's document.
    virtual core::BOOL CreateInFrame(core::HWND hFrame, const CCreateContext& context) = 0;
    virtual void OnInitialUpdate() = 0;
    // The document the view shows, or null.
    virtual docview::CDocument* GetViewedDocument() const = 0;
    virtual FrameDocument* GetFrameDocument() const = 0;
};

} // namespace korvan::windows
