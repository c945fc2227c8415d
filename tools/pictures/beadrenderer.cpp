// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#include "beadrenderer.h"

#include <QRandomGenerator>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace beadstar {

namespace {

constexpr double pi = std::numbers::pi;
// The viewer looks down on the upper pole from 60 degrees above the equator,
// which puts the pole half way between the centre and the top of the disc.
constexpr double viewTilt = pi / 3.0;
// Each pixel is sampled on a 4×4 grid, so 16 samples give both the anti-aliased colour and the
// outline coverage used as alpha.
constexpr int subsamples = 4;

// Returns 0 at or below edge0 and 1 at or above edge1, following 3t² − 2t³ in between; x halfway
// gives 0.5. edge0 must differ from edge1.
double smoothstep(double edge0, double edge1, double x)
{
    const double t = std::clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0);
    return t * t * (3.0 - 2.0 * t);
}

double wrapAngle(double a)
{
    // Maps any angle into [−π, π); fmod keeps the sign of its dividend, so negative remainders are
    // shifted up. For example, 3π/2 gives fmod(5π/2, 2π) = π/2, and π/2 − π = −π/2.
    a = std::fmod(a + pi, 2.0 * pi);
    if (a < 0)
        a += 2.0 * pi;
    return a - pi;
}

double mix(double a, double b, double t)
{
    return a + (b - a) * t;
}

} // namespace

BeadRenderer::BeadRenderer(int mukhi, quint32 seed)
    : m_mukhi(mukhi)
    , m_noise(seed)
{
    // The same mukhi and seed always rebuild the same grooves and tone; the XOR gives this
    // generator a seed that differs from the one passed to the noise.
    QRandomGenerator random(seed ^ 0x5eedbeadU);
    // For mukhi 5 the grooves sit 2π/5 (72°) apart.
    const double spacing = 2.0 * pi / mukhi;
    // A lone groove runs down the middle of the visible face. More grooves
    // straddle the middle instead, so that two read as two halves and not as
    // one line; they follow at nearly even spacing, as on a grown seed.
    const double first = mukhi == 1 ? pi / 2.0 : pi / 2.0 + spacing / 2.0;
    for (int k = 0; k < mukhi; ++k) {
        // The first groove stays exactly at first; the others move by at most ±6% of the spacing
        // (0.12 × ±0.5).
        const double jitter = k == 0 ? 0.0 : (random.generateDouble() - 0.5) * 0.12 * spacing;
        m_grooveLongitudes.push_back(first + k * spacing + jitter);
    }
    // Each groove wanders in longitude by an amplitude in [0.05, 0.1) radians; m_tone in [−1, 1)
    // shifts the bead's overall colour.
    m_sway = 0.05 + random.generateDouble() * 0.05;
    m_swayPhase = random.generateDouble() * 2.0 * pi;
    m_tone = random.generateDouble() * 2.0 - 1.0;
}

BeadRenderer::Surface BeadRenderer::surface(const Vec& b) const
{
    // b is a unit vector in bead space with y along the pole axis; the clamp keeps asin defined
    // when rounding pushes y just past ±1.
    const double latitude = std::asin(std::clamp(b.y, -1.0, 1.0));
    const double longitude = std::atan2(b.z, b.x);
    const double cosLat = std::cos(latitude);

    // 9 exceeds any wrapped distance (at most π), so the first groove always replaces it.
    double nearest = 9.0;
    const double sway = m_sway * std::sin(2.5 * latitude + m_swayPhase);
    for (double groove : m_grooveLongitudes)
        nearest = std::min(nearest, std::abs(wrapAngle(longitude - groove - sway)));
    // Scaling by cos(latitude) shrinks the angular gap towards the poles, so the grooves narrow
    // and meet there.
    const double across = nearest * cosLat; // distance on the surface, in radii
    const double width = 0.055 * m_grooveBoost;
    // Gaussian profile: at across = width the groove is e⁻¹ ≈ 0.37; the shoulder uses 9·width², a
    // profile three times as wide.
    const double groove = std::exp(-(across * across) / (width * width));
    const double shoulder = std::exp(-(across * across) / (9.0 * width * width));
    // π/mukhi is half the groove spacing, so the face bulge rises from 0 on a groove to 1 midway
    // between evenly spaced grooves.
    const double faceBulge = std::min(1.0, nearest / (pi / m_mukhi));

    const double cell = m_noise.cellular(b.x * 7.0 + 11.0, b.y * 7.0, b.z * 7.0);
    // Small cellular distances mean wart tops: tubercle is 1 below 0.05 and 0 above 0.62.
    const double tubercle = 1.0 - smoothstep(0.05, 0.62, cell);
    const double wrinkle = m_noise.fractal(b.x * 26.0, b.y * 26.0, b.z * 26.0, 3);
    // A Gaussian dip of 0.16 rad around both poles, where the grooves converge.
    const double pole = std::exp(-std::pow((pi / 2.0 - std::abs(latitude)) / 0.16, 2.0));

    // Groove bottoms keep only 20% of the wart and wrinkle texture.
    const double bumpiness = 1.0 - 0.8 * groove;
    double height = 0.0;
    height -= 0.09 * groove * m_grooveBoost + 0.03 * shoulder;
    height += 0.02 * std::sqrt(faceBulge);
    height += bumpiness * (0.032 * tubercle + 0.007 * wrinkle);
    height -= 0.05 * pole;
    // Poles count as groove at 80%, so they darken like one.
    return {height, std::max(groove, pole * 0.8), tubercle * bumpiness};
}

