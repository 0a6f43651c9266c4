/*
 * Checks KorvoIni, which reads korvo.ini from a home folder and, when given one, from a database
 * folder whose values override the home file's key by key. read starts from defaults, so fields
 * set before a read that finds no file do not survive, and write followed by read restores each
 * field. init gives every test fresh home and db folders, each ending in '/', and writeIni puts
 * raw bytes into either, so tests control line endings and escapes.
 */
#include "core/shell/korvoini.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using korvo::core::KorvoIni;

class TestConfigIni final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void noFile_defaults();
    void databaseFolderValuesWin();
    void sameFolderOrServer_readOnce_data();
    void sameFolderOrServer_readOnce();
    void accessEnabled_data();
    void accessEnabled();
    void emptyAdminDefault_keepsBuiltIn();
    void variantValues_areReadAsText_data();
    void variantValues_areReadAsText();
    void write_readBack();

private:
    void writeIni(const QString &folder, const QByteArray &text)
    {
        QFile file(QDir(folder).filePath(u"korvo.ini"_s));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    // Held by pointer so that init can replace the folder, deleting the previous test's files with
    // it.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_home;
    QString m_db;
};

void TestConfigIni::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void TestConfigIni::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_home = m_dir->filePath(u"home"_s) + u'/';
    m_db = m_dir->filePath(u"db"_s) + u'/';
    QVERIFY(QDir().mkpath(m_home));
    QVERIFY(QDir().mkpath(m_db));
}

void TestConfigIni::noFile_defaults()
{
    KorvoIni ini;
    ini.accessControl = true;
    ini.NumBcode = 5;
    ini.read(m_home, m_db);
    const KorvoIni defaults;
    // The accessControl and NumBcode set above are reset by read even though no file exists.
    QVERIFY(!ini.accessControl);
    QCOMPARE(ini.NumBcode, 0);
    QCOMPARE(ini.adminPassword, defaults.adminPassword);
    // The built-in admin password is three characters long.
    QCOMPARE(ini.adminPassword.size(), 3);
    QCOMPARE(ini.masterPassword, defaults.masterPassword);
    QVERIFY(ini.updateUrl.isEmpty());
    QVERIFY(ini.databaseServer.isEmpty());
}

void TestConfigIni::databaseFolderValuesWin()
{
    writeIni(m_home,
             "[Access]\nEnabled=true\nMasterPassword=haus1\n"
             "[Labels]\nNumBcode=120\n[Update]\nUrl=http://127.0.0.1/Update.inf\n");
    writeIni(m_db, "[Access]\nMasterPassword=\n[Labels]\nNumBcode=4711\n");
    KorvoIni ini;
    // The db folder given without its trailing '/' is still found.
    ini.read(m_home, m_db.chopped(1));
    QVERIFY(ini.accessControl);              // only in the home file
    // An empty value in the db file overrides the home file's value, and that turns the master
    // password off.
    QCOMPARE(ini.masterPassword, QString()); // emptied there: disabled
    // NumBcode from the db file wins; accessControl and the update address, missing there, come
    // from home.
    QCOMPARE(ini.NumBcode, 4711);
    QCOMPARE(ini.updateUrl, u"http://127.0.0.1/Update.inf"_s);
}

void TestConfigIni::sameFolderOrServer_readOnce_data()
{
    QTest::addColumn<QString>("dbFolder");
    // Each row names a db folder that must not change the result: home itself without '/', a
    // server address, or a Windows folder; NumBcode keeps the home value 7.
    QTest::newRow("home without separator") << u"<home>"_s;
    QTest::newRow("server address") << u"postgresql://db/korvo"_s;
    QTest::newRow("Windows folder") << u"C:\\Daten\\"_s;
}

void TestConfigIni::sameFolderOrServer_readOnce()
{
    QFETCH(QString, dbFolder);
    dbFolder.replace(u"<home>"_s, m_home.chopped(1));
    writeIni(m_home, "[Labels]\nNumBcode=7\n");
    KorvoIni ini;
    ini.read(m_home, dbFolder);
    QCOMPARE(ini.NumBcode, 7);
}

void TestConfigIni::accessEnabled_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<bool>("accessControl");
    QTest::newRow("true") << QByteArray("true") << true;
    QTest::newRow("1") << QByteArray("1") << true;
    // "Ja" counts as on; text that is no recognised flag counts as off.
    QTest::newRow("ja") << QByteArray("Ja") << true;
    QTest::newRow("false") << QByteArray("false") << false;
    QTest::newRow("no") << QByteArray("no") << false;
    QTest::newRow("not a flag: off") << QByteArray("vielleicht") << false;
}

void TestConfigIni::accessEnabled()
{
    QFETCH(QByteArray, value);
    writeIni(m_home, "[Access]\nEnabled=" + value + "\n");
    KorvoIni ini;
    ini.read(m_home);
    QTEST(ini.accessControl, "accessControl");
}

void TestConfigIni::emptyAdminDefault_keepsBuiltIn()
{
    // An empty default admin password keeps the built-in one instead of leaving none.
    writeIni(m_home, "[Access]\nDefaultAdminPassword=\n");
    KorvoIni ini;
    ini.read(m_home);
    QCOMPARE(ini.adminPassword, KorvoIni().adminPassword);
    QVERIFY(!ini.adminPassword.isEmpty());
}

// A value written as @Variant(...) would make QSettings build the type its bytes name: a
// picture type ended a program without a window. Such values are plain text.
void TestConfigIni::variantValues_areReadAsText_data()
{
    QTest::addColumn<QByteArray>("value");
    // QDataStream bytes of a QPixmap (type 0x1001), and of an int 5.
    QTest::newRow("picture") << QByteArray("@Variant(\\0\\0\\x10\\x1\\0)");
    QTest::newRow("number") << QByteArray("@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x5)");
    QTest::newRow("quoted") << QByteArray("\"@Variant(\\0\\0\\x10\\x1\\0)\"");
}

void TestConfigIni::variantValues_areReadAsText()
{
    QFETCH(QByteArray, value);
    // CRLF line ends, with the same value under a text key and under a number key.
    writeIni(m_home, "[Access]\r\nMasterPassword=" + value + "\r\n[Labels]\r\nNumBcode="
                         + value + "\r\nEnabled=true\r\n");
    KorvoIni ini;
    ini.read(m_home);
    // The number key gets 0, and the text key keeps the literal, with the quotes removed in the
    // quoted row.
    QCOMPARE(ini.NumBcode, 0);
    QVERIFY2(ini.masterPassword.startsWith(u"@Variant("_s), qPrintable(ini.masterPassword));
}

void TestConfigIni::write_readBack()
{
    KorvoIni ini;
    ini.accessControl = true;
    ini.adminPassword = u"wks"_s;
    // An empty master password is written and read back as empty, not as the built-in default.
    ini.masterPassword = QString();
    ini.NumBcode = 99;
    ini.updateUrl = u"https://example.org/korvo/Update.inf"_s;
    ini.databaseServer = u"postgresql://db.werk.local/korvo"_s;
    QVERIFY(ini.write(m_home));

    KorvoIni back;
    back.read(m_home);
    QCOMPARE(back.accessControl, true);
    QCOMPARE(back.adminPassword, u"wks"_s);
    QCOMPARE(back.masterPassword, QString());
    QCOMPARE(back.NumBcode, 99);
    QCOMPARE(back.updateUrl, ini.updateUrl);
    QCOMPARE(back.databaseServer, ini.databaseServer);
}

QTEST_GUILESS_MAIN(TestConfigIni)
#include "tst_configini.moc"
