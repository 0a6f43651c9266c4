// Loading bank6.cfg: writes a workshop's 186-line file (with auftrag.num and a database
// folder copy) to a temporary home and loads it repeatedly. Goal: under 5 ms per load.

#include "core/shell/config.h"
#include "core/shell/configstore.h"
#include "core/shell/language.h"
#include "core/shell/textfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>

using namespace Qt::StringLiterals;
using namespace korvo::core;

namespace {

// Builds the file line by line in a fixed order, with pfad written as one of the lines: 18
// numbers, 32 header strings, 40 and 40 list slots, 20 numbers, 15 strings, 8 numbers and 13
// closing strings give the 186 lines the output reports.
QStringList workshopFile(const QString &pfad)
{
    QStringList l;
    for (int v : {1500, 250, 1600, 1200, 1000, 1200, 200, 1200, 600, 1200, 100, 450, 200, 350, 950,
                  1350, 10, 11})
        l << QString::number(v);
    l << u"BM-"_s << u"2417"_s << u"Müller"_s << u"15"_s << u"25"_s << u"Times New Roman"_s
      << u"FAPFAB1FA001GJJJdddd"_s << u"Stadtwerke Nordhafen GmbH"_s
      << u"Abteilung Instandhaltung"_s << u"Hafenstraße 12"_s << u"24937 Flensburg"_s << u" "_s
      << u" "_s << u"Jürgen Weiß"_s << u"0461 555-120"_s << u"0461 555-129"_s << QString()
      << u"40"_s << u"70"_s << u"Arial"_s << u"2000"_s << u"50"_s << u"21"_s << u"1650"_s
      << u"450"_s << u"21"_s << u"21"_s << u"21"_s << u"Mit freundlichen Grüßen"_s
      << u"einkauf@example.org"_s << u"clNavy"_s << pfad;
    // Only the first 25 of the 40 slots get text (numbers 4700 to 4724), so the loader also reads
    // 15 empty lines.
    for (int i = 0; i < 40; ++i)
        l << (i < 25 ? u"Kostenstelle %1 Werkstatt €"_s.arg(4700 + i) : QString());
    // 30 of the 40 slots are filled and 10 are empty.
    for (int i = 0; i < 40; ++i)
        l << (i < 30 ? u"Hauptgruppe %1 Verschraubungen"_s.arg(i + 1) : QString());
    // Twenty steps from 1000 to 1950 in increments of 50.
    for (int i = 0; i < 20; ++i)
        l << QString::number(1000 + 50 * i);
    l << u"Instandhaltung"_s << u"0461 555-120"_s << u"0461 555-129"_s << u"Frei"_s << QString()
      << u"X1"_s << u"Bemerkungen"_s << u"Lagerort"_s << u"100"_s << u"1500"_s << u"2600"_s
      << u"Maschine"_s << u"Hersteller"_s << u"Typnummer"_s << u"2018"_s;
    for (int v : {1280, 0, 0, 2050, 0, 0, 0, 1})
        l << QString::number(v);
    l << u"1"_s << u"/srv/korvo/Bilder/"_s << u"Zebra ZD420"_s << u"Etikett_klein.fr3"_s
      << u"Landscape"_s << u"La"_s << u"0"_s << u"0"_s << u"prod"_s << u"inst"_s << u"Geheim"_s
      << u"/srv/korvo/Dokumente/"_s << u"2"_s;
    return l;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Defaults to 1000 loads; the mean below divides by this count.
    const int runs = argc > 1 ? QByteArray(argv[1]).toInt() : 1000;

    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    // The trailing slash matters because file names are appended directly, as in home +
    // "bank6.cfg".
    const QString home = dir.filePath(u"home"_s) + u'/';
    const QString shared = dir.filePath(u"shared"_s) + u'/';
    QDir().mkpath(home);
    QDir().mkpath(shared);
    // Both copies name the shared folder as their database folder, so a load from home can go on
    // to the copy there.
    const QStringList lines = workshopFile(shared);
    // The two auftrag.num files differ on purpose (2417 at home, 2418 shared), so the final check
    // can tell which one the load used.
    if (!textfile::writeLines(home + u"bank6.cfg"_s, lines)
        || !textfile::writeLines(shared + u"bank6.cfg"_s, lines)
        || !textfile::writeLines(home + u"auftrag.num"_s, {u"2417"_s})
        || !textfile::writeLines(shared + u"auftrag.num"_s, {u"2418"_s}))
        return 1;

    Language language;
    Config config;
    ConfigStore store(config, language);
    store.load(home, u"adm"_s); // warm-up: translator and file cache

    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < runs; ++i)
        store.load(home, u"adm"_s);
    // Total nanoseconds become milliseconds per load: for example, 2,000,000,000 ns over 1000 runs
    // gives 2 ms.
    const double ms = double(timer.nsecsElapsed()) / 1e6 / runs;
    std::printf("bank6.cfg load (home + database folder copy, 186 lines each): %d runs, "
                "mean %.3f ms per load (goal < 5 ms)\n",
                runs, ms);
    // Exit code 0 only when AufVar holds 2418, the number from the shared folder's auftrag.num, so
    // loads that never reach the database folder copy fail.
    return config.AufVar == 2418 ? 0 : 1;
}
