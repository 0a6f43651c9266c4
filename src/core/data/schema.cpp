/*
 * Defines the tables of a new installation as function-local statics, each built once on first
 * call and returned by reference. The helpers for table names, field spellings, new-record
 * defaults and standard indexes are derived from them. makeTable turns a field list into a
 * TableInfo and records which field is the key. The upgrade list names the fields older databases
 * may lack, and fieldSpelling merges both sources into one map keyed by lower-case name.
 */
#include "core/data/schema.h"

#include <QHash>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace korvo::core::schema {

namespace {

TableInfo makeTable(const QString &name, QList<FieldInfo> fields)
{
    TableInfo t;
    t.name = name;
    t.fields = std::move(fields);
    // Every field is scanned, so if several were marked primary, the last one would become
    // keyField.
    for (int i = 0; i < t.fields.size(); ++i) {
        if (t.fields.at(i).primaryKey) {
            t.keyField = i;
            // The table's autoIncrement follows the autoKey flag of whichever field set keyField.
            t.autoIncrement = t.fields.at(i).autoKey;
        }
    }
    return t;
}

FieldInfo keyField(const QString &name)
{
    // Assigned by the table, but a freed number may come back (no AUTOINCREMENT).
    FieldInfo f = FieldInfo::integer(name);
    // Both flags are set: primaryKey makes makeTable choose this field as the key, and autoKey
    // sets the table's autoIncrement.
    f.primaryKey = true;
    f.autoKey = true;
    return f;
}

} // namespace

const TableInfo &bank1()
{
    // The immediately invoked lambda runs once; C++ guarantees that a function-local static is
    // initialised only once, even with concurrent callers.
    static const TableInfo t = [] {
        QList<FieldInfo> f = {
            FieldInfo::autoIncrement(u"Nr"_s),     FieldInfo::text(u"Artikel"_s, 100),
            FieldInfo::text(u"Bestnr"_s, 50),      FieldInfo::text(u"Gruppe"_s, 40),
            FieldInfo::text(u"HFirma"_s, 50),      FieldInfo::text(u"LFirma"_s, 120),
            FieldInfo::text(u"Bemerkung"_s, 100),  FieldInfo::decimal(u"Preis"_s),
            FieldInfo::integer(u"Menge"_s),        FieldInfo::integer(u"LMenge"_s),
            FieldInfo::integer(u"Bestand"_s),      FieldInfo::integer(u"Mindest"_s),
            FieldInfo::integer(u"Nmenge"_s),       FieldInfo::integer(u"PE"_s),
            FieldInfo::integer(u"BE"_s),           FieldInfo::date(u"Bdatum"_s),
            FieldInfo::date(u"LDatum"_s),          FieldInfo::text(u"Auftrag"_s, 20),
            FieldInfo::integer(u"VPE"_s),          FieldInfo::text(u"Lagerplatz"_s, 50),
            FieldInfo::text(u"Maschine"_s, 50),    FieldInfo::memo(u"Memo"_s),
            FieldInfo::text(u"Besteller"_s, 50),   FieldInfo::text(u"KST"_s, 50),
            FieldInfo::text(u"Barcode"_s, 13),     FieldInfo::text(u"Bild"_s, 50),
            FieldInfo::text(u"Komm"_s, 50),        FieldInfo::text(u"ALwer"_s, 50),
            FieldInfo::date(u"Startdatum"_s),      FieldInfo::date(u"Enddatum"_s),
            FieldInfo::text(u"Identnummer"_s, 50), FieldInfo::text(u"Link"_s, 120),
            FieldInfo::text(u"Datengruppe"_s, 40),
        };
        // Data1 to Data5 follow Datengruppe, giving bank1 33 + 5 = 38 fields.
        for (int i = 1; i <= 5; ++i)
            f.append(FieldInfo::text(u"Data"_s + QString::number(i), 40));
        return makeTable(u"bank1"_s, f);
    }();
    return t;
}

const TableInfo &adress()
{
    static const TableInfo t = [] {
        QList<FieldInfo> f = {
            keyField(u"Nummer"_s),
            FieldInfo::text(u"Lieferant"_s, 50),
            FieldInfo::text(u"Ansprechp"_s, 50),
            FieldInfo::text(u"Strasse"_s, 50),
            FieldInfo::text(u"PLZ"_s, 10),
            FieldInfo::text(u"Ort"_s, 50),
            FieldInfo::text(u"Tel"_s, 30),
            FieldInfo::text(u"Fax"_s, 30),
            FieldInfo::memo(u"Memo"_s),
            FieldInfo::text(u"Email"_s, 50),
            FieldInfo::text(u"Kundennr"_s, 40),
            FieldInfo::text(u"Reservetext"_s, 50),
            FieldInfo::integer(u"Reservenummer"_s),
            FieldInfo::text(u"Mobil"_s, 40),
            FieldInfo::text(u"homepage"_s, 40),
        };
        // user1 to user9, LieferantNr and Zuordnung follow in the same order the upgrade list adds
        // them to Adress.db.
        for (int i = 1; i <= 9; ++i)
            f.append(FieldInfo::text(u"user"_s + QString::number(i), 40));
        f.append(FieldInfo::text(u"LieferantNr"_s, 10));
        f.append(FieldInfo::text(u"Zuordnung"_s, 1));
        return makeTable(u"adress"_s, f);
    }();
    return t;
}

