// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

// beadstar-pictures <output-dir>
//
// Draws the program's pictures into <output-dir>/signs, /beads and /icons,
// the layout of assets/. The same binary always writes the same bytes.
#include "beadrenderer.h"
#include "iconpainter.h"
#include "signpainter.h"

#include <QCoreApplication>
#include <QDir>
#include <QImageWriter>
#include <QPainter>
#include <QStringList>

#include <cstdio>

using namespace Qt::Literals::StringLiterals;

namespace {

// The index of each name is the number passed to SignPainter and sets the file name.
const QStringList signNames = {u"aries"_s, u"taurus"_s,  u"gemini"_s,      u"cancer"_s,    u"leo"_s,      u"virgo"_s,
                               u"libra"_s, u"scorpio"_s, u"sagittarius"_s, u"capricorn"_s, u"aquarius"_s, u"pisces"_s};

// JPEG is written at quality 92 as a baseline, optimised file; other formats get the highest
// compression level. On failure it prints the path and the writer's error and returns false.
bool write(const QImage& image, const QString& path, const QByteArray& format)
{
    QImageWriter writer(path, format);
    if (format == "jpg") {
        writer.setQuality(92);
        writer.setOptimizedWrite(true);
        writer.setProgressiveScanWrite(false);
    } else {
        writer.setCompression(9);
    }
    if (!writer.write(image)) {
        std::fprintf(stderr, "beadstar-pictures: %s: %s\n", qPrintable(QDir::toNativeSeparators(path)),
                     qPrintable(writer.errorString()));
        return false;
    }
    return true;
}

// Composites the picture onto opaque black, so the saved bead pictures carry no transparency.
QImage onBlack(const QImage& picture)
{
    QImage result(picture.size(), QImage::Format_RGB32);
    result.fill(Qt::black);
    QPainter p(&result);
    p.drawImage(0, 0, picture);
    return result;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // Exits with 2 on a usage error and with 1 when a directory or file cannot be written.
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: beadstar-pictures <output-dir>\n");
        return 2;
    }
    QDir out(args.at(1));
    for (const QString& sub : {u"signs"_s, u"beads"_s, u"icons"_s}) {
        if (!out.mkpath(sub)) {
            std::fprintf(stderr, "beadstar-pictures: cannot create %s\n",
                         qPrintable(QDir::toNativeSeparators(out.filePath(sub))));
            return 1;
        }
    }

    // ok &= keeps going after a failed write, so every file is attempted before the status is
    // reported.
    bool ok = true;
    for (int i = 0; i < signNames.size(); ++i) {
        const beadstar::SignPainter painter(i);
        // Each sign comes at 200 px and again at 400 px for @2x screens.
        ok &= write(painter.render(200), out.filePath(u"signs/%1.jpg"_s.arg(signNames.at(i))), "jpg");
        ok &= write(painter.render(400), out.filePath(u"signs/%1@2x.jpg"_s.arg(signNames.at(i))), "jpg");
    }
    for (int mukhi = 1; mukhi <= 15; ++mukhi) {
        // Each mukhi gets its own fixed seed, so reruns reproduce the same beads.
        const beadstar::BeadRenderer bead(mukhi, 0xb0000000U + quint32(mukhi) * 7919U);
        // Zero-padded to two digits, as in bead-05.
        const QString name = u"beads/bead-%1"_s.arg(mukhi, 2, 10, QLatin1Char('0'));
        ok &= write(onBlack(bead.render(100, 0.43, 0.5, 0.5)), out.filePath(name + u".png"_s), "png");
        ok &= write(onBlack(bead.render(200, 0.43, 0.5, 0.5)), out.filePath(name + u"@2x.png"_s), "png");
    }
    const beadstar::IconPainter icon;
    for (int size : {16, 32, 48, 64, 128, 256})
        ok &= write(icon.render(size), out.filePath(u"icons/beadstar-%1.png"_s.arg(size)), "png");
    return ok ? 0 : 1;
}
