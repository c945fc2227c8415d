// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#include "report/scriptfaces.h"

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

} // namespace beadstar
