// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

// Takes a picture of every window of the program in every state a person can
// see it in, in the language of the environment, and writes beside each
// picture what a screen reader finds in that window (each control's role,
// name and place on the screen). Two runs of the same language, before and
// after a change, are compared file by file:
//
//   QT_QPA_PLATFORM=offscreen LANGUAGE=hi beadstar-screenshots OUTDIR
//   compare -metric AE before/main.png after/main.png null:
//
// The desktop is the real one; message boxes are photographed and then
// dismissed. Nothing is written outside OUTDIR.
#include "platform/systemdesktop.h"
#include "readingfile/readingfile.h"
#include "ui/beadstarapp.h"
#include "ui/farewellwindow.h"
#include "ui/filehistory.h"
#include "ui/mainwindow.h"
#include "ui/resultwindow.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <initializer_list>

using namespace Qt::Literals::StringLiterals;

namespace {

// The real desktop with fixed answers where a person would decide: the
// banner, the farewell appeal and the date, so that two runs see the same.
class ScreenshotDesktop : public beadstar::SystemDesktop
{
public:
    double randomUnit() override { return m_random; }
    QDate today() override { return QDate(2026, 12, 13); }
    void openUrl(const QUrl&) override {}
    void quit() override {}
    void setRandom(double random) { m_random = random; }

private:
    double m_random = 0.95;
};

QString accessibilityTree(QWidget& window)
{
    QString text;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(&window))
            continue;
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        if (!accessible)
            continue;
        const QRect place(widget->mapTo(&window, QPoint(0, 0)), widget->size());
        text += u"%1\t%2\t%3,%4 %5x%6\n"_s.arg(accessible->role())
                    .arg(accessible->text(QAccessible::Name))
                    .arg(place.x())
                    .arg(place.y())
                    .arg(place.width())
                    .arg(place.height());
    }
    QStringList lines = text.split(u'\n', Qt::SkipEmptyParts);
    lines.sort();
    return lines.join(u'\n') + u'\n';
}

class Photographer
{
public:
    explicit Photographer(const QString& folder)
        : m_folder(folder)
    {}

    void take(QWidget& window, const QString& scene)
    {
        QApplication::processEvents();
        window.grab().save(m_folder.filePath(scene + u".png"_s));
        QFile tree(m_folder.filePath(scene + u".a11y.txt"_s));
        if (tree.open(QIODevice::WriteOnly))
            tree.write(accessibilityTree(window).toUtf8());
        std::printf("%s\n", qPrintable(scene));
    }

    // Photographs the window with its File menu open and, beside it, the
    // submenu that the menu's entry named submenu opens, as one picture of
    // the screen.
    void takeMenu(QMainWindow& window, const QString& submenu, const QString& scene)
    {
        QMenu* file = window.findChild<QMenu*>(u"fileMenu"_s);
        QMenu* sub = window.findChild<QMenu*>(submenu);
        if (!file || !sub)
            qFatal("no menu %s", qPrintable(submenu));
        QMenuBar* bar = window.menuBar();
        bar->setActiveAction(file->menuAction());
        file->setActiveAction(sub->menuAction());
        sub->popup(file->mapToGlobal(file->actionGeometry(sub->menuAction()).topRight()));
        QApplication::processEvents();
        // Each of the three is drawn by itself onto a plain ground: a grab of
        // the screen would hold whatever the screen's memory held where no
        // window lies, and a menu caught while it fades in.
        const QRect shown = window.geometry().united(file->geometry()).united(sub->geometry());
        QImage picture(shown.size(), QImage::Format_RGB32);
        picture.fill(Qt::white);
        {
            QPainter painter(&picture);
            for (QWidget* part : std::initializer_list<QWidget*>{&window, file, sub})
                painter.drawPixmap(part->geometry().topLeft() - shown.topLeft(), part->grab());
        }
        picture.save(m_folder.filePath(scene + u".png"_s));
        QString entries;
        for (const QMenu* menu : {file, sub}) {
            for (const QAction* action : menu->actions())
                entries +=
                    action->isSeparator() ? u"-\n"_s : action->text() + u'\t' + action->shortcut().toString() + u'\n';
        }
        QFile tree(m_folder.filePath(scene + u".a11y.txt"_s));
        if (tree.open(QIODevice::WriteOnly))
            tree.write((accessibilityTree(window) + entries).toUtf8());
        sub->hide();
        file->hide();
        std::printf("%s\n", qPrintable(scene));
    }

    // Photographs the modal box that act opens, then dismisses it.
    void takeModal(const QString& scene, const std::function<void()>& act)
    {
        QTimer::singleShot(0, [this, scene] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                take(*modal, scene);
                if (auto* dialog = qobject_cast<QDialog*>(modal))
                    dialog->reject();
                else
                    modal->close();
            }
        });
        act();
    }

private:
    QDir m_folder;
};

template <typename T>
T* child(QWidget& window, const QString& name)
{
    T* found = window.findChild<T*>(name);
    if (!found)
        qFatal("no control %s", qPrintable(name));
    return found;
}

