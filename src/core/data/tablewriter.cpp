/*
 * Appends records to a table through one prepared INSERT. prepare() reads the target's layout from
 * the database, pairs each target field with the source field of the same name (ignoring case) and
 * builds the statement. insert() then feeds one record at a time: each paired value is normalized
 * by the target field and bound by position. prepare() must succeed before insert(), and a later
 * prepare() replaces the statement and the pairing.
 */
#include "core/data/tablewriter.h"

#include "core/data/database.h"
#include "core/data/record.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace korvo::core {

bool TableWriter::prepare(const QString &target, const TableInfo &source)
{
    // Reset before anything can fail, so that after a failed prepare() insert() refuses rather
    // than using the previous statement or pairing.
    m_prepared = false;
    m_targetFields.clear();
    m_sourceFields.clear();
    auto info = m_db.tableInfo(target);
    if (!info) {
        m_lastError = m_db.lastError();
        return false;
    }
    m_target = *info;
    m_sourceCount = int(source.fields.size());
    const Dialect &d = m_db.dialect();
    QStringList columns;
    QStringList marks;
    for (int t = 0; t < m_target.fields.size(); ++t) {
        const FieldInfo &f = m_target.fields.at(t);
        if (t == m_target.keyField)
            continue; // the target numbers its own records
        // Matched by TableInfo::indexOf, without regard to case. A target field the source lacks
        // is left out of the INSERT and takes its default; a source field the target lacks is
        // dropped.
        const int s = source.indexOf(f.name);
        if (s < 0)
            continue;
        m_targetFields.append(t);
        m_sourceFields.append(s);
        columns.append(d.quote(f.name));
        marks.append(u"?"_s);
    }
    QString sql = u"INSERT INTO "_s + d.quote(m_target.name);
    // Without a shared field (say a target holding only its key), each insert() adds one row of
    // defaults.
    if (columns.isEmpty())
        sql += u" DEFAULT VALUES"_s;
    else
        sql += u" ("_s + columns.join(u", "_s) + u") VALUES ("_s + marks.join(u", "_s) + u')';
    m_query = QSqlQuery(m_db.connection());
    if (!m_query.prepare(sql)) {
        m_lastError = Database::errorText(m_query);
        return false;
    }
    m_prepared = true;
    return true;
}

bool TableWriter::insert(const Record &record, qint64 *newKey)
{
    if (!m_prepared) {
        m_lastError = QCoreApplication::translate("Database", "Das Ziel ist nicht vorbereitet.");
        return false;
    }
    if (record.count() != m_sourceCount) {
        m_lastError =
            QCoreApplication::translate("Database", "Der Datensatz passt nicht zur Quelltabelle.");
        return false;
    }
    // Both lists run in parallel and i is the placeholder position. Example: target (Nr key,
    // Artikel, Menge) and source (Menge, Artikel) give m_targetFields [1, 2] and m_sourceFields
    // [1, 0], so placeholder 0 takes source value 1.
    for (int i = 0; i < m_targetFields.size(); ++i) {
        const FieldInfo &f = m_target.fields.at(m_targetFields.at(i));
        QVariant v;
        // On failure normalize() has filled m_lastError; nothing is executed.
        if (!f.normalize(record.value(m_sourceFields.at(i)), &v, &m_lastError))
            return false;
        m_query.bindValue(i, FieldInfo::toStorage(v));
    }
    if (!m_query.exec()) {
        m_lastError = Database::errorText(m_query);
        return false;
    }
    // The key the database gave the new row.
    if (newKey)
        *newKey = m_query.lastInsertId().toLongLong();
    return true;
}

} // namespace korvo::core
