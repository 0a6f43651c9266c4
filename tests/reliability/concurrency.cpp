// The concurrency test: four korvo processes at a time on one SQLite folder (or, with
// KORVO_TEST_BACKEND=postgres, on one database of the test server) withdraw, receive,
// order and check the order proposals of the same few articles. Afterwards the stock, the
// basket and the order numbers must be exactly what the processes reported as done, and
// the order-proposal rule must hold; a booking that fails must say why on standard error
// and change nothing. A refusal the workshop meets every day (more than the stock, an
// empty basket, a line already complete) is counted; a lock that outlasted the wait, or
// any other failure, breaks the run.
//
// Then the race rounds: a pass of --check-reorder that has begun is held up on a few of
// its articles while an --order (or a --withdraw) books others of them, so that the pass
// meets rows that changed after it began.
//
//   korvo_concurrencytest [--lanes 4] [--bookings N] [--race-rounds R] [--seed S]
//                         [--korvo PATH]

#include "homestate.h"
#include "support/testbackend.h"

#include "core/data/datamessages.h"
#include "core/deliveries/deliverymessages.h"
#include "core/ordering/orderingmessages.h"
#include "core/stock/stockmessages.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMap>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>
#include <functional>

using namespace Qt::StringLiterals;
using namespace korvo::reliability;
namespace messages = korvo::core::messages;

namespace {

const QString kSupplier = u"Konkurrenz Prüfstand KG"_s;
constexpr int kArticles = 3;
// Stock plus the open quantity of the first order start just above the minimum: a few
// withdrawals take an article below it, and the order of its reorder quantity lifts it
// again. Small stock, so that withdrawals also meet "more than the stock".
constexpr qint64 kStartStock = 15;
constexpr qint64 kFirstOrder = 200;
constexpr qint64 kMinimum = kStartStock + kFirstOrder - 5;
constexpr qint64 kReorderQuantity = 12;

void say(const QString &text)
{
    std::fputs(qPrintable(text + u'\n'), stdout);
    std::fflush(stdout);
}

bool isServer(const QString &database)
{
    return database.startsWith(u"postgresql://"_s);
}

// A connection of the test's own on the database (the SQLite file or the server address).
QSqlDatabase connect(const QString &database, const QString &name)
{
    auto db = QSqlDatabase::addDatabase(isServer(database) ? u"QPSQL"_s : u"QSQLITE"_s, name);
    if (isServer(database))
        korvo::test::openServerConnection(db, database);
    else
        db.setDatabaseName(database);
    if (!db.isOpen())
        db.open();
    return db;
}

bool execute(const QString &database, const std::function<bool(QSqlQuery &)> &statements)
{
    bool ok = false;
    {
        QSqlDatabase db = connect(database, u"setup"_s);
        if (db.isOpen()) {
            QSqlQuery q(db);
            ok = db.transaction() && statements(q) && db.commit();
            if (!ok)
                say(u"setup: "_s + q.lastError().text() + u' ' + db.lastError().text());
        } else {
            say(u"setup: "_s + db.lastError().text());
        }
    }
    QSqlDatabase::removeDatabase(u"setup"_s);
    return ok;
}

// Whether text is the message built by make, whatever it was given for its arguments.
bool isMessage(const QString &text, const std::function<QString(const QString &)> &make)
{
    const QStringList parts = make(u"\x01"_s).split(u'\x01');
    QStringList escaped;
    for (const QString &part : parts)
        escaped << QRegularExpression::escape(part);
    return QRegularExpression(escaped.join(u".*"_s), QRegularExpression::DotMatchesEverythingOption)
        .match(text)
        .hasMatch();
}

// Another workstation held the database past the wait: Korvo's own words for it.
bool isLockFailure(const QString &err)
{
    return isMessage(err, [](const QString &a) { return messages::databaseInUse(a, {}); })
        || isMessage(err, [](const QString &a) { return messages::databaseInUse(a, a); })
        || isMessage(err, [](const QString &a) { return messages::databaseLockedAtOpening(a, a); });
}

struct Article
{
    qint64 nr = 0;
    QString name;
    QString code;
};

// One booking: what it ran, and what the process said.
struct Booking
{
    enum class Kind {
        Withdraw,
        Receive,
        ReceiveAll,
        Order,
        CheckReorder
    } kind;
    int article = 0;
    qint64 quantity = 0;
    QString order; // the order number of a receipt
    QProcess *process = nullptr;
};

// The order-proposal rule's fields of an article and its open backlog quantity.
struct Levels
{
    qint64 stock = 0, onOrder = 0, minimum = 0, reorderQuantity = 0, basket = 0;
};

class ConcurrencyTest
{
public:
    // server: the postgresql:// address of the database, empty for SQLite in the home.
    ConcurrencyTest(const QString &korvo, const QString &work, const QString &server)
        : m_korvo(korvo)
        , m_home(work + u"/home"_s)
        , m_server(server)
        , m_database(server.isEmpty() ? m_home + u"/korvo.sqlite"_s : server)
    {
        m_environment = QProcessEnvironment::systemEnvironment();
        m_environment.insert(u"HOME"_s, work + u"/sandbox"_s);
        m_environment.insert(u"XDG_CONFIG_HOME"_s, work + u"/sandbox/config"_s);
        m_environment.insert(u"XDG_DATA_HOME"_s, work + u"/sandbox/data"_s);
        m_environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
        m_environment.insert(u"LC_ALL"_s, u"C.UTF-8"_s);
        QDir().mkpath(m_home);
        QDir().mkpath(work + u"/sandbox"_s);
    }

