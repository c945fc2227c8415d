// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

// The faces on Windows: the system's own face for the Indian scripts (Nirmala
// UI) is tried first, the faces the program ships stand behind it, and every
// script of the program's languages has a face that draws its letters, so
// that no language shows empty boxes where the system lacks one (Wine).

#include "platform/systemfonts.h"
#include "report/scriptfaces.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace beadstar {

class ScriptFacesWindowsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void shouldTryTheSystemsFaceFirst();
    void shouldDrawEveryScript_data();
    void shouldDrawEveryScript();
};

void ScriptFacesWindowsTest::initTestCase()
{
    addBundledFonts();
    installFontSubstitutes(systemScriptFaces());
}

void ScriptFacesWindowsTest::shouldTryTheSystemsFaceFirst()
{
    // Qt keeps the names of substitutes in lower case.
    QStringList expected = QStringList{latinFace(), u"Nirmala UI"_s} + scriptFaces();
    for (QString& face : expected)
        face = face.toLower();
    QCOMPARE(QFont::substitutes(u"Verdana"_s), expected);
    QCOMPARE(QFont::substitutes(u"MS Sans Serif"_s), expected);
}

void ScriptFacesWindowsTest::shouldDrawEveryScript_data()
{
    QTest::addColumn<QString>("letters");

    QTest::newRow("Latin") << u"Asha Verma"_s;
    QTest::newRow("Devanagari") << u"सूर्य राशि"_s;
    QTest::newRow("Bengali") << u"সূর্যরাশি"_s;
    QTest::newRow("Gurmukhi") << u"ਸੂਰਜ ਰਾਸ਼ੀ"_s;
    QTest::newRow("Gujarati") << u"સૂર્ય રાશિ"_s;
    QTest::newRow("Odia") << u"ସୂର୍ଯ୍ୟ ରାଶି"_s;
    QTest::newRow("Tamil") << u"சூரிய ராசி"_s;
    QTest::newRow("Telugu") << u"సూర్య రాశి"_s;
    QTest::newRow("Kannada") << u"ಸೂರ್ಯ ರಾಶಿ"_s;
    QTest::newRow("Malayalam") << u"സൂര്യരാശി"_s;
}

void ScriptFacesWindowsTest::shouldDrawEveryScript()
{
    QFETCH(QString, letters);

    // The face the program names for the script, or the Latin one, is
    // there and has every letter.
    QChar::Script script = QChar::Script_Latin;
    for (const QChar c : letters) {
        if (c.script() > QChar::Script_Common)
            script = c.script();
    }
    const QString face = script == QChar::Script_Latin ? latinFace() : scriptFace(script);
    QVERIFY(!face.isEmpty());
    QVERIFY2(QFontDatabase::families().contains(face), qPrintable(face));
    const QFontMetrics metrics{QFont(face)};
    for (const QChar c : letters) {
        if (!c.isSpace())
            QVERIFY2(metrics.inFont(c), qPrintable(u"%1 lacks U+%2"_s.arg(face).arg(c.unicode(), 4, 16)));
    }
}

} // namespace beadstar

// Only the faces the program ships, from the "fonts" folder beside the test
// as beside the installed program: Qt's own font folder is an empty one.
int main(int argc, char* argv[])
{
    const QTemporaryDir noFonts;
    if (!noFonts.isValid())
        return 1;
    qputenv("QT_QPA_FONTDIR", QFile::encodeName(QDir::toNativeSeparators(noFonts.path())));
    QApplication application(argc, argv);
    beadstar::ScriptFacesWindowsTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_scriptfaces_win.moc"
