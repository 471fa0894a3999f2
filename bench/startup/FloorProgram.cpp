// The floor for the start-up benchmark: the least a program of this shape must
// do, written straight on Qt: a main window with a menu bar, a toolbar, a status
// bar and an MDI area, one sub-window that paints one curve, then exit after
// the first paint.
#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

namespace {

class CurveView : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        QPainterPath path(QPointF(490, 150));
        path.cubicTo(QPointF(300, 100), QPointF(120, 120), QPointF(110, 150));
        path.cubicTo(QPointF(120, 180), QPointF(300, 200), QPointF(490, 150));
        painter.setPen(QPen(Qt::red, 2));
        painter.drawPath(path);
        if (!m_painted) {
            m_painted = true;
            QTimer::singleShot(0, qApp, &QApplication::quit);
        }
    }

private:
    bool m_painted = false;
};

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle("Floor - Curve1");
    for (const char* title : {"&File", "&Edit", "&View", "&Window", "&Help"})
        window.menuBar()->addMenu(title)->addAction("Item");
    QToolBar* toolbar = window.addToolBar("Standard");
    for (int i = 0; i < 9; ++i)
        toolbar->addAction(QString::number(i));
    window.statusBar()->showMessage("Ready");
    auto* area = new QMdiArea;
    window.setCentralWidget(area);
    QMdiSubWindow* child = area->addSubWindow(new CurveView);
    child->setWindowTitle("Curve1");
    child->resize(640, 400);
    child->show();
    window.show();
    return QApplication::exec();
}
