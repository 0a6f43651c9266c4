/*
 * Runs an SQL statement directly on the sqlite3 connection held by a Database's Qt driver, without
 * going through QSqlQuery. The constructor gets that handle, prepares the UTF-8 text and binds
 * each value by position. If any step fails, the statement is finalized, m_stmt is left null and
 * the engine's message goes into m_error. Callers then step with next() and read columns with
 * integer(), value() or read(), which map SQLite storage classes to QVariant and turn ISO date
 * text into QDate for date fields. read() writes into the slot's existing storage when the type
 * matches, so passing the same QVariant on every row avoids building new variants.
 */
#include "core/data/sqlitestatement.h"

#include "core/data/database.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDate>
#include <QSqlDriver>
#include <QStringDecoder>

#include <sqlite3.h>

namespace korvo::core {

namespace {

// "YYYY-MM-DD" (optionally followed by a time) without building a QString first.
QDate isoDate(const unsigned char *p, int n)
{
    // Needs at least the ten characters of YYYY-MM-DD with dashes at offsets 4 and 7, and each
    // group is built digit by digit in base 10. For example, digits '1' and '2' at offsets 5 and 6
    // give m = 1*10+2 = 12.
    if (n < 10 || p[4] != '-' || p[7] != '-')
        return QDate();
    int y = 0, m = 0, d = 0;
    for (int i : {0, 1, 2, 3}) {
        if (p[i] < '0' || p[i] > '9')
            return QDate();
        y = y * 10 + (p[i] - '0');
    }
    for (int i : {5, 6}) {
        if (p[i] < '0' || p[i] > '9')
            return QDate();
        m = m * 10 + (p[i] - '0');
    }
    for (int i : {8, 9}) {
        if (p[i] < '0' || p[i] > '9')
            return QDate();
        d = d * 10 + (p[i] - '0');
    }
    // Only a space or 'T' may follow the date, so a trailing time in either ISO form is accepted
    // while any other trailing text is rejected. The time itself is not checked.
    if (n > 10 && p[10] != ' ' && p[10] != 'T')
        return QDate();
    // Out-of-range digits such as month 13 still reach this line, and QDate then yields an invalid
    // date, which callers treat as not a date.
    return QDate(y, m, d);
}

} // namespace

sqlite3 *SqliteStatement::handle(Database &db)
{
    // Returns null for a closed or non-SQLite database. The caller sees an invalid statement and
    // takes another path.
    if (!db.isOpen() || db.dialect().engine() != Dialect::Engine::Sqlite)
        return nullptr;
    const QVariant h = db.connection().driver()->handle();
    // The driver's handle is only read as a pointer when the QVariant's type name is exactly
    // sqlite3*.
    if (!h.isValid() || qstrcmp(h.typeName(), "sqlite3*") != 0)
        return nullptr;
    // The QVariant stores the sqlite3 pointer itself, so constData() points at that pointer and is
    // dereferenced once.
    return *static_cast<sqlite3 *const *>(h.constData());
}

SqliteStatement::SqliteStatement(Database &db, const QString &sql, const QVariantList &values)
    : m_db(handle(db))
{
    // Without a handle the object stays invalid and m_error stays empty, which tells the caller
    // this is not an engine error.
    if (!m_db)
        return;
    const QByteArray text = sql.toUtf8();
    // The byte length is passed, so no terminator is needed. The tail pointer is ignored, so only
    // the first statement in sql is compiled.
    if (sqlite3_prepare_v2(m_db, text.constData(), int(text.size()), &m_stmt, nullptr)
        != SQLITE_OK) {
        // The message is read before finalizing, because later calls on the connection can replace
        // it.
        m_error = engineError();
        // SQLite may leave a partial statement in m_stmt on failure. Finalizing it (a no-op on
        // null) and clearing it keeps isValid() false.
        sqlite3_finalize(m_stmt);
        m_stmt = nullptr;
        return;
    }
    for (int i = 0; i < values.size(); ++i) {
        const QVariant &v = values.at(i);
        // SQLite parameters count from 1, so values[0] binds to the first ?.
        const int pos = i + 1;
        int rc = SQLITE_OK;
        // A null QVariant binds SQL NULL whatever its type.
        if (v.isNull()) {
            rc = sqlite3_bind_null(m_stmt, pos);
        } else {
            switch (v.typeId()) {
            case QMetaType::Int:
            case QMetaType::UInt:
            case QMetaType::LongLong:
            case QMetaType::ULongLong:
            case QMetaType::Long:
            case QMetaType::ULong:
            case QMetaType::Bool:
                // All integer types and bool are bound as 64-bit integers, so bool becomes 0 or 1.
                rc = sqlite3_bind_int64(m_stmt, pos, v.toLongLong());
                break;
            case QMetaType::Double:
            case QMetaType::Float:
                rc = sqlite3_bind_double(m_stmt, pos, v.toDouble());
                break;
            case QMetaType::QByteArray: {
                const QByteArray b = v.toByteArray();
                // SQLITE_TRANSIENT makes SQLite copy the bytes, which is needed because b is
                // destroyed at the end of this case block.
                rc = sqlite3_bind_blob(m_stmt, pos, b.constData(), int(b.size()), SQLITE_TRANSIENT);
                break;
            }
            case QMetaType::QDate: {
                // Dates are bound as ISO text, the same form isoDate() parses when reading back.
                const QByteArray b = v.toDate().toString(Qt::ISODate).toUtf8();
                rc = sqlite3_bind_text(m_stmt, pos, b.constData(), int(b.size()), SQLITE_TRANSIENT);
                break;
            }
            default: {
                // Strings and every other type are bound as the UTF-8 text of toString().
                const QByteArray b = v.toString().toUtf8();
                rc = sqlite3_bind_text(m_stmt, pos, b.constData(), int(b.size()), SQLITE_TRANSIENT);
                break;
            }
            }
        }
        // A failed bind discards the whole statement, so a partly bound statement can never be
        // stepped.
        if (rc != SQLITE_OK) {
            m_error = engineError();
            sqlite3_finalize(m_stmt);
            m_stmt = nullptr;
            return;
        }
    }
}

SqliteStatement::~SqliteStatement()
{
    if (m_stmt)
        sqlite3_finalize(m_stmt);
}

QString SqliteStatement::engineError() const
{
    // This is the connection's most recent message, so it is only meaningful right after the
    // failing call.
    return QString::fromUtf8(sqlite3_errmsg(m_db));
}

bool SqliteStatement::next()
{
    if (!m_stmt)
        return false;
    // Each call advances one row. Any result other than ROW or DONE sets m_error, which lets the
    // caller tell an error apart from the end of rows.
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc != SQLITE_DONE)
        m_error = engineError();
    return false;
}

