// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#include "common/apptesting.h"
#include "common/fakedesktop.h"
#include "common/signs.h"
#include "common/testfiles.h"
#include "common/windowtesting.h"
#include "core/birthdetails.h"
#include "core/linktexts.h"
#include "core/signtable.h"
#include "core/translation.h"
#include "language/translations.h"
#include "platform/systemdesktop.h"
#include "readingfile/readingfile.h"
#include "ui/aboutdialog.h"
#include "ui/beadstarapp.h"
#include "ui/farewellwindow.h"
#include "ui/linklabel.h"
#include "ui/mainwindow.h"
#include "ui/readingflows.h"
#include "ui/resultwindow.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QXmlStreamReader>

#include <functional>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace beadstar {

namespace {

// The script each language of the program is written in.
QChar::Script scriptOf(const QString& language)
{
    // A language missing from this table stops the whole run with qFatal, not just one row.
    static const QHash<QString, QChar::Script> scripts{
        {u"hi"_s, QChar::Script_Devanagari}, {u"mr"_s, QChar::Script_Devanagari}, {u"ne"_s, QChar::Script_Devanagari},
        {u"bn"_s, QChar::Script_Bengali},    {u"gu"_s, QChar::Script_Gujarati},   {u"pa"_s, QChar::Script_Gurmukhi},
        {u"or"_s, QChar::Script_Oriya},      {u"te"_s, QChar::Script_Telugu},     {u"ta"_s, QChar::Script_Tamil},
        {u"kn"_s, QChar::Script_Kannada},    {u"ml"_s, QChar::Script_Malayalam},
    };
    if (!scripts.contains(language))
        qFatal("no script known for the language %s", qPrintable(language));
    return scripts.value(language);
}

bool hasScript(const QString& text, QChar::Script script)
{
    // One character of the script is enough, e.g. a single Devanagari letter in otherwise Latin
    // text returns true.
    for (const QChar c : text)
        if (c.script() == script)
            return true;
    return false;
}

bool hasDevanagari(const QString& text)
{
    return hasScript(text, QChar::Script_Devanagari);
}

// English and every language whose catalogue the program carries.
QStringList everyLanguage()
{
    // English comes first, followed by the languages spokenLanguages returns.
    return QStringList{u"en"_s} + spokenLanguages();
}

// A source or translation element's text; the file writes control characters
// as <byte value="xd"/>.
QString readTsText(QXmlStreamReader& xml)
{
    // Reads until the element's own end tag; the end of a <byte/> inside it does not stop the
    // loop. For "a<byte value="xd"/>b", mid(1) of "xd" leaves "d", read as hex 13, giving "a",
    // character 13 and "b".
    QString text;
    while (xml.readNext() != QXmlStreamReader::EndElement || xml.name() == u"byte") {
        if (xml.isCharacters())
            text += xml.text();
        else if (xml.isStartElement() && xml.name() == u"byte")
            text += QChar(xml.attributes().value(u"value"_s).mid(1).toUShort(nullptr, 16));
        // After an error readNext keeps returning Invalid, so without this break the loop would
        // never reach an end tag.
        if (xml.hasError())
            break;
    }
    return text;
}

// A language's file as its translator wrote it: each source text with its
// translations (one per context it is used in).
QMultiHash<QString, QString> readTranslationFile(const QString& language)
{
    QMultiHash<QString, QString> translations;
    // The .ts file is read from the source tree, so texts are compared with what the translator
    // wrote.
    QFile file(QStringLiteral(BEADSTAR_SOURCE_DIR "/translations/beadstar_%1.ts").arg(language));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read the translation %s", qPrintable(language));
    QXmlStreamReader xml(&file);
    // Holds the latest <source>; each .ts message puts its source before its translation, so every
    // translation is filed under the source read just before it.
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
    // An empty result is fatal too, so a file that parses but holds nothing cannot make every
    // comparison pass.
    if (xml.hasError() || translations.isEmpty())
        qFatal("the translation does not parse: %s", qPrintable(xml.errorString()));
    return translations;
}

const QMultiHash<QString, QString>& translationFile(const QString& language)
{
    // Each language's file is read and parsed at most once per run and kept for all later rows.
    static QHash<QString, QMultiHash<QString, QString>> files;
    if (!files.contains(language))
        files.insert(language, readTranslationFile(language));
    return files[language];
}

// The one text language's file gives for source (the same in every context).
QString translationOf(const QString& language, const QString& source)
{
    // values() holds one translation per context using the source; the first is taken. A source
    // with none stops the run.
    const QStringList all = translationFile(language).values(source);
    if (all.isEmpty())
        qFatal("no %s for %s", qPrintable(language), qPrintable(source));
    return all.first();
}

QString hindiOf(const QString& source)
{
    return translationOf(u"hi"_s, source);
}

// Switches the program's language the way a start in that language would.
void useLanguage(const QString& language)
{
    installTranslations(language);
}

// A text a person reads in a window, with the widget that shows it.
struct ShownText
{
    // The widget's objectName, with ".title" or ".tabN" added for group and tab titles, or the
    // menu's name for a menu bar entry; it pairs a text with the same text in English.
    QString name;
    // The widget measured for fit: for a tab or menu entry this is the bar, not the tab or menu.
    const QWidget* widget;
    QString text;
};

QList<ShownText> shownTexts(const QWidget& window)
{
    QList<ShownText> texts;
    for (const QLabel* label : window.findChildren<QLabel*>())
        if (!label->text().isEmpty())
            texts.append({label->objectName(), label, label->text()});
    // Objects named "qt_" are Qt's own and are left out.
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
        if (!button->text().isEmpty() && !button->objectName().startsWith(u"qt_"_s))
            texts.append({button->objectName(), button, button->text()});
    for (const QGroupBox* box : window.findChildren<QGroupBox*>())
        if (!box->title().isEmpty())
            texts.append({box->objectName() + u".title"_s, box, box->title()});
    for (const QTabWidget* tabs : window.findChildren<QTabWidget*>())
        for (int i = 0; i < tabs->count(); ++i)
            texts.append({tabs->objectName() + u".tab"_s + QString::number(i), tabs->tabBar(), tabs->tabText(i)});
    // Menu bar entries are keyed by their menu's objectName, or the action's own name when the
    // entry has no menu.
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
    // room is the box's height, so the image has that much space above and below the label; with a
    // 20 px box the text is drawn 20 px lower and ink up to 20 px outside the box can still be
    // seen.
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
    // Finds the first and last image rows with any painted pixel; a row is left at its first
    // painted pixel.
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
    // Nothing painted, e.g. text the font cannot draw, is reported rather than taken as a fit.
    if (bottom < 0)
        return u"draws nothing"_s;
    // Back in label coordinates: ink found at image row 17 with room 20 is 3 px above the label's
    // top.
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
        // A wrapped label fits when the height it needs at its present width is no more than the
        // height it has.
        if (label->wordWrap()) {
            const int needed = label->heightForWidth(label->width());
            return needed <= label->height() ? QString() : tooSmall({label->width(), needed}, label->size());
        }
        // A one-line label must first be wide enough; only then is the ink checked against the
        // box's height.
        if (label->sizeHint().width() > label->width())
            return tooSmall(label->sizeHint(), label->size());
        return inkOutside(*label);
    }
    if (const auto* button = qobject_cast<const QPushButton*>(&widget)) {
        QStyleOptionButton option;
        option.initFrom(button);
        // The style's contents rect is the room inside the button's frame and padding, which is
        // what the text actually has.
        const QSize has = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).size();
        // TextShowMnemonic measures the text as the button draws it, with the mnemonic "&" not
        // counted as a character.
        const QSize needed = metrics.boundingRect(QRect(), Qt::TextShowMnemonic, shown.text).size();
        return needed.width() <= has.width() && needed.height() <= has.height() ? QString() : tooSmall(needed, has);
    }
    if (const auto* box = qobject_cast<const QGroupBox*>(&widget)) {
        // Only width is checked for a group title; the "&" of a mnemonic is removed first since it
        // is not drawn.
        const int needed = metrics.horizontalAdvance(QString(shown.text).remove(u'&'));
        return needed <= box->width() ? QString() : tooSmall({needed, 0}, box->size());
    }
    if (const auto* bar = qobject_cast<const QTabBar*>(&widget)) {
        // Every tab with this text is checked; a tab lying partly outside the bar is reported as
        // well as a tab narrower than its text.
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
    // Any other widget, such as a check box or radio button, passes without a check.
    return {};
}

