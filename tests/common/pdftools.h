// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#pragma once

#include <QDebug>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>

namespace beadstar::testing {

// True when poppler's command-line tools are there to read a PDF back; the
// tests that need them skip without them (QSKIP_WITHOUT_POPPLER).
inline bool havePoppler()
{
    for (const char* tool : {"pdftotext", "pdfinfo", "pdfimages"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            return false;
    }
    return true;
}

#define QSKIP_WITHOUT_POPPLER()                                                                                        \
    do {                                                                                                               \
        if (!beadstar::testing::havePoppler())                                                                         \
            QSKIP("poppler-utils is needed to read the exported PDF");                                                 \
    } while (false)

// Runs a poppler tool and returns its standard output, or an empty text (with
// a warning) when the tool does not run cleanly.
inline QString runTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        qWarning() << program << arguments << process.readAllStandardError();
        return {};
    }
    // The PDF keeps ligature glyphs such as "fi" as one character.
    return QString::fromUtf8(process.readAllStandardOutput()).normalized(QString::NormalizationForm_KC);
}

inline int pageCount(const QString& pdf)
{
    static const QRegularExpression pages(QStringLiteral("^Pages:\\s+(\\d+)$"), QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = pages.match(runTool(QStringLiteral("pdfinfo"), {pdf}));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// The text of one page, or of the whole document for page 0.
inline QString pageText(const QString& pdf, int page = 0)
{
    QStringList arguments;
    if (page > 0) {
        const QString number = QString::number(page);
        arguments << QStringLiteral("-f") << number << QStringLiteral("-l") << number;
    }
    arguments << QStringLiteral("-enc") << QStringLiteral("UTF-8") << pdf << QStringLiteral("-");
    return runTool(QStringLiteral("pdftotext"), arguments);
}

inline QStringList wordsOf(const QString& text)
{
    static const QRegularExpression space(QStringLiteral("\\s+"));
    return text.split(space, Qt::SkipEmptyParts);
}

} // namespace beadstar::testing
