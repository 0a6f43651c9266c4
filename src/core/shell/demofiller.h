#pragma once

#include <QDate>
#include <QString>

namespace korvo::core {

class Database;

// Writes the sample workshop into an installation's database.
class DemoFiller final
{
public:
    explicit DemoFiller(Database &db)
        : m_db(db)
    { }

    // True when any table of the installation already holds a record: the sample is
    // never mixed into real data.
    bool holdsData();
    enum class Result {
        Written,
        HoldsData,
        Failed
    };
    // All or nothing, in one transaction that also makes the holdsData() check, so that
    // two runs at once cannot both find the database empty. Failed: see lastError().
    Result fill(const QDate &today);
    QString lastError() const { return m_error; }

private:
    Result fail(const QString &text);

    Database &m_db;
    QString m_error;
};

} // namespace korvo::core
