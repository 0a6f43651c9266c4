#pragma once

// What the kill and concurrency tests compare in a Korvo home: the database's schema and
// content, the integrity check, and the bytes of the files the program writes.

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

namespace korvo::reliability {

struct HomeState
{
    bool databaseExists = false;
    bool onServer = false;             // the database is on a PostgreSQL server
    QString integrity;                 // PRAGMA integrity_check: "ok" when sound
    QString schema;                    // tables and their columns
    QMap<QString, qint64> rows;        // rows per table
    QMap<QString, QByteArray> content; // per table: hash of every row in rowid order
    QByteArray bank6;                  // empty when missing (see has*)
    QByteArray orderNumber;
    bool hasBank6 = false;
    bool hasOrderNumber = false;
    int highestOrder = 0;    // highest counter in the order numbers of backlog and archives
    int databaseCounter = 0; // AufVar of auftragzaehler; 0 when there is none
    // Backlog and archive lines together, by order number and article: how many of each.
    QMap<QString, int> orderLines;
    QMap<qint64, qint64> stock;  // bank1: Bestand by Nr
    QMap<qint64, qint64> basket; // bank1: Menge by Nr, lines in the basket only
    // Databases copied into folders of the home (--copy-database), by folder: the digest of
    // the copy and its rows per table. A file without tables counts as no copy.
    QMap<QString, QByteArray> copyDigest;
    QMap<QString, QString> copyRows;

    // The whole database: schema and every row.
    QByteArray databaseDigest() const;
    // The workshop's data: the same without the engine's own tables (sqlite_sequence).
    QByteArray dataDigest() const;
    // Rows per table, as text ("bank1 120, rstand 7").
    QString rowsText() const;
    friend bool operator==(const HomeState &, const HomeState &) = default;
};

// Reads the state as the next start of Korvo would find it (a rollback journal left by a
// killed run is rolled back first). With a postgresql:// serverAddress, or the one the
// home's korvo.ini names, the database is the one on that server (the home keeps the
// files); its rows are compared in no particular order and without the hidden key, which
// the server's sequence gives anew after a rollback.
HomeState readHomeState(const QString &home, const QString &serverAddress = {});

// The server database the home's korvo.ini names; empty for the SQLite file in the home.
QString serverOf(const QString &home);

// Copies every file of the folder from into the folder to (made empty first).
bool copyFolder(const QString &from, const QString &to);

// What changed between two states, for the failure message ("bank6.cfg", "rows of bank1").
QStringList differences(const HomeState &a, const HomeState &b);

// Whether bank6.cfg / auftrag.num are whole: written lines ending in CR LF, the line count
// of the format, no NUL.
bool bank6Whole(const QByteArray &bytes);
// The order number and article of a line in orderLines.
QString orderLineKey(const QString &order, const QString &article);
QString orderOfLineKey(const QString &key);
std::optional<int> orderCounter(const QByteArray &bytes);

} // namespace korvo::reliability
