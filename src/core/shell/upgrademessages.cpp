#include "core/shell/upgrademessages.h"

#include "core/data/schemaupgrade.h"
#include "core/shell/messages.h"

namespace korvo::core {

QStringList upgradeMessages(const UpgradeReport &report)
{
    QStringList lines;
    for (const QString &table : report.missingTables)
        lines.append(mainMsg(387) + table + mainMsg(388));
    switch (report.outcome) {
    case UpgradeReport::Outcome::Failed:
        lines.append(report.error);
        break;
    case UpgradeReport::Outcome::TableMissing:
        // Not "up to date": the upgrade runs again once the table is there.
        if (report.addedFields > 0)
            lines.append(mainMsg(394) + QString::number(report.addedFields) + mainMsg(395));
        break;
    case UpgradeReport::Outcome::Upgraded:
        if (report.addedFields > 0)
            lines.append(mainMsg(394) + QString::number(report.addedFields) + mainMsg(395));
        else
            lines.append(mainMsg(393));
        break;
    }
    return lines;
}

} // namespace korvo::core
