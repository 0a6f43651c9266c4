/*
 * Tests ColumnStateSaver, which keeps a table header's column layout in an INI file under
 * GRID/SETTINGS as text in four '#'-separated parts: the column count, the widths, the logical
 * column at each visual position, and a visibility flag per column. Each test builds a fresh
 * nine-column Grid and a saver with a callback that sets default widths. restoreOnce applies the
 * stored layout, or the defaults when there is no usable file, and acts on its first call only.
 * save writes the header's current layout back. Damaged, cut-off or mismatched files give the
 * defaults, and a failed save reports its reason.
 */
#include "app/grid/columnstatesaver.h"

#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QSettings>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using korvo::app::ColumnStateSaver;
using korvo::core::ColumnState;

namespace {

// Nine columns, so setDefaults gives widths 50 to 58 and every stored text carries nine entries
// per list.
constexpr int kColumns = 9;

// A grid as a page has one: a view on a model with nine columns.
struct Grid
{
    Grid()
    {
        model.setColumnCount(kColumns);
        model.setRowCount(3);
        view.setModel(&model);
        view.resize(900, 300);
    }
    QHeaderView &header() { return *view.horizontalHeader(); }

    QStandardItemModel model;
    QTableView view;
};

// Each column gets a width set by its index, 50 + i, so a test can tell defaults (column 3 is 53)
// from a restored layout.
void setDefaults(QHeaderView &header)
{
    for (int i = 0; i < header.count(); ++i)
        header.resizeSection(i, 50 + i);
}

// Writes the bytes exactly as given, bypassing QSettings, so the saver can be handed files it did
// not write itself.
void writeRaw(const QString &path, const QByteArray &content)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(content);
}

} // namespace

