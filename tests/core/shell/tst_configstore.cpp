#include "core/shell/config.h"
#include "core/shell/configstore.h"
#include "core/shell/language.h"
#include "core/shell/textfile.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using korvo::core::Config;
using korvo::core::ConfigStore;
using korvo::core::Language;
namespace textfile = korvo::core::textfile;

namespace {

// Passed to load as the admin password; with no file it ends up in PWort3.
const QString kAdmin = u"adm"_s;

// A bank6.cfg as an installed workshop has it: 186 lines, umlauts, a euro sign, Windows
// folders from the old installation.
QStringList workshopFile()
{
    // Positions the tests rely on, 1-based: 1 AufX, 18 font size, 19 AufFix, 20 AufVar, 21
    // Besteller, 24 font family, 25 DrArt, 41 and 44-46 Rwarn, 49 font colour, 50 database folder,
    // 51-90 cost centres, 91-130 main groups, 131 FStrX, 158 Feld7, 162-164 Feld8 to Feld10, 165
    // the stamp, 174 Sprache, 175 picture folder, 179 EFormat, 183 PWort2, 185 document folder,
    // 186 Esystem.
    QStringList l;
    for (const char *n : {"1500", "250", "1600", "1200", "1000", "1200", "200", "1200", "600",
                          "1200", "100", "450", "200", "350", "950", "1350", "10", "11"})
        l << QString::fromLatin1(n);
    l << u"BM-"_s << u"2417"_s << u"Müller"_s << u"15"_s << u"25"_s << u"Times New Roman"_s
      << u"FAPFAB1FA001GJJJdddd"_s;
    l << u"Stadtwerke Nordhafen GmbH"_s << u"Abteilung Instandhaltung"_s << u"Hafenstraße 12"_s
      << u"24937 Flensburg"_s << u" "_s << u" "_s;
    l << u"Jürgen Weiß"_s << u"0461 555-120"_s << u"0461 555-129"_s << QString() << u"40"_s
      << u"70"_s << u"Arial"_s;
    l << u"2000"_s << u"50"_s << u"21"_s << u"1650"_s << u"450"_s << u"21"_s << u"21"_s << u"21"_s;
    l << u"Mit freundlichen Grüßen"_s << u"einkauf@example.org"_s << u"clNavy"_s
      << u"C:\\Daten\\"_s;
    const QStringList costCentres = {u"4711 Werkstatt"_s, u"4712 Elektro"_s, u"4713 Fuhrpark"_s,
                                     u"Kleinteile bis 5 €"_s};
    // value(i) gives an empty string past the end of the list, so each list fills all 40 lines,
    // with blanks after the real entries.
    for (int i = 0; i < 40; ++i)
        l << costCentres.value(i);
    const QStringList groups = {u"Batterien"_s,       u"Beleuchtung"_s,    u"EDV"_s,
                                u"Elektronik"_s,      u"Installation"_s,   u"Kabel"_s,
                                u"Klemmen"_s,         u"Steckverbinder"_s, u"Sicherungen"_s,
                                u"Verschraubungen"_s, u"Werkzeug"_s,       u"Zeitrelais"_s,
                                u"Pneumatik"_s};
    for (int i = 0; i < 40; ++i)
        l << groups.value(i);
    for (const char *n :
         {"1650", "500",  "1650", "550",  "1650", "600",  "1650", "650", "1650", "700",
          "200",  "1300", "200",  "1350", "200",  "1400", "0",    "0",   "0",    "0"})
        l << QString::fromLatin1(n);
    l << u"Instandhaltung"_s << u"0461 555-120"_s << u"0461 555-129"_s << QString() << QString();
    l << u"X1"_s << u"Bemerkungen"_s << u"Lagerort"_s << u"100"_s << u"1500"_s << u"2600"_s;
    l << u"Maschine"_s << u"Hersteller"_s << u"Typnummer"_s << u"2018"_s;
    for (const char *n : {"1280", "0", "0", "2050", "0", "0", "0", "1"})
        l << QString::fromLatin1(n);
    l << u"1"_s << u"C:\\Daten\\Bilder\\"_s << u"Zebra ZD420"_s << u"Etikett_klein.fr3"_s
      << u"Landscape"_s << u"La"_s << u"0"_s << u"0"_s;
    l << u"prod"_s << u"inst€"_s << u"Geheim"_s << u"C:\\Daten\\Dokumente\\"_s << u"2"_s;
    // This is the line count that every test assumes.
    Q_ASSERT(l.size() == 186);
    return l;
}

QByteArray cp1252File(const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += textfile::encodeCp1252(line) + "\r\n";
    return bytes;
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    file.write(bytes);
}

void writeFile(const QString &path, const QStringList &lines)
{
    writeBytes(path, cp1252File(lines));
}

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Line n (1-based) replaced.
QStringList withLine(QStringList lines, int n, const QString &value)
{
    lines[n - 1] = value;
    return lines;
}

} // namespace

