/*
 * Builds the choices of the order page. It filters the settings' cost-centre lines, and it gathers
 * the report template names from the program folder, its "Report/" subfolder, the local folder and
 * the built-in list. Names are filtered by their text unless the language lifts the filter. It
 * also picks the template the page starts with.
 */
#include "core/ordering/ordertemplates.h"

#include "core/printing/reportplaces.h"

using namespace Qt::StringLiterals;

namespace korvo::core::ordertemplates {

namespace {

constexpr int kCostCentreLines = 40;

bool isOrderTemplate(const QString &name)
{
    // The match is case-sensitive, so "bestell" in lower case does not count.
    return name.contains("Bedarf"_L1) || name.contains("Bestell"_L1);
}

QStringList namesIn(const QString &folder)
{
    return ReportPlaces::templatesIn(folder);
}

} // namespace

QStringList costCentreChoices(const QStringList &settingsLines)
{
    QStringList choices;
    for (const QString &line : settingsLines.mid(0, kCostCentreLines)) {
        if (!line.isEmpty())
            choices.append(line);
    }
    return choices;
}

QStringList templateNames(const ReportPlaces &places, int languageId)
{
    // Any language id above 1 turns off all name filters, including the "Inventur" one.
    const bool allLanguages = languageId > 1;
    QStringList names;
    // The two program folders are appended without a duplicate check between them. Only the local
    // and built-in passes skip names already present.
    const QStringList programFolders{places.programFolder(), places.programFolder() + "Report/"_L1};
    for (const QString &folder : programFolders) {
        for (const QString &name : namesIn(folder)) {
            if (allLanguages || isOrderTemplate(name))
                names.append(name);
        }
    }
    for (const QString &name : namesIn(places.localFolder())) {
        if ((allLanguages || isOrderTemplate(name) || name.contains("Inventur"_L1))
            && !names.contains(name))
            names.append(name);
    }
    // A fresh installation has no template files yet: its built-in letters are offered.
    for (const QString &name : ReportPlaces::builtInNames()) {
        if ((allLanguages || isOrderTemplate(name)) && !names.contains(name))
            names.append(name);
    }
    return names;
}

QString initialTemplate(const QStringList &names, const QString &lastChosen)
{
    // The last choice is returned even when it is not among the offered names.
    if (!lastChosen.isEmpty())
        return lastChosen;
    return names.isEmpty() ? QString() : names.first();
}

} // namespace korvo::core::ordertemplates
