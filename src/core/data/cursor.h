#pragma once

#include "core/data/money.h"
#include "core/data/record.h"
#include "core/data/sqlfilter.h"

#include <QHash>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

QT_BEGIN_NAMESPACE
class QSqlQuery;
QT_END_NAMESPACE

namespace korvo::core {

class Database;

// A cursor on one table: an ordered, optionally filtered set of records with a current
// record, edited in place and posted as one INSERT or UPDATE of the changed fields by the
// record key (bank1.Nr, or the table's hidden key).
//
// The set is fixed when the cursor opens (or on refresh(), or a new order or filter): a
// posted change does not move the record within or out of the set until then, so a walk
// that edits records sees each one once. A posted new record joins the set at once.
// Moving while a record is being edited posts it first, as a data set does.
//
// Records are read in blocks as they are needed; forEach() is the fast pass over all
// records.
class Cursor final
{
public:
    // Named orders of the tables: Artikl = by Artikel, LFirma = by Lieferant (addresses),
    // Lager = by the fields of the index Lager (opening fails when it does not exist).
    enum class Order {
        Key,
        Artikl,
        LFirma,
        Lager,
        Fields
    };
    enum class State {
        Browse,
        Edit,
        Insert
    };
    using Predicate = std::function<bool(const Record &)>;
    using Visitor = std::function<bool(const Record &)>; // false stops the walk
    using Adjust = std::function<void(Record &)>;
    // The keys of a set chosen outside the table, in the order to show them; nullopt and
    // the reason in error when they cannot be given.
    using KeySource = std::function<std::optional<QList<qint64>>(QString *error)>;

    // The table by any accepted spelling ("bank1.db"). The order starts as the table's
    // normal order (bank1: Artikl, adress: LFirma, others: Key).
    Cursor(Database &db, const QString &table);
    ~Cursor();
    Cursor(const Cursor &) = delete;
    Cursor &operator=(const Cursor &) = delete;

    Database &database() const { return m_db; }
    QString tableName() const { return m_table; }
    // Closes the cursor and points it at another table.
    void setTable(const QString &table);

    // False (lastError) for a missing table, an unknown field in the order or filter, or a
    // missing index Lager; the cursor stays closed.
    bool open();
    // Checks the table, the order and the filter as open() does, without reading the set:
    // enough for a cursor that is only walked with forEach() or forEachOf(). The cursor
    // stays closed.
    bool prepare();
    void close();
    bool isOpen() const { return m_open; }
    // Reads the set again (others may have changed the table), keeping the current record
    // when it is still in the set.
    bool refresh();
    // Reads the records again but keeps the set, its order and the current record: after
    // a statement that changed fields (a booking), where reading the set again could drop
    // the record the user is working on.
    void rereadRecords();
    QString lastError() const { return m_lastError; }
    // The table's fields as the database declares them (empty before the first open).
    const TableInfo &layout() const;

    // A new order or filter on an open cursor reloads the set and keeps the current
    // record; false when that fails (the cursor is then closed).
    bool setOrder(Order order);
    bool setOrderFields(const QStringList &fields);
    Order order() const { return m_order; }
    static Order normalOrder(const QString &table);
    bool setFilter(Predicate predicate);
    bool setSqlFilter(const SqlFilter &filter);
    // The set is whatever source() gives (a search index does this far faster than a
    // predicate, which must read every record); its order replaces the cursor's order.
    // Replaces the predicate and the SQL filter; asked again whenever the set is read
    // again. setFilter() and setSqlFilter() end it.
    bool setKeySource(KeySource source);
    bool clearFilter();
    bool isFiltered() const
    {
        return bool(m_predicate) || !m_sqlFilter.isEmpty() || bool(m_keySource);
    }

    int count();
    bool isEmpty() { return count() == 0; }
    bool first();
    // Like a data set: after last(), eof() is true.
    bool last();
    bool next();
    bool prior();
    bool moveTo(int position);
    bool eof() const { return m_eof; }
    bool bof() const { return m_bof; }
    int position() const { return m_pos; }

    // The current record (the edit buffer while editing); all null when there is none.
    const Record &record() const;
    QVariant value(QStringView field) const { return record().value(field); }
    qint64 currentKey() const;
    // The record at a position, without moving (for grids).
    Record recordAt(int position);
    // The keys of the set in cursor order; empty when the cursor is closed or the set
    // cannot be read (lastError).
    QList<qint64> keys();
    // Makes the record with this key current; false when it is not in the set.
    bool moveToKey(qint64 key);
    // The records of keys, in that order, read in blocks; records deleted meanwhile are left
    // out. Also on a closed cursor. False when the table cannot be read.
    bool readKeys(const QList<qint64> &keys, const Visitor &visitor);