void typeReading(beadstar::MainWindow& main, const QString& name, int day, int month)
{
    child<QLineEdit>(main, u"nameEdit"_s)->setText(name);
    child<QComboBox>(main, u"dayList"_s)->setCurrentIndex(day - 1);
    child<QComboBox>(main, u"monthList"_s)->setCurrentIndex(month - 1);
    child<QComboBox>(main, u"yearList"_s)->setCurrentIndex(90);
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: beadstar-screenshots OUTDIR\n");
        return 2;
    }
    QDir().mkpath(QString::fromLocal8Bit(argv[1]));
    beadstar::BeadstarApp::prepareApplication();
    QTemporaryDir state;
    QSettings settings(state.filePath(u"beadstar.conf"_s), QSettings::IniFormat);
    // Readings a family saved earlier, for Open Recent, the newest last.
    const QList<beadstar::Reading> saved{{u"Meera Rao"_s, QDate(1962, 3, 12), beadstar::Sign::Pisces},
                                         {u"Ravi Kumar"_s, QDate(1995, 6, 2), beadstar::Sign::Gemini},
                                         {u"Asha Rao"_s, QDate(1991, 8, 9), beadstar::Sign::Leo}};
    for (const beadstar::Reading& reading : saved) {
        const QString path =
            state.filePath(reading.personName + u" - "_s + beadstar::signKey(reading.sunSign) + u".bsr"_s);
        beadstar::writeReadingFile(path, beadstar::savedReadingOf(reading));
        beadstar::FileHistory(settings).addRecentReading(path);
    }
    ScreenshotDesktop desktop;
    Photographer camera(QString::fromLocal8Bit(argv[1]));
    beadstar::BeadstarApp app(desktop, settings, state.filePath(u"beadstar.lock"_s));
    app.start();

    camera.take(*app.mainWindow(), u"main"_s);
    // The reading button's refusals, then the main window as typed.
    auto* readingButton = child<QPushButton>(*app.mainWindow(), u"readingButton"_s);
    camera.takeModal(u"refusal-name"_s, [&] { readingButton->click(); });
    typeReading(*app.mainWindow(), u"Asha Rao"_s, 30, 2);
    camera.takeModal(u"refusal-february"_s, [&] { readingButton->click(); });
    typeReading(*app.mainWindow(), u"Asha Rao"_s, 31, 4);
    camera.takeModal(u"refusal-thirty-days"_s, [&] { readingButton->click(); });
    camera.takeModal(u"about"_s, [&] { child<QAction>(*app.mainWindow(), u"aboutAction"_s)->trigger(); });

    // One reading of each sign, both tabs.
    const int dates[][2] = {{25, 3}, {25, 4}, {25, 5}, {25, 6}, {5, 8}, {5, 9},
                            {5, 10}, {5, 11}, {5, 12}, {5, 1},  {5, 2}, {5, 3}};
    for (const auto& [day, month] : dates) {
        typeReading(*app.mainWindow(), u"Asha Rao"_s, day, month);
        child<QPushButton>(*app.mainWindow(), u"readingButton"_s)->click();
        beadstar::ResultWindow* result = app.resultWindow();
        const QString sign = beadstar::signKey(app.reading().sunSign).toLower();
        auto* tabs = child<QTabWidget>(*result, u"readingTabs"_s);
        camera.take(*result, u"result-%1-profile"_s.arg(sign));
        tabs->setCurrentIndex(1);
        camera.take(*result, u"result-%1-report"_s.arg(sign));
        // What Print would print, in its preview.
        if (sign == u"leo")
            camera.takeModal(u"print-preview"_s, [&] { child<QAction>(*result, u"printPreviewAction"_s)->trigger(); });
        child<QAction>(*result, u"backAction"_s)->trigger();
        QApplication::processEvents();
    }

    // The main window's File menu with the readings opened and saved last.
    camera.takeMenu(*app.mainWindow(), u"recentMenu"_s, u"main-file-menu"_s);

    // Qt's own question box, the language switch and the report's menu.
    camera.takeModal(u"update-question"_s, [&] {
        desktop.askYesNo(beadstar::MessageIcon::Information,
                         QCoreApplication::translate("UpdateReminder",
                                                     "There maybe an update to this software available\r"
                                                     "Do you want to check for an update?"));
    });
    camera.takeModal(u"language-switch"_s, [&] { child<QAction>(*app.mainWindow(), u"languageAction"_s)->trigger(); });
    typeReading(*app.mainWindow(), u"Asha Rao"_s, 5, 8);
    child<QPushButton>(*app.mainWindow(), u"readingButton"_s)->click();
    {
        beadstar::ResultWindow* result = app.resultWindow();
        child<QTabWidget>(*result, u"readingTabs"_s)->setCurrentIndex(1);
        auto* report = child<QWidget>(*result, u"reportView"_s);
        QApplication::processEvents();
        QMetaObject::invokeMethod(report, "customContextMenuRequested", Q_ARG(QPoint, QPoint(40, 40)));
        QApplication::processEvents();
        if (QWidget* menu = QApplication::activePopupWidget()) {
            camera.take(*menu, u"report-menu"_s);
            menu->close();
        }
    }

    // The farewell window with each of its four appeals.
    for (int appeal = 0; appeal < 4; ++appeal) {
        desktop.setRandom((appeal + 0.5) / 4.0);
        beadstar::FarewellWindow farewell(desktop);
        farewell.show();
        camera.take(farewell, u"farewell-%1"_s.arg(appeal + 1));
    }
    return 0;
}
