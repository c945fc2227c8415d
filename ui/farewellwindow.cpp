// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#include "ui/farewellwindow.h"
#include "core/picturepaths.h"
#include "ui_farewellwindow.h"

#include "core/referral.h"
#include "core/webpages.h"
#include "ui/commandguard.h"
#include "ui/linklabel.h"
#include "ui/theme.h"
#include "ui/webpage.h"

#include "core/linktexts.h"
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QTextDocument>

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace beadstar {

namespace {

// The appeals name the maker's site through %1. With the default
// 20-character host they are 227, 211, 160 and 196 characters long.
const char* const kAppeals[] = {
    QT_TRANSLATE_NOOP("FarewellWindow",
                      "Software like Beadstar can only be made and kept up to date with the support of its users. "
                      "The best way to give that support is to visit our forum at %1 regularly and to take an "
                      "active part in its discussions."),
    QT_TRANSLATE_NOOP("FarewellWindow",
                      "Please visit %1 regularly and take part in the discussions there. Without such regular visits "
                      "from users like you, this software cannot be supported or maintained. Thank you for using "
                      "Beadstar."),
    QT_TRANSLATE_NOOP("FarewellWindow",
                      "%1 is a free, online discussion forum for astrology and Rudraksha beads. Your regular visits "
                      "there help it develop and maintain this software."),
    QT_TRANSLATE_NOOP("FarewellWindow",
                      "%1 needs your help. Please visit it regularly and take an active part in its discussions, so "
                      "that we can keep maintaining this software and develop more programs like it for you."),
};

const char* const kCatalogue = QT_TRANSLATE_NOOP(
    "FarewellWindow",
    "Starloom Softwares makes a whole family of small, friendly programs like Beadstar: numerology and name "
    "readings, birth charts, gemstone and colour guides, daily horoscopes and calendars of auspicious days for "
    "weddings, journeys and new ventures. Every one of them is easy to use, runs on your own computer and takes "
    "only a minute to learn.\n"
    "All of our programs can be downloaded and tried free of charge. Visit our software catalogue to see the "
    "complete list, read what each program does, and download the ones you like best. New programs are added "
    "every month, so come back often and see what is new for you. Enjoy!");

// Shares its context with the window's form.
QString farewellText(const char* english)
{
    return QCoreApplication::translate("FarewellWindow", english);
}

} // namespace

FarewellWindow::FarewellWindow(Desktop& desktop, QWidget* parent)
    : QWidget(parent)
    , m_desktop(desktop)
    , m_ui(std::make_unique<Ui::FarewellWindow>())
    , m_commands(new CommandGuard(*this))
{
    setUpThemedForm(*m_ui, this);
    setWindowTitle(programTitle());
    m_ui->titleLabel->setText(programTitle());
    // A fixed single border: a title bar with the close box only.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint | Qt::WindowStaysOnTopHint);
    // Stays above everything, but must not take the keyboard from whatever
    // the user is doing when it appears.
    setAttribute(Qt::WA_ShowWithoutActivating);

    // The message box keeps the program's line breaks (CR LF) in its captured
    // text; the document holds them as a plain paragraph break.
    const ReferralFields placeholders = referralPlaceholders();
    m_ui->senderNameEdit->setText(placeholders.name);
    m_ui->senderEmailEdit->setText(placeholders.email);
    m_ui->messageEdit->setPlainText(placeholders.message + u'\n');
    m_ui->friendNameEdit->setText(placeholders.friendName);
    m_ui->friendEmailEdit->setText(placeholders.friendEmail);

    for (QWidget* box : textBoxes())
        box->installEventFilter(this);
    m_commands->connect(m_ui->catalogueLink, &LinkLabel::clicked,
                        [this] { openWebPage(m_desktop, WebPageKind::SoftwareCataloguePage); });

    m_commands->connect(m_ui->exitButton, &QPushButton::clicked, [this] { emit leaving(); });
    m_commands->connect(m_ui->visitNowButton, &QPushButton::clicked,
                        [this] { openWebPage(m_desktop, WebPageKind::HomePage); });
    m_commands->connect(m_ui->referButton, &QPushButton::clicked, [this] { submitReferral(); });

    fillTexts();
}

FarewellWindow::~FarewellWindow() = default;

void FarewellWindow::fillTexts()
{
    const QString site = makerMainSiteDisplayName();
    const int appeal = qBound(0, static_cast<int>(std::floor(m_desktop.randomUnit() * 4.0)), 3);
    m_ui->appealLabel->setText(farewellText(kAppeals[appeal]).arg(site));
    m_ui->visitNowButton->setText(
        farewellText(QT_TRANSLATE_NOOP("FarewellWindow", "Click Here To Visit %1 Now")).arg(site));
    m_ui->catalogueLabel->setText(farewellText(kCatalogue));
    m_ui->iconLabel->setPixmap(QPixmap(programIconPath()));

    placeWindow(*this);
    m_ui->exitButton->setFocus();
}

QList<QWidget*> FarewellWindow::textBoxes() const
{
    return {m_ui->senderNameEdit, m_ui->senderEmailEdit, m_ui->messageEdit, m_ui->friendNameEdit,
            m_ui->friendEmailEdit};
}

QString FarewellWindow::messageText() const
{
    // toPlainText() would turn a typed no-break space into a plain one, which
    // the receiver would then get changed, or trimmed away at the ends. Only
    // the document's own breaks are rewritten, as the program's CR LF.
    const QString raw = m_ui->messageEdit->document()->toRawText();
    QString text;
    text.reserve(raw.size());
    for (const QChar c : raw) {
        switch (c.unicode()) {
        case QChar::ParagraphSeparator:
        case QChar::LineSeparator:
        case 0xfdd0: // beginning of a frame
        case 0xfdd1: // end of a frame
            text += u"\r\n"_s;
            break;
        default:
            text += c;
            break;
        }
    }
    return text;
}

// The close box only asks, as Exit does. Ending the program frees every
// window, a running dialog's owner among them, so the guard has refused the
// close already while a dialog runs.
void FarewellWindow::closeEvent(QCloseEvent* event)
{
    event->ignore();
    emit leaving();
}

bool FarewellWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Only focus moves and keys concern the placeholders; the boxes' other
    // events (painting, the mouse, the cursor's blinking) pass untouched.
    const QEvent::Type type = event->type();
    if (type != QEvent::FocusIn && type != QEvent::FocusOut && type != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    struct Box
    {
        QWidget* widget;
        QString placeholder;
    };
    const ReferralFields placeholders = referralPlaceholders();
    const Box boxes[] = {
        {m_ui->senderNameEdit, placeholders.name},         {m_ui->senderEmailEdit, placeholders.email},
        {m_ui->messageEdit, placeholders.message},         {m_ui->friendNameEdit, placeholders.friendName},
        {m_ui->friendEmailEdit, placeholders.friendEmail},
    };
    const Box* box = nullptr;
    for (const Box& candidate : boxes) {
        if (candidate.widget == watched)
            box = &candidate;
    }
    if (box == nullptr)
        return QWidget::eventFilter(watched, event);

    const auto text = [this, box] {
        if (box->widget == m_ui->messageEdit)
            return messageText();
        return static_cast<QLineEdit*>(box->widget)->text();
    };
    const auto setText = [this, box](const QString& value) {
        if (box->widget == m_ui->messageEdit)
            m_ui->messageEdit->setPlainText(value);
        else
            static_cast<QLineEdit*>(box->widget)->setText(value);
    };
    const QString& placeholder = box->placeholder;

    switch (event->type()) {
    case QEvent::FocusIn:
    case QEvent::FocusOut: {
        // Only moves between the controls count: switching to another
        // program or opening a message box leaves the box as it is.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
            break;
        const QString trimmed = trimSpaces(text());
        if (event->type() == QEvent::FocusIn && trimmed == placeholder)
            setText(QString());
        else if (event->type() == QEvent::FocusOut && trimmed.isEmpty())
            setText(placeholder);
        break;
    }
    case QEvent::KeyPress:
        if ((watched == m_ui->senderEmailEdit || watched == m_ui->friendEmailEdit) &&
            static_cast<QKeyEvent*>(event)->text() == u" "_s) {
            m_desktop.showMessage(MessageIcon::Critical, farewellText(QT_TRANSLATE_NOOP(
                                                             "FarewellWindow", "Email Address Cannot Contain Space")));
            box->widget->setFocus();
            return true;
        }
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void FarewellWindow::submitReferral()
{
    m_fields.name = trimSpaces(m_ui->senderNameEdit->text());
    m_fields.email = trimSpaces(m_ui->senderEmailEdit->text());
    m_fields.message = trimSpaces(messageText());
    m_fields.friendName = trimSpaces(m_ui->friendNameEdit->text());
    m_fields.friendEmail = trimSpaces(m_ui->friendEmailEdit->text());
    sendReferral();
}

void FarewellWindow::sendReferral()
{
    const QString refusal = referralRefusal(m_fields);
    if (!refusal.isEmpty()) {
        m_desktop.showMessage(MessageIcon::Critical, refusal);
        return;
    }
    openWebPage(m_desktop, referralUrl(m_fields));
}

} // namespace beadstar
