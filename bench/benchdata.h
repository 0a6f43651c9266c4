#pragma once

// What the article benchmarks share: a database folder with a workshop's worth of
// articles, and the CPU clock.

#include "core/data/database.h"
#include "core/data/transaction.h"

#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <random>

namespace korvo::bench {

constexpr int kArticles = 100000;

// Creates the tables in folder and fills bank1 with count articles of varied names, order
// numbers, groups, suppliers (some of them lists), prices per piece and per 100, stock,
// packing units, storage places, barcodes and, for every fourth article, remark, machine,
// ident number and technical data, and the suppliers' addresses. The same seed gives the same articles on every run.
inline bool buildArticleDatabase(const QString &folder, int count = kArticles)
{
    using namespace Qt::StringLiterals;
    core::Database db;
    if (!db.open(folder) || !db.createInitialTables()) {
        std::fprintf(stderr, "cannot create: %s\n", qPrintable(db.lastError()));
        return false;
    }
    const QStringList kinds = {u"Schraube DIN 912"_s, u"Mutter DIN 934"_s, u"Kugellager"_s,
                               u"Keilriemen"_s,       u"Sicherung"_s,      u"Schütz"_s,
                               u"Relais"_s,           u"Leitung NYM-J"_s,  u"Dichtung"_s,
                               u"Zylinder"_s,         u"Magnetventil"_s,   u"Näherungsschalter"_s};
    const QStringList sizes = {u"M4x10"_s,  u"M6x20"_s, u"M8x30"_s,   u"6204-2RS"_s, u"SPZ 1250"_s,
                               u"10A gG"_s, u"3x1,5"_s, u"24 V DC"_s, u"DN 50"_s,    u"32x100"_s};
    const QStringList groups = {u"Verschraubungen"_s, u"Antriebe"_s,  u"Elektronik"_s,
                                u"Kabel"_s,           u"Pneumatik"_s, u"Sicherungen"_s};
    const QStringList makers = {u"Würth"_s,           u"SKF"_s,     u"Siemens"_s, u"Festo"_s,
                                u"Phoenix Contact"_s, u"Optibelt"_s};
    const QStringList suppliers = {u"Elektro Huber GmbH"_s, u"Würth, Hahn Industriebedarf"_s,
                                   u"Lager & Antrieb KG"_s, u"Festo Vertrieb"_s,
                                   u"Müller Technik"_s};
    std::mt19937 rnd(2018);
    auto pick = [&](const QStringList &l) { return l.at(int(rnd() % l.size())); };

    core::Transaction t(db);
    QSqlQuery q(db.connection());
    q.prepare(
        u"INSERT INTO bank1 (Artikel, Bestnr, Gruppe, HFirma, LFirma, Bemerkung, Preis, Menge, "
        u"LMenge, "
        "Bestand, Mindest, Nmenge, PE, BE, Bdatum, LDatum, Auftrag, VPE, Lagerplatz, Maschine, "
        "Memo, "
        "Barcode, Identnummer, Datengruppe, Data1, Data2) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s);
    const QDate base(2017, 1, 1);
    for (int i = 0; i < count; ++i) {
        const bool detailed = i % 4 == 0;
        const QVariant none;
        const QVariantList v = {
            QString(pick(kinds) + u' ' + pick(sizes) + u" #"_s + QString::number(i)),
            u"%1-%2"_s.arg(rnd() % 9000 + 1000).arg(i),
            pick(groups),
            pick(makers),
            pick(suppliers),
            detailed ? QVariant(u"Regal links, nur für Anlage 3 verwenden"_s) : none,
            double(rnd() % 2000000) / 10000.0,
            i % 50 == 0 ? QVariant(int(rnd() % 20 + 1)) : QVariant(0),
            0,
            int(rnd() % 200),
            int(rnd() % 20),
            int(rnd() % 50),
            i % 10 == 0 ? 100 : 1,
            int(rnd() % 10 + 1),
            base.addDays(int(rnd() % 2500)).toString(Qt::ISODate),
            u"1999-01-01"_s,
            QString::number(rnd() % 30),
            i % 7 == 0 ? 50 : 1,
            u"R%1-F%2"_s.arg(rnd() % 40).arg(rnd() % 12),
            detailed ? QVariant(u"Presse %1"_s.arg(rnd() % 8)) : none,
            i % 20 == 0
                ? QVariant(u"Bei Bestellung Zeichnung beilegen.\nAnsprechpartner: Hr. Kowalski"_s)
                : none,
            QString::number(4000000000000LL + i),
            detailed ? QVariant(u"ID-%1"_s.arg(i)) : none,
            detailed ? QVariant(u"Motor"_s) : none,
            detailed ? QVariant(u"%1 kW"_s.arg(rnd() % 30)) : none,
            detailed ? QVariant(u"400 V"_s) : none,
        };
        for (int k = 0; k < v.size(); ++k)
            q.bindValue(k, v.at(k));
        if (!q.exec()) {
            std::fprintf(stderr, "insert failed: %s\n", qPrintable(q.lastError().text()));
            return false;
        }
    }
    // The suppliers have their addresses, as in a workshop's address book.
    q.prepare(u"INSERT INTO adress (Lieferant) VALUES (?)"_s);
    for (const QString &supplier : suppliers) {
        q.bindValue(0, supplier);
        if (!q.exec())
            return false;
    }
    return t.commit();
}

// CPU time of the process: on a machine busy with other work the wall time also counts
// the waiting for a core.
inline double cpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

struct Timing
{
    double wall = 0;
    double cpu = 0;
};

// One figure for scripts/bench.sh --json: a line "@figure {...}" that the script collects
// (name, value, unit, goal), so that every run can be compared with the last.
inline void figure(const char *name, double value, const char *unit, double goal)
{
    std::printf("@figure {\"name\": \"%s\", \"value\": %.1f, \"unit\": \"%s\", \"goal\": %.1f}\n",
                name, value, unit, goal);
    std::fflush(stdout);
}

inline Timing timed(const std::function<void()> &work)
{
    QElapsedTimer timer;
    timer.start();
    const double cpu0 = cpuMs();
    work();
    return {double(timer.nsecsElapsed()) / 1e6, cpuMs() - cpu0};
}

// Runs pass runs + 1 times, each inside a transaction that is rolled back so that every run
// starts from the same data; the first run warms up. Prints mean and best wall time and the
// mean CPU time; false when a run failed.
inline bool reportRolledBack(const char *label, int runs, korvo::core::Database &db,
                             const std::function<bool()> &pass)
{
    double wall = 0, cpu = 0, best = 1e9;
    for (int i = 0; i <= runs; ++i) {
        if (!db.begin())
            return false;
        bool ok = true;
        const Timing t = timed([&] { ok = pass(); });
        db.rollback();
        if (!ok) {
            std::fprintf(stderr, "%s failed: %s\n", label, qPrintable(db.lastError()));
            return false;
        }
        if (i == 0)
            continue; // warm-up
        wall += t.wall;
        cpu += t.cpu;
        best = std::min(best, t.wall);
    }
    std::printf("%-46s mean %7.2f ms wall (best %7.2f), %7.2f ms CPU\n", label, wall / runs, best,
                cpu / runs);
    return true;
}

// The database folder of a benchmark run: the folder given as second argument (kept for
// another run), else the temporary one or the subfolder of it; filled with kArticles articles
// when it holds no database yet. Empty when it cannot be made.
inline QString articleFolder(int argc, char **argv, const QTemporaryDir &temp,
                             const QString &subfolder = {})
{
    QString folder = temp.path();
    if (argc > 2)
        folder = QString::fromLocal8Bit(argv[2]);
    else if (!subfolder.isEmpty())
        folder += QLatin1Char('/') + subfolder;
    if (QFileInfo::exists(folder + QStringLiteral("/korvo.sqlite")))
        return folder;
    QElapsedTimer build;
    build.start();
    if (!temp.isValid() || !QDir().mkpath(folder) || !buildArticleDatabase(folder))
        return QString();
    std::printf("built %d articles in %.0f ms\n", kArticles, double(build.elapsed()));
    return folder;
}

// The small database folder beside the large one: kSmallArticles articles in a subfolder of
// the temporary folder. Empty when it cannot be made.
constexpr int kSmallArticles = 10000;
inline QString smallArticleFolder(const QTemporaryDir &temp)
{
    const QString folder = temp.path() + QStringLiteral("/small");
    if (!QDir().mkpath(folder) || !buildArticleDatabase(folder, kSmallArticles))
        return QString();
    return folder;
}

} // namespace korvo::bench