class TestConfigStore final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void noFile_appliesDefaultsInGerman_data();
    void noFile_appliesDefaultsInGerman();
    void workshopFile_savedUnchanged_isByteForByte();
    void fileEndingEarly_keepsValuesOfMissingLines_data();
    void fileEndingEarly_keepsValuesOfMissingLines();
    void oldFile_savedWithAll186LinesAndStamp();
    void captionRules_data();
    void captionRules();
    void listLines_cutTo40AndEmptyLinesSkipped();
    void sprache_data();
    void sprache();
    void eformatOtherThanPoOrLa_becomesPo();
    void lineWithoutNumber_keepsValueAndReadsOn();
    void negativeOrderCounter_ignoredAndStableOverSave();
    void rwarn_lastLineReadWins_data();
    void rwarn_lastLineReadWins();
    void fontFallback_data();
    void fontFallback();
    void folders_data();
    void folders();
    void pfadIsHome_noCopyAndFileSurvives_data();
    void pfadIsHome_noCopyAndFileSurvives();
    void pfadElsewhere_valuesThereWinAndSaveCopies();
    void orderCounter_data();
    void orderCounter();
    void unreadableFile_neverOverwritten_data();
    void unreadableFile_neverOverwritten();
    void encodings_data();
    void encodings();
    void charactersOutsideWindows1252_survivesSave();
    void damagedFile_isNamedOldFileIsNot_data();
    void damagedFile_isNamedOldFileIsNot();
    void lineBreakInValue_staysOnItsLine();
    void homeNotWritable_saveReportsFailure();
    void sharedCopyNotWritable_saveReportsFailure();

private:
    QString homeFile() const { return m_home + u"bank6.cfg"_s; }
    // Every test loads with the same admin password.
    void load() { m_store->load(m_home, kAdmin); }

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_home;
    QString m_shared;
    std::unique_ptr<Language> m_language;
    std::unique_ptr<Config> m_config;
    std::unique_ptr<ConfigStore> m_store;
};

void TestConfigStore::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void TestConfigStore::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_home = m_dir->filePath(u"home"_s) + u'/';
    m_shared = m_dir->filePath(u"shared"_s) + u'/';
    QVERIFY(QDir().mkpath(m_home));
    QVERIFY(QDir().mkpath(m_shared));
    m_language = std::make_unique<Language>();
    m_config = std::make_unique<Config>();
    m_store = std::make_unique<ConfigStore>(*m_config, *m_language);
}

void TestConfigStore::cleanup()
{
    // Released in reverse order of creation: the store built on Config and Language goes before
    // them, and the temporary folder goes last.
    m_store.reset();
    m_config.reset();
    m_language.reset();
    m_dir.reset();
}

void TestConfigStore::noFile_appliesDefaultsInGerman_data()
{
    QTest::addColumn<bool>("emptyFile");
    QTest::newRow("no file") << false;
    QTest::newRow("empty file") << true;
}

void TestConfigStore::noFile_appliesDefaultsInGerman()
{
    QFETCH(bool, emptyFile);
    // An empty file counts as found but not as a read failure, and both rows must give the same
    // defaults.
    if (emptyFile)
        writeBytes(homeFile(), QByteArray());
    load();
    const Config &c = *m_config;
    QCOMPARE(m_store->fileFound(), emptyFile);
    QVERIFY(!m_store->readFailed());
    QCOMPARE(c.AufFix, u"EL/"_s);
    QCOMPARE(c.AufVar, 1000);
    QCOMPARE(c.Besteller, u"Elektro"_s);
    QCOMPARE(c.DrArt, u"FAPFAB1FA001xxxxddddd"_s);
    // The default DrArt has 21 characters.
    QCOMPARE(c.DrArt.size(), 21);
    // A German start gets German captions and main groups: the groups the articles use.
    QCOMPARE(c.Feld6, u"Bemerkungen"_s);
    QCOMPARE(c.Feld8, u"Sonstiges"_s);
    QCOMPARE(c.Feld10, u"Identnummer"_s);
    QCOMPARE(c.Hauptgruppen.size(), 12);
    QCOMPARE(c.Hauptgruppen.first(), u"Batterien"_s);
    QCOMPARE(c.Hauptgruppen.last(), u"Zeitrelais"_s);
    QVERIFY(c.Kostenstellen.isEmpty());
    QCOMPARE(c.EFormat, u"Po"_s);
    QCOMPARE(c.Esystem, 1);
    QCOMPARE(c.Sprache, 1);
    // load switched the Language to the one that Sprache names.
    QCOMPARE(m_language->active(), 1);
    QCOMPARE(c.Gversion, u"2018"_s);
    QCOMPARE(c.PWort3, kAdmin);
    // DBPfad defaults to the home folder, ending in '/'.
    QCOMPARE(c.DBPfad, m_home);
    QCOMPARE(c.wer, QString());
    QCOMPARE(c.BestellerT, u"Elektro"_s);
    // Picture folder in the active language (German after the switch back), created.
    QCOMPARE(c.Bildpfad, m_home + u"Bilder/"_s);
    QCOMPARE(c.pfadDoc, m_home + u"Dokumente/"_s);
    QVERIFY(QFileInfo(c.Bildpfad).isDir());
    QVERIFY(QFileInfo(c.pfadDoc).isDir());
    QCOMPARE(c.fontColor, QColor(Qt::black));
    QVERIFY(c.fontBold);

    // The first save writes the defaults as they stand.
    QVERIFY(m_store->save());
    const std::optional<QStringList> saved = textfile::readLines(homeFile());
    QVERIFY(saved);
    QCOMPARE(saved->size(), 186);
    QCOMPARE(saved->at(90), u"Batterien"_s);
    QCOMPARE(saved->at(24), u"FAPFAB1FA001xxxxddddd"_s);
    // The counter goes to its own file as digits followed by CRLF.
    QCOMPARE(readBytes(m_home + u"auftrag.num"_s), QByteArray("1000\r\n"));
}

