#include "core/ordering/orderexecution.h"

#include "core/data/concurrentchange.h"
#include "core/data/database.h"
#include "core/data/transaction.h"
#include "core/ordering/orderingmessages.h"
#include "core/ordering/orderlist.h"
#include "core/shell/config.h"
#include "core/shell/configstore.h"
#include "core/shell/ordercounter.h"

#include <QSqlQuery>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace korvo::core {

namespace {

// Keys per statement: well below the bound-value limits of both engines.
constexpr qsizetype keysPerStatement = 400;

QString placeholders(qsizetype n)
{
    QStringList marks(n, u"?"_s);
    return marks.join(u", "_s);
}

const QString createCounterTable =
    u"CREATE TABLE IF NOT EXISTS auftragzaehler (Nr INTEGER PRIMARY KEY, AufVar INTEGER NOT NULL,"
    " AufFix VARCHAR(15))"_s;
const QString counterQuery = u"SELECT AufVar, AufFix FROM auftragzaehler WHERE Nr = 1"_s;

// The counter table of an older version has no prefix column; its counter is taken as the
// current prefix's. On the server a second workstation adding it at the same moment fails
// harmlessly: the column is there then.
bool ensureCounterPrefixColumn(Database &db)
{
    if (!db.tableExists(u"auftragzaehler"_s))
        return true;
    for (const FieldInfo &f : db.fields(u"auftragzaehler"_s)) {
        if (f.name.compare(u"AufFix"_s, Qt::CaseInsensitive) == 0)
            return true;
    }
    db.exec(u"ALTER TABLE auftragzaehler ADD COLUMN AufFix VARCHAR(15)"_s);
    return true;
}

// The counter the prefix continues at, from the table's row (counter, prefix it counts for).
int continuedCounter(Database &db, const QString &prefix, int configured, int stored,
                     const QVariant &storedPrefix)
{
    if (storedPrefix.isNull() || storedPrefix.toString() == prefix)
        return std::max(configured, stored);
    return std::max(configured, ordercounter::highestInDatabase(db, prefix) + 1);
}

QVariant textOrNull(const QString &text)
{
    return text.isEmpty() ? QVariant() : QVariant(text);
}

class Execution final
{
public:
    Execution(Database &db, const OrderRequest &request, const OrderExecutionOptions &options)
        : m_db(db)
        , m_request(request)
        , m_options(options)
    { }

    OrderResult run();

private:
    OrderResult failed(OrderResult::Failure failure, const QString &error)
    {
        OrderResult r;
        r.failure = failure;
        r.error = error;
        return r;
    }
    OrderResult databaseFailure(const QString &step)
    {
        return failed(OrderResult::Failure::Database,
                      messages::orderStepFailed(step, m_db.lastError()));
    }
    bool reached(OrderStep step)
    {
        if (!m_options.continueAt || m_options.continueAt(step))
            return true;
        m_db.setLastError(u"interrupted"_s);
        return false;
    }
    std::optional<int> takeCounter();
    bool appendToBacklog(const QList<qint64> &keys, const QString &number);
    bool clearBasket(const QList<qint64> &keys);

