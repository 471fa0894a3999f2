// The floor for the pointer-move benchmark: a bare Qt MDI program of the
// program's shape (menu bar, toolbar, status bar with three indicator panes)
// holding as many document windows as asked, each painting one curve; it runs
// until it is closed.
//   korvan_mdi_floor <windows>
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>
#include <QStatusBar>
#include <QToolBar>

namespace {

class CurveView : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath path(QPointF(490, 150));
        path.cubicTo(QPointF(300, 100), QPointF(120, 120), QPointF(110, 150));
        path.cubicTo(QPointF(120, 180), QPointF(300, 200), QPointF(490, 150));
        painter.setPen(QPen(Qt::red, 2));
        painter.drawPath(path);
    }
};

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const int windows = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1;
    QMainWindow window;
    window.setWindowTitle("Floor - Curve1");
    for (const char* title : {"&File", "&Edit", "&View", "&Window", "&Help"})
        window.menuBar()->addMenu(title)->addAction("Item");
    QToolBar* toolbar = window.addToolBar("Standard");
    for (int i = 0; i < 9; ++i)
        toolbar->addAction(QString::number(i));
    window.statusBar()->showMessage("Ready");
    for (const char* indicator : {"CAP", "NUM", "SCRL"})
        window.statusBar()->addPermanentWidget(new QLabel(indicator));
    auto* area = new QMdiArea;
    window.setCentralWidget(area);
    for (int i = 1; i <= windows; ++i) {
        QMdiSubWindow* child = area->addSubWindow(new CurveView);
        child->setWindowTitle(QString("Curve%1").arg(i));
        child->resize(640, 400);
        child->show();
    }
    window.show();
    return QApplication::exec();
}
