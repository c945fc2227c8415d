// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#include "common/fakedesktop.h"
#include "common/windowtesting.h"
#include "core/buildconfig.h"
#include "core/webpages.h"
#include "ui/beadstarapp.h"
#include "ui/farewellwindow.h"

#include <QAccessible>
#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace Qt::Literals::StringLiterals;
using beadstar::FarewellWindow;
using beadstar::MessageIcon;
using beadstar::testing::FakeDesktop;

namespace {

// Marker meaning "leave the box as the window filled it". It lets submit rows keep a box's
// placeholder, or the message box's first text, instead of typing over it.
const QString kUntouched = u"<untouched>"_s;

// One farewell window over a fake desktop. The window is owned here unless a
// test closes it: closing ends the program, which deletes every window.
struct Farewell
{
    // Queues r as the next random value the fake desktop hands out. appeal checks that the window
    // takes exactly this one value while it is built and picks its appeal text from it.
    explicit Farewell(double r = 0.0)
    {
        desktop.randoms.enqueue(r);
        window = new FarewellWindow(desktop);
    }
    // The destructor body deletes the window before the desktop member is destroyed. If closing
    // already ended the program and deleted the window, the QPointer is null and deleting it does
    // nothing.
    ~Farewell() { delete window.data(); }

    template <typename T>
    T* child(const QString& name) const
    {
        // Forwards to the shared lookup helper with this window as the root of the search.
        return beadstar::testing::child<T>(*window, name);
    }
    QLineEdit* edit(const QString& name) const { return child<QLineEdit>(name); }
    QPlainTextEdit* message() const { return child<QPlainTextEdit>(u"messageEdit"_s); }

    void showActive()
    {
        window->show();
        // The window is shown without activation (see windowAndFocus), so it has to be activated
        // explicitly before waiting for it to become active.
        window->activateWindow();
        // Inside a void helper, a failing QVERIFY returns only from this helper, not from the
        // calling test.
        QVERIFY(QTest::qWaitForWindowActive(window));
    }

    FakeDesktop desktop;
    // Held through a QPointer so that it reads null once the window is deleted elsewhere.
    QPointer<FarewellWindow> window;
};

// Types the text unless the row asks to keep what the window put in the box.
void setIfTouched(QLineEdit* edit, const QString& text)
{
    if (text != kUntouched)
        edit->setText(text);
}

// Maps each query key to its decoded value. The query is split on '&' while still percent-encoded,
// so an '&' or '=' typed into a field cannot break a pair. For example, the item taf4=Ravi%3D1
// splits at its first '=' into taf4 and Ravi=1.
QMap<QString, QString> queryOf(const QUrl& url)
{
    QMap<QString, QString> fields;
    for (const QString& item : url.query(QUrl::FullyEncoded).split(u'&')) {
        const qsizetype equals = item.indexOf(u'=');
        fields.insert(item.left(equals), QUrl::fromPercentEncoding(item.mid(equals + 1).toLatin1()));
    }
    return fields;
}

} // namespace

class TestFarewellWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { beadstar::BeadstarApp::prepareApplication(); }
    void cleanup();
    void laidOut_data();
    void laidOut();
    void windowAndFocus();
    void appeal_data();
    void appeal();
    void submit_data();
    void submit();
    void placeholders_data();
    void placeholders();
    void hiddenMessageBox();
    void spaceFilter_data();
    void spaceFilter();
    void visitNowOpensHomePageOncePerClick();
    void goToHome();
    void closingAsksToEndTheProgram_data();
    void closingAsksToEndTheProgram();
};

