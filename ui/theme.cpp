// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#include "ui/theme.h"

#include "platform/systemfonts.h"
#include "report/scriptfaces.h"

#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QMoveEvent>
#include <QPainter>
#include <QPalette>
#include <QProxyStyle>
#include <QResizeEvent>
#include <QScreen>
#include <QStackedWidget>
#include <QTabWidget>
#include <QWidget>

#include <QHash>
#include <QList>
#include <QStringList>
#include <QVariant>

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <tuple>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace beadstar {

namespace {

// The faces the windows are designed in; installFontSubstitutes maps both.
constexpr auto kVerdana = u"Verdana";
constexpr auto kSansSerif = u"MS Sans Serif";

enum FontStyle
{
    Regular = 0,
    Bold = 1,
    Underline = 2,
    SemiCondensed = 4,
};

QFont makeFont(const char16_t* family, qreal pointSize, int style = Regular)
{
    QFont font(QString::fromUtf16(family));
    font.setPointSizeF(pointSize);
    font.setBold((style & Bold) != 0);
    font.setUnderline((style & Underline) != 0);
    if ((style & SemiCondensed) != 0)
        font.setStretch(QFont::SemiCondensed);
    return font;
}

using ColorRoles = QList<std::pair<QPalette::ColorRole, QColor>>;

// Text drawn in color on whatever the widget is: a label, a box, a button.
ColorRoles text(const QColor& color)
{
    return {{QPalette::WindowText, color}, {QPalette::Text, color}, {QPalette::ButtonText, color}};
}

struct Look
{
    std::optional<QFont> font;
    ColorRoles colors;
    // The widget paints its own background in the Window colour.
    bool fillsBackground = false;
};

Look look(std::optional<QFont> font, std::initializer_list<ColorRoles> roleGroups = {}, bool fillsBackground = false)
{
    Look result{std::move(font), {}, fillsBackground};
    for (const ColorRoles& group : roleGroups)
        result.colors.append(group);
    return result;
}

// An opaque background of color.
constexpr bool kOpaque = true;
ColorRoles background(const QColor& color)
{
    return {{QPalette::Window, color}, {QPalette::Base, color}, {QPalette::Button, color}};
}

// A button face of color with black text.
ColorRoles face(const QColor& color)
{
    return {{QPalette::Button, color}, {QPalette::ButtonText, Qt::black}};
}

const QHash<QString, Look>& looks()
{
    static const QHash<QString, Look> table = [] {
        const QFont window = makeFont(kVerdana, 8.25);
        const QFont bold = makeFont(kVerdana, 8.25, Bold);
        const QFont link = makeFont(kVerdana, 8.25, Bold | Underline);
        const QColor navy(0, 0, 128);
        return QHash<QString, Look>{
            // The main and result windows, and About.
            {u"programWindow"_s, look(window)},
            {u"clientArea"_s, look({}, {background(kBlack)}, kOpaque)},
            {u"panel"_s, look({}, {background(kBlack)}, kOpaque)},
            {u"heading"_s, look(bold, {text(kTeal)})},
            {u"fieldLabel"_s, look(window, {text(kTeal)})},
            {u"benefits"_s, look(bold, {background(kDarkGrey), text(kTeal)}, kOpaque)},
            {u"input"_s, look(window, {background(kDarkGrey), text(kTeal)}, kOpaque)},
            {u"details"_s, look(bold, {background(kBlack), text(kTeal)}, kOpaque)},
            {u"button"_s, look(bold, {face(kButtonGrey)})},
            {u"largeButton"_s, look(makeFont(kVerdana, 9.75, Bold), {face(kButtonGrey)})},
            {u"link"_s, look(link, {text(kLinkTeal)})},
            {u"banner"_s, look(link, {text(kLinkTeal), background(kBlack)}, kOpaque)},
            {u"tabs"_s, look(bold, {text(Qt::white)})},
            {u"caption"_s, look(bold, {text(kCyan)})},
            {u"value"_s, look(window, {text(kCyan)})},
            {u"traits"_s, look(window, {background(kBlack), text(kCyan)}, kOpaque)},
            {u"report"_s, look({}, {background(kBlack), text(Qt::white)}, kOpaque)},
            {u"aboutWindow"_s, look(window, {background(kBlack)}, kOpaque)},
            {u"blurb"_s, look({}, {text(kTeal)})},
            {u"title"_s, look(makeFont(kVerdana, 12, Bold), {text(kLinkTeal)})},
            {u"aboutLink"_s, look(makeFont(kVerdana, 8.25, Underline), {text(kCyan)})},
            {u"rule"_s, look({}, {background(kCyan)}, kOpaque)},
            // The farewell window, on white.
            {u"farewellWindow"_s, look(makeFont(kSansSerif, 8.25), {{{QPalette::Window, Qt::white}}}, kOpaque)},
            {u"formBox"_s, look(makeFont(kSansSerif, 8.25))},
            {u"farewellTitle"_s, look(makeFont(kSansSerif, 13.5))},
            {u"visitButton"_s, look(makeFont(kVerdana, 14.25), {{{QPalette::ButtonText, QColor(0, 0, 192)}}})},
            {u"appeal"_s, look(makeFont(kVerdana, 9.75, Bold))},
            {u"navyPanel"_s,
             look(makeFont(kVerdana, 9.75, Bold), {{{QPalette::Window, navy}, {QPalette::WindowText, Qt::white}}})},
            {u"submit"_s, look(bold)},
            {u"catalogue"_s, look(makeFont(kVerdana, 9), {{{QPalette::WindowText, Qt::white}}})},
            // The substitute for Verdana runs wider than Verdana in bold; a
            // narrower cut keeps the whole link inside its laid-out width.
            {u"catalogueLink"_s, look(makeFont(kVerdana, 9, Bold | Underline | SemiCondensed),
                                      {{{QPalette::WindowText, QColor(255, 255, 0)}}})},
        };
    }();
    return table;
}

void dress(QWidget& widget)
{
    const QVariant name = widget.property("look");
    if (!name.isValid())
        return;
    const auto found = looks().constFind(name.toString());
    Q_ASSERT_X(found != looks().cend(), "applyTheme", "a form names a look the theme does not have");
    if (found == looks().cend())
        return;
    if (found->font)
        widget.setFont(*found->font);
    if (!found->colors.isEmpty()) {
        QPalette palette = widget.palette();
        for (const auto& [role, color] : found->colors)
            palette.setColor(role, color);
        widget.setPalette(palette);
    }
    if (found->fillsBackground)
        widget.setAutoFillBackground(true);
}

// How many pixels of the letters (underline included) of a one-line label's
// text fall outside its box, above and below: the text is drawn as the label
// draws it, into an image with room above and below, where nothing is cut.
std::pair<int, int> clippedInk(const QLabel& label)
{
    const QRect box = label.contentsRect();
    const int room = box.height();
    QImage image(label.width(), label.height() + 2 * room, QImage::Format_Alpha8);
    image.fill(0);
    {
        QPainter painter(&image);
        painter.setFont(label.font());
        painter.setPen(Qt::black);
        painter.drawText(box.translated(0, room), static_cast<int>(label.alignment()), label.text());
    }
    int top = -1;
    int bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const uchar* line = image.constScanLine(y);
        if (std::any_of(line, line + image.width(), [](uchar alpha) { return alpha != 0; })) {
            top = top < 0 ? y : top;
            bottom = y;
        }
    }
    if (top < 0)
        return {0, 0};
    return {qMax(0, box.top() + room - top), qMax(0, bottom - room - box.bottom())};
}

// box moved up or down, as little as needed, to lie within parent's height.
QRect keptInside(QRect box, const QRect& parent)
{
    if (box.top() < parent.top())
        box.moveTop(parent.top());
    if (box.bottom() > parent.bottom())
        box.moveBottom(parent.bottom());
    return box;
}

// The forms are laid out for Latin text. A script with taller letters, such
// as Devanagari, may need a few more pixels than a label's box has: the box
// grows into the free space around it, in the direction its text is aligned
// to, and stays inside its parent. A text that fits leaves the box untouched,
// and English text is never measured.
void makeRoomForText(QLabel& label)
{
    const QString text = label.text();
    // Latin text fits as laid out; measuring it would only slow the start.
    const bool latin = std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x250; });
    if (latin || label.textFormat() == Qt::RichText || !label.parentWidget())
        return;
    const QRect parent = label.parentWidget()->rect();
    const Qt::Alignment vertical = label.alignment() & Qt::AlignVertical_Mask;
    // A line of a taller script first gets its own line's height: in a box
    // shorter than its line, Qt leaves out an underline (a link's) that
    // would fall below the box, so the letters alone could not show it.
    if (!label.wordWrap() && label.sizeHint().height() > label.height()) {
        const int missing = label.sizeHint().height() - label.height();
        const int above = vertical == Qt::AlignVCenter ? missing / 2 : vertical == Qt::AlignBottom ? missing : 0;
        label.setGeometry(keptInside(label.geometry().adjusted(0, -above, 0, missing - above), parent));
    }
    for (int step = 0; step < 8; ++step) {
        int above = 0;
        int below = 0;
        if (label.wordWrap()) {
            const int missing = qMax(0, label.heightForWidth(label.width()) - label.height());
            above = vertical == Qt::AlignVCenter ? missing / 2 : 0;
            below = missing - above;
        } else {
            std::tie(above, below) = clippedInk(label);
            // A centred line moves by half of what the box grows.
            if (vertical == Qt::AlignVCenter)
                above = below = qMax(above, below);
        }
        if (above + below == 0)
            return;
        const QRect box = keptInside(label.geometry().adjusted(0, -above, 0, below), parent);
        if (box == label.geometry())
            return;
        label.setGeometry(box);
    }
}

