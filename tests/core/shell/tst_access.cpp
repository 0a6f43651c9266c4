/*
 * Checks the access rules: the level each Action needs, how that need is compared with the level
 * logged into a Session, and how the login buttons map to passwords, levels and status texts.
 * requiredLevel takes an action and the OptionFlags parsed from a DrArt string; accessRefused
 * takes a level, or an action with flags, compares it with the session and reports each refusal as
 * a warning through the UserInterface it is handed. Passwords come from Config, and the master
 * password from KorvoIni. A ScriptedUserInterface records messages instead of showing them, and
 * init replaces it before every test function so message counts start at zero.
 */
#include "core/shell/access.h"
#include "core/shell/config.h"
#include "core/shell/korvoini.h"
#include "core/shell/session.h"
#include "support/scripteduserinterface.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace korvo::core;

// Registered so these enums can serve as data-table columns.
Q_DECLARE_METATYPE(korvo::core::Action)
Q_DECLARE_METATYPE(korvo::core::LoginButton)

class TestAccess : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void requiredLevel_data();
    void requiredLevel();

    void accessRefused_data();
    void accessRefused();
    void accessRefused_orderingFollowsDrArt16();

    void login_data();
    void login();
    void login_withoutPasswordLogsInAtOnce();
    void login_masterPasswordDisabledWhenEmpty();
    void loginStatusText_perLevel();

private:
    // Records each message box that the code under test asks for.
    ScriptedUserInterface m_ui;
};

void TestAccess::init()
{
    m_ui = ScriptedUserInterface();
}

void TestAccess::requiredLevel_data()
{
    QTest::addColumn<Action>("action");
    QTest::addColumn<QString>("drArt");
    QTest::addColumn<int>("level");

    // The two DrArt strings differ only in the character at index 15, 'J' against 'n'; among these
    // rows only Order and DesktopOrder change with it, needing 5 with 'J' and 9 with 'n'.
    const QString maintenanceOrders = u"FAPFAB1FA001xxxJddddd"_s;
    const QString adminOrders = u"FAPFAB1FA001xxxnddddd"_s;
    QTest::newRow("settings") << Action::Settings << adminOrders << 9;
    QTest::newRow("report files") << Action::ReportFiles << adminOrders << 9;
    QTest::newRow("database update") << Action::DatabaseUpdate << adminOrders << 9;
    QTest::newRow("csv import") << Action::CsvImport << adminOrders << 9;
    QTest::newRow("turnover") << Action::SupplierTurnover << adminOrders << 9;
    QTest::newRow("delivery time") << Action::ArticleDeliveryTimes << adminOrders << 9;
    QTest::newRow("prices") << Action::ArticlePrices << adminOrders << 9;
    QTest::newRow("edit entry") << Action::EditBacklogLine << adminOrders << 9;
    QTest::newRow("ordering, J") << Action::Order << maintenanceOrders << 5;
    QTest::newRow("ordering, n") << Action::Order << adminOrders << 9;
    QTest::newRow("desktop order, J") << Action::DesktopOrder << maintenanceOrders << 5;
    // A DrArt too short to reach index 15 gives 9, just as 'n' does.
    QTest::newRow("desktop order, short DrArt") << Action::DesktopOrder << u"FAP"_s << 9;
    QTest::newRow("printer set-up") << Action::PrinterSetup << adminOrders << 5;
    QTest::newRow("addresses") << Action::Addresses << adminOrders << 5;
    QTest::newRow("backlog") << Action::Backlog << adminOrders << 5;
    QTest::newRow("desktop backlog") << Action::DesktopBacklog << adminOrders << 5;
    QTest::newRow("archive") << Action::Archive << adminOrders << 5;
    QTest::newRow("without price") << Action::ArticlesWithoutPrice << adminOrders << 5;
    QTest::newRow("archive price check") << Action::ArchiveCheckPrices << adminOrders << 5;
    QTest::newRow("inventory") << Action::Inventory << adminOrders << 5;
    QTest::newRow("new article") << Action::NewArticle << adminOrders << 5;
    QTest::newRow("delete article") << Action::DeleteArticle << adminOrders << 5;
    QTest::newRow("delete address") << Action::DeleteAddress << adminOrders << 5;
    QTest::newRow("scanner file") << Action::StoragePlaceScan << adminOrders << 5;
    QTest::newRow("material issue") << Action::Withdrawal << adminOrders << 1;
    QTest::newRow("desktop article") << Action::DesktopArticle << adminOrders << 1;
    QTest::newRow("supplier address") << Action::SupplierAddress << adminOrders << 1;
    // These level-0 actions need no login at all.
    QTest::newRow("search needs nothing") << Action::SearchArticles << adminOrders << 0;
    QTest::newRow("labels page needs nothing") << Action::StorageLabels << adminOrders << 0;
    QTest::newRow("database info needs nothing") << Action::DatabaseInfo << adminOrders << 0;
}