void TestFarewellWindow::cleanup()
{
    // Each test must leave no top-level widgets behind; polling gives deferred deletions time to
    // run.
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestFarewellWindow::laidOut_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("family");
    QTest::addColumn<double>("pointSize");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("underline");
    QTest::addColumn<QColor>("foreground"); // invalid: not checked

    // Design fonts. The window must map each of them to DejaVu Sans, which laidOut checks below.
    const QString sans = u"MS Sans Serif"_s;
    const QString verdana = u"Verdana"_s;
    const QColor none;
    // The site display name comes from the program, so the visit button's text is built from it
    // rather than written out.
    const QString site = beadstar::makerMainSiteDisplayName();

    // Positions are the laid-out twips divided by 15.
    QTest::newRow("exitButton") << u"exitButton"_s << u"FarewellWindow"_s << QRect(400, 184, 83, 25) << u"E&xit"_s
                                << sans << 8.25 << false << false << none;
    QTest::newRow("visitNowButton") << u"visitNowButton"_s << u"FarewellWindow"_s << QRect(2, 136, 479, 37)
                                    << u"Click Here To Visit "_s + site + u" Now"_s << verdana << 14.25 << false
                                    << false << QColor(0, 0, 192);
    QTest::newRow("iconLabel") << u"iconLabel"_s << u"FarewellWindow"_s << QRect(24, 8, 32, 32) << QString() << sans
                               << 8.25 << false << false << none;
    QTest::newRow("titleLabel") << u"titleLabel"_s << u"FarewellWindow"_s << QRect(72, 16, 370, 24)
                                << QStringLiteral("Beadstar v" BEADSTAR_VERSION) << sans << 13.5 << false << false
                                << none;
    QTest::newRow("appealLabel") << u"appealLabel"_s << u"FarewellWindow"_s << QRect(8, 56, 465, 73) << QString()
                                 << verdana << 9.75 << true << false << none;
    QTest::newRow("referralGroup") << u"referralGroup"_s << u"FarewellWindow"_s << QRect(8, 216, 471, 97)
                                   << u"Refer A Friend"_s << verdana << 9.75 << true << false << QColor(Qt::white);
    QTest::newRow("senderNameEdit") << u"senderNameEdit"_s << u"referralGroup"_s << QRect(6, 24, 225, 19)
                                    << u"Your Name"_s << sans << 8.25 << false << false << none;
    QTest::newRow("referButton") << u"referButton"_s << u"referralGroup"_s << QRect(128, 72, 225, 19)
                                 << u"Refer A Friend &Now"_s << verdana << 8.25 << true << false << none;
    QTest::newRow("senderEmailEdit") << u"senderEmailEdit"_s << u"referralGroup"_s << QRect(240, 24, 225, 19)
                                     << u"Your Email Address"_s << sans << 8.25 << false << false << none;
    QTest::newRow("friendEmailEdit") << u"friendEmailEdit"_s << u"referralGroup"_s << QRect(240, 48, 225, 19)
                                     << u"Friend's Email Address"_s << sans << 8.25 << false << false << none;
    QTest::newRow("friendNameEdit") << u"friendNameEdit"_s << u"referralGroup"_s << QRect(6, 48, 225, 19)
                                    << u"Friend's Name"_s << sans << 8.25 << false << false << none;
    QTest::newRow("messageEdit") << u"messageEdit"_s << u"referralGroup"_s << QRect(320, 240, 121, 33)
                                 << u"Your Message\n"_s << sans << 8.25 << false << false << none;
    QTest::newRow("catalogueGroup") << u"catalogueGroup"_s << u"FarewellWindow"_s << QRect(488, 8, 249, 305)
                                    << u"Download Starloom Softwares"_s << verdana << 9.75 << true << false
                                    << QColor(Qt::white);
    QTest::newRow("catalogueLabel") << u"catalogueLabel"_s << u"catalogueGroup"_s << QRect(8, 24, 233, 257) << QString()
                                    << verdana << 9.0 << false << false << QColor(Qt::white);
    QTest::newRow("catalogueLink") << u"catalogueLink"_s << u"catalogueGroup"_s << QRect(5, 283, 239, 14)
                                   << u"Click Here To Visit Starloom Softwares"_s << verdana << 9.0 << true << true
                                   << QColor(255, 255, 0);
}

