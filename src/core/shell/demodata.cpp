/*
 * Builds the sample workshop in memory from constant tables. Each company row becomes an address
 * record, and each article template expands into one article per non-empty variant. Numbered
 * machine spare parts then fill the article list to 200. The basket, backlog, archive, loan and
 * technical-data steps that follow pick articles by list index and read fields set earlier, such
 * as Nmenge, so their order matters; the archive, for instance, copies articles after the basket
 * and backlog steps changed them. The serial counter drives the variation, so the same day always
 * yields the same data.
 */
#include "core/shell/demodata.h"

#include <QString>

#include <array>

using namespace Qt::StringLiterals;

namespace korvo::core {

namespace {

// One supplier or partner row. Empty strings mean no value and become null fields in build(). The
// category letter becomes a one-character Zuordnung, and 0 becomes null.
struct Company
{
    const char16_t *name;
    const char16_t *contact;
    const char16_t *street;
    const char16_t *plz;
    const char16_t *town;
    const char16_t *tel;
    const char16_t *email;
    const char16_t *customerNo;
    const char16_t *homepage;
    char category; // H, S, K, D or 0 for not assigned
};

// Rows are addressed by position: templates and build() name suppliers by index (1 is Hansa
// Industriebedarf; 5 and 6 are the two 'S' rows used for spare parts). Reordering rows changes
// which company each article refers to.
const std::array<Company, 10> kCompanies = {{
    {u"Elektro Brandt GmbH", u"Frau Kowalski", u"Industriestraße 12", u"44147", u"Dortmund",
     u"0231 556677-0", u"bestellung@elektro-brandt.example", u"K-20417",
     u"www.elektro-brandt.example", 'H'},
    {u"Hansa Industriebedarf", u"Herr Petersen", u"Am Hafen 3", u"28217", u"Bremen",
     u"0421 38890-12", u"vertrieb@hansa-ib.example", u"HB-5521", u"www.hansa-ib.example", 'H'},
    {u"Lichtwerk Handel KG", u"Herr Demir", u"Ringstraße 88", u"50996", u"Köln", u"0221 934400",
     u"info@lichtwerk.example", u"77310", u"www.lichtwerk.example", 'H'},
    {u"Schrauben-Maier", u"Frau Maier", u"Gewerbepark 5", u"73760", u"Ostfildern", u"0711 443322",
     u"auftrag@schrauben-maier.example", u"SM-118", u"", 'H'},
    {u"Technikversand Süd", u"", u"Postfach 1140", u"85301", u"Freising", u"08161 70700",
     u"order@tvsued.example", u"100-4471", u"www.tvsued.example", 'H'},
    {u"Kältetechnik Berger", u"Herr Berger", u"Mühlweg 7", u"34117", u"Kassel", u"0561 12121",
     u"service@kaelte-berger.example", u"", u"", 'S'},
    {u"Aufzugsdienst Nord", u"Frau Lindqvist", u"Kaistraße 41", u"24103", u"Kiel", u"0431 998870",
     u"stoerung@aufzug-nord.example", u"AN-2201", u"www.aufzug-nord.example", 'S'},
    {u"Stadtwerke Musterstadt", u"Herr Okafor", u"Rathausplatz 1", u"12345", u"Musterstadt",
     u"01234 5000", u"", u"", u"", 'K'},
    {u"Prüfdienst Elektro Weber", u"Herr Weber", u"Lindenallee 19", u"04109", u"Leipzig",
     u"0341 220033", u"termine@pruefdienst-weber.example", u"PW-88", u"", 'D'},
    {u"Werkzeughandel Roth", u"", u"Bahnhofstraße 2", u"90402", u"Nürnberg", u"0911 334455", u"",
     u"", u"", 0},
}};

// One product line. name and orderNo are patterns whose %1 receives each variant; the order number
// gets an upper-cased short code. All variants share the price and quantity fields.
struct ArticleTemplate
{
    const char16_t *name;    // %1 is replaced by the variant
    const char16_t *orderNo; // %1 likewise
    const char16_t *group;
    const char16_t *maker;
    int supplier;   // index into kCompanies (a second one with 100 + index)
    int priceCents; // price for PE pieces, in cent
    int priceUnit;  // PE: 1 or 100
    int unitCode;   // BE: 1..10
    int packing;    // VPE
    // Empty entries pad the six fixed slots and are skipped, so a template yields between one and
    // six articles.
    std::array<const char16_t *, 6> variants;
};

// The non-empty variants add up to 107 articles, leaving 93 numbered spare parts to reach 200. An
// empty group, as in the last three rows, becomes a null Gruppe.
const std::array<ArticleTemplate, 36> kTemplates = {{
    {u"Batterie %1 Alkaline",
     u"BAT-%1",
     u"Batterien",
     u"Varta",
     0,
     55,
     1,
     1,
     10,
     {u"AA Mignon", u"AAA Micro", u"C Baby", u"D Mono", u"9V Block", u"CR2032"}},
    {u"Akku %1 NiMH",
     u"AKK-%1",
     u"Batterien",
     u"Panasonic",
     4,
     390,
     1,
     1,
     4,
     {u"AA 2500mAh", u"AAA 900mAh", u"", u"", u"", u""}},
    {u"LED-Röhre T8 %1",
     u"T8-%1",
     u"Beleuchtung",
     u"Osram",
     2,
     1290,
     1,
     1,
     10,
     {u"60cm 9W 840", u"120cm 18W 840", u"150cm 24W 840", u"150cm 24W 865", u"", u""}},
    {u"LED-Lampe E27 %1",
     u"E27-%1",
     u"Beleuchtung",
     u"Philips",
     2,
     480,
     1,
     1,
     6,
     {u"8W warmweiß", u"11W warmweiß", u"13W neutralweiß", u"", u"", u""}},
    {u"Hallenstrahler LED %1",
     u"HS-%1",
     u"Beleuchtung",
     u"Trilux",
     2,
     18900,
     1,
     1,
     1,
     {u"100W", u"150W", u"", u"", u"", u""}},
    {u"Netzwerkkabel Cat6 %1",
     u"C6-%1",
     u"EDV",
     u"Digitus",
     4,
     390,
     1,
     1,
     1,
     {u"1m grau", u"2m grau", u"5m grau", u"10m grau", u"", u""}},
    {u"USB-Stick %1",
     u"USB-%1",
     u"EDV",
     u"SanDisk",
     4,
     890,
     1,
     1,
     1,
     {u"32GB", u"64GB", u"", u"", u"", u""}},
    {u"Netzteil 24V DC %1",
     u"NT24-%1",
     u"Elektronik",
     u"Mean Well",
     0,
     3450,
     1,
     1,
     1,
     {u"2,5A Hutschiene", u"5A Hutschiene", u"10A Hutschiene", u"", u"", u""}},
    {u"Optokoppler-Relais %1",
     u"OK-%1",
     u"Elektronik",
     u"Finder",
     0,
     1275,
     1,
     1,
     10,
     {u"24V DC 6A", u"230V AC 6A", u"", u"", u"", u""}},
    {u"Leitungsschutzschalter %1",
     u"LS-%1",
     u"Installation",
     u"Hager",
     0,
     690,
     1,
     1,
     12,
     {u"B10 1-polig", u"B16 1-polig", u"C16 1-polig", u"B16 3-polig", u"C32 3-polig", u""}},
    {u"FI-Schutzschalter %1",
     u"FI-%1",
     u"Installation",
     u"Hager",
     0,
     3990,
     1,
     1,
     1,
     {u"40A 30mA 4-polig", u"63A 30mA 4-polig", u"", u"", u"", u""}},
    {u"Schütz %1",
     u"SCH-%1",
     u"Installation",
     u"Siemens",
     100,
     2780,
     1,
     1,
     1,
     {u"3RT2015 7A 230V", u"3RT2016 9A 24V DC", u"3RT2024 12A 230V", u"", u"", u""}},
    {u"Steckdose %1",
     u"SD-%1",
     u"Installation",
     u"Busch-Jaeger",
     0,
     450,
     1,
     1,
     10,
     {u"Schuko reinweiß", u"Schuko Aufputz IP44", u"CEE 16A 5-polig", u"", u"", u""}},
    {u"Mantelleitung NYM-J %1",
     u"NYM-%1",
     u"Kabel",
     u"Lapp",
     0,
     8900,
     100,
     2,
     100,
     {u"3x1,5 mm²", u"5x1,5 mm²", u"3x2,5 mm²", u"5x2,5 mm²", u"5x6 mm²", u""}},
    {u"Steuerleitung Ölflex %1",
     u"OEL-%1",
     u"Kabel",
     u"Lapp",
     101,
     24500,
     100,
     2,
     50,
     {u"3G0,75", u"4G1,0", u"7G1,0", u"12G1,0", u"", u""}},
    {u"Aderleitung H07V-K %1",
     u"H07-%1",
     u"Kabel",
     u"Lapp",
     0,
     3900,
     100,
     2,
     100,
     {u"1,5 mm² blau", u"1,5 mm² schwarz", u"2,5 mm² grün-gelb", u"", u"", u""}},
    {u"Kabelbinder %1",
     u"KB-%1",
     u"Kabel",
     u"HellermannTyton",
     1,
     590,
     100,
     1,
     100,
     {u"200x4,8 schwarz", u"300x4,8 schwarz", u"100x2,5 natur", u"", u"", u""}},
    {u"Verbindungsklemme %1",
     u"221-%1",
     u"Klemmen",
     u"WAGO",
     0,
     2850,
     100,
     1,
     50,
     {u"221-412 2-Leiter", u"221-413 3-Leiter", u"221-415 5-Leiter", u"", u"", u""}},
    {u"Reihenklemme %1",
     u"RK-%1",
     u"Klemmen",
     u"Phoenix Contact",
     100,
     98,
     1,
     1,
     50,
     {u"UT 2,5 grau", u"UT 2,5 blau", u"UT 4 grau", u"UT 2,5-PE", u"", u""}},
    {u"Aderendhülse %1",
     u"AEH-%1",
     u"Klemmen",
     u"Weidmüller",
     1,
     240,
     100,
     1,
     500,
     {u"0,75 mm² grau", u"1,5 mm² schwarz", u"2,5 mm² blau", u"", u"", u""}},
    {u"Rundsteckverbinder M12 %1",
     u"M12-%1",
     u"Steckverbinder",
     u"Binder",
     1,
     1490,
     1,
     1,
     1,
     {u"4-polig Buchse", u"4-polig Stecker", u"5-polig Buchse", u"", u"", u""}},
    {u"CEE-Stecker %1",
     u"CEE-%1",
     u"Steckverbinder",
     u"Mennekes",
     0,
     1190,
     1,
     1,
     1,
     {u"16A 5-polig", u"32A 5-polig", u"", u"", u"", u""}},
    {u"Feinsicherung 5x20 %1",
     u"FS-%1",
     u"Sicherungen",
     u"Siba",
     1,
     1800,
     100,
     1,
     10,
     {u"0,5A träge", u"1A träge", u"2A träge", u"4A flink", u"", u""}},
    {u"NH-Sicherung Gr.00 %1",
     u"NH-%1",
     u"Sicherungen",
     u"Siba",
     0,
     620,
     1,
     1,
     3,
     {u"35A gG", u"63A gG", u"100A gG", u"", u"", u""}},
    {u"Kabelverschraubung %1",
     u"KV-%1",
     u"Verschraubungen",
     u"Lapp",
     3,
     1650,
     100,
     1,
     50,
     {u"M16x1,5", u"M20x1,5", u"M25x1,5", u"M32x1,5", u"", u""}},
    {u"Sechskantschraube DIN 933 %1",
     u"933-%1",
     u"Verschraubungen",
     u"Reyher",
     3,
     790,
     100,
     1,
     100,
     {u"M6x20 verzinkt", u"M8x25 verzinkt", u"M10x30 verzinkt", u"M12x40 8.8", u"", u""}},
    {u"Sechskantmutter DIN 934 %1",
     u"934-%1",
     u"Verschraubungen",
     u"Reyher",
     3,
     290,
     100,
     1,
     100,
     {u"M6 verzinkt", u"M8 verzinkt", u"M10 verzinkt", u"", u"", u""}},
    {u"Schraubendreher %1",
     u"SD-%1",
     u"Werkzeug",
     u"Wera",
     4,
     690,
     1,
     1,
     1,
     {u"Schlitz 0,8x4,0 VDE", u"PH2 VDE", u"PZ2 VDE", u"", u"", u""}},
    {u"Abisolierzange %1",
     u"AZ-%1",
     u"Werkzeug",
     u"Knipex",
     4,
     3450,
     1,
     1,
     1,
     {u"automatisch 0,2-6 mm²", u"", u"", u"", u"", u""}},
    {u"Spannungsprüfer %1",
     u"SP-%1",
     u"Werkzeug",
     u"Fluke",
     4,
     7900,
     1,
     1,
     1,
     {u"T150", u"", u"", u"", u"", u""}},
    {u"Multimeter %1",
     u"MM-%1",
     u"Werkzeug",
     u"Fluke",
     4,
     24900,
     1,
     1,
     1,
     {u"117", u"179", u"", u"", u"", u""}},
    {u"Zeitrelais %1",
     u"ZR-%1",
     u"Zeitrelais",
     u"Finder",
     0,
     3290,
     1,
     1,
     1,
     {u"multifunktion 24-240V", u"anzugsverzögert 230V", u"abfallverzögert 24V", u"", u"", u""}},
    {u"Treppenlichtzeitschalter %1",
     u"TLZ-%1",
     u"Zeitrelais",
     u"Eltako",
     2,
     2490,
     1,
     1,
     1,
     {u"230V 16A", u"", u"", u"", u"", u""}},
    {u"Keilriemen %1",
     u"KR-%1",
     u"",
     u"Optibelt",
     1,
     1150,
     1,
     1,
     1,
     {u"SPZ 1000", u"SPZ 1250", u"SPA 1500", u"", u"", u""}},
    {u"Kugellager %1",
     u"KL-%1",
     u"",
     u"SKF",
     1,
     890,
     1,
     1,
     1,
     {u"6204-2RS", u"6205-2RS", u"6306-2RS", u"", u"", u""}},
    {u"Hydrauliköl HLP 46 %1",
     u"HLP-%1",
     u"",
     u"Fuchs",
     1,
     8900,
     1,
     6,
     1,
     {u"20 l", u"", u"", u"", u"", u""}},
}};

// The order fixes which machine a part belongs to: build() picks from this list with serial % 6
// for templated articles and i % 6 for spare parts.
const std::array<const char16_t *, 6> kMachines = {u"Presse 2",   u"Förderband Halle 1",
                                                   u"Kompressor", u"Lüftungsanlage",
                                                   u"Drehbank",   u"Schaltschrank A"};

QString supplierName(int index)
{
    // Example: 101 gives first = 1, and since it is at least 100 the result is "Hansa
    // Industriebedarf, Elektro Brandt GmbH". 100 gives "Elektro Brandt GmbH, Hansa
    // Industriebedarf", and 4 gives just "Technikversand Süd".
    const int first = index % 100;
    QString name = QString::fromUtf16(kCompanies[first].name);
    // A second supplier for this article: Hansa, or Elektro Brandt for Hansa's own.
    if (index >= 100)
        name += u", "_s + QString::fromUtf16(kCompanies[first == 1 ? 0 : 1].name);
    // The backlog and archive steps keep only the part before ", ", so their lines name the first
    // supplier alone.
    return name;
}

} // namespace

DemoData DemoData::build(const QDate &today)
{
    DemoData d;
    // The archive table name and every archive order date use this year, so all archive lines fall
    // in the calendar year before today.
    d.archiveYear = today.year() - 1;

    for (const Company &c : kCompanies) {
        QVariantMap a;
        a[u"Lieferant"_s] = QString::fromUtf16(c.name);
        // Stores an empty text as a null QVariant rather than an empty string, so optional fields
        // such as homepage read as unset.
        auto put = [&a](const QString &field, const char16_t *v) {
            const QString s = QString::fromUtf16(v);
            a[field] = s.isEmpty() ? QVariant() : QVariant(s);
        };
        put(u"Ansprechp"_s, c.contact);
        put(u"Strasse"_s, c.street);
        put(u"PLZ"_s, c.plz);
        put(u"Ort"_s, c.town);
        put(u"Tel"_s, c.tel);
        put(u"Email"_s, c.email);
        put(u"Kundennr"_s, c.customerNo);
        put(u"homepage"_s, c.homepage);
        // The category letters are ASCII, so QLatin1Char carries them unchanged; a 0 category
        // stays null.
        a[u"Zuordnung"_s] = c.category ? QVariant(QString(QLatin1Char(c.category))) : QVariant();
        d.addresses.append(a);
    }

    // Articles: each template with its variants, then numbered spare parts of the
    // machines until there are 200.
    int serial = 0;
    // serial counts only the articles actually written, starting at 1, and every derived value
    // below comes from it. Skipped empty variants do not advance it.
    for (const ArticleTemplate &t : kTemplates) {
        for (const char16_t *variant : t.variants) {
            const QString v = QString::fromUtf16(variant);
            if (v.isEmpty())
                continue;
            ++serial;
            QVariantMap r;
            const QString name = QString::fromUtf16(t.name).arg(v);
            // Example: "multifunktion 24-240V" is cut to "multifunktio", upper-cased and stripped
            // of spaces, giving order number "ZR-MULTIFUNKTIO". "60cm 9W 840" becomes
            // "T8-60CM9W840".
            QString code = v.left(12).toUpper();
            code.remove(QLatin1Char(' '));
            r[u"Artikel"_s] = name;
            r[u"Bestnr"_s] = QString::fromUtf16(t.orderNo).arg(code);
            const QString group = QString::fromUtf16(t.group);
            r[u"Gruppe"_s] = group.isEmpty() ? QVariant() : QVariant(group);
            r[u"HFirma"_s] = QString::fromUtf16(t.maker);
            r[u"LFirma"_s] = supplierName(t.supplier);
            // vary the price a little between variants
            const int cents = t.priceCents + (serial % 5) * t.priceCents / 10;
            r[u"Preis"_s] = cents / 100.0;
            r[u"PE"_s] = t.priceUnit;
            r[u"BE"_s] = t.unitCode;
            r[u"VPE"_s] = t.packing;
            // Per-100 articles get a minimum of 100, 200 or 300 and reorder 200 or 400. Per-piece
            // articles get a minimum of 2 to 7 and reorder twice that.
            const int min = t.priceUnit == 100 ? 100 * (1 + serial % 3) : 2 + serial % 6;
            r[u"Mindest"_s] = min;
            r[u"Nmenge"_s] = t.priceUnit == 100 ? 200 * (1 + serial % 2) : min * 2;
            // some below their minimum so that the reorder proposal has work
            r[u"Bestand"_s] = serial % 7 == 0 ? min / 2 : min + (serial * 7) % 25;
            r[u"Menge"_s] = 0;
            r[u"LMenge"_s] = 0;
            // Serial 7 gives shelf "R8-F03": the rack runs 1 to 8, and the compartment runs 1 to
            // 5, padded to two digits.
            r[u"Lagerplatz"_s] =
                u"R%1-F%2"_s.arg(1 + serial % 8).arg(1 + serial % 5, 2, 10, QLatin1Char('0'));
            // Only every fourth serial is tied to a machine, chosen by serial % 6.
            if (serial % 4 == 0)
                r[u"Maschine"_s] = QString::fromUtf16(kMachines[serial % kMachines.size()]);
            // The base keeps the code at eight digits: serial 7 gives 20000119. Spare parts use a
            // 30000000 base, so the two ranges do not meet at these counts.
            r[u"Barcode"_s] = u"%1"_s.arg(20000000 + serial * 17, 8, 10, QLatin1Char('0'));
            // an older order and its delivery time for most
            if (serial % 3 != 0) {
                r[u"Bdatum"_s] = today.addDays(-30 - serial * 3);
                r[u"LDatum"_s] = QDate(1999, 1, 1);
                r[u"Auftrag"_s] = QString::number(2 + serial % 9);
            }
            d.articles.append(r);
        }
    }
    // With 107 templated articles this is 93. If the templates exceeded 200, the count would be
    // negative and the loop would add nothing.
    const int machineParts = 200 - int(d.articles.size());
    for (int i = 0; i < machineParts; ++i) {
        ++serial;
        QVariantMap r;
        const QString machine = QString::fromUtf16(kMachines[i % kMachines.size()]);
        // i = 0 gives "Ersatzteil Presse 2 Pos. 10" with order number ET-5000. i = 1 gives a
        // Förderband Halle 1 part, ET-5013.
        r[u"Artikel"_s] = u"Ersatzteil %1 Pos. %2"_s.arg(machine).arg(10 + i);
        r[u"Bestnr"_s] = u"ET-%1"_s.arg(5000 + i * 13);
        r[u"HFirma"_s] = u"Originalhersteller"_s;
        // Alternates between Kältetechnik Berger and Aufzugsdienst Nord; both indexes are below
        // 100, so each gives a single name.
        r[u"LFirma"_s] = supplierName(i % 2 == 0 ? 5 : 6);
        // Prices run from 15.00 to 414.99; i = 1 gives (1500 + 791) / 100 = 22.91.
        r[u"Preis"_s] = (1500 + (i * 791) % 40000) / 100.0;
        r[u"PE"_s] = 1;
        r[u"BE"_s] = 1;
        r[u"VPE"_s] = 1;
        // Every third part has a minimum of 1 and the rest have none; stock is 1 to 3.
        r[u"Mindest"_s] = i % 3 == 0 ? 1 : 0;
        r[u"Nmenge"_s] = 1;
        r[u"Bestand"_s] = 1 + i % 3;
        r[u"Menge"_s] = 0;
        r[u"LMenge"_s] = 0;
        r[u"Maschine"_s] = machine;
        r[u"Lagerplatz"_s] = u"ET-Regal %1"_s.arg(1 + i % 4);
        r[u"Barcode"_s] = u"%1"_s.arg(30000000 + i * 23, 8, 10, QLatin1Char('0'));
        d.articles.append(r);
    }

    // The basket: a few articles the workshop wants to order.
    const std::array<int, 5> basket = {3, 17, 42, 58, 101};
    // Paired by position with basket. Menge copies the article's Nmenge when positive, otherwise
    // 5. Cost centres alternate, and entry 2 (article 42) also gets a Komm text.
    const std::array<const char16_t *, 5> requesters = {u"Meier", u"Schulz", u"Meier", u"Yilmaz",
                                                        u"Schulz"};
    for (std::size_t i = 0; i < basket.size(); ++i) {
        QVariantMap &r = d.articles[basket[i]];
        r[u"Menge"_s] = r.value(u"Nmenge"_s).toInt() > 0 ? r.value(u"Nmenge"_s) : QVariant(5);
        r[u"Besteller"_s] = QString::fromUtf16(requesters[i]);
        r[u"KST"_s] = i % 2 == 0 ? u"4711 Instandhaltung"_s : u"4720 Elektrowerkstatt"_s;
        if (i == 2)
            r[u"Komm"_s] = u"Umbau Halle 3"_s;
    }

    // Open backlog lines of several ages; the articles carry the backlog state.
    const std::array<int, 6> ordered = {5, 22, 23, 77, 120, 150};
    // Ages in days, paired by position with ordered. Indexes 120 and 150 are spare parts, so their
    // Nmenge of 1 becomes the line quantity.
    const std::array<int, 6> ages = {3, 12, 12, 40, 75, 120};
    for (std::size_t i = 0; i < ordered.size(); ++i) {
        // The article itself records the open order: both dates are set to the order date and
        // Auftrag is cleared. The line is copied afterwards, so it inherits those dates.
        QVariantMap &article = d.articles[ordered[i]];
        const QDate orderDate = today.addDays(-ages[i]);
        article[u"Bdatum"_s] = orderDate;
        article[u"LDatum"_s] = orderDate;
        article[u"Auftrag"_s] = QVariant();
        QVariantMap line = article;
        const int qty =
            article.value(u"Nmenge"_s).toInt() > 0 ? article.value(u"Nmenge"_s).toInt() : 2;
        line[u"Menge"_s] = qty;
        // Entry 3 (article 77, 40 days old) is half received with integer division, and its LDatum
        // moves to 20 days ago.
        line[u"LMenge"_s] = i == 3 ? qty / 2 : 0; // one partly received
        line[u"LFirma"_s] = article.value(u"LFirma"_s).toString().section(u", "_s, 0, 0);
        // One order per line: an order number belongs to one supplier.
        line[u"Auftrag"_s] = u"EL/%1"_s.arg(990 + int(i));
        line[u"Besteller"_s] = u"Elektro"_s;
        line[u"KST"_s] = u"4711 Instandhaltung"_s;
        if (i == 3)
            line[u"LDatum"_s] = today.addDays(-20);
        d.backlog.append(line);
    }

    // Last year's archive: completed lines with realistic delivery times.
    for (int i = 0; i < 60; ++i) {
        // 37 shares no factor with 200, so the 60 picks are all different articles: 0, 37, 74,
        // 111, 148, 185, 22, and so on.
        QVariantMap line = d.articles[(i * 37) % d.articles.size()];
        // The day stays between 1 and 27, so the date is valid in every month. i = 1 gives 6
        // February, quantity 4 and delivery 9 days later.
        const QDate orderDate = QDate(d.archiveYear, 1 + i % 12, 1 + (i * 5) % 27);
        const int qty = 1 + (i * 3) % 20;
        line[u"Menge"_s] = qty;
        line[u"LMenge"_s] = qty;
        line[u"Bdatum"_s] = orderDate;
        line[u"LDatum"_s] = orderDate.addDays(2 + (i * 7) % 30);
        line[u"LFirma"_s] = line.value(u"LFirma"_s).toString().section(u", "_s, 0, 0);
        line[u"Auftrag"_s] = u"EL/%1"_s.arg(900 + i);
        line[u"Besteller"_s] = u"Elektro"_s;
        line[u"Menge"_s] = qty;
        d.archive.append(line);
    }

    // A drill lent at the moment and the end of two earlier loans.
    QVariantMap &lent = d.articles[d.articles.size() - 1];
    // Reuses the last article, index 199, which is a spare part. It is rewritten after the archive
    // step, so archive lines copied from it keep the spare-part fields.
    lent[u"Artikel"_s] = u"Akku-Bohrschrauber 18V mit 2 Akkus"_s;
    lent[u"Bestnr"_s] = u"ABS-18V"_s;
    lent[u"Gruppe"_s] = u"Werkzeug"_s;
    lent[u"LFirma"_s] = supplierName(4);
    // Clears the machine link the spare part carried.
    lent[u"Maschine"_s] = QVariant();
    lent[u"ALwer"_s] = u"Herr Yilmaz"_s;
    lent[u"Startdatum"_s] = today.addDays(-4);
    // History DSnr holds this list index; DemoFiller replaces it with the key the database assigns
    // when the article is inserted.
    const int lentIndex = int(d.articles.size()) - 1;
    d.history.append({{u"DSnr"_s, lentIndex},
                      {u"Startdatum"_s, today.addDays(-60)},
                      {u"Enddatum"_s, today.addDays(-55)},
                      {u"Name"_s, u"Frau Schulz"_s}});
    d.history.append({{u"DSnr"_s, lentIndex},
                      {u"Startdatum"_s, today.addDays(-30)},
                      {u"Enddatum"_s, today.addDays(-28)},
                      {u"Name"_s, u"Herr Meier"_s}});

    // TGRUPPE names a technical-data group, and TD1 to TD5 label its slots. Articles join a group
    // through Datengruppe and fill DataN for slot TDN.
    d.techGroups.append({{u"TGRUPPE"_s, u"Kabel"_s},
                         {u"TD1"_s, u"Querschnitt"_s},
                         {u"TD2"_s, u"Adern"_s},
                         {u"TD3"_s, u"Außendurchmesser"_s},
                         {u"TD4"_s, u"Farbe"_s},
                         {u"TD5"_s, u"Norm"_s}});
    d.techGroups.append({{u"TGRUPPE"_s, u"Lager"_s},
                         {u"TD1"_s, u"Innen-Ø"_s},
                         {u"TD2"_s, u"Außen-Ø"_s},
                         {u"TD3"_s, u"Breite"_s},
                         {u"TD4"_s, u"Dichtung"_s},
                         {u"TD5"_s, u""_s}});
    // Matches on the fixed name prefix of the two templates. The remaining values come from the
    // variant text in the name.
    for (QVariantMap &r : d.articles) {
        const QString name = r.value(u"Artikel"_s).toString();
        if (name.startsWith(u"Kugellager"_s)) {
            r[u"Datengruppe"_s] = u"Lager"_s;
            // 6204, 6205 and anything else (6306) map to 20, 25 and 30 mm.
            r[u"Data1"_s] = name.contains(u"6204"_s) ? u"20 mm"_s
                : name.contains(u"6205"_s)           ? u"25 mm"_s
                                                     : u"30 mm"_s;
            r[u"Data4"_s] = u"2RS"_s;
        } else if (name.startsWith(u"Mantelleitung"_s)) {
            r[u"Datengruppe"_s] = u"Kabel"_s;
            // "2,5" is checked before "x6", and cores default to 5. "5x6 mm²" yields 6 mm² and 5
            // cores; "3x1,5 mm²" yields 1,5 mm² and 3 cores.
            r[u"Data1"_s] = name.contains(u"2,5"_s) ? u"2,5 mm²"_s
                : name.contains(u"x6"_s)            ? u"6 mm²"_s
                                                    : u"1,5 mm²"_s;
            r[u"Data2"_s] = name.contains(u"3x"_s) ? u"3"_s : u"5"_s;
            r[u"Data4"_s] = u"grau"_s;
        }
    }
    return d;
}

} // namespace korvo::core
