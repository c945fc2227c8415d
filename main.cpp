#include "beadstarapp.h"
#include "instancelock.h"
#include "systemdesktop.h"

#include <QApplication>
#include <QSettings>

using namespace Qt::Literals::StringLiterals;

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    beadstar::BeadstarApp::prepareApplication();

    beadstar::SystemDesktop desktop;
    QSettings settings(u"beadstar"_s, u"beadstar"_s);
    beadstar::BeadstarApp app(desktop, settings, beadstar::InstanceLock::defaultPath());
    if (!app.start())
        return 0;
    return QApplication::exec();
}
