#include "core/data/database.h"

#include "core/data/articlelog.h"
#include "core/data/datamessages.h"
#include "core/data/schema.h"
#include "core/data/serveraddress.h"
#include "core/data/transaction.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QUrl>

#include <algorithm>
#include <atomic>

#include <fcntl.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace korvo::core {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("Database", text);
}

// Whether this process may write path, with its effective rights (a root process that
// dropped its capabilities is refused like anybody else; a read-only mount too).
bool mayWrite(const QString &path)
{
    return ::faccessat(AT_FDCWD, QFile::encodeName(path).constData(), W_OK, AT_EACCESS) == 0;
}

std::atomic<int> g_connectionCounter{0};

// The program that holds SQLite's lock on the database file ("korvo, process 4711"), found
// through the file's POSIX locks; empty when it cannot be told.
QString lockHolder(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return {};
    struct flock lock
    {
    };
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = 0x40000000; // SQLite's lock bytes: pending, reserved and shared
    lock.l_len = 512;
    const bool found = ::fcntl(fd, F_GETLK, &lock) == 0 && lock.l_type != F_UNLCK && lock.l_pid > 0;
    ::close(fd);
    if (!found)
        return {};
    QFile comm(u"/proc/%1/comm"_s.arg(lock.l_pid));
    const QString name = comm.open(QIODevice::ReadOnly)
        ? QString::fromLocal8Bit(comm.readAll()).trimmed()
        : QString();
    return name.isEmpty() ? u"%1"_s.arg(lock.l_pid) : u"%1, %2"_s.arg(name).arg(lock.l_pid);
}

// SQLite's primary result code of a failure (the low byte of an extended one); 0 when none.
int sqliteResult(const QSqlError &error)
{
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok);
    return ok ? code & 0xff : 0;
}

bool isLocked(const QSqlError &error)
{
    // SQLITE_BUSY and SQLITE_LOCKED: another connection holds the lock past the busy timeout.
    const int code = sqliteResult(error);
    return code == 5 || code == 6;
}

bool isReadOnlyFailure(const QSqlError &error)
{
    return sqliteResult(error) == 8; // SQLITE_READONLY
}

// Why SQLite cannot read the file at path, from its header: not a database at all, one of a
// newer file format than this Korvo knows, or a damaged one.
QString unreadableFileText(const QString &path, const QString &engine)
{
    const QString name = QDir::toNativeSeparators(path);
    QFile file(path);
    const QByteArray header = file.open(QIODevice::ReadOnly) ? file.read(100) : QByteArray();
    if (!header.startsWith(QByteArrayView("SQLite format 3\0", 16)))
        return tr("Die Datei %1 ist keine Korvo-Datenbank: sie enthält keine SQLite-Datenbank.")
            .arg(name);
    // The file format's write and read versions: 1 and 2 are all that SQLite 3 knows.
    const int writeVersion = header.size() > 19 ? quint8(header.at(18)) : 0;
    const int readVersion = header.size() > 19 ? quint8(header.at(19)) : 0;
    if (writeVersion > 2 || readVersion > 2)
        return tr("Die Datenbank %1 stammt von einer neueren Korvo-Version (Dateiformat %2); "
                  "diese Version kann sie nicht lesen. Die Datei bleibt unverändert.")
            .arg(name)
            .arg(std::max(writeVersion, readVersion));
    return tr("Die Datenbank %1 ist beschädigt und kann nicht gelesen werden: %2")
        .arg(name, engine);
}

} // namespace

Database::Database()
    : m_connectionName(u"korvo-db-%1"_s.arg(++g_connectionCounter))
{ }

Database::~Database()
{
    close();
}

QString Database::fileName()
{
    return u"korvo.sqlite"_s;
}

int Database::busyTimeoutMs()
{
    static const int timeout = [] {
        bool ok = false;
        const int ms = qEnvironmentVariableIntValue("KORVO_BUSY_TIMEOUT_MS", &ok);
        return ok && ms >= 0 ? ms : defaultBusyTimeoutMs;
    }();
    return timeout;
}

bool Database::fail(const QString &text)
{
    m_lastError = text;
    return false;
}

