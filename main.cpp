// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#include "beadstarapp.h"
#include "commandline.h"
#include "instancelock.h"
#include "systemdesktop.h"
#include "theme.h"
#include "translations.h"

#include <QApplication>
#include <QSettings>

#include <cstdio>

using namespace Qt::Literals::StringLiterals;

namespace {

void print(const QString& text, std::FILE* stream)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
    std::fflush(stream);
}

// The reading without windows: no display, no single-copy lock, no settings,
// no questions and no web pages.
int writeReadingWithoutWindows(int& argc, char* argv[], const beadstar::CommandLineRequest& request)
{
    // Laying the reading out needs a window system plugin, but never a
    // display; one chosen by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    beadstar::installFontSubstitutes();
    beadstar::installTranslations();
    QString out;
    QString err;
    const int exitCode = beadstar::writeReading(request, out, err);
    print(out, stdout);
    print(err, stderr);
    return exitCode;
}

} // namespace

int main(int argc, char* argv[])
{
    // Decided before any window system is loaded, so that help, version and
    // the readings on standard output run without a display.
    beadstar::CommandLineRequest request;
    {
        QCoreApplication parsing(argc, argv);
        beadstar::installTranslations();
        request = beadstar::parseCommandLine(QCoreApplication::arguments());
    }
    switch (request.mode) {
    case beadstar::CommandLineMode::Help:
    case beadstar::CommandLineMode::Version:
        print(request.output, stdout);
        return 0;
    case beadstar::CommandLineMode::Refused:
        print(request.error + u'\n', stderr);
        return beadstar::kExitRefused;
    case beadstar::CommandLineMode::ReadingText:
    case beadstar::CommandLineMode::ReadingPdf:
        return writeReadingWithoutWindows(argc, argv, request);
    case beadstar::CommandLineMode::Windows:
        break;
    }

    QApplication application(argc, argv);
    beadstar::BeadstarApp::prepareApplication();

    beadstar::SystemDesktop desktop;
    QSettings settings(u"beadstar"_s, u"beadstar"_s);
    beadstar::BeadstarApp app(desktop, settings, beadstar::InstanceLock::defaultPath());
    if (!app.start(request.fileToOpen))
        return 0;
    return QApplication::exec();
}