void TestFarewellWindow::laidOut()
{
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(QString, family);
    QFETCH(double, pointSize);
    QFETCH(bool, bold);
    QFETCH(bool, underline);
    QFETCH(QColor, foreground);

    Farewell farewell;
    // The window's own object name is FarewellWindow, so parent tells whether a widget sits on the
    // window or inside one of the two group boxes.
    const auto* widget = farewell.child<QWidget>(name);
    QCOMPARE(widget->parentWidget()->objectName(), parent);
    QCOMPARE(widget->geometry(), geometry);
    QVERIFY(widget->isEnabled());
    // isHidden rather than isVisible, because the window is never shown here and isVisible would
    // be false for every child.
    QVERIFY(!widget->isHidden());

    QString shown;
    // Reads whichever text the widget type displays: a button's caption, a box's contents, a group
    // box's title or a label's text. The icon label yields nothing.
    if (const auto* button = qobject_cast<const QPushButton*>(widget))
        shown = button->text();
    else if (const auto* edit = qobject_cast<const QLineEdit*>(widget))
        shown = edit->text();
    else if (const auto* box = qobject_cast<const QPlainTextEdit*>(widget))
        shown = box->toPlainText();
    else if (const auto* frame = qobject_cast<const QGroupBox*>(widget))
        shown = frame->title();
    else if (const auto* label = qobject_cast<const QLabel*>(widget))
        shown = label->text();
    // An empty expected text skips the check. The icon has no text, the appeal depends on the
    // random value (appeal checks it), and the catalogue text is checked by its length.
    if (!text.isEmpty())
        QCOMPARE(shown, text);

    QCOMPARE(widget->font().family(), family);
    QCOMPARE(widget->font().pointSizeF(), pointSize);
    QCOMPARE(widget->font().bold(), bold);
    QCOMPARE(widget->font().underline(), underline);
    // Each design family must list DejaVu Sans among its substitutes. Where that font is
    // installed, the resolved font must really be it, so the fit checks in windowAndFocus measure
    // with it.
    QVERIFY(QFont::substitutes(family).contains(u"DejaVu Sans"_s, Qt::CaseInsensitive));
    if (QFontDatabase::hasFamily(u"DejaVu Sans"_s))
        QCOMPARE(QFontInfo(widget->font()).family(), u"DejaVu Sans"_s);
    if (foreground.isValid())
        QCOMPARE(widget->palette().color(widget->foregroundRole()), foreground);
}