    Database &m_db;
    const OrderRequest &m_request;
    const OrderExecutionOptions &m_options;
};

std::optional<int> Execution::takeCounter()
{
    if (!m_db.exec(createCounterTable))
        return std::nullopt;
    auto existing = m_db.exec(counterQuery);
    if (!existing)
        return std::nullopt;
    if (!existing->next()) {
        // The very first order. Another workstation may be making the row at this moment:
        // then its row stands and this insert does nothing, instead of failing on the key.
        const int start = std::max(m_options.counter,
                                   ordercounter::highestInDatabase(m_db, m_options.prefix) + 1);
        if (!m_db.execChange(u"INSERT INTO auftragzaehler (Nr, AufVar, AufFix) VALUES (1, ?, ?)"
                             " ON CONFLICT DO NOTHING"_s,
                             {start, m_options.prefix}))
            return std::nullopt;
    }
    // Touching the row first locks it on a server, so a second workstation waits here.
    if (!m_db.execChange(u"UPDATE auftragzaehler SET AufVar = AufVar WHERE Nr = 1"_s))
        return std::nullopt;
    auto q = m_db.exec(counterQuery);
    if (!q)
        return std::nullopt;
    if (!q->next()) {
        m_db.setLastError(u"auftragzaehler: no row"_s);
        return std::nullopt;
    }
    const int stored = q->value(0).toInt();
    const QVariant storedPrefix = q->value(1);
    q.reset();
    return continuedCounter(m_db, m_options.prefix, m_options.counter, stored, storedPrefix);
}

bool Execution::appendToBacklog(const QList<qint64> &keys, const QString &number)
{
    if (!m_db.ensureTableLike(u"rstand"_s, u"bank1"_s))
        return false;
    const auto backlog = m_db.tableInfo(u"rstand"_s);
    const auto basket = m_db.tableInfo(u"bank1"_s);
    if (!backlog || !basket)
        return false;
    const Dialect &d = m_db.dialect();
    const QString date = m_request.today.toString(Qt::ISODate);
    const QHash<QString, QString> replaced = {
        {u"bdatum"_s, date},
        {u"auftrag"_s, number},
        {u"lfirma"_s, m_request.supplier},
        {u"besteller"_s, m_request.requester.left(50)},
        {u"kst"_s, m_request.costCentre},
        {u"komm"_s, m_request.remark},
    };
    QStringList targets;
    QStringList sources;
    QVariantList values;
    for (int i = 0; i < backlog->fields.size(); ++i) {
        const FieldInfo &f = backlog->fields.at(i);
        if (i == backlog->keyField)
            continue; // the backlog line gets its own key
        const auto it = replaced.constFind(f.name.toLower());
        if (it != replaced.cend()) {
            targets.append(d.quote(f.name));
            sources.append(u"?"_s);
            values.append(textOrNull(f.width > 0 ? it->left(f.width) : *it));
        } else if (basket->indexOf(f.name) >= 0) {
            targets.append(d.quote(f.name));
            sources.append(d.quote(f.name));
        }
    }
    const QString insert = u"INSERT INTO rstand (%1) SELECT %2 FROM bank1 WHERE Nr IN (%3)"
                           " ORDER BY %4"_s.arg(targets.join(u", "_s), sources.join(u", "_s));
    const QString orderBy = d.orderNoCase(d.quote(u"Artikel"_s)) + u", Nr"_s;
    for (qsizetype start = 0; start < keys.size(); start += keysPerStatement) {
        const QList<qint64> part = keys.mid(start, keysPerStatement);
        QVariantList bound = values;
        for (qint64 k : part)
            bound.append(k);
        if (!m_db.execChange(insert.arg(placeholders(part.size()), orderBy), bound))
            return false;
    }
    return true;
}

bool Execution::clearBasket(const QList<qint64> &keys)
{
    // The order's own temporary articles are in the backlog now; those made for another
    // supplier wait for their own order.
    for (qsizetype start = 0; start < keys.size(); start += keysPerStatement) {
        const QList<qint64> part = keys.mid(start, keysPerStatement);
        QVariantList bound;
        for (qint64 k : part)
            bound.append(k);
        if (!m_db.execChange(u"DELETE FROM bank1 WHERE Auftrag = 'xx' AND Nr IN (%1)"_s.arg(
                                 placeholders(part.size())),
                             bound))
            return false;
    }
    const QString date = m_request.today.toString(Qt::ISODate);
    const QString clear = u"UPDATE bank1 SET Menge = 0, Auftrag = NULL, Bdatum = ?, LDatum = ?,"
                          " Besteller = NULL, KST = NULL WHERE Nr IN (%1)"_s;
    for (qsizetype start = 0; start < keys.size(); start += keysPerStatement) {
        const QList<qint64> part = keys.mid(start, keysPerStatement);
        QVariantList bound = {date, date};
        for (qint64 k : part)
            bound.append(k);
        if (!m_db.execChange(clear.arg(placeholders(part.size())), bound))
            return false;
    }
    return true;
}

OrderResult Execution::run()
{
    // An empty supplier would list every basket line but clear none of them.
    if (OrderListFilter::forOrder(m_request.supplier, m_options.withoutSpecials)
            .supplierTerm()
            .isEmpty())
        return failed(OrderResult::Failure::NoSupplier, messages::orderWithoutSupplier());

    Transaction transaction(m_db);
    if (!transaction.isActive())
        return databaseFailure(u"BEGIN"_s);

    const auto counter = takeCounter();
    if (!counter)
        return databaseFailure(u"auftragzaehler"_s);
    if (!orderNumberFits(m_options.prefix, *counter))
        return failed(OrderResult::Failure::NumberTooLong,
                      messages::orderNumberTooLong(m_options.prefix + QString::number(*counter),
                                                   kOrderNumberWidth));
    const QString number = orderNumber(m_options.prefix, *counter);
    if (m_options.expectedCounter && *m_options.expectedCounter != *counter)
        return failed(OrderResult::Failure::NumberChanged,
                      messages::orderNumberChanged(
                          orderNumber(m_options.prefix, *m_options.expectedCounter), number));
    if (!reached(OrderStep::CounterTaken))
        return databaseFailure(u"auftragzaehler"_s);

    OrderListFilter filter =
        OrderListFilter::forOrder(m_request.supplier, m_options.withoutSpecials);
    filter.setToday(m_request.today);
    filter.setHeldBack(m_request.heldBack);
    filter.setSupplierExact(m_request.exactSupplier);
    // Lines are held back in the order form's memory now. A stored mark is a leftover of an
    // older version or of a form that never closed, and must not keep a line out for good.
    if (!m_db.execChange(u"UPDATE bank1 SET Auftrag = NULL WHERE Auftrag = 'n'"_s))
        return databaseFailure(u"bank1"_s);
    const KeyedResult listed = listOrderLines(m_db, u"bank1"_s, filter);
    if (!listed.ok()) {
        m_db.setLastError(*listed.error);
        return databaseFailure(u"bank1"_s);
    }
    if (listed.keys.isEmpty())
        return failed(OrderResult::Failure::NoLines, messages::noBasketLines(m_request.supplier));

    if (!appendToBacklog(listed.keys, number) || !reached(OrderStep::BacklogWritten))
        return databaseFailure(u"rstand"_s);
    if (!clearBasket(listed.keys) || !reached(OrderStep::BasketCleared))
        return databaseFailure(u"bank1"_s);

    if (!m_db.execChange(u"UPDATE auftragzaehler SET AufVar = ?, AufFix = ? WHERE Nr = 1"_s,
                         {*counter + 1, m_options.prefix})
        || !reached(OrderStep::BeforeCommit))
        return databaseFailure(u"auftragzaehler"_s);
    if (!transaction.commit())
        return databaseFailure(u"COMMIT"_s);

    OrderResult result;
    result.orderNumber = number;
    result.counter = *counter;
    result.lines = int(listed.keys.size());
    return result;
}

} // namespace

