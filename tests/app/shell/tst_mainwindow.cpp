/*
 * Drives the whole desktop program through its main window. Each test builds a home folder inside
 * a temporary directory and may seed the config, korvo.ini or the local settings file. It then
 * starts a DesktopApp with a scripted user interface and a chosen screen size. Checks go through
 * the window's pages, title bar, navigation bar and command table, and through session and
 * installation state. Modal dialogs are answered by whenModal, which only schedules work, so it
 * must be armed before the call that enters exec(). cleanup closes the window with a preset "yes"
 * before destroying the app, and clears the local folder, which lives outside the temporary
 * directory.
 */
#include "app/articles/articleeditorpage.h"
#include "app/ordering/desktopcontroller.h"
#include "app/printing/previewwindow.h"
#include "app/printing/reportwindows.h"
#include "app/shell/commandtable.h"
#include "app/shell/desktopapp.h"
#include "app/shell/informationwindow.h"
#include "app/shell/logindialog.h"
#include "app/shell/mainmenu.h"
#include "app/shell/mainwindow.h"
#include "app/shell/navigationbar.h"
#include "app/shell/pagearea.h"
#include "app/shell/titlebar.h"
#include "core/printing/report.h"
#include "core/printing/reportservice.h"
#include "core/shell/configstore.h"
#include "core/shell/language.h"
#include "core/shell/textfile.h"
#include "support/scripteduserinterface.h"
#include "support/testbackend.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;
using namespace korvo;
using core::Action;
using core::LoginButton;

// Lets LoginButton serve as a QTest data column and be read with QFETCH.
Q_DECLARE_METATYPE(korvo::core::LoginButton)

namespace {

// Runs f on the next modal dialog once it is up (the caller then enters exec()).
void whenModal(std::function<void(QWidget *)> f, int triesLeft = 200)
{
    // Looks for a modal widget every 10 ms: the first try plus up to 200 retries, about two
    // seconds. The callback runs once, inside the dialog's own event loop. If no modal shows up,
    // it gives up silently and the test's later checks fail instead.
    QTimer::singleShot(10, qApp, [f, triesLeft] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            f(modal);
            return;
        }
        if (triesLeft > 0)
            whenModal(f, triesLeft - 1);
    });
}

QString navText(app::NavigationBar &bar, app::NavigationBar::Panel panel, int index)
{
    // The index must be in range for that panel's buttons.
    return bar.buttons(panel).at(index)->text();
}

} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void firstStart_emptyHome_appliesDefaults();
    void start_damagedHome_staysUsable();
    void start_nonNumericScalingEntries_takenAsEmpty();
    void start_1920x1080_scalesAndWritesBack();
    void laterCommands_disabledWithTooltip();
    void pages_switchWithTitlesAndTimer();
    void refreshTimer_marksBothListsAndAsksForRebuild();
    void beendenPanel_asksToClose();

    void accessControl_loginAtStart_data();
    void accessControl_loginAtStart();
    void accessControl_refusesBelowLevel();
    void accessControl_bestellenFollowsDrArt16();
    void loginMenu_reopeningLogsOut();
    void reportCommands_followTheirLevels();
    void articlePrintout_previewsTheArticleAsTyped();

    void language_english_changesTextsAndUnits();
    void language_user_fallsBackToGerman();
    void language_survivesRestart();
    void language_setsTheLocaleOfDatesAndNumbers();

    void databaseInfo_showsLinesInDatabaseInfoMode();
    void manual_missingFile_reportsNotFound();
    void statusMessage_confirmsBesideTheScanField();
    void statusLine_namesTheServerInUse_data();
    void statusLine_namesTheServerInUse();

    void close_no_keepsRunning();
    void close_yes_writesLocalSettings();

private:
    void writeConfig(const std::function<void(core::Config &)> &change);
    void writeIni(bool bks, const QString &master = u"meister"_s);
    app::DesktopApp &startApp(QSize screen = QSize(1024, 768));
    QString localFile() const;

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_home;
    core::ScriptedUserInterface m_ui;
    std::unique_ptr<app::DesktopApp> m_app;
};

void TestMainWindow::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void TestMainWindow::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // Ends in a slash because file names such as korvo.ini and Bilder are appended directly.
    m_home = m_dir->path() + u"/home/"_s;
    m_ui = core::ScriptedUserInterface();
    // The local folder lives under the test-mode config location: start each test clean.
    QDir(core::Paths(m_home).localFolder()).removeRecursively();
}

void TestMainWindow::cleanup()
{
    if (m_app) {
        // Closing asks whether to quit; answering yes lets the window really close before the app
        // is destroyed.
        m_ui.defaultYes = true;
        m_app->mainWindow().close();
    }
    m_app.reset();
    // The local folder is not under m_dir, so resetting m_dir alone would leave it behind for the
    // next test.
    QDir(core::Paths(m_home).localFolder()).removeRecursively();
    m_dir.reset();
}

void TestMainWindow::writeConfig(const std::function<void(core::Config &)> &change)
{
    // ConfigStore needs the folder to exist before save() can write into it.
    QDir().mkpath(m_home);
    core::Config config;
    core::Language language;
    core::ConfigStore store(config, language);
    // Loads whatever the home folder holds, defaults on an empty one, so change() edits only the
    // fields a test cares about.
    store.load(m_home, u"abc"_s);
    change(config);
    QVERIFY(store.save());
}