// Refits a window's labels each time it is shown, once its texts are in.
class TextRoom : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched == parent()) {
            for (QLabel* label : static_cast<QWidget*>(watched)->findChildren<QLabel*>())
                makeRoomForText(*label);
        }
        return false;
    }
};

// The windows' tab pages cover the whole pane, its edge included: each page
// holds one panel that draws its own edge where the pane's would be. Only
// where the pages lie changes; everything is drawn by the program's style.
class PagesOverPaneStyle : public QProxyStyle
{
public:
    explicit PagesOverPaneStyle(QObject* owner)
        : QProxyStyle(QApplication::style()->name())
    {
        setParent(owner);
    }

    QRect subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const override
    {
        return QProxyStyle::subElementRect(element == SE_TabWidgetTabContents ? SE_TabWidgetTabPane : element, option,
                                           widget);
    }
};

// The pages also lie over the foot of the tabs, which reaches into the pane.
void putPagesOverPane(QTabWidget& tabs)
{
    tabs.setStyle(new PagesOverPaneStyle(&tabs));
    if (auto* pages = tabs.findChild<QStackedWidget*>(QString(), Qt::FindDirectChildrenOnly))
        pages->raise();
}

} // namespace

void installFontSubstitutes()
{
    // DejaVu Sans draws every Latin text; it has none of the Indian
    // scripts, so each of them falls to its own face, named here rather than
    // left to fontconfig so that the windows, laid out and checked with them,
    // look the same wherever other fonts of those scripts happen to be
    // installed. Qt opens a face only when a text needs it.
    // The system's own faces for those scripts come first where it has
    // them (Windows); the named ones, shipped with the program where the
    // system does not carry them, stand behind.
    addBundledFonts();
    const QStringList faces = QStringList{latinFace()} + systemScriptFaces() + scriptFaces();
    QFont::insertSubstitutions(QString::fromUtf16(kVerdana), faces);
    QFont::insertSubstitutions(QString::fromUtf16(kSansSerif), faces);
}

