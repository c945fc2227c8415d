// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#pragma once

#include <QtGlobal>

#include <array>

namespace beadstar {

// Smooth 3D value noise and cellular noise over a lattice filled once from a
// fixed-seed generator, so that every run draws the same surface.
class Noise
{
public:
    explicit Noise(quint32 seed);

    // Smooth value noise in [-1, 1].
    double value(double x, double y, double z) const;
    // Sum of `octaves` layers of value noise, each twice as fine and half as strong.
    double fractal(double x, double y, double z, int octaves) const;
    // Distance to the nearest of the jittered lattice points, roughly in [0, 1.2].
    double cellular(double x, double y, double z) const;

private:
    int hash(int x, int y, int z) const;

    std::array<int, 512> m_permutation{};
    std::array<double, 256> m_values{};
    std::array<double, 256 * 3> m_jitter{};
};

} // namespace beadstar
