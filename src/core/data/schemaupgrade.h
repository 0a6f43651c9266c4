#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace korvo::core {

class Database;

// What an upgrade did; the caller shows it (see upgradeMessages()).
struct UpgradeReport
{
    enum class Outcome {
        Upgraded,     // every field is in place; the stamp may be written
        TableMissing, // the article or address table is missing: run again once it is there
        Failed,       // a statement failed; nothing was changed
    };

    Outcome outcome = Outcome::Upgraded;
    int addedFields = 0;
    // The main tables (as the upgrade list names them, "bank1.db", "Adress.db") that are
    // missing. Tables the program creates when first needed are not listed.
    QStringList missingTables;
    QString error; // the engine's text when the outcome is Failed

    bool upgraded() const { return outcome == Outcome::Upgraded; }
};

// Brings an older database up to the current fields: the 43 entries of the upgrade list,
// then the two unit repairs. The caller closes its cursors first (their layouts change)
// and saves the configuration ("2018") only when the report says Upgraded.
//
// The whole upgrade runs in one transaction: a statement that fails leaves the database
// exactly as it was, and the upgrade runs again at the next start.
class SchemaUpgrade final
{
public:
    explicit SchemaUpgrade(Database &db)
        : m_db(db)
    { }

    // Adds the missing fields and repairs PE and BE.
    UpgradeReport run();

    // Makes sure the index Lager exists on one or two of Bemerkung, Lagerplatz, Maschine;
    // an existing index is left as it is. The error text for another choice of fields or
    // when the statement fails.
    std::optional<QString> createStorageIndex(const QStringList &fields);

private:
    Database &m_db;
};

} // namespace korvo::core