// The windows a person sees, each built in the language in effect.
struct Windows
{
    // Declared first, so it is destroyed last, after own and the folder's program, which are both
    // built with it.
    testing::FakeDesktop desktop;
    testing::AppFolder folder;
    std::unique_ptr<QWidget> own; // goes before the program

    Windows()
    {
        // qFatal, because a constructor cannot use QVERIFY and cannot report failure any other
        // way.
        if (!folder.open())
            qFatal("no folder for the program");
    }

    BeadstarApp* app() const { return folder.app.get(); }

    void startApp()
    {
        if (!folder.build(desktop).start())
            qFatal("the program did not start");
    }

    void makeReading(const QString& name, int day, int month, int year)
    {
        MainWindow* main = app()->mainWindow();
        testing::fillReading(*main, name, day, month, year);
        testing::clickWidget(main->findChild<QPushButton*>(u"readingButton"_s));
    }

    // window: "main", "about", "farewell <r>", "result <month> <tab>".
    QWidget* show(const QString& window)
    {
        // "result 8 0" gives a reading for day 10 of month 8, 1990, shown on its first tab.
        const QStringList words = window.split(u' ');
        QWidget* shown = nullptr;
        if (words[0] == u"main") {
            startApp();
            shown = app()->mainWindow();
        } else if (words[0] == u"about") {
            own = std::make_unique<AboutDialog>(desktop);
            shown = own.get();
        } else if (words[0] == u"farewell") {
            // r is queued as the next random value the fake desktop hands out, so each farewell
            // name builds the window from a chosen value.
            desktop.randoms.enqueue(words[1].toDouble());
            own = std::make_unique<FarewellWindow>(desktop);
            shown = own.get();
        } else if (words[0] == u"result") {
            startApp();
            makeReading(u"Meera"_s, 10, words[1].toInt(), 1990);
            ResultWindow* result = app()->resultWindow();
            result->findChild<QTabWidget*>(u"readingTabs"_s)->setCurrentIndex(words[2].toInt());
            shown = result;
        }
        if (shown == nullptr)
            qFatal("no window %s", qPrintable(window));
        shown->show();
        // Waiting until the window is exposed makes sure its layout and geometry are final before
        // texts are measured or pixels grabbed.
        if (!QTest::qWaitForWindowExposed(shown))
            qFatal("%s not shown", qPrintable(window));
        return shown;
    }
};

