/*
 * Holds the values an order report's user data set answers with and hands them to the report
 * engine by variable name. fromConfig fills only the order number, greeting and requester from the
 * settings; the caller sets the other fields. value compares names ignoring letter case. "Einheit"
 * is looked up at print time through a CurrentUnit callback, which unitOf builds to read the BE
 * column of the data set's current row. resolver wraps a copy of the object, so the engine can
 * keep asking after the caller's object is gone.
 */
#include "core/ordering/orderreportvariables.h"

#include "core/ordering/order.h"
#include "core/printing/reportcatalog.h"
#include "core/printing/reportdataset.h"
#include "core/shell/config.h"

using namespace Qt::StringLiterals;

namespace korvo::core {

OrderReportValues OrderReportValues::fromConfig(const Config &config)
{
    OrderReportValues v;
    v.orderNumber = korvo::core::orderNumber(config.AufFix, config.AufVar);
    v.greeting = config.gruss1;
    v.requester = config.wer;
    return v;
}

OrderReportVariables::OrderReportVariables(OrderReportValues values, QStringList unitNames,
                                           CurrentUnit currentUnit)
    : m_values(std::move(values))
    , m_unitNames(std::move(unitNames))
    , m_currentUnit(std::move(currentUnit))
{ }

QStringList OrderReportVariables::names()
{
    return ReportCatalog::userVariables();
}

QVariant OrderReportVariables::value(const QString &name) const
{
    // Letter case is ignored, so "summe" and "SUMME" both give m_values.sum.
    const auto is = [&name](QLatin1StringView n) {
        return name.compare(n, Qt::CaseInsensitive) == 0;
    };
    if (is("Auftragsnummer"_L1))
        return m_values.orderNumber;
    if (is("Kostenstelle"_L1))
        return m_values.costCentre;
    if (is("Kommission"_L1))
        return m_values.commission;
    if (is("Grusszeile"_L1))
        return m_values.greeting;
    if (is("Besteller"_L1))
        return m_values.requester;
    if (is("Summe"_L1))
        return m_values.sum;
    if (is("Zusatztext"_L1))
        return m_values.additionalText;
    if (is("Einheit"_L1)) {
        // Without a callback or a current BE the answer is an empty string, not an invalid
        // QVariant, so "Einheit" still counts as a known variable. The BE is 1-based: with unit
        // names {"Stk", "m"}, BE 2 gives "m", while BE 0 or 3 gives "".
        const auto unit = m_currentUnit ? m_currentUnit() : std::nullopt;
        if (unit && *unit >= 1 && *unit <= m_unitNames.size())
            return m_unitNames.at(*unit - 1);
        return QString();
    }
    return QVariant();
}

Report::VariableResolver OrderReportVariables::resolver() const
{
    // The lambda captures the whole object by value, including its unit names and callback.
    return [self = *this](const QString &name) { return self.value(name); };
}

OrderReportVariables::CurrentUnit OrderReportVariables::unitOf(
    std::shared_ptr<const ReportDataSet> lines)
{
    // The captured shared pointer keeps the data set alive for as long as the callback exists. The
    // "BE" column is searched again on each call, and the first name that matches ignoring case
    // wins.
    return [lines]() -> std::optional<qint64> {
        if (!lines)
            return std::nullopt;
        const QStringList names = lines->fieldNames();
        int column = -1;
        for (int i = 0; i < names.size() && column < 0; ++i) {
            if (names.at(i).compare(u"BE"_s, Qt::CaseInsensitive) == 0)
                column = i;
        }
        if (column < 0)
            return std::nullopt;
        const QVariant v = lines->currentValue(column);
        bool ok = false;
        const qint64 n = v.toLongLong(&ok);
        // A null value, or one that does not convert to a whole number, gives nothing rather than
        // 0.
        return v.isNull() || !ok ? std::nullopt : std::optional(n);
    };
}

} // namespace korvo::core
