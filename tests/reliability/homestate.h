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
    QString integrity;            // PRAGMA integrity_check: "ok" when sound
    QString schema;               // tables and their columns
    QMap<QString, qint64> rows;   // rows per table
    QMap<QString, QByteArray> content; // per table: hash of every row in rowid order
    QByteArray bank6;             // empty when missing (see has*)
    QByteArray orderNumber;
    bool hasBank6 = false;
    bool hasOrderNumber = false;
    int highestOrder = 0; // highest counter in the order numbers of backlog and archives
    int databaseCounter = 0; // AufVar of auftragzaehler; 0 when there is none
    // Backlog and archive lines together, by order number and article: how many of each.
    QMap<QString, int> orderLines;
    QMap<qint64, qint64> stock;  // bank1: Bestand by Nr
    QMap<qint64, qint64> basket; // bank1: Menge by Nr, lines in the basket only

    // The whole database: schema and every row.
    QByteArray databaseDigest() const;
    friend bool operator==(const HomeState &, const HomeState &) = default;
};

// Reads the state as the next start of Korvo would find it (a rollback journal left by a
// killed run is rolled back first). With a postgresql:// serverAddress the database is the
// one on that server (the home keeps the files).
HomeState readHomeState(const QString &home, const QString &serverAddress = {});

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
