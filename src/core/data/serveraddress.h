#pragma once

#include <QString>

namespace korvo::core {

// A database server address as Pfad may hold it:
//   postgresql://[user@]host[:port]/dbname[?sslmode=...]
// The password is never part of it: libpq takes it from ~/.pgpass (or PGPASSFILE), and TLS
// as libpq configures it, with the sslmode of the address passed on.
struct ServerAddress
{
    QString user;
    QString host;
    int port = 0; // 0: libpq's default
    QString database;
    QString sslMode;
    QString error; // why the text is no usable address; empty when it is

    static bool looksLikeServerAddress(const QString &text);
    static ServerAddress parse(const QString &text);
    bool isValid() const { return error.isEmpty(); }
    // "PostgreSQL-Server host:port, Datenbank dbname": for messages and the status line.
    QString displayName() const;
    // Connection options for Qt's driver (libpq keywords).
    QString connectOptions() const;
};

} // namespace korvo::core