// nx, ny lie in the unit disc in view space; the returned channels are not clamped and can exceed
// 1 through specular and rim light.
void BeadRenderer::shade(double nx, double ny, double& r, double& g, double& bl) const
{
    // nz comes from the sphere equation; the max guards against rounding just outside the disc.
    const double nz = std::sqrt(std::max(0.0, 1.0 - nx * nx - ny * ny));
    const double sa = std::sin(viewTilt), ca = std::cos(viewTilt);
    // View space to bead space: the bead's pole axis is tilted towards the viewer.
    const Vec b{nx, ny * ca + nz * sa, -ny * sa + nz * ca};
    const Surface here = surface(b);

    // Surface slope from two nearby points along longitude and latitude.
    Vec east{b.z, 0.0, -b.x};
    // The east tangent is perpendicular to the pole axis; at the poles it has zero length.
    double len = std::hypot(east.x, east.z);
    // At a pole east is undefined, so any horizontal direction serves.
    if (len < 1e-9)
        east = {1.0, 0.0, 0.0};
    else
        east = {east.x / len, 0.0, east.z / len};
    // north = b × east, a tangent perpendicular to both.
    const Vec north{b.y * east.z - b.z * east.y, b.z * east.x - b.x * east.z, b.x * east.y - b.y * east.x};
    constexpr double step = 0.004;
    // Steps along a tangent, projects back onto the unit sphere and samples height there.
    auto offset = [&](const Vec& t) {
        Vec p{b.x + t.x * step, b.y + t.y * step, b.z + t.z * step};
        const double l = std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z);
        return surface({p.x / l, p.y / l, p.z / l}).height;
    };
    // Forward differences over 0.004 radii give the slopes used to tilt the normal.
    const double slopeEast = (offset(east) - here.height) / step;
    const double slopeNorth = (offset(north) - here.height) / step;
    // Relief exaggerates the slopes when bending the normal.
    constexpr double relief = 1.6;
    Vec n{b.x - relief * (slopeEast * east.x + slopeNorth * north.x),
          b.y - relief * (slopeEast * east.y + slopeNorth * north.y),
          b.z - relief * (slopeEast * east.z + slopeNorth * north.z)};
    len = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
    n = {n.x / len, n.y / len, n.z / len};
    // Back to view space for the lights.
    const Vec v{n.x, n.y * ca - n.z * sa, n.y * sa + n.z * ca};

    const Vec light{-0.48, 0.62, 0.62};
    const double lightLen = std::sqrt(light.x * light.x + light.y * light.y + light.z * light.z);
    const double diffuse = std::max(0.0, (v.x * light.x + v.y * light.y + v.z * light.z) / lightLen);
    // Half-Lambert: maps the light dot product from [−1, 1] to [0, 1], so the shadow side is not
    // black.
    const double wrapped = std::max(0.0, (v.x * light.x + v.y * light.y + v.z * light.z) / lightLen * 0.5 + 0.5);
    // Half vector between the light and the viewer, who looks along +z.
    Vec half{light.x / lightLen, light.y / lightLen, light.z / lightLen + 1.0};
    const double halfLen = std::sqrt(half.x * half.x + half.y * half.y + half.z * half.z);
    const double specAngle = std::max(0.0, (v.x * half.x + v.y * half.y + v.z * half.z) / halfLen);
    // The exponent 22 keeps the highlight narrow, and it is brighter on the warts.
    const double specular = std::pow(specAngle, 22.0) * (0.12 + 0.22 * here.tubercle);
    // The rim light appears at grazing angles (small v.z) on the right and upper edge.
    const double rim = std::pow(1.0 - std::max(0.0, v.z), 3.0) * std::max(0.0, 0.6 * v.x + 0.4 * v.y) * 0.35;

    // Colour: worn tops of the warts are lighter, the crevices dark.
    const double mottle = m_noise.fractal(b.x * 4.0 + 3.0, b.y * 4.0, b.z * 4.0, 2);
    const double tone = 0.5 + 0.25 * mottle + 0.1 * m_tone;
    double cr = mix(92.0, 150.0, tone), cg = mix(50.0, 88.0, tone), cb = mix(28.0, 50.0, tone);
    // Wart tops move up to 35% towards a fixed lighter brown.
    cr = mix(cr, 178.0, 0.35 * here.tubercle);
    cg = mix(cg, 118.0, 0.35 * here.tubercle);
    cb = mix(cb, 72.0, 0.35 * here.tubercle);
    // A boost above 1 darkens grooves further; the cap keeps mix within its ends.
    const double darkGroove = std::min(1.0, here.groove * (0.75 + 0.2 * m_grooveBoost));
    cr = mix(cr, 34.0, darkGroove);
    cg = mix(cg, 17.0, darkGroove);
    cb = mix(cb, 9.0, darkGroove);

    const double occlusion = 1.0 - 0.35 * darkGroove;
    const double light1 = (0.16 + 0.62 * diffuse + 0.32 * wrapped) * occlusion;
    // The specular and rim terms are weighted per channel, so highlights come out warm.
    r = cr / 255.0 * light1 + specular * 1.0 + rim * 0.9;
    g = cg / 255.0 * light1 + specular * 0.85 + rim * 0.6;
    bl = cb / 255.0 * light1 + specular * 0.65 + rim * 0.35;
}