void TestMainWindow::writeIni(bool bks, const QString &master)
{
    QDir().mkpath(m_home);
    QSettings ini(m_home + u"korvo.ini"_s, QSettings::IniFormat);
    // Enabled=true makes start() show the login dialog. The master password is accepted for the
    // Admin button, as one data row shows.
    ini.setValue(u"Access/Enabled"_s, bks);
    ini.setValue(u"Access/MasterPassword"_s, master);
    // Flushed before the app reads the same file at start.
    ini.sync();
}

app::DesktopApp &TestMainWindow::startApp(QSize screen)
{
    // The scripted interface is shared by pointer and outlives the app. The returned reference
    // stays valid until m_app is reset.
    m_app = std::make_unique<app::DesktopApp>(core::Paths(m_home), &m_ui, screen);
    m_app->start();
    return *m_app;
}

QString TestMainWindow::localFile() const
{
    // The local settings file; the tests address its lines as entries 1 to 20.
    return core::Paths(m_home).localFolder() + u"Korvo.cfg"_s;
}

void TestMainWindow::firstStart_emptyHome_appliesDefaults()
{
    app::DesktopApp &d = startApp();
    app::MainWindow &w = d.mainWindow();

    // A first start creates the home folder, the local folder and the Bilder and Dokumente
    // subfolders.
    QVERIFY(QDir(m_home).exists());
    QVERIFY(QDir(core::Paths(m_home).localFolder()).exists());
    QVERIFY(QDir(m_home + u"Bilder"_s).exists());
    QVERIFY(QDir(m_home + u"Dokumente"_s).exists());

    QVERIFY(w.isVisible());
    QCOMPARE(w.windowTitle(), u"Korvo 2018 - Materialmanagement"_s);
    QCOMPARE(w.currentPage(), korvo::core::Page::Desktop);
    QCOMPARE(w.titleBar().title(), u"    Übersicht  -  Lieferanten, Artikel"_s);
    QCOMPARE(w.navigation().currentPanel(), app::NavigationBar::Hauptmenue);
    QCOMPARE(d.session().mode(), korvo::core::Mode::Idle);
    QCOMPARE(d.session().accessLevel(), korvo::core::AccessLevel::None);
    QVERIFY(!d.session().accessControlEnabled());
    QVERIFY(d.session().databaseReady());
    // Language 1 is the German texts; the later tests switch to 2 for English and 3 for the user
    // language.
    QCOMPARE(d.session().languageId(), 1);
    QCOMPARE(d.session().homeFolder(), m_home);
    QVERIFY(w.loginLabel()->text().isEmpty());
    // No login and no question at a first start.
    QVERIFY(m_ui.questions.isEmpty());
    QVERIFY(m_ui.messages.isEmpty());
    QVERIFY(w.desktopRefreshTimer().isActive());
    // The desktop refresh runs every 127000 ms, that is 127 s, while the desktop page is shown.
    QCOMPARE(w.desktopRefreshTimer().interval(), 127000);
    QVERIFY(!w.scanFocusTimer().isActive());
    QCOMPARE(w.pages().count(), 12);
}

void TestMainWindow::start_damagedHome_staysUsable()
{
    QDir().mkpath(m_home);
    QDir().mkpath(core::Paths(m_home).localFolder());
    const auto write = [](const QString &path, const QByteArray &bytes) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    // About 800 bytes of plain text where the database file is expected.
    write(m_home + u"korvo.sqlite"_s, QByteArray("this is no database\n").repeated(40));
    // The length is given explicitly (18 bytes: three raw bytes, a space, "garbage", CRLF, "12x",
    // CRLF) so the leading NUL byte is written too.
    write(m_home + u"bank6.cfg"_s, QByteArray("\x00\xff\xfe garbage\r\n12x\r\n", 18));
    // An unclosed section header and a non-boolean value; access control must still come out off.
    write(m_home + u"korvo.ini"_s, QByteArray("[Access\nEnabled=maybe\n"));
    // The length 4 keeps the embedded NUL byte as well.
    write(localFile(), QByteArray("\xff\x00\r\n", 4));

    app::DesktopApp &d = startApp();
    app::MainWindow &w = d.mainWindow();
    QVERIFY(w.isVisible());
    QCOMPARE(w.currentPage(), korvo::core::Page::Desktop);
    QVERIFY(!d.session().accessControlEnabled());
    // The database that cannot be opened is reported, and the window stays usable.
    QVERIFY(!m_ui.messages.isEmpty());
    QCOMPARE(m_ui.messages.first().caption, u"Korvo Info:"_s);
    // DatabaseInfo opens a modal window; accepting it lets trigger() return.
    whenModal([](QWidget *modal) { qobject_cast<QDialog *>(modal)->accept(); });
    QVERIFY(w.commands().trigger(Action::DatabaseInfo));
    QVERIFY(w.commands().trigger(Action::NewArticle));
    QCOMPARE(w.currentPage(), korvo::core::Page::ArticleEditor);
}

