#pragma once

#include "core/printing/expression.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace korvo::core {

class ExpressionContext;

// The text of a report object split into literal parts and [expressions]. A bracket whose
// content is not a valid expression stays in the text as written and is listed in errors().
class ExpressionText final
{
public:
    ExpressionText() = default;
    explicit ExpressionText(const QString &text);

    bool isConstant() const { return m_constant; }
    bool usesTotalPages() const;
    // True when every use of the page count is the bare variable ([TotalPages#]), so it can
    // be filled in after the layout without a second pass.
    bool totalPagesOnlyAsVariable() const;
    QStringList errors() const { return m_errors; }
    // The data set fields its expressions read, as (data set, field).
    QList<std::pair<QString, QString>> fields() const;

    // Each expression's value turned into text by `format`.
    QString evaluate(ExpressionContext &context,
                     const std::function<QString(const QVariant &)> &format) const;
    // The raw value when the whole text is one expression, else the evaluated text.
    QVariant evaluateValue(ExpressionContext &context,
                           const std::function<QString(const QVariant &)> &format) const;

private:
    struct Part
    {
        QString literal;
        Expression expression; // valid for an expression part
    };
    QList<Part> m_parts;
    QStringList m_errors;
    bool m_constant = true;
};

} // namespace korvo::core
