/*
 * Ties a database transaction to an object's lifetime: the constructor begins it, the destructor
 * rolls it back while it is still active.
 */
#include "core/data/transaction.h"

#include "core/data/database.h"

namespace korvo::core {

Transaction::Transaction(Database &db)
    : m_db(db)
{
    m_active = m_db.begin();
}

Transaction::~Transaction()
{
    if (m_active)
        m_db.rollback();
}

bool Transaction::commit()
{
    if (!m_active)
        return false;
    if (!m_db.commit())
        return false; // still active: the destructor rolls back
    m_active = false;
    return true;
}

bool Transaction::rollback()
{
    if (!m_active)
        return false;
    // Cleared even when the rollback fails, so the destructor does not try it again.
    m_active = false;
    return m_db.rollback();
}

} // namespace korvo::core