const TableInfo &historie()
{
    // No field here is marked primary, so makeTable sets neither keyField nor autoIncrement. The
    // same holds for mdocs and tdata.
    static const TableInfo t = makeTable(u"historie"_s,
                                         {
                                             FieldInfo::integer(u"DSnr"_s),
                                             FieldInfo::date(u"Startdatum"_s),
                                             FieldInfo::date(u"Enddatum"_s),
                                             FieldInfo::text(u"Name"_s, 50),
                                         });
    return t;
}

const TableInfo &mdocs()
{
    // Paths on Linux may be long; a cut path would be a broken link.
    static const TableInfo t = makeTable(u"mdocs"_s,
                                         {
                                             FieldInfo::integer(u"Art_Nr"_s),
                                             FieldInfo::text(u"Dokument"_s, 1024),
                                         });
    return t;
}

const TableInfo &tdata()
{
    static const TableInfo t = [] {
        QList<FieldInfo> f = {FieldInfo::text(u"TGRUPPE"_s, 40)};
        for (int i = 1; i <= 5; ++i)
            f.append(FieldInfo::text(u"TD"_s + QString::number(i), 40));
        return makeTable(u"tdata"_s, f);
    }();
    return t;
}

QList<TableInfo> initialTables()
{
    // These are copies of the statics, in the order the header requires.
    return {bank1(), adress(), historie(), mdocs(), tdata()};
}

bool isIdentifier(const QString &name)
{
    // The pattern is anchored, so the whole name must match and a digit may not lead: "arv2024"
    // passes, but "2024" and "my table" fail.
    static const QRegularExpression pattern(u"^[A-Za-z_][A-Za-z0-9_]*$"_s);
    return pattern.match(name).hasMatch();
}

QString sqlTableName(const QString &name)
{
    QString n = name.trimmed();
    // Exactly one ".db" ending is removed after trimming, with case kept: " Bank1.DB " gives
    // "Bank1".
    if (n.endsWith(".db"_L1, Qt::CaseInsensitive))
        n.chop(3);
    return isIdentifier(n) ? n : QString();
}

QString archiveTable(int year)
{
    // The year is padded to four digits, so 987 gives "arv0987". A five-digit year keeps all five
    // digits.
    return u"arv"_s + QString::number(year).rightJustified(4, u'0');
}

QList<std::pair<QString, QVariant>> newRecordValues(const QString &table)
{
    // Any spelling that sqlTableName maps to bank1 in any case qualifies, for example "BANK1.db".
    if (sqlTableName(table).compare("bank1"_L1, Qt::CaseInsensitive) != 0)
        return {};
    // Each pair is a field name and its starting value: PE, BE and VPE start at 1, and the stock
    // counters start at 0.
    return {
        {u"PE"_s, 1},      {u"BE"_s, 1},     {u"Mindest"_s, 0}, {u"Nmenge"_s, 0},
        {u"Bestand"_s, 0}, {u"LMenge"_s, 0}, {u"VPE"_s, 1},
    };
}

QString normalOrderField(const QString &table)
{
    // The name is lower-cased first, so "Adress.db" and "ADRESS" both match.
    const QString name = sqlTableName(table).toLower();
    if (name == "bank1"_L1)
        return u"Artikel"_s;
    if (name == "adress"_L1)
        return u"Lieferant"_s;
    return QString();
}

