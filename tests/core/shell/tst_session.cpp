/*
 * Checks Session: its starting state, how updateStrings refills the units and message texts from
 * the active Language, and how unit codes are looked up. It also covers the accessLevelChanged
 * signal and the free functions modeNumber and returnPage. A fresh Language is built before each
 * test and dropped after it. The tests switch languages through that Language before calling
 * updateStrings. Language 1 gives German texts and language 2 English, while language 3 falls back
 * to German.
 */
#include "core/shell/language.h"
#include "core/shell/session.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace korvo::core;

class TestSession : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void start_hasDefaults();
    void updateStrings_followsLanguage_data();
    void updateStrings_followsLanguage();
    void unit_outsideCodesIsEmpty();
    void setAccessLevel_signals();
    void modeNumber_keepsTheStoredNumbers_data();
    void modeNumber_keepsTheStoredNumbers();
    void returnPage_ofEachPicker();

private:
    // Owned per test; init and cleanup recreate it so a language set in one test or row never
    // reaches the next.
    std::unique_ptr<Language> m_language;
};

void TestSession::init()
{
    m_language = std::make_unique<Language>();
}

void TestSession::cleanup()
{
    m_language.reset();
}

// A new session is German (language 1) at 100 percent with font sizes 8, 10 and 12, idle, with no
// access rights and both lists marked stale.
void TestSession::start_hasDefaults()
{
    Session session;
    QCOMPARE(session.mode(), korvo::core::Mode::Idle);
    QVERIFY(session.basketListStale());
    QVERIFY(session.backlogListStale());
    QCOMPARE(session.accessLevel(), korvo::core::AccessLevel::None);
    QVERIFY(!session.accessControlEnabled());
    QVERIFY(!session.databaseReady());
    QCOMPARE(session.languageId(), 1);
    QCOMPARE(session.fontSizeSmall(), 8);
    QCOMPARE(session.fontSizeMedium(), 10);
    QCOMPARE(session.fontSizeLarge(), 12);
    QCOMPARE(session.scalePercent(), 100);
    QCOMPARE(session.programName(), u"Korvo 2018 - Materialmanagement"_s);
    QCOMPARE(session.problemCaption(), u"Problem:"_s);
    QCOMPARE(session.noPermissionText(), u"Keine Berechtigung für diese Aktion !"_s);
    QCOMPARE(session.units(),
             QStringList({u"Stk."_s, u"m"_s, u"mm"_s, u"Kg"_s, u"g"_s, u"l"_s, u"Pck."_s, u"m2"_s,
                          u"Pal."_s, u"VPE"_s}));
    QVERIFY(session.filter().firstTerm.isEmpty());
    QVERIFY(!session.filter().issueList);
}

void TestSession::updateStrings_followsLanguage_data()
{
    QTest::addColumn<int>("sprache");
    QTest::addColumn<QString>("firstUnit");
    QTest::addColumn<QString>("frage");
    QTest::addColumn<QString>("loeschfrage");

    QTest::newRow("German") << 1 << u"Stk."_s << u"Frage"_s << u"Datensatz wirklich löschen ?"_s;
    QTest::newRow("English") << 2 << u"pcs."_s << u"Question"_s << u"Delete dataset, really ?"_s;
    // The user language has no message texts: German shows.
    QTest::newRow("User falls back to German")
        << 3 << u"Stk."_s << u"Frage"_s << u"Datensatz wirklich löschen ?"_s;
}

void TestSession::updateStrings_followsLanguage()
{
    QFETCH(int, sprache);
    QFETCH(QString, firstUnit);
    QFETCH(QString, frage);
    QFETCH(QString, loeschfrage);

    Session session;
    QSignalSpy updated(&session, &Session::stringsUpdated);
    m_language->setActive(sprache);
    session.updateStrings();
    // One updateStrings call emits stringsUpdated exactly once.
    QCOMPARE(updated.size(), 1);
    QCOMPARE(session.units().size(), 10);
    QCOMPARE(session.units().first(), firstUnit);
    // Unit codes start at 1: code 1 is the first list entry and code 10 the last, which reads VPE
    // in every language here.
    QCOMPARE(session.unit(1), firstUnit);
    QCOMPARE(session.unit(10), u"VPE"_s);
    QCOMPARE(session.questionCaption(), frage);
    QCOMPARE(session.deleteQuestion(), loeschfrage);

    // Switching back and updating again replaces the units, so the list does not stay in the
    // earlier language.
    m_language->setActive(1);
    session.updateStrings();
    QCOMPARE(session.unit(1), u"Stk."_s);
}

// Codes outside 1 to 10, such as 0, 11 and -1, give an empty string instead of failing.
void TestSession::unit_outsideCodesIsEmpty()
{
    Session session;
    QVERIFY(session.unit(0).isEmpty());
    QVERIFY(session.unit(11).isEmpty());
    QVERIFY(session.unit(-1).isEmpty());
}

void TestSession::setAccessLevel_signals()
{
    Session session;
    QSignalSpy spy(&session, &Session::accessLevelChanged);
    session.setAccessLevel(korvo::core::AccessLevel::Maintenance);
    QCOMPARE(session.accessLevel(), korvo::core::AccessLevel::Maintenance);
    QCOMPARE(spy.size(), 1);
    // The signal carries the new level as its first argument.
    QCOMPARE(spy.first().first().value<korvo::core::AccessLevel>(),
             korvo::core::AccessLevel::Maintenance);
}

// The order-form window's layout file is named after the mode ("grid5" + number + ".ini"):
// files written by earlier versions must still be found.
void TestSession::modeNumber_keepsTheStoredNumbers_data()
{
    // For example, Ordering maps to 5, so its layout file is grid55.ini; the numbers skip values
    // and must keep exactly these values.
    QTest::addColumn<Mode>("mode");
    QTest::addColumn<int>("number");
    QTest::newRow("idle") << Mode::Idle << 0;
    QTest::newRow("backlog") << Mode::Backlog << 3;
    QTest::newRow("archive") << Mode::Archive << 4;
    QTest::newRow("ordering") << Mode::Ordering << 5;
    QTest::newRow("address book") << Mode::AddressBook << 7;
    QTest::newRow("supplier lookup") << Mode::SupplierLookup << 223;
    QTest::newRow("price per article") << Mode::PricePerArticle << 302;
    QTest::newRow("supplier backlog") << Mode::SupplierBacklog << 901;
}

void TestSession::modeNumber_keepsTheStoredNumbers()
{
    QFETCH(Mode, mode);
    QFETCH(int, number);
    QCOMPARE(modeNumber(mode), number);
}

void TestSession::returnPage_ofEachPicker()
{
    // Each picker return maps to one page, and None falls back to the desktop.
    QCOMPARE(returnPage(PickerReturn::None), Page::Desktop);
    QCOMPARE(returnPage(PickerReturn::ArticleEditorSupplier), Page::ArticleEditor);
    QCOMPARE(returnPage(PickerReturn::OrderSupplier), Page::Order);
    QCOMPARE(returnPage(PickerReturn::QuerySupplier), Page::Archive);
}

QTEST_GUILESS_MAIN(TestSession)
#include "tst_session.moc"