void TestMainWindow::start_nonNumericScalingEntries_takenAsEmpty()
{
    QDir().mkpath(core::Paths(m_home).localFolder());
    // Twenty empty lines. Index n holds entry n+1, so lines[0] is entry 1, and lines[5] and
    // lines[6] are entries 6 and 7.
    QStringList lines(20);
    lines[0] = u"Bestellung.fr3"_s;
    lines[5] = u"viel"_s;
    lines[6] = u"2x"_s;
    QVERIFY(core::textfile::writeLines(localFile(), lines));

    app::DesktopApp &d = startApp(QSize(1920, 1080));
    // Non-numeric entries count as empty. On 1920x1080 that gives 175 percent, written back as
    // entry 6, and "2" as entry 7.
    QCOMPARE(d.session().scalePercent(), 175);
    QCOMPARE(d.session().fontSizeSmall(), 10);
    QCOMPARE(d.installation().localSettings().entry(6), u"175"_s);
    QCOMPARE(d.installation().localSettings().entry(7), u"2"_s);
    // Entries the start does not change are preserved as read.
    QCOMPARE(d.installation().localSettings().entry(1), u"Bestellung.fr3"_s);
}

void TestMainWindow::start_1920x1080_scalesAndWritesBack()
{
    QDir().mkpath(core::Paths(m_home).localFolder());
    QStringList lines(20);
    // Entry 6 set to 250 is not kept: on 1920x1080 the session ends at 180, and the file entry is
    // overwritten with that.
    lines[5] = u"250"_s;
    QVERIFY(core::textfile::writeLines(localFile(), lines));

    app::DesktopApp &d = startApp(QSize(1920, 1080));
    QCOMPARE(d.session().scalePercent(), 180);
    QCOMPARE(d.session().fontSizeSmall(), 10);
    QCOMPARE(d.session().fontSizeMedium(), 12);
    QCOMPARE(d.session().fontSizeLarge(), 14);
    // The application font's point size matches the medium size, 12.
    QCOMPARE(QApplication::font().pointSize(), 12);
    QCOMPARE(d.installation().localSettings().entry(6), u"180"_s);
}

void TestMainWindow::laterCommands_disabledWithTooltip()
{
    app::MainWindow &w = startApp().mainWindow();
    app::CommandTable &c = w.commands();

    const QList<QAction *> archive = c.actions(Action::Archive);
    QCOMPARE(archive.size(), 2); // menu entry and navigation button
    for (QAction *a : archive) {
        QVERIFY(!a->isEnabled());
        QCOMPARE(a->toolTip(), u"Folgt in einer späteren Version."_s);
    }
    // A disabled command is refused by trigger() and runs nothing.
    QVERIFY(!c.trigger(Action::Archive));
    for (const Action later : {Action::Settings, Action::CsvImport, Action::SupplierTurnover,
                               Action::ProgramInfo, Action::OnlineSupport})
        QVERIFY2(!c.actions(later).first()->isEnabled(), "a later command is enabled");
    // The pages still to come are offered like every other later command, in the menu and
    // in the navigation: disabled with the tooltip, and no placeholder page opens.
    for (const Action page : {Action::Archive, Action::Inventory, Action::StorageLabels}) {
        QVERIFY(!c.actions(page).isEmpty());
        for (QAction *a : c.actions(page)) {
            QVERIFY2(!a->isEnabled(), qPrintable(a->text()));
            QCOMPARE(a->toolTip(), u"Folgt in einer späteren Version."_s);
        }
        QVERIFY(!c.trigger(page));
        QCOMPARE(w.currentPage(), korvo::core::Page::Desktop);
    }
    // Only disabled navigation buttons must carry the later-version tooltip; enabled ones may have
    // any.
    for (QToolButton *button : w.navigation().buttons(app::NavigationBar::Hauptmenue)) {
        if (!button->isEnabled())
            QCOMPARE(button->toolTip(), u"Folgt in einer späteren Version."_s);
    }
    // The desktop's scan field takes input.
    QVERIFY(w.scanField()->isEnabled());
    QVERIFY(w.scanField()->toolTip().isEmpty());
    for (const Action now :
         {Action::Overview, Action::Login, Action::DatabaseInfo, Action::LanguageEnglish,
          Action::ShowHelp, Action::Manual, Action::ReportFiles, Action::PrinterSetup,
          Action::Order, Action::Backlog, Action::Withdrawal, Action::IssueList})
        QVERIFY2(c.actions(now).first()->isEnabled(), "a working command is disabled");
    // Three "Übersicht" buttons, one per panel.
    QCOMPARE(c.actions(Action::Overview).size(), 3);

    // A later command wires itself in and runs behind the level check.
    int runs = 0;
    // Installing a handler enables the action, as the next check shows. Without access control the
    // level check lets it run.
    c.setHandler(Action::Archive, [&runs] { ++runs; });
    QVERIFY(archive.first()->isEnabled());
    archive.first()->trigger();
    QCOMPARE(runs, 1);
}

