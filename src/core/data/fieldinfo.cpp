/*
 * Describes a table column and carries a value between Korvo's code and the database column. The
 * factory functions build definitions, and fromDeclaredType reads an existing table's declared SQL
 * type into a kind and width. For writing, normalize turns a value handed in into the field's form
 * and toStorage turns that into what is bound. For reading, fromStorage turns the stored value
 * back into that form. The kind chosen from the declared type decides each of these steps.
 */
#include "core/data/fieldinfo.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QRegularExpression>

#include <cmath>

using namespace Qt::StringLiterals;

namespace korvo::core {

FieldInfo FieldInfo::integer(const QString &name)
{
    FieldInfo f;
    f.name = name;
    f.kind = FieldKind::Integer;
    return f;
}

FieldInfo FieldInfo::decimal(const QString &name)
{
    FieldInfo f;
    f.name = name;
    f.kind = FieldKind::Decimal;
    return f;
}

FieldInfo FieldInfo::text(const QString &name, int width)
{
    FieldInfo f;
    f.name = name;
    f.kind = FieldKind::Text;
    f.width = width;
    return f;
}

FieldInfo FieldInfo::memo(const QString &name)
{
    FieldInfo f;
    f.name = name;
    f.kind = FieldKind::Memo;
    return f;
}

FieldInfo FieldInfo::date(const QString &name)
{
    FieldInfo f;
    f.name = name;
    f.kind = FieldKind::Date;
    return f;
}

// Builds on integer(), so the kind is Integer, and marks the field as the primary key whose value
// the table assigns.
FieldInfo FieldInfo::autoIncrement(const QString &name)
{
    FieldInfo f = integer(name);
    f.primaryKey = true;
    f.autoKey = true;
    return f;
}

FieldInfo FieldInfo::fromDeclaredType(const QString &name, const QString &type)
{
    // Captures a base name and, optionally, the first number in parentheses. A second number after
    // a comma is matched but not kept. The lazy base leaves trailing spaces outside, so
    // "NUMERIC(15,4)" gives base "NUMERIC" with width 15, and "character varying (50)" gives
    // "CHARACTER VARYING" with width 50.
    static const QRegularExpression pattern(
        u"^\\s*([A-Za-z][A-Za-z0-9 _]*?)\\s*(?:\\(\\s*(\\d+)\\s*(?:,\\s*\\d+\\s*)?\\))?\\s*$"_s);
    FieldInfo f;
    f.name = name;
    f.declaredType = type;
    const auto m = pattern.match(type);
    // A type the pattern rejects is read as Text with width 0, which is unlimited; an empty type
    // is read as Any.
    if (!m.hasMatch()) {
        f.kind = type.trimmed().isEmpty() ? FieldKind::Any : FieldKind::Text;
        return f;
    }
    const QString base = m.captured(1).toUpper();
    // With no number in parentheses the capture is empty, toInt gives 0 and a Text field is
    // unlimited.
    const int width = m.captured(2).toInt();
    // The tests run in order and the first match decides, so a base containing both CHAR and INT
    // is Text.
    if (base.contains("CHAR"_L1) || base.contains("VARYING"_L1)) {
        // CHARACTER(n), VARCHAR(n), NCHAR(n), CHARACTER VARYING(n); no width: unlimited
        f.kind = FieldKind::Text;
        f.width = width;
    } else if (base.contains("INT"_L1) || base == "BOOLEAN"_L1 || base == "BOOL"_L1
               || base == "SERIAL"_L1 || base == "BIGSERIAL"_L1) {
        f.kind = FieldKind::Integer;
    } else if (base.startsWith("DATE"_L1) || base.startsWith("TIMESTAMP"_L1)) {
        f.kind = FieldKind::Date;
    } else if (base == "REAL"_L1 || base.startsWith("DOUBLE"_L1) || base.startsWith("FLOAT"_L1)
               || base == "NUMERIC"_L1 || base == "DECIMAL"_L1 || base == "MONEY"_L1
               || base == "CURRENCY"_L1) {
        f.kind = FieldKind::Decimal;
    } else if (base == "TEXT"_L1 || base == "CLOB"_L1 || base == "MEMO"_L1 || base == "BLOB"_L1) {
        f.kind = FieldKind::Memo;
    } else {
        f.kind = FieldKind::Any;
    }
    return f;
}

// A width of 0 or less means no limit. If the last kept unit is a high surrogate, keeping it would
// leave half a pair, so one fewer is kept. For example, width 3 on "ab" followed by a pair and "c"
// keeps "ab".
QString FieldInfo::cut(const QString &text, int width)
{
    if (width <= 0 || text.size() <= width)
        return text;
    int n = width;
    if (text.at(n - 1).isHighSurrogate())
        --n;
    return text.left(n);
}

QDate FieldInfo::parseDate(const QString &text)
{
    const QString t = text.trimmed();
    // Only the first ten characters are tried as ISO, so an ISO date followed by a time part reads
    // as its date. The German forms are tried on the whole trimmed text, and d.M.yyyy also accepts
    // single-digit day and month.
    QDate d = QDate::fromString(t.left(10), Qt::ISODate);
    if (!d.isValid())
        d = QDate::fromString(t, u"dd.MM.yyyy"_s);
    if (!d.isValid())
        d = QDate::fromString(t, u"d.M.yyyy"_s);
    return d;
}

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("Database", text);
}

