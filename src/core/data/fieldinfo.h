#pragma once

#include <QString>
#include <QVariant>

namespace korvo::core {

// What Korvo does with a column's values. Read from the declared SQL type, so a table made
// by another tool (or an old installation) is handled by what it declares, not by what
// Korvo would have declared.
enum class FieldKind {
    Integer, // whole number
    Decimal, // Preis: rounded to four places
    Text,    // VARCHAR(n) / CHARACTER(n): never stored longer than n
    Memo,    // TEXT of any length
    Date,    // ISO text 'YYYY-MM-DD' (PostgreSQL DATE)
    Any,     // no declared type: stored as given
};

// One column of a table.
struct FieldInfo
{
    QString name;
    FieldKind kind = FieldKind::Text;
    int width = 0; // Text: maximum characters; 0 = unlimited
    bool primaryKey = false;
    bool autoKey = false; // assigned by the table on insert (bank1.Nr, adress.Nummer)
    QString declaredType; // as the table declares it; empty for definitions

    static FieldInfo integer(const QString &name);
    static FieldInfo decimal(const QString &name);
    static FieldInfo text(const QString &name, int width);
    static FieldInfo memo(const QString &name);
    static FieldInfo date(const QString &name);
    // INTEGER PRIMARY KEY whose value the table assigns.
    static FieldInfo autoIncrement(const QString &name);

    // Kind and width from a declared type such as "VARCHAR(50)", "CHARACTER(13)",
    // "INTEGER", "REAL", "NUMERIC(15,4)", "DATE", "TEXT" or "BLOB(1,1)".
    static FieldInfo fromDeclaredType(const QString &name, const QString &type);

    // Brings a value handed in by Korvo's code into this field's form: text cut to the
    // width (cutText) with an empty text as null, a whole number, a decimal rounded to four
    // places, a QDate. Null stays null. False, with a message, for a value that cannot be
    // read as the field's kind (e.g. "abc" for an integer).
    bool normalize(const QVariant &in, QVariant *out, QString *error, bool cutText = true) const;
    // The value as bound into SQL: dates become ISO text.
    static QVariant toStorage(const QVariant &normalized);
    // A stored value as Korvo reads it: date text becomes a QDate (unreadable text is kept
    // as it is, so the caller can tell), empty text becomes null.
    QVariant fromStorage(const QVariant &stored) const;

    // Cuts text to at most width characters without splitting a surrogate pair.
    static QString cut(const QString &text, int width);
    // ISO "yyyy-MM-dd" or the German "dd.MM.yyyy"; invalid otherwise.
    static QDate parseDate(const QString &text);
};

} // namespace korvo::core