void TestMainWindow::pages_switchWithTitlesAndTimer()
{
    app::DesktopApp &d = startApp();
    app::MainWindow &w = d.mainWindow();
    app::CommandTable &c = w.commands();

    QVERIFY(c.trigger(Action::NewArticle));
    QCOMPARE(d.session().mode(), korvo::core::Mode::NewArticle);
    QCOMPARE(w.currentPage(), korvo::core::Page::ArticleEditor);
    QCOMPARE(w.titleBar().title(), u"    Datensatz  -  Editor"_s);
    // Leaving the desktop stops the refresh timer.
    QVERIFY(!w.desktopRefreshTimer().isActive());
    // The sidebar marks the page shown.
    const auto marked = [&w] {
        QStringList names;
        for (QToolButton *b : w.navigation().buttons(app::NavigationBar::Hauptmenue)) {
            if (b->property("current").toBool())
                names.append(b->text());
        }
        return names;
    };
    QCOMPARE(marked(), QStringList{u"neuer Artikel"_s});

    QVERIFY(c.trigger(Action::Addresses));
    QCOMPARE(d.session().mode(), korvo::core::Mode::AddressBook);
    // Opening the address book remembers the page it was opened from.
    QCOMPARE(d.session().returnPage(), korvo::core::Page::ArticleEditor);
    QCOMPARE(w.titleBar().title(), u"    Adressen  -  Übersicht"_s);
    QCOMPARE(marked(), QStringList{u"Adressen"_s});

    // Pages 8..11 keep the title.
    w.showPage(korvo::core::Page::Labels);
    QCOMPARE(w.titleBar().title(), u"    Adressen  -  Übersicht"_s);
    w.showPage(korvo::core::Page::Order);
    QCOMPARE(w.titleBar().title(), u"    Artikel bestellen"_s);
    QCOMPARE(marked(), QStringList{u"Bestellen"_s});

    w.navigation().selectPanel(app::NavigationBar::Lager);
    // The panel's "Übersicht" resets the mode to Idle, shows the desktop, switches the bar back to
    // Hauptmenue and restarts the refresh timer.
    w.navigation().buttons(app::NavigationBar::Lager).first()->click(); // "Übersicht"
    QCOMPARE(d.session().mode(), korvo::core::Mode::Idle);
    QCOMPARE(w.currentPage(), korvo::core::Page::Desktop);
    QCOMPARE(w.navigation().currentPanel(), app::NavigationBar::Hauptmenue);
    QCOMPARE(w.titleBar().title(), u"    Übersicht  -  Lieferanten, Artikel"_s);
    QVERIFY(w.desktopRefreshTimer().isActive());
}

void TestMainWindow::refreshTimer_marksBothListsAndAsksForRebuild()
{
    app::DesktopApp &d = startApp();
    app::MainWindow &w = d.mainWindow();
    QSignalSpy due(&w, &app::MainWindow::desktopRefreshDue);
    // The flags are cleared first, so clear flags after the tick show the desktop consumed the
    // timer's marks.
    d.session().setBasketListStale(false);
    d.session().setBacklogListStale(false);
    const int reloads = w.desktop().reloadCount();

    // A 5 ms interval lets the tick arrive within the two-second wait.
    w.desktopRefreshTimer().setInterval(5);
    w.desktopRefreshTimer().start();
    QVERIFY(due.wait(2000));
    // The desktop rebuilt the lists the timer marked, and so consumed the marks.
    QCOMPARE(w.desktop().reloadCount(), reloads + 1);
    QVERIFY(!d.session().basketListStale());
    QVERIFY(!d.session().backlogListStale());
    QVERIFY(w.desktopRefreshTimer().isActive()); // started again on the desktop

    // Away from the desktop the timer is off.
    w.showPage(korvo::core::Page::Archive);
    QVERIFY(!w.desktopRefreshTimer().isActive());
}

void TestMainWindow::beendenPanel_asksToClose()
{
    app::MainWindow &w = startApp().mainWindow();
    // A single scripted "no" answers the quit question.
    m_ui.yesNoAnswers = {false};
    w.navigation().selectPanel(app::NavigationBar::Lager);
    w.navigation().selector(app::NavigationBar::Beenden)->click();
    QCOMPARE(m_ui.questions, QStringList{u" Programm beenden ? "_s});
    QVERIFY(w.isVisible());
    QCOMPARE(w.navigation().currentPanel(), app::NavigationBar::Hauptmenue);
}

void TestMainWindow::accessControl_loginAtStart_data()
{
    QTest::addColumn<LoginButton>("button");
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("status");

    // Each button has its own password and level: 1, 5 or 9. The expected status text starts with
    // three spaces.
    QTest::newRow("Produktion") << LoginButton::Production << u"p1"_s << 1
                                << u"   User: Produktion"_s;
    QTest::newRow("Instandhaltung")
        << LoginButton::Maintenance << u"p2"_s << 5 << u"   User: Instandhaltung"_s;
    QTest::newRow("Admin") << LoginButton::Admin << u"p3"_s << 9 << u"   User: Admin"_s;
    QTest::newRow("Admin with master password")
        << LoginButton::Admin << u"meister"_s << 9 << u"   User: Admin"_s;
    // A correct password for another button is still wrong and leaves level 0.
    QTest::newRow("wrong password")
        << LoginButton::Admin << u"p1"_s << 0 << u"   Login fehlgeschlagen !"_s;
}

