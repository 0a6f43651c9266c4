/*
 * A data set whose rows come from a loader function that refresh() calls each time, storing what
 * it delivers in the MemoryDataSet base through setData(). The constructors build that loader from
 * a caller's function, from an SQL statement with named bindings on a QSqlDatabase, or from a
 * statement with values on a Database; the SQL loaders pass the executed query to readAll() to
 * turn it into field names and rows.
 */
#include "core/printing/querydataset.h"

#include "core/data/database.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace korvo::core {

QueryDataSet::QueryDataSet(const QString &name, Loader loader)
    : MemoryDataSet(name, {})
    , m_loader(std::move(loader))
{ }

QueryDataSet::QueryDataSet(const QString &name, const QSqlDatabase &db, const QString &sql,
                           const QVariantMap &bindings)
    : MemoryDataSet(name, {})
{
    // The connection, statement and bindings are captured by value, so each refresh prepares and
    // runs the statement again.
    m_loader = [db, sql, bindings](QStringList *fields, QList<QVariantList> *rows, QString *error) {
        QSqlQuery query(db);
        // Rows are read once from first to last, so the query need not be able to scroll back.
        query.setForwardOnly(true);
        if (!query.prepare(sql)) {
            *error = query.lastError().text();
            return false;
        }
        // Binding names may be given with or without the leading colon: "id" is bound as ":id".
        for (auto it = bindings.cbegin(); it != bindings.cend(); ++it)
            query.bindValue(it.key().startsWith(QLatin1Char(':')) ? it.key()
                                                                  : QLatin1Char(':') + it.key(),
                            it.value());
        if (!query.exec()) {
            *error = query.lastError().text();
            return false;
        }
        readAll(query, fields, rows);
        return true;
    };
}

bool QueryDataSet::refresh(QString *error)
{
    QStringList fields;
    QList<QVariantList> rows;
    QString problem;
    // Any failure, a missing loader included, empties the data so that rows of an earlier refresh
    // are not printed; the error is only written when a pointer is given.
    if (!m_loader || !m_loader(&fields, &rows, &problem)) {
        if (error)
            *error = problem;
        setData({}, {});
        return false;
    }
    setData(fields, rows);
    // The current row stays when it is still in range: row 5 after a refresh to 3 rows goes back
    // to 0.
    if (currentRow() >= rows.size())
        setCurrentRow(0);
    return true;
}

void QueryDataSet::readAll(QSqlQuery &query, QStringList *fields, QList<QVariantList> *rows)
{
    // The field names come from the query's record, and each row holds one value per field in the
    // same order.
    const QSqlRecord record = query.record();
    fields->clear();
    for (int i = 0; i < record.count(); ++i)
        *fields << record.fieldName(i);
    rows->clear();
    while (query.next()) {
        QVariantList row;
        row.reserve(fields->size());
        for (int i = 0; i < fields->size(); ++i)
            row << query.value(i);
        *rows << row;
    }
}

std::shared_ptr<QueryDataSet> QueryDataSet::fromStatement(Database &db, const QString &name,
                                                          const QString &sql,
                                                          const QVariantList &values)
{
    return std::make_shared<QueryDataSet>(
        name, [&db, sql, values](QStringList *fields, QList<QVariantList> *rows, QString *error) {
            // A result that tests false counts as failure, reported with the database's last
            // error.
            auto q = db.exec(sql, values);
            if (!q) {
                *error = db.lastError();
                return false;
            }
            readAll(*q, fields, rows);
            return true;
        });
}

} // namespace korvo::core
