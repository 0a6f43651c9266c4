#pragma once

#include <QList>
#include <QString>
#include <QVariant>

#include <memory>
#include <utility>

namespace korvo::core {

class ExpressionContext;

// One expression of a report text, the part between [ and ]: data set fields
// (frxDBDataset1."Artikel"), variables (Auftragsnummer, Page#, Date), literals, arithmetic,
// comparisons, a few functions (IIF, UNIT, ROUND, COPY, ...) and the aggregates SUM, COUNT, AVG, MIN and MAX over the
// master rows. Parsed once, evaluated for every row against a context.
class Expression final
{
public:
    enum class Aggregate {
        Sum,
        Count,
        Avg,
        Min,
        Max
    };
    struct Node;

    Expression() = default;
    // An invalid expression when the text cannot be parsed; *error then says why.
    static Expression parse(const QString &text, QString *error = nullptr);

    bool isValid() const { return bool(m_root); }
    QString text() const { return m_text; }
    // Null for an invalid expression.
    QVariant evaluate(ExpressionContext &context) const;

    // True when the expression reads the page count (the engine then lays out twice).
    bool usesTotalPages() const;
    bool usesAggregate() const;
    // The data set fields the expression reads, as (data set, field) as written.
    QList<std::pair<QString, QString>> fields() const;

private:
    Expression(std::shared_ptr<const Node> root, const QString &text)
        : m_root(std::move(root))
        , m_text(text)
    { }
    friend class ExpressionParser;
    friend QVariant evaluateNode(const Node &node, ExpressionContext &context);

    std::shared_ptr<const Node> m_root;
    QString m_text;
};

} // namespace korvo::core