OrderResult executeOrder(Database &db, const OrderRequest &request,
                         const OrderExecutionOptions &options)
{
    // Two workstations creating the table at once: on the server the later CREATE fails even
    // with IF NOT EXISTS. On its own, outside the order's transaction, that failure is
    // harmless: the table is there then.
    if (db.dialect().engine() == Dialect::Engine::Postgres && db.transactionDepth() == 0
        && !db.tableExists(u"auftragzaehler"_s))
        db.exec(createCounterTable);
    ensureCounterPrefixColumn(db);
    // An order that met another workstation's booking (deadlock, serialization failure) is
    // booked again from the start, a bounded number of times.
    OrderResult result;
    const bool committed = runWithRetry(db, [&] {
        result = Execution(db, request, options).run();
        return result.ok();
    });
    if (result.ok() && !committed) {
        result = OrderResult();
        result.failure = OrderResult::Failure::Database;
        result.error = messages::orderStepFailed(u"COMMIT"_s, db.lastError());
    }
    return result;
}

int nextOrderCounter(Database &db, const QString &prefix, int configuredCounter)
{
    ensureCounterPrefixColumn(db);
    if (db.tableExists(u"auftragzaehler"_s)) {
        auto q = db.exec(counterQuery);
        if (q && q->next()) {
            const int stored = q->value(0).toInt();
            const QVariant storedPrefix = q->value(1);
            q.reset();
            return continuedCounter(db, prefix, configuredCounter, stored, storedPrefix);
        }
    }
    return std::max(configuredCounter, ordercounter::highestInDatabase(db, prefix) + 1);
}

OrderResult executeOrder(Database &db, Config &config, ConfigStore &store,
                         const OrderRequest &request, bool withoutSpecials,
                         QString *counterWriteError, std::optional<int> expectedCounter)
{
    OrderExecutionOptions options;
    options.prefix = config.AufFix;
    options.counter = config.AufVar;
    options.withoutSpecials = withoutSpecials;
    options.expectedCounter = expectedCounter;
    OrderResult result = executeOrder(db, request, options);
    if (!result.ok())
        return result;
    config.AufVar = std::max(config.AufVar, result.counter + 1);
    if (!store.saveOrderNumber() && counterWriteError)
        *counterWriteError = store.writeError();
    return result;
}

} // namespace korvo::core
