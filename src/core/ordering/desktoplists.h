#pragma once

#include "core/data/statements.h"
#include "core/shell/accesslevel.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace korvo::core {

class Database;

// The desktop's three lists: the basket side (the suppliers an order can go to and the
// articles to order) and the backlog side (the suppliers with open backlog lines). They hold
// nothing of their own and are read again in full on every reload.
namespace desktoplists {

// The supplier names one basket LFirma text stands for. LFirma may name several suppliers
// separated by commas: the text is cut to 80 characters, then each name (the whole text
// without a comma) to 50; a blank directly beside a comma is dropped, blanks inside a name
// stay. Names may come out empty; addSupplierNames() skips those.
QStringList splitSuppliers(const QString &lfirma);

// Adds the names of one LFirma text to list in their order, skipping empty names, " ", "  "
// and names the list already holds.
void addSupplierNames(QStringList &list, const QString &lfirma);

struct BasketSide
{
    QStringList suppliers;      // "Bestellung möglich bei:"
    QList<ArticleRef> articles; // "zu bestellen:"
};

struct BacklogSupplier
{
    QString name;
    bool overdue = false; // has an open line ordered before the limit
};

// Reads the basket side. nullopt with *error when the article table cannot be read.
std::optional<BasketSide> readBasketSide(Database &db, QString *error = nullptr);

// Reads the backlog side: first the suppliers with open lines ordered more than overdueDays
// before today (overdue), then those with open lines since; a supplier with both is listed
// twice. Names as stored, not split. A database without backlog table has none.
std::optional<QList<BacklogSupplier>> readBacklogSide(Database &db, const QDate &today,
                                                      int overdueDays, QString *error = nullptr);

// The reload counter of the basket side: one more per reload, back to 0 after 330.
int nextReloadCount(int count);
// The quiet update check runs on the second reload on the 15th of a month, for users above
// level 5 or when access control is off.
bool updateCheckDue(int reloadCount, AccessLevel level, bool accessControl, const QDate &today);

// The scan field searches only for codes of 5 to 13 characters.
bool isScanCode(const QString &text);

} // namespace desktoplists
} // namespace korvo::core
