/*
 * Checks the text-file helpers: Windows-1252 encoding and decoding, the decode that tells UTF-8
 * from Windows-1252, line splitting, line-file reading and writing, the flushing write and
 * tabCell. Files from writeLines are Windows-1252 with CR LF after each line. When Windows-1252
 * would lose or change a character, the whole file is written as UTF-8 instead. readLines reads
 * either form back to the same lines. Every file test works in its own temporary folder.
 */
#include "core/shell/textfile.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
namespace textfile = korvo::core::textfile;

class TestTextFile final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void cp1252_allBytesRoundTrip();
    void encode_data();
    void encode();
    void decode_data();
    void decode();
    void splitLines_data();
    void splitLines();
    void readLines_missingOrFolder_givesNothing();
    void writeLines_crlfWindows1252();
    void writeLines_keepsWhatWindows1252CannotHold_data();
    void writeLines_keepsWhatWindows1252CannotHold();
    void writeLines_replacesWholeFile();
    void writeLines_missingFolder_fails();
    void writeAll_fullDevice_fails();
    void tabCell_data();
    void tabCell();
};

void TestTextFile::initTestCase()
{
    // Test mode points the standard writable locations at test folders, so no user settings are
    // touched.
    QStandardPaths::setTestModeEnabled(true);
}

// Each of the 256 bytes decodes to exactly one character and encodes back to itself, including
// bytes such as 0x80 that become characters outside Latin-1, here the euro sign.
void TestTextFile::cp1252_allBytesRoundTrip()
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    const QString text = textfile::decodeCp1252(all);
    QCOMPARE(text.size(), 256);
    QCOMPARE(text.at(0x80), QChar(0x20AC));
    QCOMPARE(text.at(0x9F), QChar(0x0178));
    QCOMPARE(text.at(0xFC), QChar(0xFC));
    QCOMPARE(textfile::encodeCp1252(text), all);
}

void TestTextFile::encode_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");

    // The literal is split because a C++ hex escape swallows every following hex digit, so \xDFe
    // would be read as one escape.
    QTest::newRow("umlauts and euro") << u"Grüße 5 €"_s
                                      << QByteArray("Gr\xFC\xDF"
                                                    "e 5 \x80");
    QTest::newRow("typographic quotes") << u"„Zitat“"_s << QByteArray("\x84Zitat\x93");
    // Ł and ź have no Windows-1252 code and become '?', while ó becomes F3.
    QTest::newRow("no code: one ? each") << u"Łódź"_s
                                         << QByteArray("?\xF3"
                                                       "d?");
    // The emoji is two UTF-16 units but gives a single '?', so encoding works per code point.
    QTest::newRow("outside the BMP: one ?") << u"a😀b"_s << QByteArray("a?b");
}

void TestTextFile::encode()
{
    QFETCH(QString, text);
    QTEST(textfile::encodeCp1252(text), "bytes");
}

void TestTextFile::decode_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");

    QTest::newRow("ASCII") << QByteArray("Werkstatt 4711") << u"Werkstatt 4711"_s;
    // These bytes are not valid UTF-8, so they are read as Windows-1252.
    QTest::newRow("Windows-1252") << QByteArray("M\xFCller \x80") << u"Müller €"_s;
    QTest::newRow("UTF-8") << QByteArray("M\xC3\xBCller \xE2\x82\xAC") << u"Müller €"_s;
    // The leading byte-order mark is dropped from the text.
    QTest::newRow("UTF-8 with byte-order mark")
        << QByteArray("\xEF\xBB\xBFM\xC3\xBCller") << u"Müller"_s;
    QTest::newRow("byte-order mark, ASCII") << QByteArray("\xEF\xBB\xBF"
                                                          "abc")
                                            << u"abc"_s;
    // A lone C3 at the end is not complete UTF-8, so the bytes are read as Windows-1252 and C3
    // shows as Ã.
    QTest::newRow("cut UTF-8 sequence at the end") << QByteArray("abc\xC3") << u"abcÃ"_s;
}

void TestTextFile::decode()
{
    QFETCH(QByteArray, bytes);
    QTEST(textfile::decode(bytes), "text");
}

void TestTextFile::splitLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");

    // Empty text has no lines, but a single break makes one empty line; a final break adds no
    // extra empty line.
    QTest::newRow("empty") << QString() << QStringList();
    QTest::newRow("CR LF, final break") << u"a\r\nb\r\n"_s << QStringList({u"a"_s, u"b"_s});
    QTest::newRow("no final break") << u"a\r\nb"_s << QStringList({u"a"_s, u"b"_s});
    QTest::newRow("empty lines kept")
        << u"a\r\n\r\n\r\nb\r\n"_s << QStringList({u"a"_s, QString(), QString(), u"b"_s});
    QTest::newRow("only a break") << u"\r\n"_s << QStringList({QString()});
    // LF alone and CR alone each end a line as well.
    QTest::newRow("LF and lone CR") << u"a\nb\rc"_s << QStringList({u"a"_s, u"b"_s, u"c"_s});
}

void TestTextFile::splitLines()
{
    QFETCH(QString, text);
    QTEST(textfile::splitLines(text), "lines");
}