void TestConfigStore::workshopFile_savedUnchanged_isByteForByte()
{
    const QByteArray original = cp1252File(workshopFile());
    QVERIFY(original.contains('\x80')); // the euro sign in Windows-1252
    writeBytes(homeFile(), original);
    // Windows folders stay text: nothing may appear in the working folder.
    const QString previous = QDir::currentPath();
    // The temporary root becomes the working folder, so the entry check at the end sees anything
    // created there.
    QVERIFY(QDir::setCurrent(m_dir->path()));
    load();
    const Config &c = *m_config;
    QCOMPARE(c.Besteller, u"Müller"_s);
    // Only non-empty list lines count: 4 cost centres and 13 groups out of 40 lines each.
    QCOMPARE(c.Kostenstellen.size(), 4);
    QCOMPARE(c.Kostenstellen.last(), u"Kleinteile bis 5 €"_s);
    QCOMPARE(c.Hauptgruppen.size(), 13);
    QCOMPARE(c.PWort2, u"inst€"_s);
    QCOMPARE(c.Pfad, u"C:\\Daten\\"_s);
    // DBPfad keeps the Windows folder text exactly as written.
    QCOMPARE(c.DBPfad, u"C:\\Daten\\"_s);
    QCOMPARE(c.Bildpfad, u"C:\\Daten\\Bilder\\"_s);
    QCOMPARE(c.Esystem, 2);
    QCOMPARE(c.Feld10, u"Typnummer"_s);
    QCOMPARE(c.fontColor, QColor(0, 0, 128));

    QVERIFY(m_store->save());
    QVERIFY(QDir::setCurrent(previous));
    // A load and save with no change reproduces the file byte for byte, euro sign and CRLF
    // included.
    QCOMPARE(readBytes(homeFile()), original);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList({u"home"_s, u"shared"_s}));
}

void TestConfigStore::fileEndingEarly_keepsValuesOfMissingLines_data()
{
    QTest::addColumn<int>("lineCount");
    QTest::addColumn<QString>("gversion");
    QTest::addColumn<int>("fstrx");
    QTest::addColumn<QString>("feld7");
    QTest::addColumn<QString>("feld6");
    QTest::addColumn<int>("esystem");

    // Values before loading: FStrX 77, Feld7 "Regal"; the file has 1650, "Lagerort", 2.
    QTest::newRow("after 130") << 130 << QString() << 77 << u"Regal"_s << u"Bemerkungen"_s << 1;
    QTest::newRow("after 155") << 155 << QString() << 1650 << u"Regal"_s << u"Bemerkungen"_s << 1;
    QTest::newRow("after 156, inside a block")
        << 156 << QString() << 1650 << u"Regal"_s << u"Bemerkungen"_s << 1;
    QTest::newRow("after 164") << 164 << QString() << 1650 << u"Lagerort"_s << u"Bemerkungen"_s
                               << 1;
    QTest::newRow("after 185") << 185 << u"2018"_s << 1650 << u"Lagerort"_s << u"Bemerkungen"_s
                               << 1;
    QTest::newRow("complete") << 186 << u"2018"_s << 1650 << u"Lagerort"_s << u"Bemerkungen"_s << 2;
}

void TestConfigStore::fileEndingEarly_keepsValuesOfMissingLines()
{
    QFETCH(int, lineCount);
    QFETCH(QString, gversion);
    QFETCH(int, fstrx);
    QFETCH(QString, feld7);
    QFETCH(QString, feld6);
    QFETCH(int, esystem);

    writeFile(homeFile(), workshopFile().mid(0, lineCount));
    m_config->FStrX = 77;
    m_config->Feld7 = u"Regal"_s;
    load();
    QCOMPARE(m_config->Gversion, gversion);
    QCOMPARE(m_config->FStrX, fstrx);
    QCOMPARE(m_config->Feld7, feld7);
    QCOMPARE(m_config->Feld6, feld6);
    QCOMPARE(m_config->Esystem, esystem);
    QCOMPARE(m_config->Hauptgruppen.size(), 13);
    QCOMPARE(m_config->AufFix, u"BM-"_s);
}

void TestConfigStore::oldFile_savedWithAll186LinesAndStamp()
{
    // Rwarn from its last line, 46, is written on all four of its lines.
    writeFile(homeFile(), withLine(workshopFile(), 46, u"45"_s).mid(0, 130));
    load();
    QVERIFY(m_config->Gversion.isEmpty());
    QVERIFY(m_store->save());
    QCOMPARE(m_config->Gversion, u"2018"_s);
    const std::optional<QStringList> saved = textfile::readLines(homeFile());
    QVERIFY(saved);
    QCOMPARE(saved->size(), 186);
    QCOMPARE(saved->mid(40, 6),
             QStringList({u"45"_s, u"1650"_s, u"450"_s, u"45"_s, u"45"_s, u"45"_s}));
    QCOMPARE(saved->at(164), u"2018"_s);
    // Lines missing from the old file are written with values: indexes 179-180 as 0, and Sprache
    // at index 173 as 1.
    QCOMPARE(saved->mid(179, 2), QStringList({u"0"_s, u"0"_s}));
    QCOMPARE(saved->at(173), u"1"_s);
}

