// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#include "common/fakedesktop.h"
#include "common/signs.h"
#include "common/windowtesting.h"
#include "core/linktexts.h"
#include "core/signtable.h"
#include "core/translation.h"
#include "readingfile/readingfile.h"
#include "ui/aboutdialog.h"
#include "ui/beadstarapp.h"
#include "ui/farewellwindow.h"
#include "ui/mainwindow.h"
#include "ui/resultwindow.h"
#include "ui/translations.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTranslator>
#include <QXmlStreamReader>

#include <functional>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace beadstar {

namespace {

enum class Language
{
    English,
    Hindi,
};

bool hasDevanagari(const QString& text)
{
    for (const QChar c : text)
        if (c.script() == QChar::Script_Devanagari)
            return true;
    return false;
}

// A source or translation element's text; the file writes control characters
// as <byte value="xd"/>.
QString readTsText(QXmlStreamReader& xml)
{
    QString text;
    while (xml.readNext() != QXmlStreamReader::EndElement || xml.name() == u"byte") {
        if (xml.isCharacters())
            text += xml.text();
        else if (xml.isStartElement() && xml.name() == u"byte")
            text += QChar(xml.attributes().value(u"value"_s).mid(1).toUShort(nullptr, 16));
        if (xml.hasError())
            break;
    }
    return text;
}

// The Hindi file as the translator wrote it: each source text with its
// translations (one per context it is used in).
QMultiHash<QString, QString> readHindiFile()
{
    QMultiHash<QString, QString> translations;
    QFile file(QStringLiteral(BEADSTAR_SOURCE_DIR "/translations/beadstar_hi.ts"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read the Hindi translation");
    QXmlStreamReader xml(&file);
    QString source;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"source")
            source = readTsText(xml);
        else if (xml.name() == u"translation")
            translations.insert(source, readTsText(xml));
    }
    if (xml.hasError() || translations.isEmpty())
        qFatal("the Hindi translation does not parse: %s", qPrintable(xml.errorString()));
    return translations;
}

const QMultiHash<QString, QString>& hindiFile()
{
    static const QMultiHash<QString, QString> translations = readHindiFile();
    return translations;
}

// The one Hindi text the file gives for source (the same in every context).
QString hindiOf(const QString& source)
{
    const QStringList all = hindiFile().values(source);
    if (all.isEmpty())
        qFatal("no Hindi for %s", qPrintable(source));
    return all.first();
}

// Switches the program's language the way a start in that language would:
// the translators are those installTranslations() chooses from LANGUAGE.
void useLanguage(Language language)
{
    for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    if (language == Language::Hindi)
        installTranslations();
}

// A text a person reads in a window, with the widget that shows it.
struct ShownText
{
    QString name;
    const QWidget* widget;
    QString text;
};

QList<ShownText> shownTexts(const QWidget& window)
{
    QList<ShownText> texts;
    for (const QLabel* label : window.findChildren<QLabel*>())
        if (!label->text().isEmpty())
            texts.append({label->objectName(), label, label->text()});
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
        if (!button->text().isEmpty() && !button->objectName().startsWith(u"qt_"_s))
            texts.append({button->objectName(), button, button->text()});
    for (const QGroupBox* box : window.findChildren<QGroupBox*>())
        if (!box->title().isEmpty())
            texts.append({box->objectName() + u".title"_s, box, box->title()});
    for (const QTabWidget* tabs : window.findChildren<QTabWidget*>())
        for (int i = 0; i < tabs->count(); ++i)
            texts.append({tabs->objectName() + u".tab"_s + QString::number(i), tabs->tabBar(), tabs->tabText(i)});
    if (const QMenuBar* bar = window.findChild<QMenuBar*>())
        for (const QAction* action : bar->actions())
            texts.append({action->menu() ? action->menu()->objectName() : action->objectName(), bar, action->text()});
    return texts;
}

// Whether the letters of a one-line label reach outside its box, where the
// label would cut them off. The text is drawn as the label draws it, but
// into an image with room above and below, where nothing is cut.
QString inkOutside(const QLabel& label)
{
    const QRect box = label.contentsRect();
    const int room = box.height();
    QImage image(label.width(), label.height() + 2 * room, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setFont(label.font());
        painter.setPen(Qt::black);
        painter.drawText(box.translated(0, room), static_cast<int>(label.alignment()), label.text());
    }
    int top = image.height();
    int bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) != 0) {
                top = qMin(top, y);
                bottom = y;
                break;
            }
        }
    }
    if (bottom < 0)
        return u"draws nothing"_s;
    top -= room;
    bottom -= room;
    if (top < box.top() || bottom > box.bottom())
        return u"letters from row %1 to %2, box from %3 to %4"_s.arg(top).arg(bottom).arg(box.top()).arg(box.bottom());
    return {};
}