const QList<UpgradeEntry> &upgradeList()
{
    // SchemaUpgrade::run walks this list front to back, so columns are added in this order. There
    // are 16 entries, then 9 user fields, 13 appended entries and 5 Data fields, giving 43 in all.
    static const QList<UpgradeEntry> list = [] {
        // These ".db" spellings are what the upgrade report lists as missing tables.
        const QString addressTable = u"Adress.db"_s;
        const QString articleTable = u"bank1.db"_s;
        // rstand is not among the initial tables; the upgrade treats it as created on demand and
        // skips its entries when it is absent.
        const QString backlogTable = u"rstand.db"_s;
        QList<UpgradeEntry> l = {
            {addressTable, FieldInfo::text(u"Email"_s, 50)},
            {addressTable, FieldInfo::text(u"Kundennr"_s, 40)},
            {addressTable, FieldInfo::memo(u"Memo"_s)},
            {articleTable, FieldInfo::text(u"Lagerplatz"_s, 50)},
            {articleTable, FieldInfo::text(u"Maschine"_s, 50)},
            {articleTable, FieldInfo::text(u"Besteller"_s, 50)},
            {articleTable, FieldInfo::text(u"KST"_s, 50)},
            {articleTable, FieldInfo::memo(u"Memo"_s)},
            {backlogTable, FieldInfo::text(u"Lagerplatz"_s, 50)},
            {backlogTable, FieldInfo::text(u"Maschine"_s, 50)},
            {backlogTable, FieldInfo::text(u"Besteller"_s, 50)},
            {backlogTable, FieldInfo::text(u"KST"_s, 50)},
            {backlogTable, FieldInfo::text(u"Komm"_s, 50)},
            {backlogTable, FieldInfo::memo(u"Memo"_s)},
            {addressTable, FieldInfo::text(u"Mobil"_s, 40)},
            {addressTable, FieldInfo::text(u"homepage"_s, 40)},
        };
        for (int i = 1; i <= 9; ++i)
            l.append({addressTable, FieldInfo::text(u"user"_s + QString::number(i), 40)});
        l.append({articleTable, FieldInfo::text(u"Barcode"_s, 13)});
        l.append({backlogTable, FieldInfo::text(u"Barcode"_s, 13)});
        l.append({articleTable, FieldInfo::text(u"Bild"_s, 50)});
        l.append({articleTable, FieldInfo::text(u"Komm"_s, 50)});
        l.append({articleTable, FieldInfo::text(u"ALwer"_s, 50)});
        l.append({articleTable, FieldInfo::date(u"Startdatum"_s)});
        l.append({articleTable, FieldInfo::date(u"Enddatum"_s)});
        l.append({addressTable, FieldInfo::text(u"LieferantNr"_s, 10)});
        l.append({addressTable, FieldInfo::text(u"Zuordnung"_s, 1)});
        l.append({articleTable, FieldInfo::text(u"Identnummer"_s, 50)});
        l.append({backlogTable, FieldInfo::text(u"Identnummer"_s, 50)});
        l.append({articleTable, FieldInfo::text(u"Link"_s, 120)});
        l.append({articleTable, FieldInfo::text(u"Datengruppe"_s, 40)});
        for (int i = 1; i <= 5; ++i)
            l.append({articleTable, FieldInfo::text(u"Data"_s + QString::number(i), 40)});
        return l;
    }();
    return list;
}

QString fieldSpelling(const QString &name)
{
    // The map is built once, from the initial tables first and then the upgrade list. Where two
    // sources spell a name differently, the later insert wins.
    static const QHash<QString, QString> known = [] {
        QHash<QString, QString> h;
        for (const TableInfo &t : initialTables()) {
            for (const FieldInfo &f : t.fields)
                h.insert(f.name.toLower(), f.name);
        }
        for (const UpgradeEntry &e : upgradeList())
            h.insert(e.field.name.toLower(), e.field.name);
        return h;
    }();
    // A known name gets its stored spelling ("ldatum" gives "LDatum"), and an unknown name is
    // returned unchanged.
    return known.value(name.toLower(), name);
}

QStringList storageIndexFields()
{
    return {u"Bemerkung"_s, u"Lagerplatz"_s, u"Maschine"_s};
}

QList<IndexEntry> standardIndexes()
{
    // The fifth member is the partial-index condition, taken from the header constants. This keeps
    // the index text and the queries that must repeat it identical.
    return {
        {u"Artikl"_s, u"bank1"_s, {u"Artikel"_s}, true},
        {u"Barcode"_s, u"bank1"_s, {u"Barcode"_s}, false},
        // The desktop reads the basket every two minutes: a few rows of 100,000, from the
        // index alone (visiting each row in the table would read a page of the file per row).
        {u"Korb"_s,
         u"bank1"_s,
         {u"Nr"_s, u"Artikel"_s, u"LFirma"_s},
         false,
         QString::fromUtf16(kBasketCondition)},
        // Receipts and withdrawals look up an article's backlog lines.
        {u"RstandArtikel"_s, u"rstand"_s, {u"Artikel"_s}, false},
        // The desktop's overdue and recent suppliers, read from the index alone.
        {u"RstandOffen"_s,
         u"rstand"_s,
         {u"LFirma"_s, u"Bdatum"_s, u"Menge"_s, u"LMenge"_s},
         false,
         QString::fromUtf16(kOpenBacklogCondition)},
    };
}

} // namespace korvo::core::schema