// These types are parsed as text by the numeric cases instead of being converted by QVariant.
bool isTextual(const QVariant &v)
{
    return v.typeId() == QMetaType::QString || v.typeId() == QMetaType::QByteArray
        || v.typeId() == QMetaType::QChar;
}

} // namespace

// out must point to storage; error may be null. Null or invalid input gives null for every kind
// before the kind is looked at.
bool FieldInfo::normalize(const QVariant &in, QVariant *out, QString *error, bool cutText) const
{
    if (!in.isValid() || in.isNull()) {
        *out = QVariant();
        return true;
    }
    const auto fail = [&](const QString &value) {
        if (error)
            *error = tr("Der Wert \"%1\" passt nicht in das Feld %2.").arg(value, name);
        return false;
    };
    switch (kind) {
    case FieldKind::Text:
    case FieldKind::Memo: {
        const QString s =
            in.typeId() == QMetaType::QDate ? in.toDate().toString(Qt::ISODate) : in.toString();
        // Empty text becomes null, and only Text (not Memo) is cut, and only when cutText is set.
        if (s.isEmpty())
            *out = QVariant();
        else
            *out = (kind == FieldKind::Text && cutText) ? cut(s, width) : s;
        return true;
    }
    case FieldKind::Integer: {
        // Text must be a whole number after trimming: "12.5" fails, while the double 12.5 rounds
        // to 13 below.
        if (isTextual(in)) {
            const QString s = in.toString().trimmed();
            if (s.isEmpty()) {
                *out = QVariant();
                return true;
            }
            bool ok = false;
            const qlonglong v = s.toLongLong(&ok);
            if (!ok)
                return fail(s);
            *out = v;
            return true;
        }
        if (in.typeId() == QMetaType::Double || in.typeId() == QMetaType::Float) {
            const double d = in.toDouble();
            if (!std::isfinite(d))
                return fail(in.toString());
            *out = qlonglong(std::llround(d));
            return true;
        }
        bool ok = false;
        const qlonglong v = in.toLongLong(&ok);
        if (!ok)
            return fail(in.toString());
        *out = v;
        return true;
    }
    case FieldKind::Decimal: {
        bool ok = false;
        double d = 0;
        if (isTextual(in)) {
            QString s = in.toString().trimmed();
            if (s.isEmpty()) {
                *out = QVariant();
                return true;
            }
            // A decimal comma is accepted: "3,5" reads as 3.5.
            s.replace(u',', u'.');
            d = s.toDouble(&ok);
        } else {
            d = in.toDouble(&ok);
        }
        if (!ok || !std::isfinite(d))
            return fail(in.toString());
        *out = std::round(d * 10000.0) / 10000.0;
        return true;
    }
    case FieldKind::Date: {
        if (in.typeId() == QMetaType::QDate) {
            *out = in.toDate().isValid() ? in : QVariant();
            return true;
        }
        if (in.typeId() == QMetaType::QDateTime) {
            // Only the date part of a QDateTime is kept.
            const QDate d = in.toDateTime().date();
            *out = d.isValid() ? QVariant(d) : QVariant();
            return true;
        }
        const QString s = in.toString().trimmed();
        if (s.isEmpty()) {
            *out = QVariant();
            return true;
        }
        // Any other value is read as text with parseDate; unreadable text fails with the message.
        const QDate d = parseDate(s);
        if (!d.isValid())
            return fail(s);
        *out = d;
        return true;
    }
    case FieldKind::Any:
        *out = (isTextual(in) && in.toString().isEmpty()) ? QVariant() : in;
        return true;
    }
    return true;
}

// Only a QDate is changed; any other value, including null, passes as it is.
QVariant FieldInfo::toStorage(const QVariant &normalized)
{
    if (normalized.typeId() == QMetaType::QDate)
        return normalized.toDate().toString(Qt::ISODate);
    return normalized;
}

QVariant FieldInfo::fromStorage(const QVariant &stored) const
{
    if (stored.isNull())
        return QVariant();
    switch (kind) {
    case FieldKind::Date:
        if (stored.typeId() == QMetaType::QString) {
            const QString s = stored.toString();
            if (s.isEmpty())
                return QVariant();
            // Only the first ten characters are read, so stored text with a time part still gives
            // its date.
            const QDate d = QDate::fromString(s.left(10), Qt::ISODate);
            return d.isValid() ? QVariant(d) : stored;
        }
        if (stored.typeId() == QMetaType::QDateTime)
            return stored.toDateTime().date();
        return stored;
    case FieldKind::Text:
    case FieldKind::Memo:
        // Empty text becomes null, as normalize treats it on the way in.
        if (stored.typeId() == QMetaType::QString && stored.toString().isEmpty())
            return QVariant();
        return stored;
    default:
        return stored;
    }
}

} // namespace korvo::core