void applyTheme(QWidget& window)
{
    window.installEventFilter(new TextRoom(&window));
    dress(window);
    const QList<QWidget*> children = window.findChildren<QWidget*>();
    for (QWidget* child : children) {
        dress(*child);
        if (auto* tabs = qobject_cast<QTabWidget*>(child))
            putPagesOverPane(*tabs);
    }
}

void settleGeometry(QWidget& widget)
{
    if (widget.testAttribute(Qt::WA_PendingMoveEvent)) {
        QMoveEvent moved(widget.pos(), widget.pos());
        QCoreApplication::sendEvent(&widget, &moved);
        widget.setAttribute(Qt::WA_PendingMoveEvent, false);
    }
    if (widget.testAttribute(Qt::WA_PendingResizeEvent)) {
        QResizeEvent resized(widget.size(), QSize());
        QCoreApplication::sendEvent(&widget, &resized);
        widget.setAttribute(Qt::WA_PendingResizeEvent, false);
    }
    // A parent's resize places its children (a scroll area its viewport)
    // before they are visited.
    for (QObject* child : widget.children()) {
        if (child->isWidgetType())
            settleGeometry(*static_cast<QWidget*>(child));
    }
}

void placeWindow(QWidget& window)
{
    if (QLayout* layout = window.layout()) {
        layout->setSizeConstraint(QLayout::SetFixedSize);
        layout->activate();
    }
    const QScreen* screen = window.screen();
    if (!screen)
        return;
    QRect frame = window.frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window.move(frame.topLeft());
}

} // namespace beadstar
