#pragma once

#include "core/printing/memorydataset.h"

#include <QSqlDatabase>

#include <functional>
#include <memory>

class QSqlQuery;

namespace korvo::core {

class Database;

// Rows read anew before each preparation, either by an SQL statement on a connection (values
// bound, never spliced into the text) or by any function that delivers rows.
class QueryDataSet final : public MemoryDataSet
{
public:
    // Fills fields and rows; returns false with *error set when the data cannot be read.
    using Loader =
        std::function<bool(QStringList *fields, QList<QVariantList> *rows, QString *error)>;

    QueryDataSet(const QString &name, Loader loader);
    QueryDataSet(const QString &name, const QSqlDatabase &db, const QString &sql,
                 const QVariantMap &bindings = {});

    bool refresh(QString *error) override;

    // Rows of a statement on a Korvo database, read anew before each preparation.
    static std::shared_ptr<QueryDataSet> fromStatement(Database &db, const QString &name,
                                                       const QString &sql,
                                                       const QVariantList &values = {});

    // Reads every row of an executed query.
    static void readAll(QSqlQuery &query, QStringList *fields, QList<QVariantList> *rows);

private:
    Loader m_loader;
};

} // namespace korvo::core
