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
    return QCoreApplication::translate(
               "Main", "Kein offener Rückstand für Auftrag \"%1\" und Artikel \"%2\".",
               "noOpenBacklogLine")
        .arg(order, article);
}

QString removeBacklogNoticeQuestion()
{
    return QCoreApplication::translate("Main",
                                       "Hinweis \"Artikel noch im Rückstand\" entfernen ?",
                                       "removeBacklogNoticeQuestion");
}

QString setBacklogNoticeQuestion()
{
    return QCoreApplication::translate("Main",
                                       "Hinweis \"Artikel noch im Rückstand\" einfügen ?",
                                       "setBacklogNoticeQuestion");
}

} // namespace korvo::core::messages
