// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#include "report/scriptfaces.h"

#include <QFont>

#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <array>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace beadstar {

namespace {

// One face per script, each the one that draws it best at the windows'
// sizes. Lohit's Telugu, Kannada and Gurmukhi set their lines taller than the
// windows' buttons and two-line labels; Noto's UI faces, made for such
// places, keep those scripts within the height Latin text has. Meera Inimai
// does the same for Tamil.
constexpr std::array<std::pair<QChar::Script, const char16_t*>, 9> kFaces{{
    {QChar::Script_Devanagari, u"Lohit Devanagari"},
    {QChar::Script_Bengali, u"Lohit Bengali"},
    {QChar::Script_Gurmukhi, u"Noto Sans Gurmukhi UI"},
    {QChar::Script_Gujarati, u"Lohit Gujarati"},
    {QChar::Script_Oriya, u"Lohit Odia"},
    {QChar::Script_Tamil, u"Meera Inimai"},
    {QChar::Script_Telugu, u"Noto Sans Telugu UI"},
    {QChar::Script_Kannada, u"Noto Sans Kannada UI"},
    {QChar::Script_Malayalam, u"Lohit Malayalam"},
}};

} // namespace

QString latinFace()
{
    return u"DejaVu Sans"_s;
}

void installFontSubstitutes(const QStringList& systemFaces)
{
    // DejaVu Sans draws every Latin text; it has none of the Indian
    // scripts, so each of them falls to its own face, named here rather than
    // left to fontconfig so that the windows, laid out and checked with them,
    // look the same wherever other fonts of those scripts happen to be
    // installed. Qt opens a face only when a text needs it.
    // The system's own faces for those scripts come first where it has them
    // (Windows); the named ones, shipped with the program where the system
    // does not carry them, stand behind.
    const QStringList faces = QStringList{latinFace()} + systemFaces + scriptFaces();
    QFont::insertSubstitutions(QString::fromUtf16(kDesignedFace), faces);
    QFont::insertSubstitutions(QString::fromUtf16(kDesignedDialogFace), faces);
}

QString scriptFace(QChar::Script script)
{
    for (const auto& [faceScript, family] : kFaces) {
        if (faceScript == script)
            return QString::fromUtf16(family);
    }
    return {};
}

QStringList scriptFaces()
{
    QStringList faces;
    for (const auto& [script, family] : kFaces)
        faces << QString::fromUtf16(family);
    return faces;
}

// Qt lays a paragraph out in stretches of one script each: characters of no
// script of their own (spaces, digits, punctuation, the danda) join the
// stretch before them, or at the start of the paragraph the one after, and
// combining marks join their base. For a stretch of an Indian script Qt
// tries the named faces in order, and complains on standard error about
// each face without that script's tables (DejaVu Sans, named for Verdana)
// before it gets to one that has them. Naming the script's face for exactly
// those stretches draws them as before, without the detour.
void nameScriptFaces(QTextDocument& document)
{
    QTextCursor cursor(&document);
    const auto markStretch = [&](const QTextBlock& block, qsizetype from, qsizetype to, QChar::Script script) {
        const QString face = scriptFace(script);
        if (face.isEmpty())
            return;
        QTextCharFormat format;
        format.setFontFamilies(QStringList{face});
        cursor.setPosition(block.position() + int(from));
        cursor.setPosition(block.position() + int(to), QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(format);
    };
    constexpr auto kMarks =
        (1u << QChar::Mark_NonSpacing) | (1u << QChar::Mark_SpacingCombining) | (1u << QChar::Mark_Enclosing);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QString text = block.text();
        qsizetype start = 0;
        QChar::Script script = QChar::Script_Common;
        for (qsizetype i = 0; i < text.size(); ++i) {
            char32_t code = text[i].unicode();
            const qsizetype at = i;
            if (QChar::isHighSurrogate(code) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
                code = QChar::surrogateToUcs4(text[i], text[i + 1]);
                ++i;
            }
            const QChar::Script next = QChar::script(code);
            if (next == script || next <= QChar::Script_Common)
                continue;
            if (script <= QChar::Script_Common) {
                script = next;
                continue;
            }
            if (((1u << QChar::category(code)) & kMarks) != 0)
                continue;
            markStretch(block, start, at, script);
            start = at;
            script = next;
        }
        markStretch(block, start, text.size(), script);
    }
}

} // namespace beadstar
