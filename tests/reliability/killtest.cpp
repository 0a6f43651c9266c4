// The kill test: batch bookings on seeded random workshops, each run killed with SIGKILL at a
// random moment. After every kill the home must be sound and whole: the database passes its
// integrity check and holds the state before the booking or after it, never one in between;
// bank6.cfg and auftrag.num are the old file or the new one, whole; the order counter is
// never behind the order numbers in the database; and the next run completes the booking
// to exactly what an uninterrupted run leaves.
//
//   korvo_killtest [--scenario NAME|all] [--kills N] [--seed S] [--per-workshop K]
//                  [--korvo PATH] [--keep DIR]
//   korvo_killtest --together 4 [--rounds R] ...   the same bookings, 4 processes at once
//
// With KORVO_TEST_BACKEND=postgres the homes keep their databases on the test server
// (KORVO_TEST_PG): each place is a database of its own there, and a home is copied with its
// database as the template of the copy's.
//
// ctest runs it with a small count; by hand, e.g. --kills 10000. A failure keeps the home
// it happened in (under --keep DIR, default the temporary folder) and exits 1.

#include "homestate.h"
#include "scenarios.h"
#include "support/testbackend.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>

#include <algorithm>
#include <cstdio>
#include <memory>

#include <signal.h>

using namespace Qt::StringLiterals;
using namespace korvo::reliability;

namespace {

struct Options
{
    QString korvo = QStringLiteral(KORVO_BINARY);
    QString keep;
    int kills = 100;
    int perWorkshop = 10;
    int together = 0; // processes at once; 0: the kill test
    int rounds = 5;
    quint32 seed = 1;
};

struct Tally
{
    int runs = 0;
    int killed = 0;    // still running when the signal came
    int finished = 0;  // ended before it
    int untouched = 0; // home as before
    int complete = 0;  // home as after a whole run
    int partly = 0;    // some files new, others old (each whole)
};

void say(const QString &text)
{
    std::fputs(qPrintable(text + u'\n'), stdout);
    std::fflush(stdout);
}

// The databases of the test's places (the empty start, the prepared base, the home a run
// works in) on the test server, made and dropped by this object.
class ServerPlaces final
{
public:
    ServerPlaces()
        : m_prefix(u"korvo_k_%1_"_s.arg(QCoreApplication::applicationPid()))
    { }
    ~ServerPlaces()
    {
        for (const QString &name : std::as_const(m_made))
            admin(u"DROP DATABASE IF EXISTS %1 WITH (FORCE)"_s.arg(name));
    }
    ServerPlaces(const ServerPlaces &) = delete;
    ServerPlaces &operator=(const ServerPlaces &) = delete;

    // The folder's database: a new, empty one (from is empty) or a copy of from's.
    bool make(const QString &folder, const QString &from = {})
    {
        const QString name = nameOf(folder);
        const QString source = from.isEmpty() ? u"template0"_s : nameOf(from);
        if (!admin(u"DROP DATABASE IF EXISTS %1 WITH (FORCE)"_s.arg(name))
            || !admin(u"CREATE DATABASE %1 ENCODING 'UTF8' TEMPLATE %2"_s.arg(name, source)))
            return false;
        if (!m_made.contains(name))
            m_made.append(name);
        QUrl url(qEnvironmentVariable("KORVO_TEST_PG"));
        url.setPath(u'/' + name);
        return korvo::test::useServerDatabase(folder, url.toString());
    }
    // Keeps the folder's database under a name of its own, which outlives the test.
    QString keep(const QString &folder, const QString &as)
    {
        const QString name = m_prefix + u"kept_"_s + as;
        admin(u"DROP DATABASE IF EXISTS %1 WITH (FORCE)"_s.arg(name));
        if (!admin(u"CREATE DATABASE %1 TEMPLATE %2"_s.arg(name, nameOf(folder))))
            return {};
        QUrl url(qEnvironmentVariable("KORVO_TEST_PG"));
        url.setPath(u'/' + name);
        return url.toString();
    }

private:
    QString nameOf(const QString &folder) const
    {
        return m_prefix
            + QFileInfo(folder).fileName().toLower().remove(QRegularExpression(u"[^a-z0-9]"_s));
    }
    bool admin(const QString &sql)
    {
        bool ok = false;
        {
            auto db = QSqlDatabase::addDatabase(u"QPSQL"_s, u"places"_s);
            if (korvo::test::openServerConnection(db, qEnvironmentVariable("KORVO_TEST_PG"))) {
                QSqlQuery q(db);
                q.exec(u"SET client_min_messages = warning"_s); // no notice of a missing one
                ok = q.exec(sql);
                if (!ok)
                    say(u"test server: %1: %2"_s.arg(sql, q.lastError().text()));
            } else {
                say(u"test server: "_s + db.lastError().text());
            }
        }
        QSqlDatabase::removeDatabase(u"places"_s);
        return ok;
    }

