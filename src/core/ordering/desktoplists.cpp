/*
 * Builds the desktop's lists and the small rules around them. LFirma texts are split into supplier
 * names, and the basket and backlog sides are read through a Statements object made for each call.
 * The same object supplies lastError() on failure. A reload counter and a date rule decide when
 * the quiet update check runs, and a length rule decides which typed texts count as scan codes.
 */
#include "core/ordering/desktoplists.h"

#include "core/data/database.h"

#include <QSet>

namespace korvo::core::desktoplists {

namespace {

constexpr int kSupplierTextLength = 80;
constexpr int kSupplierNameLength = 50;
constexpr int kReloadCountLimit = 330;
constexpr int kScanCodeMin = 5;
constexpr int kScanCodeMax = 13;

} // namespace

QStringList splitSuppliers(const QString &lfirma)
{
    const QString text = lfirma.left(kSupplierTextLength);
    // With no comma, the whole cut text is a single name, cut again to 50.
    if (!text.contains(QLatin1Char(',')))
        return {text.left(kSupplierNameLength)};

    QStringList names;
    QString name;
    const qsizetype n = text.size();
    // For "ab , cd" the blank before the comma and the blank after it are dropped, giving "ab" and
    // "cd". A trailing comma gives an empty last name.
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char(',')) {
            names.append(name);
            name.clear();
            continue;
        }
        // Only the characters right next to a comma count. In "ab  ,c" the first blank is kept,
        // which gives "ab ".
        const bool besideComma = (i > 0 && text.at(i - 1) == QLatin1Char(','))
            || (i + 1 < n && text.at(i + 1) == QLatin1Char(','));
        if (c == QLatin1Char(' ') && besideComma)
            continue;
        // Characters past 50 are skipped rather than ending the scan, so a later comma still
        // starts the next name.
        if (name.size() < kSupplierNameLength)
            name.append(c);
    }
    names.append(name);
    return names;
}

void addSupplierNames(QStringList &list, const QString &lfirma)
{
    for (const QString &name : splitSuppliers(lfirma)) {
        if (name.isEmpty() || name == QLatin1String(" ") || name == QLatin1String("  "))
            continue;
        // The first occurrence decides a name's place in the list, and duplicates across LFirma
        // texts are dropped.
        if (!list.contains(name))
            list.append(name);
    }
}

std::optional<BasketSide> readBasketSide(Database &db, QString *error)
{
    Statements sql(db);
    // One pass over the articles gives both lists (the table is read once at start).
    const std::optional<QList<BasketArticle>> rows = sql.basketArticlesWithSuppliers();
    if (!rows) {
        if (error)
            *error = sql.lastError();
        return std::nullopt;
    }
    BasketSide side;
    side.articles.reserve(rows->size());
    // Identical LFirma texts are split only once. An empty text adds no supplier, but its article
    // is still listed.
    QSet<QString> texts;
    for (const BasketArticle &row : *rows) {
        side.articles.append(row.article);
        // Each LFirma text once, in the order met.
        if (!row.lfirma.isEmpty() && !texts.contains(row.lfirma)) {
            texts.insert(row.lfirma);
            addSupplierNames(side.suppliers, row.lfirma);
        }
    }
    return side;
}

std::optional<QList<BacklogSupplier>> readBacklogSide(Database &db, const QDate &today,
                                                      int overdueDays, QString *error)
{
    Statements sql(db);
    // For example, an overdueDays of 14 puts the limit 14 days before today. The two calls split
    // the open lines at this limit.
    const QDate limit = today.addDays(-overdueDays);
    const std::optional<QStringList> older = sql.backlogSuppliers(limit, true);
    std::optional<QStringList> recent;
    // The second query runs only after the first succeeds, so lastError() describes the first
    // failure.
    if (older)
        recent = sql.backlogSuppliers(limit, false);
    if (!older || !recent) {
        if (error)
            *error = sql.lastError();
        return std::nullopt;
    }
    QList<BacklogSupplier> list;
    list.reserve(older->size() + recent->size());
    for (const QString &name : *older)
        list.append({name, true});
    for (const QString &name : *recent)
        list.append({name, false});
    return list;
}

int nextReloadCount(int count)
{
    ++count;
    // 330 becomes 331, which is over the limit and gives 0, so the counter cycles through 0 to
    // 330.
    return count > kReloadCountLimit ? 0 : count;
}

bool updateCheckDue(int reloadCount, AccessLevel level, bool accessControl, const QDate &today)
{
    // Requiring exactly 2 means at most one check per counter cycle, and only on that day of the
    // month.
    return reloadCount == 2 && (level > AccessLevel::Maintenance || !accessControl)
        && today.day() == 15;
}

bool isScanCode(const QString &text)
{
    // The length is counted in UTF-16 code units.
    return text.size() >= kScanCodeMin && text.size() <= kScanCodeMax;
}

} // namespace korvo::core::desktoplists
