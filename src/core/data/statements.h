#pragma once

#include "core/data/money.h"
#include "core/data/record.h"

#include <QDate>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace korvo::core {

class Database;

// An article of the basket, for the desktop: its name with the quantity to order, its unit
// code (BE; 0 when none) and the supplier text, which the list shows beside it.
struct ArticleRef
{
    qint64 nr = 0;
    QString name;
    qint64 quantity = 0;
    qint64 unitCode = 0;
    QString supplier;
};

// An article in the order basket and the LFirma text naming its suppliers.
struct BasketArticle
{
    ArticleRef article;
    QString lfirma;
};

// A line of the basket or the backlog as the desktop's third list shows it.
struct OrderListLine
{
    QString name;
    QString partNumber;
    QString manufacturer;
    QString supplier;
    qint64 quantity = 0; // basket: Menge; backlog: Menge - LMenge
    qint64 quantityUnit = 0;
    qint64 priceUnit = 0;
    Money unitPrice; // unit price: Preis / PE (Preis itself when PE is 0 or null)
};

// Where an article lies, for the goods receipt.
struct ArticlePlace
{
    QString name;
    QString partNumber;
    QString remark;
    QString storagePlace;
    QString machine;
    QString identNumber;
};

struct SupplierTurnover
{
    QString supplier;
    Money total;
};

struct DeliveryTime
{
    QString name;
    QString partNumber;
    qint64 deliveryDays = 0; // whole days
};

struct ArticlePrice
{
    QString name;
    QString partNumber;
    Money unitPrice;
};

struct TechnicalGroup
{
    QString group;
    std::array<QString, 5> captions; // TD1..TD5
};

// Korvo's SQL statements. Every statement the program issues is here (or in the record
// layer), built from validated names, with every value bound. Queries return nullopt and
// commands false when the engine refuses; lastError() then holds its text.
class Statements final
{
public:
    explicit Statements(Database &db)
        : m_db(db)
    { }

    QString lastError() const;

    // Desktop (order proposals and backlog).
    // "Select distinct LFirma from bank1 where Menge > 0" (the raw LFirma texts; a text
    // naming several suppliers is split by the caller).
    std::optional<QList<BasketArticle>> basketArticlesWithSuppliers();
    // Suppliers with open backlog lines ordered before limit (older) or on/after it.
    // A database without rstand has no backlog: empty.
    std::optional<QStringList> backlogSuppliers(const QDate &limit, bool older);
    std::optional<QList<OrderListLine>> basketLines();
    std::optional<QList<OrderListLine>> backlogLines();

    // Withdrawal: quantity of an article still on order (sum of Menge - LMenge of its
    // backlog lines with its Bestnr or without any). 0 without rstand.
    std::optional<qint64> openQuantity(const QString &articleName, const QVariant &partNumber);

    // Goods receipt: storage data of the article with Artikel and Bestnr (a null Bestnr
    // matches an article without Bestnr).
    std::optional<QList<ArticlePlace>> articlePlaces(const QString &articleName,
                                                     const QVariant &partNumber);

    // Archive statistics on an archive table (arv<yyyy>, archiv, rstand).
    // Turnover per supplier of the lines received between from and to, largest first;
    // with range only suppliers whose sum lies in it.
    std::optional<QList<SupplierTurnover>> supplierTurnover(
        const QString &archiveTable, const QDate &from, const QDate &to,
        std::optional<std::pair<Money, Money>> range = {});
    // Lines with a delivery time (LDatum - BDatum in whole days) between minDays and
    // maxDays, received between from and to, longest first.
    std::optional<QList<DeliveryTime>> deliveryTimes(const QString &archiveTable, int minDays,
                                                     int maxDays, const QDate &from,
                                                     const QDate &to);
    // Articles whose unit price lies between min and max, dearest first.
    std::optional<QList<ArticlePrice>> articlePrices(Money min, Money max);

    // The distinct non-empty values of a bank1 field (editor lists, inventory); sorted
    // when ordered.
    std::optional<QStringList> distinctValues(const QString &field, bool ordered = true);
    // The values of Data<n> (1..5) among the articles of a technical-data group that also
    // have the chosen values in the other data fields (key: 1..5).
    std::optional<QStringList> distinctDataValues(int n, const QString &group,
                                                  const QMap<int, QString> &chosen = {});
    // "Select TGRUPPE from TDATA order by TGRUPPE"
    std::optional<QStringList> technicalGroups();
    // The captions of a group; empty captions when the group has no row.
    std::optional<TechnicalGroup> technicalGroup(const QString &group);

    // Documents of an article (mdocs).
    bool insertDocument(qint64 nr, const QString &path);
    bool deleteDocument(qint64 nr, const QString &path);
    std::optional<QStringList> documents(qint64 nr);
    std::optional<qint64> documentCount(qint64 nr);

    // Scanner files: the number of articles changed.
    std::optional<int> orderByBarcode(const QString &barcode);       // Menge = Nmenge
    std::optional<int> withdrawOneByBarcode(const QString &barcode); // Bestand - 1 while > 0
    std::optional<int> setStoragePlaceByBarcode(const QString &barcode,
                                                const QString &storagePlace);
    std::optional<QList<Record>> articlesByBarcode(const QString &barcode);

    // The two unit repairs of the schema upgrade: PE / BE of 0 or null become 1.
    std::optional<int> repairPriceUnits();
    std::optional<int> repairQuantityUnits();

    // Records of a table; nullopt when it cannot be read.
    std::optional<qint64> countRecords(const QString &table);

    // "CREATE INDEX Lager ON bank1 (...)" for one or two of Bemerkung, Lagerplatz,
    // Maschine (in this order, whatever order they come in); empty for any other choice.
    QString storageIndexStatement(const QStringList &fields) const;

    // The administrator's SQL command line: runs the typed statement as it stands (it is
    // the administrator's own SQL), with table names written as "bank1.db" mapped to
    // bank1. The number of changed rows.
    std::optional<int> executeCommand(const QString &text);
    // "bank1.db" / "Bank1.DB" / "\"bank1.db\"" -> bank1, outside quoted texts.
    static QString mapTableNames(const QString &sql);

private:
    // The stored width of a text field (0: unlimited).
    int width(const QString &table, const QString &field);
    QString cutTo(const QString &table, const QString &field, const QString &text);
    std::optional<QList<OrderListLine>> orderLines(const QString &sql);
    QString archiveName(const QString &table);

    Database &m_db;
};

} // namespace korvo::core
