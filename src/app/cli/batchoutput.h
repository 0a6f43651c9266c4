#pragma once

#include "core/data/database.h"
#include "core/data/datamessages.h"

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

// A booking that failed: when another workstation held the database past the busy timeout,
// that is all it says (with nothing booked), else text.
inline int failBooking(const core::Database &db, const QString &text)
{
    if (db.lastErrorIsLocked())
        return fail(db.lastError() + QLatin1Char(' ') + core::messages::nothingBooked());
    return fail(text);
}

} // namespace korvo::app
