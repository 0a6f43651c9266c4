#pragma once

#include "core/printing/expression.h"

#include <QString>
#include <QVariant>

namespace korvo::core {

// What an expression reads while it is evaluated: the report engine answers with the data
// sets' current rows, the variables and the sums over its master rows.
class ExpressionContext
{
public:
    virtual ~ExpressionContext() = default;

    virtual QVariant fieldValue(const QString &dataSet, const QString &field) = 0;
    // User and system variables; names compare without regard to case.
    virtual QVariant variableValue(const QString &name) = 0;
    // COUNT passes an invalid argument.
    virtual QVariant aggregateValue(Expression::Aggregate kind, const Expression &argument) = 0;
    // UNIT(BE): the name of a quantity unit code 1..10; empty for other codes.
    virtual QString unitName(int be) { return {}; }
};

} // namespace korvo::core
