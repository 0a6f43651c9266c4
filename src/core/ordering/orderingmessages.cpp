/*
 * Builds the user-visible texts of ordering. Each function passes a fixed German source text to
 * QCoreApplication::translate in the context "Main", with its own name as the disambiguation, so a
 * translation loaded for that context replaces the source text. It then fills the %n placeholders
 * with QString::arg. No function keeps state, so they may be called in any order.
 */
#include "core/ordering/orderingmessages.h"

#include <QCoreApplication>

namespace korvo::core::messages {

QString spareRemovalRequester()
{
    // The translated text becomes the Besteller of the lines the proposal rule adds, so
    // translating it changes what those lines carry, not only what is shown.
    return QCoreApplication::translate("Main", "Materialentnahme Korvo", "spareRemovalRequester");
}

QString orderWithoutSupplier()
{
    return QCoreApplication::translate(
        "Main", "Kein Lieferant angegeben: die Bestellung wird nicht ausgeführt.",
        "orderWithoutSupplier");
}

QString noBasketLines(const QString &supplier)
{
    // The supplier term goes in quoted exactly as passed; %1 is the only placeholder.
    return QCoreApplication::translate("Main", "Keine Bestellposition für Lieferant \"%1\".",
                                       "noBasketLines")
        .arg(supplier);
}

QString orderStepFailed(const QString &step, const QString &error)
{
    // The two-argument arg fills %1 and %2 in one pass, so a "%2" inside the step text is not
    // replaced by the error.
    return QCoreApplication::translate("Main", "Bestellung nicht ausgeführt (%1): %2",
                                       "orderStepFailed")
        .arg(step, error);
}

QString orderNumberTooLong(const QString &number, int width)
{
    // Unlike orderPrefixTooLong, this reports the whole number that would not fit; both name the
    // width, so the user knows how far to shorten the prefix.
    return QCoreApplication::translate(
               "Main",
               "Die Auftragsnummer \"%1\" ist länger als %2 Zeichen und wäre nicht eindeutig: "
               "bitte in den Einstellungen das Auftragsnummer-Präfix kürzen. Die Bestellung "
               "wurde nicht ausgeführt.",
               "orderNumberTooLong")
        .arg(number)
        .arg(width);
}

QString orderPrefixTooLong(const QString &prefix, int longest)
{
    return QCoreApplication::translate(
               "Main",
               "Das Auftragsnummer-Präfix \"%1\" ist zu lang: höchstens %2 Zeichen, damit die "
               "Auftragsnummern eindeutig bleiben.",
               "orderPrefixTooLong")
        .arg(prefix)
        .arg(longest);
}

// printed is the number on the letter and next the one a new printout would get; both go in with
// one arg call.
QString orderNumberChanged(const QString &printed, const QString &next)
{
    return QCoreApplication::translate(
               "Main",
               "Ein anderer Arbeitsplatz hat inzwischen bestellt: die gedruckte Auftragsnummer "
               "%1 ist vergeben. Die Bestellung wurde nicht ausgeführt; bitte erneut "
               "\"Bestellen\" wählen und den Ausdruck mit der Nummer %2 verwenden.",
               "orderNumberChanged")
        .arg(printed, next);
}

// The names are joined with "; " rather than commas, so a list of several suppliers still reads as
// separate entries.
QString supplierAmbiguous(const QString &supplier, const QStringList &names)
{
    return QCoreApplication::translate(
               "Main",
               "\"%1\" passt auf mehrere Lieferanten: %2. Bitte den Lieferanten genauer "
               "angeben; es wurde nichts bestellt.",
               "supplierAmbiguous")
        .arg(supplier, names.join(QStringLiteral("; ")));
}

QString orderSeveralSuppliers(const QStringList &names)
{
    return QCoreApplication::translate(
               "Main", "Achtung: diese Bestellung enthält Positionen mehrerer Lieferanten: %1",
               "orderSeveralSuppliers")
        .arg(names.join(QStringLiteral("; ")));
}

QString orderValueTooLarge()
{
    // Takes no argument: the overflow is reported without naming the line or the amount.
    return QCoreApplication::translate(
        "Main",
        "Der Bestellwert ist zu gross, um ihn zu berechnen: bitte Mengen und Preise prüfen. "
        "Es wurde nichts bestellt.",
        "orderValueTooLarge");
}

// lines is an int, so it needs its own arg call; sum arrives already formatted as text.
QString confirmOrder(const QString &number, const QString &supplier, int lines, const QString &sum)
{
    return QCoreApplication::translate("Main",
                                       "Ausdruck OK ?\n\nAuftrag %1 bei \"%2\": %3 Position(en), "
                                       "Summe %4 wird jetzt gebucht.",
                                       "confirmOrder")
        .arg(number, supplier)
        .arg(lines)
        .arg(sum);
}

// The document texts below fit the %4 slot and tell where the order letter went.
QString orderBooked(const QString &number, const QString &supplier, int lines,
                    const QString &document)
{
    return QCoreApplication::translate(
               "Main", "Auftrag %1 bei \"%2\" gebucht: %3 Position(en) im Rückstand; %4",
               "orderBooked")
        .arg(number, supplier)
        .arg(lines)
        .arg(document);
}

QString documentPreviewed(const QString &templateName)
{
    return QCoreApplication::translate("Main", "Bestellschreiben %1 in der Vorschau",
                                       "documentPreviewed")
        .arg(templateName);
}

QString documentNone()
{
    return QCoreApplication::translate("Main", "kein Ausdruck (kundenspezifische Ausgabe)",
                                       "documentNone");
}

QString documentPdf(const QString &file)
{
    return QCoreApplication::translate("Main", "Bestellschreiben in %1", "documentPdf").arg(file);
}

// largest arrives as preformatted text, so the price limit appears in the caller's format; the
// quantity limit below is a qint64 printed as plain digits, with 1 as the fixed lower bound.
QString temporaryPriceTooLarge(const QString &largest)
{
    return QCoreApplication::translate("Main", "Preis zu gross: höchstens %1.",
                                       "temporaryPriceTooLarge")
        .arg(largest);
}

QString temporaryQuantityOutOfRange(qint64 largest)
{
    return QCoreApplication::translate("Main", "Menge ungültig: 1 bis %1.",
                                       "temporaryQuantityOutOfRange")
        .arg(largest);
}

} // namespace korvo::core::messages