void TestFarewellWindow::windowAndFocus()
{
    Farewell farewell;
    FarewellWindow* window = farewell.window;

    QCOMPARE(window->windowTitle(), QStringLiteral("Beadstar v" BEADSTAR_VERSION));
    // Equal size, minimum and maximum make the window fixed-size.
    QCOMPARE(window->size(), QSize(741, 315));
    QCOMPARE(window->minimumSize(), QSize(741, 315));
    QCOMPARE(window->maximumSize(), QSize(741, 315));
    const Qt::WindowFlags flags = window->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    // This is why showActive activates the window itself after showing it.
    QVERIFY(window->testAttribute(Qt::WA_ShowWithoutActivating));
    QVERIFY(window->autoFillBackground());
    QCOMPARE(window->palette().color(QPalette::Window), QColor(Qt::white));
    for (const QString& frame : {u"referralGroup"_s, u"catalogueGroup"_s}) {
        const auto* widget = farewell.child<QGroupBox>(frame);
        QVERIFY(widget->autoFillBackground());
        QCOMPARE(widget->palette().color(QPalette::Window), QColor(0, 0, 128));
    }
    for (const QString& link : {u"visitNowButton"_s, u"catalogueLink"_s})
        QCOMPARE(farewell.child<QWidget>(link)->cursor().shape(), Qt::PointingHandCursor);
    // Only the length is compared, to confirm the long catalogue text is there in full.
    QCOMPARE(farewell.child<QLabel>(u"catalogueLabel"_s)->text().size(), 615);
    const QPixmap icon = farewell.child<QLabel>(u"iconLabel"_s)->pixmap();
    QCOMPARE(icon.size(), QSize(32, 32));
    QVERIFY(!window->windowIcon().isNull());

    // With the substitute fonts every text still fits where it is laid out.
    for (const QString& name : {u"catalogueLabel"_s, u"titleLabel"_s}) {
        const auto* label = farewell.child<QLabel>(name);
        // A word-wrapped label fits if the height it needs at its own width is no more than the
        // height it was given.
        QVERIFY2(label->heightForWidth(label->width()) <= label->height(), qPrintable(name));
    }
    for (const QString& name : {u"catalogueLink"_s, u"visitNowButton"_s, u"exitButton"_s, u"referButton"_s}) {
        const auto* widget = farewell.child<QWidget>(name);
        // Only the catalogue link is a label among these; the other three are push buttons.
        const QString text = name == u"catalogueLink"_s ? static_cast<const QLabel*>(widget)->text()
                                                        : static_cast<const QPushButton*>(widget)->text();
        // '&' only marks the keyboard shortcut and is not drawn, so it is taken out before
        // measuring. The copy is needed because remove changes the string in place.
        QVERIFY2(widget->fontMetrics().horizontalAdvance(QString(text).remove(u'&')) <= widget->width(),
                 qPrintable(name));
    }
    QVERIFY(farewell.child<QLabel>(u"catalogueLabel"_s)->wordWrap());
    QVERIFY(farewell.child<QLabel>(u"appealLabel"_s)->wordWrap());

    // The message box lies below the frame's visible part, yet takes part.
    const auto* messageEdit = farewell.message();
    // A y at or below the group box's height puts the whole box outside the area the frame shows.
    QVERIFY(messageEdit->y() >= messageEdit->parentWidget()->height());
    QCOMPARE(messageEdit->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);

    farewell.showActive();
    // The Exit button receives the first focus when the window is activated.
    QCOMPARE(QApplication::focusWidget(), farewell.child<QWidget>(u"exitButton"_s));

    // Tab order: walk the focus chain as the Tab key does.
    QStringList order;
    QWidget* current = farewell.child<QWidget>(u"exitButton"_s);
    do {
        // The focus chain also passes through labels and group boxes, which take no Tab focus, so
        // only widgets with the TabFocus bit are recorded.
        if (current->focusPolicy() & Qt::TabFocus)
            order << current->objectName();
        current = current->nextInFocusChain();
    } while (current != farewell.child<QWidget>(u"exitButton"_s) && order.size() < 20);
    QCOMPARE(order, (QStringList{u"exitButton"_s, u"visitNowButton"_s, u"senderNameEdit"_s, u"referButton"_s,
                                 u"senderEmailEdit"_s, u"friendEmailEdit"_s, u"friendNameEdit"_s, u"messageEdit"_s}));
    // Tab in the message box moves focus on instead of inserting a tab character.
    QVERIFY(messageEdit->tabChangesFocus());

    // Assistive tools tell each box apart, also once it has been emptied,
    // and name the icon, which has no text of its own.
    QStringList accessibleNames;
    // The icon label is added after the tab order because it takes no focus but still needs a
    // name.
    for (const QString& name : order + QStringList{u"iconLabel"_s}) {
        auto* widget = farewell.child<QWidget>(name);
        if (auto* edit = qobject_cast<QLineEdit*>(widget))
            edit->clear();
        if (auto* box = qobject_cast<QPlainTextEdit*>(widget))
            box->clear();
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        QVERIFY2(accessible != nullptr, qPrintable(name));
        const QString accessibleName = accessible->text(QAccessible::Name);
        // Each name must be non-empty and must differ from every name collected before it.
        QVERIFY2(!accessibleName.isEmpty() && !accessibleNames.contains(accessibleName), qPrintable(name));
        accessibleNames << accessibleName;
    }
}

// The appeal is picked by quarter: r in [0, 1/4) gives the first text, [1/4, 1/2) the second,
// [1/2, 3/4) the third and [3/4, 1) the fourth. The rows probe both sides of the boundaries.
void TestFarewellWindow::appeal_data()
{
    QTest::addColumn<double>("r");
    QTest::addColumn<QString>("appeal");

    const QString first =
        u"Software like Beadstar can only be made and kept up to date with the support of its users. The best way "
        u"to give that support is to visit our forum at %1 regularly and to take an active part in its discussions."_s;
    const QString second =
        u"Please visit %1 regularly and take part in the discussions there. Without such regular visits from users "
        u"like you, this software cannot be supported or maintained. Thank you for using Beadstar."_s;
    const QString third =
        u"%1 is a free, online discussion forum for astrology and Rudraksha beads. Your regular visits there help it "
        u"develop and maintain this software."_s;
    const QString fourth =
        u"%1 needs your help. Please visit it regularly and take an active part in its discussions, so that we can "
        u"keep maintaining this software and develop more programs like it for you."_s;

    QTest::newRow("0") << 0.0 << first;
    // 0.25 - 1e-12 still lies in the first quarter, so the first text is shown.
    QTest::newRow("just below 1/4") << 0.25 - 1e-12 << first;
    QTest::newRow("1/4") << 0.25 << second;
    QTest::newRow("1/2") << 0.5 << third;
    QTest::newRow("just below 3/4") << 0.75 - 1e-12 << third;
    QTest::newRow("3/4") << 0.75 << fourth;
    // 1 - 2^-53 is the largest double below 1, the top of a [0, 1) random value, and must still
    // pick the last text.
    QTest::newRow("largest r") << 1.0 - 0x1p-53 << fourth;
}

