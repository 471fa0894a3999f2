#pragma once

#include <string>

#include "windows/FrameView.h"

namespace korvan::drawing {
class CDC;
} // namespace korvan::drawing

namespace korvan::docview {

class CDocument;

// A window that shows a document. Painting calls OnDraw with a device context
// on the view's client area, after the background has been erased in the
// window colour.
class CView : public korvan::windows::FrameView {
public:
    ~CView() override;

    static const core::CRuntimeClass* GetThisClass();
    const core::CRuntimeClass* GetRuntimeClass() const override { return GetThisClass(); }

    // Makes the view's window as a child of hParent (a top-level window when null).
    core::BOOL Create(core::HWND hParent, const windows::CREATESTRUCT& cs = {});
    core::BOOL CreateInFrame(core::HWND hFrame, const windows::CCreateContext& context) override;

    CDocument* GetDocument() const { return m_pDocument; }
    CDocument* GetViewedDocument() const override { return m_pDocument; }
    korvan::windows::FrameDocument* GetFrameDocument() const override;

    virtual void OnDraw(drawing::CDC* pDC) = 0;
    // Once, when the view's frame first shows it: by default a full update.
    void OnInitialUpdate() override;
    // The document changed: by default the whole client area is repainted and
    // the texts a screen reader gives of the view are asked for anew.
    virtual void OnUpdate(CView* pSender, core::LPARAM lHint, core::CObject* pHint);

    // What a screen reader says of the view: a short name, and what it shows of
    // the document. Empty by default.
    virtual std::string GetAccessibleName() const;
    virtual std::string GetAccessibleDescription() const;

    // A view offers a command to itself, then to its document.
    bool OnCmdMsg(const commands::CommandRequest& request) override;

#ifdef _DEBUG
    void AssertValid() const override;
    void Dump(core::CDumpContext& dc) const override;
#endif

protected:
    CView() = default;
    void OnDestroy() override;

private:
    friend class CDocument;
    CDocument* m_pDocument = nullptr;
};

} // namespace korvan::docview