    QProcess *start(const QStringList &arguments)
    {
        auto *p = new QProcess;
        p->setProcessEnvironment(m_environment);
        p->start(m_korvo, QStringList{u"--home"_s, m_home} + arguments);
        return p;
    }

    int runNow(const QStringList &arguments, QByteArray *out = nullptr)
    {
        QProcess *p = start(arguments);
        p->waitForFinished(120000);
        const int code = p->exitStatus() == QProcess::NormalExit ? p->exitCode() : -1;
        if (out)
            *out = p->readAllStandardOutput();
        delete p;
        return code;
    }

    // The sample workshop and three articles of one supplier, each with one open backlog
    // line of the first order (what the receipts book on) and stock plus that line just
    // above the minimum.
    bool prepare()
    {
        if (!korvo::test::useServerDatabase(m_home, m_server)) {
            say(u"korvo.ini cannot be written"_s);
            return false;
        }
        if (runNow({u"--demo"_s}) != 0) {
            say(u"--demo failed"_s);
            return false;
        }
        const bool ok = execute(m_database, [&](QSqlQuery &q) {
            if (!q.exec(u"UPDATE bank1 SET Menge = 0 WHERE Menge <> 0"_s)
                || !q.exec(u"SELECT Nr, Artikel FROM bank1 ORDER BY Nr LIMIT %1"_s.arg(kArticles)))
                return false;
            while (q.next())
                m_articles.append({q.value(0).toLongLong(), q.value(1).toString(), {}});
            for (int i = 0; i < m_articles.size(); ++i) {
                Article &a = m_articles[i];
                a.code = u"KC%1"_s.arg(a.nr);
                a.name = u"Prüfartikel %1"_s.arg(i + 1);
                if (!q.exec(u"UPDATE bank1 SET Artikel = '%1', Barcode = '%2', LFirma = '%3', "
                            "Bestnr = NULL, Bestand = %4, Menge = %5, Nmenge = 1, Mindest = 0 "
                            "WHERE Nr = %6"_s.arg(a.name, a.code, kSupplier)
                                .arg(kStartStock)
                                .arg(kFirstOrder)
                                .arg(a.nr)))
                    return false;
            }
            return true;
        });
        QByteArray out;
        if (!ok || m_articles.size() != kArticles || runNow({u"--order"_s, kSupplier}, &out) != 0) {
            say(u"the workshop cannot be prepared"_s);
            return false;
        }
        m_receiptOrder = QString::fromUtf8(out).trimmed();
        // No other article of the workshop is proposed during the run.
        return execute(m_database, [&](QSqlQuery &q) {
            return q.exec(u"UPDATE bank1 SET Mindest = 0"_s)
                && q.exec(u"UPDATE bank1 SET Mindest = %1, Nmenge = %2 WHERE LFirma = '%3'"_s
                              .arg(kMinimum)
                              .arg(kReorderQuantity)
                              .arg(kSupplier));
        });
    }