// Why text does not fit where the window shows it; empty when it fits. The
// same rule for every language: wrapped labels need their height for their
// width, all else its one line within its box.
QString misfit(const ShownText& shown)
{
    const QWidget& widget = *shown.widget;
    const QFontMetrics metrics = widget.fontMetrics();
    const auto tooSmall = [](QSize needed, QSize has) {
        return u"needs %1x%2, has %3x%4"_s.arg(needed.width()).arg(needed.height()).arg(has.width()).arg(has.height());
    };
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        if (label->wordWrap()) {
            const int needed = label->heightForWidth(label->width());
            return needed <= label->height() ? QString() : tooSmall({label->width(), needed}, label->size());
        }
        if (label->sizeHint().width() > label->width())
            return tooSmall(label->sizeHint(), label->size());
        return inkOutside(*label);
    }
    if (const auto* button = qobject_cast<const QPushButton*>(&widget)) {
        QStyleOptionButton option;
        option.initFrom(button);
        const QSize has = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).size();
        const QSize needed = metrics.boundingRect(QRect(), Qt::TextShowMnemonic, shown.text).size();
        return needed.width() <= has.width() && needed.height() <= has.height() ? QString() : tooSmall(needed, has);
    }
    if (const auto* box = qobject_cast<const QGroupBox*>(&widget)) {
        const int needed = metrics.horizontalAdvance(QString(shown.text).remove(u'&'));
        return needed <= box->width() ? QString() : tooSmall({needed, 0}, box->size());
    }
    if (const auto* bar = qobject_cast<const QTabBar*>(&widget)) {
        for (int i = 0; i < bar->count(); ++i) {
            if (bar->tabText(i) != shown.text)
                continue;
            const QRect tab = bar->tabRect(i);
            const int needed = metrics.horizontalAdvance(shown.text);
            if (!bar->rect().contains(tab) || needed > tab.width())
                return tooSmall({needed, 0}, tab.size());
        }
        return {};
    }
    if (const auto* bar = qobject_cast<const QMenuBar*>(&widget)) {
        for (QAction* action : bar->actions()) {
            if (action->text() != shown.text)
                continue;
            // An entry without room goes into the bar's overflow menu.
            const QRect entry = bar->actionGeometry(action);
            if (entry.isEmpty() || !bar->rect().contains(entry))
                return u"not on the menu bar"_s;
        }
        return {};
    }
    return {};
}

// The windows a person sees, each built in the language in effect.
struct Windows
{
    testing::FakeDesktop desktop;
    QTemporaryDir dir;
    std::unique_ptr<QSettings> settings;
    std::unique_ptr<BeadstarApp> app;
    std::unique_ptr<QWidget> own;

    Windows() { settings = std::make_unique<QSettings>(dir.filePath(u"beadstar.conf"_s), QSettings::IniFormat); }
    ~Windows()
    {
        own.reset();
        app.reset();
    }

    void startApp()
    {
        app = std::make_unique<BeadstarApp>(desktop, *settings, dir.filePath(u"beadstar.lock"_s));
        if (!app->start())
            qFatal("the program did not start");
    }

