#pragma once

#include <string>

#include "windows/CWnd.h"

class CDC;
class CDocument;

// A window that shows a document. Painting calls OnDraw with a device context
// on the view's client area, after the background has been erased in the
// window colour.
class CView : public CWnd {
public:
    ~CView() override;

    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;

    // Makes the view's window as a child of hParent (a top-level window when null).
    BOOL Create(HWND hParent, const CREATESTRUCT& cs = {});

    CDocument* GetDocument() const { return m_pDocument; }

    virtual void OnDraw(CDC* pDC) = 0;
    // Once, when the view's frame first shows it: by default a full update.
    virtual void OnInitialUpdate();
    // The document changed: by default the whole client area is repainted and
    // the texts a screen reader gives of the view are asked for anew.
    virtual void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint);

    // What a screen reader says of the view: a short name, and what it shows of
    // the document. Empty by default.
    virtual std::string GetAccessibleName() const;
    virtual std::string GetAccessibleDescription() const;

    // A view offers a command to itself, then to its document.
    bool OnCmdMsg(const CommandRequest& request) override;

#ifdef _DEBUG
    void AssertValid() const override;
    void Dump(CDumpContext& dc) const override;
#endif

protected:
    CView() = default;
    void OnDestroy() override;

private:
    friend class CDocument;
    CDocument* m_pDocument = nullptr;
};
