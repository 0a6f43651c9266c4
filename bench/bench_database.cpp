// Opening a database of 100,000 articles and reading every article record with all its
// fields. Goal: under 300 ms.
//
//   bench_database [runs] [folder] [key]
//
// On a machine busy with other work, the wall time mostly measures waiting for a core;
// the CPU column does not. `chrt -f 10 bench_database` gives the pass a core of its own.

#include "core/data/cursor.h"
#include "core/data/database.h"
#include "core/data/transaction.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSqlQuery>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <ctime>
#include <cstdio>
#include <random>

using namespace Qt::StringLiterals;
using namespace korvo::core;

namespace {

constexpr int kArticles = 100000;

bool buildDatabase(const QString &folder)
{
    Database db;
    if (!db.open(folder) || !db.createInitialTables()) {
        std::fprintf(stderr, "cannot create: %s\n", qPrintable(db.lastError()));
        return false;
    }
    const QStringList kinds = {u"Schraube DIN 912"_s, u"Mutter DIN 934"_s, u"Kugellager"_s, u"Keilriemen"_s,
                               u"Sicherung"_s, u"Schütz"_s, u"Relais"_s, u"Leitung NYM-J"_s, u"Dichtung"_s,
                               u"Zylinder"_s, u"Magnetventil"_s, u"Näherungsschalter"_s};
    const QStringList sizes = {u"M4x10"_s, u"M6x20"_s, u"M8x30"_s, u"6204-2RS"_s, u"SPZ 1250"_s,
                               u"10A gG"_s, u"3x1,5"_s, u"24 V DC"_s, u"DN 50"_s, u"32x100"_s};
    const QStringList groups = {u"Verschraubungen"_s, u"Antriebe"_s, u"Elektronik"_s, u"Kabel"_s,
                                u"Pneumatik"_s, u"Sicherungen"_s};
    const QStringList makers = {u"Würth"_s, u"SKF"_s, u"Siemens"_s, u"Festo"_s, u"Phoenix Contact"_s, u"Optibelt"_s};
    const QStringList suppliers = {u"Elektro Huber GmbH"_s, u"Würth, Hahn Industriebedarf"_s,
                                   u"Lager & Antrieb KG"_s, u"Festo Vertrieb"_s, u"Müller Technik"_s};
    std::mt19937 rnd(2018);
    auto pick = [&](const QStringList &l) { return l.at(int(rnd() % l.size())); };

    Transaction t(db);
    QSqlQuery q(db.connection());
    q.prepare(u"INSERT INTO bank1 (Artikel, Bestnr, Gruppe, HFirma, LFirma, Bemerkung, Preis, Menge, LMenge, "
              "Bestand, Mindest, Nmenge, PE, BE, Bdatum, LDatum, Auftrag, VPE, Lagerplatz, Maschine, Memo, "
              "Barcode, Identnummer, Datengruppe, Data1, Data2) "
              "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s);
    const QDate base(2017, 1, 1);
    for (int i = 0; i < kArticles; ++i) {
        const bool detailed = i % 4 == 0;
        const QVariant none;
        QVariantList v = {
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
            1,
            u"R%1-F%2"_s.arg(rnd() % 40).arg(rnd() % 12),
            detailed ? QVariant(u"Presse %1"_s.arg(rnd() % 8)) : none,
            i % 20 == 0 ? QVariant(u"Bei Bestellung Zeichnung beilegen.\nAnsprechpartner: Hr. Kowalski"_s) : none,
            QString::number(4000000000000LL + i),
            detailed ? QVariant(u"ID-%1"_s.arg(i)) : none,
            detailed ? QVariant(u"Motor"_s) : none,
            detailed ? QVariant(u"%1 kW"_s.arg(rnd() % 30)) : none,
            detailed ? QVariant(u"400 V"_s) : none,
        };
        for (int k = 0; k < v.size(); ++k)
            q.bindValue(k, v.at(k));
        if (!q.exec()) {
            std::fprintf(stderr, "insert failed\n");
            return false;
        }
    }
    return t.commit();
}

// CPU time of the process: on a machine busy with other work the wall time also counts
// the waiting for a core.
double cpuMs()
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

enum class Pass { ForEachKeyOrder, ForEachArtikelOrder, FirstNext };

// Opens the database and reads every article record with every field.
bool measure(const QString &folder, Pass pass, Timing *t)
{
    QElapsedTimer timer;
    timer.start();
    const double cpu0 = cpuMs();
    qint64 values = 0;
    int records = 0;
    {
        Database db;
        if (!db.open(folder, Database::OpenMode::ExistingOnly))
            return false;
        Cursor articles(db, u"bank1.db"_s);
        const auto read = [&](const Record &r) {
            for (int i = 0; i < r.count(); ++i)
                values += r.value(i).isNull() ? 0 : 1;
            ++records;
            return true;
        };
        if (pass == Pass::FirstNext) {
            if (!articles.open())
                return false;
            for (bool more = articles.first(); more; more = articles.next())
                read(articles.record());
        } else {
            // Long passes walk in the table's primary order (Nr).
            if (pass == Pass::ForEachKeyOrder)
                articles.setOrder(Cursor::Order::Key);
            if (!articles.forEach(read))
                return false;
        }
    }
    t->wall = double(timer.nsecsElapsed()) / 1e6;
    t->cpu = cpuMs() - cpu0;
    return records == kArticles && values > 0;
}

bool report(const QString &folder, Pass pass, int runs, const char *label, double *meanWall)
{
    Timing warm;
    if (!measure(folder, pass, &warm)) // fills the file cache
        return false;
    double wall = 0, cpu = 0, best = 1e12;
    for (int i = 0; i < runs; ++i) {
        Timing t;
        if (!measure(folder, pass, &t))
            return false;
        wall += t.wall;
        cpu += t.cpu;
        best = std::min(best, t.wall);
    }
    std::printf("%-52s mean %7.1f ms wall (best %7.1f), %7.1f ms CPU\n", label, wall / runs, best, cpu / runs);
    if (meanWall)
        *meanWall = wall / runs;
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 5;

    // A folder as second argument keeps the database for another run.
    QTemporaryDir temp;
    const QString folder = argc > 2 ? QString::fromLocal8Bit(argv[2]) : temp.path();
    if (!QFileInfo::exists(folder + u"/korvo.sqlite"_s)) {
        QElapsedTimer build;
        build.start();
        if (!temp.isValid() || !buildDatabase(folder))
            return 1;
        std::printf("built %d articles in %.0f ms\n", kArticles, double(build.elapsed()));
    }

    std::printf("%d runs each, after one warm-up run:\n", runs);
    double mean = 0;
    // "key" as third argument: only the first pass (for profiling).
    const bool all = argc < 4 || qstrcmp(argv[3], "key") != 0;
    if (!report(folder, Pass::ForEachKeyOrder, runs, "open + read all, all fields (forEach, Nr order):", &mean)
        || (all && !report(folder, Pass::ForEachArtikelOrder, runs, "open + read all, all fields (forEach, Artikel order):", nullptr))
        || (all && !report(folder, Pass::FirstNext, runs, "open + read all, all fields (cursor first/next):", nullptr)))
        return 1;
    std::printf("goal: first line under 300 ms\n");
    return mean < 300.0 ? 0 : 2;
}