    // The rule's fields of the articles with the given keys, with their open backlog.
    QMap<qint64, Levels> levels(const QList<qint64> &keys)
    {
        QMap<qint64, Levels> out;
        QStringList list;
        for (qint64 k : keys)
            list << QString::number(k);
        execute(m_database, [&](QSqlQuery &q) {
            if (!q.exec(u"SELECT b.Nr, COALESCE(b.Bestand, 0), COALESCE(b.Mindest, 0), "
                        "COALESCE(b.Nmenge, 0), COALESCE(b.Menge, 0), (SELECT COALESCE(SUM(r.Menge "
                        "- COALESCE(r.LMenge, 0)), 0) FROM rstand r WHERE r.Artikel = b.Artikel) "
                        "FROM bank1 b WHERE b.Nr IN (%1)"_s.arg(list.join(u", "_s))))
                return false;
            while (q.next())
                out.insert(q.value(0).toLongLong(),
                           {q.value(1).toLongLong(), q.value(5).toLongLong(),
                            q.value(2).toLongLong(), q.value(3).toLongLong(),
                            q.value(4).toLongLong()});
            return true;
        });
        return out;
    }

    // Runs `bookings` bookings, `lanes` processes at a time; false at a broken invariant.
    bool run(int lanes, int bookings, QRandomGenerator &random)
    {
        const HomeState initial = readHomeState(m_home, m_server);
        QMap<int, qint64> stockChange;
        int entered = 0; // articles the bookings reported as put into the basket
        QSet<QString> orders;
        QMap<QString, int> outcomes; // what the bookings met
        QStringList problems;
        QList<Booking> running;
        int started = 0;
        static const QRegularExpression raised(u"stock raised by (-?\\d+)"_s);
        const auto finish = [&](Booking &b) {
            b.process->waitForFinished(120000);
            const QString out = QString::fromUtf8(b.process->readAllStandardOutput());
            const QString err = QString::fromUtf8(b.process->readAllStandardError()).trimmed();
            const QString article = m_articles.at(b.article).name;
            if (b.process->exitStatus() != QProcess::NormalExit) {
                problems << u"a process crashed"_s;
            } else if (b.process->exitCode() != 0) {
                if (err.isEmpty()) {
                    problems << u"a booking failed (exit %1) without a message"_s.arg(
                        b.process->exitCode());
                } else if (isLockFailure(err)) {
                    ++outcomes[u"lock failures"_s];
                    problems << u"a booking gave up waiting for the lock: "_s + err;
                } else if (b.kind == Booking::Kind::Withdraw
                           && err.contains(messages::withdrawalTooLarge())) {
                    ++outcomes[u"more than the stock"_s];
                } else if (b.kind == Booking::Kind::Order
                           && err.contains(messages::noBasketLines(kSupplier))) {
                    ++outcomes[u"empty basket"_s];
                } else if (b.kind == Booking::Kind::ReceiveAll
                           && err.contains(messages::noOpenBacklogLine(b.order, article))) {
                    ++outcomes[u"no open line"_s];
                } else {
                    problems << u"a booking failed: "_s + err;
                }
            } else {
                // A booking that was done has nothing to tell on standard error.
                if (!err.isEmpty())
                    problems << u"a booking was done but said: "_s + err;
                switch (b.kind) {
                case Booking::Kind::Withdraw:
                    ++outcomes[u"withdrawals"_s];
                    stockChange[b.article] -= b.quantity;
                    if (out.contains(u"the article entered the basket"_s)) {
                        ++entered;
                        ++outcomes[u"proposals by a withdrawal"_s];
                    }
                    break;
                case Booking::Kind::Receive:
                case Booking::Kind::ReceiveAll: {
                    ++outcomes[u"receipts"_s];
                    const auto m = raised.match(out);
                    if (m.hasMatch())
                        stockChange[b.article] += m.captured(1).toLongLong();
                    else if (!out.contains(u"stock unchanged"_s))
                        problems << u"a receipt did not say the stock: "_s + out;
                    if (out.contains(u"still open: 0"_s))
                        ++outcomes[u"lines completed"_s];
                    if (out.startsWith(u"cancelled: "_s))
                        ++outcomes[u"lines cancelled"_s];
                    break;
                }
                case Booking::Kind::Order: {
                    ++outcomes[u"orders"_s];
                    const QString number = out.trimmed();
                    if (orders.contains(number) || number == m_receiptOrder)
                        problems << u"order number %1 given twice"_s.arg(number);
                    orders.insert(number);
                    break;
                }
                case Booking::Kind::CheckReorder: {
                    ++outcomes[u"checks"_s];
                    bool ok = false;
                    const int n = out.trimmed().toInt(&ok);
                    if (!ok)
                        problems << u"--check-reorder printed "_s + out;
                    entered += n;
                    outcomes[u"proposals by a check"_s] += n;
                    break;
                }
                }
            }
            delete b.process;
        };
        while (started < bookings || !running.isEmpty()) {
            while (started < bookings && running.size() < lanes) {
                const int roll = int(random.bounded(20));
                Booking b{roll < 7        ? Booking::Kind::Withdraw
                              : roll < 11 ? Booking::Kind::Receive
                              : roll < 13 ? Booking::Kind::ReceiveAll
                              : roll < 17 ? Booking::Kind::Order
                                          : Booking::Kind::CheckReorder,
                          int(random.bounded(kArticles)),
                          1 + random.bounded(8),
                          {},
                          nullptr};
                const Article &a = m_articles.at(b.article);
                switch (b.kind) {
                case Booking::Kind::Withdraw:
                    b.process = start({u"--withdraw"_s, a.code, QString::number(b.quantity)});
                    break;
                case Booking::Kind::Receive:
                    b.order = m_receiptOrder;
                    b.quantity = 1 + random.bounded(5);
                    b.process =
                        start({u"--receive"_s, b.order, a.name, QString::number(b.quantity)});
                    break;
                case Booking::Kind::ReceiveAll: {
                    // A line of an order made meanwhile, received whole (it is complete
                    // and archived) or cancelled (what is no longer on order the next
                    // check proposes again).
                    const QStringList made = orders.values();
                    b.order =
                        made.isEmpty() ? m_receiptOrder : made.at(int(random.bounded(made.size())));
                    QString quantity = random.bounded(3) == 0 ? u"cancel"_s : u"all"_s;
                    if (made.isEmpty()) {
                        b.kind = Booking::Kind::Receive;
                        quantity = u"1"_s;
                    }
                    b.process = start({u"--receive"_s, b.order, a.name, quantity});
                    break;
                }
                case Booking::Kind::Order:
                    b.process = start({u"--order"_s, kSupplier});
                    break;
                case Booking::Kind::CheckReorder:
                    b.process = start({u"--check-reorder"_s});
                    break;
                }
                running.append(b);
                ++started;
            }
            finish(running.first());
            running.removeFirst();
        }

        const HomeState end = readHomeState(m_home, m_server);
        if (end.integrity != u"ok"_s)
            problems << u"integrity check: "_s + end.integrity;
        QList<qint64> keys;
        for (const Article &a : std::as_const(m_articles))
            keys << a.nr;
        const QMap<qint64, Levels> level = levels(keys);
        int ordered = 0;
        for (int i = 0; i < kArticles; ++i) {
            const Article &a = m_articles.at(i);
            const qint64 expected = initial.stock.value(a.nr) + stockChange.value(i);
            if (end.stock.value(a.nr) != expected)
                problems << u"stock of %1: %2, reported %3"_s.arg(a.name)
                                .arg(end.stock.value(a.nr))
                                .arg(expected);
            for (const QString &number : std::as_const(orders))
                ordered += end.orderLines.value(orderLineKey(number, a.name));
            ordered += end.basket.contains(a.nr) ? 1 : 0;
            // The rule: in the basket only below the minimum, and never ordered beyond it.
            const Levels l = level.value(a.nr);
            if (l.basket > 0 && l.stock + l.onOrder >= l.minimum)
                problems << u"%1 is in the basket with stock %2 and %3 on order, minimum %4"_s
                                .arg(a.name)
                                .arg(l.stock)
                                .arg(l.onOrder)
                                .arg(l.minimum);
            if (l.stock + l.onOrder >= l.minimum + l.reorderQuantity)
                problems << u"%1 was ordered beyond the minimum: stock %2, %3 on order"_s
                                .arg(a.name)
                                .arg(l.stock)
                                .arg(l.onOrder);
        }
        // Every proposal is in the basket or in exactly one order's backlog line.
        if (ordered != entered)
            problems << u"%1 proposals reported, %2 ordered or in the basket"_s.arg(entered).arg(
                ordered);
        // The order numbers in the database are the ones reported, no more.
        QSet<QString> inDatabase;
        for (auto it = end.orderLines.cbegin(); it != end.orderLines.cend(); ++it) {
            if (!initial.orderLines.contains(it.key()))
                inDatabase.insert(orderOfLineKey(it.key()));
        }
        if (inDatabase != orders)
            problems << u"%1 new order numbers in the database, %2 reported"_s
                            .arg(inDatabase.size())
                            .arg(orders.size());
        const std::optional<int> counter = orderCounter(end.orderNumber);
        if (!counter || *counter <= end.highestOrder)
            problems << u"auftrag.num is behind the order numbers"_s;
        // A run that never met these has not tested them.
        for (const QString &what : {u"proposals by a withdrawal"_s, u"proposals by a check"_s,
                                    u"more than the stock"_s, u"lines completed"_s, u"orders"_s}) {
            if (outcomes.value(what) == 0 && bookings >= 60)
                problems << u"the bookings never met: "_s + what;
        }
        QStringList met;
        for (auto it = outcomes.cbegin(); it != outcomes.cend(); ++it)
            met << u"%1 %2"_s.arg(it.value()).arg(it.key());
        say(u"%1 bookings, %2 at a time: %3; invariants %4"_s.arg(bookings).arg(lanes).arg(
            met.join(u", "_s), problems.isEmpty() ? u"held"_s : u"BROKEN"_s));
        for (const QString &p : std::as_const(problems))
            say(u"FAIL "_s + p);
        return problems.isEmpty();
    }

