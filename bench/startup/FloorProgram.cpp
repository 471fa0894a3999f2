// The floor for the start-up benchmark: the program's main window and one
// document window on bare Qt (see FloorWindow), ending after the document
// window's first paint as the program does when asked to.
#include <QApplication>
#include <QEvent>
#include <QTimer>

#include "../floor/FloorWindow.h"

namespace {

class QuitAfterPaint : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            QTimer::singleShot(0, qApp, &QApplication::quit);
        return false;
    }
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    FloorWindow window;
    QuitAfterPaint quitAfterPaint;
    window.ShowWithDocuments(1)->installEventFilter(&quitAfterPaint);
    return QApplication::exec();
}