void TestConfigStore::captionRules_data()
{
    QTest::addColumn<QString>("feld8");
    QTest::addColumn<QString>("feld9");
    QTest::addColumn<QString>("feld10");
    QTest::addColumn<QString>("wantFeld8");
    QTest::addColumn<QString>("wantFeld9");
    QTest::addColumn<QString>("wantFeld10");

    // Empty captions take German defaults.
    QTest::newRow("all empty") << QString() << QString() << QString() << u"Sonstiges"_s
                               << u"Hersteller"_s << u"Identnummer"_s;
    // A Feld10 equal to Feld9 is replaced by its default, even when Feld9 itself got a default, as
    // the next row shows.
    QTest::newRow("Feld10 equals Feld9")
        << u"Maschine"_s << u"Typ"_s << u"Typ"_s << u"Maschine"_s << u"Typ"_s << u"Identnummer"_s;
    QTest::newRow("Feld10 equals defaulted Feld9")
        << u"M"_s << QString() << u"Hersteller"_s << u"M"_s << u"Hersteller"_s << u"Identnummer"_s;
    QTest::newRow("all set") << u"Anlage"_s << u"Marke"_s << u"Seriennr."_s << u"Anlage"_s
                             << u"Marke"_s << u"Seriennr."_s;
}

void TestConfigStore::captionRules()
{
    QFETCH(QString, feld8);
    QFETCH(QString, feld9);
    QFETCH(QString, feld10);
    QStringList lines = workshopFile();
    lines[161] = feld8;
    lines[162] = feld9;
    lines[163] = feld10;
    writeFile(homeFile(), lines);
    load();
    QTEST(m_config->Feld8, "wantFeld8");
    QTEST(m_config->Feld9, "wantFeld9");
    QTEST(m_config->Feld10, "wantFeld10");
}

void TestConfigStore::listLines_cutTo40AndEmptyLinesSkipped()
{
    QStringList lines = workshopFile();
    // 50 characters, cut to 40 when read.
    const QString fifty = u"Kostenstelle mit einem sehr langen Namen, 50 Zeich"_s;
    QCOMPARE(fifty.size(), 50);
    for (int i = 50; i < 130; ++i)
        lines[i].clear();
    lines[52] = fifty;               // line 53
    lines[89] = u"Letzte"_s;         // line 90
    lines[90 + 39] = u"Gruppe 40"_s; // line 130
    writeFile(homeFile(), lines);
    load();
    QCOMPARE(m_config->Kostenstellen, QStringList({fifty.left(40), u"Letzte"_s}));
    QCOMPARE(m_config->Hauptgruppen, QStringList({u"Gruppe 40"_s}));

    // Written back as the first lines of their lists.
    const QStringList out = m_store->lines();
    QCOMPARE(out.at(50), fifty.left(40));
    QCOMPARE(out.at(51), u"Letzte"_s);
    QCOMPARE(out.at(52), QString());
    QCOMPARE(out.at(90), u"Gruppe 40"_s);
    QCOMPARE(out.at(129), QString());
    QCOMPARE(out.at(130), u"1650"_s);
}

void TestConfigStore::sprache_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("sprache");

    // The unknown numbers 7 and 0 fall back to 1; 2 and 3 are kept, and the Language follows them.
    QTest::newRow("7") << u"7"_s << 1;
    QTest::newRow("0") << u"0"_s << 1;
    QTest::newRow("English") << u"2"_s << 2;
    QTest::newRow("User") << u"3"_s << 3;
}

void TestConfigStore::sprache()
{
    QFETCH(QString, line);
    QFETCH(int, sprache);
    writeFile(homeFile(), withLine(workshopFile(), 174, line));
    load();
    QCOMPARE(m_config->Sprache, sprache);
    QCOMPARE(m_language->active(), sprache);
}

void TestConfigStore::eformatOtherThanPoOrLa_becomesPo()
{
    // Only Po and La are kept; anything else, such as Quer, becomes Po.
    writeFile(homeFile(), withLine(workshopFile(), 179, u"Quer"_s));
    load();
    QCOMPARE(m_config->EFormat, u"Po"_s);
}

void TestConfigStore::lineWithoutNumber_keepsValueAndReadsOn()
{
    QStringList lines = workshopFile();
    lines[0] = u"abc"_s;   // AufX
    lines[19] = u"12x"_s;  // AufVar
    lines[40] = QString(); // Rwarn and its repetitions
    lines[43] = lines[44] = lines[45] = u"x"_s;
    lines[130] = u"1,5"_s;     // FStrX
    lines[173] = u"deutsch"_s; // Sprache
    lines[185] = u" "_s;       // Esystem
    writeFile(homeFile(), lines);
    m_config->Rwarn = 14;
    load();
    const Config &c = *m_config;
    // Each field whose line holds no number keeps its value from before the load, as Rwarn's 14,
    // set above, shows.
    QCOMPARE(c.AufX, 1500);
    QCOMPARE(c.AufVar, 1000);
    QCOMPARE(c.Rwarn, 14);
    QCOMPARE(c.FStrX, 0);
    QCOMPARE(c.Sprache, 1);
    QCOMPARE(c.Esystem, 1);
    // Reading went on behind each of them.
    QCOMPARE(c.AufY, 250);
    QCOMPARE(c.Besteller, u"Müller"_s);
    QCOMPARE(c.FStrY, 500);
    QCOMPARE(c.Bildpfad, u"C:\\Daten\\Bilder\\"_s);
    QCOMPARE(c.pfadDoc, u"C:\\Daten\\Dokumente\\"_s);
    // The kept AufX is written back in place of the bad text.
    QCOMPARE(m_store->lines().at(0), u"1500"_s);
}

void TestConfigStore::negativeOrderCounter_ignoredAndStableOverSave()
{
    QStringList lines = workshopFile();
    // A negative counter is not taken, so AufVar stays 1000.
    lines[19] = u"-200"_s; // AufVar
    writeFile(homeFile(), lines);
    load();
    QCOMPARE(m_config->AufVar, 1000);
    QVERIFY(m_store->save());
    // auftrag.num now holds the counter: the next start reads the same number.
    load();
    QCOMPARE(m_config->AufVar, 1000);
}

