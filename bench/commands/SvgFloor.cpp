// The floor for the SVG export: the file that "korvan --export FILE --chord
// 1000" writes, written by a bare Qt program as safely as the program writes
// it (to a new file, flushed to the disk, then renamed over the old one). The
// program makes the file's text itself; the floor writes that same text, read
// from a copy made beforehand, so what the program computes for it (outline,
// chord, measurement) counts on the program's side only. It is a desktop
// program on Qt Widgets and loads at its start what any such program loads;
// korvan loads no Qt for an export, and PlainWriteFloor, which loads nothing
// but the C++ library, is the stricter floor for that.
//   korvan_svg_floor <text> <file>
#include <unistd.h>

#include <QApplication>
#include <QFile>
#include <QSaveFile>
#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <text> <file>\n", argv[0]);
        return 2;
    }
    // Keeps Qt Widgets among the libraries the start loads, as a desktop program has it.
    QApplication::setDesktopSettingsAware(true);
    QFile text(QString::fromLocal8Bit(argv[1]));
    if (!text.open(QIODevice::ReadOnly))
        return 1;
    const QByteArray bytes = text.readAll();
    // Qt renames the new file over the old one but leaves the flush to the disk to us.
    QSaveFile file(QString::fromLocal8Bit(argv[2]));
    const bool written = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush() &&
                         fsync(file.handle()) == 0;
    return written && file.commit() ? 0 : 1;
}
