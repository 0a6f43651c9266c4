/*
 * Checks that LocalSettings keeps twenty numbered text entries and stores them in a file Korvo.cfg
 * inside a given folder. The file holds one entry per line, with CRLF breaks and Windows-1252
 * bytes. init gives each test a fresh temporary folder, so no file carries over from one test to
 * the next. The tests set entries, call read or write with that folder, and then compare either
 * the entries or the raw bytes of the file.
 */
#include "core/shell/localsettings.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using korvo::core::LocalSettings;

class TestLocalSettings final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void read_takesFirst20Lines_data();
    void read_takesFirst20Lines();
    void read_missingFile_clearsEntries();
    void write_20LinesCrLfWindows1252();
    void write_missingFolder_failsSilently();
    void entries_outsideRangeIgnored();

private:
    QString filePath() const { return m_dir->filePath(u"Korvo.cfg"_s); }
    void writeBytes(const QByteArray &bytes)
    {
        QFile file(filePath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestLocalSettings::initTestCase()
{
    // Test mode keeps QStandardPaths away from the real user's locations while the suite runs.
    QStandardPaths::setTestModeEnabled(true);
}

void TestLocalSettings::init()
{
    // Replacing the pointer deletes the previous test's folder together with its Korvo.cfg.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestLocalSettings::read_takesFirst20Lines_data()
{
    QTest::addColumn<int>("lineCount");
    // With 25 lines, the lines past the twentieth must be dropped; 20 is the exact fit; with 7
    // lines, the entries that have no line must come back empty.
    QTest::newRow("25 lines") << 25;
    QTest::newRow("20 lines") << 20;
    QTest::newRow("7 lines") << 7;
}

void TestLocalSettings::read_takesFirst20Lines()
{
    QFETCH(int, lineCount);
    QByteArray bytes;
    for (int i = 1; i <= lineCount; ++i)
        bytes += "Zeile " + QByteArray::number(i) + " \xFC\r\n";
    writeBytes(bytes);

    LocalSettings settings;
    // The 7-line row expects entry 20 to be empty afterwards, which shows that read clears the
    // entries the file does not reach instead of keeping their old values.
    settings.setEntry(20, u"alt"_s);
    settings.read(m_dir->path());
    for (int n = 1; n <= 20; ++n) {
        const QString expected = n <= lineCount ? u"Zeile %1 ü"_s.arg(n) : QString();
        QCOMPARE(settings.entry(n), expected);
    }
}

void TestLocalSettings::read_missingFile_clearsEntries()
{
    LocalSettings settings;
    settings.setEntry(6, u"150"_s);
    settings.read(m_dir->path());
    QCOMPARE(settings.entry(6), QString());
}

void TestLocalSettings::write_20LinesCrLfWindows1252()
{
    LocalSettings settings;
    settings.setEntry(1, u"Bestellung_Müller.fr3"_s);
    settings.setEntry(6, u"150"_s);
    // The newline inside this entry comes out as a space, so one entry cannot spill onto a second
    // line and shift the entries after it.
    settings.setEntry(11, u"/home/lager/scan\nner.txt"_s);
    settings.setEntry(20, u"€"_s);
    // The folder has a trailing slash here and none in the read below; both forms must reach the
    // same file.
    QVERIFY(settings.write(m_dir->path() + u'/'));

    QFile file(filePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    QCOMPARE(lines.size(), 21); // 20 lines and what follows the last break
    QCOMPARE(lines.at(0), QByteArray("Bestellung_M\xFCller.fr3\r"));
    // Entry 2 was never set and is written as an empty line.
    QCOMPARE(lines.at(1), QByteArray("\r"));
    QCOMPARE(lines.at(5), QByteArray("150\r"));
    QCOMPARE(lines.at(10), QByteArray("/home/lager/scan ner.txt\r"));
    // The euro sign is byte 0x80 in Windows-1252.
    QCOMPARE(lines.at(19), QByteArray("\x80\r"));
    QCOMPARE(lines.at(20), QByteArray());

    LocalSettings again;
    again.read(m_dir->path());
    QCOMPARE(again.entry(1), u"Bestellung_Müller.fr3"_s);
    QCOMPARE(again.entry(20), u"€"_s);
}

void TestLocalSettings::write_missingFolder_failsSilently()
{
    LocalSettings settings;
    settings.setEntry(1, u"x"_s);
    // write returns false when the folder does not exist, and the next check shows that it does
    // not create the folder.
    QVERIFY(!settings.write(m_dir->filePath(u"fehlt"_s)));
    QVERIFY(!QFileInfo::exists(m_dir->filePath(u"fehlt"_s)));
}

void TestLocalSettings::entries_outsideRangeIgnored()
{
    LocalSettings settings;
    // Only the numbers 1 to 20 are stored; 0 and 21 are dropped, so the file below holds twenty
    // empty CRLF lines.
    settings.setEntry(0, u"a"_s);
    settings.setEntry(21, u"b"_s);
    QCOMPARE(settings.entry(0), QString());
    QCOMPARE(settings.entry(21), QString());
    QVERIFY(settings.write(m_dir->path()));
    QFile file(filePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("\r\n").repeated(20));
}

QTEST_GUILESS_MAIN(TestLocalSettings)
#include "tst_localsettings.moc"
