/*
 * Builds in-memory data sets and a variable lookup that tests attach to a Report before preparing
 * it. article() makes one article row as a QVariantMap keyed by field name, and articles() gives
 * four such rows. articleSet, addressSet and instantSet wrap rows into MemoryDataSet objects using
 * the field lists from ReportCatalog. orderVariable answers user variables by name. attachAll puts
 * every set and the variable lookup on one report, so a template that reads any of these names
 * finds data for it.
 */
#pragma once

// Sample data sets for report tests: a few realistic articles, a supplier address, the
// instant-report rows and the order variables, under the names the templates use.

#include "core/printing/memorydataset.h"
#include "core/printing/report.h"
#include "core/printing/reportcatalog.h"

#include <QDate>
#include <QVariantMap>

#include <memory>

namespace sample {

using namespace Qt::StringLiterals;

// Only the arguments vary from row to row: number, name, order number, supplier, price, quantity,
// stock and the BE/PE pair, which both default to 1; every other field gets the same fixed value.
inline QVariantMap article(int nr, const QString &artikel, const QString &bestnr,
                           const QString &lfirma, double preis, int menge, int bestand, int be = 1,
                           int pe = 1)
{
    // Barcode puts the fixed "000" before nr padded to three digits, so 101 gives "000101" and 7
    // gives "000007". Identnummer is "ID-" plus nr. Bild, ALwer, Startdatum and Enddatum stay null
    // QVariants.
    return {{u"Nr"_s, nr},
            {u"Artikel"_s, artikel},
            {u"Bestnr"_s, bestnr},
            {u"Gruppe"_s, u"Elektro"_s},
            {u"HFirma"_s, u"Siemens"_s},
            {u"LFirma"_s, lfirma},
            {u"Bemerkung"_s, u"Halle 2"_s},
            {u"Preis"_s, preis},
            {u"Menge"_s, menge},
            {u"LMenge"_s, 0},
            {u"Bestand"_s, bestand},
            {u"Mindest"_s, 5},
            {u"Nmenge"_s, 10},
            {u"PE"_s, pe},
            {u"BE"_s, be},
            {u"Bdatum"_s, u"2024-03-12"_s},
            {u"LDatum"_s, u"2024-03-20"_s},
            {u"Auftrag"_s, u"EL/1042"_s},
            {u"VPE"_s, 10},
            {u"Lagerplatz"_s, u"R3-F12"_s},
            {u"Maschine"_s, u"Presse 4"_s},
            {u"Memo"_s, u"Nur Originalteile verwenden."_s},
            {u"Besteller"_s, u"Huber"_s},
            {u"KST"_s, u"4711"_s},
            {u"Barcode"_s, u"000%1"_s.arg(nr, 3, 10, QLatin1Char('0'))},
            {u"Bild"_s, QVariant()},
            {u"Komm"_s, u"K-17"_s},
            {u"ALwer"_s, QVariant()},
            {u"Startdatum"_s, QVariant()},
            {u"Enddatum"_s, QVariant()},
            {u"Identnummer"_s, u"ID-%1"_s.arg(nr)}};
}

// The third row is the cable, with BE 2 and PE 100. The fourth has a Bestand of 0.
inline QList<QVariantMap> articles()
{
    return {article(101, u"Schütz 3RT2016 24V DC"_s, u"3RT2016-1BB41"_s, u"Elektro Müller GmbH"_s,
                    38.90, 4, 12),
            article(102, u"Leitungsschutzschalter B16 1-polig"_s, u"5SL6116-6"_s,
                    u"Elektro Müller GmbH"_s, 6.35, 20, 48),
            article(103, u"Kabel NYM-J 3x1,5"_s, u"NYM315"_s, u"Kabelhandel Nord"_s, 64.00, 100,
                    350, 2, 100),
            article(104, u"Näherungsschalter M12 PNP"_s, u"IFM-IE5327"_s,
                    u"Sensorik Schulz & Co."_s, 27.50, 2, 0)};
}

// The same rows can be registered under different data-set names, as attachAll does for
// frxDBDataset1 and frxDBDataset2. The shared_ptr takes ownership of the pointer that fromMaps
// returns.
inline std::shared_ptr<korvo::core::MemoryDataSet> articleSet(
    const QString &name, const QList<QVariantMap> &rows = articles())
{
    return std::shared_ptr<korvo::core::MemoryDataSet>(korvo::core::MemoryDataSet::fromMaps(
        name, rows, korvo::core::ReportCatalog::articleFields()));
}

// A single supplier row under the name frxDBDataset3. Its Lieferant equals the supplier of the
// first two articles.
inline std::shared_ptr<korvo::core::MemoryDataSet> addressSet()
{
    QVariantMap a{{u"Nummer"_s, 7},
                  {u"Lieferant"_s, u"Elektro Müller GmbH"_s},
                  {u"Ansprechp"_s, u"Frau Krause"_s},
                  {u"Strasse"_s, u"Industriestraße 12"_s},
                  {u"PLZ"_s, u"45127"_s},
                  {u"Ort"_s, u"Essen"_s},
                  {u"Tel"_s, u"0201 123456"_s},
                  {u"Fax"_s, u"0201 123457"_s},
                  {u"Kundennr"_s, u"K-99812"_s},
                  {u"Email"_s, u"bestellung@elektro-mueller.example"_s}};
    return std::shared_ptr<korvo::core::MemoryDataSet>(korvo::core::MemoryDataSet::fromMaps(
        u"frxDBDataset3"_s, {a}, korvo::core::ReportCatalog::addressFields()));
}

// Rows are positional lists, not maps, built in this order: name, order number, maker, supplier,
// unit price, quantity, PE, BE, an empty value and the unit "Stk.".
inline std::shared_ptr<korvo::core::MemoryDataSet> instantSet(int rows = 4)
{
    QList<QVariantList> data;
    const QList<QVariantMap> base = articles();
    for (int i = 0; i < rows; ++i) {
        // Rows past the four articles wrap round with i % 4, so with rows = 6, rows 4 and 5 reuse
        // the first and second articles.
        const QVariantMap &a = base.at(i % base.size());
        // Wrapped rows get " (i)" added to the name to keep names distinct, e.g. "Schütz 3RT2016
        // 24V DC (4)". The price column is Preis divided by PE, so the cable's 64.00 over PE 100
        // gives 0.64.
        data << QVariantList{QString(a.value(u"Artikel"_s).toString()
                                     + (i >= base.size() ? u" (%1)"_s.arg(i) : QString())),
                             a.value(u"Bestnr"_s),
                             a.value(u"HFirma"_s),
                             a.value(u"LFirma"_s),
                             a.value(u"Preis"_s).toDouble() / a.value(u"PE"_s).toInt(),
                             a.value(u"Menge"_s),
                             a.value(u"PE"_s),
                             a.value(u"BE"_s),
                             QVariant(),
                             u"Stk."_s};
    }
    // Unlike the other sets, this one is built with make_shared directly from the lists, under the
    // name Sofortbericht.
    return std::make_shared<korvo::core::MemoryDataSet>(
        u"Sofortbericht"_s, korvo::core::ReportCatalog::instantReportFields(), data);
}

// Matches exact, case-sensitive names and returns an invalid QVariant for anything else.
// Kostenstelle keeps its trailing space, and Summe is already formatted text, not a number.
inline QVariant orderVariable(const QString &name)
{
    if (name == u"Auftragsnummer"_s)
        return u"EL/1042"_s;
    if (name == u"Kostenstelle"_s)
        return u"4711 "_s;
    if (name == u"Kommission"_s)
        return u"Umbau Linie 3"_s;
    if (name == u"Grusszeile"_s)
        return u"Mit freundlichen Grüßen"_s;
    if (name == u"Besteller"_s)
        return u"Huber"_s;
    if (name == u"Summe"_s)
        return u"1.234,50 €"_s;
    if (name == u"Einheit"_s)
        return u"Stk."_s;
    if (name == u"Zusatztext"_s)
        return u"Lieferung bitte an Tor 3."_s;
    return {};
}

// All data sets and the order variables on one report.
inline void attachAll(korvo::core::Report &report)
{
    // The article rows are registered twice, under two data-set names.
    report.setDataSet(articleSet(u"frxDBDataset1"_s));
    report.setDataSet(articleSet(u"frxDBDataset2"_s));
    report.setDataSet(addressSet());
    // instantSet is called with its default of four rows.
    report.setDataSet(instantSet());
    // orderVariable is passed as a plain function for the user data set that ReportCatalog names.
    report.setUserDataSet(korvo::core::ReportCatalog::userDataSetName(),
                          korvo::core::ReportCatalog::userVariables(), orderVariable);
}

} // namespace sample