class TestColumnStateSaver : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        // Each test gets its own temporary folder, so no file carries over between tests; the name
        // is the one the saver uses for grid 12.
        m_file = m_dir->filePath(ColumnStateSaver::fileName(12));
    }

    void fileName_isGridNumberIni() { QCOMPARE(ColumnStateSaver::fileName(12), u"grid12.ini"_s); }

    void savedLayoutWithHiddenColumn_survivesRestart()
    {
        {
            Grid grid;
            ColumnStateSaver saver(grid.header(), m_file, setDefaults);
            QVERIFY(!saver.restoreOnce()); // no file yet: defaults
            QCOMPARE(grid.header().sectionSize(3), 53);
            grid.header().resizeSection(2, 140);
            // visualIndex(8) finds where column 8 sits now; moving it to visual 0 gives the stored
            // order 8,0,1,...,7.
            grid.header().moveSection(grid.header().visualIndex(8), 0);
            grid.header().hideSection(2);
            QString error;
            QVERIFY2(saver.save(&error), qPrintable(error));
        }
        QSettings ini(m_file, QSettings::IniFormat);
        // Hidden column 2 keeps its width 140 in the widths list and is marked 0 in the last list.
        QCOMPARE(ini.value(u"GRID/SETTINGS"_s).toString(),
                 u"9#50,51,140,53,54,55,56,57,58#8,0,1,2,3,4,5,6,7#1,1,0,1,1,1,1,1,1"_s);

        // The next run: a new grid, defaults that differ, the stored layout wins.
        Grid grid;
        // Widths of 99 everywhere would show if these defaults were applied over the stored
        // layout.
        ColumnStateSaver saver(grid.header(), m_file, [](QHeaderView &h) {
            for (int i = 0; i < h.count(); ++i)
                h.resizeSection(i, 99);
        });
        QVERIFY(saver.restoreOnce());
        QVERIFY(grid.header().isSectionHidden(2));
        QCOMPARE(grid.header().logicalIndex(0), 8);
        QCOMPARE(grid.header().sectionSize(3), 53);
        // Capturing after a restore gives back the same text, so a save and restore round trip
        // loses nothing.
        QCOMPARE(ColumnStateSaver::capture(grid.header()).toText(),
                 u"9#50,51,140,53,54,55,56,57,58#8,0,1,2,3,4,5,6,7#1,1,0,1,1,1,1,1,1"_s);
        // Shown again, the hidden column comes back at its stored width.
        grid.header().showSection(2);
        QCOMPARE(grid.header().sectionSize(2), 140);
    }

    void capture_leavesHiddenColumnHidden()
    {
        Grid grid;
        grid.header().resizeSection(4, 77);
        grid.header().hideSection(4);
        // capture reports 77, the width the column had before it was hidden, while the header
        // itself reports 0 for it and the column stays hidden.
        QCOMPARE(ColumnStateSaver::capture(grid.header()).widths.at(4), 77);
        QVERIFY(grid.header().isSectionHidden(4));
        QCOMPARE(grid.header().sectionSize(4), 0);
    }

    void damagedFile_givesDefaults_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("empty file") << QByteArray();
        QTest::newRow("no GRID section") << QByteArray(
            "[OTHER]\nSETTINGS=9#1,1,1,1,1,1,1,1,1#0,1,2,3,4,5,6,7,8#1,1,1,1,1,1,1,1,1\n");
        QTest::newRow("empty value") << QByteArray("[GRID]\nSETTINGS=\n");
        QTest::newRow("garbage") << QByteArray("[GRID]\nSETTINGS=\"hello#world\"\n");
        QTest::newRow("cut off") << QByteArray("[GRID]\nSETTINGS=\"9#10,20,30\"\n");
        // Three columns stored for a nine-column grid do not fit and count as damage.
        QTest::newRow("other column count")
            << QByteArray("[GRID]\nSETTINGS=\"3#20,128,64#0,1,2#1,1,0\"\n");
        // A layout with no visible column is refused rather than applied.
        QTest::newRow("every column hidden") << QByteArray(
            "[GRID]\nSETTINGS=\"9#1,1,1,1,1,1,1,1,1#0,1,2,3,4,5,6,7,8#0,0,0,0,0,0,0,0,0\"\n");
        QTest::newRow("binary junk") << QByteArray("\x00\xff\xfe[GRID\x01=\x02", 12);
    }
    void damagedFile_givesDefaults()
    {
        QFETCH(QByteArray, content);
        writeRaw(m_file, content);
        Grid grid;
        grid.header().hideSection(1);
        ColumnStateSaver saver(grid.header(), m_file, setDefaults);
        // On damage restoreOnce returns false, yet the saver counts as restored with the defaults
        // applied.
        QVERIFY(!saver.restoreOnce());
        QVERIFY(saver.isRestored());
        QCOMPARE(grid.header().sectionSize(0), 50);
        QCOMPARE(grid.header().sectionSize(8), 58);
        // Nothing of the damaged text was applied.
        QCOMPARE(grid.header().logicalIndex(0), 0);
    }

    void valueWithoutQuotes_isRead()
    {
        // As another program writes it: QSettings reads the commas as a list.
        writeRaw(m_file,
                 "[GRID]\r\nSETTINGS=9#30,31,32,33,34,35,36,37,38#0,1,2,3,4,5,6,7,8#1,1,1,1,1,1,1,"
                 "1,0\r\n");
        Grid grid;
        ColumnStateSaver saver(grid.header(), m_file, setDefaults);
        QVERIFY(saver.restoreOnce());
        QCOMPARE(grid.header().sectionSize(5), 35);
        QVERIFY(grid.header().isSectionHidden(8));
    }

    void restoreOnce_appliesOnlyTheFirstTime()
    {
        Grid grid;
        ColumnStateSaver saver(grid.header(), m_file, setDefaults);
        saver.restoreOnce();
        grid.header().resizeSection(0, 222); // the user's change stays for the run
        // A layout written to the file after the first restore is not picked up: the second call
        // returns false and the width 222 stays.
        QVERIFY(
            ColumnStateSaver::writeFile(m_file, ColumnState::fromWidths(QList<int>(kColumns, 10))));
        QVERIFY(!saver.restoreOnce());
        QCOMPARE(grid.header().sectionSize(0), 222);
    }

    void save_intoMissingFolder_failsWithReason()
    {
        Grid grid;
        // The folder is never created, so the file cannot be opened for writing.
        ColumnStateSaver saver(grid.header(), m_dir->filePath(u"missing/grid12.ini"_s),
                               setDefaults);
        QString error;
        QVERIFY(!saver.save(&error));
        // The reason names the path, and no file is left behind.
        QVERIFY(error.contains(u"missing"_s));
        QVERIFY(!QFile::exists(m_dir->filePath(u"missing/grid12.ini"_s)));
    }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_file;
};

QTEST_MAIN(TestColumnStateSaver)
#include "tst_columnstatesaver.moc"
