// The concurrency test: four korvo processes at a time on one SQLite folder (or, with
// KORVO_TEST_BACKEND=postgres, on one database of the test server) withdraw, receive and
// order the same few articles. Afterwards the stock, the basket and the order
// numbers must be exactly what the processes reported as done; a booking that fails must
// say why on standard error and change nothing (it is simply not counted).
//
//   korvo_concurrencytest [--lanes 4] [--bookings N] [--seed S] [--korvo PATH]

#include "homestate.h"
#include "support/testbackend.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QMap>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

using namespace Qt::StringLiterals;
using namespace korvo::reliability;

namespace {

const QString kSupplier = u"Konkurrenz Prüfstand KG"_s;
constexpr int kArticles = 3;
constexpr qint64 kStartStock = 1000;
constexpr qint64 kOnOrder = 1000000;

void say(const QString &text)
{
    std::fputs(qPrintable(text + u'\n'), stdout);
    std::fflush(stdout);
}

// database: the SQLite file, or the server's postgresql:// address.
bool execute(const QString &database, const std::function<bool(QSqlQuery &)> &statements)
{
    bool ok = false;
    {
        const bool server = database.startsWith(u"postgresql://"_s);
        auto db = QSqlDatabase::addDatabase(server ? u"QPSQL"_s : u"QSQLITE"_s, u"setup"_s);
        if (server)
            korvo::test::openServerConnection(db, database);
        else
            db.setDatabaseName(database);
        if (db.isOpen() || db.open()) {
            QSqlQuery q(db);
            ok = db.transaction() && statements(q) && db.commit();
            if (!ok)
                say(u"setup: "_s + q.lastError().text());
        }
    }
    QSqlDatabase::removeDatabase(u"setup"_s);
    return ok;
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
    enum class Kind { Withdraw, Receive, Order } kind;
    int article = 0;
    qint64 quantity = 0;
    QProcess *process = nullptr;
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

    // The sample workshop and three articles of one supplier: stock 1000, one open backlog
    // line each far beyond what the test receives, and a minimum no stock reaches, so that
    // every withdrawal proposes the article again once an order has taken it.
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
                            "Bestand = %4, Menge = %5, Nmenge = 1, Mindest = 0 WHERE Nr = %6"_s
                                .arg(a.name, a.code, kSupplier)
                                .arg(kStartStock)
                                .arg(kOnOrder)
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
        return execute(m_database, [&](QSqlQuery &q) {
            return q.exec(u"UPDATE bank1 SET Mindest = %1 WHERE LFirma = '%2'"_s.arg(kOnOrder * 10)
                              .arg(kSupplier));
        });
    }

