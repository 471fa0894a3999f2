#include "drawing/DrawingBounds.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPathStroker>
#include <climits>
#include <cmath>

#include "drawing/CDC.h"

namespace korvan::drawing {
namespace {

// Paints nothing; collects the area that the strokes it is given would cover.
class BoundsEngine : public QPaintEngine {
public:
    BoundsEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }

    void updateState(const QPaintEngineState& state) override
    {
        if (state.state() & QPaintEngine::DirtyTransform)
            m_transform = state.transform();
        if (state.state() & QPaintEngine::DirtyPen)
            m_pen = state.pen();
    }

    void drawPath(const QPainterPath& path) override
    {
        if (m_pen.style() == Qt::NoPen)
            return;
        // A cosmetic pen keeps its width in device units whatever the transform.
        const QPainterPathStroker stroker(m_pen);
        const QPainterPath stroke = m_pen.isCosmetic() ? stroker.createStroke(m_transform.map(path))
                                                       : m_transform.map(stroker.createStroke(path));
        m_bounds |= stroke.boundingRect();
    }

    // Device contexts draw no pictures.
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}

    QRectF Bounds() const { return m_bounds; }

private:
    QTransform m_transform;
    QPen m_pen;
    QRectF m_bounds;
};

// A device of the true-size resolution, so that MM_LOMETRIC maps one logical
// unit onto one device unit, and no edge: the drawing may lie anywhere.
class BoundsDevice : public QPaintDevice {
public:
    QPaintEngine* paintEngine() const override { return &m_engine; }
    QRectF Bounds() const { return m_engine.Bounds(); }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        constexpr int kExtent = 1 << 24;
        switch (metric) {
        case PdmWidth:
        case PdmHeight:
            return kExtent;
        case PdmWidthMM:
        case PdmHeightMM:
            return kExtent / 10;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return kTrueSizeDpi;
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return INT_MAX;
        case PdmDevicePixelRatio:
            return 1;
        default:
            return QPaintDevice::metric(metric);
        }
    }

private:
    mutable BoundsEngine m_engine;
};

}  // namespace

RECT DrawingBounds(const Drawing& drawing)
{
    BoundsDevice device;
    {
        QPainter painter(&device);
        CDC dc(painter);
        drawing(&dc);
    }
    const QRectF bounds = device.Bounds();
    if (bounds.isEmpty())
        return {};
    return {static_cast<LONG>(std::floor(bounds.left())), static_cast<LONG>(std::floor(bounds.top())),
            static_cast<LONG>(std::ceil(bounds.right())), static_cast<LONG>(std::ceil(bounds.bottom()))};
}

}  // namespace korvan::drawing
