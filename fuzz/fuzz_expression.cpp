// Expressions of report texts ("Summe: [SUM(frxDBDataset1."Preis" * 2)]"): parsed and
// evaluated against a row of fields and variables, never a crash, overflow or stack
// exhaustion, whatever the template says.

#include "fuzzsupport.h"

#include "core/printing/expressioncontext.h"
#include "core/printing/expressiontext.h"

#include <QVariantMap>

using namespace Qt::StringLiterals;
using namespace korvo::core;

namespace {

class RowContext final : public ExpressionContext
{
public:
    QVariant fieldValue(const QString &, const QString &field) override
    {
        static const QVariantMap row{{u"ARTIKEL"_s, u"Schütz 3RT2016"_s},
                                     {u"MENGE"_s, 4},
                                     {u"PREIS"_s, 38.9},
                                     {u"BESTAND"_s, qint64(9223372036854775807LL)},
                                     {u"PE"_s, QVariant()},
                                     {u"BDATUM"_s, QDate(2024, 3, 12)}};
        return row.value(field.toUpper());
    }
    QVariant variableValue(const QString &name) override
    {
        if (name.compare(u"Auftragsnummer"_s, Qt::CaseInsensitive) == 0)
            return u"EL/1042"_s;
        if (name.compare(u"Page#"_s, Qt::CaseInsensitive) == 0)
            return 3;
        return {};
    }
    QVariant aggregateValue(Expression::Aggregate kind, const Expression &argument) override
    {
        // Two rows, like a short master band; nested aggregates are bounded by the parser.
        if (kind == Expression::Aggregate::Count)
            return qint64(2);
        return argument.isValid() ? argument.evaluate(*this) : QVariant();
    }
    QString unitName(int be) override { return be == 1 ? u"Stück"_s : QString(); }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(fuzz::bytesOf(data, size));
    RowContext context;
    QString error;
    const Expression e = Expression::parse(text, &error);
    if (e.isValid()) {
        (void)e.evaluate(context);
        (void)e.usesTotalPages();
        (void)e.usesAggregate();
    } else {
        FUZZ_CHECK(!error.isEmpty());
    }
    // The same text as the text of a report object: literal parts and [expressions].
    const ExpressionText object(text);
    (void)object.evaluate(context, [](const QVariant &v) { return v.toString(); });
    (void)object.totalPagesOnlyAsVariable();
    return 0;
}
