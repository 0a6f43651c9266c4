/*
 * Checks the main window's fixed texts and the page titles built from them. Each text getter is
 * wrapped in a std::function so that one data-driven test can call it again after every language
 * switch. The page-title test calls PageArea::pageTitle directly for a few pages.
 */
#include "app/shell/pagearea.h"
#include "app/shell/windowmessages.h"
#include "core/shell/language.h"

#include <QTest>

#include <functional>

using namespace Qt::StringLiterals;
using namespace korvo;

using Text = std::function<QString()>;
// Registers the std::function wrapper with Qt's meta-type system; QTest::addColumn and QFETCH
// cannot carry a type that is not declared this way.
Q_DECLARE_METATYPE(Text)

// The main window's own texts read exactly as before in German and English; the user
// language has none of its own and shows German.
class TestWindowMessages : public QObject
{
    Q_OBJECT

private slots:
    // Sets language 1 after every row, so each row starts from the same language. The first
    // comparison in texts() relies on that language yielding the German text.
    void cleanup() { m_language.setActive(1); }

    void texts_data();
    void texts();
    void pageTitle_data();
    void pageTitle();

private:
    // One Language object is shared by all rows. Switching it with setActive changes what every
    // messages getter returns from then on.
    core::Language m_language;
};

// Each row holds a getter together with its expected German and English text. The inner spaces and
// punctuation are compared exactly, including the double blanks around the dashes and the leading
// and trailing blanks of the quit question.
void TestWindowMessages::texts_data()
{
    QTest::addColumn<Text>("text");
    QTest::addColumn<QString>("german");
    QTest::addColumn<QString>("english");

    QTest::newRow("overviewTitle")
        << Text(&app::messages::overviewTitle) << u"Übersicht  -  Lieferanten, Artikel"_s
        << u"Overview  -  suppliers, articles"_s;
    QTest::newRow("desktopOrderPadTitle")
        << Text(&app::messages::desktopOrderPadTitle) << u"Desktop  -  Bestellblock"_s
        << u"Desktop  -  inventory"_s;
    QTest::newRow("searchHitListTitle")
        << Text(&app::messages::searchHitListTitle) << u"Suchanfrage  -  Trefferliste"_s
        << u"Search  -  hit list"_s;
    QTest::newRow("recordEditorTitle") << Text(&app::messages::recordEditorTitle)
                                       << u"Datensatz  -  Editor"_s << u"Dataset  -  editor"_s;
    QTest::newRow("addressOverviewTitle")
        << Text(&app::messages::addressOverviewTitle) << u"Adressen  -  Übersicht"_s
        << u"Addresses  -  overview"_s;
    QTest::newRow("addressDetailsTitle") << Text(&app::messages::addressDetailsTitle)
                                         << u"Adressen  -  Anzeige"_s << u"Addresses  -  details"_s;
    QTest::newRow("orderArticlesTitle") << Text(&app::messages::orderArticlesTitle)
                                        << u"Artikel bestellen"_s << u"Order articles"_s;
    QTest::newRow("databaseQueryTitle") << Text(&app::messages::databaseQueryTitle)
                                        << u"Datenbank - Abfrage"_s << u"Database - query"_s;
    QTest::newRow("manualFileName")
        << Text(&app::messages::manualFileName) << u"Korvo_Bedienungsanleitung.pdf"_s
        << u"Korvo_usermanual.pdf"_s;
    QTest::newRow("helpContents") << Text(&app::messages::helpContents) << u"Inhalt"_s
                                  << u"Content"_s;
    QTest::newRow("quitProgramQuestion") << Text(&app::messages::quitProgramQuestion)
                                         << u" Programm beenden ? "_s << u" Quit program ?"_s;
}

// Reads the same getter three times in a row. First in the language cleanup leaves, then with
// language 2 expecting English, then with language 3 expecting German again.
void TestWindowMessages::texts()
{
    QFETCH(Text, text);
    QFETCH(QString, german);
    QFETCH(QString, english);

    QCOMPARE(text(), german);
    m_language.setActive(2);
    QCOMPARE(text(), english);
    m_language.setActive(3);
    QCOMPARE(text(), german);
}

// A page's title is its window text with four leading spaces. A page without a title yields a null
// QString, not a padded one.
void TestWindowMessages::pageTitle_data()
{
    QTest::addColumn<core::Page>("page");
    QTest::addColumn<QString>("title");

    QTest::newRow("first") << core::Page::Desktop << u"    Übersicht  -  Lieferanten, Artikel"_s;
    QTest::newRow("order pad") << core::Page::InventoryQuery << u"    Desktop  -  Bestellblock"_s;
    QTest::newRow("editor") << core::Page::ArticleEditor << u"    Datensatz  -  Editor"_s;
    QTest::newRow("last with a title") << core::Page::Archive << u"    Datenbank - Abfrage"_s;
    QTest::newRow("history has none") << core::Page::History << QString();
}

void TestWindowMessages::pageTitle()
{
    QFETCH(core::Page, page);
    QFETCH(QString, title);
    QCOMPARE(app::PageArea::pageTitle(page), title);
}

QTEST_GUILESS_MAIN(TestWindowMessages)
#include "tst_windowmessages.moc"