    // One race round; false at a broken invariant. An order round: articles in the basket
    // below their reorder quantity are ordered while the pass waits; they must not come
    // back into the basket. A withdrawal round: an article the pass would propose is
    // proposed by a withdrawal meanwhile; it is counted once.
    bool raceRound(int round, bool withOrder)
    {
        const QString supplier = u"Wettlauf %1 KG"_s.arg(round);
        constexpr int kHeld = 3, kOrdered = 30;
        QList<qint64> held, raced;
        QString code;
        // The held articles come first (by key and in the table), so that the pass meets them
        // before the others.
        const bool made = execute(m_database, [&](QSqlQuery &q) {
            const auto add = [&](const QString &name, const QString &firm, qint64 stock,
                                 qint64 basket, const QString &barcode) {
                if (!q.prepare(u"INSERT INTO bank1 (Artikel, LFirma, Bestand, Mindest, Nmenge, "
                               "Menge, Barcode, PE, BE) VALUES (?, ?, ?, 10, 20, ?, ?, 1, 1)"_s))
                    return false;
                q.addBindValue(name);
                q.addBindValue(firm);
                q.addBindValue(stock);
                q.addBindValue(basket);
                q.addBindValue(barcode.isEmpty() ? QVariant() : QVariant(barcode));
                if (!q.exec() || !q.exec(u"SELECT MAX(Nr) FROM bank1"_s) || !q.next())
                    return false;
                return true;
            };
            for (int i = 0; i < kHeld; ++i) {
                // Another supplier, so that the order leaves them alone.
                if (!add(u"Wettlauf %1 gehalten %2"_s.arg(round).arg(i), u"Wettlauf Halter"_s, 0, 0,
                         {}))
                    return false;
                held << q.value(0).toLongLong();
            }
            if (withOrder) {
                // Stock 0 and 15 in the basket: once ordered, 15 on order are above the
                // minimum of 10.
                for (int i = 0; i < kOrdered; ++i) {
                    if (!add(u"Wettlauf %1 bestellt %2"_s.arg(round).arg(i), supplier, 0, 15, {}))
                        return false;
                    raced << q.value(0).toLongLong();
                }
            } else {
                // Stock 5 of a minimum of 10: the pass proposes it, and so does the
                // withdrawal of one piece.
                code = u"WL%1"_s.arg(round);
                if (!add(u"Wettlauf %1 entnommen"_s.arg(round), supplier, 5, 0, code))
                    return false;
                raced << q.value(0).toLongLong();
            }
            return true;
        });
        if (!made) {
            say(u"race round %1 cannot be prepared"_s.arg(round));
            return false;
        }

        // Another workstation's transaction holds the first articles (on SQLite: the
        // database) while the pass begins.
        QStringList problems;
        QProcess *check = nullptr;
        QProcess *booking = nullptr;
        {
            QSqlDatabase holder = connect(m_database, u"holder"_s);
            QSqlDatabase monitor = connect(m_database, u"monitor"_s);
            QSqlQuery hold(holder);
            QStringList keys;
            for (qint64 k : std::as_const(held))
                keys << QString::number(k);
            const bool server = isServer(m_database);
            const bool holding = server ? hold.exec(u"BEGIN"_s)
                    && hold.exec(u"SELECT Nr FROM bank1 WHERE Nr IN (%1) FOR UPDATE"_s.arg(
                        keys.join(u", "_s)))
                                        : hold.exec(u"BEGIN IMMEDIATE"_s);
            if (!holding) {
                say(u"race round %1: the articles cannot be held: %2"_s.arg(round).arg(
                    hold.lastError().text()));
                return false;
            }
            const auto waiting = [&]() {
                QSqlQuery q(monitor);
                if (!q.exec(u"SELECT COUNT(*) FROM pg_locks l JOIN pg_stat_activity a ON "
                            "a.pid = l.pid WHERE NOT l.granted AND a.datname = "
                            "current_database()"_s)
                    || !q.next())
                    return -1;
                return q.value(0).toInt();
            };
            // Until n processes wait for a lock (on SQLite, which cannot tell: a while),
            // or the process has ended.
            const auto awaitWaiting = [&](int n, QProcess *p) {
                QElapsedTimer timer;
                timer.start();
                while (timer.elapsed() < 10000) {
                    if (p->state() == QProcess::NotRunning || p->waitForFinished(20))
                        return;
                    if (server ? waiting() >= n : timer.elapsed() > 700)
                        return;
                }
            };
            check = start({u"--check-reorder"_s});
            awaitWaiting(1, check);
            booking = withOrder ? start({u"--order"_s, supplier})
                                : start({u"--withdraw"_s, code, u"1"_s});
            awaitWaiting(2, booking);
            hold.exec(u"ROLLBACK"_s);
        }
        QSqlDatabase::removeDatabase(u"holder"_s);
        QSqlDatabase::removeDatabase(u"monitor"_s);

        QByteArray checkOut, bookingOut;
        for (auto [p, out] : {std::pair{check, &checkOut}, std::pair{booking, &bookingOut}}) {
            p->waitForFinished(60000);
            *out = p->readAllStandardOutput();
            if (p->exitStatus() != QProcess::NormalExit || p->exitCode() != 0)
                problems << u"%1 failed: %2"_s.arg(p->arguments().mid(2).join(u' '),
                                                   QString::fromUtf8(p->readAllStandardError()));
            delete p;
        }
        const int proposed = QString::fromUtf8(checkOut).trimmed().toInt();
        const QMap<qint64, Levels> level = levels(held + raced);
        for (qint64 k : std::as_const(raced)) {
            const Levels l = level.value(k);
            if (l.basket > 0 && l.stock + l.onOrder >= l.minimum)
                problems << u"article %1 is in the basket again with stock %2 and %3 on order, "
                            "minimum %4"_s.arg(k)
                                .arg(l.stock)
                                .arg(l.onOrder)
                                .arg(l.minimum);
        }
        if (!withOrder) {
            const int byWithdrawal = bookingOut.contains("the article entered the basket") ? 1 : 0;
            if (proposed + byWithdrawal != kHeld + 1)
                problems << u"%1 articles entered the basket, %2 reported (%3 by the pass)"_s
                                .arg(kHeld + 1)
                                .arg(proposed + byWithdrawal)
                                .arg(proposed);
        }
        say(u"race round %1 (%2): the pass proposed %3; invariants %4"_s.arg(round)
                .arg(withOrder ? u"order"_s : u"withdrawal"_s)
                .arg(proposed)
                .arg(problems.isEmpty() ? u"held"_s : u"BROKEN"_s));
        for (const QString &p : problems.mid(0, 5))
            say(u"FAIL "_s + p);
        if (problems.size() > 5)
            say(u"FAIL ... and %1 more"_s.arg(problems.size() - 5));
        return problems.isEmpty();
    }

