#include "core/deliveries/receipt.h"

#include "core/data/database.h"
#include "core/data/fieldinfo.h"
#include "core/data/transaction.h"
#include "core/deliveries/deliverymessages.h"
#include "core/stock/quantity.h"

#include <QSqlQuery>
#include <QStringList>

#include <limits>

using namespace Qt::StringLiterals;

namespace korvo::core::receipt {

namespace {

// The LDatum that ends an article's backlog state.
const QDate backlogEnded(1999, 1, 1);

// The largest stock a receipt may leave: the field is a 32-bit integer on a server.
constexpr qint64 largestStock = std::numeric_limits<qint32>::max();

QDate dateOf(const QVariant &value)
{
    if (value.isNull())
        return {};
    if (value.typeId() == QMetaType::QDate)
        return value.toDate();
    return FieldInfo::parseDate(value.toString());
}

// The key expression of rstand (its own key, or the engine's hidden one), or nothing.
std::optional<std::pair<QString, TableInfo>> backlogLayout(Database &db)
{
    if (!db.tableExists(u"rstand"_s))
        return std::nullopt;
    auto layout = db.tableInfo(u"rstand"_s);
    if (!layout)
        return std::nullopt;
    return std::make_pair(db.dialect().keyExpression(*layout), *layout);
}

std::optional<BacklogLine> readLineWith(Database &db, const QString &key, qint64 lineKey)
{
    auto q = db.exec(u"SELECT Auftrag, Artikel, Bestnr, LFirma, Menge, LMenge, Nmenge, Bdatum,"
                     " LDatum FROM rstand WHERE %1 = ?"_s.arg(key),
                     {lineKey});
    if (!q || !q->next())
        return std::nullopt;
    BacklogLine line;
    line.key = lineKey;
    line.order = q->value(0).toString();
    line.article = q->value(1).toString();
    line.partNumber = q->value(2).isNull() ? QVariant() : QVariant(q->value(2).toString());
    line.supplier = q->value(3).isNull() ? QVariant() : QVariant(q->value(3).toString());
    line.ordered = q->value(4).toLongLong();
    line.received = q->value(5).toLongLong();
    line.reorderQuantity = q->value(6).toLongLong();
    line.orderDate = dateOf(q->value(7));
    line.lastReceipt = dateOf(q->value(8));
    return line;
}

class Booking final
{
public:
    Booking(Database &db, const ReceiptOptions &options)
        : m_db(db)
        , m_options(options)
    { }

    ReceiptResult run(qint64 lineKey, const ReceiptInput &input);

private:
    ReceiptResult outcome(ReceiptResult::Outcome o, const QString &message = {})
    {
        ReceiptResult r;
        r.outcome = o;
        r.message = message;
        return r;
    }
    ReceiptResult failed() { return outcome(ReceiptResult::Outcome::Failed, m_db.lastError()); }
    bool reached(ReceiptStep step)
    {
        if (!m_options.continueAt || m_options.continueAt(step))
            return true;
        m_db.setLastError(u"interrupted"_s);
        return false;
    }
    // False when a statement failed; r->outcome tells a refusal.
    bool bookArticle(const BacklogLine &line, ReceiptResult *r);