QStringList windowNames()
{
    // 2 fixed windows, 4 farewells and 12 months × 2 tabs: 30 window names in all.
    QStringList names{u"main"_s, u"about"_s};
    for (const char* r : {"0", "0.25", "0.5", "0.75"})
        names << u"farewell "_s + QLatin1String(r);
    // One reading per sign: each shows its own profile and beads.
    for (int month = 1; month <= 12; ++month)
        for (int tab = 0; tab < 2; ++tab)
            names << u"result %1 %2"_s.arg(month).arg(tab);
    return names;
}

// What window shows in English, name by name; each window is built in
// English once.
const QHash<QString, QString>& englishTexts(const QString& window)
{
    static QHash<QString, QHash<QString, QString>> cache;
    if (!cache.contains(window)) {
        // English is switched in each time a window is not yet cached; callers switch to their own
        // language after this returns.
        useLanguage(u"en"_s);
        QHash<QString, QString> english;
        {
            // Scoped so the English windows are destroyed before the cache is filled and the
            // caller builds its own windows.
            Windows windows;
            for (const ShownText& text : shownTexts(*windows.show(window)))
                english.insert(text.name, text.text);
        }
        cache.insert(window, english);
    }
    return cache[window];
}

// Every text a person can read in widget and its children: labels, buttons
// and their tips, group and tab titles, menu entries, list entries and
// column titles, the window's title. Names of files and folders, which the
// file dialog lists, are the person's own and are left out.
QStringList readableTexts(const QWidget& widget)
{
    // The window title is taken first; empty texts from any source are dropped at the end.
    QStringList texts{widget.windowTitle()};
    // The widget itself plus every descendant, since findChildren searches recursively.
    const QList<const QWidget*> widgets = [&widget] {
        QList<const QWidget*> all{&widget};
        for (const QWidget* child : widget.findChildren<QWidget*>())
            all << child;
        return all;
    }();
    for (const QWidget* child : widgets) {
        if (const auto* label = qobject_cast<const QLabel*>(child))
            texts << label->text();
        if (const auto* button = qobject_cast<const QAbstractButton*>(child))
            texts << button->text() << button->toolTip();
        if (const auto* box = qobject_cast<const QGroupBox*>(child))
            texts << box->title();
        if (const auto* bar = qobject_cast<const QTabBar*>(child))
            for (int i = 0; i < bar->count(); ++i)
                texts << bar->tabText(i);
        if (const auto* header = qobject_cast<const QHeaderView*>(child); header && header->model())
            for (int i = 0; i < header->count(); ++i)
                texts << header->model()->headerData(i, header->orientation()).toString();
        // Editable combo boxes hold what a person typed and are skipped; items starting with "/"
        // are paths from the file dialog and are left out.
        if (const auto* list = qobject_cast<const QComboBox*>(child); list && !list->isEditable())
            for (int i = 0; i < list->count(); ++i)
                if (!list->itemText(i).startsWith(u'/'))
                    texts << list->itemText(i);
        // Only the part before a tab is kept, because what follows is the shortcut, e.g. "Ctrl+O".
        for (const QAction* action : child->actions())
            texts << action->text().section(u'\t', 0, 0);
    }
    texts.removeAll(QString());
    return texts;
}

