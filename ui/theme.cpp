#include "theme.h"

#include <QLayout>
#include <QPalette>
#include <QScreen>
#include <QWidget>

#include <QHash>
#include <QList>
#include <QVariant>

#include <initializer_list>
#include <optional>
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

} // namespace

void installFontSubstitutes()
{
    QFont::insertSubstitution(QString::fromUtf16(kVerdana), u"DejaVu Sans"_s);
    QFont::insertSubstitution(QString::fromUtf16(kSansSerif), u"DejaVu Sans"_s);
}

void applyTheme(QWidget& window)
{
    dress(window);
    const QList<QWidget*> children = window.findChildren<QWidget*>();
    for (QWidget* child : children)
        dress(*child);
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