    void makeReading(const QString& name, int day, int month, int year)
    {
        MainWindow* main = app->mainWindow();
        main->findChild<QLineEdit*>(u"nameEdit"_s)->setText(name);
        main->findChild<QComboBox*>(u"dayList"_s)->setCurrentIndex(day - 1);
        main->findChild<QComboBox*>(u"monthList"_s)->setCurrentIndex(month - 1);
        main->findChild<QComboBox*>(u"yearList"_s)->setCurrentIndex(year - 1900);
        testing::clickWidget(main->findChild<QPushButton*>(u"readingButton"_s));
    }

    // window: "main", "about", "farewell <r>", "result <month> <tab>".
    QWidget* show(const QString& window)
    {
        const QStringList words = window.split(u' ');
        QWidget* shown = nullptr;
        if (words[0] == u"main") {
            startApp();
            shown = app->mainWindow();
        } else if (words[0] == u"about") {
            own = std::make_unique<AboutDialog>(desktop);
            shown = own.get();
        } else if (words[0] == u"farewell") {
            desktop.randoms.enqueue(words[1].toDouble());
            own = std::make_unique<FarewellWindow>(desktop);
            shown = own.get();
        } else if (words[0] == u"result") {
            startApp();
            makeReading(u"Meera"_s, 10, words[1].toInt(), 1990);
            ResultWindow* result = app->resultWindow();
            result->findChild<QTabWidget*>(u"readingTabs"_s)->setCurrentIndex(words[2].toInt());
            shown = result;
        }
        if (shown == nullptr)
            qFatal("no window %s", qPrintable(window));
        shown->show();
        if (!QTest::qWaitForWindowExposed(shown))
            qFatal("%s not shown", qPrintable(window));
        return shown;
    }
};

QStringList windowNames()
{
    QStringList names{u"main"_s, u"about"_s};
    for (const char* r : {"0", "0.25", "0.5", "0.75"})
        names << u"farewell "_s + QLatin1String(r);
    // One reading per sign: each shows its own profile and beads.
    for (int month = 1; month <= 12; ++month)
        for (int tab = 0; tab < 2; ++tab)
            names << u"result %1 %2"_s.arg(month).arg(tab);
    return names;
}

} // namespace

class TestHindi : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void shouldFitEveryText_data();
    void shouldFitEveryText();
    void shouldShowHindiWhereTranslated_data();
    void shouldShowHindiWhereTranslated();
    void shouldReadInHindiAndKeepEnglishKeys();
    void shouldOpenInOneLanguageWhatWasSavedInTheOther_data();
    void shouldOpenInOneLanguageWhatWasSavedInTheOther();
};

void TestHindi::initTestCase()
{
    BeadstarApp::prepareApplication();
    // LANGUAGE=hi, set before the application existed, chose Hindi.
    QCOMPARE(QCoreApplication::translate("MainWindow", "Personal Details"), hindiOf(u"Personal Details"_s));
    QVERIFY(hasDevanagari(hindiOf(u"Personal Details"_s)));
}

void TestHindi::cleanup()
{
    useLanguage(Language::Hindi);
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestHindi::shouldFitEveryText_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("window");
    // English too: the rule that Hindi must meet is the one the English
    // windows were laid out to.
    for (const QString& window : windowNames()) {
        QTest::addRow("%s, English", qPrintable(window)) << Language::English << window;
        QTest::addRow("%s, Hindi", qPrintable(window)) << Language::Hindi << window;
    }
}

void TestHindi::shouldFitEveryText()
{
    QFETCH(Language, language);
    QFETCH(QString, window);
    useLanguage(language);
    Windows windows;
    const QWidget* shown = windows.show(window);

    QStringList misfits;
    const QList<ShownText> texts = shownTexts(*shown);
    QVERIFY(texts.size() > 3);
    for (const ShownText& text : texts) {
        const QString why = misfit(text);
        if (!why.isEmpty())
            misfits << u"%1 \"%2\": %3"_s.arg(text.name, text.text, why);
    }
    QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join(u'\n')));
}

void TestHindi::shouldShowHindiWhereTranslated_data()
{
    QTest::addColumn<QString>("window");
    for (const QString& window : windowNames())
        QTest::addRow("%s", qPrintable(window)) << window;
}

