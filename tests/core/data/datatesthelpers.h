#pragma once

// Helpers shared by the data store tests.

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QTest>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace korvo::test {

// A plain second connection to a database file, the way another tool (or another
// workstation) would open it. Removed with the object.
class RawConnection final
{
public:
    explicit RawConnection(const QString &file)
        : m_name(QStringLiteral("raw-%1").arg(++counter()))
    {
        auto db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(file);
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

// Root may write anywhere; to see how Korvo behaves on a read-only folder the test process
// gives up the capabilities that override file permissions while the object lives.
class WithoutFileOverride final
{
public:
    WithoutFileOverride()
    {
        if (::geteuid() != 0) {
            m_active = true;
            return;
        }
        m_header.version = _LINUX_CAPABILITY_VERSION_3;
        m_header.pid = 0;
        if (::syscall(SYS_capget, &m_header, m_saved) != 0)
            return;
        __user_cap_data_struct reduced[2] = {m_saved[0], m_saved[1]};
        const quint32 mask = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER);
        reduced[0].effective &= ~mask;
        m_active = ::syscall(SYS_capset, &m_header, reduced) == 0;
        m_restore = m_active;
    }
    ~WithoutFileOverride()
    {
        if (m_restore)
            ::syscall(SYS_capset, &m_header, m_saved);
    }
    WithoutFileOverride(const WithoutFileOverride &) = delete;
    WithoutFileOverride &operator=(const WithoutFileOverride &) = delete;

    bool isActive() const { return m_active; }

private:
    __user_cap_header_struct m_header{};
    __user_cap_data_struct m_saved[2]{};
    bool m_active = false;
    bool m_restore = false;
};

} // namespace korvo::test
