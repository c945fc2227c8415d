// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#pragma once

#include <QImage>

namespace beadstar {

// Softens a premultiplied ARGB image in place with three box passes, close to
// a Gaussian of the given radius; used for the glow behind line art.
void blurImage(QImage& image, int radius);

} // namespace beadstar
