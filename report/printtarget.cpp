// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#include "report/printtarget.h"

#include <QTextDocument>

#include <algorithm>
#include <cmath>

namespace beadstar {

namespace {

// Body text on paper should reach at least the contrast that small print on
// screen is expected to have.
constexpr double kMinimumContrast = 4.5;
constexpr double kLightnessStep = 0.01;

double linearChannel(double channel)
{
    return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double relativeLuminance(const QColor& color)
{
    const QColor rgb = color.toRgb();
    return 0.2126 * linearChannel(rgb.redF()) + 0.7152 * linearChannel(rgb.greenF()) +
           0.0722 * linearChannel(rgb.blueF());
}

} // namespace

double contrastRatio(const QColor& a, const QColor& b)
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor printColor(const QColor& screenColor)
{
    const QColor hsl = screenColor.toHsl();
    // Grey has no hue of its own; Qt reports it as -1.
    const float hue = std::max(hsl.hslHueF(), 0.0f);
    const float saturation = hsl.hslHueF() < 0 ? 0.0f : hsl.hslSaturationF();
    // Mirroring keeps the light greys apart as darker greys (white becomes
    // black) instead of collapsing them all to one shade.
    double lightness = std::min<double>(hsl.lightnessF(), 1.0 - hsl.lightnessF());
    QColor result = QColor::fromHslF(hue, saturation, static_cast<float>(lightness));
    while (contrastRatio(result, Qt::white) < kMinimumContrast && lightness > 0.0) {
        lightness = std::max(0.0, lightness - kLightnessStep);
        result = QColor::fromHslF(hue, saturation, static_cast<float>(lightness));
    }
    return result.toRgb();
}

PrintTarget::PrintTarget(QTextDocument& document)
    : m_document(document, {}, PictureResolution::Paper)
{}

void PrintTarget::setReadOnly(bool) {}

void PrintTarget::clear() {}

void PrintTarget::setColor(const QColor& color)
{
    m_document.setColor(printColor(color));
}

void PrintTarget::setBold(bool bold)
{
    m_document.setBold(bold);
}

void PrintTarget::insertText(const QString& text)
{
    m_document.insertText(text);
}

void PrintTarget::insertPicture(int beadNumber)
{
    m_document.insertPicture(beadNumber);
}

} // namespace beadstar
