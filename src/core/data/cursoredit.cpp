// The cursor's record buffer: appending, editing, posting and deleting one record.
#include "core/data/cursor.h"

#include "core/data/cursortext.h"
#include "core/data/database.h"
#include "core/data/schema.h"
#include "core/data/tablewriter.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace korvo::core {

namespace {

using cursortext::tr;

// Decides whether a set value differs from the original. Two nulls are equal, but one null is not.
// Dates and strings must match in both value and type, so the string "5" differs from the int 5.
// Doubles compare numerically, so the int 5 equals the double 5.0.
bool sameValue(const QVariant &a, const QVariant &b)
{
    if (a.isNull() || b.isNull())
        return a.isNull() == b.isNull();
    if (a.typeId() == QMetaType::QDate || b.typeId() == QMetaType::QDate)
        return a.toDate() == b.toDate() && a.typeId() == b.typeId();
    if (a.typeId() == QMetaType::QString || b.typeId() == QMetaType::QString)
        return a.toString() == b.toString() && a.typeId() == b.typeId();
    if (a.typeId() == QMetaType::Double || b.typeId() == QMetaType::Double)
        return a.toDouble() == b.toDouble();
    return a == b;
}

} // namespace

// Starts an Insert with an empty buffer and nothing flagged. It then applies the schema's
// new-record values through setValue, so they count as changes and reach the INSERT. Values for
// fields the table lacks are skipped.
bool Cursor::append()
{
    if (!m_open)
        return fail(tr("Die Tabelle %1 ist nicht geöffnet.").arg(m_table));
    if (!checkBrowse())
        return false;
    m_buffer = Record(m_info);
    m_changed = QList<bool>(m_info->fields.size(), false);
    m_state = State::Insert;
    for (const auto &[field, value] : schema::newRecordValues(m_info->name)) {
        if (m_info->contains(field))
            setValue(field, value);
    }
    return true;
}

bool Cursor::edit()
{
    // Calling edit again keeps the pending changes.
    if (m_state == State::Edit)
        return true;
    if (!checkBrowse() || !ensureFresh())
        return false;
    if (!m_current.isValid())
        return fail(tr("Es ist kein Datensatz ausgewählt."));
    // Changes are tracked against m_current, which the buffer copies.
    m_buffer = m_current;
    m_changed = QList<bool>(m_info->fields.size(), false);
    m_state = State::Edit;
    return true;
}

// Refuses in Browse, for an unknown field and for the key field. The field normalizes the value.
// The change flag compares it with the current record's value when editing and with null when
// inserting. For example, a price edited from 10 to 12 is flagged, and setting it back to 10
// clears the flag.
bool Cursor::setValue(QStringView field, const QVariant &value)
{
    if (m_state == State::Browse)
        return fail(tr("Der Datensatz ist nicht im Bearbeitungsmodus."));
    const int i = m_info->indexOf(field);
    if (i < 0)
        return fail(tr("Die Tabelle %1 hat kein Feld %2.").arg(m_info->name, field.toString()));
    const FieldInfo &f = m_info->fields.at(i);
    if (i == m_info->keyField)
        return fail(tr("Das Feld %1 vergibt die Tabelle selbst.").arg(f.name));
    QVariant v;
    QString error;
    if (!f.normalize(value, &v, &error))
        return fail(error);
    m_buffer.setValue(i, v);
    const QVariant original = m_state == State::Edit ? m_current.value(i) : QVariant();
    m_changed[i] = !sameValue(original, v);
    return true;
}

bool Cursor::setValue(QStringView field, Money value)
{
    return setValue(field, QVariant(value.toDouble()));
}

// Only flagged fields are returned, in field order; in Browse the list is empty.
QList<std::pair<QString, QVariant>> Cursor::changes() const
{
    QList<std::pair<QString, QVariant>> changed;
    if (m_state == State::Browse)
        return changed;
    for (int i = 0; i < m_changed.size(); ++i) {
        if (m_changed.at(i))
            changed.append({m_info->fields.at(i).name, m_buffer.value(i)});
    }
    return changed;
}

// Drops the buffer and flags and leaves m_current as it was.
void Cursor::cancel()
{
    m_state = State::Browse;
    m_buffer = Record();
    m_changed.clear();
}