void TestMainWindow::accessControl_loginAtStart()
{
    QFETCH(LoginButton, button);
    QFETCH(QString, password);
    QFETCH(int, level);
    QFETCH(QString, status);

    writeConfig([](core::Config &c) {
        c.PWort1 = u"p1"_s;
        c.PWort2 = u"p2"_s;
        c.PWort3 = u"p3"_s;
    });
    writeIni(true);
    // Supplies the typed password when the dialog asks "Bitte Passwort eingeben".
    m_ui.textAnswers = {password};

    bool dialogSeen = false;
    bool stayedOpen = false;
    // Armed before startApp, because start() itself enters the login dialog's exec().
    whenModal([&](QWidget *modal) {
        auto *dialog = qobject_cast<app::LoginDialog *>(modal);
        QVERIFY(dialog);
        dialogSeen = true;
        QVERIFY(dialog->windowFlags().testFlag(Qt::FramelessWindowHint));
        // A correct password closes the dialog. Otherwise it stays visible, and Escape is the only
        // way out.
        dialog->button(button)->click();
        // A wrong password leaves the dialog open; Escape leaves it.
        stayedOpen = dialog->isVisible();
        if (stayedOpen)
            QTest::keyClick(dialog, Qt::Key_Escape);
    });
    app::DesktopApp &d = startApp();

    QVERIFY(dialogSeen);
    QCOMPARE(stayedOpen, level == 0);
    QCOMPARE(m_ui.questions, QStringList{u"Bitte Passwort eingeben"_s});
    QVERIFY(m_ui.messages.isEmpty()); // a wrong password is not announced
    // The compare via int shows that the level values equal 0, 1, 5 and 9.
    QCOMPARE(int(d.session().accessLevel()), level);
    QCOMPARE(d.mainWindow().loginLabel()->text(), status);
    QVERIFY(d.mainWindow().isVisible());
}

void TestMainWindow::accessControl_refusesBelowLevel()
{
    // With an empty password the Production button logs in without asking, so no question is
    // recorded.
    writeConfig([](core::Config &c) { c.PWort1.clear(); });
    writeIni(true);
    whenModal([](QWidget *modal) {
        qobject_cast<app::LoginDialog *>(modal)->button(LoginButton::Production)->click();
    });
    app::DesktopApp &d = startApp();
    QCOMPARE(d.session().accessLevel(),
             korvo::core::AccessLevel::Production); // no password: logged in at once
    QVERIFY(m_ui.questions.isEmpty());

    app::CommandTable &c = d.mainWindow().commands();
    // The archive, once built, sits behind the level check.
    c.setHandler(Action::Archive, [&d] { d.mainWindow().showPage(korvo::core::Page::Archive); });
    QVERIFY(!c.trigger(Action::Archive));
    QCOMPARE(d.mainWindow().currentPage(), korvo::core::Page::Desktop);
    QCOMPARE(d.session().mode(), korvo::core::Mode::Idle);
    // Each refusal adds one warning with the caption "Problem:".
    QCOMPARE(m_ui.messages.size(), 1);
    QCOMPARE(m_ui.messages.first().caption, u"Problem:"_s);
    QCOMPARE(m_ui.messages.first().text, u"Keine Berechtigung für diese Aktion !"_s);
    QCOMPARE(m_ui.messages.first().icon, core::UserInterface::Icon::Warning);

    QVERIFY(!c.trigger(Action::DatabaseUpdate));
    QCOMPARE(m_ui.messages.size(), 2);
    // Level 0 actions stay open.
    c.setHandler(Action::StorageLabels, [] {});
    QVERIFY(c.trigger(Action::StorageLabels));
    QCOMPARE(m_ui.messages.size(), 2);
}

void TestMainWindow::accessControl_bestellenFollowsDrArt16()
{
    writeConfig([](core::Config &c) {
        c.PWort2.clear();
        // In this string character 16 (index 15) is 'n'.
        c.DrArt = u"FAPFAB1FA001xxxnddddd"_s;
    });
    writeIni(true);
    whenModal([](QWidget *modal) {
        qobject_cast<app::LoginDialog *>(modal)->button(LoginButton::Maintenance)->click();
    });
    app::DesktopApp &d = startApp();
    QCOMPARE(d.session().accessLevel(), korvo::core::AccessLevel::Maintenance);
    app::CommandTable &c = d.mainWindow().commands();
    c.setHandler(Action::Order, [&d] { d.mainWindow().showPage(korvo::core::Page::Order); });
    // With that character at Maintenance level, Order is refused even though a handler is
    // installed.
    QVERIFY(!c.trigger(Action::Order));
    QCOMPARE(m_ui.messageTexts(), QStringList{u"Keine Berechtigung für diese Aktion !"_s});

    // Changing the live config to 'J' takes effect at once; the next trigger opens the order page
    // with no restart.
    d.installation().config().DrArt[15] = QLatin1Char('J');
    QVERIFY(c.trigger(Action::Order));
    QCOMPARE(d.mainWindow().currentPage(), korvo::core::Page::Order);
    QCOMPARE(m_ui.messages.size(), 1);
}

