/*
 * Ties a window to a document: the view makes a Qt widget that calls back into OnDraw, joins the
 * document once that window exists and leaves it when the window is destroyed. OnUpdate asks for a
 * repaint and refreshes the accessible texts rather than drawing itself. Commands the view does
 * not take go on to the document.
 */
#include "docview/CView.h"

#include "docview/CDocument.h"
#include "docview/ViewWidget.h"
#include "windows/CFrameWnd.h"

namespace korvan::docview {

using namespace korvan::commands;
using namespace korvan::core;
using namespace korvan::windows;

const CRuntimeClass* CView::GetThisClass()
{
    static constexpr CRuntimeClass record = IdentifiedClass<CView, CWnd>("CView");
    return &record;
}

CView::~CView()
{
    // Covers a view deleted while still tied to a document, which would otherwise go on listing
    // it.
    if (m_pDocument != nullptr)
        m_pDocument->RemoveView(this);
}

void CView::OnDestroy()
{
    // A view leaves its document with its window, so that counting a document's
    // views tells how many windows show it.
    if (m_pDocument != nullptr)
        m_pDocument->RemoveView(this);
}

BOOL CView::Create(HWND hParent, const CREATESTRUCT& createStruct)
{
    CREATESTRUCT cs = createStruct;
    if (!PreCreateWindow(cs))
        return FALSE;
    // DrawHandler is a plain function pointer, so the lambda can capture nothing and finds the
    // view from the window passed at each paint.
    auto* widget = new korvan::docview::ViewWidget(hParent, [](CWnd* pWnd, drawing::CDC* pDC) {
        if (CView* view = DynamicDowncast<CView>(pWnd))
            view->OnDraw(pDC);
    });
    // A zero width or height leaves the widget the geometry Qt gave it.
    if (cs.cx > 0 && cs.cy > 0)
        widget->setGeometry(cs.x, cs.y, cs.cx, cs.cy);
    Attach(widget);
    return TRUE;
}

BOOL CView::CreateInFrame(HWND hFrame, const CCreateContext& context)
{
    if (!Create(hFrame))
        return FALSE;
    // Joined only after the window is made, so a failed creation leaves the document's views
    // unchanged.
    if (context.m_pCurrentDoc != nullptr)
        context.m_pCurrentDoc->AddView(this);
    return TRUE;
}

korvan::windows::FrameDocument* CView::GetFrameDocument() const
{
    return m_pDocument;
}

void CView::OnInitialUpdate()
{
    OnUpdate(nullptr, 0, nullptr);
}

void CView::OnUpdate(CView*, LPARAM, CObject*)
{
    Invalidate(TRUE);
    if (m_hWnd == nullptr)
        return;
    // Setting them tells a screen reader that listens when they change.
    m_hWnd->setAccessibleName(QString::fromStdString(GetAccessibleName()));
    m_hWnd->setAccessibleDescription(QString::fromStdString(GetAccessibleDescription()));
}

std::string CView::GetAccessibleName() const
{
    return {};
}

std::string CView::GetAccessibleDescription() const
{
    return {};
}

bool CView::OnCmdMsg(const CommandRequest& request)
{
    if (CWnd::OnCmdMsg(request))
        return true;
    return m_pDocument != nullptr && m_pDocument->OnCmdMsg(request);
}

#ifdef _DEBUG
void CView::AssertValid() const
{
    CWnd::AssertValid();
}

void CView::Dump(CDumpContext& dc) const
{
    CWnd::Dump(dc);
    dc << "document " << reinterpret_cast<long long>(m_pDocument) << "\n";
}
#endif

} // namespace korvan::docview
