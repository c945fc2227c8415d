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

const QString kBadFileText = u"Please Check The File."_s;

// A line ends at CR or LF, whichever comes first; a file without a break is
// one line.
QByteArray FirstLine(const QByteArray& bytes)
{
    const auto end = std::find_if(bytes.begin(), bytes.end(), [](char c) { return c == '\r' || c == '\n'; });
    return bytes.first(end - bytes.begin());
}

} // namespace

QByteArray SerializeReading(const QString& sunSign)
{
    // Every encoded character lies in 0..255, so Latin-1 loses nothing.
    return EncodeText(sunSign).toLatin1() + "\r\n";
}

std::optional<QString> ParseReading(const QByteArray& bytes)
{
    const QByteArray line = FirstLine(bytes);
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

std::optional<QString> ReadReadingFile(const QString& path)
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
    return ParseReading(prefix);
}

QString WriteReadingFile(const QString& path, const QString& sunSign)
{
    return WriteFileAtomically(path, [&sunSign](QIODevice& device) {
        const QByteArray bytes = SerializeReading(sunSign);
        device.write(bytes);
        return QString();
    });
}

FileDialogRequest SaveReadingDialog()
{
    FileDialogRequest request;
    request.title = u"Beadstar"_s;
    request.filter = u"Beadstar (*.bsr)"_s;
    request.defaultSuffix = u"bsr"_s;
    request.confirmOverwrite = true;
    return request;
}

FileDialogRequest OpenReadingDialog()
{
    FileDialogRequest request;
    request.title = u"Select the source file"_s;
    request.filter = u"Beadstar (*.bsr)"_s;
    request.defaultSuffix = u"bsr"_s;
    request.existingFileOnly = true;
    return request;
}

bool SaveReading(Desktop& desktop, const ReadingRecord& record)
{
    const QString path = desktop.getSaveFileName(SaveReadingDialog());
    if (path.isEmpty()) {
        return false;
    }
    const QString reason = WriteReadingFile(path, record.SunSign);
    if (!reason.isEmpty()) {
        desktop.showMessage(MessageIcon::Critical, u"The reading was not saved.\n\n%1"_s.arg(reason));
        return false;
    }
    return true;
}

bool OpenReading(Desktop& desktop, ReadingRecord& record)
{
    const QString path = desktop.getOpenFileName(OpenReadingDialog());
    if (path.isEmpty()) {
        return false;
    }
    // Only the last three characters are looked at, case-sensitively, as the
    // saved files have always been recognised.
    if (!path.endsWith(u"bsr"_s, Qt::CaseSensitive)) {
        desktop.showMessage(MessageIcon::Critical, kBadFileText);
        return false;
    }
    const std::optional<QString> sunSign = ReadReadingFile(path);
    if (!sunSign) {
        desktop.showMessage(MessageIcon::Critical, kBadFileText);
        return false;
    }
    record.SunSign = *sunSign;
    return true;
}

} // namespace beadstar