    // The race rounds after a pass of its own, which leaves nothing else to propose.
    bool race(int rounds)
    {
        if (rounds <= 0)
            return true;
        QByteArray out;
        if (runNow({u"--check-reorder"_s}, &out) != 0) {
            say(u"--check-reorder failed before the race rounds"_s);
            return false;
        }
        bool held = true;
        for (int round = 1; round <= rounds; ++round)
            held = raceRound(round, round % 2 == 1) && held;
        return held;
    }

private:
    QString m_korvo;
    QString m_home;
    QString m_server;
    QString m_database;
    QProcessEnvironment m_environment;
    QList<Article> m_articles;
    QString m_receiptOrder;
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption lanesOption(u"lanes"_s, u"processes at a time"_s, u"n"_s, u"4"_s);
    const QCommandLineOption bookingsOption(u"bookings"_s, u"bookings in all"_s, u"n"_s, u"120"_s);
    const QCommandLineOption raceOption(u"race-rounds"_s, u"race rounds"_s, u"n"_s, u"4"_s);
    const QCommandLineOption seedOption(u"seed"_s, u"random seed"_s, u"s"_s, u"1"_s);
    const QCommandLineOption korvoOption(u"korvo"_s, u"the korvo binary"_s, u"path"_s,
                                         QStringLiteral(KORVO_BINARY));
    parser.addOptions({lanesOption, bookingsOption, raceOption, seedOption, korvoOption});
    parser.process(app);

