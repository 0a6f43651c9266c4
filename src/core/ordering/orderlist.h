#pragma once

#include "core/data/keyedresult.h"
#include "core/data/money.h"

#include <QDate>
#include <QList>
#include <QLocale>
#include <QString>

#include <optional>

namespace korvo::core {

class Database;

// The three lists of the order-form window.
enum class OrderListMode {
    Backlog, // the backlog (rstand): lines not yet fully received
    Archive, // a yearly archive (arv<yyyy>): lines received completely
    Order,   // the order form (bank1): basket lines not held back
};

// The check lists of the archive query.
enum class ArchiveCheck {
    None,
    WithoutPrice,       // only lines with Preis = 0
    OutsidePriceFilter, // only lines marked by the archive check (Mindest = 12345)
};

// One line of bank1, rstand or an archive as the order lists use it; null fields are empty.
struct OrderLine
{
    qint64 key = 0;
    std::optional<QString> article;     // Artikel
    std::optional<QString> partNumber;  // Bestnr
    std::optional<QString> order;       // Auftrag
    std::optional<QString> supplier;    // LFirma
    std::optional<QString> requester;   // Besteller
    std::optional<QString> commission;  // Komm
    std::optional<QString> costCentre;  // KST
    std::optional<qint64> quantity;     // Menge
    std::optional<qint64> received;     // LMenge
    std::optional<qint64> minimum;      // Mindest
    std::optional<qint64> priceUnit;    // PE
    std::optional<qint64> quantityUnit; // BE
    std::optional<Money> price;         // Preis
    std::optional<QDate> deliveryDate;  // LDatum
};

// Which lines an order list shows. Search terms are kept normalised (normalizedSearchText);
// fields are normalised the same way before they are compared, and a null field never
// matches a term.
class OrderListFilter final
{
public:
    explicit OrderListFilter(OrderListMode mode, bool withoutSpecials = false);

    // The order form of a supplier as typed on the order page, or every basket line when it
    // is empty.
    static OrderListFilter forOrder(const QString &supplier, bool withoutSpecials = false);

    OrderListMode mode() const { return m_mode; }
    // Terms as typed; they are normalised here.
    void setSupplier(const QString &supplier);
    void setArticle(const QString &article);
    // Backlog and archive: order number, requester, commission and cost centre terms.
    void setOrderNumber(const QString &term);
    void setRequester(const QString &term);
    void setCommission(const QString &term);
    void setCostCentre(const QString &term);
    // Archive: the delivery dates to list.
    void setDateRange(const QDate &from, const QDate &to);
    void setCheck(ArchiveCheck check) { m_check = check; }
    // Archives of 2008 and earlier lack Besteller, Komm and KST: those fields then never
    // match and the delivery date is unknown (so the date range lists none of their lines).
    void setLegacyArchive(bool legacy) { m_legacyArchive = legacy; }
    // The delivery date of a line without one.
    void setToday(const QDate &today) { m_today = today; }

    QString supplierTerm() const { return m_supplier; }
    bool isLegacyArchive() const { return m_legacyArchive; }

    bool accepts(const OrderLine &line) const;

    // The text a field is compared as: normalised, or the no-match marker when null.
    QString comparisonText(const std::optional<QString> &field) const;

private:
    QString normalized(const QString &text) const;
    // An empty term matches everything; otherwise the field's comparison text contains it.
    bool matches(const QString &term, const std::optional<QString> &field) const;

    OrderListMode m_mode;
    bool m_withoutSpecials;
    QString m_supplier;
    QString m_article;
    QString m_orderNumber;
    QString m_requester;
    QString m_commission;
    QString m_costCentre;
    QDate m_from;
    QDate m_to;
    QDate m_today = QDate::currentDate();
    ArchiveCheck m_check = ArchiveCheck::None;
    bool m_legacyArchive = false;
};

// The lines of a table (bank1, rstand, arv<yyyy>) in list order, the order form by Artikel,
// the others by record key. A table without Besteller, Komm or KST reads them as null.
// basketOnly reads only the lines with Menge > 0, all that the order form can list.
std::optional<QList<OrderLine>> readOrderLines(Database &db, const QString &table,
                                               QString *error = nullptr, bool basketOnly = false);
// The keys of the lines the filter accepts, in list order. A table without Besteller, Komm or
// KST is taken as an archive of 2008 or earlier (see setLegacyArchive).
KeyedResult listOrderLines(Database &db, const QString &table, const OrderListFilter &filter);
// The accepted lines themselves.
QList<OrderLine> acceptedLines(const QList<OrderLine> &lines, const OrderListFilter &filter);

// Σ Preis × Menge ÷ PE over the lines with PE > 0 and Preis and Menge set.
Money orderSum(const QList<OrderLine> &lines);
// The sum as "Summe:" and the report variable show it: rounded to 7 significant digits,
// with 2 decimals in the local currency format (123456.78 -> "123.456,80 €" in German).
QString orderSumText(Money sum, const QLocale &locale = QLocale());

// Holds a basket line back from the open order form (Auftrag = "n"). False when it cannot be
// written (Database::lastError).
bool holdBackLine(Database &db, qint64 nr);
// Puts every held-back line back into the basket (Auftrag empty); the number released.
std::optional<int> releaseHeldBackLines(Database &db);

// The clipboard copy of the listed lines: per line quantity with its unit, article, order
// number and line value, separated by tabs, each line ended by a carriage return.
QString clipboardText(const QList<OrderLine> &lines, const QLocale &locale = QLocale());

} // namespace korvo::core
