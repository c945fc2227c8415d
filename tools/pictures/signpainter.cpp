// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#include "signpainter.h"

#include "imageblur.h"
#include "signfigure.h"
#include "zodiacglyphs.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QRandomGenerator>

#include <cmath>
#include <numbers>

namespace beadstar {

namespace {

// All drawing uses a 200 × 200 reference square, which render scales to the requested size. The
// ring, figure and badge positions below are in those units.
constexpr double referenceSize = 200.0;
const QPointF ringCentre(100.0, 94.0);
constexpr double ringRadius = 84.0;
const QPointF figureCentre(100.0, 90.0);
const QPointF badgeCentre(100.0, 176.0);
constexpr double badgeRadius = 19.0;

QColor withAlpha(QColor c, int alpha)
{
    c.setAlpha(alpha);
    return c;
}

} // namespace

// index % 4 picks the element, so signs cycle fire, earth, air, water. A negative index gives a
// negative remainder and falls through to the water default.
SignPainter::SignPainter(int index)
    : m_index(index)
    , m_palette(paletteFor(index % 4))
{}

SignPainter::Palette SignPainter::paletteFor(int element)
{
    switch (element) {
    case 0: // fire
        return {QColor(255, 214, 110), QColor(246, 108, 36), QColor(150, 28, 12),
                QColor(236, 92, 28),   QColor(110, 14, 6),   QColor(255, 96, 24)};
    case 1: // earth
        return {QColor(232, 214, 132), QColor(140, 178, 72), QColor(92, 62, 30),
                QColor(120, 150, 56),  QColor(96, 60, 26),   QColor(120, 168, 60)};
    case 2: // air
        return {QColor(255, 244, 170), QColor(120, 196, 255), QColor(40, 90, 170),
                QColor(250, 222, 110), QColor(60, 136, 210),  QColor(120, 190, 255)};
    default: // water
        return {QColor(176, 252, 240), QColor(40, 188, 206), QColor(18, 54, 140),
                QColor(40, 170, 196),  QColor(16, 46, 132),  QColor(30, 150, 230)};
    }
}

QImage SignPainter::render(int size) const
{
    // A size of 400 gives a scale of 2, so every reference unit, pen widths included, becomes 2
    // pixels.
    const double scale = size / referenceSize;
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(scale, scale);

        QRadialGradient halo(ringCentre, 100.0);
        halo.setColorAt(0.0, withAlpha(m_palette.glow, 70));
        halo.setColorAt(0.55, withAlpha(m_palette.glow, 26));
        halo.setColorAt(1.0, withAlpha(m_palette.glow, 0));
        p.fillRect(QRectF(0, 0, referenceSize, referenceSize), halo);

        // The generator is seeded from the sign index, so a given sign gets the same star field on
        // every render.
        QRandomGenerator random(0xbead0000U + quint32(m_index));
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 60; ++i) {
            const QPointF at(random.generateDouble() * referenceSize, random.generateDouble() * referenceSize);
            // Multiplying two uniform draws favours small stars: radii fall in 0.35–1.25, mostly
            // near the low end. Alpha is 50–219, and every third star takes the palette's light
            // colour.
            const double r = 0.35 + random.generateDouble() * random.generateDouble() * 0.9;
            const int alpha = 50 + int(random.bounded(170));
            p.setBrush(i % 3 == 0 ? withAlpha(m_palette.light, alpha) : QColor(255, 255, 255, alpha));
            p.drawEllipse(at, r, r);
        }

        QLinearGradient ringShade(QPointF(20, 10), QPointF(180, 190));
        ringShade.setColorAt(0.0, m_palette.light);
        ringShade.setColorAt(0.5, m_palette.main);
        ringShade.setColorAt(1.0, m_palette.deep);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QBrush(ringShade), 1.6));
        p.drawEllipse(ringCentre, ringRadius, ringRadius);
        p.setPen(QPen(withAlpha(m_palette.main, 110), 0.6));
        p.drawEllipse(ringCentre, ringRadius - 4.5, ringRadius - 4.5);
        // Twelve marks around the ring, one per sign, as on a zodiac wheel;
        // this sign's mark is the brightest.
        p.setPen(Qt::NoPen);
        for (int k = 0; k < 12; ++k) {
            // Mark k sits at k·30° − 105°, measured clockwise from +x on screen, so mark 0 is 15°
            // anticlockwise of straight up. Its radius of 81.75 lies halfway between the ring
            // lines at 84 and 79.5.
            const double a = (k * 30.0 - 90.0 - 15.0) * std::numbers::pi / 180.0;
            const QPointF at = ringCentre + QPointF(std::cos(a), std::sin(a)) * (ringRadius - 2.25);
            p.setBrush(k == m_index ? m_palette.light : withAlpha(m_palette.main, 150));
            const double r = k == m_index ? 1.6 : 0.9;
            p.drawEllipse(at, r, r);
        }

        // The gradient centre is shifted up and left of the badge, so the badge is lit from that
        // side.
        QRadialGradient badge(badgeCentre - QPointF(4, 5), badgeRadius * 1.4);
        badge.setColorAt(0.0, m_palette.deep.darker(150));
        badge.setColorAt(1.0, QColor(6, 6, 8));
        p.setBrush(badge);
        p.setPen(QPen(QBrush(ringShade), 1.5));
        p.drawEllipse(badgeCentre, badgeRadius, badgeRadius);
    }

    // The line art goes on its own layer so that a blurred copy of it can
    // light up the ground as a glow.
    QImage art(size, size, QImage::Format_ARGB32_Premultiplied);
    // The layer starts transparent, so only the drawn art carries alpha into the glow and the
    // final composite.
    art.fill(Qt::transparent);
    {
        QPainter p(&art);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(scale, scale);

        const SignFigure figure = signFigure(m_index);
        // save and restore bracket the figure's translation, so the badge glyph below starts again
        // from the scaled reference frame.
        p.save();
        p.translate(figureCentre);
        QLinearGradient fill(QPointF(0, -62), QPointF(0, 62));
        fill.setColorAt(0.0, withAlpha(m_palette.fillTop, 190));
        fill.setColorAt(1.0, withAlpha(m_palette.fillBottom, 150));
        QLinearGradient line(QPointF(-40, -62), QPointF(40, 62));
        line.setColorAt(0.0, m_palette.light);
        line.setColorAt(1.0, m_palette.main);
        p.setPen(Qt::NoPen);
        p.setBrush(fill);
        // Drawing order is fill, then outline, then detail, then solid marks, so lines and eyes
        // sit over the translucent fill.
        p.drawPath(figure.body);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QBrush(line), 2.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(figure.outline);
        p.setPen(QPen(QBrush(line), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(figure.detail);
        p.setPen(Qt::NoPen);
        p.setBrush(m_palette.light);
        p.drawPath(figure.solid);
        p.restore();

        p.translate(badgeCentre);
        p.scale(11.5, 11.5);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(m_palette.light, 2.6 / 11.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(zodiacGlyph(m_index));
    }

    QImage glow = art;
    // The blur radius is 4 reference units in pixels, for example 8 at size 400.
    blurImage(glow, int(std::lround(4.0 * scale)));
    {
        QPainter p(&image);
        // Plus adds the blurred art's colour onto the ground so it brightens it. The sharp art
        // then goes over it with normal blending.
        p.setCompositionMode(QPainter::CompositionMode_Plus);
        p.drawImage(0, 0, glow);
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        p.drawImage(0, 0, art);
    }
    // Drops the alpha channel, which the opaque black fill has already made redundant.
    return image.convertToFormat(QImage::Format_RGB32);
}

} // namespace beadstar