void TestFarewellWindow::appeal()
{
    QFETCH(double, r);
    QFETCH(QString, appeal);

    Farewell farewell(r);
    // The queued value was used up while the window was built, so nothing is left in the queue.
    QVERIFY(farewell.desktop.randoms.isEmpty());
    const auto* label = farewell.child<QLabel>(u"appealLabel"_s);
    // The %1 in each text is replaced by the maker's site name.
    QCOMPARE(label->text(), appeal.arg(beadstar::makerMainSiteDisplayName()));
    QVERIFY(label->heightForWidth(label->width()) <= label->height());
}

void TestFarewellWindow::submit_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("friendName");
    QTest::addColumn<QString>("friendEmail");
    // Null, unlike the untouched marker, makes the test act like a user who tabs into the box,
    // empties it and tabs out.
    QTest::addColumn<QString>("messageBox"); // null: tab in, empty it, tab out
    QTest::addColumn<QString>("refusal");    // empty: the referral is sent
    QTest::addColumn<QString>("sentMessage");

    const QString u = kUntouched;
    const QString proper = u"Please Enter Proper Email Address"_s;

    // Both names and addresses are placeholders here, yet the address refusal is shown, so the
    // address checks run before the name checks.
    QTest::newRow("all untouched") << u << u << u << u << u << proper << QString();
    QTest::newRow("same address twice") << u"Asha"_s << u"a@b.example"_s << u"Ravi"_s << u"a@b.example"_s << u
                                        << u"Please Enter Distinct Email Addresses"_s << QString();
    // Trimmed, both addresses become "nonsense" and are refused as equal, not as malformed. The
    // check for distinct addresses therefore comes before the check for a proper address, and it
    // compares trimmed texts.
    QTest::newRow("same address, spaces at the ends") << u"Asha"_s << u"  nonsense"_s << u"Ravi"_s << u"nonsense  "_s
                                                      << u << u"Please Enter Distinct Email Addresses"_s << QString();
    QTest::newRow("friend's address untouched")
        << u"Asha"_s << u"a@b.example"_s << u"Ravi"_s << u << u << proper << QString();
    // "ravi@mail" has no full stop, so it is refused as not a proper address.
    QTest::newRow("address without a full stop")
        << u"Asha"_s << u"a@b.example"_s << u"Ravi"_s << u"ravi@mail"_s << u << proper << QString();
    QTest::newRow("name placeholder left")
        << u << u"a@b.example"_s << u"Ravi"_s << u"r@b.example"_s << u << u"Please Enter Your Name"_s << QString();
    // Three spaces trim to nothing, which is refused just like the placeholder.
    QTest::newRow("name of spaces only") << u"   "_s << u"a@b.example"_s << u"Ravi"_s << u"r@b.example"_s << u
                                         << u"Please Enter Your Name"_s << QString();
    QTest::newRow("friend's name placeholder left") << u"Asha"_s << u"a@b.example"_s << u << u"r@b.example"_s << u
                                                    << u"Please Enter Your Friend's Name"_s << QString();
    // Leaving the emptied box puts "Your Message" back (see hiddenMessageBox), and that counts as
    // no message.
    QTest::newRow("message box emptied") << u"Asha"_s << u"a@b.example"_s << u"Ravi"_s << u"r@b.example"_s << QString()
                                         << u"Please Enter Your Message"_s << QString();
    // The box's first text, "Your Message\n", differs from the placeholder, so it is sent with its
    // line break turned into CR LF. The name's '&' and the friend name's '=' must come through the
    // query unchanged.
    QTest::newRow("hidden message box still holds its text")
        << u"  Asha & Co  "_s << u"a@b.example"_s << u"Ravi=1"_s << u"r@b.example"_s << u << QString()
        << u"Your Message\r\n"_s;
    // Each field arrives as typed: only plain spaces at the ends are trimmed,
    // and the message's line breaks are the program's CR LF.
    QTest::newRow("no-break spaces and tabs kept")
        << u"\u00A0Asha\tRao\u00A0"_s << u"a@b.example"_s << u" \tRavi\u00A0 "_s << u"r@b.example"_s
        << u"\u00A0Hello\tthere\u00A0"_s << QString() << u"\u00A0Hello\tthere\u00A0"_s;
    // Only plain spaces go: the leading two and the trailing two. The two line breaks before them
    // stay and each becomes CR LF.
    QTest::newRow("line breaks in the message")
        << u"Asha"_s << u"a@b.example"_s << u"Ravi"_s << u"r@b.example"_s << u"  first line\nsecond\u00A0line\n\n  "_s
        << QString() << u"first line\r\nsecond\u00A0line\r\n\r\n"_s;
    QTest::newRow("line separator and a no-break space at the end")
        << u"Asha"_s << u"a@b.example"_s << u"Ravi"_s << u"r@b.example"_s << u"a\u2028b \u00A0 "_s << QString()
        << u"a\r\nb \u00A0"_s;
    // A lone no-break space is not trimmed, so the message is not empty and it is sent.
    QTest::newRow("message of a no-break space only")
        << u"Asha"_s << u"a@b.example"_s << u"Ravi"_s << u"r@b.example"_s << u"\u00A0"_s << QString() << u"\u00A0"_s;
}

