#pragma once

#include <QStringList>

namespace korvo::core {

class Database;
class UserInterface;

// Brings an older database up to the current fields: the 43 entries of the upgrade list,
// then the two unit repairs. The caller closes its cursors first (their layouts change)
// and saves the configuration ("2018") when upd() returns true.
//
// The whole upgrade runs in one transaction: a statement that fails leaves the database
// exactly as it was, and the upgrade runs again at the next start.
class SchemaUpgrade final
{
public:
    SchemaUpgrade(Database &db, UserInterface &ui) : m_db(db), m_ui(ui) {}

    // Shows the pop-up and the busy cursor, reports each entry whose table is missing
    // ("Kann die Datenbank rstand.db nicht öffnen"), adds the missing fields, repairs PE
    // and BE, and reports how many fields were added. False when a statement failed; the
    // engine's text has then been shown.
    bool upd();
    // Fields added by the last upd().
    int addedFields() const { return m_added; }

    // Makes sure the index Lager exists on one or two of Bemerkung, Lagerplatz, Maschine;
    // an existing index is left as it is. False for another choice of fields or when the
    // statement fails (the engine's text is shown).
    bool CrIndex(const QStringList &fields);

private:
    bool stop(const QString &error);

    Database &m_db;
    UserInterface &m_ui;
    int m_added = 0;
};

} // namespace korvo::core