    // On the server: a database of its own there, or the reason why not (a skip, exit 77,
    // only by hand outside CI without a server).
    std::unique_ptr<korvo::test::ScratchDatabase> place;
    if (korvo::test::onServer()) {
        const QString reason = korvo::test::serverUnavailableReason();
        if (!reason.isEmpty()) {
            say(u"SKIP: "_s + reason);
            const bool byHand = qEnvironmentVariableIsEmpty("KORVO_TEST_PG")
                && qEnvironmentVariableIsEmpty("KORVO_TEST_PG_ERROR")
                && qEnvironmentVariableIsEmpty("CI");
            return byHand ? 77 : 1;
        }
        place = std::make_unique<korvo::test::ScratchDatabase>();
        if (!place->isOk()) {
            say(u"no database on the test server"_s);
            return 1;
        }
    }
    QTemporaryDir work;
    if (!work.isValid())
        return 2;
    ConcurrencyTest test(parser.value(korvoOption), work.path(),
                         place ? place->location() : QString());
    QRandomGenerator random(parser.value(seedOption).toUInt());
    if (!test.prepare())
        return 1;
    const bool ran = test.run(std::max(1, parser.value(lanesOption).toInt()),
                              parser.value(bookingsOption).toInt(), random);
    const bool raced = test.race(parser.value(raceOption).toInt());
    return ran && raced ? 0 : 1;
}