QString Database::errorText(const QSqlQuery &query)
{
    const QSqlError e = query.lastError();
    const QString text = e.databaseText().isEmpty() ? e.text() : e.databaseText();
    return text.trimmed();
}

bool Database::isOpen() const
{
    return m_db.isValid() && m_db.isOpen();
}

void Database::closeConnection()
{
    if (m_db.isValid())
        m_db.close();
    m_db = QSqlDatabase();
    if (QSqlDatabase::contains(m_connectionName))
        QSqlDatabase::removeDatabase(m_connectionName);
}

void Database::close()
{
    closeConnection();
    m_connectionLost = false;
    m_depth = 0;
    m_new = false;
    m_readOnly = false;
    m_location.clear();
}

bool Database::open(const QString &location, OpenMode mode)
{
    close();
    m_lastError.clear();
    const QString loc = location.trimmed();
    if (ServerAddress::looksLikeServerAddress(loc))
        return openPostgres(loc);
    return openSqlite(loc, mode);
}

bool Database::openSqlite(const QString &folder, OpenMode mode)
{
    m_dialect = Dialect(Dialect::Engine::Sqlite);
    if (folder.isEmpty())
        return fail(tr("Es ist kein Datenbankordner angegeben."));
    const QFileInfo dir(folder);
    if (!dir.exists() || !dir.isDir())
        return fail(
            tr("Der Datenbankordner %1 existiert nicht.").arg(QDir::toNativeSeparators(folder)));

    const QString path = QDir(folder).absoluteFilePath(fileName());
    const QFileInfo file(path);
    const bool exists = file.exists();
    if (exists && !file.isFile())
        return fail(tr("%1 ist keine Datei.").arg(QDir::toNativeSeparators(path)));
    if (!exists && mode == OpenMode::ExistingOnly)
        return fail(tr("Die Datenbank %1 existiert nicht.").arg(QDir::toNativeSeparators(path)));
    const bool folderWritable = mayWrite(dir.absoluteFilePath());
    if (!exists && !folderWritable) {
        return fail(tr("Im Ordner %1 kann keine Datenbank angelegt werden: der Ordner ist "
                       "schreibgeschützt.")
                        .arg(QDir::toNativeSeparators(folder)));
    }
    // SQLite writes its rollback journal beside the file, so a read-only folder makes the
    // database read-only as well.
    const bool readOnly = exists && (!folderWritable || !mayWrite(path));

    if (!QSqlDatabase::isDriverAvailable(u"QSQLITE"_s))
        return fail(tr("Der SQLite-Treiber von Qt (QSQLITE) ist nicht installiert."));
    m_db = QSqlDatabase::addDatabase(u"QSQLITE"_s, m_connectionName);
    m_db.setDatabaseName(path);
    QString options = u"QSQLITE_BUSY_TIMEOUT=%1"_s.arg(busyTimeoutMs());
    if (readOnly)
        options += u";QSQLITE_OPEN_READONLY"_s;
    m_db.setConnectOptions(options);
    if (!m_db.open()) {
        const QString engine = m_db.lastError().text();
        closeConnection();
        return fail(tr("Die Datenbank %1 kann nicht geöffnet werden: %2")
                        .arg(QDir::toNativeSeparators(path), engine));
    }
    // Read before anything is written: a file that is not a database fails here and stays
    // exactly as it was.
    {
        QSqlQuery probe(m_db);
        if (!probe.exec(u"SELECT count(*) FROM sqlite_master"_s)) {
            const QString engine = errorText(probe);
            if (isLocked(probe.lastError())) {
                const QString holder = lockHolder(path);
                probe = QSqlQuery();
                closeConnection();
                return fail(messages::databaseLockedAtOpening(QDir::toNativeSeparators(path),
                                                              holder.isEmpty() ? engine : holder));
            }
            probe = QSqlQuery();
            closeConnection();
            return fail(unreadableFileText(path, engine));
        }
    }
    {
        // A page cache that holds a workshop's article table (the default holds 2 MiB):
        // reading records in list order jumps between the table's pages. The cache is
        // dropped whenever another connection changes the file.
        QSqlQuery pragma(m_db);
        pragma.exec(u"PRAGMA cache_size=-32768"_s);
    }
    if (!readOnly) {
        // Rollback journal: WAL does not work on network file systems.
        QSqlQuery pragma(m_db);
        pragma.exec(u"PRAGMA journal_mode=DELETE"_s);
    }
    m_location = path;
    m_readOnly = readOnly;
    m_new = !exists || file.size() == 0;
    return true;
}