// Colour channels add only samples inside the outline but are divided by all 16, so the result is
// already premultiplied by coverage; 8 of 16 samples inside gives alpha 128 and halved colour.
QImage BeadRenderer::render(int size, double radius, double centreX, double centreY) const
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // Radius and centre are fractions of the size; size 200 and radius 0.43 give 86 px.
    const double radiusPx = radius * size;
    const double cx = centreX * size, cy = centreY * size;
    for (int y = 0; y < size; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size; ++x) {
            double sr = 0, sg = 0, sb = 0, coverage = 0;
            for (int sy = 0; sy < subsamples; ++sy) {
                for (int sx = 0; sx < subsamples; ++sx) {
                    const double px = x + (sx + 0.5) / subsamples - cx;
                    const double py = y + (sy + 0.5) / subsamples - cy;
                    // A slightly irregular outline: the seed is not a perfect ball.
                    const double angle = std::atan2(py, px);
                    // Sampling the noise at (cos, sin) of the angle means −π and π hit the same
                    // point, so the irregular outline has no seam.
                    const double edge =
                        radiusPx * (1.0 + 0.022 * m_noise.value(std::cos(angle) * 2.5, std::sin(angle) * 2.5, 7.5) +
                                    0.012 * m_noise.value(std::cos(angle) * 9.0, std::sin(angle) * 9.0, 2.5));
                    // The image's y axis grows downward, while ny grows upward.
                    const double nx = px / edge, ny = -py / edge;
                    // Samples outside the outline add nothing, so pixels fully outside stay
                    // transparent.
                    if (nx * nx + ny * ny >= 1.0)
                        continue;
                    double r, g, b;
                    shade(nx, ny, r, g, b);
                    sr += std::clamp(r, 0.0, 1.0);
                    sg += std::clamp(g, 0.0, 1.0);
                    sb += std::clamp(b, 0.0, 1.0);
                    coverage += 1.0;
                }
            }
            const double n = subsamples * subsamples;
            line[x] = qRgba(int(std::lround(sr / n * 255.0)), int(std::lround(sg / n * 255.0)),
                            int(std::lround(sb / n * 255.0)), int(std::lround(coverage / n * 255.0)));
        }
    }
    return image;
}

} // namespace beadstar
