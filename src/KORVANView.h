#pragma once

#include "afxwin.h"
#include "profile/Profile.h"

namespace korvan::app {

class CKORVANDoc;

// The profile of the view's document: a closed red Bezier curve through 361
// points of the Joukowski airfoil, at a fixed place and scale.
class CKORVANView : public docview::CView {
public:
    // The transform parameter a of z -> z + a^2 / z; the chord comes out close to 4a.
    static constexpr double kJoukowskiA = korvan::profile::kJoukowskiA;
    static constexpr int kProfilePointCount = korvan::profile::kPointCount;
    // One point per whole degree of the generating circle, 0 to 360, in drawing units.
    using ProfilePoints = korvan::profile::DrawingPoints;

    CKORVANView();
    ~CKORVANView() override;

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
    void OnDraw(drawing::CDC* pDC) override;
    std::string GetAccessibleName() const override;
    std::string GetAccessibleDescription() const override;

    CKORVANDoc* GetDocument() const;

    // The profile operations, as the profile module computes them.
    static double CenterOffsetX(double t, double a);
    static double CenterOffsetY(double c, double a);
    static double CircleRadius(double a, double x0, double y0);
    static double TransformX(double x0, double y0, double R, double a, double theta);
    static double TransformY(double x0, double y0, double R, double a, double theta);

    // The 361 integer points of thickness ratio t and camber c, truncated toward zero.
    static void FillProfilePoints(double t, double c, ProfilePoints& points);
};

} // namespace korvan::app
