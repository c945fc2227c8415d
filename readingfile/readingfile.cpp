#include "readingfile.h"

#include "atomicfile.h"
#include "signtable.h"
#include "textcodec.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace beadstar {

using namespace Qt::Literals::StringLiterals;

namespace {

// The longest sign name is eleven characters, so a few hundred bytes hold any
// real reading with room to spare; a larger file is never read further.
constexpr qint64 kReadingPrefixBytes = 256;

// A line ends at CR or LF, whichever comes first; a file without a break is
// one line.
QByteArray firstLine(const QByteArray& bytes)
{
    const auto end = std::find_if(bytes.begin(), bytes.end(), [](char c) { return c == '\r' || c == '\n'; });
    return bytes.first(end - bytes.begin());
}

} // namespace

QByteArray serializeReading(const QString& sunSign)
{
    // Every encoded character lies in 0..255, so Latin-1 loses nothing.
    return EncodeText(sunSign).toLatin1() + "\r\n";
}

std::optional<QString> parseReading(const QByteArray& bytes)
{
    const QByteArray line = firstLine(bytes);
    const QString sunSign = DecodeText(QString::fromLatin1(line));
    if (!FindSignIndex(sunSign)) {
        return std::nullopt;
    }
    // Decoding drops bytes below the shift, so a damaged line could still
    // decode to a sign name; only the exact bytes of a saved sign count.
    if (EncodeText(sunSign).toLatin1() != line) {
        return std::nullopt;
    }
    return sunSign;
}

std::optional<QString> readReadingFile(const QString& path)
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
    const QByteArray prefix = file.read(kReadingPrefixBytes);
    if (file.error() != QFileDevice::NoError) {
        return std::nullopt;
    }
    return parseReading(prefix);
}

QString writeReadingFile(const QString& path, const QString& sunSign)
{
    return writeFileAtomically(path, [&sunSign](QIODevice& device) {
        const QByteArray bytes = serializeReading(sunSign);
        device.write(bytes);
        return QString();
    });
}

} // namespace beadstar