    Database &m_db;
    const ReceiptOptions &m_options;
};

bool Booking::bookArticle(const BacklogLine &line, ReceiptResult *r)
{
    const bool raisesStock = line.reorderQuantity > 0 && r->received > 0;
    // The article as it is named on the line: name and part number exactly.
    const bool byNumber = !line.partNumber.isNull();
    auto q = m_db.exec(byNumber ? u"SELECT Nr FROM bank1 WHERE Artikel = ? AND Bestnr = ?"
                                  " ORDER BY Nr LIMIT 1"_s
                                : u"SELECT Nr FROM bank1 WHERE Artikel = ? ORDER BY Nr LIMIT 1"_s,
                       byNumber ? QVariantList{line.article, line.partNumber}
                                : QVariantList{line.article});
    if (!q)
        return false;
    if (!q->next()) {
        // A one-off article has no record and no stock: nothing to book on it. Pieces that
        // should go into a stock that cannot be found are not booked at all, so that the
        // user can correct the line or the article and receive again.
        if (raisesStock) {
            r->outcome = ReceiptResult::Outcome::ArticleMissing;
            r->message = messages::receiptArticleMissing(line.article, line.partNumber.toString());
        }
        return true;
    }
    r->articleNr = q->value(0).toLongLong();
    q.reset();

    QStringList sets;
    QVariantList values;
    // Stock is raised relative to what is stored now, so that a withdrawal at another
    // workstation in the meantime is not overwritten.
    if (raisesStock) {
        sets << u"Bestand = COALESCE(Bestand, 0) + ?"_s;
        values << r->received;
        r->stockAdded = r->received;
    }
    if (r->lineClosed) {
        sets << u"LDatum = ?"_s;
        values << backlogEnded.toString(Qt::ISODate);
        if (!r->cancelled) {
            r->deliveryDays = deliveryDays(line.orderDate, m_options.today);
            sets << u"Auftrag = ?"_s;
            values << QString::number(*r->deliveryDays);
        }
    }
    if (!sets.isEmpty()) {
        QString where = u"Nr = ?"_s;
        values << r->articleNr;
        if (raisesStock) {
            // The stock as it is when the row is written, not as read before.
            where += u" AND COALESCE(Bestand, 0) <= ?"_s;
            values << largestStock - r->received;
        }
        const auto changed = m_db.execChange(
            u"UPDATE bank1 SET %1 WHERE %2"_s.arg(sets.join(u", "_s), where), values);
        if (!changed)
            return false;
        if (*changed == 0) {
            r->outcome = ReceiptResult::Outcome::Refused;
            r->message = messages::receiptQuantityInvalid();
            return true;
        }
    }
    auto stock = m_db.exec(u"SELECT Bestand FROM bank1 WHERE Nr = ?"_s, {r->articleNr});
    if (!stock || !stock->next())
        return false;
    r->stock = stock->value(0).toLongLong();
    r->articleFound = true;
    return true;
}

ReceiptResult Booking::run(qint64 lineKey, const ReceiptInput &input)
{
    std::optional<qint64> typed;
    if (input.action == ReceiptAction::Quantity) {
        if (input.quantityText.isEmpty())
            return outcome(ReceiptResult::Outcome::Unchanged);
        typed = quantity::parse(input.quantityText);
        if (!typed)
            return outcome(ReceiptResult::Outcome::Refused, messages::receiptQuantityInvalid());
    }

    Transaction transaction(m_db);
    if (!transaction.isActive())
        return failed();
    const auto layout = backlogLayout(m_db);
    if (!layout)
        return outcome(ReceiptResult::Outcome::LineMissing);
    const QString &key = layout->first;
    // Touching the line first locks it on a server, so that two workstations receiving the
    // same line take turns and each reads what the other booked.
    auto touched =
        m_db.execChange(u"UPDATE rstand SET LMenge = LMenge WHERE %1 = ?"_s.arg(key), {lineKey});
    if (!touched)
        return failed();
    const auto line = readLineWith(m_db, key, lineKey);
    if (!line)
        return outcome(ReceiptResult::Outcome::LineMissing);

    ReceiptResult r;
    r.outcome = ReceiptResult::Outcome::Booked;
    // The received quantity stays within 0 ... ordered: a correction takes back at most what
    // came, so a later "Alles" never books more than was ordered.
    qint64 ordered = std::max<qint64>(line->ordered, 0);
    qint64 received = line->receivedSoFar();
    QDate receiptDate = m_options.today;
    switch (input.action) {
    case ReceiptAction::Quantity:
        if (received + *typed < 0 || received + *typed > ordered)
            return outcome(ReceiptResult::Outcome::Refused, messages::receiptQuantityInvalid());
        r.received = *typed;
        received += *typed;
        r.lineClosed = received == ordered;
        break;
    case ReceiptAction::All:
        r.received = ordered - received;
        received = ordered;
        r.lineClosed = true;
        break;
    case ReceiptAction::Cancel:
        // Only the open rest is cancelled: what came stays ordered and received, so the line
        // is complete and its pieces stay in the purchase statistics with their receipt date.
        ordered = received;
        if (received > 0 && line->lastReceipt.isValid())
            receiptDate = line->lastReceipt;
        r.lineClosed = true;
        r.cancelled = true;
        break;
    }
    r.stillOpen = ordered - received;
    r.receivedInAll = received;

    QStringList sets = {u"Menge = ?"_s, u"LMenge = ?"_s, u"LDatum = ?"_s};
    QVariantList values = {ordered, received, receiptDate.toString(Qt::ISODate)};
    if (input.supplier && line->needsSupplier()) {
        const FieldInfo *field = layout->second.field(u"LFirma");
        const QString answer = field && field->width > 0
            ? FieldInfo::cut(*input.supplier, field->width)
            : *input.supplier;
        sets << u"LFirma = ?"_s;
        values << (answer.isEmpty() ? QVariant() : QVariant(answer));
    }
    values << lineKey;
    if (!m_db.execChange(u"UPDATE rstand SET %1 WHERE %2 = ?"_s.arg(sets.join(u", "_s), key),
                         values)
        || !reached(ReceiptStep::LineWritten))
        return failed();

    // A correction downwards that leaves the line open books nothing into the article.
    if (r.received > 0 || r.lineClosed) {
        if (!bookArticle(*line, &r))
            return failed();
        // Refused or without its article: the transaction rolls the line back.
        if (!r.booked())
            return r;
        if (!reached(ReceiptStep::ArticleWritten))
            return failed();
    }
    if (!transaction.commit())
        return failed();
    return r;
}

} // namespace

std::optional<BacklogLine> readLine(Database &db, qint64 key)
{
    const auto layout = backlogLayout(db);
    if (!layout)
        return std::nullopt;
    return readLineWith(db, layout->first, key);
}

std::optional<qint64> findOpenLine(Database &db, const QString &order, const QString &article)
{
    const auto layout = backlogLayout(db);
    if (!layout)
        return std::nullopt;
    auto q = db.exec(
        u"SELECT %1 FROM rstand WHERE Auftrag = ? AND Artikel = ?"
        " AND COALESCE(Menge, 0) > COALESCE(LMenge, 0) ORDER BY %1 LIMIT 1"_s.arg(layout->first),
        {order, article});
    if (!q || !q->next())
        return std::nullopt;
    return q->value(0).toLongLong();
}

int deliveryDays(const QDate &orderDate, const QDate &today)
{
    return orderDate.isValid() ? int(orderDate.daysTo(today)) : 0;
}

ReceiptResult receive(Database &db, qint64 lineKey, const ReceiptInput &input,
                      const ReceiptOptions &options)
{
    return Booking(db, options).run(lineKey, input);
}

QString summary(const ReceiptResult &r, const BacklogLine &line, const QString &unit)
{
    if (!r.booked())
        return {};
    if (r.cancelled)
        return messages::lineCancelled(line.article, line.order, r.receivedInAll, unit);
    QString text = r.received < 0
        ? messages::receiptCorrected(r.received, unit, line.article, r.stillOpen)
        : messages::receiptBooked(r.received, unit, line.article, r.stillOpen);
    if (r.stockAdded != 0 && r.stock)
        text += u"; "_s + messages::stockNow(*r.stock);
    return text;
}

} // namespace korvo::core::receipt
