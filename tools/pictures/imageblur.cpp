// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#include "imageblur.h"

#include <algorithm>
#include <array>
#include <vector>

namespace beadstar {

namespace {

// One box pass along a row or column of `count` pixels, `stride` apart.
void boxPass(QRgb* first, int count, int stride, int radius, std::vector<std::array<int, 4>>& scratch)
{
    // Copying the line first means writes to the image never feed later reads in the same pass.
    scratch.resize(count);
    for (int i = 0; i < count; ++i) {
        const QRgb p = first[i * stride];
        scratch[i] = {qRed(p), qGreen(p), qBlue(p), qAlpha(p)};
    }
    std::array<int, 4> sum{};
    const int window = 2 * radius + 1;
    // The window is primed as if the edge pixel repeated beyond both ends.
    for (int i = -radius; i <= radius; ++i) {
        const auto& s = scratch[std::clamp(i, 0, count - 1)];
        for (int c = 0; c < 4; ++c)
            sum[c] += s[c];
    }
    // Each step adds the sample entering at i + radius + 1 and drops the one at i − radius, so the
    // cost per pixel does not depend on the radius.
    for (int i = 0; i < count; ++i) {
        first[i * stride] = qRgba(sum[0] / window, sum[1] / window, sum[2] / window, sum[3] / window);
        const auto& out = scratch[std::clamp(i - radius, 0, count - 1)];
        const auto& in = scratch[std::clamp(i + radius + 1, 0, count - 1)];
        for (int c = 0; c < 4; ++c)
            sum[c] += in[c] - out[c];
    }
}

} // namespace

void blurImage(QImage& image, int radius)
{
    // A radius below 1 leaves the image untouched.
    if (radius < 1)
        return;
    image.convertTo(QImage::Format_ARGB32_Premultiplied);
    const int width = image.width(), height = image.height();
    // Stride is counted in pixels, since bytesPerLine may include padding.
    const int stride = int(image.bytesPerLine() / 4);
    auto* bits = reinterpret_cast<QRgb*>(image.bits());
    std::vector<std::array<int, 4>> scratch;
    // Three box passes along rows and then columns approximate a Gaussian.
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < height; ++y)
            boxPass(bits + y * stride, width, 1, radius, scratch);
        for (int x = 0; x < width; ++x)
            boxPass(bits + x, height, stride, radius, scratch);
    }
}

} // namespace beadstar