void TestFarewellWindow::submit()
{
    QFETCH(QString, name);
    QFETCH(QString, email);
    QFETCH(QString, friendName);
    QFETCH(QString, friendEmail);
    QFETCH(QString, messageBox);
    QFETCH(QString, refusal);
    QFETCH(QString, sentMessage);

    Farewell farewell;
    farewell.showActive();
    setIfTouched(farewell.edit(u"senderNameEdit"_s), name);
    setIfTouched(farewell.edit(u"senderEmailEdit"_s), email);
    setIfTouched(farewell.edit(u"friendNameEdit"_s), friendName);
    setIfTouched(farewell.edit(u"friendEmailEdit"_s), friendEmail);
    if (messageBox.isNull()) {
        // Focus is given with the Tab reason, so the box reacts as it would to a real Tab.
        farewell.message()->setFocus(Qt::TabFocusReason);
        farewell.message()->clear();
        farewell.child<QWidget>(u"exitButton"_s)->setFocus(Qt::TabFocusReason);
    } else if (messageBox != kUntouched) {
        farewell.message()->setPlainText(messageBox);
    }

    auto* referButton = farewell.child<QPushButton>(u"referButton"_s);
    // A real mouse click, so the button's clicked handling runs as it does for a user.
    QTest::mouseClick(referButton, Qt::LeftButton);

    if (!refusal.isEmpty()) {
        QCOMPARE(farewell.desktop.messages.size(), 1);
        // Only one refusal is shown per press, even when several fields are wrong.
        QCOMPARE(farewell.desktop.messages.first().text, refusal);
        QCOMPARE(farewell.desktop.messages.first().icon, MessageIcon::Critical);
        QVERIFY(!farewell.desktop.messages.first().yesNo);
        // A refused referral opens nothing.
        QVERIFY(farewell.desktop.openedUrls.isEmpty());
    } else {
        QVERIFY(farewell.desktop.messages.isEmpty());
        QCOMPARE(farewell.desktop.openedUrls.size(), 1);
        const QUrl url = farewell.desktop.openedUrls.first();
        const QUrl page = beadstar::webPageUrl(beadstar::WebPageKind::ReferAFriendPage);
        // Without its query, the opened URL must be the referral page itself.
        QCOMPARE(url.adjusted(QUrl::RemoveQuery), page);
        // The names and addresses are expected trimmed by the program's own trimSpaces. The
        // message is compared with the row's literal text, so its CR LF conversion is checked
        // exactly.
        const QMap<QString, QString> expected{
            {u"taf1"_s, beadstar::trimSpaces(name)},
            {u"taf2"_s, beadstar::trimSpaces(email)},
            {u"taf3"_s, sentMessage},
            {u"taf4"_s, beadstar::trimSpaces(friendName)},
            {u"taf5"_s, beadstar::trimSpaces(friendEmail)},
            {u"taf6"_s, beadstar::programSiteRoot()},
        };
        QCOMPARE(queryOf(url), expected);
    }
    // The window stays as it was, the boxes keep their texts.
    QVERIFY(farewell.window->isVisible());
    // Only rows that typed a sender name can compare the box's text afterwards.
    if (name != kUntouched)
        QCOMPARE(farewell.edit(u"senderNameEdit"_s)->text(), name);

    // A second press checks the boxes afresh and does the same again.
    QTest::mouseClick(referButton, Qt::LeftButton);
    // The second press adds exactly one more refusal or one more opened page, matching the first.
    QCOMPARE(farewell.desktop.messages.size() + farewell.desktop.openedUrls.size(), 2);
}

