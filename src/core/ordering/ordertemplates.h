#pragma once

#include <QString>
#include <QStringList>

namespace korvo::core {

class ReportPlaces;

// The choices of the order page: its cost centres and its report templates. (The cost centre
// an order is booked under is cutCostCentre() of order.h.)
namespace ordertemplates {

// The cost centres offered: the non-empty lines among the first 40 of the settings' list.
QStringList costCentreChoices(const QStringList &settingsLines);

// The template names (no folder) offered for order letters, from the program folder and its
// "Report/" folder (names containing "Bedarf" or "Bestell"), then the local folder (also
// "Inventur"), then the built-in templates (as the program folder). With a user language
// other than German (languageId > 1) every template is offered. The program folder and
// "Report/" are not compared with each other; the later places add only new names.
QStringList templateNames(const ReportPlaces &places, int languageId);

// The template the page starts with: the one last chosen when there is one, else the first
// offered; empty when there is neither.
QString initialTemplate(const QStringList &names, const QString &lastChosen);

} // namespace ordertemplates
} // namespace korvo::core
