#pragma once

namespace korvo::core {

class Database;

// Keeps a change whole: rolls back on destruction unless commit() succeeded.
//   Transaction t(db);
//   if (!t.isActive() || !step1() || !step2() || !t.commit()) return false;
class Transaction final
{
public:
    explicit Transaction(Database &db);
    ~Transaction();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

    // False when the transaction could not be started (Database::lastError()).
    bool isActive() const { return m_active; }
    bool commit();
    bool rollback();

private:
    Database &m_db;
    bool m_active = false;
};

} // namespace korvo::core