// Rwarn stands on line 41 and again on lines 44-46: each is read, the last number wins.
void TestConfigStore::rwarn_lastLineReadWins_data()
{
    QTest::addColumn<QStringList>("values"); // lines 41, 44, 45, 46
    QTest::addColumn<int>("lineCount");
    QTest::addColumn<int>("expected");
    QTest::newRow("all equal") << QStringList{u"21"_s, u"21"_s, u"21"_s, u"21"_s} << 186 << 21;
    QTest::newRow("line 46 differs")
        << QStringList{u"21"_s, u"21"_s, u"21"_s, u"60"_s} << 186 << 60;
    QTest::newRow("line 44 differs")
        << QStringList{u"21"_s, u"45"_s, u"x"_s, QString()} << 186 << 45;
    QTest::newRow("only line 41") << QStringList{u"21"_s, u"x"_s, u"x"_s, u"x"_s} << 186 << 21;
    QTest::newRow("file ends at 45") << QStringList{u"21"_s, u"33"_s, u"34"_s, u"99"_s} << 45 << 34;
}

void TestConfigStore::rwarn_lastLineReadWins()
{
    QFETCH(QStringList, values);
    QFETCH(int, lineCount);
    QFETCH(int, expected);
    QStringList lines = workshopFile();
    lines[40] = values.at(0);
    lines[43] = values.at(1);
    lines[44] = values.at(2);
    lines[45] = values.at(3);
    writeFile(homeFile(), lines.mid(0, lineCount));
    load();
    QCOMPARE(m_config->Rwarn, expected);
}

void TestConfigStore::fontFallback_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("colour");
    QTest::addColumn<QString>("size");
    QTest::addColumn<bool>("fallback");
    QTest::addColumn<QColor>("expectedColour");

    const QColor black(Qt::black);
    // Colour names match in any case, and clWindowText counts as black.
    QTest::newRow("default") << u"Arial"_s << u"clblack"_s << u"10"_s << false << black;
    QTest::newRow("name any case")
        << u"Arial"_s << u"CLRED"_s << u"12"_s << false << QColor(255, 0, 0);
    QTest::newRow("system text colour")
        << u"Arial"_s << u"clWindowText"_s << u"10"_s << false << black;
    // A decimal TColor is stored as BGR: 16711680 is 0xFF0000, which is blue.
    QTest::newRow("decimal TColor")
        << u"Arial"_s << u"16711680"_s << u"10"_s << false << QColor(0, 0, 255);
    // Hex $000080FF reads as blue 00, green 80, red FF, giving (255, 128, 0).
    QTest::newRow("hex TColor") << u"Arial"_s << u"$000080FF"_s << u"10"_s << false
                                << QColor(255, 128, 0);
    // A family does not need to be installed to be kept.
    QTest::newRow("family not installed here")
        << u"Korvo Hausschrift Pro"_s << u"clNavy"_s << u"9"_s << false << QColor(0, 0, 128);
    // An unknown colour, clNone, a system-colour number, a size not above 0 or a blank family
    // sends the whole font back to the default family, clBlack and 10.
    QTest::newRow("unknown colour") << u"Arial"_s << u"blau"_s << u"10"_s << true << black;
    QTest::newRow("unknown cl name") << u"Arial"_s << u"clBlau"_s << u"10"_s << true << black;
    QTest::newRow("clNone") << u"Arial"_s << u"536870911"_s << u"10"_s << true << black;
    QTest::newRow("system colour number")
        << u"Arial"_s << u"-16777208"_s << u"10"_s << true << black;
    QTest::newRow("size 0") << u"Verdana"_s << u"clRed"_s << u"0"_s << true << black;
    QTest::newRow("negative size") << u"Verdana"_s << u"clRed"_s << u"-8"_s << true << black;
    QTest::newRow("no family") << u"  "_s << u"clRed"_s << u"10"_s << true << black;
}

void TestConfigStore::fontFallback()
{
    QFETCH(QString, family);
    QFETCH(QString, colour);
    QFETCH(QString, size);
    QFETCH(bool, fallback);
    QFETCH(QColor, expectedColour);

    QStringList lines = withLine(workshopFile(), 24, family);
    lines = withLine(lines, 49, colour);
    lines = withLine(lines, 18, size);
    lines = withLine(lines, 25, u"xAPFAB1FA001GJJJdddd"_s);
    writeFile(homeFile(), lines);
    load();
    const Config &c = *m_config;
    QCOMPARE(c.fontColor, expectedColour);
    QVERIFY(!c.fontBold);
    if (fallback) {
        QCOMPARE(c.SFont, u"Arial"_s);
        QCOMPARE(c.SFarbe, u"clBlack"_s);
        QCOMPARE(c.Schrifth, 10);
        // Written back into the settings.
        const QStringList out = m_store->lines();
        QCOMPARE(out.at(23), u"Arial"_s);
        QCOMPARE(out.at(48), u"clBlack"_s);
        QCOMPARE(out.at(17), u"10"_s);
    } else {
        QCOMPARE(c.SFont, family);
        QCOMPARE(c.SFarbe, colour);
        QCOMPARE(c.Schrifth, size.toInt());
    }
}