void TestMainWindow::reportCommands_followTheirLevels()
{
    writeConfig([](core::Config &c) { c.PWort2.clear(); });
    writeIni(true);
    whenModal([](QWidget *modal) {
        qobject_cast<app::LoginDialog *>(modal)->button(LoginButton::Maintenance)->click();
    });
    app::DesktopApp &d = startApp();
    QCOMPARE(d.session().accessLevel(), korvo::core::AccessLevel::Maintenance);
    app::MainWindow &w = d.mainWindow();
    app::CommandTable &c = w.commands();

    // The report menu needs level 9.
    QVERIFY(!c.trigger(Action::ReportFiles));
    QCOMPARE(m_ui.messageTexts(), QStringList{u"Keine Berechtigung für diese Aktion !"_s});
    QVERIFY(!w.reportWindows().reportMenu()->isVisible());

    // The printer set-up needs level 5: its dialog opens.
    QString dialogTitle;
    // Printer set-up opens a modal dialog; rejecting it still counts as a run command, so
    // trigger() returns true.
    whenModal([&dialogTitle](QWidget *modal) {
        dialogTitle = modal->windowTitle();
        qobject_cast<QDialog *>(modal)->reject();
    });
    QVERIFY(c.trigger(Action::PrinterSetup));
    QCOMPARE(dialogTitle, u"Drucker einrichten"_s);

    // Setting the level directly skips the login dialog.
    d.session().setAccessLevel(korvo::core::AccessLevel::Admin);
    QVERIFY(c.trigger(Action::ReportFiles));
    QMenu *menu = w.reportWindows().reportMenu();
    // The report menu pops up after trigger() returns, so the check waits for it to become
    // visible.
    QTRY_VERIFY(menu->isVisible());
    QCOMPARE(menu->actions().first()->text(), u"Report Archiv (Übersicht)"_s);
    menu->close();
    // Still the one refusal from the level-5 attempt; the admin run adds none.
    QCOMPARE(m_ui.messages.size(), 1);

    // Units of the report follow the language.
    QCOMPARE(w.reportService().report().unitNames().first(), u"Stk."_s);
    QVERIFY(c.trigger(Action::LanguageEnglish));
    QCOMPARE(w.reportService().report().unitNames().first(), u"pcs."_s);
}

void TestMainWindow::articlePrintout_previewsTheArticleAsTyped()
{
    app::MainWindow &w = startApp().mainWindow();
    QVERIFY(w.commands().trigger(Action::NewArticle));
    QLineEdit *name = w.articleEditor().lineEdit(u"Artikel"_s);
    QVERIFY(name);
    QTest::keyClicks(name, u"Kugellager 6204"_s);

    QStringList printed;
    QString title;
    // Closes whatever modal opens, but records title and texts only from a preview window.
    whenModal([&](QWidget *modal) {
        if (auto *preview = qobject_cast<app::PreviewWindow *>(modal)) {
            title = preview->prepared()->title;
            // value(0) yields an empty page if there is none, so a missing page shows up as an
            // empty list.
            printed = preview->prepared()->pages.value(0).texts();
        }
        modal->close();
    });
    QTest::mouseClick(w.articleEditor().command(u"Drucken"_s), Qt::LeftButton);
    QCOMPARE(title, u"Artikeldatenblatt"_s);
    QVERIFY2(printed.contains(u"Kugellager 6204"_s), qPrintable(printed.join(u" | "_s)));
    // Printing the article posts no notice.
    QVERIFY(m_ui.notices.isEmpty());
}

void TestMainWindow::loginMenu_reopeningLogsOut()
{
    // Without access control the menu entry still opens the dialog.
    app::DesktopApp &d = startApp();
    d.session().setAccessLevel(korvo::core::AccessLevel::Admin);
    int levelWhileOpen = -1;
    whenModal([&](QWidget *modal) {
        // Opening the login dialog first drops the level to 0, even without access control.
        levelWhileOpen = int(d.session().accessLevel());
        QTest::keyClick(modal, Qt::Key_Escape);
    });
    QVERIFY(d.mainWindow().commands().trigger(Action::Login));
    QCOMPARE(levelWhileOpen, 0);
    QCOMPARE(d.session().accessLevel(), korvo::core::AccessLevel::None);
    // Leaving with Escape keeps level None and shows the failed-login status.
    QCOMPARE(d.mainWindow().loginLabel()->text(), u"   Login fehlgeschlagen !"_s);
}

void TestMainWindow::language_english_changesTextsAndUnits()
{
    app::DesktopApp &d = startApp();
    app::MainWindow &w = d.mainWindow();
    QCOMPARE(w.mainMenu().menus().first()->title(), u"&Datei"_s);

    QVERIFY(w.commands().trigger(Action::LanguageEnglish));
    QCoreApplication::processEvents(); // LanguageChange is posted

    QCOMPARE(d.session().languageId(), 2);
    // Unit 1 switches from "Stk." to "pcs." along with the texts.
    QCOMPARE(d.session().unit(1), u"pcs."_s);
    QCOMPARE(d.session().questionCaption(), u"Question"_s);
    QCOMPARE(w.mainMenu().menus().first()->title(), u"&File"_s);
    QCOMPARE(navText(w.navigation(), app::NavigationBar::Hauptmenue, 0), u"Overview"_s);
    QCOMPARE(w.titleBar().title(), u"    Overview  -  suppliers, articles"_s);
    QVERIFY(w.commands().actions(Action::LanguageEnglish).first()->isChecked());
    QVERIFY(!w.commands().actions(Action::LanguageGerman).first()->isChecked());
    QCOMPARE(w.commands().actions(Action::Archive).first()->toolTip(),
             u"Coming in a later version."_s);
    QCOMPARE(w.commands().actions(Action::Backlog).first()->toolTip(), u"Open backlog file"_s);

    // Saved at once in bank6.cfg, line 174.
    const auto lines = core::textfile::readLines(m_home + u"bank6.cfg"_s);
    QVERIFY(lines);
    QCOMPARE(lines->at(173), u"2"_s);

    // Switching back must restore the German menu and units too.
    QVERIFY(w.commands().trigger(Action::LanguageGerman));
    QCoreApplication::processEvents();
    QCOMPARE(w.mainMenu().menus().first()->title(), u"&Datei"_s);
    QCOMPARE(d.session().unit(1), u"Stk."_s);
}

