#pragma once

#include <QByteArray>
#include <QString>

#include <cstdio>

namespace korvo::app {

// The whole text, whatever it holds: fputs would stop at a NUL.
inline void print(std::FILE *out, const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), out);
}

// One line, flushed at once, so that a script reading along sees each booking as it is done.
inline void printLine(std::FILE *out, const QString &text)
{
    print(out, text + QLatin1Char('\n'));
    std::fflush(out);
}

// The batch commands' failure: the text on standard error, exit code 1.
inline int fail(const QString &text)
{
    printLine(stderr, QStringLiteral("korvo: ") + text);
    return 1;
}

} // namespace korvo::app
