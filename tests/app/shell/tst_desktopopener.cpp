/*
 * Tests how paths and addresses are handed to the desktop and how failures become user messages.
 * Each test gets a fresh temporary folder holding a small PDF file and a subfolder. The file,
 * http, https and mailto schemes are routed to a recorder, so no real program starts. Static
 * open() returns a numeric outcome. openWithDesktop() returns success and, on failure, posts
 * exactly one message through the scripted interface, using the caption given to the constructor.
 * errorText() turns an outcome code and a path into the German text shown.
 */
#include "core/shell/desktopopener.h"
#include "support/scripteduserinterface.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace Qt::StringLiterals;
using namespace korvo::core;

// Stands in for the desktop's default applications: records what was opened.
class UrlRecorder : public QObject
{
    Q_OBJECT

public:
    // Every URL handed over, in call order; init clears it so each test sees only its own calls.
    QList<QUrl> opened;

public slots:
    // QDesktopServices finds this slot by the name "open" given at registration, so it must stay a
    // slot taking a const QUrl reference.
    void open(const QUrl &url) { opened.append(url); }
};

class TestDesktopOpener : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void openWithDesktop_existingFileOrFolder_opensIt_data();
    void openWithDesktop_existingFileOrFolder_opensIt();
    void openWithDesktop_webAndMailAddresses_openAsUrls_data();
    void openWithDesktop_webAndMailAddresses_openAsUrls();
    void openWithDesktop_missing_showsCodeText_data();
    void openWithDesktop_missing_showsCodeText();
    void openWithDesktop_noApplication_showsFileName();
    void errorText_table_data();
    void errorText_table();

private:
    // Recreated in init and reset in cleanup, so each test starts with only the two entries init
    // creates.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Collects messages instead of showing them; reassigned in init so nothing carries over
    // between tests.
    ScriptedUserInterface m_ui;
    UrlRecorder m_recorder;
};

void TestDesktopOpener::initTestCase()
{
    // Keeps QStandardPaths away from the user's real locations for the whole run.
    QStandardPaths::setTestModeEnabled(true);
}

void TestDesktopOpener::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // The content is a single header line; the tests check existence and the path handed over,
    // never the content.
    QFile file(m_dir->filePath(u"Korvo_Bedienungsanleitung.pdf"_s));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("%PDF-1.4\n");
    QDir(m_dir->path()).mkdir(u"Dokumente"_s);
    m_ui = ScriptedUserInterface();
    m_recorder.opened.clear();
    // With these handlers registered, QDesktopServices::openUrl calls the recorder instead of
    // starting a program. The no-application test removes the file handler again to force a
    // failure.
    for (const char *scheme : {"file", "http", "https", "mailto"})
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &m_recorder, "open");
}

void TestDesktopOpener::cleanup()
{
    // Handlers are process-wide, so they are removed after every test rather than left pointing at
    // the recorder.
    for (const char *scheme : {"file", "http", "https", "mailto"})
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    m_dir.reset();
}

void TestDesktopOpener::openWithDesktop_existingFileOrFolder_opensIt_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("file") << u"Korvo_Bedienungsanleitung.pdf"_s;
    QTest::newRow("folder") << u"Dokumente"_s;
    // The trailing slash must still count as an existing folder and reach the handler.
    QTest::newRow("folder with trailing slash") << u"Dokumente/"_s;
}

void TestDesktopOpener::openWithDesktop_existingFileOrFolder_opensIt()
{
    QFETCH(QString, name);
    // Joined by hand rather than with filePath so that a trailing slash in the name survives into
    // the call.
    const QString path = m_dir->path() + QLatin1Char('/') + name;
    QVERIFY(DesktopOpener(m_ui).openWithDesktop(path));
    QVERIFY(m_ui.messages.isEmpty());
    QCOMPARE(m_recorder.opened.size(), 1);
    QVERIFY(m_recorder.opened.first().isLocalFile());
    // cleanPath on both sides drops the trailing slash, so "Dokumente/" and ".../Dokumente"
    // compare equal.
    QCOMPARE(QDir::cleanPath(m_recorder.opened.first().toLocalFile()), QDir::cleanPath(path));
}

void TestDesktopOpener::openWithDesktop_webAndMailAddresses_openAsUrls_data()
{
    QTest::addColumn<QString>("address");
    QTest::newRow("https") << u"https://example.org/korvo?lang=de"_s;
    QTest::newRow("mailto") << u"mailto:einkauf@example.org?subject=Bestellung"_s;
}

