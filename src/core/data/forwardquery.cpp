/*
 * Reads the rows of one SELECT once, from first to last. If SqliteStatement::handle finds a
 * handle, the rows come through SqliteStatement; otherwise through Database::exec and a QSqlQuery.
 * The engine is chosen once, in the constructor, and every later call uses that choice. integer()
 * and value() read the current row, so they belong after a next() that returned true.
 */
#include "core/data/forwardquery.h"

#include "core/data/database.h"
#include "core/data/sqlitestatement.h"

namespace korvo::core {

ForwardQuery::ForwardQuery(Database &db, const QString &sql, const QVariantList &values)
{
    if (SqliteStatement::handle(db)) {
        m_statement = std::make_unique<SqliteStatement>(db, sql, values);
        m_valid = m_statement->isValid();
        if (!m_valid)
            m_error = m_statement->lastError();
        return;
    }
    m_query = db.exec(sql, values);
    m_valid = m_query.has_value();
    if (!m_valid)
        m_error = db.lastError();
}

ForwardQuery::~ForwardQuery() = default;

bool ForwardQuery::next()
{
    if (!m_valid)
        return false;
    if (m_statement) {
        if (m_statement->next())
            return true;
        // At the end or on an error alike, the statement's error is copied, so an empty
        // lastError() marks a clean end.
        m_error = m_statement->lastError();
        return false;
    }
    return m_query->next();
}

qint64 ForwardQuery::integer(int column) const
{
    return m_statement ? m_statement->integer(column) : m_query->value(column).toLongLong();
}

QVariant ForwardQuery::value(int column, const FieldInfo &field) const
{
    // SQLite values are converted by the field kind; Qt values go through fromStorage.
    return m_statement ? m_statement->value(column, field.kind)
                       : field.fromStorage(m_query->value(column));
}

} // namespace korvo::core
