// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#include "core/atomicfile.h"

#include <QCoreApplication>

#include <cerrno>

namespace beadstar {

// The system's texts for these come from the C library, which speaks none
// of the program's languages but English; the English here is the C
// library's own, so that an English message reads as it always did.
QString writeFailureReason(int error)
{
    const auto reason = [](const char* text) {
        return QCoreApplication::translate("WriteFailure", text);
    };
    switch (error) {
    case EACCES:
        return reason(QT_TRANSLATE_NOOP("WriteFailure", "Permission denied"));
    case EPERM:
        return reason(QT_TRANSLATE_NOOP("WriteFailure", "Operation not permitted"));
    case ENOSPC:
        return reason(QT_TRANSLATE_NOOP("WriteFailure", "No space left on device"));
#ifdef EDQUOT
    case EDQUOT:
        return reason(QT_TRANSLATE_NOOP("WriteFailure", "Disk quota exceeded"));
#endif
    case ENOENT:
        return reason(QT_TRANSLATE_NOOP("WriteFailure", "No such file or directory"));
    case EROFS:
        return reason(QT_TRANSLATE_NOOP("WriteFailure", "Read-only file system"));
    case ENAMETOOLONG:
        return reason(QT_TRANSLATE_NOOP("WriteFailure", "File name too long"));
    case EEXIST:
        return reason(QT_TRANSLATE_NOOP("WriteFailure", "File exists"));
    case EISDIR:
        return reason(QT_TRANSLATE_NOOP("WriteFailure", "Is a directory"));
    case ENOTDIR:
        return reason(QT_TRANSLATE_NOOP("WriteFailure", "Not a directory"));
    case EIO:
        return reason(QT_TRANSLATE_NOOP("WriteFailure", "Input/output error"));
    case EFBIG:
        return reason(QT_TRANSLATE_NOOP("WriteFailure", "File too large"));
    case EPIPE:
        return reason(QT_TRANSLATE_NOOP("WriteFailure", "Broken pipe"));
    case ELOOP:
        return reason(QT_TRANSLATE_NOOP("WriteFailure", "Too many levels of symbolic links"));
    default:
        return qt_error_string(error);
    }
}

} // namespace beadstar