bool Database::openPostgres(const QString &address)
{
    m_dialect = Dialect(Dialect::Engine::Postgres);
    const ServerAddress server = ServerAddress::parse(address);
    if (!server.isValid())
        return fail(server.error);
    if (!QSqlDatabase::isDriverAvailable(u"QPSQL"_s))
        return fail(tr("Der PostgreSQL-Treiber von Qt (QPSQL) ist nicht installiert."));
    m_db = QSqlDatabase::addDatabase(u"QPSQL"_s, m_connectionName);
    m_db.setHostName(server.host);
    if (server.port > 0)
        m_db.setPort(server.port);
    m_db.setDatabaseName(server.database);
    if (!server.user.isEmpty())
        m_db.setUserName(server.user);
    m_db.setConnectOptions(server.connectOptions());
    // No password here: libpq reads ~/.pgpass (or PGPASSFILE) itself.
    if (!m_db.open()) {
        const QString engine = m_db.lastError().text().trimmed();
        closeConnection();
        return fail(tr("Die Datenbank auf dem %1 kann nicht geöffnet werden: %2")
                        .arg(server.displayName(), engine));
    }
    // The server's notices ("relation ... already exists, skipping") would reach standard
    // error through the driver; they are nothing the user has to know.
    QSqlQuery(m_db).exec(u"SET client_min_messages TO warning"_s);
    // A row another workstation keeps locked is waited for as long as SQLite waits for its
    // file, then the booking fails whole with the same message.
    QSqlQuery(m_db).exec(u"SET lock_timeout = %1"_s.arg(busyTimeoutMs()));
    m_location = address.trimmed();
    m_new = tables().isEmpty();
    return true;
}

std::optional<QSqlQuery> Database::exec(const QString &sql, const QVariantList &values)
{
    if (m_connectionLost) {
        // Statements of a transaction the server has already thrown away must not run
        // on a new connection as if nothing had happened.
        if (m_depth > 0 || !reconnect())
            return std::nullopt;
    }
    if (!isOpen()) {
        m_lastError = tr("Die Datenbank ist nicht geöffnet.");
        return std::nullopt;
    }
    QSqlQuery q(m_db);
    q.setForwardOnly(true);
    if (m_dialect.engine() == Dialect::Engine::Postgres) {
        // Forward-only makes the driver fetch row by row, and the next statement on the
        // connection would throw the rest of the rows away; the whole result it is.
        q.setForwardOnly(false);
        // The driver would PREPARE, EXECUTE and DEALLOCATE each statement (three round
        // trips, and no PREPARE of BEGIN or CREATE); the values go in as the driver's own
        // literals instead, in one simple query.
        const std::optional<QString> text = withLiterals(sql, values);
        if (!text)
            return std::nullopt;
        if (!q.exec(*text)) {
            m_lastError = errorText(q);
            noteServerError(q.lastError());
            return std::nullopt;
        }
        return q;
    }
    if (!q.prepare(sql)) {
        m_lastError = errorText(q);
        noteSqliteError(q.lastError());
        return std::nullopt;
    }
    for (const QVariant &v : values)
        q.addBindValue(v);
    if (!q.exec()) {
        m_lastError = errorText(q);
        noteSqliteError(q.lastError());
        return std::nullopt;
    }
    return q;
}

