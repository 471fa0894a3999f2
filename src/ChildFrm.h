/*
 * Declares an MDI child frame that adds no state or commands to its base; it supplies its own
 * class record and message map, through static functions and the virtual ones that return them.
 */
#pragma once

#include "afxwin.h"

namespace korvan::app {

// The frame of one document window.
class CChildFrame : public windows::CMDIChildWnd {
public:
    CChildFrame();
    ~CChildFrame() override;

    static const core::CRuntimeClass* GetThisClass();
    const core::CRuntimeClass* GetRuntimeClass() const override { return GetThisClass(); }

#ifdef _DEBUG
    void AssertValid() const override;
    void Dump(core::CDumpContext& dc) const override;
#endif

    static const commands::AFX_MSGMAP* GetThisMessageMap();
    const commands::AFX_MSGMAP* GetMessageMap() const override
    {
        return GetThisMessageMap();
    }

    core::BOOL PreCreateWindow(windows::CREATESTRUCT& cs) override;
};

} // namespace korvan::app