// The English words a text still holds once what is the same in every
// language is taken out: names (Beadstar, the person's, the sites'),
// PDF, a file's extension, mnemonics, numbers and key names.
QStringList englishLeftIn(const QString& text)
{
    QString rest = text;
    // "Open (&O) *.bsr" loses "(&O)" here and "*.bsr" on the next line, leaving "Open" as one
    // English word.
    rest.remove(QRegularExpression(u"\\(&\\w\\)"_s));
    rest.remove(QRegularExpression(u"\\S+\\.\\S+"_s)); // addresses, *.bsr
    rest.remove(QRegularExpression(u"<[^>]*>"_s));     // rich text's tags
    for (const QString& name : {u"Beadstar"_s, u"Meera"_s, u"PDF"_s, u"Starloom"_s, u"Softwares"_s, u"Ctrl"_s,
                                u"Shift"_s, u"Alt"_s, u"CUPS"_s, u"PostScript"_s, u"Qt"_s})
        rest.remove(name);
    QStringList words;
    // Runs of two or more letters count, so a lone letter left after the removals is not reported.
    for (const QRegularExpressionMatch& match : QRegularExpression(u"[A-Za-z]{2,}"_s).globalMatch(rest))
        words << match.captured();
    return words;
}

// Runs act, which opens a modal window, and collects what it shows.
QStringList textsOfModal(const std::function<void()>& act)
{
    QStringList texts;
    // Scheduled before act, because act blocks in the modal window's own event loop; the timer
    // fires inside that loop, reads the window and closes it so act can return. With no modal
    // window up, texts stays empty.
    QTimer::singleShot(200, [&texts] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            texts = readableTexts(*modal);
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
            else
                modal->close();
        }
    });
    act();
    return texts;
}

} // namespace