qint64 SqliteStatement::integer(int column) const
{
    // Requires a valid statement positioned on a row. SQLite converts other storage classes, and
    // NULL reads as 0.
    return sqlite3_column_int64(m_stmt, column);
}

QVariant SqliteStatement::value(int column, FieldKind kind) const
{
    // The branch follows the stored type of this row's value, not a declared column type, because
    // SQLite types each value separately.
    switch (sqlite3_column_type(m_stmt, column)) {
    case SQLITE_NULL:
        return QVariant();
    case SQLITE_INTEGER:
        return QVariant(qlonglong(sqlite3_column_int64(m_stmt, column)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(m_stmt, column));
    case SQLITE_TEXT: {
        const unsigned char *p = sqlite3_column_text(m_stmt, column);
        const int n = sqlite3_column_bytes(m_stmt, column);
        // Empty text reads as null, the same as SQL NULL.
        if (n == 0)
            return QVariant();
        // Date-field text that isoDate() rejects falls through to plain text rather than becoming
        // null.
        if (kind == FieldKind::Date) {
            const QDate d = isoDate(p, n);
            if (d.isValid())
                return QVariant(d);
        }
        return QVariant(QString::fromUtf8(reinterpret_cast<const char *>(p), n));
    }
    default: {
        // The remaining storage class, BLOB, becomes a QByteArray. A zero-length blob gives a null
        // pointer with n 0, which yields an empty array.
        const void *p = sqlite3_column_blob(m_stmt, column);
        const int n = sqlite3_column_bytes(m_stmt, column);
        return QVariant(QByteArray(static_cast<const char *>(p), n));
    }
    }
}

void SqliteStatement::read(int column, FieldKind kind, QVariant &slot) const
{
    // Each branch writes into the slot's own storage when it already holds that type and
    // nobody else shares it, which is the normal case in a long pass.
    switch (sqlite3_column_type(m_stmt, column)) {
    case SQLITE_NULL:
        // An already invalid slot is left untouched, so repeated NULLs cost nothing.
        if (slot.isValid())
            slot = QVariant();
        return;
    case SQLITE_INTEGER: {
        const qlonglong v = sqlite3_column_int64(m_stmt, column);
        // The type check makes the cast valid, and data() detaches a shared slot before the value
        // is written through it.
        if (slot.typeId() == QMetaType::LongLong)
            *static_cast<qlonglong *>(slot.data()) = v;
        else
            slot = QVariant(v);
        return;
    }
    case SQLITE_FLOAT: {
        const double v = sqlite3_column_double(m_stmt, column);
        if (slot.typeId() == QMetaType::Double)
            *static_cast<double *>(slot.data()) = v;
        else
            slot = QVariant(v);
        return;
    }
    case SQLITE_TEXT: {
        const unsigned char *p = sqlite3_column_text(m_stmt, column);
        const int n = sqlite3_column_bytes(m_stmt, column);
        if (n == 0) {
            if (slot.isValid())
                slot = QVariant();
            return;
        }
        if (kind == FieldKind::Date) {
            const QDate d = isoDate(p, n);
            if (d.isValid()) {
                if (slot.typeId() == QMetaType::QDate)
                    *static_cast<QDate *>(slot.data()) = d;
                else
                    slot = QVariant(d);
                return;
            }
        }
        // Any non-string slot is replaced with a freshly decoded QString.
        if (slot.typeId() != QMetaType::QString) {
            slot = QVariant(QString::fromUtf8(reinterpret_cast<const char *>(p), n));
            return;
        }
        // data() hands back the slot's own string, unshared, so the decode can write straight into
        // its buffer.
        QString *text = static_cast<QString *>(slot.data());
        text->resize(n); // UTF-16 never needs more units than UTF-8 has bytes
        char16_t *out = reinterpret_cast<char16_t *>(text->data());
        int i = 0;
        // ASCII bytes map one-to-one to UTF-16 units, so the common case copies bytes without a
        // decoder.
        while (i < n && p[i] < 0x80) {
            out[i] = p[i];
            ++i;
        }
        if (i < n) {
            QStringDecoder decoder(QStringDecoder::Utf8);
            // The remaining bytes are decoded directly after the ASCII prefix, and appendToBuffer
            // returns the position after the last unit written.
            const QChar *end = decoder.appendToBuffer(reinterpret_cast<QChar *>(out + i),
                                                      QByteArrayView(p + i, n - i));
            // Multi-byte sequences give fewer units than bytes, so the string is shrunk to what
            // was written. For example, 'aé' is 3 bytes but 2 units, so the length ends at 2.
            text->resize(int(end - text->constData()));
        }
        return;
    }
    default:
        // Blobs take the value() path, which builds a new QByteArray.
        slot = value(column, kind);
        return;
    }
}

} // namespace korvo::core