    QString m_prefix;
    QStringList m_made;
};

class KillTest final
{
public:
    KillTest(const Options &options, const QString &work, ServerPlaces *server)
        : m_options(options)
        , m_work(work)
        , m_server(server)
    {
        m_environment = QProcessEnvironment::systemEnvironment();
        const QString sandbox = work + u"/sandbox"_s;
        QDir().mkpath(sandbox);
        m_environment.insert(u"HOME"_s, sandbox);
        m_environment.insert(u"XDG_CONFIG_HOME"_s, sandbox + u"/config"_s);
        m_environment.insert(u"XDG_DATA_HOME"_s, sandbox + u"/data"_s);
        m_environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
        m_environment.insert(u"LC_ALL"_s, u"C.UTF-8"_s);
    }

    int korvo(const QString &home, const QStringList &arguments, qint64 *elapsed = nullptr)
    {
        QProcess p;
        start(p, home, arguments);
        QElapsedTimer timer;
        timer.start();
        if (!p.waitForFinished(300000)) {
            p.kill();
            p.waitForFinished();
            return -1;
        }
        if (elapsed)
            *elapsed = timer.nsecsElapsed() / 1000;
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    }

    // False at the first broken invariant (said on standard output).
    bool run(const Scenario &scenario, Tally &tally)
    {
        QRandomGenerator random(m_options.seed ^ qHash(scenario.name));
        const KorvoRunner runner = [this](const QString &home, const QStringList &arguments) {
            return korvo(home, arguments);
        };
        const QString base = m_work + u"/base"_s;
        const QString home = m_work + u"/home"_s;
        int workshop = 0;
        while (tally.killed < m_options.kills) {
            ++workshop;
            QString error;
            if (!makeEmpty(base) || !scenario.prepare(base, random, runner, &error)) {
                say(u"%1: workshop %2 cannot be prepared: %3"_s.arg(scenario.name)
                        .arg(workshop)
                        .arg(error));
                return false;
            }
            const QStringList arguments = bookingFor(scenario, base, random, &error);
            if (arguments.isEmpty()) {
                say(u"%1: workshop %2 has nothing to book: %3"_s.arg(scenario.name)
                        .arg(workshop)
                        .arg(error));
                return false;
            }
            const HomeState before = readHomeState(base);
            // The complete run, twice: the reference, and a check that it is repeatable.
            HomeState after;
            qint64 duration = 0;
            for (int pass = 0; pass < 2; ++pass) {
                qint64 elapsed = 0;
                copyHome(base, home);
                const int code = korvo(home, arguments, &elapsed);
                duration = std::max(duration, elapsed);
                const HomeState state = readHomeState(home);
                if (code != 0)
                    return fail(scenario, workshop, u"the whole run failed (exit %1)"_s.arg(code),
                                home);
                if (pass == 1 && !(state == after))
                    return fail(scenario, workshop,
                                u"two whole runs differ: "_s
                                    + differences(after, state).join(u", "_s),
                                home);
                after = state;
            }
            const QStringList own = scenario.check(before, after);
            if (!own.isEmpty())
                return fail(scenario, workshop, u"whole run: "_s + own.join(u", "_s), home);

            for (int k = 0; k < m_options.perWorkshop && tally.killed < m_options.kills; ++k) {
                copyHome(base, home);
                // Past the end now and then: a run that has just finished must hold too.
                const qint64 delay = qint64(random.bounded(quint64(duration * 11 / 10 + 1)));
                ++tally.runs;
                if (killOnce(home, arguments, delay))
                    ++tally.killed;
                else
                    ++tally.finished;
                const HomeState state = readHomeState(home);
                QStringList problems = brokenInvariants(scenario, before, after, state);
                problems += scenario.check(before, state);
                if (!problems.isEmpty())
                    return fail(scenario, workshop,
                                u"killed after %1 µs: "_s.arg(delay) + problems.join(u"; "_s),
                                home);
                if (state == before)
                    ++tally.untouched;
                else if (state == after)
                    ++tally.complete;
                else
                    ++tally.partly;
                if (!scenario.repeatable && state.databaseDigest() != before.databaseDigest()) {
                    // Booked: working on must not repeat or lose anything.
                    const QStringList later = scenario.afterKill
                        ? scenario.afterKill(home, state, runner)
                        : QStringList();
                    if (!later.isEmpty())
                        return fail(scenario, workshop,
                                    u"after a kill at %1 µs: "_s.arg(delay) + later.join(u"; "_s),
                                    home);
                    continue;
                }
                // The next run completes what the killed one began.
                korvo(home, arguments);
                const HomeState completed = readHomeState(home);
                if (!(completed == after))
                    return fail(scenario, workshop,
                                u"the run after a kill at %1 µs left: "_s.arg(delay)
                                    + differences(after, completed).join(u", "_s),
                                home);
            }
        }
        return true;
    }

