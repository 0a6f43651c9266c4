/*
 * Reads a Korvo home into a HomeState snapshot and compares two snapshots. The database can be the
 * SQLite file in the home or a PostgreSQL database. readDatabase walks its tables in sorted order,
 * hashing rows with SHA-1 and gathering row counts, order-line counts, bank1 stock and basket, and
 * the highest order number. On the server each row is hashed alone and the hashes are sorted, so
 * row order and korvo_key do not change the result. readHomeState adds digests of database copies
 * in subfolders plus the raw bank6.cfg and auftrag.num, and differences turns a mismatch into
 * message text.
 */
#include "homestate.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUrl>

#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;

namespace korvo::reliability {

namespace {

// A missing or unreadable file gives empty bytes, so callers must use *exists to tell a missing
// file from an empty one.
QByteArray readBytes(const QString &path, bool *exists)
{
    QFile f(path);
    *exists = f.open(QIODevice::ReadOnly);
    return *exists ? f.readAll() : QByteArray();
}

// path: the SQLite file, or a postgresql:// address (whose server checks its own pages).
void readDatabase(const QString &path, HomeState &s)
{
    // One fixed connection name per call, so calls must not overlap. The inner block destroys db
    // and every query before removeDatabase runs at the end.
    const QString name = u"homestate"_s;
    {
        const bool server = path.startsWith(u"postgresql://"_s);
        auto db = QSqlDatabase::addDatabase(server ? u"QPSQL"_s : u"QSQLITE"_s, name);
        if (server) {
            const QUrl url(path);
            db.setHostName(url.host());
            if (url.port() > 0)
                db.setPort(url.port());
            // The URL path begins with a slash, so "/shop" gives the database name "shop".
            db.setDatabaseName(url.path().mid(1));
            db.setUserName(url.userName());
        } else {
            db.setDatabaseName(path);
        }
        // When the open fails, only integrity carries the error. Schema, rows and content stay
        // empty.
        if (!db.open()) {
            s.integrity = db.lastError().text();
            return;
        }
        QSqlQuery q(db);
        s.onServer = server;
        if (server) {
            // The server is not checked here, so brokenInvariants' "ok" test always passes for it.
            s.integrity = u"ok"_s;
        } else if (!q.exec(u"PRAGMA integrity_check"_s)) {
            s.integrity = q.lastError().text();
        } else {
            QStringList lines;
            while (q.next())
                lines << q.value(0).toString();
            // A sound SQLite file yields the single row "ok". Otherwise each problem comes as its
            // own row, one per line.
            s.integrity = lines.join(u'\n');
        }
        // Captures the digits at the end of an order number, ignoring trailing spaces: "K17 "
        // gives 17.
        const QRegularExpression trailingDigits(u"(\\d+)\\s*$"_s);
        QStringList tables = db.tables();
        // Sorting keeps the schema text and the table order the same whatever order the driver
        // lists them in.
        tables.sort();
        for (const QString &table : tables) {
            // The article log, the change notes and the database identity are bookkeeping:
            // the identity is random, the notes carry their time, and both follow the
            // articles compared here anyway.
            if (table == u"korvo_artikellog"_s || table == u"korvo_meta"_s
                || table == u"korvo_changes"_s)
                continue;
            // On the server the order counter's table is made outside the order's
            // transaction (two workstations could not both make it inside theirs): an empty
            // one a killed order left counts as none.
            if (server && table == u"auftragzaehler"_s) {
                QSqlQuery counter(db);
                if (counter.exec(u"SELECT COUNT(*) FROM auftragzaehler"_s) && counter.next()
                    && counter.value(0).toInt() == 0)
                    continue;
            }
            const QSqlRecord columns = db.record(table);
            QStringList names;
            for (int i = 0; i < columns.count(); ++i)
                names << columns.fieldName(i);
            // One line per table, e.g. "bank1(Nr,Bestand,Menge)".
            s.schema += table + u'(' + names.join(u',') + u")\n";
            QSqlQuery rows(db);
            rows.setForwardOnly(true);
            // SQLite has rowid, which gives a stable order. On the server the first query fails
            // and the plain select is used. If both fail, the table appears in schema but not in
            // rows or content.
            if (!rows.exec(u"SELECT * FROM \"%1\" ORDER BY rowid"_s.arg(table))
                && !rows.exec(u"SELECT * FROM \"%1\""_s.arg(table)))
                continue;
            QCryptographicHash hash(QCryptographicHash::Sha1);
            // On the server: each row's hash, sorted, without the hidden key.
            QList<QByteArray> rowHashes;
            // -1 matches no column, so nothing is skipped for SQLite or for tables without
            // korvo_key.
            const int hiddenKey = server ? rows.record().indexOf(u"korvo_key"_s) : -1;
            qint64 count = 0;
            const int auftrag = rows.record().indexOf(u"Auftrag"_s);
            const int article = rows.record().indexOf(u"Artikel"_s);
            const int nr = rows.record().indexOf(u"Nr"_s);
            const int stock = rows.record().indexOf(u"Bestand"_s);
            const int basket = rows.record().indexOf(u"Menge"_s);
            const bool orders = table == u"rstand"_s || table.startsWith(u"arv"_s);
            while (rows.next()) {
                ++count;
                QCryptographicHash row(QCryptographicHash::Sha1);
                // For SQLite every row feeds one running hash in rowid order. On the server each
                // row gets its own hash.
                QCryptographicHash &into = server ? row : hash;
                for (int i = 0; i < names.size(); ++i) {
                    if (i == hiddenKey)
                        continue;
                    const QVariant v = rows.value(i);
                    // NULL is hashed as a 0x01 byte and every value is followed by a 0x00 byte.
                    // This keeps NULL apart from an empty string, and ("ab","c") apart from
                    // ("a","bc").
                    into.addData(v.isNull() ? QByteArray("\x01") : v.toString().toUtf8());
                    into.addData(QByteArray("\x00", 1));
                }
                if (server)
                    rowHashes.append(row.result());
                // Pairs are counted across rstand and every arv* table, so one pair in two tables
                // counts 2.
                if (orders && auftrag >= 0 && article >= 0)
                    ++s.orderLines[orderLineKey(rows.value(auftrag).toString(),
                                                rows.value(article).toString())];
                // Stock is recorded for every bank1 row. Basket gets only rows whose Menge is not
                // zero.
                if (table == u"bank1"_s && nr >= 0 && stock >= 0 && basket >= 0) {
                    const qint64 key = rows.value(nr).toLongLong();
                    s.stock.insert(key, rows.value(stock).toLongLong());
                    if (rows.value(basket).toLongLong() != 0)
                        s.basket.insert(key, rows.value(basket).toLongLong());
                }
                if (orders && auftrag >= 0) {
                    const auto m = trailingDigits.match(rows.value(auftrag).toString());
                    if (m.hasMatch())
                        s.highestOrder = std::max(s.highestOrder, m.captured(1).toInt());
                }
            }
            // For SQLite the list is empty, so this adds nothing to hash.
            std::sort(rowHashes.begin(), rowHashes.end());
            for (const QByteArray &h : std::as_const(rowHashes))
                hash.addData(h);
            s.rows.insert(table, count);
            // databaseCounter comes from row Nr = 1 and stays 0 when that row or its query is
            // missing.
            if (table == u"auftragzaehler"_s) {
                QSqlQuery counter(db);
                if (counter.exec(u"SELECT AufVar FROM auftragzaehler WHERE Nr = 1"_s)
                    && counter.next())
                    s.databaseCounter = counter.value(0).toInt();
            }
            s.content.insert(table, hash.result());
        }
    }
    QSqlDatabase::removeDatabase(name);
}

} // namespace

// Hashes the schema, then each table name and its hash in QMap key order. The result is cut to 12
// hex characters, the first 6 bytes of the SHA-1.
QByteArray HomeState::databaseDigest() const
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(schema.toUtf8());
    for (auto it = content.cbegin(); it != content.cend(); ++it)
        hash.addData(QByteArray(it.key().toUtf8() + it.value()));
    return hash.result().toHex().left(12);
}

