#include "beadstarapp.h"
#include "instancelock.h"
#include "look.h"
#include "systemdesktop.h"

#include <QApplication>
#include <QSettings>

using namespace Qt::Literals::StringLiterals;

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(u"beadstar"_s);
    // Lets Wayland desktops match the windows to the installed menu entry.
    QGuiApplication::setDesktopFileName(u"example.starloom.Beadstar"_s);
    // The program ends only when the farewell window is left, never because
    // no window happens to be visible during a hand-over.
    QApplication::setQuitOnLastWindowClosed(false);
    beadstar::InstallFontSubstitutes();

    beadstar::SystemDesktop desktop;
    QSettings settings(u"beadstar"_s, u"beadstar"_s);
    beadstar::BeadstarApp app(desktop, settings, beadstar::InstanceLock::DefaultPath());
    if (!app.Start())
        return 0;
    return QApplication::exec();
}