// Builds each window in each language and checks that texts fit, are translated, read in the
// language's script and leave no English.
class TestLanguages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void shouldFitEveryText_data();
    void shouldFitEveryText();
    void shouldShowTranslationWhereTranslated_data();
    void shouldShowTranslationWhereTranslated();
    void shouldReadInLanguageAndKeepEnglishKeys_data();
    void shouldReadInLanguageAndKeepEnglishKeys();
    void shouldUnderlineEveryLink_data();
    void shouldUnderlineEveryLink();
    void shouldLeaveNoEnglish_data();
    void shouldLeaveNoEnglish();
    void shouldOpenInOneLanguageWhatWasSavedInTheOther_data();
    void shouldOpenInOneLanguageWhatWasSavedInTheOther();
};

void TestLanguages::initTestCase()
{
    // main set LANGUAGE to hi before the application existed; these checks confirm the Hindi
    // catalogue is in effect and its text is Devanagari.
    BeadstarApp::prepareApplication();
    // LANGUAGE=hi, set before the application existed, chose Hindi.
    QCOMPARE(QCoreApplication::translate("MainWindow", "Personal Details"), hindiOf(u"Personal Details"_s));
    QVERIFY(hasDevanagari(hindiOf(u"Personal Details"_s)));
}

void TestLanguages::cleanup()
{
    // Hindi is restored because it is the language the run started in, and all windows must be
    // gone before the next row builds its own.
    useLanguage(u"hi"_s);
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestLanguages::shouldFitEveryText_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("window");
    // English too: the rule that every language must meet is the one the
    // English windows were laid out to.
    for (const QString& language : everyLanguage())
        for (const QString& window : windowNames())
            QTest::addRow("%s, %s", qPrintable(window), qPrintable(language)) << language << window;
}

void TestLanguages::shouldFitEveryText()
{
    QFETCH(QString, language);
    QFETCH(QString, window);
    useLanguage(language);
    Windows windows;
    const QWidget* shown = windows.show(window);

    QStringList misfits;
    const QList<ShownText> texts = shownTexts(*shown);
    // More than three texts guards against a window that shows almost nothing passing trivially.
    QVERIFY(texts.size() > 3);
    for (const ShownText& text : texts) {
        const QString why = misfit(text);
        if (!why.isEmpty())
            misfits << u"%1 \"%2\": %3"_s.arg(text.name, text.text, why);
    }
    QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join(u'\n')));
}

void TestLanguages::shouldShowTranslationWhereTranslated_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("window");
    for (const QString& language : spokenLanguages())
        for (const QString& window : windowNames())
            QTest::addRow("%s, %s", qPrintable(window), qPrintable(language)) << language << window;
}

// Each text is compared with what the same window shows in English: a text
// the file translates is shown as translated, and a composed one carries
// the language's script unless its English needs no translation at all.
void TestLanguages::shouldShowTranslationWhereTranslated()
{
    QFETCH(QString, language);
    QFETCH(QString, window);
    // The English texts are fetched first, then the wait lets those windows go before this
    // language's are built.
    const QHash<QString, QString>& english = englishTexts(window);
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
    useLanguage(language);
    Windows windows;
    const QList<ShownText> translatedTexts = shownTexts(*windows.show(window));
    QStringList translatedNames;
    for (const ShownText& text : translatedTexts)
        translatedNames << text.name;
    QStringList englishNames = english.keys();
    translatedNames.sort();
    englishNames.sort();
    // Both languages must show texts under the same names, otherwise a text could escape the
    // comparison below.
    QVERIFY2(translatedNames == englishNames,
             qPrintable(translatedNames.join(u' ') + u"\n"_s + englishNames.join(u' ')));

    QStringList untranslated;
    for (const ShownText& text : translatedTexts) {
        QVERIFY2(english.contains(text.name), qPrintable(text.name));
        const QString source = english.value(text.name);
        // A text the file translates must equal one of its translations, which may differ by
        // context.
        const QStringList translations = translationFile(language).values(source);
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
        // A composed text needs at least one character of the language's script; e.g. a source of
        // "12" has no words and an "a.bsr" matches the address pattern, so both pass.
        if (hasWords && !isAddress && !hasScript(text.text, scriptOf(language)))
            untranslated << u"%1: \"%2\""_s.arg(text.name, text.text);
    }
    QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(u'\n')));
}

