/*
 * Collects terms in the order they are added. build turns each term into a SQL fragment with ?
 * placeholders, appends the bound values in the same order and joins the fragments with AND. Field
 * names are resolved through the table and quoted by the dialect. The first failure stops the
 * build and leaves condition unassigned.
 */
#include "core/data/sqlfilter.h"

#include "core/data/dialect.h"
#include "core/data/tableinfo.h"

#include <QCoreApplication>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace korvo::core {

SqlFilter &SqlFilter::add(const QString &field, Op op, const QVariant &value)
{
    m_terms.append({field, op, value});
    return *this;
}

QStringList SqlFilter::fields() const
{
    QStringList names;
    for (const Term &t : m_terms)
        names.append(t.field);
    return names;
}

bool SqlFilter::build(const Dialect &dialect, const TableInfo &table, QString *condition,
                      QVariantList *values, QString *error) const
{
    // With no terms, the condition is set to an empty string.
    QStringList parts;
    for (const Term &t : m_terms) {
        // The column is quoted from the table's stored name, so the statement uses the table's
        // spelling, not the caller's.
        const FieldInfo *f = table.field(t.field);
        if (!f) {
            if (error) {
                *error = QCoreApplication::translate("Database", "Die Tabelle %1 hat kein Feld %2.")
                             .arg(table.name, t.field);
            }
            // condition is not assigned here, but values may already hold the values of earlier
            // terms.
            return false;
        }
        const QString column = dialect.quote(f->name);
        // IsNull and IsNotNull ignore the term's value and bind nothing.
        if (t.op == Op::IsNull) {
            parts.append(column + u" IS NULL"_s);
            continue;
        }
        if (t.op == Op::IsNotNull) {
            parts.append(column + u" IS NOT NULL"_s);
            continue;
        }
        if (t.op == Op::StartsWith || t.op == Op::Contains) {
            const QString s = t.value.toString();
            // StartsWith "Sch" becomes the escaped text followed by %, and Contains also puts % in
            // front; the text passes through Dialect::escapeLike first.
            const QString pattern =
                (t.op == Op::Contains ? u"%"_s : QString()) + Dialect::escapeLike(s) + u'%';
            parts.append(dialect.likeNoCase(column, u"?"_s));
            values->append(pattern);
            continue;
        }
        // A comparison value is not cut to the width: a longer text must not match a
        // shorter stored one.
        QVariant v;
        if (!f->normalize(t.value, &v, error, false))
            return false;
        // A null for Equal or NotEqual becomes IS NULL or IS NOT NULL, because "= NULL" never
        // matches in SQL. A null for the other comparisons is still bound.
        if (v.isNull()) {
            if (t.op == Op::Equal) {
                parts.append(column + u" IS NULL"_s);
                continue;
            }
            if (t.op == Op::NotEqual) {
                parts.append(column + u" IS NOT NULL"_s);
                continue;
            }
        }
        QString op;
        switch (t.op) {
        case Op::Equal:
            op = u" = "_s;
            break;
        case Op::NotEqual:
            op = u" <> "_s;
            break;
        case Op::Less:
            op = u" < "_s;
            break;
        case Op::LessOrEqual:
            op = u" <= "_s;
            break;
        case Op::Greater:
            op = u" > "_s;
            break;
        case Op::GreaterOrEqual:
            op = u" >= "_s;
            break;
        // No case lands here: every operator not listed has already continued above.
        default:
            break;
        }
        parts.append(column + op + u'?');
        // The value is bound in the field's storage form, as returned by FieldInfo::toStorage.
        values->append(FieldInfo::toStorage(v));
    }
    *condition = parts.join(u" AND "_s);
    return true;
}

} // namespace korvo::core