    // Processes at once on one home, `rounds` times: each ends by itself within the time
    // limit, succeeds or refuses with a message, and together they leave the home exactly as
    // one run does. (Bookings that add up, like orders, will compare with the sum of what
    // each process reports instead.)
    bool runTogether(const Scenario &scenario, int processes, int rounds, Tally &tally)
    {
        QRandomGenerator random(m_options.seed ^ qHash(scenario.name) ^ 0x5eed);
        const KorvoRunner runner = [this](const QString &home, const QStringList &arguments) {
            return korvo(home, arguments);
        };
        const QString base = m_work + u"/base"_s;
        const QString home = m_work + u"/home"_s;
        for (int round = 1; round <= rounds; ++round) {
            QString error;
            if (!makeEmpty(base) || !scenario.prepare(base, random, runner, &error)) {
                say(u"%1: workshop %2 cannot be prepared: %3"_s.arg(scenario.name)
                        .arg(round)
                        .arg(error));
                return false;
            }
            const QStringList arguments = bookingFor(scenario, base, random, &error);
            if (arguments.isEmpty()) {
                say(u"%1: workshop %2 has nothing to book: %3"_s.arg(scenario.name)
                        .arg(round)
                        .arg(error));
                return false;
            }
            copyHome(base, home);
            if (korvo(home, arguments) != 0)
                return fail(scenario, round, u"the single run failed"_s, home);
            const HomeState after = readHomeState(home);

            copyHome(base, home);
            QList<QProcess *> running;
            for (int i = 0; i < processes; ++i) {
                auto *p = new QProcess;
                start(*p, home, arguments, true);
                running << p;
            }
            QStringList problems;
            int succeeded = 0;
            for (QProcess *p : running) {
                if (!p->waitForFinished(120000)) {
                    problems << u"a process did not end within two minutes"_s;
                    p->kill();
                    p->waitForFinished();
                } else if (p->exitStatus() != QProcess::NormalExit) {
                    problems << u"a process crashed"_s;
                } else if (p->exitCode() == 0) {
                    ++succeeded;
                } else if (p->readAllStandardError().trimmed().isEmpty()) {
                    problems << u"a process failed (exit %1) without a message"_s.arg(
                        p->exitCode());
                }
                delete p;
            }
            ++tally.runs;
            tally.finished += succeeded;
            if (succeeded == 0)
                problems << u"none of the processes succeeded"_s;
            const HomeState together = readHomeState(home);
            if (!(together == after))
                problems << u"the home differs from one run's: "_s
                        + differences(after, together).join(u", "_s);
            if (!problems.isEmpty())
                return fail(scenario, round, problems.join(u"; "_s), home);
        }
        return true;
    }

private:
    static QStringList bookingFor(const Scenario &scenario, const QString &home,
                                  QRandomGenerator &random, QString *error)
    {
        return scenario.bookingFor ? scenario.bookingFor(home, random, error) : scenario.arguments;
    }

    void start(QProcess &p, const QString &home, const QStringList &arguments,
               bool keepMessages = false)
    {
        p.setProcessEnvironment(m_environment);
        p.setStandardOutputFile(QProcess::nullDevice());
        if (!keepMessages)
            p.setStandardErrorFile(QProcess::nullDevice());
        QStringList withHome = arguments;
        withHome.replaceInStrings(kHomePlaceholder, home);
        p.start(m_options.korvo, QStringList{u"--home"_s, home} + withHome);
        p.waitForStarted();
    }

    // True when the run was still going when SIGKILL came.
    bool killOnce(const QString &home, const QStringList &arguments, qint64 delayMicroseconds)
    {
        QProcess p;
        start(p, home, arguments);
        QThread::usleep(quint64(delayMicroseconds));
        const bool running = ::kill(pid_t(p.processId()), 0) == 0 && !p.waitForFinished(0);
        p.kill();
        p.waitForFinished();
        return running && p.exitStatus() == QProcess::CrashExit;
    }

