// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#include "readingfile/readingfile.h"

#include "core/atomicfile.h"
#include "core/birthdetails.h"
#include "core/sign.h"
#include "core/textcodec.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QUrl>

#include <algorithm>

namespace beadstar {

using namespace Qt::Literals::StringLiterals;

namespace {

const QByteArray kLineBreak = "\r\n";
const QByteArray kNameKey = "name";
const QByteArray kBirthDateKey = "birth-date";

// A line ends at CR or LF, whichever comes first; a file without a break is
// one line.
QByteArray firstLine(const QByteArray& bytes)
{
    const auto end = std::find_if(bytes.begin(), bytes.end(), [](char c) { return c == '\r' || c == '\n'; });
    return bytes.first(end - bytes.begin());
}

bool isKeyCharacter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
}

bool isUnreserved(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

bool isHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

// QByteArray::fromPercentEncoding passes a stray '%' or any other byte through
// as it is; only what the writer can have produced is taken.
std::optional<QByteArray> percentDecoded(QByteArrayView value)
{
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] == '%') {
            if (i + 2 >= value.size() || !isHexDigit(value[i + 1]) || !isHexDigit(value[i + 2]))
                return std::nullopt;
            i += 2;
        } else if (!isUnreserved(value[i])) {
            return std::nullopt;
        }
    }
    return QByteArray::fromPercentEncoding(value.toByteArray());
}

// fromUtf8 replaces what is not UTF-8 instead of failing; a text that does
// not give its bytes back was not UTF-8.
std::optional<QString> utf8Text(const QByteArray& bytes)
{
    QString text = QString::fromUtf8(bytes);
    if (text.toUtf8() != bytes)
        return std::nullopt;
    return text;
}

// YYYY-MM-DD and nothing else: QDate's own ISO reader accepts more forms.
std::optional<QDate> isoDate(const QString& text)
{
    if (text.size() != 10 || text[4] != u'-' || text[7] != u'-')
        return std::nullopt;
    for (qsizetype i : {0, 1, 2, 3, 5, 6, 8, 9}) {
        if (text[i] < u'0' || text[i] > u'9')
            return std::nullopt;
    }
    const QDate date(text.first(4).toInt(), text.sliced(5, 2).toInt(), text.sliced(8, 2).toInt());
    if (!date.isValid())
        return std::nullopt;
    return date;
}

// Whether opening a file with this person would restore it: a real date in
// the year list, of the reading's own sign, and a name within the cap.
bool restorable(Sign sunSign, const SavedPerson& person)
{
    return person.name.size() <= kMaxSavedNameLength && person.birthDate.isValid() &&
           isBirthYear(person.birthDate.year()) && sunSignFor(person.birthDate) == sunSign;
}

// The lines after the first, or nothing when any of them is damaged or the
// person is incomplete. A key this version does not know is skipped, so that
// a later version may add lines without costing this one the person.
std::optional<SavedPerson> parsePerson(Sign sunSign, QByteArrayView rest)
{
    std::optional<QString> name;
    std::optional<QDate> birthDate;
    QSet<QByteArray> keys;
    while (!rest.isEmpty()) {
        const qsizetype end = rest.indexOf(kLineBreak);
        if (end < 0)
            return std::nullopt;
        const QByteArrayView line = rest.first(end);
        rest = rest.sliced(end + kLineBreak.size());

        const qsizetype equals = line.indexOf('=');
        if (equals <= 0)
            return std::nullopt;
        const QByteArray key = line.first(equals).toByteArray();
        if (!std::all_of(key.begin(), key.end(), isKeyCharacter) || keys.contains(key))
            return std::nullopt;
        keys.insert(key);
        const std::optional<QByteArray> value = percentDecoded(line.sliced(equals + 1));
        if (!value)
            return std::nullopt;
        const std::optional<QString> text = utf8Text(*value);
        if (!text)
            return std::nullopt;

        if (key == kNameKey) {
            if (text->size() > kMaxSavedNameLength)
                return std::nullopt;
            name = *text;
        } else if (key == kBirthDateKey) {
            birthDate = isoDate(*text);
            if (!birthDate)
                return std::nullopt;
        }
    }
    if (!name || !birthDate)
        return std::nullopt;

    const SavedPerson person{*name, *birthDate};
    if (!restorable(sunSign, person))
        return std::nullopt;
    return person;
}

} // namespace

SavedReading savedReadingOf(const Reading& reading)
{
    SavedReading saved{reading.sunSign, std::nullopt};
    if (!reading.birthDate)
        return saved;
    const SavedPerson person{reading.personName, *reading.birthDate};
    if (restorable(reading.sunSign, person))
        saved.person = person;
    return saved;
}

Reading readingOf(const SavedReading& saved)
{
    Reading reading;
    reading.sunSign = saved.sunSign;
    if (saved.person) {
        reading.personName = saved.person->name;
        reading.birthDate = saved.person->birthDate;
    }
    return reading;
}

QByteArray serializeReading(const SavedReading& reading)
{
    // Every encoded character lies in 0..255, so Latin-1 loses nothing.
    QByteArray bytes = encodeText(signKey(reading.sunSign)).toLatin1() + kLineBreak;
    if (reading.person) {
        const SavedPerson& person = *reading.person;
        const QDate& birth = person.birthDate;
        const QString date = u"%1-%2-%3"_s.arg(birth.year(), 4, 10, QChar(u'0'))
                                 .arg(birth.month(), 2, 10, QChar(u'0'))
                                 .arg(birth.day(), 2, 10, QChar(u'0'));
        bytes += kNameKey + '=' + QUrl::toPercentEncoding(person.name) + kLineBreak;
        bytes += kBirthDateKey + '=' + QUrl::toPercentEncoding(date) + kLineBreak;
    }
    return bytes;
}

std::optional<SavedReading> parseReading(const QByteArray& bytes)
{
    const QByteArray line = firstLine(bytes);
    const QString key = decodeText(QString::fromLatin1(line));
    const std::optional<Sign> sunSign = signFromKey(key);
    if (!sunSign) {
        return std::nullopt;
    }
    // Decoding drops bytes below the shift, so a damaged line could still
    // decode to a sign name; only the exact bytes of a saved sign count.
    if (encodeText(key).toLatin1() != line) {
        return std::nullopt;
    }
    SavedReading reading{*sunSign, std::nullopt};
    // Older copies read the first line alone, so whatever follows it can
    // only add to the sign, never take it away. A file longer than this
    // program writes was not written by it, and its end was not read.
    const QByteArrayView rest = QByteArrayView(bytes).sliced(line.size());
    if (rest.startsWith(kLineBreak) && bytes.size() <= kReadingFileBytes) {
        reading.person = parsePerson(*sunSign, rest.sliced(kLineBreak.size()));
    }
    return reading;
}

std::optional<SavedReading> readReadingFile(const QString& path)
{
    // Opening a FIFO or a device would block or never end, so only a regular
    // file is opened at all.
    const QFileInfo info(path);
    if (!info.isFile()) {
        return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    // One byte more than the longest file tells a longer one apart.
    const QByteArray prefix = file.read(kReadingFileBytes + 1);
    if (file.error() != QFileDevice::NoError) {
        return std::nullopt;
    }
    return parseReading(prefix);
}

QString writeReadingFile(const QString& path, const SavedReading& reading)
{
    return writeFileAtomically(path, [&reading](QIODevice& device) {
        const QByteArray bytes = serializeReading(reading);
        // A short write with no error set (a file-size limit) must not pass
        // for a whole file.
        if (device.write(bytes) != bytes.size())
            return device.errorString();
        return QString();
    });
}

} // namespace beadstar