void TestAccess::requiredLevel()
{
    QFETCH(Action, action);
    QFETCH(QString, drArt);
    QFETCH(int, level);
    // Both sides are compared as int, since the function returns an AccessLevel.
    QCOMPARE(int(korvo::core::requiredLevel(action, OptionFlags::fromText(drArt))), level);
}

void TestAccess::accessRefused_data()
{
    QTest::addColumn<bool>("bks");
    QTest::addColumn<int>("pwLevel");
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("refused");

    // With access control off nothing is refused, not even level 9 with nobody logged in.
    QTest::newRow("no access control allows level 9") << false << 0 << 9 << false;
    // Level 0 in the session means nobody is logged in, so with control on any need above 0 is
    // refused.
    QTest::newRow("nobody logged in, level 1") << true << 0 << 1 << true;
    QTest::newRow("production, level 1") << true << 1 << 1 << false;
    QTest::newRow("production, level 5") << true << 1 << 5 << true;
    QTest::newRow("maintenance, level 5") << true << 5 << 5 << false;
    QTest::newRow("maintenance, level 9") << true << 5 << 9 << true;
    QTest::newRow("admin, level 9") << true << 9 << 9 << false;
    // A need of 0 is met even by that empty session.
    QTest::newRow("level 0 always allowed") << true << 0 << 0 << false;
}

void TestAccess::accessRefused()
{
    QFETCH(bool, bks);
    QFETCH(int, pwLevel);
    QFETCH(int, level);
    QFETCH(bool, refused);

    Session session;
    session.setAccessControlEnabled(bks);
    session.setAccessLevel(AccessLevel(pwLevel));
    QCOMPARE(korvo::core::accessRefused(AccessLevel(level), session, m_ui), refused);
    // A refusal shows exactly one warning with a fixed caption and text; an allowed action shows
    // nothing.
    if (refused) {
        QCOMPARE(m_ui.messages.size(), 1);
        QCOMPARE(m_ui.messages.first().caption, u"Problem:"_s);
        QCOMPARE(m_ui.messages.first().text, u"Keine Berechtigung für diese Aktion !"_s);
        QCOMPARE(m_ui.messages.first().icon, UserInterface::Icon::Warning);
    } else {
        QVERIFY(m_ui.messages.isEmpty());
    }
}

void TestAccess::accessRefused_orderingFollowsDrArt16()
{
    Session session;
    session.setAccessControlEnabled(true);
    session.setAccessLevel(korvo::core::AccessLevel::Maintenance);
    Config config;
    config.DrArt = u"FAPFAB1FA001xxxnddddd"_s;
    // Maintenance is level 5, and with 'n' at index 15 ordering needs 9, so the order is refused.
    QVERIFY(korvo::core::accessRefused(Action::Order, config.optionFlags(), session, m_ui));
    QCOMPARE(m_ui.messageTexts(), QStringList{u"Keine Berechtigung für diese Aktion !"_s});

    // Setting index 15 to 'J' lowers the need to 5; the count staying at 1 shows that the allowed
    // call added no message.
    config.DrArt[15] = QLatin1Char('J');
    QVERIFY(!korvo::core::accessRefused(Action::Order, config.optionFlags(), session, m_ui));
    QCOMPARE(m_ui.messages.size(), 1);
}

