#pragma once

#include "core/printing/report.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>

namespace korvo::core {

class Config;
class ReportDataSet;

// The values of the order templates' user data set, as the order page and the order form
// hold them while an order report is prepared.
struct OrderReportValues
{
    QString orderNumber;    // "Auftragsnummer": the number the next executed order gets
    QString costCentre;     // "Kostenstelle": the order page's field, already cut
    QString commission;     // "Kommission": "Bemerk. / Komm."
    QString greeting;       // "Grusszeile": setting gruss1
    QString requester;      // "Besteller": setting wer
    QString sum;            // "Summe": as orderSumText shows it
    QString additionalText; // "Zusatztext"

    // Order number, greeting and requester from the settings (AufFix + AufVar, gruss1, wer).
    static OrderReportValues fromConfig(const Config &config);
};

// Answers the report engine's questions for the eight variables of "frxUserDataSet1" by
// name (letter case ignored); "Einheit" is the unit name of the current line's BE.
class OrderReportVariables final
{
public:
    // The BE of the line being printed; nothing when there is none.
    using CurrentUnit = std::function<std::optional<qint64>()>;

    OrderReportVariables(OrderReportValues values, QStringList unitNames, CurrentUnit currentUnit);

    static QStringList names();
    // Invalid for a name that is not one of names().
    QVariant value(const QString &name) const;
    // For Report::setUserDataSet; it keeps a copy of this object.
    Report::VariableResolver resolver() const;

    // The BE of the current row of a data set (the order lines).
    static CurrentUnit unitOf(std::shared_ptr<const ReportDataSet> lines);

private:
    OrderReportValues m_values;
    QStringList m_unitNames;
    CurrentUnit m_currentUnit;
};

} // namespace korvo::core