    // Exact match of all fields (a null value matches null); the first record in cursor
    // order. On failure the position stays.
    bool locate(const QStringList &fields, const QVariantList &values);
    bool locate(const QString &field, const QVariant &value);
    // An article by Artikel and Bestnr together; without Bestnr (null or empty) the one
    // with Artikel and no Bestnr, else the first with that Artikel.
    bool locateArticle(const QString &articleName, const QVariant &partNumber);
    // The first record whose field begins with prefix, without regard to case (also for
    // umlauts), e.g. an address by the beginning of Lieferant.
    bool locatePrefix(const QString &field, const QString &prefix);

    State state() const { return m_state; }
    // A new record; for bank1 with the new-article values (PE 1, BE 1, VPE 1, Mindest,
    // Nmenge, Bestand, LMenge 0).
    bool append();
    bool edit();
    // Sets a field of the record being edited. The value is brought into the field's form
    // at once (text cut to its width, price rounded, date read). False for an unknown
    // field, the key the table assigns, or a value the field cannot take.
    bool setValue(QStringView field, const QVariant &value);
    bool setValue(QStringView field, Money value);
    // The fields of the record being edited that differ from the stored record, with their
    // values, in table order (none in browse state; every field set for a new record).
    QList<std::pair<QString, QVariant>> changes() const;
    // Writes the changed fields only. Nothing changed: nothing is written.
    bool post();
    void cancel();
    // Deletes the current record; the next one becomes current.
    bool remove();

    // Every record of the set in cursor order, read in one forward pass (also on a closed
    // cursor). False when the table cannot be read.
    bool forEach(const Visitor &visitor);
    // The same pass reading only `fields` (names as in the table; the records hold those
    // alone), in one forward query when the set is given by the SQL filter; a set chosen by
    // a predicate or a key source is read whole.
    bool forEachOf(const QStringList &fields, const Visitor &visitor);
    // The same in the order the engine stores the records (no sorting, no index walk), for
    // a caller that puts them in order itself (a set chosen by a predicate or a key source
    // comes in cursor order).
    bool forEachOfInStorageOrder(const QStringList &fields, const Visitor &visitor);

    // Appends every record of the set to target (by field name; the target's own key is
    // assigned by the target), after adjust() has set what differs. Creates target with
    // this table's structure when it does not exist. All or nothing. copied: records
    // appended.
    bool copyFilteredTo(const QString &target, const Adjust &adjust = {}, int *copied = nullptr);
    // The same for the current record alone.
    bool copyCurrentTo(const QString &target, const Adjust &adjust = {});

private:
    bool fail(const QString &text);
    bool loadLayout();
    bool buildQueryParts();
    bool loadKeys(qint64 keepKey, int fallbackPosition);
    bool ensureFresh();
    bool checkBrowse();
    void setCurrent(int position);
    bool fetchBlock(int position);
    Record readRow(const QSqlQuery &query) const;
    // Full rows (key first, then the fields) of a statement, read through SQLite's own
    // interface when the database is SQLite.
    bool forEachOf(const QStringList &fields, bool ordered, const Visitor &visitor);
    bool scan(const QString &sql, const QVariantList &values, const Visitor &visitor);
    bool scan(const QString &sql, const QVariantList &values,
              const std::shared_ptr<const TableInfo> &layout, const Visitor &visitor);
    bool scanKeys(const QString &sql, const QVariantList &values, QList<qint64> *keys);
    // The records of keys, in that order (records deleted meanwhile are left out).
    bool scanInKeyOrder(const QList<qint64> &keys, const Visitor &visitor);
    bool copyTo(const QString &target, const Adjust &adjust,
                const std::function<bool(const Visitor &)> &source, int *copied);
    bool locateKeys(const QList<qint64> &keys);
    QString selectSql() const;
    bool reopenIfOpen();

    Database &m_db;
    QString m_table;
    std::shared_ptr<const TableInfo> m_info;
    Order m_order = Order::Key;
    QStringList m_orderFields;
    Predicate m_predicate;
    KeySource m_keySource;
    SqlFilter m_sqlFilter;
    bool m_open = false;

    QString m_from;
    QString m_keyExpr;
    QString m_columns;
    QString m_where;
    QVariantList m_whereValues;
    QString m_orderBy;

    QList<qint64> m_keys;
    bool m_keysStale = false;
    int m_pos = -1;
    bool m_eof = true;
    bool m_bof = true;
    Record m_current;
    Record m_none;

    State m_state = State::Browse;
    Record m_buffer;
    QList<bool> m_changed;

    QHash<qint64, Record> m_cache;
    QString m_lastError;
};

} // namespace korvo::core
