#include "core/data/schemaupgrade.h"

#include "core/data/database.h"
#include "core/data/datamessages.h"
#include "core/data/schema.h"
#include "core/data/statements.h"
#include "core/data/transaction.h"
#include "core/shell/userinterface.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace korvo::core {

bool SchemaUpgrade::stop(const QString &error)
{
    m_ui.setBusy(false);
    m_ui.korvoInfo(error);
    m_ui.hideRollup();
    return false;
}

bool SchemaUpgrade::upd()
{
    m_added = 0;
    m_ui.showRollup(2, 0, 1, QString(), QString());
    m_ui.setBusy(true);

    Transaction transaction(m_db);
    if (!transaction.isActive())
        return stop(m_db.lastError());

    for (const schema::UpgradeEntry &entry : schema::upgradeList()) {
        const auto table = m_db.tableInfo(entry.table);
        if (!table) {
            m_ui.korvoInfo(messages::cannotOpenTable(entry.table));
            continue;
        }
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
        ++m_added;
        if (!m_db.exec(m_db.dialect().addColumn(table->name, entry.field)))
            return stop(m_db.lastError());
    }

    // Without bank1 there is nothing to repair; its entries were reported above.
    if (m_db.tableExists(u"bank1"_s)) {
        Statements statements(m_db);
        if (!statements.repairPriceUnits() || !statements.repairQuantityUnits())
            return stop(m_db.lastError());
    }
    if (!transaction.commit())
        return stop(m_db.lastError());

    m_ui.setBusy(false);
    if (m_added > 0)
        m_ui.korvoInfo(messages::fieldsAdded(m_added));
    else
        m_ui.korvoInfo(messages::databasesUpToDate());
    m_ui.hideRollup();
    return true;
}

bool SchemaUpgrade::CrIndex(const QStringList &fields)
{
    Statements statements(m_db);
    const QString sql = statements.lagerIndexStatement(fields);
    if (sql.isEmpty()) {
        m_ui.korvoInfo(QCoreApplication::translate("Database", "Ungültige Felder für den Index Lager: %1")
                           .arg(fields.join(u", "_s)));
        return false;
    }
    if (m_db.indexExists(u"Lager"_s))
        return true;
    if (!m_db.exec(sql)) {
        m_ui.korvoInfo(m_db.lastError());
        return false;
    }
    return true;
}

} // namespace korvo::core
