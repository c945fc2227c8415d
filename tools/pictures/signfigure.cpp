// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#include "signfigure.h"

#include <QLineF>
#include <QPolygonF>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <numbers>

namespace beadstar {

namespace {

constexpr double pi = std::numbers::pi;

QPainterPath mirrored(const QPainterPath& path)
{
    // Reflects across the y axis (x → -x), turning a left-hand part into its right-hand twin.
    return QTransform::fromScale(-1, 1).map(path);
}

// Collects paths without merging them: QPainterPath's + is a boolean union,
// which would close every open stroke into a sliver.
QPainterPath strokes(std::initializer_list<QPainterPath> parts)
{
    QPainterPath all;
    for (const QPainterPath& part : parts)
        all.addPath(part);
    return all;
}

QPainterPath withMirror(const QPainterPath& path)
{
    return strokes({path, mirrored(path)});
}

QPainterPath ellipse(QPointF centre, double rx, double ry)
{
    QPainterPath p;
    p.addEllipse(centre, rx, ry);
    return p;
}

// A shape of varying width laid along `spine`, as a brush stroke would leave
// it: width(t) for t from 0 at the start to 1 at the end.
QPainterPath tapered(const QPainterPath& spine, const std::function<double(double)>& width, int samples = 72)
{
    // left collects the edge on one side of the spine from start to end. right is built by
    // prepending, so it runs from end to start, and left + right traces one closed loop around the
    // stroke.
    QPolygonF left, right;
    for (int i = 0; i <= samples; ++i) {
        const double t = double(i) / samples;
        const QPointF at = spine.pointAtPercent(t);
        const double a = spine.angleAtPercent(t) * pi / 180.0;
        // angleAtPercent counts counter-clockwise with y up.
        const QPointF normal(-std::sin(a), -std::cos(a));
        // The normal is perpendicular to the direction of travel (cos a, -sin a) in y-down
        // coordinates. Half the width goes out on each side: the ram horn's width of 18 at t = 0
        // puts its edges 9 units either side of the spine.
        const double w = width(t) / 2.0;
        left << at + normal * w;
        right.prepend(at - normal * w);
    }
    QPainterPath p;
    // The closed polygon has 2·(samples + 1) points; the default 72 samples gives 146.
    p.addPolygon(left + right);
    p.closeSubpath();
    return p;
}

// Builds a polyline of 91 points whose angle (in radians) advances by turns full circles while the
// radius moves linearly from r0 to r1. With y down, a positive turns value winds clockwise on
// screen.
QPainterPath spiral(QPointF centre, double startAngle, double turns, double r0, double r1)
{
    QPainterPath p;
    constexpr int steps = 90;
    for (int i = 0; i <= steps; ++i) {
        const double t = double(i) / steps;
        const double a = startAngle + turns * 2.0 * pi * t;
        const double r = r0 + (r1 - r0) * t;
        const QPointF at = centre + QPointF(std::cos(a), std::sin(a)) * r;
        if (i == 0)
            p.moveTo(at);
        else
            p.lineTo(at);
    }
    return p;
}

// Small cross strokes over a tapered shape, like the rings on a horn.
QPainterPath ridges(const QPainterPath& spine, const std::function<double(double)>& width, int count, double from,
                    double to)
{
    QPainterPath p;
    for (int i = 0; i < count; ++i) {
        // Each ridge sits at the midpoint of one of count equal slices of [from, to]. For count 9
        // over 0.05–0.75 the first ridge is at t ≈ 0.089 and the last at t ≈ 0.711.
        const double t = from + (to - from) * (i + 0.5) / count;
        const QPointF at = spine.pointAtPercent(t);
        const double a = spine.angleAtPercent(t) * pi / 180.0;
        const QPointF normal(-std::sin(a), -std::cos(a));
        // Each ridge covers 80% of the half-width, so it stops short of the tapered edges.
        const double w = width(t) / 2.0 * 0.8;
        p.moveTo(at + normal * w);
        p.lineTo(at - normal * w);
    }
    return p;
}

// Draws a four-pointed star of radius r. Each quadratic arc from one tip to the next uses the
// centre as its control point, pulling the sides inward.
QPainterPath sparkle(QPointF c, double r)
{
    QPainterPath p;
    p.moveTo(c + QPointF(0, -r));
    p.quadTo(c, c + QPointF(r, 0));
    p.quadTo(c, c + QPointF(0, r));
    p.quadTo(c, c + QPointF(-r, 0));
    p.quadTo(c, c + QPointF(0, -r));
    return p;
}

SignFigure ram()
{
    SignFigure f;
    QPainterPath face;
    face.moveTo(-17, -30);
    face.cubicTo(-22, -4, -15, 22, -9, 40);
    face.quadTo(0, 49, 9, 40);
    face.cubicTo(15, 22, 22, -4, 17, -30);
    face.quadTo(0, -40, -17, -30);
    face.closeSubpath();

    // The horn spine starts 25 units from a point left of the face and curls 1.15 turns,
    // anticlockwise on screen, inward to radius 6. Its width falls from 18 at the root to 3 at the
    // tip.
    const QPainterPath spine = spiral(QPointF(-36, -12), -0.55, -1.15, 25, 6);
    auto width = [](double t) {
        return 15.0 * (1.0 - t) + 3.0;
    };
    const QPainterPath horn = tapered(spine, width);

    QPainterPath ear;
    ear.moveTo(-18, -12);
    ear.quadTo(-34, -2, -46, 10);
    ear.quadTo(-30, 10, -17, 0);

    // body is the filled union used for the translucent fill. outline keeps face, horns and ears
    // as separate subpaths, so each is stroked in full.
    f.body = face + withMirror(horn) + withMirror(ear);
    f.outline = strokes({face, withMirror(horn), withMirror(ear)});
    // The ridges reuse the horn's spine and width function, so they line up with the tapered horn
    // and are mirrored with it.
    f.detail = withMirror(ridges(spine, width, 9, 0.05, 0.75));
    QPainterPath muzzle;
    muzzle.moveTo(-8, 34);
    muzzle.quadTo(-4, 30, -2, 35);
    muzzle.moveTo(-10, 16);
    muzzle.quadTo(-6, 24, -8, 30);
    f.detail.addPath(withMirror(muzzle));
    QPainterPath brow;
    brow.moveTo(-12, -18);
    brow.quadTo(0, -24, 12, -18);
    f.detail.addPath(brow);
    // Eyes on both sides.
    f.solid = withMirror(ellipse(QPointF(-10, -6), 3.2, 2.0));
    return f;
}

SignFigure bull()
{
    SignFigure f;
    QPainterPath head;
    head.moveTo(-24, -24);
    head.cubicTo(-30, 0, -22, 20, -18, 34);
    head.quadTo(0, 50, 18, 34);
    head.cubicTo(22, 20, 30, 0, 24, -24);
    head.quadTo(0, -36, -24, -24);
    head.closeSubpath();

    QPainterPath horn;
    // The horn is a closed crescent from the top of the head out to its tip at (-54, -64) and
    // back.
    horn.moveTo(-20, -28);
    horn.cubicTo(-46, -24, -60, -40, -54, -64);
    horn.cubicTo(-50, -48, -40, -40, -20, -40);
    horn.closeSubpath();

    QPainterPath ear;
    ear.moveTo(-25, -16);
    ear.quadTo(-46, -22, -56, -8);
    ear.quadTo(-40, -2, -25, -6);
    ear.closeSubpath();

    // The muzzle ellipse is stroked in outline but not added to body, so it adds no fill of its
    // own.
    const QPainterPath muzzle = ellipse(QPointF(0, 34), 19, 12);
    f.body = head + withMirror(horn) + withMirror(ear);
    f.outline = strokes({head, withMirror(horn), withMirror(ear), muzzle});
    QPainterPath tuft;
    tuft.moveTo(-10, -26);
    tuft.quadTo(-4, -18, 0, -28);
    tuft.quadTo(4, -18, 10, -26);
    QPainterPath ring;
    ring.addEllipse(QPointF(0, 46), 7, 5);
    // The lambda is called at once to build one crease line beside the horn, which is then
    // mirrored to both sides.
    f.detail = strokes({tuft, withMirror([] {
                            QPainterPath p;
                            p.moveTo(-30, -28);
                            p.quadTo(-42, -34, -48, -50);
                            return p;
                        }())});
    f.detail.addPath(ring);
    // Eyes plus nostrils on the muzzle.
    f.solid = withMirror(ellipse(QPointF(-13, -2), 3.4, 2.4)) + withMirror(ellipse(QPointF(-7, 34), 2.6, 3.4));
    return f;
}

SignFigure twins()
{
    SignFigure f;
    // Each pass draws one twin centred at x. outline is rebuilt from its previous value, so parts
    // from the earlier pass stay as separate subpaths.
    for (double x : {-22.0, 22.0}) {
        QPainterPath robe;
        robe.moveTo(x - 13, -18);
        robe.quadTo(x, -25, x + 13, -18);
        robe.cubicTo(x + 16, 6, x + 18, 30, x + 20, 52);
        robe.quadTo(x, 56, x - 20, 52);
        robe.cubicTo(x - 18, 30, x - 16, 6, x - 13, -18);
        robe.closeSubpath();
        const QPainterPath head = ellipse(QPointF(x, -36), 10, 11);
        f.body += robe + head;
        f.outline = strokes({f.outline, robe, head});
        QPainterPath fold;
        fold.moveTo(x - 4, 0);
        fold.quadTo(x - 6, 26, x - 9, 50);
        fold.moveTo(x + 4, 0);
        fold.quadTo(x + 6, 26, x + 9, 50);
        f.detail.addPath(fold);
        // The outer arm hangs, the inner one reaches for the other twin's hand.
        const double outer = x < 0 ? -1.0 : 1.0;
        QPainterPath arm;
        // outer is -1 for the left twin and +1 for the right. arm bends away from the pair, and
        // reach ends at (0, 8), where both twins' reaches meet.
        arm.moveTo(x + outer * 12, -14);
        arm.quadTo(x + outer * 22, 8, x + outer * 20, 24);
        f.outline.addPath(arm);
        QPainterPath reach;
        reach.moveTo(x - outer * 12, -14);
        reach.quadTo(x - outer * 10, 4, 0, 8);
        f.outline.addPath(reach);
        // A star above each head.
        f.solid += sparkle(QPointF(x, -60), 6);
    }
    // A dot over the point where both reaching arms end.
    f.solid += ellipse(QPointF(0, 8), 3, 3);
    return f;
}

SignFigure crab()
{
    SignFigure f;
    const QPainterPath shell = ellipse(QPointF(0, 12), 30, 21);
    QPainterPath claws, legs;
    for (double side : {-1.0, 1.0}) {
        // Each claw is an upright ellipse with a triangular notch cut from its top to open the
        // pincer.
        QPainterPath pincer = ellipse(QPointF(side * 42, -34), 11, 15);
        QPainterPath notch;
        notch.moveTo(side * 42, -30);
        notch.lineTo(side * 36, -56);
        notch.lineTo(side * 50, -54);
        notch.closeSubpath();
        pincer = pincer.subtracted(notch);
        claws += pincer;
        QPainterPath arm;
        arm.moveTo(side * 24, 0);
        arm.quadTo(side * 40, -4, side * 40, -20);
        legs.addPath(arm);
        // Three walking legs per side, each a two-segment line. Successive legs start 8 units
        // lower at the shell and end 14 units lower at the foot.
        for (int i = 0; i < 3; ++i) {
            QPainterPath leg;
            leg.moveTo(side * 27, 10 + i * 8);
            leg.lineTo(side * 46, 6 + i * 14);
            leg.lineTo(side * 54, 20 + i * 14);
            legs.addPath(leg);
        }
        QPainterPath stalk;
        stalk.moveTo(side * 8, -7);
        stalk.lineTo(side * 11, -17);
        legs.addPath(stalk);
    }
    f.body = shell + claws;
    // The outline strokes the merged silhouette of shell and claws, so no edge shows where they
    // overlap. Arms, legs and eye stalks stay open strokes.
    f.outline = strokes({shell.united(claws), legs});
    QPainterPath pattern;
    pattern.moveTo(-18, 4);
    pattern.quadTo(0, -4, 18, 4);
    pattern.moveTo(-12, 20);
    pattern.quadTo(0, 26, 12, 20);
    pattern.moveTo(0, 0);
    pattern.lineTo(0, 28);
    f.detail = pattern;
    // Eyes just above the tips of the stalks at (±11, -17).
    f.solid = ellipse(QPointF(-11, -19), 3, 3) + ellipse(QPointF(11, -19), 3, 3);
    return f;
}

SignFigure lion()
{
    SignFigure f;
    QPainterPath mane;
    constexpr int flames = 14;
    // Fourteen flames run round the head, starting at the top (-π/2). Flame i spans angles a0 to
    // a2, with its tip at a1 + 0.12 rad and 60 units out. The bases sit on an ellipse 36 wide and
    // 38 tall, 4 units below the origin. moveTo is called only for the first flame, so the whole
    // mane is one continuous subpath.
    for (int i = 0; i < flames; ++i) {
        const double a0 = -pi / 2 + i * 2 * pi / flames;
        const double a1 = a0 + pi / flames;
        const double a2 = a0 + 2 * pi / flames;
        const QPointF p0(std::cos(a0) * 36, std::sin(a0) * 38 + 4);
        const QPointF tip(std::cos(a1 + 0.12) * 60, std::sin(a1 + 0.12) * 60 + 4);
        const QPointF p2(std::cos(a2) * 36, std::sin(a2) * 38 + 4);
        if (i == 0)
            mane.moveTo(p0);
        // The outer control point sits 0.2 rad before the tip angle, so each flame's leading edge
        // bulges and the flame leans to one side.
        const QPointF bulge(std::cos(a1 - 0.2) * 56, std::sin(a1 - 0.2) * 56 + 4);
        mane.quadTo(bulge, tip);
        mane.quadTo(QPointF(std::cos(a2) * 46, std::sin(a2) * 46 + 4), p2);
    }
    mane.closeSubpath();

    QPainterPath face;
    face.moveTo(0, -28);
    face.cubicTo(-26, -28, -30, -2, -22, 16);
    face.quadTo(-12, 36, 0, 38);
    face.quadTo(12, 36, 22, 16);
    face.cubicTo(30, -2, 26, -28, 0, -28);
    face.closeSubpath();
    // Two ear circles at the top corners of the face.
    const QPainterPath ears = ellipse(QPointF(-21, -24), 7, 7) + ellipse(QPointF(21, -24), 7, 7);

    f.body = mane.subtracted(face) + face;
    // ears.subtracted(face) keeps only the part of each ear circle outside the face, so no arc is
    // stroked across it. The ears are left out of body.
    f.outline = strokes({mane, face, ears.subtracted(face)});
    QPainterPath features;
    features.moveTo(-7, 10);
    features.lineTo(7, 10);
    features.lineTo(0, 17);
    features.closeSubpath();
    features.moveTo(0, 17);
    features.lineTo(0, 22);
    features.quadTo(-5, 27, -10, 24);
    features.moveTo(0, 22);
    features.quadTo(5, 27, 10, 24);
    features.moveTo(-6, -10);
    features.quadTo(-4, 4, -5, 9);
    features.moveTo(6, -10);
    features.quadTo(4, 4, 5, 9);
    f.detail = features;
    QPainterPath eye;
    eye.moveTo(-15, -6);
    eye.quadTo(-10, -11, -5, -6);
    eye.quadTo(-10, -3, -15, -6);
    // Almond-shaped eyes plus two whisker dots on each cheek.
    f.solid = withMirror(eye) + withMirror(ellipse(QPointF(-12, 20), 1.2, 1.2)) +
              withMirror(ellipse(QPointF(-16, 17), 1.2, 1.2));
    return f;
}

// One ear of wheat along the +y axis from the origin upwards.
void addWheatEar(SignFigure& f, const QTransform& place)
{
    // Every part is built in the ear's own frame, with the base at the origin and the tip at y =
    // -138, and then mapped through place. The stalk goes to outline only.
    QPainterPath stalk;
    stalk.moveTo(0, 0);
    stalk.quadTo(2, -50, 0, -92);
    f.outline.addPath(place.map(stalk));
    QPainterPath grains;
    // Seven pairs of grains run from y = -62 to y = -113, 8.5 units apart. Each pair is 6% smaller
    // than the one below, down to 0.64 of full size.
    for (int i = 0; i < 7; ++i) {
        const double y = -62 - i * 8.5;
        const double size = 1.0 - i * 0.06;
        for (double side : {-1.0, 1.0}) {
            QPainterPath grain;
            grain.moveTo(0, y + 6);
            grain.quadTo(side * 9 * size, y + 2, side * 8 * size, y - 8 * size);
            grain.quadTo(side * 1, y - 2, 0, y + 6);
            grain.closeSubpath();
            grains.addPath(grain);
            // The awn is a thin detail stroke from near the grain's tip reaching outward and up.
            QPainterPath awn;
            awn.moveTo(side * 7 * size, y - 6 * size);
            awn.lineTo(side * 14 * size, y - 20 * size);
            f.detail.addPath(place.map(awn));
        }
    }
    QPainterPath top;
    top.moveTo(0, -120);
    top.quadTo(4, -128, 0, -138);
    top.quadTo(-4, -128, 0, -120);
    grains.addPath(top);
    // The grains and the top kernel are both filled and outlined.
    f.body += place.map(grains);
    f.outline.addPath(place.map(grains));
}

SignFigure wheat()
{
    SignFigure f;
    const QPointF root(0, 62);
    // Three ears fan out from one root: the centre ear is upright, and the side ears are tilted
    // 24° either way and shrunk to 0.88.
    for (double angle : {-24.0, 0.0, 24.0}) {
        // QTransform applies later calls to a point first: scale, then rotate about the ear's
        // base, then move the base to root. The upright ear's tip lands at y = 62 − 138 = -76.
        QTransform place;
        place.translate(root.x(), root.y());
        place.rotate(angle);
        place.scale(angle == 0.0 ? 1.0 : 0.88, angle == 0.0 ? 1.0 : 0.88);
        addWheatEar(f, place);
    }
    // Leaves spread left from the stems, mirrored to the right.
    QPainterPath leaf;
    leaf.moveTo(0, 50);
    leaf.cubicTo(-14, 34, -30, 30, -40, 10);
    leaf.cubicTo(-24, 22, -10, 26, 0, 40);
    leaf.closeSubpath();
    f.body += withMirror(leaf);
    f.outline.addPath(withMirror(leaf));
    // Two short arcs binding the stems together just above the leaves.
    QPainterPath band;
    band.moveTo(-7, 46);
    band.quadTo(0, 50, 7, 46);
    band.moveTo(-7, 40);
    band.quadTo(0, 44, 7, 40);
    f.outline.addPath(band);
    return f;
}

SignFigure scales()
{
    SignFigure f;
    QPainterPath frame;
    // A post runs from the top knob down to the base, and a beam arcs up to y = -36 at its middle.
    frame.moveTo(0, -40);
    frame.lineTo(0, 44);
    frame.moveTo(-52, -30);
    frame.quadTo(0, -42, 52, -30);
    f.outline.addPath(frame);
    QPainterPath base;
    base.moveTo(-26, 56);
    base.lineTo(26, 56);
    base.quadTo(12, 50, 8, 42);
    base.lineTo(-8, 42);
    base.quadTo(-12, 50, -26, 56);
    base.closeSubpath();
    QPainterPath knob = ellipse(QPointF(0, -46), 5.5, 5.5);
    QPainterPath pans, chains;
    // For each pan at x = ±48, the hanger point sits 2 units further out, at (±50, -30) near the
    // beam's ends. Two chains run from it down to the pan's rim at x ± 19, and a small bead marks
    // it.
    for (double x : {-48.0, 48.0}) {
        QPainterPath pan;
        pan.moveTo(x - 20, 8);
        pan.quadTo(x, 30, x + 20, 8);
        pan.closeSubpath();
        pans += pan;
        chains.moveTo(x + 2 * (x < 0 ? -1 : 1), -30);
        chains.lineTo(x - 19, 8);
        chains.moveTo(x + 2 * (x < 0 ? -1 : 1), -30);
        chains.lineTo(x + 19, 8);
        knob += ellipse(QPointF(x + 2 * (x < 0 ? -1 : 1), -30), 2.6, 2.6);
    }
    // The chains are only detail strokes and carry no fill.
    f.body = base + pans + knob;
    f.outline = strokes({f.outline, base, pans, knob});
    f.detail = chains;
    QPainterPath collar;
    collar.moveTo(-5, 30);
    collar.lineTo(5, 30);
    collar.moveTo(-4, -20);
    collar.lineTo(4, -20);
    f.detail.addPath(collar);
    return f;
}

SignFigure scorpion()
{
    SignFigure f;
    QPainterPath bodyParts = ellipse(QPointF(0, 26), 13, 11);
    // Four abdomen segments run from y = 12 up to y = -15, 9 units apart, with half-widths
    // shrinking from 10 to 7.6.
    for (int i = 0; i < 4; ++i)
        bodyParts += ellipse(QPointF(0, 12 - i * 9), 10 - i * 0.8, 5.5);
    QPainterPath tailSpine;
    tailSpine.moveTo(0, -22);
    tailSpine.cubicTo(0, -62, 48, -66, 42, -30);
    QPainterPath tail;
    // Eight overlapping beads follow the tail curve at t = 0.06, 0.185, … 0.935, shrinking in
    // radius from 6.4 to 3.25.
    for (int i = 0; i < 8; ++i) {
        const double t = 0.06 + i * 0.125;
        const double r = 6.4 - i * 0.45;
        tail += ellipse(tailSpine.pointAtPercent(std::min(t, 1.0)), r, r);
    }
    QPainterPath sting;
    sting.moveTo(38, -34);
    sting.quadTo(48, -18, 30, -16);
    sting.quadTo(38, -22, 36, -30);
    sting.closeSubpath();

    QPainterPath claws, legs;
    for (double side : {-1.0, 1.0}) {
        QPainterPath arm;
        arm.moveTo(side * 10, 32);
        arm.lineTo(side * 26, 38);
        arm.lineTo(side * 32, 48);
        legs.addPath(arm);
        // Each claw is an ellipse with a triangular notch cut from its lower end, as on the crab.
        QPainterPath pincer = ellipse(QPointF(side * 36, 56), 8, 10);
        QPainterPath notch;
        notch.moveTo(side * 36, 54);
        notch.lineTo(side * 34, 70);
        notch.lineTo(side * 44, 68);
        notch.closeSubpath();
        claws += pincer.subtracted(notch);
        for (int i = 0; i < 4; ++i) {
            QPainterPath leg;
            leg.moveTo(side * 8, 18 - i * 7);
            leg.lineTo(side * 26, 8 - i * 9);
            leg.lineTo(side * (36 - i * 1.5), 20 - i * 11);
            legs.addPath(leg);
        }
    }
    f.body = bodyParts + tail + sting + claws;
    // The outline strokes the union of all filled parts as one silhouette; legs stay open strokes.
    f.outline = strokes({bodyParts + tail + sting + claws, legs});
    f.solid = ellipse(QPointF(-4, 30), 1.8, 1.8) + ellipse(QPointF(4, 30), 1.8, 1.8);
    return f;
}

SignFigure archersArrow()
{
    SignFigure f;
    QTransform diagonal;
    // The figure is drawn with the arrow along +x and mapped through a -45° rotation at the end.
    // That turns it anticlockwise on screen, so the arrowhead at (66, 0) lands near (46.7, -46.7),
    // up and to the right.
    diagonal.rotate(-45);

    QPainterPath bowSpine;
    bowSpine.moveTo(8, -52);
    bowSpine.cubicTo(40, -34, 40, 34, 8, 52);
    // The bow limb is 2 wide at each tip and 7 at the grip, following sin over the spine.
    const QPainterPath bow = tapered(bowSpine, [](double t) { return 2.0 + 5.0 * std::sin(t * pi); });
    QPainterPath string;
    // The string runs from both bow tips back to the nock at (-24, 0).
    string.moveTo(8, -52);
    string.lineTo(-24, 0);
    string.lineTo(8, 52);

    // The shaft is a plain line, so it is stroked in outline but has no fill.
    QPainterPath shaft;
    shaft.moveTo(-46, 0);
    shaft.lineTo(50, 0);
    QPainterPath head;
    head.moveTo(66, 0);
    head.lineTo(48, -8);
    head.lineTo(52, 0);
    head.lineTo(48, 8);
    head.closeSubpath();
    QPainterPath fletching;
    for (double side : {-1.0, 1.0}) {
        QPainterPath feather;
        feather.moveTo(-30, 0);
        feather.lineTo(-40, side * 9);
        feather.lineTo(-54, side * 9);
        feather.lineTo(-44, 0);
        feather.closeSubpath();
        fletching += feather;
    }
    f.body = diagonal.map(bow + head + fletching);
    f.outline = diagonal.map(strokes({bow, head, fletching, shaft}));
    f.detail = diagonal.map(string);
    // The sparkle centres go through the same rotation, so they stay beside the arrowhead.
    f.solid = sparkle(diagonal.map(QPointF(72, -14)), 5) + sparkle(diagonal.map(QPointF(70, 16)), 3.5);
    return f;
}

SignFigure seaGoat()
{
    SignFigure f;
    QPainterPath head;
    head.moveTo(-14, -34);
    head.cubicTo(-22, -46, -36, -44, -42, -32);
    head.lineTo(-50, -18);
    head.quadTo(-48, -11, -40, -13);
    head.quadTo(-32, -14, -24, -12);
    head.cubicTo(-18, -16, -12, -24, -14, -34);
    head.closeSubpath();
    QPainterPath beard;
    beard.moveTo(-40, -13);
    beard.lineTo(-40, -1);
    beard.lineTo(-32, -13);
    beard.closeSubpath();

    QPainterPath hornSpine;
    hornSpine.moveTo(-30, -42);
    hornSpine.cubicTo(-26, -64, 2, -72, 14, -54);
    auto hornWidth = [](double t) {
        return 8.0 * (1.0 - t) + 1.5;
    };
    // The horn is 9.5 wide at the root and narrows to 1.5 at the tip.
    const QPainterPath horn = tapered(hornSpine, hornWidth);

    QPainterPath ear;
    ear.moveTo(-18, -36);
    ear.quadTo(-4, -40, 2, -32);
    ear.quadTo(-8, -30, -16, -30);
    ear.closeSubpath();

    // Neck and forequarters of the goat, then the body narrows into a
    // curling fish tail.
    QPainterPath tailSpine;
    tailSpine.moveTo(-20, -14);
    tailSpine.cubicTo(-12, 4, 10, 2, 28, 6);
    tailSpine.cubicTo(50, 12, 52, 44, 32, 48);
    tailSpine.cubicTo(18, 50, 16, 34, 26, 32);
    // The body widens from 22 to 28 over the first 15% of the spine, then thins as a power of the
    // distance left: t = 0.5 gives about 15.2 and the tip gives 3.
    auto bodyWidth = [](double t) {
        return t < 0.15 ? 22.0 + t * 40.0 : 28.0 * std::pow(1.0 - t, 1.2) + 3.0;
    };
    // Uses 120 samples rather than the default 72 along this long, tightly curling spine.
    const QPainterPath body = tapered(tailSpine, bodyWidth, 120);

    QPainterPath fin;
    fin.moveTo(26, 32);
    fin.cubicTo(34, 20, 46, 22, 50, 14);
    fin.cubicTo(46, 28, 40, 34, 30, 38);
    fin.closeSubpath();
    fin.moveTo(26, 32);
    fin.cubicTo(22, 20, 12, 16, 6, 20);
    fin.cubicTo(12, 26, 18, 32, 27, 36);
    fin.closeSubpath();

    QPainterPath legs;
    legs.moveTo(-26, 2);
    legs.lineTo(-42, 10);
    legs.lineTo(-44, 24);
    legs.moveTo(-16, 8);
    legs.lineTo(-26, 20);
    legs.lineTo(-22, 34);
    QPainterPath hooves = ellipse(QPointF(-44, 26), 2.6, 2.2) + ellipse(QPointF(-22, 36), 2.6, 2.2);

    QPainterPath scalesLine;
    // Six scale arcs from t = 0.3 to 0.65 cross the tail. Each reaches 30% of the local width to
    // either side and bulges forward along the direction of travel.
    for (int i = 0; i < 6; ++i) {
        const double t = 0.3 + i * 0.07;
        const QPointF at = tailSpine.pointAtPercent(t);
        const double a = tailSpine.angleAtPercent(t) * pi / 180.0;
        const QPointF dir(std::cos(a), -std::sin(a));
        const QPointF normal(-dir.y(), dir.x());
        const double w = bodyWidth(t) * 0.3;
        scalesLine.moveTo(at + normal * w);
        scalesLine.quadTo(at + dir * w * 1.2, at - normal * w);
    }

    f.body = body + head + horn + ear + fin;
    // Body and head are merged for the outline, so the seam at the neck is not stroked.
    f.outline = strokes({body.united(head), horn, ear, fin, beard, legs});
    f.detail = strokes({ridges(hornSpine, hornWidth, 6, 0.05, 0.7), scalesLine});
    f.solid = ellipse(QPointF(-32, -30), 2.4, 1.8) + hooves;
    return f;
}

SignFigure waterBearer()
{
    SignFigure f;
    // tilt rotates the urn 60° clockwise on screen about its own origin, then places that origin
    // at (-24, -26).
    QTransform tilt;
    tilt.translate(-24, -26);
    tilt.rotate(60);
    QPainterPath urn;
    urn.moveTo(-9, -24);
    urn.lineTo(9, -24);
    urn.quadTo(6, -18, 8, -14);
    urn.cubicTo(26, -8, 26, 18, 10, 26);
    urn.lineTo(-10, 26);
    urn.cubicTo(-26, 18, -26, -8, -8, -14);
    urn.quadTo(-6, -18, -9, -24);
    urn.closeSubpath();
    QPainterPath handles;
    handles.moveTo(-9, -12);
    handles.cubicTo(-26, -16, -28, 4, -17, 4);
    handles.moveTo(9, -12);
    handles.cubicTo(26, -16, 28, 4, 17, 4);
    QPainterPath bands;
    bands.moveTo(-16, 2);
    bands.quadTo(0, 6, 16, 2);
    bands.moveTo(-14, 10);
    bands.quadTo(0, 14, 14, 10);

    // The water leaves the urn's lip and falls into the waves below.
    QPainterPath streamSpine;
    // Only the start point goes through tilt, so it sits on the tilted lip. The control and end
    // points are in figure coordinates, so the stream falls to (32, 8) above the waves.
    streamSpine.moveTo(tilt.map(QPointF(8, -25)));
    streamSpine.cubicTo(QPointF(14, -44), QPointF(32, -30), QPointF(32, 8));
    // The stream widens from 3 at the lip to 9 where it meets the water.
    const QPainterPath stream = tapered(streamSpine, [](double t) { return 3.0 + 6.0 * t; });

    QPainterPath waves;
    // Three rows of waves sit at y = 18, 33 and 48, each 8 units narrower than the one above. A
    // row has 4 peaks, drawn as 8 half-waves alternating 7 units up and down; for row 0, half = 52
    // gives step = 13.
    for (int row = 0; row < 3; ++row) {
        const double y = 18 + row * 15;
        const double half = 52 - row * 4;
        waves.moveTo(-half, y);
        const int peaks = 4;
        const double step = 2 * half / (peaks * 2);
        for (int i = 0; i < peaks * 2; ++i) {
            const double x0 = -half + i * step;
            const double dy = i % 2 ? 7.0 : -7.0;
            waves.cubicTo(x0 + step * 0.35, y + dy, x0 + step * 0.65, y + dy, x0 + step, y);
        }
    }
    f.body = tilt.map(urn) + stream;
    f.outline = strokes({tilt.map(urn), tilt.map(handles), stream, waves});
    f.detail = tilt.map(bands);
    // Droplets scattered where the stream meets the waves.
    f.solid = ellipse(QPointF(26, 12), 2, 2) + ellipse(QPointF(40, 10), 1.6, 1.6) + ellipse(QPointF(31, 2), 1.4, 1.4);
    return f;
}

// A fish bent along a circle round the origin, swimming clockwise from
// angle `from` to angle `to` (degrees, y down).
void addFish(SignFigure& f, double from, double to, double radius)
{
    QPainterPath spine;
    constexpr int steps = 40;
    // The spine is a polyline of 41 points, with the angle interpolated in degrees and converted
    // to radians.
    for (int i = 0; i <= steps; ++i) {
        const double a = (from + (to - from) * i / steps) * pi / 180.0;
        const QPointF at(std::cos(a) * radius, std::sin(a) * radius);
        if (i == 0)
            spine.moveTo(at);
        else
            spine.lineTo(at);
    }
    // The spine runs from tail to nose.
    auto width = [](double t) {
        // Slim at the tail, full and round towards the head.
        const double u = (t - 0.6) / 0.4;
        // u runs from -1 at t = 0.2 to 1 at t = 1, giving a half-ellipse profile. The width is 3
        // up to t = 0.2, widest (20) at t = 0.6, and back to 3 at the nose.
        return 3.0 + 17.0 * std::sqrt(std::max(0.0, 1.0 - u * u));
    };
    const QPainterPath body = tapered(spine, width, 90);
    const QPointF tailRoot = spine.pointAtPercent(0.0);
    const double a = spine.angleAtPercent(0.0) * pi / 180.0;
    // back points opposite the direction of travel at the tail root, in y-down coordinates. The
    // tail fin reaches from 2 to 16 units behind the root and spreads 12 units to either side.
    const QPointF back(-std::cos(a), std::sin(a));
    const QPointF normal(-back.y(), back.x());
    QPainterPath tail;
    tail.moveTo(tailRoot + back * 2.0);
    tail.quadTo(tailRoot + back * 10 + normal * 4, tailRoot + back * 16 + normal * 12);
    tail.quadTo(tailRoot + back * 10, tailRoot + back * 16 - normal * 12);
    tail.quadTo(tailRoot + back * 10 - normal * 4, tailRoot + back * 2.0);
    tail.closeSubpath();

    // ahead and side are the heading and its perpendicular at t = 0.82. The eye, gill, scale arcs
    // and fin all use this one frame.
    const double na = spine.angleAtPercent(0.82) * pi / 180.0;
    const QPointF ahead(std::cos(na), -std::sin(na));
    const QPointF side(-ahead.y(), ahead.x());
    // The eye sits 3.5 units from the spine, on the opposite side from the fin.
    const QPointF eye = spine.pointAtPercent(0.86) - side * 3.5;

    QPainterPath gill;
    const QPointF g = spine.pointAtPercent(0.74);
    gill.moveTo(g + side * 8);
    gill.quadTo(g + ahead * 4, g - side * 8);
    QPainterPath scalesLine;
    for (double t : {0.38, 0.5, 0.62}) {
        const QPointF s = spine.pointAtPercent(t);
        const double w = width(t) * 0.3;
        scalesLine.moveTo(s + side * w);
        scalesLine.quadTo(s + ahead * w, s - side * w);
    }
    QPainterPath fin;
    const QPointF fr = spine.pointAtPercent(0.55);
    // The fin starts just inside the body edge at t = 0.55, where width(0.55)/2 − 1 ≈ 8.9, sweeps
    // out to about 16–18 units from the spine and comes back further towards the tail.
    fin.moveTo(fr + side * (width(0.55) / 2 - 1));
    fin.quadTo(fr + side * 18 - ahead * 2, fr + side * 16 - ahead * 12);
    fin.quadTo(fr + side * 10 - ahead * 8, fr + side * (width(0.4) / 2 - 1) - ahead * 8);

    f.body += body + tail;
    // outline and detail are rebuilt from their previous values, so the second fish keeps the
    // first fish's strokes.
    f.outline = strokes({f.outline, body.united(tail), fin});

    f.detail = strokes({f.detail, gill, scalesLine});
    f.solid += ellipse(eye, 2.2, 2.2);
}

SignFigure twoFish()
{
    SignFigure f;
    // Head to tail round a circle, each swimming the other way.
    addFish(f, 160, 30, 36);
    // The first fish runs from 160° to 30° and the second from -20° to -150°. Each covers 130° of
    // the radius-36 circle, and they sit half a turn apart.
    addFish(f, -20, -150, 36);
    // Bubbles beside each fish's head.
    f.solid += ellipse(QPointF(42, 8), 1.8, 1.8) + ellipse(QPointF(48, 0), 1.3, 1.3) +
               ellipse(QPointF(-42, -8), 1.8, 1.8) + ellipse(QPointF(-48, 0), 1.3, 1.3);
    return f;
}

} // namespace

// Indices 0 to 11 pick a figure; any other index returns a SignFigure with all four paths empty.
SignFigure signFigure(int index)
{
    switch (index) {
    case 0:
        return ram();
    case 1:
        return bull();
    case 2:
        return twins();
    case 3:
        return crab();
    case 4:
        return lion();
    case 5:
        return wheat();
    case 6:
        return scales();
    case 7:
        return scorpion();
    case 8:
        return archersArrow();
    case 9:
        return seaGoat();
    case 10:
        return waterBearer();
    case 11:
        return twoFish();
    default:
        return {};
    }
}

} // namespace beadstar
