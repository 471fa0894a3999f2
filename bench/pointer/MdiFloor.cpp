// The floor for the pointer-move benchmark: the program's main window on bare
// Qt (see FloorWindow) holding as many document windows as asked; it runs
// until it is closed.
//   korvan_mdi_floor <windows>
#include <QApplication>
#include <algorithm>
#include <cstdlib>

#include "../floor/FloorWindow.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    FloorWindow window;
    window.ShowWithDocuments(argc > 1 ? std::max(1, std::atoi(argv[1])) : 1);
    return QApplication::exec();
}