    // Runs `bookings` bookings, `lanes` processes at a time; false at a broken invariant.
    bool run(int lanes, int bookings, QRandomGenerator &random)
    {
        const HomeState initial = readHomeState(m_home, m_server);
        QMap<int, qint64> stockChange;
        QMap<int, int> entered; // withdrawals that put the article into the basket
        QSet<QString> orders;
        int done = 0, failed = 0, lockFailures = 0;
        QStringList problems;
        QList<Booking> running;
        int started = 0;
        const auto finish = [&](Booking &b) {
            b.process->waitForFinished(120000);
            const QString out = QString::fromUtf8(b.process->readAllStandardOutput());
            const QString err = QString::fromUtf8(b.process->readAllStandardError()).trimmed();
            if (b.process->exitStatus() != QProcess::NormalExit) {
                problems << u"a process crashed"_s;
            } else if (b.process->exitCode() != 0) {
                ++failed;
                if (err.isEmpty())
                    problems << u"a booking failed (exit %1) without a message"_s.arg(
                        b.process->exitCode());
                if (err.contains(u"lock"_s) || err.contains(u"in use"_s) || err.contains(u"busy"_s))
                    ++lockFailures;
                if (failed <= 3)
                    say(u"  not done: "_s + err);
            } else {
                ++done;
                // A booking that was done has nothing to tell on standard error.
                if (!err.isEmpty())
                    problems << u"a booking was done but said: "_s + err;
                switch (b.kind) {
                case Booking::Kind::Withdraw:
                    stockChange[b.article] -= b.quantity;
                    if (out.contains(u"the article entered the basket"_s))
                        ++entered[b.article];
                    break;
                case Booking::Kind::Receive:
                    stockChange[b.article] += b.quantity;
                    break;
                case Booking::Kind::Order: {
                    const QString number = out.trimmed();
                    if (orders.contains(number) || number == m_receiptOrder)
                        problems << u"order number %1 given twice"_s.arg(number);
                    orders.insert(number);
                    break;
                }
                }
            }
            delete b.process;
        };
        while (started < bookings || !running.isEmpty()) {
            while (started < bookings && running.size() < lanes) {
                Booking b{Booking::Kind(random.bounded(3)), random.bounded(kArticles),
                          1 + random.bounded(5)};
                const Article &a = m_articles.at(b.article);
                switch (b.kind) {
                case Booking::Kind::Withdraw:
                    b.process = start({u"--withdraw"_s, a.code, QString::number(b.quantity)});
                    break;
                case Booking::Kind::Receive:
                    b.process = start({u"--receive"_s, m_receiptOrder, a.name,
                                       QString::number(b.quantity)});
                    break;
                case Booking::Kind::Order:
                    b.process = start({u"--order"_s, kSupplier});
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
        for (int i = 0; i < kArticles; ++i) {
            const Article &a = m_articles.at(i);
            const qint64 expected = initial.stock.value(a.nr) + stockChange.value(i);
            if (end.stock.value(a.nr) != expected)
                problems << u"stock of %1: %2, reported %3"_s.arg(a.name)
                                .arg(end.stock.value(a.nr))
                                .arg(expected);
            // Every proposal is in the basket or in exactly one order's backlog line.
            int ordered = 0;
            for (const QString &number : orders)
                ordered += end.orderLines.value(orderLineKey(number, a.name));
            const int inBasket = end.basket.contains(a.nr) ? 1 : 0;
            if (ordered + inBasket != entered.value(i))
                problems << u"%1 proposed %2 times, ordered %3 times, in the basket: %4"_s.arg(a.name)
                                .arg(entered.value(i))
                                .arg(ordered)
                                .arg(inBasket);
        }
        // The order numbers in the database are the ones reported, no more.
        QSet<QString> inDatabase;
        for (auto it = end.orderLines.cbegin(); it != end.orderLines.cend(); ++it) {
            if (!initial.orderLines.contains(it.key()))
                inDatabase.insert(orderOfLineKey(it.key()));
        }
        if (inDatabase != orders)
            problems << u"%1 new order numbers in the database, %2 reported"_s.arg(inDatabase.size())
                            .arg(orders.size());
        const std::optional<int> counter = orderCounter(end.orderNumber);
        if (!counter || *counter <= end.highestOrder)
            problems << u"auftrag.num is behind the order numbers"_s;
        say(u"%1 bookings, %2 at a time: %3 done, %4 not done (%5 for the lock), %6 orders; "
            "invariants %7"_s.arg(bookings)
                .arg(lanes)
                .arg(done)
                .arg(failed)
                .arg(lockFailures)
                .arg(orders.size())
                .arg(problems.isEmpty() ? u"held"_s : u"BROKEN"_s));
        for (const QString &p : problems)
            say(u"FAIL "_s + p);
        return problems.isEmpty();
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
    const QCommandLineOption seedOption(u"seed"_s, u"random seed"_s, u"s"_s, u"1"_s);
    const QCommandLineOption korvoOption(u"korvo"_s, u"the korvo binary"_s, u"path"_s,
                                         QStringLiteral(KORVO_BINARY));
    parser.addOptions({lanesOption, bookingsOption, seedOption, korvoOption});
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
    return test.run(std::max(1, parser.value(lanesOption).toInt()),
                    parser.value(bookingsOption).toInt(), random)
               ? 0
               : 1;
}