void Database::noteSqliteError(const QSqlError &error)
{
    if (isLocked(error)) {
        m_conflict = true;
        // SQLITE_BUSY: another connection's lock; SQLITE_LOCKED is one of this connection.
        if (sqliteResult(error) == 5) {
            m_locked = true;
            m_lastError = messages::databaseInUse(displayName(), lockHolder(m_location));
        }
        return;
    }
    if (!isReadOnlyFailure(error))
        return;
    // Say what cannot be written: SQLite's journal needs the folder, the change the file.
    const QFileInfo file(m_location);
    if (!mayWrite(file.absolutePath())) {
        m_lastError = tr("Der Ordner %1 ist schreibgeschützt: Korvo kann die Datenbank %2 "
                         "darin nicht ändern.")
                          .arg(QDir::toNativeSeparators(file.absolutePath()), displayName());
    } else if (!mayWrite(m_location)) {
        m_lastError = tr("Die Datenbank %1 ist schreibgeschützt: Korvo kann sie nicht ändern.")
                          .arg(displayName());
    } else {
        m_lastError =
            tr("Die Datenbank %1 kann nicht geändert werden: %2").arg(displayName(), m_lastError);
    }
}

void Database::noteServerError(const QSqlError &error)
{
    const QString state = error.nativeErrorCode();
    m_conflict = m_conflict || state == "40001"_L1 || state == "40P01"_L1;
    // 55P03: lock_timeout ran out on a row or table another transaction holds.
    if (state == "55P03"_L1) {
        m_conflict = true;
        m_locked = true;
        m_lastError = messages::databaseInUse(displayName(), QString());
        return;
    }
    // SQLSTATE class 08: connection exception; 57P01..57P03: the server shut down or
    // restarts. libpq reports a broken socket without a code.
    const QString code = error.nativeErrorCode();
    const QString text = error.text();
    const bool lost = code.startsWith("08"_L1) || code.startsWith("57P"_L1)
        || (code.isEmpty()
            && (text.contains("server closed the connection"_L1)
                || text.contains("no connection to the server"_L1)
                || text.contains("connection to server"_L1)
                || text.contains("terminating connection"_L1)));
    if (!lost)
        return;
    m_connectionLost = true;
    m_lastError = tr("Die Verbindung zum Datenbankserver (%1) ist unterbrochen; die letzte "
                     "Änderung wurde nicht gespeichert. Korvo verbindet sich bei der nächsten "
                     "Aktion neu.\n%2")
                      .arg(displayName(), text.trimmed());
}

bool Database::reconnect()
{
    const QString address = m_location;
    const bool wasNew = m_new;
    closeConnection();
    m_connectionLost = false;
    if (!openPostgres(address)) {
        // Stay "lost": the next action tries again.
        m_connectionLost = true;
        m_location = address;
        return false;
    }
    m_new = wasNew;
    return true;
}

QString Database::displayName() const
{
    if (m_dialect.engine() == Dialect::Engine::Postgres)
        return ServerAddress::parse(m_location).displayName();
    return QDir::toNativeSeparators(m_location);
}

std::optional<QString> Database::withLiterals(const QString &sql, const QVariantList &values)
{
    if (values.isEmpty())
        return sql;
    QString out;
    out.reserve(sql.size() + values.size() * 8);
    qsizetype next = 0;
    QChar quote; // inside '...' or "...": a '?' there is text
    for (const QChar c : sql) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == u'\'' || c == u'"') {
            quote = c;
        } else if (c == u'?') {
            if (next >= values.size()) {
                next = -1;
                break;
            }
            const QVariant &v = values.at(next++);
            if (v.isNull()) {
                out += "NULL"_L1;
            } else {
                QSqlField field(QString(), v.metaType());
                field.setValue(v);
                out += m_db.driver()->formatValue(field);
            }
            continue;
        }
        out += c;
    }
    if (next != values.size()) {
        m_lastError = tr("Die Anzahl der Werte passt nicht zur Anweisung: %1").arg(sql);
        return std::nullopt;
    }
    return out;
}

std::optional<int> Database::execChange(const QString &sql, const QVariantList &values)
{
    auto q = exec(sql, values);
    if (!q)
        return std::nullopt;
    return q->numRowsAffected();
}

bool Database::begin()
{
    if (m_depth == 0) {
        m_conflict = false;
        m_locked = false;
    }
    const QString sql = m_depth == 0 ? m_dialect.beginTransaction() : m_dialect.savepoint(m_depth);
    if (!exec(sql))
        return false;
    ++m_depth;
    return true;
}