void TestFarewellWindow::placeholders_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("placeholder");

    QTest::newRow("senderNameEdit") << u"senderNameEdit"_s << u"Your Name"_s;
    QTest::newRow("senderEmailEdit") << u"senderEmailEdit"_s << u"Your Email Address"_s;
    QTest::newRow("friendNameEdit") << u"friendNameEdit"_s << u"Friend's Name"_s;
    QTest::newRow("friendEmailEdit") << u"friendEmailEdit"_s << u"Friend's Email Address"_s;
}

void TestFarewellWindow::placeholders()
{
    QFETCH(QString, box);
    QFETCH(QString, placeholder);

    Farewell farewell;
    farewell.showActive();
    QLineEdit* edit = farewell.edit(box);
    QWidget* elsewhere = farewell.child<QWidget>(u"exitButton"_s);

    // The box starts out holding its placeholder as real text.
    QCOMPARE(edit->text(), placeholder);
    edit->setFocus(Qt::TabFocusReason);
    // Entering the box by Tab removes the placeholder.
    QCOMPARE(edit->text(), QString());
    elsewhere->setFocus(Qt::TabFocusReason);
    // Leaving the box empty puts the placeholder back.
    QCOMPARE(edit->text(), placeholder);

    // Compared after removing the spaces at the ends, and case-sensitively.
    edit->setText(u"  "_s + placeholder + u" "_s);
    edit->setFocus(Qt::MouseFocusReason);
    QCOMPARE(edit->text(), QString());
    // Spaces only count as empty, so leaving restores the placeholder.
    edit->setText(u"   "_s);
    elsewhere->setFocus(Qt::MouseFocusReason);
    QCOMPARE(edit->text(), placeholder);
    // The upper-case form does not match, so it stays when the box is entered.
    edit->setText(placeholder.toUpper());
    edit->setFocus(Qt::TabFocusReason);
    QCOMPARE(edit->text(), placeholder.toUpper());
    elsewhere->setFocus(Qt::TabFocusReason);

    // Typed text stays when the box is left.
    edit->setText(u"x@y.example"_s);
    edit->setFocus(Qt::TabFocusReason);
    // Entering and then leaving must keep typed text.
    elsewhere->setFocus(Qt::TabFocusReason);
    QCOMPARE(edit->text(), u"x@y.example"_s);

    // Leaving the window for another program is not leaving the box.
    edit->clear();
    edit->setFocus(Qt::TabFocusReason);
    QFocusEvent deactivated(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    // The event is sent straight to the box, so focus stays where it is and the box only sees the
    // window-deactivation reason.
    QApplication::sendEvent(edit, &deactivated);
    QCOMPARE(edit->text(), QString());
}

void TestFarewellWindow::hiddenMessageBox()
{
    Farewell farewell;
    farewell.showActive();
    QPlainTextEdit* box = farewell.message();
    QWidget* elsewhere = farewell.child<QWidget>(u"exitButton"_s);

    // Its first text is not the placeholder, so focusing it clears nothing.
    box->setFocus(Qt::TabFocusReason);
    // Entering the box leaves its first text, trailing line break included, in place.
    QCOMPARE(box->toPlainText(), u"Your Message\n"_s);
    box->clear();
    elsewhere->setFocus(Qt::TabFocusReason);
    // The text put back has no line break, unlike the first text.
    QCOMPARE(box->toPlainText(), u"Your Message"_s);
    box->setFocus(Qt::TabFocusReason);
    // Now the text matches the placeholder, so entering the box clears it.
    QCOMPARE(box->toPlainText(), QString());
}

void TestFarewellWindow::spaceFilter_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<bool>("filtered");

    QTest::newRow("senderEmailEdit") << u"senderEmailEdit"_s << true;
    QTest::newRow("friendEmailEdit") << u"friendEmailEdit"_s << true;
    QTest::newRow("senderNameEdit") << u"senderNameEdit"_s << false;
    QTest::newRow("friendNameEdit") << u"friendNameEdit"_s << false;
}

