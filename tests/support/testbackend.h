#pragma once

// Which database engine the data tests run on. Every data test is registered twice with
// ctest: as itself on SQLite, and as <name>_pg with KORVO_TEST_BACKEND=postgres on the
// throw-away server that scripts/test.sh starts (address in KORVO_TEST_PG).

#include <QAtomicInt>
#include <QCoreApplication>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QUrlQuery>

#include <memory>

namespace korvo::test {

enum class Backend {
    Sqlite,
    Postgres
};

inline Backend backend()
{
    return qEnvironmentVariable("KORVO_TEST_BACKEND") == QLatin1String("postgres")
        ? Backend::Postgres
        : Backend::Sqlite;
}

inline bool onServer()
{
    return backend() == Backend::Postgres;
}

// Why the server tests cannot run; empty when they can (or when the tests run on SQLite).
inline QString serverUnavailableReason()
{
    if (!onServer())
        return {};
    const QString error = qEnvironmentVariable("KORVO_TEST_PG_ERROR");
    if (!error.isEmpty())
        return QStringLiteral("the test PostgreSQL server did not start: ") + error;
    if (qEnvironmentVariableIsEmpty("KORVO_TEST_PG"))
        return QStringLiteral("KORVO_TEST_PG is not set; run the tests with scripts/test.sh, "
                              "which starts a throw-away PostgreSQL server");
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL")))
        return QStringLiteral("Qt's PostgreSQL driver QPSQL is not installed");
    return {};
}

// In initTestCase(): a server test without a server fails with the reason; only a developer
// running ctest by hand (no KORVO_TEST_PG, not in CI) gets a skip.
#define KORVO_REQUIRE_TEST_BACKEND()                                                               \
    do {                                                                                           \
        const QString korvoReason = korvo::test::serverUnavailableReason();                        \
        if (!korvoReason.isEmpty()) {                                                              \
            if (qEnvironmentVariableIsEmpty("KORVO_TEST_PG")                                       \
                && qEnvironmentVariableIsEmpty("KORVO_TEST_PG_ERROR")                              \
                && qEnvironmentVariableIsEmpty("CI"))                                              \
                QSKIP(qPrintable(korvoReason));                                                    \
            QFAIL(qPrintable(korvoReason));                                                        \
        }                                                                                          \
    } while (false)

// A test that is about the SQLite file itself (permissions, a damaged file, the journal).
#define KORVO_SQLITE_ONLY(why)                                                                     \
    do {                                                                                           \
        if (korvo::test::onServer())                                                               \
            QSKIP("a property of the SQLite database file: " why);                                 \
    } while (false)

// Opens a plain Qt connection on a postgresql:// address the way libpq takes it (the test
// server trusts loopback connections, so there is no password).
inline bool openServerConnection(QSqlDatabase &db, const QString &address)
{
    const QUrl url(address);
    db.setHostName(url.host());
    if (url.port() > 0)
        db.setPort(url.port());
    db.setDatabaseName(url.path().mid(1));
    db.setUserName(url.userName());
    return db.open();
}

// Makes the installation in home use the test's database: on the server through korvo.ini's
// [Database] Server (what a workshop's administrator sets); on SQLite home is the database
// folder already.
inline bool useServerDatabase(const QString &home, const QString &address)
{
    if (!onServer())
        return true;
    QSettings ini(home + QStringLiteral("/korvo.ini"), QSettings::IniFormat);
    ini.setValue(QStringLiteral("Database/Server"), address);
    ini.sync();
    return ini.status() == QSettings::NoError;
}

// A place for one Korvo database of its own: a temporary folder on SQLite, a database made
// fresh on the test server (and dropped with the object) on PostgreSQL, so that tests run in
// parallel.
class ScratchDatabase final
{
public:
    ScratchDatabase()
    {
        if (!onServer()) {
            m_ok = m_dir.isValid();
            m_location = m_dir.path();
            return;
        }
        static QAtomicInt counter;
        m_name = QStringLiteral("korvo_t_%1_%2")
                     .arg(QCoreApplication::applicationPid())
                     .arg(counter.fetchAndAddRelaxed(1) + 1);
        m_ok = admin(QStringLiteral("CREATE DATABASE ") + m_name
                     + QStringLiteral(" ENCODING 'UTF8' TEMPLATE template0"));
        QUrl url(qEnvironmentVariable("KORVO_TEST_PG"));
        url.setPath(QLatin1Char('/') + m_name);
        m_location = url.toString();
    }
    ~ScratchDatabase()
    {
        if (!m_name.isEmpty())
            admin(QStringLiteral("DROP DATABASE IF EXISTS ") + m_name
                  + QStringLiteral(" WITH (FORCE)"));
    }
    ScratchDatabase(const ScratchDatabase &) = delete;
    ScratchDatabase &operator=(const ScratchDatabase &) = delete;

    bool isOk() const { return m_ok; }
    // What Database::open() takes: the folder, or the postgresql:// address.
    QString location() const { return m_location; }
    // What RawConnection takes: the database file, or the address.
    QString rawLocation() const
    {
        return onServer() ? m_location : m_dir.filePath(QStringLiteral("korvo.sqlite"));
    }
    // A temporary folder for files of the test (on SQLite the database folder).
    QString folder() const { return m_dir.path(); }

private:
    bool admin(const QString &sql)
    {
        static QAtomicInt counter;
        const QString connection =
            QStringLiteral("korvo-test-admin-%1").arg(counter.fetchAndAddRelaxed(1) + 1);
        bool ok = false;
        {
            auto db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), connection);
            if (openServerConnection(db, qEnvironmentVariable("KORVO_TEST_PG"))) {
                QSqlQuery q(db);
                ok = q.exec(sql);
                if (!ok)
                    qWarning() << "test server:" << sql << q.lastError().text();
            } else {
                qWarning() << "cannot reach the test server:" << db.lastError().text();
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(connection);
        return ok;
    }

    QTemporaryDir m_dir;
    QString m_name;
    QString m_location;
    bool m_ok = false;
};

} // namespace korvo::test