bool Database::commit()
{
    if (m_depth <= 0)
        return fail(tr("Es ist keine Transaktion offen."));
    const QString sql = m_depth == 1 ? u"COMMIT"_s : m_dialect.releaseSavepoint(m_depth - 1);
    if (!exec(sql))
        return false;
    --m_depth;
    return true;
}

bool Database::rollback()
{
    if (m_depth <= 0)
        return fail(tr("Es ist keine Transaktion offen."));
    if (m_connectionLost) {
        // The server ended the transaction with the connection.
        --m_depth;
        return false;
    }
    const QString error = m_lastError; // keep the reason for the rollback
    bool ok = true;
    if (m_depth == 1) {
        // SQLite may have ended the transaction by itself after some errors; it is over
        // either way.
        ok = exec(u"ROLLBACK"_s).has_value();
    } else {
        ok = exec(m_dialect.rollbackToSavepoint(m_depth - 1)).has_value()
            && exec(m_dialect.releaseSavepoint(m_depth - 1)).has_value();
    }
    --m_depth;
    if (!error.isEmpty())
        m_lastError = error;
    return ok;
}

QString Database::resolveTable(const QString &table)
{
    const QString name = schema::sqlTableName(table);
    if (name.isEmpty()) {
        m_lastError = tr("Ungültiger Tabellenname: %1").arg(table);
        return QString();
    }
    auto q = exec(m_dialect.tableNameQuery(), {name});
    if (!q)
        return QString();
    if (!q->next()) {
        m_lastError = tr("Die Tabelle %1 existiert nicht.").arg(table);
        return QString();
    }
    const QString stored = q->value(0).toString();
    // Stored names come from the database itself, but they are put into statements, so
    // they get the same check as names from Korvo.
    if (!schema::isIdentifier(stored)) {
        m_lastError = tr("Ungültiger Tabellenname: %1").arg(stored);
        return QString();
    }
    return stored;
}

bool Database::tableExists(const QString &table)
{
    const QString name = schema::sqlTableName(table);
    if (name.isEmpty())
        return false;
    auto q = exec(m_dialect.tableExistsQuery(), {name});
    return q && q->next();
}

QStringList Database::tables()
{
    QStringList names;
    if (auto q = exec(m_dialect.tableListQuery())) {
        while (q->next()) {
            // The article log and the identity are Korvo's bookkeeping, not data.
            const QString name = q->value(0).toString();
            if (name != "korvo_artikellog"_L1 && name != "korvo_meta"_L1)
                names.append(name);
        }
    }
    return names;
}

std::optional<TableInfo> Database::tableInfo(const QString &table)
{
    const QString name = resolveTable(table);
    if (name.isEmpty())
        return std::nullopt;
    auto q = exec(m_dialect.columnsQuery(), {name});
    if (!q)
        return std::nullopt;
    TableInfo info;
    info.name = name;
    int pkCount = 0;
    int pkIndex = -1;
    const bool server = m_dialect.engine() == Dialect::Engine::Postgres;
    bool serialKey = false;
    while (q->next()) {
        QString field = q->value(0).toString();
        if (server)
            field = schema::fieldSpelling(field);
        FieldInfo f =
            FieldInfo::fromDeclaredType(field, m_dialect.declaredType(q->value(1).toString()));
        if (q->value(2).toInt() > 0) {
            f.primaryKey = true;
            ++pkCount;
            pkIndex = info.fields.size();
            serialKey = q->value(3).toInt() > 0;
        }
        info.fields.append(f);
    }
    if (info.fields.isEmpty()) {
        m_lastError = tr("Die Tabelle %1 existiert nicht.").arg(table);
        return std::nullopt;
    }
    for (const FieldInfo &f : std::as_const(info.fields)) {
        if (!schema::isIdentifier(f.name)) {
            m_lastError = tr("Die Tabelle %1 hat einen ungültigen Feldnamen: %2").arg(name, f.name);
            return std::nullopt;
        }
    }
    // Only a single INTEGER key is the record key (in SQLite the rowid itself); other keys
    // leave the table to the hidden key.
    if (pkCount == 1 && info.fields.at(pkIndex).kind == FieldKind::Integer
        && (m_dialect.engine() == Dialect::Engine::Postgres
            || info.fields.at(pkIndex).declaredType.trimmed().compare("INTEGER"_L1,
                                                                      Qt::CaseInsensitive)
                == 0)) {
        info.keyField = pkIndex;
        info.fields[pkIndex].autoKey = true;
        // A sequence never hands out a number twice.
        if (server)
            info.autoIncrement = serialKey;
        else if (auto s = exec(m_dialect.tableSqlQuery(), {name}); s && s->next())
            info.autoIncrement =
                s->value(0).toString().contains("AUTOINCREMENT"_L1, Qt::CaseInsensitive);
    }
    return info;
}