void TestMainWindow::language_user_fallsBackToGerman()
{
    app::DesktopApp &d = startApp();
    app::MainWindow &w = d.mainWindow();
    QVERIFY(w.commands().trigger(Action::LanguageUser));
    QCoreApplication::processEvents();

    // Language 3 uses user texts where there are any and falls back to German for the rest.
    QCOMPARE(d.session().languageId(), 3);
    // Captions with a user text change...
    QCOMPARE(w.mainMenu().menus().first()->title(), u"&Файл"_s);
    QCOMPARE(navText(w.navigation(), app::NavigationBar::Hauptmenue, 0), u"Обзор"_s);
    // ...messages without one stay German.
    QCOMPARE(d.session().questionCaption(), u"Frage"_s);
    QCOMPARE(d.session().unit(1), u"Stk."_s);
    QCOMPARE(w.titleBar().title(), u"    Übersicht  -  Lieferanten, Artikel"_s);
    QVERIFY(w.commands().actions(Action::LanguageUser).first()->isChecked());
}

void TestMainWindow::language_setsTheLocaleOfDatesAndNumbers()
{
    app::DesktopApp &d = startApp();
    // The default QLocale follows programLocale for the active language, checked both ways so
    // switching back also resets it.
    QCOMPARE(QLocale(), korvo::core::programLocale(1));
    d.mainWindow().switchLanguage(2);
    QCOMPARE(QLocale(), korvo::core::programLocale(2));
    // The decimal-point checks run only when the system locale is C.
    if (QLocale::system().language() == QLocale::C)
        QCOMPARE(QLocale().decimalPoint(), u"."_s);
    d.mainWindow().switchLanguage(1);
    QCOMPARE(QLocale(), korvo::core::programLocale(1));
    if (QLocale::system().language() == QLocale::C)
        QCOMPARE(QLocale().decimalPoint(), u","_s);
}

void TestMainWindow::language_survivesRestart()
{
    // The choice is written to bank6.cfg at once, so it must survive closing and a fresh start on
    // the same home folder.
    startApp().mainWindow().commands().trigger(Action::LanguageEnglish);
    m_app->mainWindow().close();
    // The first app is destroyed before the second starts, so only one exists at a time.
    m_app.reset();

    app::DesktopApp &d = startApp();
    QCOMPARE(d.language().active(), 2);
    QCOMPARE(d.session().languageId(), 2);
    // Checked state and menu texts are checked after pending events are processed.
    QCoreApplication::processEvents();
    QVERIFY(d.mainWindow().commands().actions(Action::LanguageEnglish).first()->isChecked());
    QCOMPARE(d.mainWindow().mainMenu().menus().first()->title(), u"&File"_s);
    d.mainWindow().commands().trigger(Action::LanguageGerman);
}

void TestMainWindow::databaseInfo_showsLinesInDatabaseInfoMode()
{
    app::DesktopApp &d = startApp();
    korvo::core::Mode modeWhileShown = korvo::core::Mode::Idle;
    QString title;
    QStringList lines;
    bool bold = false;
    QString shown;
    bool cancelShown = true;
    // Captured while the window is up, because the mode is DatabaseInfo only while it is shown.
    whenModal([&](QWidget *modal) {
        auto *info = qobject_cast<app::InformationWindow *>(modal);
        QVERIFY(info);
        modeWhileShown = d.session().mode();
        title = info->title();
        lines = info->lines();
        bold = info->memo()->font().bold();
        shown = info->memo()->toPlainText();
        cancelShown = info->cancelButton()->isVisible();
        info->okButton()->click();
    });
    QVERIFY(d.mainWindow().commands().trigger(Action::DatabaseInfo));
    QCOMPARE(modeWhileShown, korvo::core::Mode::DatabaseInfo);
    QCOMPARE(title, u"Datenbankinformationen"_s);
    QCOMPARE(lines, d.installation().databaseInfoLines());
    QVERIFY(bold);
    // One "OK", and every value at the same tab stop.
    QVERIFY(!cancelShown);
    QCOMPARE(shown.count(u'\t'), 3);
    QVERIFY(!shown.contains(u"\t\t"_s));
    // Pressing OK returns the session to Idle.
    QCOMPARE(d.session().mode(), korvo::core::Mode::Idle);
}

