// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#include "commandline/commandline.h"
#include "core/atomicfile.h"
#include "language/translations.h"
#include "platform/instancelock.h"
#include "platform/processstart.h"
#include "platform/settingsstore.h"
#include "platform/systemdesktop.h"
#include "platform/systemfonts.h"
#include "report/scriptfaces.h"
#include "ui/beadstarapp.h"
#include "ui/languageswitch.h"

#include <QApplication>
#include <QFile>
#include <QProcessEnvironment>
#include <QSettings>
#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

#include <unistd.h> // STDOUT_FILENO; mingw-w64 has it too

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
int writeReadingWithoutWindows(char* programName, const beadstar::CommandLineRequest& request)
{
    // Laying the reading out needs a window system plugin, but never a
    // display, whatever QT_QPA_PLATFORM names: offscreen draws the same.
    // The arguments were read already; Qt is given none (-platform among
    // them) to act on.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char* argv[] = {programName, nullptr};
    std::optional<QGuiApplication> application;
    {
        const beadstar::RuntimeFolderStandIn runtimeFolder;
        application.emplace(argc, argv);
    }
    beadstar::addBundledFonts();
    beadstar::installFontSubstitutes(beadstar::systemScriptFaces());
    beadstar::installTranslations(request.languageCode);
    QString err;
    const int exitCode = beadstar::writeReading(request, STDOUT_FILENO, err);
    print(err, stderr);
    return exitCode;
}

// Said instead of Qt's own last words when no window system plugin could
// start (a display named but not reached), which would end the program with
// an abort. Qt's warnings before it still say which plugin failed and why.
QString g_unreachableDisplay;
QtMessageHandler g_previousHandler = nullptr;

void sayWhyNoWindows(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtFatalMsg) {
        print(g_unreachableDisplay, stderr);
        std::_Exit(beadstar::kExitNotWritten);
    }
    g_previousHandler(type, context, message);
}

} // namespace

int main(int argc, char* argv[])
{
    beadstar::prepareStandardStreams();
    // A reader that goes away early (`| head -1`, a FIFO) or a file-size
    // limit makes a write fail, reported like any other failure, instead of
    // killing the program and the reading on screen with it.
    beadstar::turnWriteSignalsIntoErrors();
    beadstar::ignoreRelativeXdgFolders();
    // Without a home, Qt would keep the settings at the root of the file
    // system; the account's own home is the one meant.
    if (qEnvironmentVariableIsEmpty("HOME")) {
        const QString home = beadstar::homeFolder(QProcessEnvironment::systemEnvironment());
        if (!home.isEmpty())
            qputenv("HOME", QFile::encodeName(home));
    }

    // Decided before any window system is loaded, so that help, version and
    // the readings on standard output run without a display.
    beadstar::CommandLineRequest request;
    QString missingDisplay;
    {
        QCoreApplication parsing(argc, argv);
        const QStringList languages = beadstar::spokenLanguages();
        // Everything the command says (help, refusals) in the language asked
        // for, when the program speaks it.
        const QString asked = beadstar::askedLanguage(QCoreApplication::arguments());
        beadstar::installTranslations(asked == u"en"_s || languages.contains(asked) ? asked : QString());
        request = beadstar::parseCommandLine(QCoreApplication::arguments(), languages);
        missingDisplay = beadstar::missingDisplayMessage(QProcessEnvironment::systemEnvironment());
        g_unreachableDisplay = beadstar::unreachableDisplayMessage();
    }
    switch (request.mode) {
    case beadstar::CommandLineMode::Help:
    case beadstar::CommandLineMode::Version: {
        QString err;
        const int exitCode = beadstar::writeOutput(STDOUT_FILENO, request.output.toUtf8(), err);
        print(err, stderr);
        return exitCode;
    }
    case beadstar::CommandLineMode::Refused:
        print(request.error + u'\n', stderr);
        return beadstar::kExitRefused;
    case beadstar::CommandLineMode::ReadingText:
    case beadstar::CommandLineMode::ReadingPdf:
    case beadstar::CommandLineMode::ReadingPng:
        return writeReadingWithoutWindows(argv[0], request);
    case beadstar::CommandLineMode::Windows:
        break;
    }

    if (!missingDisplay.isEmpty()) {
        print(missingDisplay, stderr);
        return beadstar::kExitNotWritten;
    }
    g_previousHandler = qInstallMessageHandler(sayWhyNoWindows);
    QApplication application(argc, argv);
    qInstallMessageHandler(g_previousHandler);
    const std::unique_ptr<QSettings> settings = beadstar::openProgramSettings();
    beadstar::BeadstarApp::prepareApplication(request.languageCode.isEmpty() ? beadstar::chosenLanguage(*settings)
                                                                             : request.languageCode);

    beadstar::SystemDesktop desktop;
    beadstar::BeadstarApp app(desktop, *settings, beadstar::InstanceLock::defaultPath());
    if (!app.start(request.fileToOpen))
        return 0;
    return QApplication::exec();
}
