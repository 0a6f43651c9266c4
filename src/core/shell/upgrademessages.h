#pragma once

#include <QStringList>

namespace korvo::core {

struct UpgradeReport;

// The "Korvo Info:" lines that tell the user what a schema upgrade did, in the order they
// are shown: each missing main table, then the engine's error, the number of fields added
// or that everything was up to date.
QStringList upgradeMessages(const UpgradeReport &report);

} // namespace korvo::core