    static QStringList brokenInvariants(const Scenario &scenario, const HomeState &before,
                                        const HomeState &after, const HomeState &state)
    {
        QStringList problems;
        if (state.databaseExists && state.integrity != u"ok"_s)
            problems << u"integrity check: "_s + state.integrity;
        // Whole or not at all.
        if (scenario.databaseBeforeOrAfter) {
            if (state.databaseDigest() != before.databaseDigest()
                && state.databaseDigest() != after.databaseDigest())
                problems << u"the database is neither as before nor as after the booking ("_s
                        + differences(after, state).join(u", "_s) + u')';
        } else {
            // Each table the booking fills is still empty, or all of them are as after it.
            int filled = 0, empty = 0;
            for (auto it = after.rows.cbegin(); it != after.rows.cend(); ++it) {
                if (it.value() == before.rows.value(it.key()))
                    continue;
                if (state.rows.value(it.key()) == before.rows.value(it.key()))
                    ++empty;
                else if (state.content.value(it.key()) == after.content.value(it.key()))
                    ++filled;
                else
                    problems << u"%1 holds %2 rows, neither %3 nor %4"_s.arg(it.key())
                                    .arg(state.rows.value(it.key()))
                                    .arg(before.rows.value(it.key()))
                                    .arg(it.value());
            }
            if (filled && empty)
                problems << u"%1 tables written, %2 not"_s.arg(filled).arg(empty);
        }
        const auto oneOf = [&](bool has, const QByteArray &bytes, bool hasBefore,
                               const QByteArray &bytesBefore, bool hasAfter,
                               const QByteArray &bytesAfter) {
            return (has == hasBefore && bytes == bytesBefore)
                || (has == hasAfter && bytes == bytesAfter);
        };
        if (!oneOf(state.hasBank6, state.bank6, before.hasBank6, before.bank6, after.hasBank6,
                   after.bank6))
            problems << u"bank6.cfg is neither the old file nor the new one (%1 bytes)"_s.arg(
                state.bank6.size());
        if (!oneOf(state.hasOrderNumber, state.orderNumber, before.hasOrderNumber,
                   before.orderNumber, after.hasOrderNumber, after.orderNumber))
            problems << u"auftrag.num is neither the old file nor the new one (\"%1\")"_s.arg(
                QString::fromLatin1(state.orderNumber.toPercentEncoding()));
        if (state.hasOrderNumber) {
            // The database's counter may be ahead of a file whose write the kill stopped.
            const std::optional<int> counter = orderCounter(state.orderNumber);
            if (!counter)
                problems << u"auftrag.num is not whole"_s;
            else if (std::max(*counter, state.databaseCounter) <= state.highestOrder)
                problems << u"auftrag.num (%1) and auftragzaehler (%2) are behind the order "
                            "numbers (%3)"_s.arg(*counter)
                                .arg(state.databaseCounter)
                                .arg(state.highestOrder);
        }
        if (state.hasBank6 && !bank6Whole(state.bank6))
            problems << u"bank6.cfg is not whole"_s;
        return problems;
    }

    bool fail(const Scenario &scenario, int workshop, const QString &problem, const QString &home)
    {
        const QString kept = (m_options.keep.isEmpty() ? QDir::tempPath() : m_options.keep)
            + u"/korvo-killtest-%1-seed%2-workshop%3"_s.arg(scenario.name)
                  .arg(m_options.seed)
                  .arg(workshop);
        copyFolder(home, kept);
        copyFolder(m_work + u"/base"_s, kept + u".before"_s);
        if (m_server) {
            // The kept homes name kept databases.
            const QString tag = u"%1_%2"_s.arg(QString(scenario.name).remove(u'-')).arg(workshop);
            korvo::test::useServerDatabase(kept, m_server->keep(home, tag));
            korvo::test::useServerDatabase(kept + u".before"_s,
                                           m_server->keep(m_work + u"/base"_s, tag + u"_before"_s));
        }
        say(u"FAIL %1 (seed %2, workshop %3): %4\n  the home is kept in %5"_s.arg(scenario.name)
                .arg(m_options.seed)
                .arg(workshop)
                .arg(problem, kept));
        return false;
    }

    // The empty start in folder, with its database.
    bool makeEmpty(const QString &folder)
    {
        return copyFolder(m_work + u"/empty"_s, folder) && (!m_server || m_server->make(folder));
    }
    // The prepared home copied to folder, with its database.
    bool copyHome(const QString &from, const QString &folder)
    {
        return copyFolder(from, folder) && (!m_server || m_server->make(folder, from));
    }

