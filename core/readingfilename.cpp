// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#include "core/readingfilename.h"

#include "core/translation.h"

#include <QStringList>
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

// Windows takes a file name whose part before the first dot, without the
// blanks at its end, is a device's name (CON, PRN, AUX, NUL, COM0-9, LPT0-9,
// with ¹ ² ³ for the digit too) for that device, in any folder; "nul.txt"
// would be written to nowhere. Proposed everywhere, since a file saved on
// Linux may be copied to Windows.
bool isDeviceNameOnWindows(const QString& fileName)
{
    const QString stem = fileName.section(u'.', 0, 0).trimmed().toUpper();
    static const QStringList devices{u"CON"_s, u"PRN"_s, u"AUX"_s, u"NUL"_s};
    if (devices.contains(stem))
        return true;
    return stem.size() == 4 && (stem.startsWith(u"COM"_s) || stem.startsWith(u"LPT"_s)) &&
           QStringView(u"0123456789\u00b9\u00b2\u00b3").contains(stem[3]);
}

} // namespace

QString proposedFileName(const Reading& reading, const QString& suffix)
{
    const QString ending =
        withoutEndDotsAndBlanks(fileNameSafe(shownContent(signKey(reading.sunSign)))) + u'.' + fileNameSafe(suffix);
    QString person = withoutEndDotsAndBlanks(fileNameSafe(reading.personName));
    // The file name starts with the person's name; only a dot in it can end
    // a device's name there ("CON - Leo.bsr" is no device).
    if (person.contains(u'.') && isDeviceNameOnWindows(person))
        person.prepend(u'_');
    if (person.isEmpty())
        return ending;
    const QString separator = u" - "_s;
    const QString cut =
        withoutEndDotsAndBlanks(cutToBytes(person, kMaxFileNameBytes - (separator + ending).toUtf8().size()));
    return cut.isEmpty() ? ending : cut + separator + ending;
}

} // namespace beadstar
