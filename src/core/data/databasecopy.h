#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace korvo::core {

class Database;

// Copies every table of one Korvo database into another, SQLite or PostgreSQL in either
// direction: the same tables and fields, the same values (keys, the hidden key included),
// and the index Lager. The target is written in one transaction: a failure leaves it as it
// was.
class DatabaseCopy final
{
public:
    enum class Existing {
        Refuse,  // a target that already holds Korvo tables is left alone
        Replace, // its tables of the same names are dropped first
    };
    // table, rows copied of it so far, its row count
    using Progress = std::function<void(const QString &table, qint64 done, qint64 total)>;

    DatabaseCopy(Database &source, Database &target);

    bool run(Existing existing, const Progress &progress = {});
    QString lastError() const { return m_error; }
    qint64 rowsCopied() const { return m_rows; }
    QStringList tablesCopied() const { return m_tables; }

private:
    bool copyTable(const QString &table, const Progress &progress);
    bool fail(const QString &text);

    Database &m_source;
    Database &m_target;
    QString m_error;
    qint64 m_rows = 0;
    QStringList m_tables;
};

} // namespace korvo::core
