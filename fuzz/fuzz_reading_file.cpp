// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

// Feeds arbitrary bytes to the saved-reading reader and to the character
// codec. A saved reading comes from wherever the user found it, so any bytes
// must be refused or read as one of the twelve signs, with or without a
// person, never crash; and what is read must save and read back unchanged.
#include "core/textcodec.h"
#include "readingfile/readingfile.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace Qt::Literals::StringLiterals;

namespace {

// Written out here rather than taken from the sign table, so that a fault in
// the table cannot hide a fault in the reader.
const QStringList& signNames()
{
    static const QStringList names{u"Aries"_s,       u"Taurus"_s,    u"Gemini"_s,   u"Cancer"_s,
                                   u"Leo"_s,         u"Virgo"_s,     u"Libra"_s,    u"Scorpio"_s,
                                   u"Sagittarius"_s, u"Capricorn"_s, u"Aquarius"_s, u"Pisces"_s};
    return names;
}

void require(bool condition)
{
    if (!condition) {
        std::abort();
    }
}

void checkReader(const QByteArray& bytes)
{
    const std::optional<beadstar::SavedReading> reading = beadstar::parseReading(bytes);
    if (!reading) {
        return;
    }
    require(signNames().contains(beadstar::signKey(reading->sunSign)));

    if (reading->person) {
        const beadstar::SavedPerson& person = *reading->person;
        require(person.name.size() <= beadstar::kMaxSavedNameLength);
        require(person.birthDate.isValid());
        require(person.birthDate.year() >= 1900 && person.birthDate.year() <= 2050);
        // Only lines after a whole first line can carry a person, and only a
        // file no longer than the longest one this program writes.
        require(bytes.size() <= beadstar::kReadingFileBytes);
        require(bytes.startsWith(beadstar::encodeText(beadstar::signKey(reading->sunSign)).toLatin1() + "\r\n"));
    }

    // Whatever was restored saves and reopens unchanged, also by way of the
    // reading the program shows, and saving it again gives the same bytes.
    const QByteArray saved = beadstar::serializeReading(*reading);
    require(beadstar::parseReading(saved) == reading);
    const beadstar::Reading shown = beadstar::readingOf(*reading);
    require(beadstar::savedReadingOf(shown) == *reading);
    require(beadstar::serializeReading(beadstar::savedReadingOf(shown)) == saved);

    // Whatever follows the first line must not change the sign, as older
    // copies read only that line.
    const beadstar::SavedReading signAlone{reading->sunSign, std::nullopt};
    const std::optional<beadstar::SavedReading> extended =
        beadstar::parseReading(beadstar::serializeReading(signAlone) + bytes);
    require(extended && extended->sunSign == reading->sunSign);
}

void checkCodec(const QByteArray& bytes)
{
    const QString latin = QString::fromLatin1(bytes);
    const QString decoded = beadstar::decodeText(latin);
    require(decoded.size() <= latin.size());
    // Nothing was left out, so every decoded character is Latin-1 and the
    // way back must give the input again.
    if (decoded.size() == latin.size()) {
        require(beadstar::encodeText(decoded) == latin);
    }

    // Typed or stored text need not be Latin-1 at all.
    const QString wide = QString::fromUtf8(bytes);
    const QString encoded = beadstar::encodeText(wide);
    require(encoded.size() <= wide.size());
    const QString back = beadstar::decodeText(encoded);
    require(back.size() <= encoded.size());
    // Only a character outside Latin-1 may change on the way, into '?'. A
    // surrogate pair may count as one character or two, so such input is
    // left to the length checks above.
    if (back.size() == wide.size()) {
        QString expected = wide;
        bool paired = false;
        for (QChar& c : expected) {
            paired = paired || c.isSurrogate();
            if (c.unicode() > 0xff) {
                c = u'?';
            }
        }
        require(paired || back == expected);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    checkReader(bytes);
    checkCodec(bytes);
    return 0;
}
