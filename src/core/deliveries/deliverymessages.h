#pragma once

#include <QString>
#include <QStringList>

// Texts of the goods receipt and the backlog archive.
namespace korvo::core::messages {

QString receiptQuantityInvalid(); // "Wert zu gross oder ungültig!"
QString stockNotUpdated();        // "Bestand konnte nicht aktualisiert werden! ..."
// The stock of a receipt belongs to no article: nothing was booked. An empty part number:
// the line names its article by name alone.
QString receiptArticleMissing(const QString &article, const QString &partNumber);
// "Storno" asks before it cancels the open rest of a line.
QString cancelLineQuestion(const QString &article, const QString &order, qint64 open);
// Status-bar confirmations of the backlog list.
QString receiptBooked(qint64 quantity, const QString &unit, const QString &article,
                      qint64 stillOpen);
QString receiptCorrected(qint64 quantity, const QString &unit, const QString &article,
                         qint64 stillOpen);
QString stockNow(qint64 stock);
QString lineCancelled(const QString &article, const QString &order, qint64 kept,
                      const QString &unit);
QString linesArchived(int count, const QString &table);
// "Mahnen" goes to one supplier: why it is disabled, and why it refuses a list of several.
QString reminderNeedsSupplier();
QString reminderSeveralSuppliers(const QStringList &suppliers);
QString supplierQuestionTitle(); // "Datenbankfehler"
QString supplierQuestion();      // "Bitte den Lieferanten eingeben"
QString noOpenBacklogLine(const QString &order, const QString &article);
QString removeBacklogNoticeQuestion(); // "Hinweis "Artikel noch im Rückstand" entfernen ?"
QString setBacklogNoticeQuestion();    // "Hinweis "Artikel noch im Rückstand" einfügen ?"

} // namespace korvo::core::messages