void TestConfigStore::folders_data()
{
    QTest::addColumn<QString>("pfad");
    QTest::addColumn<QString>("sprache");
    QTest::addColumn<QString>("bildpfad");
    QTest::addColumn<QString>("pfadDoc");
    QTest::addColumn<QString>("wantDBPfad");
    QTest::addColumn<QString>("wantBildpfad");
    QTest::addColumn<QString>("wantPfadDoc");

    // "<home>" stands for the Korvo home.
    QTest::newRow("defaults, German") << QString() << u"1"_s << QString() << QString()
                                      << u"<home>"_s << u"<home>Bilder/"_s << u"<home>Dokumente/"_s;
    // The default picture folder follows the language; the document folder does not.
    QTest::newRow("defaults, English")
        << QString() << u"2"_s << QString() << QString() << u"<home>"_s << u"<home>pictures/"_s
        << u"<home>Dokumente/"_s;
    // A missing trailing separator is added in the folder's own style.
    QTest::newRow("folders without separator")
        << u"/srv/korvo"_s << u"1"_s << u"/srv/bilder"_s << u"/srv/doku"_s << u"/srv/korvo/"_s
        << u"/srv/bilder/"_s << u"/srv/doku/"_s;
    // A server address gets no separator.
    QTest::newRow("server address")
        << u"postgresql://db.werk.local/korvo"_s << u"1"_s << u"/srv/bilder/"_s << u"/srv/doku/"_s
        << u"postgresql://db.werk.local/korvo"_s << u"/srv/bilder/"_s << u"/srv/doku/"_s;
    QTest::newRow("old Windows folders")
        << u"C:\\Daten"_s << u"1"_s << u"C:\\Daten\\Bilder"_s << u"C:\\Daten\\Doku"_s
        << u"C:\\Daten\\"_s << u"C:\\Daten\\Bilder\\"_s << u"C:\\Daten\\Doku\\"_s;
}

void TestConfigStore::folders()
{
    QFETCH(QString, pfad);
    QFETCH(QString, sprache);
    QFETCH(QString, bildpfad);
    QFETCH(QString, pfadDoc);
    QFETCH(QString, wantDBPfad);
    QFETCH(QString, wantBildpfad);
    QFETCH(QString, wantPfadDoc);
    QStringList lines = withLine(workshopFile(), 50, pfad);
    lines = withLine(lines, 174, sprache);
    lines = withLine(lines, 175, bildpfad);
    lines = withLine(lines, 185, pfadDoc);
    writeFile(homeFile(), lines);
    load();
    const auto expand = [this](QString path) { return path.replace(u"<home>"_s, m_home); };
    QCOMPARE(m_config->DBPfad, expand(wantDBPfad));
    QCOMPARE(m_config->Bildpfad, expand(wantBildpfad));
    QCOMPARE(m_config->pfadDoc, expand(wantPfadDoc));
    if (bildpfad.isEmpty())
        QVERIFY(QFileInfo(m_config->Bildpfad).isDir());
    if (pfadDoc.isEmpty())
        QVERIFY(QFileInfo(m_config->pfadDoc).isDir());
}

void TestConfigStore::pfadIsHome_noCopyAndFileSurvives_data()
{
    QTest::addColumn<bool>("trailingSlash");
    QTest::newRow("same text") << true;
    QTest::newRow("same folder, no separator") << false;
}

void TestConfigStore::pfadIsHome_noCopyAndFileSurvives()
{
    QFETCH(bool, trailingSlash);
    // Both rows name home itself, with and without '/', so no second copy is read.
    const QString pfad = trailingSlash ? m_home : m_home.chopped(1);
    const QStringList lines = withLine(workshopFile(), 50, pfad);
    writeFile(homeFile(), lines);
    writeBytes(m_home + u"auftrag.num"_s, "3000\r\n");
    load();
    QCOMPARE(m_config->AufVar, 3000);
    QVERIFY(m_store->save());
    QCOMPARE(readBytes(homeFile()), cp1252File(withLine(lines, 20, u"3000"_s)));
    QCOMPARE(readBytes(m_home + u"auftrag.num"_s), QByteArray("3000\r\n"));
}

void TestConfigStore::pfadElsewhere_valuesThereWinAndSaveCopies()
{
    const QString pfad = m_shared.chopped(1); // stored without separator
    writeFile(homeFile(), withLine(workshopFile(), 50, pfad));
    // The shared copy is an older file: its first 130 lines win, the rest stays from home.
    QStringList shared = withLine(workshopFile(), 50, pfad);
    // The shared copy's AufFix and Besteller differ from those in the home file.
    shared[18] = u"ZZ/"_s;
    shared[20] = u"Zentrallager"_s;
    writeFile(m_shared + u"bank6.cfg"_s, shared.mid(0, 130));
    writeBytes(m_home + u"auftrag.num"_s, "2000\r\n");
    writeBytes(m_shared + u"auftrag.num"_s, "2500\r\n");

    load();
    const Config &c = *m_config;
    QCOMPARE(c.AufFix, u"ZZ/"_s);
    QCOMPARE(c.Besteller, u"Zentrallager"_s);
    // BestellerT follows the loaded Besteller.
    QCOMPARE(c.BestellerT, u"Zentrallager"_s);
    QCOMPARE(c.FStrX, 1650);
    QCOMPARE(c.Gversion, u"2018"_s);
    // The shared folder's counter wins over home's.
    QCOMPARE(c.AufVar, 2500);
    // DBPfad gets its '/' back.
    QCOMPARE(c.DBPfad, m_shared);

    m_config->AufVar = 2501;
    QVERIFY(m_store->save());
    const QByteArray home = readBytes(homeFile());
    // The home file is saved with all 186 lines, the shared copy is byte-identical, and both
    // counters take the new value.
    QCOMPARE(home.count("\r\n"), 186);
    QCOMPARE(readBytes(m_shared + u"bank6.cfg"_s), home);
    QCOMPARE(readBytes(m_home + u"auftrag.num"_s), QByteArray("2501\r\n"));
    QCOMPARE(readBytes(m_shared + u"auftrag.num"_s), QByteArray("2501\r\n"));
}

