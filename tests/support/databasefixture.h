#pragma once

// The database the core tests work on: a Korvo database in a temporary folder (or, for the
// <name>_pg tests, a fresh database on the test PostgreSQL server), a plain second connection
// to it, and an open article table on top of it.

#include "core/data/cursor.h"
#include "core/data/database.h"
#include "support/testbackend.h"

#include <QDir>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QVariantMap>

#include <memory>

namespace korvo::test {

// A database of its own (see ScratchDatabase), opened; with the tables of a new installation
// unless asked for none. Removed with the object.
class DatabaseFixture final
{
public:
    enum class Tables {
        Initial,
        None
    };

    explicit DatabaseFixture(Tables tables = Tables::Initial)
    {
        m_ok = m_place.isOk() && m_db.open(m_place.location());
        if (m_ok && tables == Tables::Initial)
            m_ok = m_db.createInitialTables();
        if (!m_ok)
            qWarning() << "cannot create the test database:" << m_db.lastError();
    }
    DatabaseFixture(const DatabaseFixture &) = delete;
    DatabaseFixture &operator=(const DatabaseFixture &) = delete;

    bool isOk() const { return m_ok; }
    // A temporary folder of the test; on SQLite the database folder.
    QString folder() const { return m_place.folder(); }
    // What Database::open() takes: the folder or the server address.
    QString location() const { return m_place.location(); }
    // The database file (or server address), for a second connection.
    QString file() const { return m_place.rawLocation(); }
    core::Database &db() { return m_db; }

private:
    ScratchDatabase m_place;
    core::Database m_db;
    bool m_ok = false;
};

// A plain second connection to a database file or server database, the way another tool
// (or another workstation) would open it. Removed with the object.
class RawConnection final
{
public:
    explicit RawConnection(const QString &fileOrAddress)
        : m_name(QStringLiteral("raw-%1").arg(++counter()))
    {
        if (fileOrAddress.startsWith(QLatin1String("postgresql://"))) {
            auto db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), m_name);
            openServerConnection(db, fileOrAddress);
            return;
        }
        auto db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(fileOrAddress);
        db.open();
    }
    ~RawConnection()
    {
        {
            auto db = QSqlDatabase::database(m_name, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(m_name);
    }
    RawConnection(const RawConnection &) = delete;
    RawConnection &operator=(const RawConnection &) = delete;

    // Runs statements one by one; fails the test on an error.
    bool exec(const QStringList &statements)
    {
        for (const QString &sql : statements) {
            QSqlQuery q(QSqlDatabase::database(m_name));
            if (!q.exec(sql)) {
                qWarning() << "statement failed:" << sql << q.lastError().text();
                return false;
            }
        }
        return true;
    }
    // The first column of the first row.
    QVariant scalar(const QString &sql)
    {
        QSqlQuery q(QSqlDatabase::database(m_name));
        if (!q.exec(sql) || !q.next()) {
            qWarning() << "query failed:" << sql << q.lastError().text();
            return QVariant();
        }
        return q.value(0);
    }
    // All rows, columns joined by '|' (null as "NULL").
    QStringList rows(const QString &sql)
    {
        QStringList out;
        QSqlQuery q(QSqlDatabase::database(m_name));
        if (!q.exec(sql)) {
            qWarning() << "query failed:" << sql << q.lastError().text();
            return out;
        }
        while (q.next()) {
            QStringList cols;
            for (int i = 0; i < q.record().count(); ++i)
                cols.append(q.value(i).isNull() ? QStringLiteral("NULL") : q.value(i).toString());
            out.append(cols.join(QLatin1Char('|')));
        }
        return out;
    }

private:
    static int &counter()
    {
        static int n = 0;
        return n;
    }
    QString m_name;
};

// The article table of a new database, open in a cursor, for the article tests.
class ArticleTable final
{
public:
    ArticleTable()
    {
        m_cursor = std::make_unique<core::Cursor>(m_database.db(), QStringLiteral("bank1.db"));
        m_ok = m_database.isOk() && m_cursor->open();
    }

    bool isOk() const { return m_ok; }
    QString folder() const { return m_database.folder(); }
    QString location() const { return m_database.location(); }
    QString file() const { return m_database.file(); }
    core::Database &db() { return m_database.db(); }
    core::Cursor &cursor() { return *m_cursor; }

    // A new article with the new-article values and the given fields; its Nr, or -1.
    qint64 add(const QVariantMap &fields)
    {
        core::Cursor &c = *m_cursor;
        if (!c.append())
            return -1;
        for (auto it = fields.cbegin(); it != fields.cend(); ++it) {
            if (!c.setValue(it.key(), it.value())) {
                qWarning() << "cannot set" << it.key() << it.value() << c.lastError();
                c.cancel();
                return -1;
            }
        }
        if (!c.post()) {
            qWarning() << "post failed" << c.lastError();
            return -1;
        }
        return c.currentKey();
    }

    // Artikel of every record in the cursor's set, in its order.
    QStringList names()
    {
        QStringList list;
        const int n = m_cursor->count();
        for (int i = 0; i < n; ++i)
            list.append(m_cursor->recordAt(i).text(u"Artikel"));
        return list;
    }

private:
    DatabaseFixture m_database;
    std::unique_ptr<core::Cursor> m_cursor;
    bool m_ok = false;
};

} // namespace korvo::test
