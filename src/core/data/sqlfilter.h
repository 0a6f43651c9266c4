#pragma once

#include <QList>
#include <QString>
#include <QVariant>

namespace korvo::core {

class Dialect;
struct TableInfo;

// A condition on a table's fields, all terms joined by AND, with the values bound (never
// put into the statement text). Field names are checked against the table when a cursor
// opens with it.
class SqlFilter final
{
public:
    enum class Op {
        Equal,    // null value: IS NULL
        NotEqual, // null value: IS NOT NULL
        Less,
        LessOrEqual,
        Greater,
        GreaterOrEqual,
        IsNull,
        IsNotNull,
        StartsWith, // text, without regard to case (ASCII letters in SQLite)
        Contains,   // text, without regard to case (ASCII letters in SQLite)
    };
    struct Term
    {
        QString field;
        Op op;
        QVariant value;
    };

    SqlFilter &add(const QString &field, Op op, const QVariant &value = QVariant());
    bool isEmpty() const { return m_terms.isEmpty(); }
    const QList<Term> &terms() const { return m_terms; }
    QStringList fields() const;

    // The condition with ? placeholders and its values in order. False, with a message,
    // for a field the table does not have or a value the field cannot take.
    bool build(const Dialect &dialect, const TableInfo &table, QString *condition,
               QVariantList *values, QString *error) const;

private:
    QList<Term> m_terms;
};

} // namespace korvo::core