void TestMainWindow::statusMessage_confirmsBesideTheScanField()
{
    app::MainWindow &w = startApp().mainWindow();
    QVERIFY(w.statusMessage()->text().isEmpty());
    // The message sits beside the scan field; both stay visible.
    w.showStatusMessage(u"Gespeichert."_s);
    QCOMPARE(w.statusMessage()->text(), u"Gespeichert."_s);
    QVERIFY(w.statusMessage()->isVisible());
    // The scan field stays in view meanwhile.
    QVERIFY(w.scanField()->isVisible());
}

void TestMainWindow::statusLine_namesTheServerInUse_data()
{
    QTest::addColumn<bool>("server");
    QTest::newRow("database folder") << false;
    QTest::newRow("server") << true;
}

// A workstation on a server says which one; on a database folder the place stays empty.
void TestMainWindow::statusLine_namesTheServerInUse()
{
    QFETCH(bool, server);
    std::unique_ptr<korvo::test::ScratchDatabase> place;
    if (server) {
        // The server row runs only when KORVO_TEST_PG is set; otherwise it is skipped.
        if (qEnvironmentVariableIsEmpty("KORVO_TEST_PG"))
            QSKIP("needs the test server of scripts/test.sh");
        // The backend variable is set only while the scratch database is built, then removed so
        // later starts are unaffected.
        qputenv("KORVO_TEST_BACKEND", "postgres");
        place = std::make_unique<korvo::test::ScratchDatabase>();
        qunsetenv("KORVO_TEST_BACKEND");
        QVERIFY(place->isOk());
        QDir().mkpath(m_home);
        QSettings ini(m_home + u"korvo.ini"_s, QSettings::IniFormat);
        // The QSettings object goes out of scope at the end of this block, so the server entry is
        // written before startApp reads korvo.ini.
        ini.setValue(u"Database/Server"_s, place->location());
    }
    app::DesktopApp &d = startApp();
    app::MainWindow &w = d.mainWindow();
    QVERIFY(d.installation().databaseOpen());
    // isVisibleTo ignores whether the window itself is shown; only the label's own visibility
    // counts.
    QCOMPARE(w.serverLabel()->isVisibleTo(&w), server);
    if (server) {
        const QString description = d.installation().databaseDescription();
        QCOMPARE(w.serverLabel()->text(), description);
        // The description shown must name the host part of the server location.
        QVERIFY2(description.contains(QUrl(place->location()).host()), qPrintable(description));
    } else {
        QVERIFY(w.serverLabel()->text().isEmpty());
    }
    // The window goes before the server database it uses.
    if (m_app) {
        m_ui.defaultYes = true;
        m_app->mainWindow().close();
    }
    m_app.reset();
}

void TestMainWindow::manual_missingFile_reportsNotFound()
{
    app::DesktopApp &d = startApp();
    QVERIFY(d.mainWindow().commands().trigger(Action::Manual));
    // The message names the file it looked for.
    const QString manual = d.session().homeFolder() + u"Korvo_Bedienungsanleitung.pdf"_s;
    QCOMPARE(
        m_ui.messageTexts(),
        QStringList{u"Bedienungsanleitung nicht gefunden:\n"_s + QDir::toNativeSeparators(manual)});
}

void TestMainWindow::close_no_keepsRunning()
{
    app::DesktopApp &d = startApp();
    app::MainWindow &w = d.mainWindow();
    QVERIFY(w.commands().trigger(Action::NewArticle));
    d.session().setAccessLevel(korvo::core::AccessLevel::Maintenance);
    // Removing the local file first lets the final check show that declining to quit writes
    // nothing.
    QFile::remove(localFile());

    m_ui.yesNoAnswers = {false};
    QVERIFY(!w.close());
    QCOMPARE(m_ui.questions, QStringList{u" Programm beenden ? "_s});
    QVERIFY(w.isVisible());
    // Declining leaves page, mode and login level as they were.
    QCOMPARE(w.currentPage(), korvo::core::Page::ArticleEditor);
    QCOMPARE(d.session().mode(), korvo::core::Mode::NewArticle);
    QCOMPARE(d.session().accessLevel(), korvo::core::AccessLevel::Maintenance);
    QVERIFY(!QFile::exists(localFile()));
}

void TestMainWindow::close_yes_writesLocalSettings()
{
    app::DesktopApp &d = startApp(QSize(1920, 1080));
    // Entry 11 is line index 10 in the written file.
    d.installation().localSettings().setEntry(11, u"/tmp/scan.txt"_s);
    QVERIFY(!QFile::exists(localFile()));

    m_ui.yesNoAnswers = {true};
    // A scripted "yes" lets close() succeed and write the local settings file.
    QVERIFY(d.mainWindow().close());
    QVERIFY(!d.mainWindow().isVisible());
    const auto lines = core::textfile::readLines(localFile());
    QVERIFY(lines);
    QCOMPARE(lines->size(), 20);
    // On 1920x1080 with no local file, entries 6 and 7 come out as 175 and "2", as in the start
    // tests.
    QCOMPARE(lines->at(5), u"175"_s);
    QCOMPARE(lines->at(6), u"2"_s);
    QCOMPARE(lines->at(10), u"/tmp/scan.txt"_s);
    // The window is already closed; resetting m_app here makes cleanup skip the second close.
    m_app.reset();
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
