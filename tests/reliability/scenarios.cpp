/*
 * Builds the test scenarios that each drive one korvo command against a prepared home and judge
 * the result by comparing the home's state before and after the run. Helpers seed a database
 * directly over a short-lived Qt SQL connection, either as an old schema with random data or as
 * the demo workshop extended with random articles and backlog orders. The checks compare HomeState
 * maps of stock, order lines and row counts and return readable problem strings, where an empty
 * list means the run passed. Scenarios that choose their arguments at run time share a Pick
 * through a shared pointer, so the argument step must run before the checks that read it.
 */
#include "scenarios.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>

#include <memory>

using namespace Qt::StringLiterals;

namespace korvo::reliability {

namespace {

// Word pool for random article names; the umlauts put non-ASCII text into the database.
const QStringList kWords = {u"Schütz"_s, u"Relais"_s,   u"Lager"_s,    u"Sicherung"_s,
                            u"Klemme"_s, u"Ventil"_s,   u"Dichtung"_s, u"Filter"_s,
                            u"Kabel"_s,  u"Schraube"_s, u"Motor"_s,    u"Sensor"_s};
// Suppliers used both for article LFirma values and for address rows, so names in bank1 match
// names in adress.
const QStringList kSuppliers = {u"Elektro Brandt GmbH"_s, u"Hansa Technik"_s, u"Würth Industrie"_s,
                                u"Müller & Söhne"_s};

// The folder of the home that --copy-database writes to.
const QString kCopyFolder = u"kopie"_s;

// Builds a name like "Relais 4711 Motor": two pool words around a number from 10 to 9998, since
// bounded(a, b) excludes b.
QString randomName(QRandomGenerator &random)
{
    return kWords.at(random.bounded(kWords.size())) + u' '
        + QString::number(random.bounded(10, 9999)) + u' '
        + kWords.at(random.bounded(kWords.size()));
}

// Runs statements on the home's database; false and *error at the first that fails.
bool execute(const QString &home, const std::function<bool(QSqlQuery &)> &statements,
             QString *error)
{
    // A fixed connection name, so one call's connection never clashes with the default connection;
    // calls must not overlap.
    const QString name = u"prepare"_s;
    bool ok = false;
    {
        // An empty server string means the home keeps its own SQLite file; otherwise the URL names
        // a PostgreSQL server.
        const QString server = serverOf(home);
        auto db = QSqlDatabase::addDatabase(server.isEmpty() ? u"QSQLITE"_s : u"QPSQL"_s, name);
        if (server.isEmpty()) {
            db.setDatabaseName(home + u"/korvo.sqlite"_s);
        } else {
            const QUrl url(server);
            db.setHostName(url.host());
            if (url.port() > 0)
                db.setPort(url.port());
            db.setDatabaseName(url.path().mid(1));
            db.setUserName(url.userName());
        }
        // Each statement batch runs in one transaction, so a failing statement leaves the
        // committed data untouched by the batch.
        if (db.open()) {
            QSqlQuery q(db);
            // Short-circuit order matters: the statements run only once the transaction has begun,
            // and commit happens only when they all returned true.
            ok = db.transaction() && statements(q) && db.commit();
            if (!ok)
                *error = q.lastError().text() + u' ' + db.lastError().text();
        } else {
            *error = db.lastError().text();
        }
    }
    // The inner block has already destroyed db and q, because Qt warns and leaves the connection
    // in place if removeDatabase runs while handles to it still exist.
    QSqlDatabase::removeDatabase(name);
    return ok;
}

// An old installation's database, before the upgrade added its later fields and tables:
// random articles and addresses.
bool prepareOldDatabase(const QString &home, QRandomGenerator &random, QString *error)
{
    return execute(
        home,
        [&](QSqlQuery &q) {
            // Creates the two tables in their old column sets; the upgrade is expected to add
            // whatever later fields and tables it needs.
            if (!q.exec(u"CREATE TABLE bank1 (Nr INTEGER PRIMARY KEY AUTOINCREMENT, Artikel "
                        u"VARCHAR(100), "
                        "Bestnr VARCHAR(50), Gruppe VARCHAR(40), HFirma VARCHAR(50), LFirma "
                        "VARCHAR(120), "
                        "Bemerkung VARCHAR(100), Preis REAL, Menge INTEGER, LMenge INTEGER, "
                        "Bestand INTEGER, "
                        "Mindest INTEGER, Nmenge INTEGER, PE INTEGER, BE INTEGER, Bdatum DATE, "
                        "LDatum DATE, "
                        "Auftrag VARCHAR(20), VPE INTEGER, lagerplatz VARCHAR(50))"_s)
                || !q.exec(
                    u"CREATE TABLE adress (Nummer INTEGER PRIMARY KEY, Lieferant VARCHAR(50), "
                    "Ansprechp VARCHAR(50), Strasse VARCHAR(50), PLZ VARCHAR(10), Ort VARCHAR(50), "
                    "Tel VARCHAR(30), Fax VARCHAR(30))"_s))
                return false;
            // Between 20 and 399 articles, so sizes differ from run to run with the same generator
            // seed changing the data.
            const int articles = random.bounded(20, 400);
            if (!q.prepare(u"INSERT INTO bank1 (Artikel, Bestnr, LFirma, Preis, Bestand, Mindest, "
                           "Nmenge, PE, BE) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"_s))
                return false;
            for (int i = 0; i < articles; ++i) {
                q.addBindValue(randomName(random));
                q.addBindValue(u"B-%1"_s.arg(random.bounded(100000)));
                q.addBindValue(kSuppliers.at(random.bounded(kSuppliers.size())));
                // Price in cents from 1 to 49999 divided by 100, giving 0.01 to 499.99.
                q.addBindValue(random.bounded(1, 50000) / 100.0);
                q.addBindValue(random.bounded(0, 500));
                q.addBindValue(random.bounded(0, 20));
                q.addBindValue(random.bounded(1, 50));
                // Units of 0 or null, as old installations have them.
                q.addBindValue(random.bounded(2) ? QVariant(0) : QVariant(1));
                // BE is null half the time and otherwise 1 to 9, while PE above is 0 or 1, so the
                // upgrade meets both missing and zero units.
                q.addBindValue(random.bounded(2) ? QVariant() : QVariant(random.bounded(1, 10)));
                if (!q.exec())
                    return false;
            }
            // One address per supplier, numbered from 1, all in the same town.
            if (!q.prepare(u"INSERT INTO adress (Nummer, Lieferant, Ort) VALUES (?, ?, ?)"_s))
                return false;
            for (int i = 0; i < kSuppliers.size(); ++i) {
                q.addBindValue(i + 1);
                q.addBindValue(kSuppliers.at(i));
                q.addBindValue(u"Flensburg"_s);
                if (!q.exec())
                    return false;
            }
            return true;
        },
        error);
}

// The sample workshop with random articles and backlog lines added, and the order
// counter moved on past them.
bool prepareBusyWorkshop(const QString &home, QRandomGenerator &random, const KorvoRunner &korvo,
                         QString *error)
{
    // The demo home supplies the schema, including the rstand backlog table that the inserts below
    // need.
    if (korvo(home, {u"--demo"_s}) != 0) {
        *error = u"--demo failed"_s;
        return false;
    }
    int counter = 0;
    const bool ok = execute(
        home,
        [&](QSqlQuery &q) {
            // MAX(Nr) fixes where the new articles start; backlog lines below pick their article
            // Nr from the range that follows it.
            if (!q.exec(u"SELECT MAX(Nr) FROM bank1"_s) || !q.next())
                return false;
            // With an empty bank1, MAX gives null, toInt yields 0 and the first new Nr is taken as
            // 1.
            const int firstNew = q.value(0).toInt() + 1;
            const int articles = random.bounded(10, 300);
            if (!q.prepare(u"INSERT INTO bank1 (Artikel, Bestnr, LFirma, Preis, Bestand, Mindest, "
                           "Nmenge, PE, BE) VALUES (?, ?, ?, ?, ?, ?, ?, 1, 1)"_s))
                return false;
            for (int i = 0; i < articles; ++i) {
                q.addBindValue(randomName(random));
                q.addBindValue(u"B-%1"_s.arg(random.bounded(100000)));
                q.addBindValue(kSuppliers.at(random.bounded(kSuppliers.size())));
                q.addBindValue(random.bounded(1, 50000) / 100.0);
                q.addBindValue(random.bounded(0, 500));
                q.addBindValue(random.bounded(0, 20));
                q.addBindValue(random.bounded(1, 50));
                if (!q.exec())
                    return false;
            }
            // Backlog lines of a few new orders, with the demo's prefix.
            counter = 1000 + random.bounded(1, 500);
            // The counter starts between 1001 and 1499 and is raised once per order, so one to
            // seven orders take numbers like EL/1001, EL/1002.
            const int orders = random.bounded(1, 8);
            // INSERT ... SELECT copies name and supplier from the chosen article; if no bank1 row
            // has that Nr, nothing is inserted and exec still succeeds.
            if (!q.prepare(u"INSERT INTO rstand (Artikel, LFirma, Menge, Auftrag) "
                           "SELECT Artikel, LFirma, ?, ? FROM bank1 WHERE Nr = ?"_s))
                return false;
            for (int o = 0; o < orders; ++o) {
                ++counter;
                for (int line = random.bounded(1, 5); line > 0; --line) {
                    q.addBindValue(random.bounded(1, 40));
                    q.addBindValue(u"EL/%1"_s.arg(counter));
                    // An offset from 0 to articles - 1 added to firstNew, for example 152 + 0..139
                    // when 140 articles were added after Nr 151.
                    q.addBindValue(firstNew + random.bounded(articles));
                    if (!q.exec())
                        return false;
                }
            }
            return true;
        },
        error);
    if (!ok)
        return false;
    // The order number file is set one past the last used order, e.g. counter 1004 writes "1005"
    // with CRLF, so the next order does not reuse a number.
    QFile number(home + u"/auftrag.num"_s);
    if (!number.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || number.write(QByteArray::number(counter + 1) + "\r\n") < 0) {
        *error = u"auftrag.num cannot be written"_s;
        return false;
    }
    return true;
}

// What a booking scenario picked in its workshop, for its checks.
struct Pick
{
    qint64 article = 0;  // bank1.Nr
    // Zero for a cancelled receipt; negative for material given back in a withdrawal.
    qint64 quantity = 0; // withdrawn, or received when the article's stock takes it
    QString supplier;
};

// Lines of the backlog and archives that are not in both states, or not as often.
QStringList changedOrderLines(const HomeState &before, const HomeState &after)
{
    // Only keys of the before state are walked, so a changed count or a key missing after (counted
    // as 0) is reported, while keys that exist only after are not.
    QStringList changed;
    for (auto it = before.orderLines.cbegin(); it != before.orderLines.cend(); ++it) {
        // Keys hold their fields joined by unit separator characters, which are shown as spaces in
        // the message.
        if (after.orderLines.value(it.key()) != it.value())
            changed << u"line %1 %2 times, before %3"_s
                           .arg(QString(it.key()).replace(u'\x1f', u' '))
                           .arg(after.orderLines.value(it.key()))
                           .arg(it.value());
    }
    return changed;
}

// Stock of other articles than `except` that changed; an order deletes its temporary
// articles (deletedAllowed).
QStringList otherStockChanged(const HomeState &before, const HomeState &after, qint64 except,
                              bool deletedAllowed = false)
{
    // A missing article reads as -1 after, so it differs from any stored stock and is reported
    // unless deletedAllowed skips it.
    QStringList changed;
    for (auto it = before.stock.cbegin(); it != before.stock.cend(); ++it) {
        if (deletedAllowed && !after.stock.contains(it.key()))
            continue;
        // An except of 0 excludes no article as long as no article carries Nr 0.
        if (it.key() != except && after.stock.value(it.key(), -1) != it.value())
            changed << u"stock of article %1: %2, before %3"_s.arg(it.key())
                           .arg(after.stock.value(it.key(), -1))
                           .arg(it.value());
    }
    // Without deletedAllowed, added or removed articles also show as a change in count.
    if (!deletedAllowed && after.stock.size() != before.stock.size())
        changed << u"%1 articles, before %2"_s.arg(after.stock.size()).arg(before.stock.size());
    return changed;
}

// A booking of one article's stock: no order line lost or doubled, no other article touched,
// and the picked one moved by the booked quantity (in the direction of sign) or not at all.
QStringList singleStockBooking(const HomeState &before, const HomeState &after, const Pick &pick,
                               int sign, const char *moved, const char *booking)
{
    QStringList problems =
        changedOrderLines(before, after) + otherStockChanged(before, after, pick.article);
    // Multiplying by sign makes the expected direction positive: a withdrawal of 3 from stock 10
    // leaves 7, giving -1 * (7 - 10) = 3, which equals the quantity.
    const qint64 change =
        sign * (after.stock.value(pick.article) - before.stock.value(pick.article));
    // A change of zero is accepted as a refused booking; a returned quantity of -4 on a withdrawal
    // must raise stock by 4, giving change -4.
    if (change != 0 && change != pick.quantity)
        problems << u"stock %1 by %2 for a %3 of %4"_s.arg(QLatin1StringView(moved))
                        .arg(change)
                        .arg(QLatin1StringView(booking))
                        .arg(pick.quantity);
    return problems;
}

// The busy workshop with the order proposals in the basket.
bool prepareBasket(const QString &home, QRandomGenerator &random, const KorvoRunner &korvo,
                   QString *error)
{
    if (!prepareBusyWorkshop(home, random, korvo, error))
        return false;
    // Running the reorder check fills the basket that the order scenario then turns into an order.
    if (korvo(home, {u"--check-reorder"_s}) != 0) {
        *error = u"--check-reorder failed"_s;
        return false;
    }
    return true;
}

// The order numbers of the lines.
QSet<QString> ordersOf(const HomeState &state)
{
    QSet<QString> orders;
    // Several lines of one order collapse into one entry, so the set size counts orders, not
    // lines.
    for (auto it = state.orderLines.cbegin(); it != state.orderLines.cend(); ++it)
        orders.insert(orderOfLineKey(it.key()));
    return orders;
}

// After a booked order: the order lines and counters of the next one.
QStringList nextOrderChecks(const QString &home, const HomeState &state, const KorvoRunner &korvo,
                            const QString &supplier)
{
    QString error;
    const bool filled = execute(
        home,
        [&](QSqlQuery &q) {
            // Gives the lowest suitable article a basket quantity of 3 under the supplier just
            // ordered from; the IS NULL test is needed because NULL <> 'xx' is not true in SQL.
            // Quotes in the name are doubled for the literal.
            return q.exec(u"UPDATE bank1 SET Menge = 3, LFirma = '%1' WHERE Nr = (SELECT MIN(Nr) "
                          "FROM bank1 WHERE Auftrag IS NULL OR Auftrag <> 'xx')"_s.arg(
                              QString(supplier).replace(u'\'', u"''"_s)));
        },
        &error);
    // Without the basket line the next order would have nothing to book, so the remaining checks
    // are skipped.
    if (!filled)
        return {u"a basket line cannot be added: "_s + error};
    if (korvo(home, {u"--order"_s, supplier}) != 0)
        return {u"the next order failed"_s};
    const HomeState next = readHomeState(home);
    QStringList problems;
    // Exactly one new order number must appear, neither zero nor one per line.
    const QSet<QString> added = ordersOf(next) - ordersOf(state);
    if (added.size() != 1)
        problems << u"the next order added %1 order numbers"_s.arg(added.size());
    if (next.highestOrder <= state.highestOrder)
        problems << u"the next order got no new number (%1, before %2)"_s.arg(next.highestOrder)
                        .arg(state.highestOrder);
    const std::optional<int> counter = orderCounter(next.orderNumber);
    // The counter read from auftrag.num must exceed the highest order used, or the order after it
    // would repeat a number.
    if (!counter || *counter <= next.highestOrder)
        problems << u"auftrag.num is behind the next order"_s;
    return problems;
}

} // namespace

QList<Scenario> scenarios()
{
    QList<Scenario> list;
    // The demo run needs no preparation; the empty check leaves judging to the harness's whole-run
    // checks.
    list << Scenario{u"demo"_s,
                     {u"--demo"_s},
                     false,
                     [](const QString &, QRandomGenerator &, const KorvoRunner &, QString *) {
                         return true; // a new, empty home
                     },
                     [](const HomeState &, const HomeState &after) {
                         return QStringList(); // judged against the whole run below
                     },
                     true,
                     {},
                     {}};
    // Upgrade starts either from the old schema or from an already current busy workshop, chosen
    // half and half, so a repeated upgrade is covered too.
    list << Scenario{u"upgrade"_s,
                     {u"--upgrade"_s},
                     true,
                     [](const QString &home, QRandomGenerator &random, const KorvoRunner &korvo,
                        QString *error) {
                         return random.bounded(2) ? prepareOldDatabase(home, random, error)
                                                  : prepareBusyWorkshop(home, random, korvo, error);
                     },
                     [](const HomeState &before, const HomeState &after) {
                         QStringList problems;
                         // Every table that existed before must keep its row count; tables the
                         // upgrade creates are not in before.rows and are not checked.
                         for (auto it = before.rows.cbegin(); it != before.rows.cend(); ++it) {
                             if (after.rows.value(it.key(), -1) != it.value())
                                 problems << u"%1 holds %2 rows, before %3"_s.arg(it.key())
                                                 .arg(after.rows.value(it.key(), -1))
                                                 .arg(it.value());
                         }
                         return problems;
                     },
                     true,
                     {},
                     {}};
    // Checking the reorder must leave both the backlog and every article's stock exactly as they
    // were.
    list << Scenario{u"check-reorder"_s,
                     {u"--check-reorder"_s},
                     true,
                     prepareBusyWorkshop,
                     [](const HomeState &before, const HomeState &after) {
                         return changedOrderLines(before, after)
                             + otherStockChanged(before, after, 0);
                     },
                     true,
                     {},
                     {}};

    // Shared between the argument step, which writes the chosen supplier, and the follow-up
    // checks, which read it; copies of the Scenario keep the same Pick.
    auto order = std::make_shared<Pick>();
    list << Scenario{
        u"order"_s,
        {},
        true,
        prepareBasket,
        [](const HomeState &before, const HomeState &after) {
            // Ordering may delete its temporary articles, so vanished articles are allowed but
            // changed stock is not.
            QStringList problems = otherStockChanged(before, after, 0, true);
            // The old lines stay; the new ones carry one new number each once.
            for (auto it = before.orderLines.cbegin(); it != before.orderLines.cend(); ++it) {
                if (after.orderLines.value(it.key()) != it.value())
                    problems << u"backlog line %1 changed"_s.arg(it.key());
            }
            const QSet<QString> added = ordersOf(after) - ordersOf(before);
            // An order that booked nothing leaves the lines identical, and then only the stock and
            // old-line problems count.
            if (after.orderLines == before.orderLines)
                return problems;
            if (added.size() != 1)
                problems << u"%1 new order numbers"_s.arg(added.size());
            // Sums the counts of lines new after the run; e.g. a basket shrinking from 5 to 2
            // lines must add 3 backlog lines.
            qint64 newLines = 0;
            for (auto it = after.orderLines.cbegin(); it != after.orderLines.cend(); ++it) {
                if (!before.orderLines.contains(it.key()))
                    newLines += it.value();
            }
            if (newLines != before.basket.size() - after.basket.size())
                problems << u"%1 backlog lines for %2 basket lines"_s.arg(newLines).arg(
                    before.basket.size() - after.basket.size());
            // The counter in the database must be past the highest order, as auftrag.num is
            // checked in the follow-up.
            if (after.databaseCounter <= after.highestOrder)
                problems << u"auftragzaehler %1 not past order %2"_s.arg(after.databaseCounter)
                                .arg(after.highestOrder);
            return problems;
        },
        false,
        [order](const QString &home, QRandomGenerator &random, QString *error) {
            QStringList suppliers;
            // The result of execute is not used; an empty supplier list below is what marks the
            // failure.
            execute(
                home,
                [&](QSqlQuery &q) {
                    if (!q.exec(u"SELECT DISTINCT LFirma FROM bank1 WHERE Menge > 0 "
                                "AND LFirma IS NOT NULL AND LFirma <> '' ORDER BY 1"_s))
                        return false;
                    while (q.next())
                        suppliers << q.value(0).toString();
                    return true;
                },
                error);
            // An empty argument list with an error returns the failure to the caller instead of
            // running the command.
            if (suppliers.isEmpty()) {
                *error += u" no basket lines"_s;
                return QStringList();
            }
            // Suppliers come sorted, so the same seed picks the same supplier.
            order->supplier = suppliers.at(random.bounded(suppliers.size()));
            return QStringList{u"--order"_s, order->supplier};
        },
        [order](const QString &home, const HomeState &state, const KorvoRunner &korvo) {
            return nextOrderChecks(home, state, korvo, order->supplier);
        }};

    // Written by the argument step with the article and quantity booked, read by the receipt
    // check.
    auto receipt = std::make_shared<Pick>();
    list << Scenario{
        u"receive"_s,
        {},
        true,
        prepareBusyWorkshop,
        [receipt](const HomeState &before, const HomeState &after) {
            // Lines move from the backlog into the archive, never lost or doubled.
            return singleStockBooking(before, after, *receipt, 1, "raised", "receipt");
        },
        false,
        [receipt](const QString &home, QRandomGenerator &random, QString *error) {
            // Each row is kept as strings, so the numbers are parsed back with toLongLong below.
            QList<QStringList> lines; // order, article, open quantity, article Nr
            execute(
                home,
                [&](QSqlQuery &q) {
                    // Only open lines whose order and article pair has exactly one open line are
                    // offered, so the receipt names a single line; the article Nr is the lowest
                    // bank1 match by name, and by order number too when the line has one.
                    if (!q.exec(u"SELECT r.Auftrag, r.Artikel, r.Menge - "
                                u"COALESCE(r.LMenge, 0), "
                                "(SELECT MIN(Nr) FROM bank1 b WHERE b.Artikel = r.Artikel "
                                "AND (r.Bestnr IS NULL OR b.Bestnr = r.Bestnr)) "
                                "FROM rstand r WHERE r.Menge > COALESCE(r.LMenge, 0) "
                                "AND (SELECT COUNT(*) FROM rstand o WHERE o.Auftrag = "
                                "r.Auftrag "
                                "AND o.Artikel = r.Artikel AND o.Menge > "
                                "COALESCE(o.LMenge, 0)) = 1 "
                                "ORDER BY 1, 2"_s))
                        return false;
                    while (q.next())
                        lines << QStringList{q.value(0).toString(), q.value(1).toString(),
                                             q.value(2).toString(), q.value(3).toString()};
                    return true;
                },
                error);
            if (lines.isEmpty()) {
                *error += u" no open backlog line"_s;
                return QStringList();
            }
            // The query ordered by order and article, so the same seed picks the same line.
            const QStringList line = lines.at(random.bounded(lines.size()));
            const qint64 open = line.at(2).toLongLong();
            receipt->article = line.at(3).toLongLong();
            QString quantity;
            // One of three receipts, each with equal chance: all open quantity, a cancel that must
            // leave stock unchanged, or a part.
            switch (random.bounded(3)) {
            case 0:
                quantity = u"all"_s;
                receipt->quantity = open;
                break;
            case 1:
                quantity = u"cancel"_s;
                receipt->quantity = 0;
                break;
            default:
                // From 1 to open inclusive, e.g. open 7 gives 1 to 7; open is at least 1 because
                // the query keeps only lines with Menge above LMenge.
                receipt->quantity = 1 + random.bounded(open);
                quantity = QString::number(receipt->quantity);
            }
            return QStringList{u"--receive"_s, line.at(0), line.at(1), quantity};
        },
        {}};

    // Holds the withdrawn article and quantity for the withdrawal check.
    auto withdrawal = std::make_shared<Pick>();
    list << Scenario{
        u"withdraw"_s,
        {},
        true,
        prepareBusyWorkshop,
        [withdrawal](const HomeState &before, const HomeState &after) {
            return singleStockBooking(before, after, *withdrawal, -1, "lowered", "withdrawal");
        },
        false,
        [withdrawal](const QString &home, QRandomGenerator &random, QString *error) {
            qint64 stock = 0;
            const bool ok = execute(
                home,
                [&](QSqlQuery &q) {
                    // Only articles with positive stock are candidates, so a withdrawal of 1 to
                    // the stock is possible; with none, the statements return false.
                    if (!q.exec(u"SELECT Nr, Bestand FROM bank1 WHERE Bestand > 0 "
                                "ORDER BY Nr"_s))
                        return false;
                    QList<std::pair<qint64, qint64>> inStock;
                    while (q.next())
                        inStock.append({q.value(0).toLongLong(), q.value(1).toLongLong()});
                    if (inStock.isEmpty())
                        return false;
                    const auto picked = inStock.at(random.bounded(inStock.size()));
                    withdrawal->article = picked.first;
                    stock = picked.second;
                    // The barcode is set inside the same transaction, so the command can find the
                    // article as KT followed by its Nr.
                    return q.exec(
                        u"UPDATE bank1 SET Barcode = 'KT%1' WHERE Nr = %1"_s.arg(picked.first));
                },
                error);
            if (!ok)
                return QStringList();
            // Now and then material given back.
            withdrawal->quantity =
                random.bounded(5) == 0 ? -1 - random.bounded(10) : 1 + random.bounded(stock);
            return QStringList{u"--withdraw"_s, u"KT%1"_s.arg(withdrawal->article),
                               QString::number(withdrawal->quantity)};
        },
        {}};
    // A copy of the database into a folder of the home: a new one, or over an older copy.
    list << Scenario{
        u"copy-database"_s,
        {},
        true,
        [](const QString &home, QRandomGenerator &random, const KorvoRunner &korvo,
           QString *error) {
            // The copy goes into a folder that is there.
            if (!prepareBusyWorkshop(home, random, korvo, error)
                || !QDir().mkpath(home + u'/' + kCopyFolder))
                return false;
            // Half the runs stop here, so the copy goes into the empty folder.
            if (random.bounded(2))
                return true;
            // The other half make a copy first, so the scenario must overwrite an existing copy.
            if (korvo(home, {u"--copy-database"_s, home + u'/' + kCopyFolder}) != 0) {
                *error = u"the older copy cannot be made"_s;
                return false;
            }
            // The database moves on after the older copy.
            return execute(
                home,
                [](QSqlQuery &q) {
                    // Raising every stock by one makes the live database differ from the older
                    // copy, so an unchanged copy is told apart from a fresh one.
                    return q.exec(u"UPDATE bank1 SET Bestand = COALESCE(Bestand, 0) + 1"_s);
                },
                error);
        },
        [](const HomeState &before, const HomeState &after) {
            QStringList problems =
                changedOrderLines(before, after) + otherStockChanged(before, after, 0);
            const QByteArray copy = after.copyDigest.value(kCopyFolder);
            // No copy file, or a digest equal to the old one, means the copy was not made or not
            // replaced; neither is a problem here.
            if (copy.isEmpty() || copy == before.copyDigest.value(kCopyFolder))
                return problems; // not copied (yet), or the older copy as it was
            // The new copy is the whole database: on SQLite the same rows, from the
            // server the same number of rows in each table.
            const bool same = after.onServer ? after.copyRows.value(kCopyFolder) == after.rowsText()
                                             : copy == after.dataDigest();
            if (!same)
                problems << u"the copy holds %1, the database %2"_s.arg(
                    after.copyRows.value(kCopyFolder), after.rowsText());
            return problems;
        },
        true,
        [](const QString &home, QRandomGenerator &, QString *) {
            // The target uses the home placeholder rather than the real path; --replace is added
            // only when a copy file is already there.
            QStringList arguments{u"--copy-database"_s, kHomePlaceholder + u'/' + kCopyFolder};
            if (QFileInfo::exists(home + u'/' + kCopyFolder + u"/korvo.sqlite"_s))
                arguments << u"--replace"_s;
            return arguments;
        },
        {}};
    return list;
}

bool runsOnServer(const Scenario &scenario)
{
    // Demo and upgrade run only against the SQLite home; every other scenario also runs against a
    // server database.
    return scenario.name != u"demo"_s && scenario.name != u"upgrade"_s;
}

} // namespace korvo::reliability
