// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Lower-case sign names in zodiac order, from Aries to Pisces. They are the file names of the sign
// pictures.
const QStringList signNames = {u"aries"_s, u"taurus"_s,  u"gemini"_s,      u"cancer"_s,    u"leo"_s,      u"virgo"_s,
                               u"libra"_s, u"scorpio"_s, u"sagittarius"_s, u"capricorn"_s, u"aquarius"_s, u"pisces"_s};

// Qt looks for the @2x variant of a picture only on a high-density screen;
// this makes the test's offscreen screen one before QTEST_MAIN starts.
const bool highDensityScreen = qputenv("QT_SCALE_FACTOR", "2");

// The bead number is padded to two digits, so 7 gives ":/beads/bead-07".
QString beadName(int mukhi)
{
    return u":/beads/bead-%1"_s.arg(mukhi, 2, 10, QLatin1Char('0'));
}

} // namespace

class TestAssets : public QObject
{
    Q_OBJECT

private slots:
    void pictureHasItsSize_data();
    void pictureHasItsSize();
    void doubleDensityVariantIsFound_data();
    void doubleDensityVariantIsFound();
    void beadsSitOnBlack_data();
    void beadsSitOnBlack();
    void iconIsOpaqueOnlyWhereDrawn_data();
    void iconIsOpaqueOnlyWhereDrawn();
};

void TestAssets::pictureHasItsSize_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<int>("side");

    // Each sign picture is a 200-pixel JPEG with a 400-pixel @2x twin.
    for (const QString& name : signNames) {
        QTest::newRow(qPrintable(name)) << u":/signs/%1.jpg"_s.arg(name) << QByteArray("jpeg") << 200;
        QTest::newRow(qPrintable(name + u"@2x"_s)) << u":/signs/%1@2x.jpg"_s.arg(name) << QByteArray("jpeg") << 400;
    }
    // Beads 1 to 15 are 100-pixel PNGs with 200-pixel twins, and the icons come in six square
    // sides.
    for (int mukhi = 1; mukhi <= 15; ++mukhi) {
        const QString name = beadName(mukhi);
        QTest::newRow(qPrintable(name)) << name + u".png"_s << QByteArray("png") << 100;
        QTest::newRow(qPrintable(name + u"@2x"_s)) << name + u"@2x.png"_s << QByteArray("png") << 200;
    }
    for (int side : {16, 32, 48, 64, 128, 256})
        QTest::newRow(qPrintable(u"icon %1"_s.arg(side)))
            << u":/icons/beadstar-%1.png"_s.arg(side) << QByteArray("png") << side;
}

void TestAssets::pictureHasItsSize()
{
    QFETCH(QString, path);
    QFETCH(QByteArray, format);
    QFETCH(int, side);

    QImageReader reader(path);
    QVERIFY2(reader.canRead(), qPrintable(path + u": "_s + reader.errorString()));
    // The detected format must match, and the decoded image must be exactly side by side.
    QCOMPARE(reader.format(), format);
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(image.size(), QSize(side, side));
}

void TestAssets::doubleDensityVariantIsFound_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("side");

    QTest::newRow("first sign") << u":/signs/aries.jpg"_s << 200;
    QTest::newRow("last sign") << u":/signs/pisces.jpg"_s << 200;
    QTest::newRow("first bead") << beadName(1) + u".png"_s << 100;
    QTest::newRow("last bead") << beadName(15) + u".png"_s << 100;
}

// Qt finds the high-density picture by its name alone; a misspelt variant
// would silently fall back to the blurry upscaled one.
void TestAssets::doubleDensityVariantIsFound()
{
    QFETCH(QString, path);
    QFETCH(int, side);

    // Fails if the scale factor could not be set in the environment.
    QVERIFY(highDensityScreen);
    // The icon must list both the base size and the doubled size for the same path.
    const QList<QSize> sizes = QIcon(path).availableSizes();
    QVERIFY2(sizes.contains(QSize(side, side)), qPrintable(path));
    QVERIFY2(sizes.contains(QSize(2 * side, 2 * side)), qPrintable(path));
}

void TestAssets::beadsSitOnBlack_data()
{
    QTest::addColumn<QString>("path");
    for (int mukhi = 1; mukhi <= 15; ++mukhi) {
        QTest::newRow(qPrintable(beadName(mukhi))) << beadName(mukhi) + u".png"_s;
        QTest::newRow(qPrintable(beadName(mukhi) + u"@2x"_s)) << beadName(mukhi) + u"@2x.png"_s;
    }
}

// The report shows the beads on a black page: the corners must be pure
// black, the body of the bead a warm brown.
void TestAssets::beadsSitOnBlack()
{
    QFETCH(QString, path);

    const QImage image(path);
    QVERIFY(!image.isNull());
    // One last index serves both axes, relying on the square size checked in pictureHasItsSize.
    const int last = image.width() - 1;
    for (const QPoint corner : {QPoint(0, 0), QPoint(last, 0), QPoint(0, last), QPoint(last, last)})
        QCOMPARE(image.pixel(corner), qRgb(0, 0, 0));
    qint64 red = 0, green = 0, blue = 0, count = 0;
    // The test averages a central square half the picture wide. For 100 pixels that is rows and
    // columns 25 to 75, which is 51 by 51 or 2601 samples.
    const int centre = image.width() / 2, radius = image.width() / 4;
    for (int y = centre - radius; y <= centre + radius; ++y) {
        for (int x = centre - radius; x <= centre + radius; ++x) {
            const QRgb p = image.pixel(x, y);
            red += qRed(p);
            green += qGreen(p);
            blue += qBlue(p);
            ++count;
        }
    }
    red /= count;
    green /= count;
    blue /= count;
    // The mean red must exceed 40, with red above green and green above blue.
    QVERIFY2(red > 40 && red > green && green > blue, qPrintable(u"%1 %2 %3"_s.arg(red).arg(green).arg(blue)));
}

void TestAssets::iconIsOpaqueOnlyWhereDrawn_data()
{
    QTest::addColumn<int>("side");
    for (int side : {16, 32, 48, 64, 128, 256})
        QTest::newRow(qPrintable(QString::number(side))) << side;
}

// The icon sits on title bars and docks of any colour, so its ground is transparent.
void TestAssets::iconIsOpaqueOnlyWhereDrawn()
{
    QFETCH(int, side);

    const QImage image(u":/icons/beadstar-%1.png"_s.arg(side));
    QVERIFY(image.hasAlphaChannel());
    // Both bottom corners must be fully transparent, and a point near the centre fully opaque. For
    // side 16 that point is (7, 8); for 256 it is (112, 143).
    QCOMPARE(qAlpha(image.pixel(0, side - 1)), 0);
    QCOMPARE(qAlpha(image.pixel(side - 1, side - 1)), 0);
    QCOMPARE(qAlpha(image.pixel(side * 44 / 100, side * 56 / 100)), 255);
}

// QTEST_MAIN creates a GUI application, which QIcon and the offscreen screen require.
QTEST_MAIN(TestAssets)
#include "tst_assets.moc"
