/*
 * Loads the sample from DemoData::build() into the database inside one Transaction. It first
 * refuses a database that already holds records and makes sure the backlog and archive tables
 * exist. Then it appends each record list through its own Cursor. Articles are written before the
 * history so the keys they receive can replace the list indexes the history carries. Any failure
 * stores its text through fail() and returns before commit().
 */
#include "core/shell/demofiller.h"

#include "core/data/cursor.h"
#include "core/data/database.h"
#include "core/data/transaction.h"
#include "core/shell/demodata.h"

using namespace Qt::StringLiterals;

namespace korvo::core {

// Records the text for lastError() and returns Failed, so each error exit is one statement.
DemoFiller::Result DemoFiller::fail(const QString &text)
{
    m_error = text;
    return Result::Failed;
}

bool DemoFiller::holdsData()
{
    // A table whose count yields no value is skipped, not treated as holding data.
    for (const QString &table : m_db.tables()) {
        const auto n = m_db.count(table);
        if (n && *n > 0)
            return true;
    }
    return false;
}

namespace {

// Appends each record through a cursor; keys receives the assigned keys.
bool appendAll(Cursor &cursor, const QList<QVariantMap> &records, QString &error,
               QList<qint64> *keys = nullptr)
{
    if (!cursor.open()) {
        error = cursor.lastError();
        return false;
    }
    for (const QVariantMap &r : records) {
        if (!cursor.append()) {
            error = cursor.lastError();
            return false;
        }
        for (auto it = r.cbegin(); it != r.cend(); ++it) {
            if (!cursor.setValue(it.key(), it.value())) {
                // Prefers the cursor's own message. Only when it gives none does the text name
                // table and field, for example "bank1.Preis: value not accepted".
                error = cursor.lastError().isEmpty()
                    ? u"%1.%2: value not accepted"_s.arg(cursor.tableName(), it.key())
                    : cursor.lastError();
                return false;
            }
        }
        if (!cursor.post()) {
            error = cursor.lastError();
            return false;
        }
        // currentKey() is read after post(), in record order, so keys[i] belongs to records[i].
        if (keys)
            keys->append(cursor.currentKey());
    }
    return true;
}

} // namespace

DemoFiller::Result DemoFiller::fill(const QDate &today)
{
    const DemoData data = DemoData::build(today);
    // "arv" followed by last year, matching the year of every archive line's dates.
    const QString archiveTable = u"arv%1"_s.arg(data.archiveYear);

    // The transaction holds the write lock from its start: the check below and the writes
    // are one step for every other process.
    Transaction transaction(m_db);
    if (!transaction.isActive())
        return fail(m_db.lastError());
    if (holdsData())
        return Result::HoldsData;
    // Both tables must exist before their cursors open. Each is requested after an existing table:
    // rstand after bank1, and the archive after rstand.
    if (!m_db.ensureTableLike(u"rstand"_s, u"bank1"_s)
        || !m_db.ensureTableLike(archiveTable, u"rstand"_s))
        return fail(m_db.lastError());

    QString error;
    {
        Cursor addresses(m_db, u"adress"_s);
        if (!appendAll(addresses, data.addresses, error))
            return fail(error);
    }
    QList<qint64> articleKeys;
    {
        Cursor articles(m_db, u"bank1"_s);
        if (!appendAll(articles, data.articles, error, &articleKeys))
            return fail(error);
    }
    {
        Cursor backlog(m_db, u"rstand"_s);
        if (!appendAll(backlog, data.backlog, error))
            return fail(error);
    }
    {
        Cursor archive(m_db, archiveTable);
        if (!appendAll(archive, data.archive, error))
            return fail(error);
    }
    {
        QList<QVariantMap> history = data.history;
        for (QVariantMap &h : history)
            h[u"DSnr"_s] = articleKeys.value(h.value(u"DSnr"_s).toInt());
        Cursor cursor(m_db, u"historie"_s);
        if (!appendAll(cursor, history, error))
            return fail(error);
    }
    {
        Cursor groups(m_db, u"tdata"_s);
        if (!appendAll(groups, data.techGroups, error))
            return fail(error);
    }
    if (!transaction.commit())
        return fail(m_db.lastError());
    return Result::Written;
}

} // namespace korvo::core
