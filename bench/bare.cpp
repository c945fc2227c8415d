// beadstar-bench-bare: the yardstick for the start-up. A plain QWidget window
// of the main window's client size, in a program that links Qt Widgets and
// nothing of Beadstar; it prints the time of its first paint and ends.
#include "paintwatch.h"
#include "probeclock.h"

#include <QWidget>

int main(int argc, char* argv[])
{
    beadstar::PaintWatchApplication application(argc, argv);
    QWidget window;
    window.resize(497, 379);
    application.watchFirstPaint(nullptr, [] { beadstar::ReportPaintAndEnd(0); });
    window.show();
    return QApplication::exec();
}