// Each text is compared with what the same window shows in English: a text
// the file translates is shown as translated, and a composed one carries
// Devanagari unless its English needs no translation at all.
void TestHindi::shouldShowHindiWhereTranslated()
{
    QFETCH(QString, window);
    QHash<QString, QString> english;
    {
        useLanguage(Language::English);
        Windows windows;
        for (const ShownText& text : shownTexts(*windows.show(window)))
            english.insert(text.name, text.text);
    }
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
    useLanguage(Language::Hindi);
    Windows windows;
    const QList<ShownText> hindi = shownTexts(*windows.show(window));
    QStringList hindiNames;
    for (const ShownText& text : hindi)
        hindiNames << text.name;
    QStringList englishNames = english.keys();
    hindiNames.sort();
    englishNames.sort();
    QVERIFY2(hindiNames == englishNames, qPrintable(hindiNames.join(u' ') + u"\n"_s + englishNames.join(u' ')));

    QStringList untranslated;
    for (const ShownText& text : hindi) {
        QVERIFY2(english.contains(text.name), qPrintable(text.name));
        const QString source = english.value(text.name);
        const QStringList translations = hindiFile().values(source);
        if (!translations.isEmpty()) {
            if (!translations.contains(text.text))
                untranslated << u"%1: \"%2\" instead of \"%3\""_s.arg(text.name, text.text, translations.first());
            continue;
        }
        // The program's name with its version is the same in every language.
        if (source == programTitle())
            continue;
        // Not one text of the file: a name, an address, a number, or a text
        // put together from translated pieces.
        const bool hasWords = source.contains(QRegularExpression(u"[A-Za-z]{3,}"_s));
        const bool isAddress = source.contains(QRegularExpression(u"^\\S+\\.\\S+$"_s));
        if (hasWords && !isAddress && !hasDevanagari(text.text))
            untranslated << u"%1: \"%2\""_s.arg(text.name, text.text);
    }
    QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(u'\n')));
}

void TestHindi::shouldReadInHindiAndKeepEnglishKeys()
{
    useLanguage(Language::Hindi);
    Windows windows;
    windows.startApp();

    windows.makeReading(u"Meera"_s, 5, 8, 1990);

    QCOMPARE(signKey(windows.app->reading().sunSign), u"Leo"_s);
    QCOMPARE(windows.app->reading().birthMonthName, u"August"_s);
    ResultWindow* result = windows.app->resultWindow();
    QVERIFY(result);
    const SignProfile& leo = signProfile(testing::signNamed(u"Leo"_s));
    const QString english[] = {leo.signName, leo.element,    leo.planet,  leo.luckyNumber,   leo.luckyColor,
                               leo.luckyDay, leo.birthStone, leo.quality, leo.compatibility, leo.famousPersons};
    for (int row = 0; row < 10; ++row) {
        const QString shown = result->findChild<QLabel*>(testing::kProfileValues[row])->text();
        QCOMPARE(shown, hindiFile().value(english[row], english[row]));
    }
    QVERIFY(hasDevanagari(result->findChild<QLabel*>(u"signValue"_s)->text()));
    QCOMPARE(result->findChild<QPlainTextEdit*>(u"positiveTraitsView"_s)->toPlainText(), hindiOf(leo.positiveTraits));
    QCOMPARE(result->findChild<QPlainTextEdit*>(u"negativeTraitsView"_s)->toPlainText(), hindiOf(leo.negativeTraits));

    const QString report = result->findChild<QTextEdit*>(u"reportView"_s)->toPlainText();
    const QString birthDate =
        hindiOf(u"Date of Birth: %1 %2, %3"_s).arg(hindiOf(u"August"_s), QString::number(5), QString::number(1990));
    QVERIFY2(report.contains(birthDate), qPrintable(birthDate));
    QVERIFY(birthDate.startsWith(u"जन्म"_s));
    QVERIFY(!report.contains(u"August"_s));
    QVERIFY(!report.contains(u"Date of Birth"_s));
    // Beyond the person's own name, the report reads in Hindi.
    const qsizetype latinLetters = QString(report).remove(u"Meera"_s).count(QRegularExpression(u"[A-Za-z]"_s));
    const qsizetype devanagari = report.count(QRegularExpression(u"\\p{Devanagari}"_s));
    QVERIFY2(devanagari > 20 * latinLetters,
             qPrintable(u"%1 Latin, %2 Devanagari"_s.arg(latinLetters).arg(devanagari)));
}

