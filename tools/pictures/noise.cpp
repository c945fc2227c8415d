// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#include "noise.h"

#include <QRandomGenerator>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace beadstar {

namespace {

// Quintic easing 6t^5 − 15t^4 + 10t^3 maps 0 to 0 and 1 to 1 with zero slope and curvature at both
// ends, so neighbouring lattice cells join without creases; fade(0.25) ≈ 0.104 and fade(0.5) =
// 0.5.
double fade(double t)
{
    return t * t * t * (t * (t * 6.0 - 15.0) + 10.0);
}

double lerp(double a, double b, double t)
{
    return a + (b - a) * t;
}

} // namespace

// The generator is drawn from in a fixed order: first the shuffle, then the 256 values, then the
// 768 jitter offsets. Reordering these loops changes every output for a given seed.
Noise::Noise(quint32 seed)
{
    QRandomGenerator random(seed);
    std::array<int, 256> order{};
    std::iota(order.begin(), order.end(), 0);
    // A hand-written shuffle: std::shuffle's sequence is not fixed by the standard.
    for (int i = 255; i > 0; --i)
        std::swap(order[i], order[int(random.bounded(i + 1))]);
    // Entries i and i + 256 hold the same number.
    for (int i = 0; i < 512; ++i)
        m_permutation[i] = order[i & 255];
    // Lattice values lie in [-1, 1).
    for (double& v : m_values)
        v = random.generateDouble() * 2.0 - 1.0;
    // Three offsets in [0, 1) per hash value give the x, y and z position of a cell's feature
    // point inside that cell.
    for (double& v : m_jitter)
        v = random.generateDouble();
}

// Each coordinate is folded into 0..255 with & 255, so negative cells work (-1 & 255 is 255) and
// the lattice repeats every 256 units on each axis. The result indexes m_values directly and
// m_jitter times three.
int Noise::hash(int x, int y, int z) const
{
    return m_permutation[(m_permutation[(m_permutation[x & 255] + y) & 255] + z) & 255];
}

// Blends the random values at the eight corners of the point's cell trilinearly, weighted by fade
// of the fractional parts, so at a lattice point the result equals that corner's value. Example: x
// = -0.5 floors to -1, so ix = -1 and tx = fade(0.5) = 0.5.
double Noise::value(double x, double y, double z) const
{
    const double fx = std::floor(x), fy = std::floor(y), fz = std::floor(z);
    const int ix = int(fx), iy = int(fy), iz = int(fz);
    const double tx = fade(x - fx), ty = fade(y - fy), tz = fade(z - fz);
    auto at = [&](int dx, int dy, int dz) {
        return m_values[hash(ix + dx, iy + dy, iz + dz)];
    };
    const double x00 = lerp(at(0, 0, 0), at(1, 0, 0), tx);
    const double x10 = lerp(at(0, 1, 0), at(1, 1, 0), tx);
    const double x01 = lerp(at(0, 0, 1), at(1, 0, 1), tx);
    const double x11 = lerp(at(0, 1, 1), at(1, 1, 1), tx);
    return lerp(lerp(x00, x10, ty), lerp(x01, x11, ty), tz);
}

// Octaves are weighted 1, 0.5, 0.25 and so on, and dividing by their sum keeps the result within
// value()'s range; three octaves divide by 1.75. octaves must be at least 1 for norm to be
// nonzero.
double Noise::fractal(double x, double y, double z, int octaves) const
{
    double sum = 0.0, amplitude = 1.0, norm = 0.0;
    for (int i = 0; i < octaves; ++i) {
        sum += amplitude * value(x, y, z);
        norm += amplitude;
        amplitude *= 0.5;
        x *= 2.03;
        y *= 2.03;
        z *= 2.03;
    }
    return sum / norm;
}

// Searches the 27 cells around the point's cell, each holding one feature point, and keeps the
// smallest squared distance. The point's own feature point is under √3 away, so the start value 9
// is always replaced.
double Noise::cellular(double x, double y, double z) const
{
    const int ix = int(std::floor(x)), iy = int(std::floor(y)), iz = int(std::floor(z));
    double nearest = 9.0;
    for (int dz = -1; dz <= 1; ++dz) {
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                const int h = hash(ix + dx, iy + dy, iz + dz);
                const double px = ix + dx + m_jitter[h * 3] - x;
                const double py = iy + dy + m_jitter[h * 3 + 1] - y;
                const double pz = iz + dz + m_jitter[h * 3 + 2] - z;
                nearest = std::min(nearest, px * px + py * py + pz * pz);
            }
        }
    }
    return std::sqrt(nearest);
}

} // namespace beadstar