void TestConfigStore::orderCounter_data()
{
    QTest::addColumn<QByteArray>("homeNum");
    QTest::addColumn<QByteArray>("sharedNum");
    QTest::addColumn<int>("aufVar");

    // bank6.cfg line 20 holds 2417; an empty column means no file.
    QTest::newRow("both: database folder's wins")
        << QByteArray("3001\r\n") << QByteArray("3105\r\n") << 3105;
    QTest::newRow("home only") << QByteArray("3001\r\n") << QByteArray() << 3001;
    // A shared counter without a line break is still read.
    QTest::newRow("database folder only") << QByteArray() << QByteArray("3105") << 3105;
    QTest::newRow("none") << QByteArray() << QByteArray() << 2417;
    QTest::newRow("no number") << QByteArray("abc\r\n") << QByteArray() << 2417;
    QTest::newRow("no number in the second")
        << QByteArray("3001\r\n") << QByteArray("x\r\n") << 3001;
    // A counter that cannot be read is never lowered: the highest number either file shows.
    QTest::newRow("letter after the number") << QByteArray("3234x\r\n") << QByteArray() << 3234;
    QTest::newRow("thousands separator") << QByteArray("3.234\r\n") << QByteArray() << 3234;
    QTest::newRow("NULs") << QByteArray(8, '\0') << QByteArray() << 2417;
    QTest::newRow("empty line") << QByteArray("\r\n") << QByteArray() << 2417;
    QTest::newRow("lower but broken") << QByteArray("1234x\r\n") << QByteArray() << 2417;
    QTest::newRow("readable and lower: as written")
        << QByteArray("1000\r\n") << QByteArray() << 1000;
}

void TestConfigStore::orderCounter()
{
    QFETCH(QByteArray, homeNum);
    QFETCH(QByteArray, sharedNum);
    writeFile(homeFile(), withLine(workshopFile(), 50, m_shared));
    if (!homeNum.isEmpty())
        writeBytes(m_home + u"auftrag.num"_s, homeNum);
    if (!sharedNum.isEmpty())
        writeBytes(m_shared + u"auftrag.num"_s, sharedNum);
    load();
    QTEST(m_config->AufVar, "aufVar");
    // A counter file that is present but holds nothing toInt reads as non-zero counts as broken,
    // and then unreadableCounter must be non-empty.
    const bool broken = (!homeNum.isEmpty() && !homeNum.trimmed().toInt())
        || (!sharedNum.isEmpty() && !sharedNum.trimmed().toInt());
    QCOMPARE(m_store->unreadableCounter().isEmpty(), !broken);
}

void TestConfigStore::unreadableFile_neverOverwritten_data()
{
    QTest::addColumn<bool>("asFolder");
    QTest::newRow("a folder") << true;
    QTest::newRow("no read permission") << false;
}