QList<FieldInfo> Database::fields(const QString &table)
{
    auto info = tableInfo(table);
    return info ? info->fields : QList<FieldInfo>();
}

std::optional<qint64> Database::count(const QString &table)
{
    const QString name = resolveTable(table);
    if (name.isEmpty())
        return std::nullopt;
    auto q = exec(u"SELECT count(*) FROM "_s + m_dialect.quote(name));
    if (!q || !q->next())
        return std::nullopt;
    return q->value(0).toLongLong();
}

bool Database::createInitialTables()
{
    Transaction t(*this);
    if (!t.isActive())
        return false;
    for (const TableInfo &table : schema::initialTables()) {
        if (tableExists(table.name))
            continue;
        if (!exec(m_dialect.createTable(table)))
            return false;
    }
    return createStandardIndexes() && articlelog::install(*this) && t.commit();
}

bool Database::createStandardIndexes()
{
    for (const schema::IndexEntry &index : schema::standardIndexes()) {
        const std::optional<TableInfo> table =
            tableExists(index.table) ? tableInfo(index.table) : std::nullopt;
        if (!table
            || !std::all_of(index.columns.begin(), index.columns.end(),
                            [&](const QString &c) { return table->contains(c); }))
            continue;
        // An index kept under the same name with other columns is made anew. An index on
        // an expression (noCase) reports no plain columns on the server: it is left alone.
        if (!index.noCase && indexExists(index.name)) {
            const QStringList present = indexColumns(index.name);
            const bool same = present.size() == index.columns.size()
                && std::equal(present.begin(), present.end(), index.columns.begin(),
                              [](const QString &a, const QString &b) {
                                  return a.compare(b, Qt::CaseInsensitive) == 0;
                              });
            if (!same && !exec(u"DROP INDEX "_s + m_dialect.quote(index.name)))
                return false;
        }
        if (!exec(m_dialect.createIndex(index.name, table->name, index.columns, index.noCase,
                                        index.where)))
            return false;
    }
    return true;
}

bool Database::ensureTableLike(const QString &target, const QString &source)
{
    const QString targetName = schema::sqlTableName(target).toLower();
    if (targetName.isEmpty())
        return fail(tr("Ungültiger Tabellenname: %1").arg(target));
    if (tableExists(targetName))
        return true;
    auto layout = tableInfo(source);
    if (!layout)
        return false;
    layout->name = targetName;
    if (m_dialect.engine() == Dialect::Engine::Postgres) {
        for (FieldInfo &f : layout->fields)
            f.declaredType.clear();
    }
    if (!exec(m_dialect.createTable(*layout)))
        return false;
    return targetName != u"rstand"_s || createStandardIndexes();
}

bool Database::indexExists(const QString &index)
{
    if (!schema::isIdentifier(index))
        return false;
    auto q = exec(m_dialect.indexExistsQuery(), {index});
    return q && q->next();
}

QStringList Database::indexColumns(const QString &index)
{
    QStringList columns;
    if (!schema::isIdentifier(index))
        return columns;
    if (auto q = exec(m_dialect.indexColumnsQuery(), {index})) {
        while (q->next()) {
            const QString column = q->value(0).toString();
            columns.append(m_dialect.engine() == Dialect::Engine::Postgres
                               ? schema::fieldSpelling(column)
                               : column);
        }
    }
    return columns;
}

} // namespace korvo::core
