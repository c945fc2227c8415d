// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#pragma once

#include "noise.h"

#include <QImage>

#include <vector>

namespace beadstar {

// Shades a Rudraksha bead pixel by pixel: a rough brown seed with warty
// tubercles, fine wrinkles and `mukhi` deep grooves running from pole to pole.
// The bead is seen from above its upper pole so that every groove can be
// followed from the pole outwards and counted.
class BeadRenderer
{
public:
    BeadRenderer(int mukhi, quint32 seed);

    // Makes the grooves darker and wider, for pictures so small that a
    // faithful groove would vanish.
    void setGrooveBoost(double boost) { m_grooveBoost = boost; }

    // A square picture of `size` pixels with the bead of the given radius
    // (a fraction of the size) centred at `centre` (fractions of the size);
    // outside the bead the picture is transparent.
    QImage render(int size, double radius, double centreX, double centreY) const;

private:
    struct Vec
    {
        double x, y, z;
    };
    struct Surface
    {
        double height;
        double groove;   // 1 at the bottom of a groove, 0 on a face
        double tubercle; // 1 on top of a wart, 0 between them
    };

    Surface surface(const Vec& b) const;
    void shade(double nx, double ny, double& r, double& g, double& b) const;

    int m_mukhi;
    Noise m_noise;
    std::vector<double> m_grooveLongitudes;
    double m_sway;
    double m_swayPhase;
    double m_tone;
    double m_grooveBoost = 1.0;
};

} // namespace beadstar