void TestFarewellWindow::spaceFilter()
{
    QFETCH(QString, box);
    QFETCH(bool, filtered);

    Farewell farewell;
    farewell.showActive();
    QLineEdit* edit = farewell.edit(box);
    edit->setFocus(Qt::TabFocusReason);
    // Typed key by key, so every character passes through the box's key handling.
    QTest::keyClicks(edit, u"ab c"_s);

    if (filtered) {
        // The space is dropped, and one refusal is shown for the one space typed.
        QCOMPARE(edit->text(), u"abc"_s);
        QCOMPARE(farewell.desktop.messages.size(), 1);
        QCOMPARE(farewell.desktop.messages.first().text, u"Email Address Cannot Contain Space"_s);
        QCOMPARE(farewell.desktop.messages.first().icon, MessageIcon::Critical);
    } else {
        QCOMPARE(edit->text(), u"ab c"_s);
        QVERIFY(farewell.desktop.messages.isEmpty());
    }
    // Focus stays on the box after a space is refused.
    QCOMPARE(QApplication::focusWidget(), edit);

    // Pasted text is not filtered; trimming takes the spaces at its ends.
    edit->clear();
    // insert sends no key events, so the filter never sees these spaces.
    edit->insert(u" p q "_s);
    QCOMPARE(edit->text(), u" p q "_s);
}

void TestFarewellWindow::visitNowOpensHomePageOncePerClick()
{
    Farewell farewell;
    farewell.showActive();
    auto* visitNow = farewell.child<QPushButton>(u"visitNowButton"_s);
    const QUrl home = beadstar::webPageUrl(beadstar::WebPageKind::HomePage);

    QTest::mouseClick(visitNow, Qt::LeftButton);
    QCOMPARE(farewell.desktop.openedUrls, QList<QUrl>{home});
    // The button must not be left looking pressed after the page opens.
    QVERIFY(!visitNow->isDown());

    visitNow->setFocus();
    // Space activates a focused button, so each activation opens the page once more.
    QTest::keyClick(visitNow, Qt::Key_Space);
    QCOMPARE(farewell.desktop.openedUrls, (QList<QUrl>{home, home}));
    QVERIFY(farewell.desktop.messages.isEmpty());
}

void TestFarewellWindow::goToHome()
{
    Farewell farewell;
    farewell.showActive();
    auto* link = farewell.child<QLabel>(u"catalogueLink"_s);

    // A right click opens nothing; only a left click follows the link.
    QTest::mouseClick(link, Qt::RightButton);
    QVERIFY(farewell.desktop.openedUrls.isEmpty());
    QTest::mouseClick(link, Qt::LeftButton);
    QCOMPARE(farewell.desktop.openedUrls,
             QList<QUrl>{beadstar::webPageUrl(beadstar::WebPageKind::SoftwareCataloguePage)});
}

void TestFarewellWindow::closingAsksToEndTheProgram_data()
{
    QTest::addColumn<bool>("byExitButton");

    QTest::newRow("Exit button") << true;
    QTest::newRow("close box") << false;
}

// Exit and the close box only ask; the program's owner ends it (the
// application tests cover that), and nothing else happens here.
void TestFarewellWindow::closingAsksToEndTheProgram()
{
    QFETCH(bool, byExitButton);

    auto farewell = std::make_unique<Farewell>();
    farewell->showActive();
    // Watches the signal the window sends when asked to close.
    QSignalSpy leaving(farewell->window.data(), &FarewellWindow::leaving);

    if (byExitButton)
        QTest::mouseClick(farewell->child<QPushButton>(u"exitButton"_s), Qt::LeftButton);
    else
        QVERIFY(!farewell->window->close());

    QCOMPARE(leaving.count(), 1);
    QVERIFY(farewell->window->isVisible());
    // The window itself never calls quit; that is left to whatever handles the signal.
    QCOMPARE(farewell->desktop.quitCalls, 0);
    // Closing opens no page.
    QVERIFY(farewell->desktop.openedUrls.isEmpty());
}

QTEST_MAIN(TestFarewellWindow)
#include "tst_farewellwindow.moc"
