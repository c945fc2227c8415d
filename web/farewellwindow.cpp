/*
 * The farewell window shown as the program ends. It shows one of four appeals chosen at random, a
 * catalogue text with a link and a referral form of five text boxes. An event filter on the boxes
 * keeps a placeholder in each box that is left empty and keeps spaces out of the two email boxes.
 * Submit trims the boxes into m_fields, and SendReferral either shows the refusal text or opens
 * the referral address. Closing the window by any route reaches closeEvent, which ends the
 * program.
 */
#include "farewellwindow.h"
#include "ui_farewellwindow.h"

#include "endprogram.h"
#include "webpages.h"

#include <QCloseEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace beadstar {

namespace {

// The appeals name the maker's site through %1. With the default
// 20-character host they are 227, 211, 160 and 196 characters long.
const char16_t* const kAppeals[] = {
    u"Software like Beadstar can only be made and kept up to date with the support of its users. The best way to "
    u"give that support is to visit our forum at %1 regularly and to take an active part in its discussions.",
    u"Please visit %1 regularly and take part in the discussions there. Without such regular visits from users "
    u"like you, this software cannot be supported or maintained. Thank you for using Beadstar.",
    u"%1 is a free, online discussion forum for astrology and Rudraksha beads. Your regular visits there help it "
    u"develop and maintain this software.",
    u"%1 needs your help. Please visit it regularly and take an active part in its discussions, so that we can keep "
    u"maintaining this software and develop more programs like it for you.",
};

constexpr auto kCatalogue =
    u"Starloom Softwares makes a whole family of small, friendly programs like Beadstar: numerology and name "
    u"readings, birth charts, gemstone and colour guides, daily horoscopes and calendars of auspicious days for "
    u"weddings, journeys and new ventures. Every one of them is easy to use, runs on your own computer and takes "
    u"only a minute to learn.\n"
    u"All of our programs can be downloaded and tried free of charge. Visit our software catalogue to see the "
    u"complete list, read what each program does, and download the ones you like best. New programs are added "
    u"every month, so come back often and see what is new for you. Enjoy!";

// Serves both as the window's icon and as the picture on the form.
constexpr auto kProgramIcon = u":/icons/beadstar-32.png";
constexpr auto kWindowFontFamily = u"MS Sans Serif";
constexpr auto kLinkFontFamily = u"Verdana";
constexpr qreal kWindowFontSize = 8.25;

const QColor kNavy(0, 0, 128);

// Both faces are resolved through the substitutions that applyAppearance installs, so the fonts
// built here draw in DejaVu Sans.
QFont makeFont(const char16_t* family, qreal pointSize, bool bold = false, bool underline = false)
{
    QFont font(QString::fromUtf16(family));
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

// Reads the widget's current palette each time, so calling it twice on one widget keeps the role
// set by the first call.
void setColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

} // namespace

frmFarewell::frmFarewell(Desktop& desktop, QWidget* parent)
    : QWidget(parent)
    , m_desktop(desktop)
    , m_ui(std::make_unique<Ui::frmFarewell>())
{
    m_ui->setupUi(this);
    setWindowIcon(QIcon(QString::fromUtf16(kProgramIcon)));
    // A fixed single border: a title bar with the close box only.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint | Qt::WindowStaysOnTopHint);
    // Form_Load centres the window from rect(), so the size must be fixed before Form_Load runs.
    setFixedSize(741, 315);
    // Stays above everything, but must not take the keyboard from whatever
    // the user is doing when it appears.
    setAttribute(Qt::WA_ShowWithoutActivating);
    // Sets fonts and colours before Form_Load fills in the texts, so the labels get their texts in
    // their final fonts.
    applyAppearance();

    // The message box keeps the program's line breaks (CR LF) in its captured
    // text; the document holds them as a plain paragraph break.
    m_ui->txtMessage->setPlainText(u"Your Message\n"_s);

    // These filters drive the placeholder and space handling in eventFilter; the label's filter
    // turns a click into opening the catalogue page.
    for (QWidget* box : textBoxes())
        box->installEventFilter(this);
    m_ui->lblGoToHome->installEventFilter(this);

    connect(m_ui->cmdClose, &QPushButton::clicked, this, &QWidget::close);
    connect(m_ui->Check1, &QPushButton::toggled, this, &frmFarewell::Check1_Click);
    connect(m_ui->cmdSubmit, &QPushButton::clicked, this, &frmFarewell::cmdSubmit_Click);

    // Runs last so that the size, appearance and connections are in place before the texts are
    // filled in and the window is placed.
    Form_Load();
}

frmFarewell::~frmFarewell() = default;

void frmFarewell::Form_Load()
{
    const QString site = MakerMainSiteDisplayName();
    // Scales the random value to a whole index from 0 to 3. For example, 0.62 gives 2.48 and
    // floors to 2, the third appeal. qBound turns a value of 1.0, which would give 4, into 3.
    const int appeal = qBound(0, static_cast<int>(std::floor(m_desktop.randomUnit() * 4.0)), 3);
    m_ui->Label2->setText(QString::fromUtf16(kAppeals[appeal]).arg(site));
    m_ui->Check1->setText(u"Click Here To Visit "_s + site + u" Now"_s);
    m_ui->Label3->setText(QString::fromUtf16(kCatalogue));
    m_ui->Picture1->setPixmap(QPixmap(QString::fromUtf16(kProgramIcon)));

    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
    // Starts on Close so that no text box receives focus at start-up, which would clear its
    // placeholder.
    m_ui->cmdClose->setFocus();
}

void frmFarewell::applyAppearance()
{
    // QFont::insertSubstitution is application-wide, so these mappings also reach every other
    // window that uses these two family names.
    QFont::insertSubstitution(QString::fromUtf16(kWindowFontFamily), u"DejaVu Sans"_s);
    QFont::insertSubstitution(QString::fromUtf16(kLinkFontFamily), u"DejaVu Sans"_s);

    const QFont windowFont = makeFont(kWindowFontFamily, kWindowFontSize);
    setFont(windowFont);
    setAutoFillBackground(true);
    setColour(this, QPalette::Window, Qt::white);

    m_ui->Check1->setFont(makeFont(kLinkFontFamily, 14.25));
    setColour(m_ui->Check1, QPalette::ButtonText, QColor(0, 0, 192));
    m_ui->Label1->setFont(makeFont(kWindowFontFamily, 13.5));
    m_ui->Label2->setFont(makeFont(kLinkFontFamily, 9.75, true));

    // Both frames get the same bold face, with white text on navy.
    for (QWidget* frame : {static_cast<QWidget*>(m_ui->Frame2), static_cast<QWidget*>(m_ui->Frame6)}) {
        frame->setFont(makeFont(kLinkFontFamily, 9.75, true));
        setColour(frame, QPalette::Window, kNavy);
        setColour(frame, QPalette::WindowText, Qt::white);
    }
    m_ui->cmdSubmit->setFont(makeFont(kLinkFontFamily, 8.25, true));
    for (QWidget* box : textBoxes())
        box->setFont(windowFont);

    m_ui->Label3->setFont(makeFont(kLinkFontFamily, 9));
    setColour(m_ui->Label3, QPalette::WindowText, Qt::white);
    // The substitute for Verdana runs wider than Verdana in bold; a narrower
    // cut keeps the whole link inside its laid-out width.
    QFont linkFont = makeFont(kLinkFontFamily, 9, true, true);
    linkFont.setStretch(QFont::SemiCondensed);
    m_ui->lblGoToHome->setFont(linkFont);
    setColour(m_ui->lblGoToHome, QPalette::WindowText, QColor(255, 255, 0));
}

QList<QWidget*> frmFarewell::textBoxes() const
{
    return {m_ui->txtName, m_ui->txtEmail, m_ui->txtMessage, m_ui->txtFriendName, m_ui->txtFriendEmail};
}

QString frmFarewell::messageText() const
{
    // Turns the editor's line feeds into CR LF, so "a\nb" comes back as "a\r\nb". Submit and the
    // placeholder check both read the box through this.
    return m_ui->txtMessage->toPlainText().replace(u'\n', u"\r\n"_s);
}

void frmFarewell::closeEvent(QCloseEvent* event)
{
    // Accepts before ending, so the close goes through whatever EndProgram then does.
    event->accept();
    EndProgram(m_desktop);
}

bool frmFarewell::eventFilter(QObject* watched, QEvent* event)
{
    // A click counts only when the left button is released inside the label, so pressing and then
    // dragging off the label opens nothing. The event still goes on to the base filter.
    if (watched == m_ui->lblGoToHome) {
        if (event->type() == QEvent::MouseButtonRelease) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::LeftButton && m_ui->lblGoToHome->rect().contains(mouse->position().toPoint()))
                OpenSoftwareCataloguePage(m_desktop);
        }
        return QWidget::eventFilter(watched, event);
    }

    // Pairs each text box with the placeholder it shows while it is empty.
    struct Box
    {
        QWidget* widget;
        const char16_t* placeholder;
    };
    const Box boxes[] = {
        {m_ui->txtName, u"Your Name"},
        {m_ui->txtEmail, u"Your Email Address"},
        {m_ui->txtMessage, u"Your Message"},
        {m_ui->txtFriendName, u"Friend's Name"},
        {m_ui->txtFriendEmail, u"Friend's Email Address"},
    };
    const Box* box = nullptr;
    for (const Box& candidate : boxes) {
        if (candidate.widget == watched)
            box = &candidate;
    }
    // Watched objects that are not one of the five boxes pass to the base filter untouched.
    if (box == nullptr)
        return QWidget::eventFilter(watched, event);

    // The message box is a multi-line editor and is read through messageText; the other four boxes
    // are line edits.
    const auto text = [this, box] {
        if (box->widget == m_ui->txtMessage)
            return messageText();
        return static_cast<QLineEdit*>(box->widget)->text();
    };
    const auto setText = [this, box](const QString& value) {
        if (box->widget == m_ui->txtMessage)
            m_ui->txtMessage->setPlainText(value);
        else
            static_cast<QLineEdit*>(box->widget)->setText(value);
    };
    const QString placeholder = QString::fromUtf16(box->placeholder);

    switch (event->type()) {
    case QEvent::FocusIn:
    case QEvent::FocusOut: {
        // Only moves between the controls count: switching to another
        // program or opening a message box leaves the box as it is.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
            break;
        // Compares the trimmed text, so a box holding " Your Name " still counts as showing its
        // placeholder.
        const QString trimmed = TrimSpaces(text());
        if (event->type() == QEvent::FocusIn && trimmed == placeholder)
            setText(QString());
        else if (event->type() == QEvent::FocusOut && trimmed.isEmpty())
            setText(placeholder);
        break;
    }
    case QEvent::KeyPress:
        // A typed space in either email box shows an error and returns focus to the box. Returning
        // true consumes the key, so the space is never inserted.
        if ((watched == m_ui->txtEmail || watched == m_ui->txtFriendEmail) &&
            static_cast<QKeyEvent*>(event)->text() == u" "_s) {
            m_desktop.showMessage(MessageIcon::Critical, u"Email Address Cannot Contain Space"_s);
            box->widget->setFocus();
            return true;
        }
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void frmFarewell::Check1_Click(bool checked)
{
    // Setting it back raises the signal again; that nested call finds the box
    // unchecked and does nothing, so each click opens the page once.
    if (!checked)
        return;
    m_ui->Check1->setChecked(false);
    // Opens the home page once for each click on the check box.
    OpenHomePage(m_desktop);
}

void frmFarewell::cmdSubmit_Click()
{
    // Each field is trimmed before checking, so a box holding only spaces reaches ReferralRefusal
    // as empty.
    m_fields.name = TrimSpaces(m_ui->txtName->text());
    m_fields.email = TrimSpaces(m_ui->txtEmail->text());
    m_fields.message = TrimSpaces(messageText());
    m_fields.friendName = TrimSpaces(m_ui->txtFriendName->text());
    m_fields.friendEmail = TrimSpaces(m_ui->txtFriendEmail->text());
    SendReferral();
}

void frmFarewell::SendReferral()
{
    // An empty refusal means the fields were accepted; any other text is shown as it is, and
    // nothing is sent.
    const QString refusal = ReferralRefusal(m_fields);
    if (!refusal.isEmpty()) {
        m_desktop.showMessage(MessageIcon::Critical, refusal);
        return;
    }
    OpenWebPage(m_desktop, ReferralUrl(m_fields));
}

} // namespace beadstar