// Like databaseDigest, but schema lines and tables starting with sqlite_ are left out. Two copies
// that differ only in sqlite_sequence therefore give the same digest.
QByteArray HomeState::dataDigest() const
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (const QString &line : schema.split(u'\n')) {
        if (!line.startsWith(u"sqlite_"_s))
            hash.addData(line.toUtf8());
    }
    for (auto it = content.cbegin(); it != content.cend(); ++it) {
        if (!it.key().startsWith(u"sqlite_"_s))
            hash.addData(QByteArray(it.key().toUtf8() + it.value()));
    }
    return hash.result().toHex().left(12);
}

QString HomeState::rowsText() const
{
    QStringList parts;
    for (auto it = rows.cbegin(); it != rows.cend(); ++it) {
        // Tables named sqlite_* are left out here too.
        if (!it.key().startsWith(u"sqlite_"_s))
            parts << u"%1 %2"_s.arg(it.key()).arg(it.value());
    }
    return parts.join(u", "_s);
}

QString serverOf(const QString &home)
{
    // Without korvo.ini, or without a Database/Server key, the result is empty and the home uses
    // its SQLite file.
    if (!QFileInfo::exists(home + u"/korvo.ini"_s))
        return {};
    QSettings ini(home + u"/korvo.ini"_s, QSettings::IniFormat);
    return ini.value(u"Database/Server"_s).toString();
}

