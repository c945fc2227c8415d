// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#include "platform/systemfonts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>

using namespace Qt::Literals::StringLiterals;

namespace beadstar {

QStringList systemScriptFaces()
{
    return {u"Nirmala UI"_s};
}

void addBundledFonts()
{
    static bool added = false;
    if (added)
        return;
    // Set before the folder is read, so any later call returns at once, even when the folder was
    // missing or held no fonts.
    added = true;
    const QDir folder(QCoreApplication::applicationDirPath() + u"/fonts"_s);
    // Only .ttf and .otf files, in name order; a missing folder gives an empty list, so nothing is
    // added.
    const QStringList files = folder.entryList({u"*.ttf"_s, u"*.otf"_s}, QDir::Files, QDir::Name);
    for (const QString& file : files)
        QFontDatabase::addApplicationFont(folder.filePath(file));
}

} // namespace beadstar
