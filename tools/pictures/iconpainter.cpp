// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#include "iconpainter.h"

#include "beadrenderer.h"
#include "imageblur.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

namespace beadstar {

namespace {

QPainterPath star(QPointF centre, double outer, double inner)
{
    QPainterPath path;
    for (int i = 0; i < 10; ++i) {
        const double a = (-90.0 + i * 36.0) * std::numbers::pi / 180.0;
        const double r = i % 2 ? inner : outer;
        const QPointF at = centre + QPointF(std::cos(a), std::sin(a)) * r;
        if (i == 0)
            path.moveTo(at);
        else
            path.lineTo(at);
    }
    path.closeSubpath();
    return path;
}

} // namespace

QImage IconPainter::render(int size) const
{
    // Small icons get wider grooves, or the faces melt into a brown dot.
    BeadRenderer bead(5, 0x1c0a5eedU);
    bead.setGrooveBoost(size <= 32 ? 1.8 : size <= 64 ? 1.3 : 1.0);
    QImage image = bead.render(size, 0.4, 0.44, 0.56);

    const double s = size;
    const QPointF centre(0.73 * s, 0.27 * s);
    const double outer = (size <= 16 ? 0.27 : 0.24) * s;
    const QPainterPath shape = star(centre, outer, outer * 0.45);

    QImage glow(size, size, QImage::Format_ARGB32_Premultiplied);
    glow.fill(Qt::transparent);
    {
        QPainter p(&glow);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 200, 70, 200));
        p.drawPath(shape);
    }
    blurImage(glow, std::max(1, int(std::lround(s / 28.0))));

    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // At the smallest sizes a glow only smudges the star's points.
    if (size > 32)
        p.drawImage(0, 0, glow);
    QRadialGradient gold(centre - QPointF(outer * 0.25, outer * 0.3), outer * 1.1);
    gold.setColorAt(0.0, QColor(255, 250, 210));
    gold.setColorAt(0.45, QColor(255, 214, 80));
    gold.setColorAt(1.0, QColor(222, 140, 20));
    // A dark rim keeps the star apart from the bead at 16 pixels.
    p.setPen(QPen(QColor(70, 30, 0, 220), std::max(0.8, s / 64.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(gold);
    p.drawPath(shape);
    return image;
}

} // namespace beadstar
