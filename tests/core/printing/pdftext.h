#pragma once

// Reads the text of a PDF back with poppler's pdftotext, as a user's PDF reader would.

#include <QProcess>
#include <QStandardPaths>
#include <QString>

namespace sample {

inline bool havePdfToText()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
}

// Text of the PDF with its layout kept (columns on one line); empty when it cannot be read.
inline QString pdfText(const QString &pdf, bool layout = true)
{
    QProcess p;
    QStringList args;
    if (layout)
        args << QStringLiteral("-layout");
    args << pdf << QStringLiteral("-");
    p.start(QStringLiteral("pdftotext"), args);
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace sample