void TestHindi::shouldOpenInOneLanguageWhatWasSavedInTheOther_data()
{
    QTest::addColumn<Language>("savedIn");
    QTest::addColumn<Language>("openedIn");
    QTest::newRow("saved in Hindi, opened in English") << Language::Hindi << Language::English;
    QTest::newRow("saved in English, opened in Hindi") << Language::English << Language::Hindi;
}

void TestHindi::shouldOpenInOneLanguageWhatWasSavedInTheOther()
{
    QFETCH(Language, savedIn);
    QFETCH(Language, openedIn);
    useLanguage(savedIn);
    Windows windows;
    windows.startApp();
    windows.makeReading(u"Meera"_s, 5, 8, 1990);
    const QString path = windows.dir.filePath(u"meera.bsr"_s);
    windows.desktop.fileNames.enqueue(path);
    testing::clickWidget(windows.app->resultWindow()->findChild<QPushButton*>(u"saveButton"_s));

    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), serializeReading({Sign::Leo, SavedPerson{u"Meera"_s, 5, u"August"_s, 1990}}));

    // A later start in the other language: a fresh main window opens the file.
    useLanguage(openedIn);
    testing::findAction(*windows.app->resultWindow(), u"backAction"_s)->trigger();
    QTRY_VERIFY(windows.app->mainWindow());
    windows.desktop.fileNames.enqueue(path);
    testing::clickWidget(windows.app->mainWindow()->findChild<QPushButton*>(u"openButton"_s));

    QVERIFY(windows.desktop.messages.isEmpty());
    const Reading& record = windows.app->reading();
    QCOMPARE(signKey(record.sunSign), u"Leo"_s);
    QCOMPARE(record.personName, u"Meera"_s);
    QCOMPARE(record.birthDay, 5);
    QCOMPARE(record.birthMonthName, u"August"_s);
    QCOMPARE(record.birthYear, 1990);
    ResultWindow* result = windows.app->resultWindow();
    QVERIFY(result);
    const QString sign = result->findChild<QLabel*>(u"signValue"_s)->text();
    const QString caption = result->findChild<QLabel*>(u"signCaption"_s)->text();
    const QString report = result->findChild<QTextEdit*>(u"reportView"_s)->toPlainText();
    if (openedIn == Language::English) {
        QCOMPARE(sign, u"Leo"_s);
        QCOMPARE(caption, u"Sign"_s);
        QVERIFY(report.contains(u"Date of Birth: August 5, 1990"_s));
        QVERIFY2(!hasDevanagari(report), qPrintable(report.left(200)));
        QVERIFY(!hasDevanagari(result->findChild<QPlainTextEdit*>(u"positiveTraitsView"_s)->toPlainText()));
    } else {
        QCOMPARE(sign, hindiOf(u"Leo"_s));
        QCOMPARE(caption, hindiOf(u"Sign"_s));
        QVERIFY(report.contains(hindiOf(u"Date of Birth: %1 %2, %3"_s).arg(hindiOf(u"August"_s), u"5"_s, u"1990"_s)));
        QVERIFY(!report.contains(u"Date of Birth"_s));
        QVERIFY(hasDevanagari(result->findChild<QPlainTextEdit*>(u"positiveTraitsView"_s)->toPlainText()));
    }
}

} // namespace beadstar

// The language is chosen from the environment once, when the application
// starts; LANGUAGE is set before, as a desktop in Hindi would have it.
int main(int argc, char* argv[])
{
    qputenv("LANGUAGE", "hi");
    QApplication application(argc, argv);
    QTEST_SET_MAIN_SOURCE_PATH
    beadstar::TestHindi test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_hindi.moc"
