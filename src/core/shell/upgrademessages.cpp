/*
 * Turns a schema upgrade report into the info lines to show: one cannot-open line per missing
 * table, then at most one line chosen by the outcome.
 */
#include "core/shell/upgrademessages.h"

#include "core/data/datamessages.h"
#include "core/data/schemaupgrade.h"

namespace korvo::core {

QStringList upgradeMessages(const UpgradeReport &report)
{
    QStringList lines;
    for (const QString &table : report.missingTables)
        lines.append(messages::cannotOpenTable(table));
    switch (report.outcome) {
    case UpgradeReport::Outcome::Failed:
        lines.append(report.error);
        break;
    case UpgradeReport::Outcome::TableMissing:
        // Not "up to date": the upgrade runs again once the table is there.
        if (report.addedFields > 0)
            lines.append(messages::fieldsAdded(report.addedFields));
        break;
    case UpgradeReport::Outcome::Upgraded:
        // Upgraded always yields exactly one line: with 3 fields added it reports 3, and with 0 it
        // says the databases are up to date.
        if (report.addedFields > 0)
            lines.append(messages::fieldsAdded(report.addedFields));
        else
            lines.append(messages::databasesUpToDate());
        break;
    }
    return lines;
}

} // namespace korvo::core