void TestConfigStore::unreadableFile_neverOverwritten()
{
    QFETCH(bool, asFolder);
    QByteArray original;
    if (asFolder) {
        QVERIFY(QDir().mkpath(homeFile()));
    } else {
        original = cp1252File(workshopFile());
        writeBytes(homeFile(), original);
        // Write-only, so the file exists but cannot be read.
        QVERIFY(QFile::setPermissions(homeFile(), QFileDevice::WriteOwner));
        QFile probe(homeFile());
        // Skips when the process reads files regardless of their permissions.
        if (probe.open(QIODevice::ReadOnly))
            QSKIP("Running with rights that read any file");
    }
    load();
    QVERIFY(m_store->fileFound());
    QVERIFY(m_store->readFailed());
    // Defaults are applied just as with no file.
    QCOMPARE(m_config->AufFix, u"EL/"_s);
    QCOMPARE(m_config->DBPfad, m_home);

    // Save refuses everything, so the unreadable file is not replaced by defaults.
    QVERIFY(!m_store->save());
    // Refused as a whole: not even the counter was written.
    QVERIFY(!QFileInfo::exists(m_home + u"auftrag.num"_s));
    if (asFolder) {
        QVERIFY(QFileInfo(homeFile()).isDir());
    } else {
        QVERIFY(
            QFile::setPermissions(homeFile(), QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        QCOMPARE(readBytes(homeFile()), original);
    }
}

void TestConfigStore::encodings_data()
{
    QTest::addColumn<QByteArray>("prefix");
    QTest::addColumn<bool>("utf8");
    QTest::newRow("Windows-1252") << QByteArray() << false;
    QTest::newRow("UTF-8") << QByteArray() << true;
    // A byte-order mark is recognised and dropped.
    QTest::newRow("UTF-8 with byte-order mark") << QByteArray("\xEF\xBB\xBF") << true;
}

void TestConfigStore::encodings()
{
    QFETCH(QByteArray, prefix);
    QFETCH(bool, utf8);
    const QStringList lines = workshopFile();
    QByteArray bytes = prefix;
    for (const QString &line : lines)
        bytes += (utf8 ? line.toUtf8() : textfile::encodeCp1252(line)) + "\r\n";
    writeBytes(homeFile(), bytes);
    load();
    QCOMPARE(m_config->Besteller, u"Müller"_s);
    QCOMPARE(m_config->An[2], u"Hafenstraße 12"_s);
    QCOMPARE(m_config->PWort2, u"inst€"_s);
    QCOMPARE(m_config->AufX, 1500);
    // Saved as Windows-1252 in every case.
    QVERIFY(m_store->save());
    // Every encoding is saved back as Windows-1252 bytes with no mark.
    QCOMPARE(readBytes(homeFile()), cp1252File(lines));
}

// A name typed on a UTF-8 system that Windows-1252 has no code for survives the save: the
// file is then written as UTF-8.
void TestConfigStore::charactersOutsideWindows1252_survivesSave()
{
    QByteArray bytes;
    for (const QString &line : withLine(workshopFile(), 21, u"Łukasz Dvořák"_s))
        bytes += line.toUtf8() + "\r\n";
    writeBytes(homeFile(), bytes);
    load();
    QVERIFY(m_store->save());
    // Reloading shows that the umlaut and euro lines survived beside the new name.
    load();
    QCOMPARE(m_config->Besteller, u"Łukasz Dvořák"_s);
    QCOMPARE(m_config->An[2], u"Hafenstraße 12"_s);
    QCOMPARE(m_config->PWort2, u"inst€"_s);
    // And one set in the program, in a file that was Windows-1252.
    m_config->Besteller = u"Zoë Ødegård Śliwa"_s;
    QVERIFY(m_store->save());
    load();
    QCOMPARE(m_config->Besteller, u"Zoë Ødegård Śliwa"_s);
}

// A batch run stops on a damaged bank6.cfg; an old installation's shorter file is whole.
void TestConfigStore::damagedFile_isNamedOldFileIsNot_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("problem"); // empty: whole
    const QByteArray whole = cp1252File(workshopFile());
    QTest::newRow("whole") << whole << QString();
    QTest::newRow("old file of 130 lines") << cp1252File(workshopFile().mid(0, 130)) << QString();
    // A missing final CRLF counts as no damage.
    QTest::newRow("whole without the last line break") << whole.chopped(2) << QString();
    QTest::newRow("empty") << QByteArray() << u"is empty"_s;
    // Line breaks alone count as empty.
    QTest::newRow("only line breaks") << QByteArray("\r\n\r\n") << u"is empty"_s;
    // Control bytes after the first line give the binary reason.
    QTest::newRow("binary") << QByteArray("1500\r\n\0\0\x01\xFF", 10) << u"binary"_s;
    // Ends four bytes into a line's text, which is reported as cut short.
    QTest::newRow("cut inside a line") << whole.left(whole.indexOf("Flensburg") + 4) << u"cut short"_s;
}

void TestConfigStore::damagedFile_isNamedOldFileIsNot()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, problem);
    writeBytes(homeFile(), bytes);
    load();
    if (problem.isEmpty()) {
        QCOMPARE(m_store->readProblem(), QString());
    } else {
        QVERIFY2(m_store->readProblem().contains(problem), qPrintable(m_store->readProblem()));
        // Every reason names the file.
        QVERIFY(m_store->readProblem().contains(u"bank6.cfg"_s));
    }
}

void TestConfigStore::lineBreakInValue_staysOnItsLine()
{
    writeFile(homeFile(), workshopFile());
    load();
    m_config->Besteller = u"Elektro\nWerkstatt"_s;
    m_config->An[0] = u"Firma\r\nAbteilung"_s;
    QVERIFY(m_store->save());
    load();
    // Each line-break character in a value becomes a space, so CRLF gives two spaces and the value
    // stays on its line.
    QCOMPARE(m_config->Besteller, u"Elektro Werkstatt"_s);
    QCOMPARE(m_config->An[0], u"Firma  Abteilung"_s);
    // The lines after the edited ones read as before.
    QCOMPARE(m_config->OfX, 15);
    QCOMPARE(m_config->Esystem, 2);
    QCOMPARE(m_config->Gversion, u"2018"_s);
}

void TestConfigStore::homeNotWritable_saveReportsFailure()
{
    load();
    // load created these two folders, and rmdir removes only empty folders, so they must go before
    // home.
    QVERIFY(QDir().rmdir(m_home + u"Bilder"_s));
    QVERIFY(QDir().rmdir(m_home + u"Dokumente"_s));
    QVERIFY(QDir().rmdir(m_home));
    QVERIFY(!m_store->save());
    // writeError names the file.
    QVERIFY(m_store->writeError().contains(u"bank6.cfg"_s));
    QVERIFY(!m_store->saveOrderNumber());
    // Save does not recreate the missing home folder.
    QVERIFY(!QFileInfo::exists(m_home));
}

// The database folder's copy wins at the next load: a copy that cannot be written fails
// the save and says so.
void TestConfigStore::sharedCopyNotWritable_saveReportsFailure()
{
    writeFile(homeFile(), withLine(workshopFile(), 50, m_shared));
    load();
    QVERIFY(QDir(m_shared).exists());
    // A link whose target lies in a missing folder makes the shared copy impossible to write.
    QVERIFY(QFile::link(m_dir->filePath(u"nowhere/bank6.cfg"_s), m_shared + u"bank6.cfg"_s));
    QVERIFY(!m_store->save());
    QVERIFY2(m_store->writeError().contains(u"bank6.cfg"_s), qPrintable(m_store->writeError()));
    // The home file is still there.
    QVERIFY(QFileInfo::exists(homeFile()));
}

QTEST_GUILESS_MAIN(TestConfigStore)
#include "tst_configstore.moc"