void TestTextFile::readLines_missingOrFolder_givesNothing()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(!textfile::readLines(dir.filePath(u"fehlt.cfg"_s)));
    // A folder, like a missing file, gives nullopt rather than an empty list.
    QVERIFY(!textfile::readLines(dir.path()));
}

void TestTextFile::writeLines_crlfWindows1252()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"t.cfg"_s);
    QVERIFY(textfile::writeLines(path, {u"Müller"_s, QString(), u"5 €"_s}));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Every line, the last one included, ends in CR LF, and the empty middle line is kept.
    QCOMPARE(file.readAll(), QByteArray("M\xFCller\r\n\r\n5 \x80\r\n"));
    QCOMPARE(textfile::readLines(path),
             std::optional(QStringList({u"Müller"_s, QString(), u"5 €"_s})));
}

// Text that Windows-1252 would change (a '?' for a character it lacks, or bytes that read
// back as UTF-8) is written as UTF-8, so the next read gives every character back.
void TestTextFile::writeLines_keepsWhatWindows1252CannotHold_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QByteArray>("bytes");
    // Ł forces UTF-8 for the whole file, so the euro sign in the next line is written as E2 82 AC
    // instead of 80.
    QTest::newRow("Polish name") << QStringList{u"Łukasz Nowak"_s, u"5 €"_s}
                                 << QByteArray("\xC5\x81ukasz Nowak\r\n5 \xE2\x82\xAC\r\n");
    QTest::newRow("outside the BMP") << QStringList{u"Ventil \U0001F527"_s}
                                     << QByteArray("Ventil \xF0\x9F\x94\xA7\r\n");
    // "Ã¤" is C3 A4 in Windows-1252: valid UTF-8 for "ä".
    QTest::newRow("reads as UTF-8") << QStringList{u"Ã¤"_s}
                                    << QByteArray("\xC3\x83\xC2\xA4\r\n");
    // Written alone, the leading U+FEFF would look like a byte-order mark and be dropped on
    // reading, so a real mark goes before it and the line keeps its U+FEFF.
    QTest::newRow("begins with a byte-order mark")
        << QStringList{u"\uFEFFfrArtikel.fr3"_s}
        << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF" "frArtikel.fr3\r\n");
}

void TestTextFile::writeLines_keepsWhatWindows1252CannotHold()
{
    QFETCH(QStringList, lines);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"t.cfg"_s);
    QVERIFY(textfile::writeLines(path, lines));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QTEST(file.readAll(), "bytes");
    QCOMPARE(textfile::readLines(path), std::optional(lines));
}

void TestTextFile::writeLines_replacesWholeFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"t.cfg"_s);
    QVERIFY(textfile::writeLines(path, {u"1"_s, u"2"_s, u"3"_s, u"4"_s}));
    // The shorter second write leaves none of the first write's lines behind.
    QVERIFY(textfile::writeLines(path, {u"x"_s}));
    QCOMPARE(textfile::readLines(path), std::optional(QStringList({u"x"_s})));
    // No temporary files left beside it.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList({u"t.cfg"_s}));
}

void TestTextFile::writeLines_missingFolder_fails()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"fehlt/t.cfg"_s);
    // The folder is not created and no file appears.
    QVERIFY(!textfile::writeLines(path, {u"x"_s}));
    QVERIFY(!QFileInfo::exists(path));
}

// A full disk accepts the write into the file's buffer and fails only at the flush.
void TestTextFile::writeAll_fullDevice_fails()
{
    QFile full(u"/dev/full"_s);
    if (!full.open(QIODevice::WriteOnly))
        QSKIP("/dev/full is not available");
    // writeAll must report the failure that shows up only when the data is flushed.
    QVERIFY(!textfile::writeAll(full, QByteArray(100, 'x')));

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The same call on an ordinary file succeeds, so the failure above comes from the device.
    QFile file(dir.filePath(u"t.cfg"_s));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(textfile::writeAll(file, "1\r\n"));
}

// Tab, CR, LF, NUL and the other tested controls below 0x20 (01, 1B, 1F) each become one space, so
// the cell keeps its length and CR LF turns into two spaces; DEL (7F) and 85 stay as they are.
void TestTextFile::tabCell_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("cell");
    QTest::newRow("plain") << u"Müller & Söhne"_s << u"Müller & Söhne"_s;
    QTest::newRow("tab and line breaks") << u"a\tb\r\nc"_s << u"a b  c"_s;
    QTest::newRow("NUL") << u"Lager"_s + QChar(0) + u"6204"_s << u"Lager 6204"_s;
    QTest::newRow("other controls")
        << u"a"_s + QChar(0x01) + u"b"_s + QChar(0x1B) + QChar(0x1F) << u"a b  "_s;
    QTest::newRow("DEL and C1 stay")
        << u"a"_s + QChar(0x7F) + QChar(0x85) << u"a"_s + QChar(0x7F) + QChar(0x85);
}

void TestTextFile::tabCell()
{
    QFETCH(QString, value);
    QFETCH(QString, cell);
    QCOMPARE(textfile::tabCell(value), cell);
}

QTEST_GUILESS_MAIN(TestTextFile)
#include "tst_textfile.moc"