void TestDesktopOpener::openWithDesktop_webAndMailAddresses_openAsUrls()
{
    QFETCH(QString, address);
    // The recorded URL must equal QUrl(address), so query parts such as ?lang= and ?subject= pass
    // through unchanged.
    QCOMPARE(DesktopOpener::open(address), DesktopOpener::Opened);
    QCOMPARE(m_recorder.opened, QList<QUrl>{QUrl(address)});
}

void TestDesktopOpener::openWithDesktop_missing_showsCodeText_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    // The code column is what static open() returns. A file inside a missing folder reports 3,
    // like a missing folder, not 2.
    QTest::newRow("missing file") << u"fehlt.pdf"_s << 2 << u"Datei wurde nicht gefunden."_s;
    QTest::newRow("file in a missing folder")
        << u"nirgends/fehlt.pdf"_s << 3 << u"Verzeichnis wurde nicht gefunden."_s;
    QTest::newRow("missing folder") << u"Bilder/"_s << 3 << u"Verzeichnis wurde nicht gefunden."_s;
}

void TestDesktopOpener::openWithDesktop_missing_showsCodeText()
{
    QFETCH(QString, name);
    QFETCH(int, code);
    QFETCH(QString, text);
    const QString path = m_dir->path() + QLatin1Char('/') + name;
    QCOMPARE(DesktopOpener::open(path), code);
    // The second constructor argument becomes the caption of the one message shown.
    QVERIFY(!DesktopOpener(m_ui, u"Korvo 2018 - Materialmanagement"_s).openWithDesktop(path));
    QCOMPARE(m_ui.messages.size(), 1);
    QCOMPARE(m_ui.messages.first().text, text);
    QCOMPARE(m_ui.messages.first().caption, u"Korvo 2018 - Materialmanagement"_s);
    QCOMPARE(m_ui.messages.first().icon, UserInterface::Icon::None);
    // For a missing target nothing reaches any handler.
    QVERIFY(m_recorder.opened.isEmpty());
}

void TestDesktopOpener::openWithDesktop_noApplication_showsFileName()
{
    // No handler and no desktop to ask (offscreen): opening fails.
    QDesktopServices::unsetUrlHandler(u"file"_s);
    const QString path = m_dir->filePath(u"Korvo_Bedienungsanleitung.pdf"_s);
    QCOMPARE(DesktopOpener::open(path), DesktopOpener::NoAssociation);
    QVERIFY(!DesktopOpener(m_ui).openWithDesktop(path));
    // The user learns that no program could be reached, and for what.
    QCOMPARE(m_ui.messageTexts(),
             QStringList{u"Kein Programm gefunden, das "_s + path + u" öffnen kann."_s});
}

void TestDesktopOpener::errorText_table_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    // Codes with a fixed text return it verbatim whatever the path; code 1 has none and returns
    // the path itself; code 31 builds the path into a sentence.
    QTest::newRow("0")
        << 0
        << u"Zuwenig Speicher, ausführbare Datei war zerstört, Relokationswerte waren ungültig"_s;
    QTest::newRow("5")
        << 5
        << u"Fehler beim gemeinsamen Zugriff auf eine Datei im Netz oder Fehler beim Zugriff auf eine gesperrte Datei im Netz."_s;
    QTest::newRow("13") << 13 << u"Anwendung für MS-DOS 4.0."_s;
    QTest::newRow("19")
        << 19
        << u"Versuch, eine komprimierte ausführbare Datei zu laden. Die Datei muß dekomprimiert werden, bevor sie geladen werden kann."_s;
    QTest::newRow("20")
        << 20
        << u"Ungültige dynamische Linkbibliothek (DLL). Eine der DLLs, die benötigt wurde, um die Anwendung auszuführen, war beschädigt."_s;
    QTest::newRow("1 has no text") << 1 << u"/pfad/datei.txt"_s;
    QTest::newRow("31 names what it could not open")
        << 31 << u"Kein Programm gefunden, das /pfad/datei.txt öffnen kann."_s;
}

void TestDesktopOpener::errorText_table()
{
    QFETCH(int, code);
    QFETCH(QString, text);
    // All rows pass the same path, so only the 1 and 31 rows can show where the path ends up.
    QCOMPARE(DesktopOpener::errorText(code, u"/pfad/datei.txt"_s), text);
}

QTEST_MAIN(TestDesktopOpener)
#include "tst_desktopopener.moc"
