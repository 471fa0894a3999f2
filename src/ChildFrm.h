/*
 * Declares the frame that surrounds a document's view, with the class record that the document
 * template needs.
 */
#pragma once

#include "afxwin.h"

// The frame of one document window.
class CChildFrame : public CMDIChildWnd {
public:
    CChildFrame();
    ~CChildFrame() override;

    // Static, so that the template can name the class before a frame exists.
    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override { return GetThisClass(); }

#ifdef _DEBUG
    void AssertValid() const override;
    void Dump(CDumpContext& dc) const override;
#endif

    static const AFX_MSGMAP* GetThisMessageMap();
    const AFX_MSGMAP* GetMessageMap() const override
    {
        return GetThisMessageMap();
    }

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
};