// Writes only the flagged columns. Their values are added in the same order, so each placeholder
// meets its value.
bool Cursor::post()
{
    if (m_state == State::Browse)
        return true;
    const Dialect &d = m_db.dialect();
    QStringList columns;
    QVariantList values;
    for (int i = 0; i < m_changed.size(); ++i) {
        if (!m_changed.at(i))
            continue;
        columns.append(d.quote(m_info->fields.at(i).name));
        values.append(FieldInfo::toStorage(m_buffer.value(i)));
    }

    if (m_state == State::Edit) {
        // An edit with nothing changed runs no statement, but it still returns to Browse.
        if (!columns.isEmpty()) {
            QStringList sets;
            for (const QString &c : std::as_const(columns))
                sets.append(c + u" = ?"_s);
            // The key goes last to match the WHERE placeholder.
            values.append(m_current.key());
            auto rows = m_db.execChange(u"UPDATE "_s + m_from + u" SET "_s + sets.join(u", "_s)
                                            + u" WHERE "_s + m_keyExpr + u" = ?"_s,
                                        values);
            if (!rows)
                return fail(m_db.lastError());
            // No affected row means another connection deleted the record.
            if (*rows == 0)
                return fail(tr("Der Datensatz wurde inzwischen gelöscht."));
        }
        m_buffer.setKey(m_current.key());
        // The buffer holds the posted values, so it becomes the current and cached record.
        m_current = m_buffer;
        m_cache.insert(m_current.key(), m_current);
        cancel();
        return true;
    }

    // Insert
    QString sql = u"INSERT INTO "_s + m_from;
    // An insert with nothing flagged leaves every column to the table's defaults.
    if (columns.isEmpty()) {
        sql += u" DEFAULT VALUES"_s;
    } else {
        QStringList marks;
        for (int i = 0; i < columns.size(); ++i)
            marks.append(u"?"_s);
        sql += u" ("_s + columns.join(u", "_s) + u") VALUES ("_s + marks.join(u", "_s) + u')';
    }
    auto q = m_db.exec(sql, values);
    if (!q)
        return fail(m_db.lastError());
    const qint64 key = q->lastInsertId().toLongLong();
    // Releases the insert's query before the next statement runs on the connection.
    q.reset();
    // Read it back: the table assigned the key (and any defaults).
    auto back = m_db.exec(u"SELECT "_s + m_columns + u" FROM "_s + m_from + u" WHERE "_s + m_keyExpr
                              + u" = ?"_s,
                          {key});
    Record stored;
    if (back && back->next())
        stored = readRow(*back);
    // If the read-back finds nothing, the buffer is used with the new key.
    if (!stored.isValid()) {
        stored = m_buffer;
        stored.setKey(key);
    }
    m_current = stored;
    m_cache.insert(key, stored);
    // The new key was not added to m_keys, so the list is marked out of date.
    m_keysStale = true;
    cancel();
    return true;
}

// In Insert this only discards the buffer. Otherwise it drops any pending edit and deletes the
// current record by key. It then selects the record now at the same index, or the last one. For
// example, deleting 9 from keys [3, 7, 9] at index 2 leaves [3, 7] and selects index min(2, 1) =
// 1, which is 7. Deleting the only record gives -1 with eof and bof set.
bool Cursor::remove()
{
    if (m_state == State::Insert) {
        cancel();
        return true;
    }
    cancel();
    if (!ensureFresh())
        return false;
    if (!m_current.isValid() || m_pos < 0)
        return fail(tr("Es ist kein Datensatz ausgewählt."));
    const qint64 key = m_current.key();
    auto rows =
        m_db.execChange(u"DELETE FROM "_s + m_from + u" WHERE "_s + m_keyExpr + u" = ?"_s, {key});
    if (!rows)
        return fail(m_db.lastError());
    m_cache.remove(key);
    const int index = int(m_keys.indexOf(key));
    if (index >= 0)
        m_keys.removeAt(index);
    // A key missing from the list falls back to m_pos.
    const int pos = std::min(index >= 0 ? index : m_pos, int(m_keys.size()) - 1);
    m_eof = m_bof = m_keys.isEmpty();
    setCurrent(pos);
    return true;
}
} // namespace korvo::core