HomeState readHomeState(const QString &home, const QString &serverAddress)
{
    HomeState s;
    const QString database = home + u"/korvo.sqlite"_s;
    // An explicit address wins over the one in korvo.ini.
    const QString server = serverAddress.isEmpty() ? serverOf(home) : serverAddress;
    // With a server, the database counts as existing before any connection is tried. A failed open
    // then shows up in integrity.
    s.databaseExists = !server.isEmpty() || QFileInfo::exists(database);
    if (s.databaseExists)
        readDatabase(server.isEmpty() ? database : server, s);
    // The copies in folders of the home.
    for (const QFileInfo &folder : QDir(home).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString file = folder.filePath() + u"/korvo.sqlite"_s;
        if (!QFileInfo::exists(file))
            continue;
        HomeState copy;
        // Copies are always read as SQLite files. A copy with no readable tables is left out.
        readDatabase(file, copy);
        if (copy.rows.isEmpty())
            continue;
        s.copyDigest.insert(folder.fileName(), copy.dataDigest());
        s.copyRows.insert(folder.fileName(), copy.rowsText());
    }
    // The files are read whether or not there is a database.
    s.bank6 = readBytes(home + u"/bank6.cfg"_s, &s.hasBank6);
    s.orderNumber = readBytes(home + u"/auftrag.num"_s, &s.hasOrderNumber);
    return s;
}

// Copies recursively, including hidden entries. It stops at the first failure and returns false,
// leaving a partial copy behind.
bool copyFolder(const QString &from, const QString &to)
{
    QDir target(to);
    // The target is emptied first so that no file from an earlier copy survives.
    if (target.exists() && !target.removeRecursively())
        return false;
    if (!QDir().mkpath(to))
        return false;
    const QDir source(from);
    for (const QFileInfo &entry :
         source.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
        const QString dest = to + u'/' + entry.fileName();
        if (entry.isDir()) {
            if (!copyFolder(entry.filePath(), dest))
                return false;
        } else if (!QFile::copy(entry.filePath(), dest)) {
            return false;
        }
    }
    return true;
}

QStringList differences(const HomeState &a, const HomeState &b)
{
    QStringList out;
    if (a.databaseExists != b.databaseExists)
        out << u"korvo.sqlite exists: %1 / %2"_s.arg(a.databaseExists).arg(b.databaseExists);
    if (a.integrity != b.integrity)
        out << u"integrity: %1 / %2"_s.arg(a.integrity, b.integrity);
    if (a.schema != b.schema)
        out << u"schema"_s;
    for (auto it = a.content.cbegin(); it != a.content.cend(); ++it) {
        // A table missing from b compares against an empty hash and is reported with b's count
        // shown as -1.
        if (b.content.value(it.key()) != it.value())
            out << u"rows of %1 (%2 / %3)"_s.arg(it.key())
                       .arg(a.rows.value(it.key()))
                       .arg(b.rows.value(it.key(), -1));
    }
    for (auto it = b.content.cbegin(); it != b.content.cend(); ++it) {
        if (!a.content.contains(it.key()))
            out << u"table %1 only in the second"_s.arg(it.key());
    }
    // Any differing copy digest lists every copy's row text from both sides.
    if (a.copyDigest != b.copyDigest)
        out << u"copies (%1 / %2)"_s.arg(QStringList(a.copyRows.values()).join(u"; "_s),
                                         QStringList(b.copyRows.values()).join(u"; "_s));
    if (a.hasBank6 != b.hasBank6 || a.bank6 != b.bank6)
        out << u"bank6.cfg"_s;
    // File contents are trimmed for the message only. The comparison itself uses the raw bytes and
    // the existence flags.
    if (a.hasOrderNumber != b.hasOrderNumber || a.orderNumber != b.orderNumber)
        out << u"auftrag.num (%1 / %2)"_s.arg(QString::fromLatin1(a.orderNumber.trimmed()),
                                              QString::fromLatin1(b.orderNumber.trimmed()));
    return out;
}

bool bank6Whole(const QByteArray &bytes)
{
    // Requires exactly 186 CR LF pairs, a terminated last line and no NUL byte.
    return bytes.count("\r\n") == 186 && bytes.endsWith("\r\n") && !bytes.contains('\0');
}

QString orderLineKey(const QString &order, const QString &article)
{
    // Joins with the unit separator 0x1f. orderOfLineKey takes everything before the first one, so
    // "K17", 0x1f, "B2" gives back "K17".
    return order + u'\x1f' + article;
}

QString orderOfLineKey(const QString &key)
{
    return key.section(u'\x1f', 0, 0);
}

std::optional<int> orderCounter(const QByteArray &bytes)
{
    // Accepts only digits followed by one CR LF: "42\r\n" gives 42, while "42\n" or " 42\r\n" give
    // nullopt.
    static const QRegularExpression plain(u"^\\d+\\r\\n$"_s);
    const QString text = QString::fromLatin1(bytes);
    if (!plain.match(text).hasMatch())
        return std::nullopt;
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    // A number too large for int makes toInt fail, which also gives nullopt.
    return ok ? std::optional(value) : std::nullopt;
}

} // namespace korvo::reliability
