// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

class QTextDocument;

namespace beadstar {

// The faces the windows and the documents are designed in.
inline constexpr auto kDesignedFace = u"Verdana";
inline constexpr auto kDesignedDialogFace = u"MS Sans Serif";

// Maps the designed faces to latinFace(), then systemFaces (the system's own
// faces for the Indian scripts, where it has them), then the script faces,
// so that every text, in a window or a document, is drawn in faces this
// system has. Call once before the first text is laid out.
void installFontSubstitutes(const QStringList& systemFaces = {});

// The face Latin text is drawn in, in place of the faces the windows were
// designed in.
QString latinFace();

// The face each script of the program's languages is drawn in, from
// Debian's font packages; empty for a script it has none for (Latin among
// them).
QString scriptFace(QChar::Script script);

// Every face of scriptFace, in the order of the scripts' code blocks.
QStringList scriptFaces();

// Names the face of each Indian script (scriptFace) for the stretches of
// document's text in that script, so that they are drawn in it without Qt
// first trying the document's own face.
void nameScriptFaces(QTextDocument& document);

} // namespace beadstar