void TestLanguages::shouldReadInLanguageAndKeepEnglishKeys_data()
{
    QTest::addColumn<QString>("language");
    for (const QString& language : spokenLanguages())
        QTest::addRow("%s", qPrintable(language)) << language;
}

void TestLanguages::shouldReadInLanguageAndKeepEnglishKeys()
{
    QFETCH(QString, language);
    useLanguage(language);
    const QChar::Script script = scriptOf(language);
    const auto translated = [&language](const QString& source) {
        return translationOf(language, source);
    };
    Windows windows;
    windows.startApp();

    windows.makeReading(u"Meera"_s, 5, 8, 1990);

    // 5 August 1990 gives Leo.
    QCOMPARE(signKey(windows.app()->reading().sunSign), u"Leo"_s);
    QCOMPARE(windows.app()->reading().birthDate, QDate(1990, 8, 5));
    ResultWindow* result = windows.app()->resultWindow();
    QVERIFY(result);
    const SignProfile& leo = signProfile(testing::signNamed(u"Leo"_s));
    const QString english[] = {leo.signName, leo.element,    leo.planet,  leo.luckyNumber,   leo.luckyColor,
                               leo.luckyDay, leo.birthStone, leo.quality, leo.compatibility, leo.famousPersons};
    for (int row = 0; row < 10; ++row) {
        const QString shown = result->findChild<QLabel*>(testing::kProfileValues[row])->text();
        // value falls back to the English text when the file has none for it, so an untranslated
        // value, such as a number, is expected as it stands.
        QCOMPARE(shown, translationFile(language).value(english[row], english[row]));
    }
    QVERIFY(hasScript(result->findChild<QLabel*>(u"signValue"_s)->text(), script));
    QCOMPARE(result->findChild<QPlainTextEdit*>(u"positiveTraitsView"_s)->toPlainText(),
             translated(leo.positiveTraits));
    QCOMPARE(result->findChild<QPlainTextEdit*>(u"negativeTraitsView"_s)->toPlainText(),
             translated(leo.negativeTraits));

    const QString report = result->findChild<QTextEdit*>(u"reportView"_s)->toPlainText();
    // The date is composed from two translated pieces exactly as the report should compose it.
    const QString birthDate = translated(u"Date of Birth: %1 %2, %3"_s)
                                  .arg(translated(u"August"_s), QString::number(5), QString::number(1990));
    QVERIFY2(report.contains(birthDate), qPrintable(birthDate));
    QVERIFY(hasScript(birthDate, script));
    QVERIFY(!report.contains(u"August"_s));
    QVERIFY(!report.contains(u"Date of Birth"_s));
    // Beyond the person's own name, the report reads in the language.
    const qsizetype latinLetters = QString(report).remove(u"Meera"_s).count(QRegularExpression(u"[A-Za-z]"_s));
    const qsizetype native =
        std::count_if(report.cbegin(), report.cend(), [script](QChar c) { return c.script() == script; });
    QVERIFY2(native > 20 * latinLetters, qPrintable(u"%1 Latin, %2 in the script"_s.arg(latinLetters).arg(native)));
}

