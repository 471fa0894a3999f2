#pragma once

#include <QPoint>
#include <QRect>
#include <QWidget>
#include <functional>
#include <vector>

#include "bars/ToolbarRows.h"

class QToolButton;

namespace korvan::bars {

// The small frame window of a floating toolbar: a caption to drag it by (a
// double-click on it docks the bar again), a close box that hides the bar, and
// for a resizable bar a sizing border. Resizing wraps the buttons into rows,
// and the window always takes the size its rows need.
class ToolbarFloatWindow : public QWidget {
public:
    using Dropped = std::function<void(QPoint globalPos)>;
    using Action = std::function<void()>;

    enum class Sizing { Fixed, Resizable };

    ToolbarFloatWindow(QWidget* parent, Sizing sizing, Dropped onDropped, Action onCaptionDoubleClick, Action onClose);

    void AddButton(QWidget* button);
    void AddSeparator();
    // Lays the buttons out in rows no wider than nWidth (client pixels) and sizes the window to them.
    void SetRowWidth(int nWidth);
    QRect CaptionRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    enum class Drag { None, Move, Resize };

    int CaptionHeight() const;
    QPoint ContentOrigin() const;
    QSize Chrome() const;
    Qt::Edges EdgesAt(QPoint pos) const;
    void ResizeTo(QRect wanted);
    void Apply(const ToolbarRowLayout& layout, Qt::Edges anchoredAt);
    std::vector<ToolbarRowItem> ItemSizes() const;

    Sizing m_sizing;
    Dropped m_onDropped;
    Action m_onCaptionDoubleClick;
    Action m_onClose;
    QToolButton* m_closeButton = nullptr;
    std::vector<QWidget*> m_items;
    std::vector<bool> m_separators;
    Drag m_drag = Drag::None;
    Qt::Edges m_resizeEdges;
    QPoint m_pressPos;
    QRect m_pressGeometry;
};

} // namespace korvan::bars
