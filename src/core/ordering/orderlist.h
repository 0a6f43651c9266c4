#pragma once

#include "core/data/keyedresult.h"
#include "core/data/money.h"

#include <QDate>
#include <QList>
#include <QLocale>
#include <QSet>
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
    // Order: the lines held back in the open order form; they are not listed or ordered.
    void setHeldBack(const QSet<qint64> &keys) { m_heldBack = keys; }
    const QSet<qint64> &heldBack() const { return m_heldBack; }
    // Order: the supplier must be one of the line's supplier names exactly (normalised), not
    // only contained in LFirma. For an order of one supplier whose name is part of another's.
    void setSupplierExact(bool exact) { m_supplierExact = exact; }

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
    bool m_supplierExact = false;
    QSet<qint64> m_heldBack;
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

// The supplier names (LFirma split at commas, as the desktop lists them) of the lines that
// the order filter accepts and that contain its supplier term: more than one means the term
// names several suppliers. Sorted, each once.
QStringList suppliersOfOrder(const QList<OrderLine> &lines, const OrderListFilter &filter);

// The value of a line as the order letter prints it: Preis × Menge ÷ PE, a missing or
// non-positive PE counting as 1. Nothing when Preis or Menge is missing. *tooLarge is set when
// the value does not fit a Money.
std::optional<Money> orderLineValue(const OrderLine &line, bool *tooLarge = nullptr);
// Σ of the line values (orderLineValue); nothing when a line or the sum is too large to
// compute.
std::optional<Money> orderSum(const QList<OrderLine> &lines);
// The sum as "Summe:" and the report variable show it: rounded to 7 significant digits,
// with 2 decimals in the currency format of the locale (123456.78 -> "123.456,80 €" in
// German). Without a locale: the one the reports print their amounts in.
QString orderSumText(Money sum, const QLocale &locale);
QString orderSumText(Money sum);

// Puts every line an older version held back (Auftrag = "n") back into the basket (Auftrag
// empty); the number released. The order form now holds lines back in memory only.
std::optional<int> releaseHeldBackLines(Database &db);

// The clipboard copy of the listed lines: per line quantity with its unit, article, order
// number and line value, separated by tabs, each line ended by a carriage return.
QString clipboardText(const QList<OrderLine> &lines, const QLocale &locale = QLocale());

} // namespace korvo::core