void TestLanguages::shouldUnderlineEveryLink_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("window");
    for (const QString& language : everyLanguage())
        for (const QString& window : {u"about"_s, u"farewell 0"_s, u"result 8 0"_s})
            QTest::addRow("%s, %s", qPrintable(window), qPrintable(language)) << language << window;
}

// A one-line link shows its underline, whole, inside its box: in some row
// of the label the colour of the text runs along nearly all of the text.
void TestLanguages::shouldUnderlineEveryLink()
{
    QFETCH(QString, language);
    QFETCH(QString, window);
    useLanguage(language);
    Windows windows;
    QWidget* shown = windows.show(window);
    QStringList missing;
    int links = 0;
    for (LinkLabel* link : shown->findChildren<LinkLabel*>()) {
        // Only visible, one-line, underlined, non-empty links are measured.
        if (!link->isVisibleTo(shown) || link->wordWrap() || !link->font().underline() || link->text().isEmpty())
            continue;
        ++links;
        const QImage image = link->grab().toImage();
        // The top-left pixel is taken as the label's background.
        const QRgb background = image.pixel(0, 0);
        // Capped at the label's width, because text wider than its box can only show that much.
        const int textWidth = qMin(link->width(), link->fontMetrics().horizontalAdvance(link->text()));
        int longest = 0;
        for (int y = 0; y < image.height(); ++y) {
            int run = 0;
            for (int x = 0; x < image.width(); ++x) {
                // Counts the run of non-background pixels along a row; any background pixel
                // restarts it.
                run = image.pixel(x, y) == background ? 0 : run + 1;
                longest = qMax(longest, run);
            }
        }
        // The longest run must cover 80% of the text width: a 200 px text needs a run of 160 px.
        if (longest < textWidth * 8 / 10)
            missing << u"%1: longest line %2 px of %3"_s.arg(link->objectName()).arg(longest).arg(textWidth);
    }
    // At least one link must have been measured, so a window without links cannot pass.
    QVERIFY(links > 0);
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u'\n')));
}

void TestLanguages::shouldLeaveNoEnglish_data()
{
    QTest::addColumn<QString>("language");
    for (const QString& language : spokenLanguages())
        QTest::addRow("%s", qPrintable(language)) << language;
}

// Every window, message, menu and Qt's own file dialog, read as a person of
// that language reads it: no English is left but names and numbers.
void TestLanguages::shouldLeaveNoEnglish()
{
    QFETCH(QString, language);
    useLanguage(language);
    QHash<QString, QStringList> seen;
    for (const QString& window : {u"main"_s, u"about"_s, u"farewell 0"_s, u"result 8 0"_s, u"result 8 1"_s}) {
        Windows windows;
        QWidget* shown = windows.show(window);
        seen[window] = readableTexts(*shown);
        if (window == u"main") {
            // The standard context menu belongs to the caller; unique_ptr deletes it after its
            // texts are read.
            std::unique_ptr<QMenu> menu(shown->findChild<QLineEdit*>(u"nameEdit"_s)->createStandardContextMenu());
            seen[u"name field's menu"_s] = readableTexts(*menu);
            // Every menu of the main window adds its texts under its own name.
            for (QMenu* bar : shown->findChildren<QMenu*>())
                seen[u"menu "_s + bar->objectName()] << readableTexts(*bar);
        }
        if (window == u"result 8 1") {
            std::unique_ptr<QMenu> menu(shown->findChild<QTextEdit*>(u"reportView"_s)->createStandardContextMenu());
            seen[u"report's menu"_s] = readableTexts(*menu);
        }
    }
    // The real desktop rather than the fake one, so each call opens a modal window for
    // textsOfModal to read.
    SystemDesktop desktop;
    seen[u"update question"_s] = textsOfModal([&desktop] {
        desktop.askYesNo(MessageIcon::Information,
                         QCoreApplication::translate("UpdateReminder",
                                                     "There maybe an update to this software available\r"
                                                     "Do you want to check for an update?"));
    });
    for (const BirthDetailsRefusal refusal :
         {BirthDetailsRefusal::NameMissing, BirthDetailsRefusal::ImpossibleFebruaryDay,
          BirthDetailsRefusal::ImpossibleThirtyDayMonthDay})
        seen[u"refusal %1"_s.arg(int(refusal))] =
            textsOfModal([&] { desktop.showMessage(MessageIcon::Critical, refusalMessage(refusal)); });
    seen[u"file dialog"_s] = textsOfModal([&desktop] { desktop.getOpenFileName(openReadingDialog()); });

    QStringList english;
    for (auto it = seen.cbegin(); it != seen.cend(); ++it) {
        // An empty source, such as a modal window that never opened, fails here instead of passing
        // with nothing to check.
        QVERIFY2(!it.value().isEmpty(), qPrintable(it.key()));
        for (const QString& text : it.value())
            if (const QStringList words = englishLeftIn(text); !words.isEmpty())
                english << u"%1: \"%2\" (%3)"_s.arg(it.key(), text, words.join(u' '));
    }
    QVERIFY2(english.isEmpty(), qPrintable(english.join(u'\n')));
}

