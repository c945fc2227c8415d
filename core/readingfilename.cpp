// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#include "core/readingfilename.h"

#include "core/translation.h"

#include <QTextBoundaryFinder>

using namespace Qt::Literals::StringLiterals;

namespace beadstar {

namespace {

bool refusedInFileNames(QChar c)
{
    return c.category() == QChar::Other_Control || QStringView(u"/\\:*?\"<>|").contains(c);
}

// The text with every refused character replaced and its blanks tidied.
QString fileNameSafe(const QString& text)
{
    QString safe;
    safe.reserve(text.size());
    for (const QChar c : text) {
        if (c.isSpace())
            safe += u' ';
        else if (refusedInFileNames(c))
            safe += u'_';
        else
            safe += c;
    }
    return safe.simplified();
}

QString withoutEndDotsAndBlanks(QString text)
{
    const auto dotOrBlank = [](QChar c) {
        return c == u'.' || c == u' ';
    };
    qsizetype start = 0;
    while (start < text.size() && dotOrBlank(text[start]))
        ++start;
    qsizetype end = text.size();
    while (end > start && dotOrBlank(text[end - 1]))
        --end;
    return text.sliced(start, end - start);
}

// The longest start of text, in whole characters (a letter with its marks),
// that takes at most maxBytes bytes of UTF-8.
QString cutToBytes(const QString& text, qsizetype maxBytes)
{
    if (text.toUtf8().size() <= maxBytes)
        return text;
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    qsizetype fits = 0;
    for (qsizetype end = characters.toNextBoundary(); end > 0; end = characters.toNextBoundary()) {
        if (QStringView(text).first(end).toUtf8().size() > maxBytes)
            break;
        fits = end;
    }
    return text.first(fits);
}

} // namespace

QString proposedFileName(const Reading& reading, const QString& suffix)
{
    const QString ending =
        withoutEndDotsAndBlanks(fileNameSafe(shownContent(signKey(reading.sunSign)))) + u'.' + fileNameSafe(suffix);
    const QString person = withoutEndDotsAndBlanks(fileNameSafe(reading.personName));
    if (person.isEmpty())
        return ending;
    const QString separator = u" - "_s;
    const QString cut =
        withoutEndDotsAndBlanks(cutToBytes(person, kMaxFileNameBytes - (separator + ending).toUtf8().size()));
    return cut.isEmpty() ? ending : cut + separator + ending;
}

} // namespace beadstar
