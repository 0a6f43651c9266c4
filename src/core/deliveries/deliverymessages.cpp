/*
 * Supplies the translated texts of the goods receipt, the backlog list and its archive. Each text
 * is looked up in the context "Main" with its own disambiguation, so equal source texts can be
 * translated differently. Numbers are turned into text first and then filled in, together with the
 * other values, by one call to QString::arg.
 */
#include "core/deliveries/deliverymessages.h"

#include <QCoreApplication>

namespace korvo::core::messages {

QString receiptQuantityInvalid()
{
    return QCoreApplication::translate("Main", "Wert zu gross oder ungültig!",
                                       "receiptQuantityInvalid");
}

QString stockNotUpdated()
{
    return QCoreApplication::translate(
        "Main", "Bestand konnte nicht aktualisiert werden! Bitte von Hand nachtragen",
        "stockNotUpdated");
}

QString receiptArticleMissing(const QString &article, const QString &partNumber)
{
    // An empty part number selects the by-name text, which has only %1 and its own disambiguation.
    if (partNumber.isEmpty())
        return QCoreApplication::translate(
                   "Main",
                   "Bestand konnte nicht aktualisiert werden: kein Artikel \"%1\" gefunden. Der "
                   "Wareneingang wurde nicht gebucht.",
                   "receiptArticleMissingByName")
            .arg(article);
    return QCoreApplication::translate(
               "Main",
               "Bestand konnte nicht aktualisiert werden: kein Artikel \"%1\" mit Bestellnummer "
               "\"%2\" gefunden. Der Wareneingang wurde nicht gebucht.",
               "receiptArticleMissing")
        .arg(article, partNumber);
}

QString cancelLineQuestion(const QString &article, const QString &order, qint64 open)
{
    return QCoreApplication::translate(
               "Main", "Offene Menge %1 von \"%2\" (Auftrag %3) stornieren ?", "cancelLineQuestion")
        .arg(QString::number(open), article, order);
}

QString receiptBooked(qint64 quantity, const QString &unit, const QString &article,
                      qint64 stillOpen)
{
    return QCoreApplication::translate("Main", "Wareneingang gebucht: %1 %2 \"%3\", noch offen: %4",
                                       "receiptBooked")
        .arg(QString::number(quantity), unit, article, QString::number(stillOpen));
}

QString receiptCorrected(qint64 quantity, const QString &unit, const QString &article,
                         qint64 stillOpen)
{
    // The quantity of a correction is negative and shows its sign: -2 gives "Liefermenge
    // korrigiert: -2 ...".
    return QCoreApplication::translate(
               "Main", "Liefermenge korrigiert: %1 %2 \"%3\", noch offen: %4", "receiptCorrected")
        .arg(QString::number(quantity), unit, article, QString::number(stillOpen));
}

QString stockNow(qint64 stock)
{
    return QCoreApplication::translate("Main", "Neuer Bestand: %1", "stockNow")
        .arg(QString::number(stock));
}

QString lineCancelled(const QString &article, const QString &order, qint64 kept,
                      const QString &unit)
{
    // When a part was delivered, the text names the quantity that stays; with 0 the shorter text
    // has neither quantity nor unit.
    if (kept > 0)
        return QCoreApplication::translate(
                   "Main", "Rest storniert: \"%1\" (Auftrag %2), geliefert bleiben %3 %4",
                   "lineCancelledKept")
            .arg(article, order, QString::number(kept), unit);
    return QCoreApplication::translate("Main", "Storniert: \"%1\" (Auftrag %2)", "lineCancelled")
        .arg(article, order);
}

QString linesArchived(int count, const QString &table)
{
    // count 3 and table "arv2026" give "3 erledigte Zeile(n) ins Archiv arv2026 übernommen".
    return QCoreApplication::translate("Main", "%1 erledigte Zeile(n) ins Archiv %2 übernommen",
                                       "linesArchived")
        .arg(QString::number(count), table);
}

QString reminderNeedsSupplier()
{
    return QCoreApplication::translate("Main", "Mahnen nur für die Rückstände eines Lieferanten",
                                       "reminderNeedsSupplier");
}

QString reminderSeveralSuppliers(const QStringList &suppliers)
{
    QStringList names;
    for (const QString &s : suppliers)
        names.append(s.isEmpty() ? QCoreApplication::translate("Main", "(ohne Lieferant)",
                                                               "reminderWithoutSupplier")
                                 : QString(u'"') + s + u'"');
    return QCoreApplication::translate(
               "Main",
               "Eine Mahnung geht an einen Lieferanten, die Liste enthält aber Rückstände von "
               "%1. Bitte die Rückstände eines Lieferanten aufrufen.",
               "reminderSeveralSuppliers")
        .arg(names.join(u", "));
}

QString supplierQuestionTitle()
{
    return QCoreApplication::translate("Main", "Datenbankfehler", "supplierQuestionTitle");
}

QString supplierQuestion()
{
    return QCoreApplication::translate("Main", "Bitte den Lieferanten eingeben",
                                       "supplierQuestion");
}

QString noOpenBacklogLine(const QString &order, const QString &article)
{
    // Order and article are filled in as given, inside quotes, so a leading or trailing blank
    // shows.
    return QCoreApplication::translate(
               "Main", "Kein offener Rückstand für Auftrag \"%1\" und Artikel \"%2\".",
               "noOpenBacklogLine")
        .arg(order, article);
}

QString removeBacklogNoticeQuestion()
{
    return QCoreApplication::translate("Main", "Hinweis \"Artikel noch im Rückstand\" entfernen ?",
                                       "removeBacklogNoticeQuestion");
}

QString setBacklogNoticeQuestion()
{
    return QCoreApplication::translate("Main", "Hinweis \"Artikel noch im Rückstand\" einfügen ?",
                                       "setBacklogNoticeQuestion");
}

} // namespace korvo::core::messages