void TestAccess::login_data()
{
    QTest::addColumn<LoginButton>("button");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("accepted");

    // Passwords match case-sensitively, and a cancelled prompt comes back as a null QString that
    // is never accepted.
    QTest::newRow("production right") << LoginButton::Production << u"prod"_s << true;
    QTest::newRow("production wrong case") << LoginButton::Production << u"PROD"_s << false;
    QTest::newRow("production cancelled") << LoginButton::Production << QString() << false;
    QTest::newRow("maintenance right") << LoginButton::Maintenance << u"wart"_s << true;
    // Each button checks its own password: the production password does not open maintenance.
    QTest::newRow("maintenance with production password")
        << LoginButton::Maintenance << u"prod"_s << false;
    QTest::newRow("admin right") << LoginButton::Admin << u"chef"_s << true;
    // For the admin button the master password from KorvoIni is accepted as well as PWort3.
    QTest::newRow("admin master password") << LoginButton::Admin << u"meister"_s << true;
    QTest::newRow("admin wrong") << LoginButton::Admin << u"wart"_s << false;
    QTest::newRow("admin cancelled") << LoginButton::Admin << QString() << false;
}

void TestAccess::login()
{
    QFETCH(LoginButton, button);
    QFETCH(QString, answer);
    QFETCH(bool, accepted);

    Config config;
    config.PWort1 = u"prod"_s;
    config.PWort2 = u"wart"_s;
    config.PWort3 = u"chef"_s;
    KorvoIni ini;
    ini.masterPassword = u"meister"_s;
    // With all three passwords set, every button asks for one.
    QVERIFY(loginAsksPassword(button, config));
    QCOMPARE(loginAccepts(button, answer, config, ini), accepted);
}

void TestAccess::login_withoutPasswordLogsInAtOnce()
{
    Config config;
    // A default Config lets production and maintenance in without a prompt, yet the admin button
    // still asks.
    QVERIFY(!loginAsksPassword(LoginButton::Production, config));
    QVERIFY(!loginAsksPassword(LoginButton::Maintenance, config));
    QVERIFY(loginAsksPassword(LoginButton::Admin, config));

    // Even an empty administrator password is never matched by a cancelled input box.
    KorvoIni ini;
    ini.masterPassword.clear();
    QVERIFY(!loginAccepts(LoginButton::Admin, QString(), config, ini));
    // Buttons map to levels 1, 5 and 9, the same levels the access rows above compare against.
    QCOMPARE(int(loginLevel(LoginButton::Production)), 1);
    QCOMPARE(int(loginLevel(LoginButton::Maintenance)), 5);
    QCOMPARE(int(loginLevel(LoginButton::Admin)), 9);
}

void TestAccess::login_masterPasswordDisabledWhenEmpty()
{
    Config config;
    config.PWort3 = u"chef"_s;
    KorvoIni ini;
    ini.masterPassword = u"meister"_s;
    QVERIFY(loginAccepts(LoginButton::Admin, u"meister"_s, config, ini));
    ini.masterPassword.clear();
    // An empty master password is switched off rather than matching anything; PWort3 still opens
    // the admin level.
    QVERIFY(!loginAccepts(LoginButton::Admin, u"meister"_s, config, ini));
    QVERIFY(loginAccepts(LoginButton::Admin, u"chef"_s, config, ini));
}

void TestAccess::loginStatusText_perLevel()
{
    // Each status text begins with three spaces, and level 0 reads as a failed login.
    QCOMPARE(loginStatusText(AccessLevel(0)), u"   Login fehlgeschlagen !"_s);
    QCOMPARE(loginStatusText(AccessLevel(1)), u"   User: Produktion"_s);
    QCOMPARE(loginStatusText(AccessLevel(5)), u"   User: Instandhaltung"_s);
    QCOMPARE(loginStatusText(AccessLevel(9)), u"   User: Admin"_s);
}

QTEST_GUILESS_MAIN(TestAccess)
#include "tst_access.moc"
