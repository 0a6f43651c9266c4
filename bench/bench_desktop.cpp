// Reading the desktop's three lists: the basket side (suppliers, split, and articles to
// order) and the backlog side (overdue and recent suppliers) over 100,000 articles and
// 50,000 backlog lines. Goal: both sides together under 20 ms.
//
//   bench_desktop [runs] [folder]
//
// On a machine busy with other work, the wall time mostly measures waiting for a core;
// the CPU column does not.

#include "benchdata.h"

#include "core/data/database.h"
#include "core/data/transaction.h"
#include "core/ordering/desktoplists.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <random>

using namespace Qt::StringLiterals;
using namespace korvo::core;
using korvo::bench::Timing;

namespace {

constexpr int kBacklogLines = 50000;

// 50,000 backlog lines over a few hundred suppliers, ordered over the last two years, a
// third of them complete.
bool fillBacklog(Database &db)
{
    if (db.tableExists(u"rstand"_s))
        return true;
    if (!db.ensureTableLike(u"rstand"_s, u"bank1"_s))
        return false;
    std::mt19937 rnd(4711);
    Transaction t(db);
    QSqlQuery q(db.connection());
    q.prepare(
        u"INSERT INTO rstand (Artikel, LFirma, Menge, LMenge, Bdatum) VALUES (?, ?, ?, ?, ?)"_s);
    const QDate today = QDate::currentDate();
    for (int i = 0; i < kBacklogLines; ++i) {
        const int menge = int(rnd() % 20 + 1);
        q.bindValue(0, u"Artikel %1"_s.arg(i));
        q.bindValue(1, u"Lieferant %1"_s.arg(rnd() % 300));
        q.bindValue(2, menge);
        q.bindValue(3, i % 3 == 0 ? menge : int(rnd() % menge));
        q.bindValue(4, today.addDays(-int(rnd() % 730)).toString(Qt::ISODate));
        if (!q.exec()) {
            std::fprintf(stderr, "insert failed: %s\n", qPrintable(q.lastError().text()));
            return false;
        }
    }
    return t.commit();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 20;
    QTemporaryDir temp;
    const QString folder = korvo::bench::articleFolder(argc, argv, temp);
    if (folder.isEmpty())
        return 1;
    Database db;
    if (!db.open(folder, Database::OpenMode::ExistingOnly) || !fillBacklog(db)) {
        std::fprintf(stderr, "cannot prepare: %s\n", qPrintable(db.lastError()));
        return 1;
    }

    QList<Timing> times;
    int suppliers = 0, articles = 0, backlog = 0;
    for (int i = 0; i < runs; ++i) {
        times.append(korvo::bench::timed([&] {
            const auto basket = desktoplists::readBasketSide(db);
            const auto open = desktoplists::readBacklogSide(db, QDate::currentDate(), 30);
            if (basket && open) {
                suppliers = int(basket->suppliers.size());
                articles = int(basket->articles.size());
                backlog = int(open->size());
            }
        }));
    }
    std::sort(times.begin(), times.end(),
              [](const Timing &a, const Timing &b) { return a.cpu < b.cpu; });
    const Timing &median = times.at(times.size() / 2);
    std::printf("desktop lists: %d suppliers, %d articles, %d backlog entries\n", suppliers,
                articles, backlog);
    std::printf("median of %d: %.1f ms wall, %.1f ms CPU (goal 20 ms)\n", runs, median.wall,
                median.cpu);
    korvo::bench::figure("desktop_lists", median.wall, "ms", 20);
    return 0;
}
