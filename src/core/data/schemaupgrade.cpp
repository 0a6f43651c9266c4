/*
 * Upgrades the schema inside one transaction. For each entry of the upgrade list, it looks up the
 * table, skips a table that is absent (recording main tables as missing), compares field names
 * without regard to case and adds any missing column through the dialect. It then repairs the
 * units, creates the standard indexes, installs the article log and commits. Any failing step
 * returns Failed before the commit. createStorageIndex runs on its own, outside that transaction.
 */
#include "core/data/schemaupgrade.h"

#include "core/data/articlelog.h"
#include "core/data/database.h"
#include "core/data/schema.h"
#include "core/data/statements.h"
#include "core/data/transaction.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace korvo::core {

namespace {

// The backlog (rstand) and the yearly archives (arv<yyyy>) are created when first needed:
// a database without them is complete, and they get the current fields when created.
bool createdOnDemand(const QString &table)
{
    // The ending is cut off and the name lower-cased: "Rstand.db" gives "rstand" and "arv2024.db"
    // gives "arv2024".
    const QString name = table.section(u'.', 0, 0).toLower();
    // Only seven-character names starting with "arv" count, that is "arv" plus four characters,
    // the form archiveTable produces for four-digit years.
    return name == "rstand"_L1 || (name.size() == 7 && name.startsWith("arv"_L1));
}

UpgradeReport failed(UpgradeReport report, const QString &error)
{
    report.outcome = UpgradeReport::Outcome::Failed;
    report.error = error;
    return report;
}

} // namespace

UpgradeReport SchemaUpgrade::run()
{
    UpgradeReport report;
    Transaction transaction(m_db);
    if (!transaction.isActive())
        return failed(report, m_db.lastError());

    for (const schema::UpgradeEntry &entry : schema::upgradeList()) {
        const auto table = m_db.tableInfo(entry.table);
        if (!table) {
            // Each missing table is listed once, although many entries name it.
            if (!createdOnDemand(entry.table) && !report.missingTables.contains(entry.table))
                report.missingTables.append(entry.table);
            continue;
        }
        // Names are compared in upper case, so a column stored as "EMAIL" counts as present.
        const QString wanted = entry.field.name.toUpper();
        bool present = false;
        for (const FieldInfo &f : table->fields) {
            if (f.name.toUpper() == wanted) {
                present = true;
                break;
            }
        }
        if (present)
            continue;
        ++report.addedFields;
        if (!m_db.exec(m_db.dialect().addColumn(table->name, entry.field)))
            return failed(report, m_db.lastError());
    }

    // Without bank1 there is nothing to repair; it is reported missing.
    if (m_db.tableExists(u"bank1"_s)) {
        Statements statements(m_db);
        if (!statements.repairPriceUnits() || !statements.repairQuantityUnits())
            return failed(report, m_db.lastError());
    }
    // This comes after the columns because the Barcode index needs the Barcode column that the
    // list may just have added.
    if (!m_db.createStandardIndexes() || !articlelog::install(m_db))
        return failed(report, m_db.lastError());
    if (!transaction.commit())
        return failed(report, m_db.lastError());

    // TableMissing is set only after the commit, so the fields that could be added are kept.
    if (!report.missingTables.isEmpty())
        report.outcome = UpgradeReport::Outcome::TableMissing;
    return report;
}

std::optional<QString> SchemaUpgrade::createStorageIndex(const QStringList &fields)
{
    Statements statements(m_db);
    const QString sql = statements.storageIndexStatement(fields);
    // Field validity is checked before existence, so a bad choice of fields is reported even when
    // Lager already exists.
    if (sql.isEmpty()) {
        return QCoreApplication::translate("Database", "Ungültige Felder für den Index Lager: %1")
            .arg(fields.join(u", "_s));
    }
    // An existing Lager index is kept even if it covers different fields.
    if (m_db.indexExists(u"Lager"_s))
        return std::nullopt;
    if (!m_db.exec(sql))
        return m_db.lastError();
    return std::nullopt;
}

} // namespace korvo::core
