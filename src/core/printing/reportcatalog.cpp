/*
 * Static lists of the data sets, fields and variables a report template can name, kept in the
 * spellings templates use. dataSets joins them into four entries, the first two sharing
 * articleFields, each with a description translated under the context "ReportCatalog". Nothing
 * here reads data; the lists only describe what the report engine serves.
 */
#include "core/printing/reportcatalog.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace korvo::core {

QStringList ReportCatalog::articleFields()
{
    return {u"Nr"_s,         u"Artikel"_s,   u"Bestnr"_s,    u"Gruppe"_s,     u"HFirma"_s,
            u"LFirma"_s,     u"Bemerkung"_s, u"Preis"_s,     u"Menge"_s,      u"LMenge"_s,
            u"Bestand"_s,    u"Mindest"_s,   u"Nmenge"_s,    u"PE"_s,         u"BE"_s,
            u"Bdatum"_s,     u"LDatum"_s,    u"Auftrag"_s,   u"VPE"_s,        u"Lagerplatz"_s,
            u"Maschine"_s,   u"Memo"_s,      u"Besteller"_s, u"KST"_s,        u"Barcode"_s,
            u"Bild"_s,       u"Komm"_s,      u"ALwer"_s,     u"Startdatum"_s, u"Enddatum"_s,
            u"Identnummer"_s};
}

QStringList ReportCatalog::addressFields()
{
    QStringList fields{u"Nummer"_s,        u"Lieferant"_s, u"Ansprechp"_s, u"Strasse"_s,
                       u"PLZ"_s,           u"Ort"_s,       u"Tel"_s,       u"Fax"_s,
                       u"Memo"_s,          u"Email"_s,     u"Kundennr"_s,  u"Reservetext"_s,
                       u"Reservenummer"_s, u"Mobil"_s,     u"homepage"_s};
    // Adds user1 to user9 after the fixed names, so the list ends with user9 and then LieferantNr,
    // 25 entries in all.
    for (int i = 1; i <= 9; ++i)
        fields << u"user"_s + QString::number(i);
    fields << u"LieferantNr"_s;
    return fields;
}

QStringList ReportCatalog::instantReportFields()
{
    return {u"Artikel"_s, u"Bestnr"_s, u"HFirma"_s, u"LFirma"_s, u"Preis"_s,
            u"Menge"_s,   u"PE"_s,     u"BE"_s,     u"Bdatum"_s, u"Einheit"_s};
}

QString ReportCatalog::userDataSetName()
{
    return u"frxUserDataSet1"_s;
}

QStringList ReportCatalog::userVariables()
{
    return {u"Auftragsnummer"_s, u"Kostenstelle"_s, u"Kommission"_s, u"Grusszeile"_s,
            u"Besteller"_s,      u"Summe"_s,        u"Einheit"_s,    u"Zusatztext"_s};
}

QStringList ReportCatalog::systemVariables()
{
    return {u"Date"_s, u"Time"_s, u"Page#"_s, u"TotalPages#"_s, u"Line#"_s};
}

QList<ReportCatalog::DataSet> ReportCatalog::dataSets()
{
    // Built anew on each call, so the descriptions follow whatever translators are installed at
    // that moment.
    return {
        {u"frxDBDataset1"_s,
         QCoreApplication::translate("ReportCatalog", "Zeilen des Bestellformulars"),
         articleFields()},
        {u"frxDBDataset2"_s,
         QCoreApplication::translate("ReportCatalog", "Artikel (aktuelle Auswahl)"),
         articleFields()},
        {u"frxDBDataset3"_s,
         QCoreApplication::translate("ReportCatalog", "Adresse des Lieferanten"), addressFields()},
        {u"Sofortbericht"_s,
         QCoreApplication::translate("ReportCatalog", "Sofortbericht (Vorschläge, Rückstände)"),
         instantReportFields()},
    };
}

} // namespace korvo::core
