/*
 * Gives the document windows' frame a class record, which the document template is handed to
 * create frames from, and an empty message map that chains to CMDIChildWnd. Window creation and
 * the debug checks go straight to the base class.
 */
#include "ChildFrm.h"

namespace korvan::app {

using namespace korvan::commands;
using namespace korvan::core;
using namespace korvan::windows;

CChildFrame::CChildFrame() = default;

CChildFrame::~CChildFrame() = default;

const CRuntimeClass* CChildFrame::GetThisClass()
{
    static constexpr CRuntimeClass record = DynamicClass<CChildFrame, CMDIChildWnd>("CChildFrame");
    return &record;
}

const AFX_MSGMAP* CChildFrame::GetThisMessageMap()
{
    static constexpr AFX_MSGMAP map{&CMDIChildWnd::GetThisMessageMap, {}};
    return &map;
}

BOOL CChildFrame::PreCreateWindow(CREATESTRUCT& cs)
{
    return CMDIChildWnd::PreCreateWindow(cs);
}

#ifdef _DEBUG
void CChildFrame::AssertValid() const
{
    CMDIChildWnd::AssertValid();
}

void CChildFrame::Dump(CDumpContext& dc) const
{
    CMDIChildWnd::Dump(dc);
}
#endif

} // namespace korvan::app