    Options m_options;
    QString m_work;
    ServerPlaces *m_server = nullptr;
    QProcessEnvironment m_environment;
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption scenarioOption(
        u"scenario"_s,
        u"demo, upgrade, check-reorder, order, receive, withdraw, copy-database or all"_s,
        u"name"_s, u"all"_s);
    const QCommandLineOption killsOption(u"kills"_s, u"kills per scenario"_s, u"n"_s, u"100"_s);
    const QCommandLineOption seedOption(u"seed"_s, u"random seed"_s, u"s"_s, u"1"_s);
    const QCommandLineOption perWorkshopOption(u"per-workshop"_s, u"kills per random workshop"_s,
                                               u"k"_s, u"10"_s);
    const QCommandLineOption korvoOption(u"korvo"_s, u"the korvo binary"_s, u"path"_s);
    const QCommandLineOption keepOption(u"keep"_s, u"where a failing home is kept"_s, u"dir"_s);
    const QCommandLineOption togetherOption(
        u"together"_s, u"instead of killing: n processes at once on one home"_s, u"n"_s, u"0"_s);
    const QCommandLineOption roundsOption(u"rounds"_s, u"rounds of --together"_s, u"n"_s, u"5"_s);
    parser.addOptions({scenarioOption, killsOption, seedOption, perWorkshopOption, korvoOption,
                       keepOption, togetherOption, roundsOption});
    parser.process(app);

    Options options;
    options.kills = parser.value(killsOption).toInt();
    options.seed = parser.value(seedOption).toUInt();
    options.perWorkshop = std::max(1, parser.value(perWorkshopOption).toInt());
    if (parser.isSet(korvoOption))
        options.korvo = parser.value(korvoOption);
    options.keep = parser.value(keepOption);
    options.together = parser.value(togetherOption).toInt();
    options.rounds = std::max(1, parser.value(roundsOption).toInt());

    // On the server: the places' databases there, or the reason why not (a skip, exit 77,
    // only by hand outside CI without a server).
    std::unique_ptr<ServerPlaces> server;
    if (korvo::test::onServer()) {
        const QString reason = korvo::test::serverUnavailableReason();
        if (!reason.isEmpty()) {
            say(u"SKIP: "_s + reason);
            const bool byHand = qEnvironmentVariableIsEmpty("KORVO_TEST_PG")
                && qEnvironmentVariableIsEmpty("KORVO_TEST_PG_ERROR")
                && qEnvironmentVariableIsEmpty("CI");
            return byHand ? 77 : 1;
        }
        server = std::make_unique<ServerPlaces>();
    }
    QTemporaryDir work;
    if (!work.isValid() || !QDir().mkpath(work.path() + u"/empty"_s))
        return 2;
    KillTest test(options, work.path(), server.get());
    const QString wanted = parser.value(scenarioOption);
    bool any = false;
    for (const Scenario &scenario : scenarios()) {
        if (wanted != u"all"_s && wanted != scenario.name)
            continue;
        any = true;
        if (server && !runsOnServer(scenario)) {
            say(u"%1: not on the server"_s.arg(scenario.name));
            continue;
        }
        Tally tally;
        QElapsedTimer timer;
        timer.start();
        if (options.together > 1) {
            if (!scenario.repeatable) {
                if (wanted != u"all"_s) {
                    say(u"%1 adds up: the concurrency test runs it together"_s.arg(scenario.name));
                    return 2;
                }
                continue;
            }
            const bool held = test.runTogether(scenario, options.together, options.rounds, tally);
            say(u"%1: %2 rounds of %3 processes at once, %4 runs succeeded; %5 s; the home as "
                "after one run: %6"_s.arg(scenario.name)
                    .arg(tally.runs)
                    .arg(options.together)
                    .arg(tally.finished)
                    .arg(timer.elapsed() / 1000)
                    .arg(held ? u"held"_s : u"BROKEN"_s));
            if (!held)
                return 1;
            continue;
        }
        const bool held = test.run(scenario, tally);
        say(u"%1: %2 runs, %3 killed, %4 finished first; after the kill %5 as before, %6 complete, "
            "%7 partly written; %8 s; invariants %9"_s.arg(scenario.name)
                .arg(tally.runs)
                .arg(tally.killed)
                .arg(tally.finished)
                .arg(tally.untouched)
                .arg(tally.complete)
                .arg(tally.partly)
                .arg(timer.elapsed() / 1000)
                .arg(held ? u"held"_s : u"BROKEN"_s));
        if (!held)
            return 1;
    }
    if (!any) {
        say(u"no scenario named %1"_s.arg(wanted));
        return 2;
    }
    return 0;
}
