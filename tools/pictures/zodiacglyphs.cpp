// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#include "zodiacglyphs.h"

#include <QLineF>

namespace beadstar {

namespace {

// Draws two barbs of the given length, each 38 degrees to one side of the line from tip back
// toward from, so the head points away from from. The path is a separate subpath: barb end, tip,
// other barb end.
void addArrowHead(QPainterPath& path, QPointF tip, QPointF from, double length)
{
    const QLineF shaft(tip, from);
    QLineF side = shaft;
    side.setLength(length);
    side.setAngle(shaft.angle() + 38.0);
    path.moveTo(side.p2());
    path.lineTo(tip);
    side.setAngle(shaft.angle() - 38.0);
    path.lineTo(side.p2());
}

QPainterPath aries()
{
    QPainterPath p;
    // A stem from the bottom up to y -0.2, then two horns mirrored across x = 0. The second moveTo
    // returns to the stem top, so the right horn is not joined to the end of the left one.
    p.moveTo(0, 0.9);
    p.lineTo(0, -0.2);
    p.cubicTo(0, -0.7, -0.25, -0.88, -0.5, -0.86);
    p.cubicTo(-0.82, -0.82, -0.9, -0.45, -0.72, -0.25);
    p.moveTo(0, -0.2);
    p.cubicTo(0, -0.7, 0.25, -0.88, 0.5, -0.86);
    p.cubicTo(0.82, -0.82, 0.9, -0.45, 0.72, -0.25);
    return p;
}

QPainterPath taurus()
{
    QPainterPath p;
    // A circle of radius 0.52 spanning y -0.16 to 0.88, with the horn curve above it. addEllipse
    // closes its own subpath, so the horns need their own moveTo.
    p.addEllipse(QPointF(0, 0.36), 0.52, 0.52);
    p.moveTo(-0.86, -0.86);
    p.cubicTo(-0.62, -0.1, 0.62, -0.1, 0.86, -0.86);
    return p;
}

QPainterPath gemini()
{
    QPainterPath p;
    // Two bars bowing toward the centre, plus two pillars. The top bar passes x = -0.34 near y
    // -0.72, so the round caps of pillars ending at ±0.67 nearly meet the bars.
    p.moveTo(-0.78, -0.86);
    p.quadTo(0, -0.52, 0.78, -0.86);
    p.moveTo(-0.78, 0.86);
    p.quadTo(0, 0.52, 0.78, 0.86);
    p.moveTo(-0.34, -0.67);
    p.lineTo(-0.34, 0.67);
    p.moveTo(0.34, -0.67);
    p.lineTo(0.34, 0.67);
    return p;
}

QPainterPath cancer()
{
    QPainterPath p;
    // Two circles of radius 0.22, point-symmetric about the origin. Each tail starts at its
    // circle's outer edge, for example -0.28 - 0.22 = -0.5.
    p.addEllipse(QPointF(-0.45, -0.28), 0.22, 0.22);
    p.moveTo(-0.45, -0.5);
    p.cubicTo(0.0, -0.78, 0.62, -0.66, 0.88, -0.3);
    p.addEllipse(QPointF(0.45, 0.28), 0.22, 0.22);
    p.moveTo(0.45, 0.5);
    p.cubicTo(0.0, 0.78, -0.62, 0.66, -0.88, 0.3);
    return p;
}

QPainterPath leo()
{
    QPainterPath p;
    // The tail starts at (-0.22, 0.12), which lies about 0.3 from the circle's centre, so it
    // leaves the circle's rim.
    p.addEllipse(QPointF(-0.48, 0.28), 0.3, 0.3);
    p.moveTo(-0.22, 0.12);
    p.cubicTo(-0.38, -0.62, 0.46, -1.0, 0.52, -0.32);
    p.cubicTo(0.56, 0.16, 0.18, 0.46, 0.4, 0.78);
    p.cubicTo(0.54, 0.96, 0.8, 0.88, 0.86, 0.68);
    return p;
}

// The m shared by Virgo and Scorpio; returns where the third leg ends.
QPointF addM(QPainterPath& p, double bottom)
{
    // A short serif, then the left leg. Each arch starts at y -0.26 on the leg before it. The pen
    // ends at the returned point, so a caller's next curve continues from the third leg.
    p.moveTo(-0.86, -0.5);
    p.lineTo(-0.66, -0.62);
    p.lineTo(-0.66, 0.7);
    p.moveTo(-0.66, -0.26);
    p.cubicTo(-0.56, -0.78, -0.14, -0.78, -0.14, -0.26);
    p.lineTo(-0.14, 0.7);
    p.moveTo(-0.14, -0.26);
    p.cubicTo(-0.04, -0.78, 0.38, -0.78, 0.38, -0.26);
    p.lineTo(0.38, bottom);
    return {0.38, bottom};
}

QPainterPath virgo()
{
    QPainterPath p;
    // The third leg stops at y 0.3, and the loop is drawn on from there.
    addM(p, 0.3);
    p.cubicTo(0.38, 0.82, 0.9, 0.5, 0.82, 0.08);
    p.cubicTo(0.76, -0.24, 0.4, 0.1, 0.28, 0.4);
    p.cubicTo(0.2, 0.62, 0.1, 0.82, -0.04, 0.92);
    return p;
}

QPainterPath libra()
{
    QPainterPath p;
    // A base line at y 0.66 and an upper bar at y 0.26, broken by an arch from x -0.34 to 0.34
    // that rises to y -0.76.
    p.moveTo(-0.88, 0.66);
    p.lineTo(0.88, 0.66);
    p.moveTo(-0.88, 0.26);
    p.lineTo(-0.34, 0.26);
    p.cubicTo(-0.7, -0.3, -0.38, -0.76, 0, -0.76);
    p.cubicTo(0.38, -0.76, 0.7, -0.3, 0.34, 0.26);
    p.lineTo(0.88, 0.26);
    return p;
}

QPainterPath scorpio()
{
    QPainterPath p;
    addM(p, 0.46);
    p.cubicTo(0.38, 0.86, 0.7, 0.86, 0.86, 0.56);
    // The from point lies near the tail's last control point (0.7, 0.86), so the head follows the
    // tail's final direction.
    addArrowHead(p, QPointF(0.86, 0.56), QPointF(0.7, 0.84), 0.3);
    return p;
}

QPainterPath sagittarius()
{
    QPainterPath p;
    // A diagonal from corner to corner, a head of two lines along the top and right edges, and a
    // crossbar perpendicular to the diagonal.
    p.moveTo(-0.82, 0.82);
    p.lineTo(0.82, -0.82);
    p.moveTo(0.12, -0.82);
    p.lineTo(0.82, -0.82);
    p.lineTo(0.82, -0.12);
    p.moveTo(-0.56, -0.04);
    p.lineTo(0.04, 0.56);
    return p;
}

QPainterPath capricorn()
{
    QPainterPath p;
    p.moveTo(-0.9, -0.6);
    p.lineTo(-0.78, -0.66);
    p.lineTo(-0.42, 0.5);
    p.lineTo(-0.08, -0.48);
    p.cubicTo(0.02, -0.78, 0.32, -0.66, 0.28, -0.16);
    p.lineTo(0.24, 0.36);
    p.cubicTo(0.2, 0.86, 0.84, 0.88, 0.84, 0.46);
    p.cubicTo(0.84, 0.06, 0.32, 0.1, 0.26, 0.46);
    p.cubicTo(0.2, 0.8, 0.0, 0.92, -0.22, 0.86);
    return p;
}

QPainterPath aquarius()
{
    QPainterPath p;
    // Two zigzags of five segments. Each steps 0.344 in x, so -0.86 + 5 × 0.344 = 0.86. Odd steps
    // rise to y - 0.16 and even steps fall to y + 0.16.
    for (double y : {-0.26, 0.34}) {
        p.moveTo(-0.86, y + 0.16);
        for (int i = 1; i <= 5; ++i)
            p.lineTo(-0.86 + i * 0.344, y + (i % 2 ? -0.16 : 0.16));
    }
    return p;
}

QPainterPath pisces()
{
    QPainterPath p;
    // Two arcs bowing inward, joined by a bar at y 0.
    p.moveTo(-0.62, -0.86);
    p.cubicTo(-0.14, -0.46, -0.14, 0.46, -0.62, 0.86);
    p.moveTo(0.62, -0.86);
    p.cubicTo(0.14, -0.46, 0.14, 0.46, 0.62, 0.86);
    p.moveTo(-0.56, 0);
    p.lineTo(0.56, 0);
    return p;
}

} // namespace

QPainterPath zodiacGlyph(int index)
{
    switch (index) {
    case 0:
        return aries();
    case 1:
        return taurus();
    case 2:
        return gemini();
    case 3:
        return cancer();
    case 4:
        return leo();
    case 5:
        return virgo();
    case 6:
        return libra();
    case 7:
        return scorpio();
    case 8:
        return sagittarius();
    case 9:
        return capricorn();
    case 10:
        return aquarius();
    case 11:
        return pisces();
    // Any index outside 0 to 11 gives an empty path.
    default:
        return {};
    }
}

} // namespace beadstar