void TestLanguages::shouldOpenInOneLanguageWhatWasSavedInTheOther_data()
{
    QTest::addColumn<QString>("savedIn");
    QTest::addColumn<QString>("openedIn");
    QTest::newRow("saved in Hindi, opened in English") << u"hi"_s << u"en"_s;
    QTest::newRow("saved in English, opened in Hindi") << u"en"_s << u"hi"_s;
}

void TestLanguages::shouldOpenInOneLanguageWhatWasSavedInTheOther()
{
    QFETCH(QString, savedIn);
    QFETCH(QString, openedIn);
    useLanguage(savedIn);
    Windows windows;
    windows.startApp();
    windows.makeReading(u"Meera"_s, 5, 8, 1990);
    const QString path = windows.folder.dir->filePath(u"meera.bsr"_s);
    windows.desktop.fileNames.enqueue(path);
    testing::clickWidget(windows.app()->resultWindow()->findChild<QPushButton*>(u"saveButton"_s));

    // The saved bytes must equal the serialized reading whatever language it was saved in.
    QCOMPARE(testing::readAll(path), serializeReading({Sign::Leo, SavedPerson{u"Meera"_s, QDate(1990, 8, 5)}}));

    // A later start in the other language: a fresh main window opens the file.
    useLanguage(openedIn);
    testing::findAction(*windows.app()->resultWindow(), u"backAction"_s)->trigger();
    // The main window may not exist straight after going back, so this waits for it.
    QTRY_VERIFY(windows.app()->mainWindow());
    windows.desktop.fileNames.enqueue(path);
    testing::clickWidget(windows.app()->mainWindow()->findChild<QPushButton*>(u"openButton"_s));

    // No message means the file was opened without being refused.
    QVERIFY(windows.desktop.messages.isEmpty());
    const Reading& record = windows.app()->reading();
    QCOMPARE(signKey(record.sunSign), u"Leo"_s);
    QCOMPARE(record.personName, u"Meera"_s);
    QCOMPARE(record.birthDate, QDate(1990, 8, 5));
    ResultWindow* result = windows.app()->resultWindow();
    QVERIFY(result);
    const QString sign = result->findChild<QLabel*>(u"signValue"_s)->text();
    const QString caption = result->findChild<QLabel*>(u"signCaption"_s)->text();
    const QString report = result->findChild<QTextEdit*>(u"reportView"_s)->toPlainText();
    if (openedIn == u"en"_s) {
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
    // Set before QApplication is built, since the language is read from the environment when the
    // application starts.
    qputenv("LANGUAGE", "hi");
    QApplication application(argc, argv);
    QTEST_SET_MAIN_SOURCE_PATH
    beadstar::TestLanguages test;
    // qExec gets argc and argv, so a run can be limited to some functions or rows.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_languages.moc"
