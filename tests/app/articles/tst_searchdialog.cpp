/*
 * Drives the article search dialog through a test run built on a fresh temporary directory. init
 * stores five articles and two technical-data caption rows, begins a search on the browser and
 * shows the dialog as the active window. Each test then types, clicks or switches pages on the
 * dialog and checks the session's filter and the article names the installation's cursor lists
 * afterwards. The helpers items and choose read and set combo boxes by their texts, and names
 * reads the Artikel column of every record in the cursor. cleanup clears the dialog pointer before
 * the run is reset, since the dialog is reached through the run's browser.
 */
#include "articleapphelpers.h"

#include "app/articles/searchdialog.h"
#include "app/articles/technicalsearchpage.h"
#include "core/articles/articlefilter.h"
#include "core/articles/articlesearch.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QToolButton>

using namespace Qt::StringLiterals;
using namespace korvo;
using app::SearchDialog;

namespace {

// Collects every entry text of the box in index order, so blank entries show up as empty strings
// in the comparisons.
QStringList items(const QComboBox *box)
{
    QStringList list;
    for (int i = 0; i < box->count(); ++i)
        list.append(box->itemText(i));
    return list;
}

// Selects the entry with exactly this text. findText returns -1 when none matches; QVERIFY2 then
// fails with the text as its message and returns from this helper only, leaving the index
// unchanged while the caller goes on.
void choose(QComboBox *box, const QString &text)
{
    const int i = box->findText(text);
    QVERIFY2(i >= 0, qPrintable(text));
    box->setCurrentIndex(i);
}

} // namespace

class TestSearchDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { test::useOwnHome(m_fakeHome); }
    void init()
    {
        // Each test gets its own temporary directory. Assigning a new unique_ptr destroys the
        // previous QTemporaryDir, which removes its files by default.
        m_dir = std::make_unique<QTemporaryDir>();
        m_run = std::make_unique<test::ArticleRun>(m_dir->path());
        QVERIFY(m_run->isOk());
        // The three Sensoren articles pair their values so the technical lists can be narrowed: A
        // is PNP/24V/M12, B is NPN/24V/M18 and C is PNP/12V/M12. Sensor B's Data4 is a single
        // blank, which the technical page must not offer as a value. The O-Ring's Data1 holds both
        // an apostrophe and a double quote.
        const QList<QVariantMap> articles = {
            {{u"Artikel"_s, u"Schraube M8"_s}, {u"Bemerkung"_s, u"verzinkt"_s}},
            {{u"Artikel"_s, u"Sensor A"_s},
             {u"Datengruppe"_s, u"Sensoren"_s},
             {u"Data1"_s, u"PNP"_s},
             {u"Data2"_s, u"24V"_s},
             {u"Data3"_s, u"M12"_s}},
            {{u"Artikel"_s, u"Sensor B"_s},
             {u"Datengruppe"_s, u"Sensoren"_s},
             {u"Data1"_s, u"NPN"_s},
             {u"Data2"_s, u"24V"_s},
             {u"Data3"_s, u"M18"_s},
             {u"Data4"_s, u" "_s}},
            {{u"Artikel"_s, u"Sensor C"_s},
             {u"Datengruppe"_s, u"Sensoren"_s},
             {u"Data1"_s, u"PNP"_s},
             {u"Data2"_s, u"12V"_s},
             {u"Data3"_s, u"M12"_s}},
            {{u"Artikel"_s, u"O-Ring"_s},
             {u"Datengruppe"_s, u"Dichtungen"_s},
             {u"Data1"_s, u"O'Ring 3\" NBR"_s}},
        };
        // add must return a positive value for each article; anything else fails the setup.
        for (const QVariantMap &a : articles)
            QVERIFY(m_run->add(a) > 0);
        core::Database &db = m_run->inst->database();
        // tdata gives the column captions per group: Sensoren names TD1 to TD3 and Dichtungen only
        // TD1, so the remaining captions stay empty.
        QVERIFY(db.execChange(u"INSERT INTO tdata (TGRUPPE, TD1, TD2, TD3) VALUES (?, ?, ?, ?)"_s,
                              {u"Sensoren"_s, u"Schaltung"_s, u"Spannung"_s, u"Gewinde"_s}));
        QVERIFY(db.execChange(u"INSERT INTO tdata (TGRUPPE, TD1) VALUES (?, ?)"_s,
                              {u"Dichtungen"_s, u"Werkstoff"_s}));
        // begin must succeed before the dialog is taken from the browser, because every test reads
        // the filter of this search from the session.
        QVERIFY(m_run->browser->search().begin());
        m_dialog = &m_run->browser->searchDialog();
        reopen();
    }
    void cleanup()
    {
        m_dialog = nullptr;
        m_run.reset();
    }

    // Fills both terms and switches to the technical page, then hides and shows the dialog.
    // Showing it again must empty both terms, hide the second box, go back to the text page with
    // technicalSearch off, hide the busy label and put focus in the first box.
    void opening_startsEmptyOnTheTextPage()
    {
        m_dialog->firstTerm()->setText(u"alt"_s);
        m_dialog->toggleSecondTerm();
        m_dialog->secondTerm()->setText(u"auch alt"_s);
        m_dialog->toggleTechnicalPage();
        m_dialog->hide();
        m_dialog->show();
        QVERIFY(m_dialog->firstTerm()->text().isEmpty());
        QVERIFY(m_dialog->secondTerm()->text().isEmpty());
        QVERIFY(!m_dialog->secondTermVisible());
        QVERIFY(!m_dialog->technicalPageShown());
        QVERIFY(!m_dialog->busyLabel()->isVisible());
        QCOMPARE(m_dialog->focusWidget(), m_dialog->firstTerm());
        QVERIFY(!session().filter().technicalSearch);
        QCOMPARE(m_dialog->windowTitle(), session().programName());
    }

    // The second box appears in room kept for it: nothing moves. The text page is as tall
    // as its boxes, not as the technical-data page.
    void layout_noJumpAndNoEmptyArea()
    {
        // QTRY_VERIFY polls the event loop until the dialog is really shown, so the geometry read
        // next is the laid-out one.
        QTRY_VERIFY(m_dialog->isVisible());
        const QRect dialog = m_dialog->geometry();
        const QPoint first = m_dialog->firstTerm()->mapTo(m_dialog, QPoint());
        const QPoint search = m_dialog->searchButton()->mapTo(m_dialog, QPoint());
        m_dialog->toggleSecondTerm();
        QVERIFY(m_dialog->secondTerm()->isVisible());
        QCOMPARE(m_dialog->geometry(), dialog);
        QCOMPARE(m_dialog->firstTerm()->mapTo(m_dialog, QPoint()), first);
        QCOMPARE(m_dialog->searchButton()->mapTo(m_dialog, QPoint()), search);

        // This is the gap from the second box's bottom edge to the search button's top. With 24 px
        // boxes, for example, the gap must stay below 48 px, which catches a text page stretched
        // to the technical page's height.
        const int secondBottom = m_dialog->secondTerm()->mapTo(m_dialog, QPoint()).y()
            + m_dialog->secondTerm()->height();
        QVERIFY2(search.y() - secondBottom < 2 * m_dialog->firstTerm()->height(),
                 qPrintable(
                     u"%1 px between the boxes and the buttons"_s.arg(search.y() - secondBottom)));

        // Going to the technical page and back must give the dialog exactly its first size again,
        // smaller than the technical page.
        m_dialog->toggleTechnicalPage();
        const int technicalHeight = m_dialog->height();
        m_dialog->toggleTechnicalPage();
        QVERIFY(m_dialog->height() < technicalHeight);
        QCOMPARE(m_dialog->size(), dialog.size());
    }

    // The typed term reaches the filter upper-cased. Because the second box was never shown,
    // secondTerm stays unset.
    void enterInFirstBox_searchesWhileSecondHidden()
    {
        QTest::keyClicks(m_dialog->firstTerm(), u"schraube"_s);
        QTest::keyClick(m_dialog->firstTerm(), Qt::Key_Return);
        QVERIFY(!m_dialog->isVisible());
        QCOMPARE(m_dialog->result(), int(QDialog::Accepted));
        QCOMPARE(session().filter().firstTerm, u"SCHRAUBE"_s);
        QVERIFY(!session().filter().secondTerm);
        QCOMPARE(names(), QStringList{u"Schraube M8"_s});
    }

    void secondTerm_keys()
    {
        QLineEdit *first = m_dialog->firstTerm();
        QLineEdit *second = m_dialog->secondTerm();
        // "&&" with an empty first box keeps the cursor there.
        QTest::mouseClick(m_dialog->andButton(), Qt::LeftButton);
        QVERIFY(m_dialog->secondTermVisible());
        QVERIFY(first->hasFocus());
        // Enter in the second box with the first empty goes back to the first.
        second->setFocus();
        QTest::keyClick(second, Qt::Key_Return);
        QVERIFY(first->hasFocus());
        // Enter in the first box with the second empty moves there.
        QTest::keyClicks(first, u"sensor"_s);
        QTest::keyClick(first, Qt::Key_Return);
        QVERIFY(second->hasFocus());
        QVERIFY(m_dialog->isVisible());
        // With both filled, Enter in the first box does nothing.
        QTest::keyClicks(second, u"b"_s);
        first->setFocus();
        QTest::keyClick(first, Qt::Key_Return);
        QVERIFY(m_dialog->isVisible());
        // Enter in the second box searches with both terms.
        second->setFocus();
        QTest::keyClick(second, Qt::Key_Return);
        QVERIFY(!m_dialog->isVisible());
        // Only Sensor B matches both SENSOR and B; the second term is upper-cased like the first.
        QVERIFY(session().filter().secondTerm == u"B"_s);
        QCOMPARE(names(), QStringList{u"Sensor B"_s});
    }

    // Text left in the second box after hiding it again still narrows the search. No sensor
    // contains VERZINKT (only the screw does), so the list comes out empty.
    void hiddenSecondTerm_stillCounts()
    {
        m_dialog->toggleSecondTerm();
        m_dialog->secondTerm()->setText(u"verzinkt"_s);
        m_dialog->toggleSecondTerm();
        QVERIFY(!m_dialog->secondTermVisible());
        QTest::keyClicks(m_dialog->firstTerm(), u"sensor"_s);
        QTest::keyClick(m_dialog->firstTerm(), Qt::Key_Return);
        QVERIFY(session().filter().secondTerm == u"VERZINKT"_s);
        QVERIFY(names().isEmpty());
    }

    // Runs escape_cancels once with the cursor in each box.
    void escape_cancels_data()
    {
        QTest::addColumn<bool>("inSecond");
        QTest::newRow("first box") << false;
        QTest::newRow("second box") << true;
    }
    // Escape from either box rejects the dialog and marks the filter cancelled. The text typed
    // before it never becomes the first term.
    void escape_cancels()
    {
        QFETCH(bool, inSecond);
        m_dialog->toggleSecondTerm();
        QLineEdit *box = inSecond ? m_dialog->secondTerm() : m_dialog->firstTerm();
        box->setFocus();
        QTest::keyClicks(box, u"egal"_s);
        QTest::keyClick(box, Qt::Key_Escape);
        QVERIFY(!m_dialog->isVisible());
        QCOMPARE(m_dialog->result(), int(QDialog::Rejected));
        QVERIFY(session().filter().searchCancelled);
        QVERIFY(session().filter().firstTerm.isEmpty());
    }

    // The cancel button cancels the search itself, as the browser's search reports afterwards.
    void cancelButton_cancels()
    {
        QTest::mouseClick(m_dialog->cancelButton(), Qt::LeftButton);
        QVERIFY(!m_dialog->isVisible());
        QVERIFY(m_run->browser->search().isCancelled());
    }

    // With the DrArt setting given here, a term made only of '-' and '/' is refused. The dialog
    // stays open, shows the ArticleSearch message exactly once and sets no first term.
    void onlySpecialCharacters_refusedWithMessage()
    {
        m_run->inst->config().DrArt = u"FAPFAB1FA001xxJxddddd"_s;
        QTest::keyClicks(m_dialog->firstTerm(), u"-/-"_s);
        QTest::mouseClick(m_dialog->searchButton(), Qt::LeftButton);
        QVERIFY(m_dialog->isVisible());
        QCOMPARE(m_run->ui.messageTexts(), QStringList{core::ArticleSearch::onlySpecialsMessage()});
        QVERIFY(session().filter().firstTerm.isEmpty());
    }

    // A lone '*' makes the search list all five articles.
    void starOrEmpty_listsAll()
    {
        QTest::keyClicks(m_dialog->firstTerm(), u"*"_s);
        QTest::mouseClick(m_dialog->searchButton(), Qt::LeftButton);
        QVERIFY(!m_dialog->isVisible());
        QVERIFY(m_run->browser->search().listsAll());
        QCOMPARE(names().size(), 5);
    }

    // Choosing a group fills the caption labels and value lists from that group's articles. Each
    // list starts with an empty entry, meaning no choice, followed by the distinct values in
    // ascending order.
    void technicalPage_chainedLists()
    {
        QTest::mouseClick(m_dialog->technicalButton(), Qt::LeftButton);
        QVERIFY(m_dialog->technicalPageShown());
        QVERIFY(session().filter().technicalSearch);
        app::TechnicalSearchPage *page = m_dialog->technicalPage();
        QCOMPARE(items(page->groupList()), (QStringList{u"Dichtungen"_s, u"Sensoren"_s}));

        choose(page->groupList(), u"Sensoren"_s);
        QCOMPARE(page->caption(1)->text(), u"Schaltung"_s);
        QCOMPARE(page->caption(3)->text(), u"Gewinde"_s);
        QCOMPARE(page->caption(4)->text(), QString());
        QCOMPARE(items(page->valueList(1)), (QStringList{QString(), u"NPN"_s, u"PNP"_s}));
        QCOMPARE(items(page->valueList(3)), (QStringList{QString(), u"M12"_s, u"M18"_s}));
        QCOMPARE(items(page->valueList(4)), QStringList{QString()}); // a single blank is no value

        // Choosing PNP narrows the other lists to the PNP sensors A and C. Data2 then offers 12V
        // and 24V, and Data3 only M12, since the M18 sensor is NPN.
        choose(page->valueList(1), u"PNP"_s);
        QCOMPARE(items(page->valueList(2)), (QStringList{QString(), u"12V"_s, u"24V"_s}));
        QCOMPARE(items(page->valueList(3)), QStringList({QString(), u"M12"_s}));
        // After 24V is chosen, list 1 still offers both NPN and PNP: a list holding its own choice
        // is not narrowed by the others.
        choose(page->valueList(2), u"24V"_s);
        QCOMPARE(items(page->valueList(1)),
                 (QStringList{QString(), u"NPN"_s, u"PNP"_s})); // chosen: kept

        QTest::mouseClick(m_dialog->searchButton(), Qt::LeftButton);
        QVERIFY(!m_dialog->isVisible());
        // technicalValues counts from 0 while the page's lists count from 1, so index 0 holds list
        // 1's choice.
        QCOMPARE(session().filter().technicalValues[0], u"PNP"_s);
        QCOMPARE(session().filter().technicalValues[1], u"24V"_s);
        QCOMPARE(session().filter().technicalValues[2], QString());
        QCOMPARE(names(), QStringList{u"Sensor A"_s});
    }

    // A value with an apostrophe and a double quote must match as it stands. The O-Ring has no
    // Data2, so list 2 holds only the blank entry.
    void technicalPage_quotedValueAndNoChoice()
    {
        m_dialog->toggleTechnicalPage();
        app::TechnicalSearchPage *page = m_dialog->technicalPage();
        choose(page->groupList(), u"Dichtungen"_s);
        choose(page->valueList(1), u"O'Ring 3\" NBR"_s);
        QCOMPARE(items(page->valueList(2)), QStringList{QString()});
        // startSearch runs the search directly, without a button click.
        m_dialog->startSearch();
        QCOMPARE(names(), QStringList{u"O-Ring"_s});

        // No value chosen: every article, whatever its group.
        m_dialog->show();
        m_dialog->toggleTechnicalPage();
        choose(m_dialog->technicalPage()->groupList(), u"Sensoren"_s);
        m_dialog->startSearch();
        QCOMPARE(names().size(), 5);
    }

    // Toggling the technical page twice turns technicalSearch off again, so the typed text is
    // searched. 'sensor c' matches only Sensor C.
    void backToTextPage_searchesText()
    {
        m_dialog->toggleTechnicalPage();
        m_dialog->toggleTechnicalPage();
        QVERIFY(!m_dialog->technicalPageShown());
        QVERIFY(!session().filter().technicalSearch);
        QTest::keyClicks(m_dialog->firstTerm(), u"sensor c"_s);
        QTest::keyClick(m_dialog->firstTerm(), Qt::Key_Return);
        QVERIFY(!session().filter().technicalSearch);
        QCOMPARE(names(), QStringList{u"Sensor C"_s});
    }

    // Runs the tab test once for each page of the dialog.
    void tab_followsTheScreen_data()
    {
        QTest::addColumn<bool>("technical");
        QTest::newRow("text page") << false;
        QTest::newRow("technical page") << true;
    }
    // Tab must walk through the widgets of the page on screen, then the technical, search and
    // cancel buttons, and wrap to the first widget. On the text page that walk is first box, &
    // button, second box; on the technical page it is the group list and the five value lists.
    void tab_followsTheScreen()
    {
        QFETCH(bool, technical);
        QList<QWidget *> expected;
        if (technical) {
            m_dialog->toggleTechnicalPage();
            app::TechnicalSearchPage *page = m_dialog->technicalPage();
            expected << page->groupList();
            for (int i = 1; i <= 5; ++i)
                expected << page->valueList(i);
        } else {
            m_dialog->toggleSecondTerm();
            expected << m_dialog->firstTerm() << m_dialog->andButton() << m_dialog->secondTerm();
        }
        // The first widget is appended once more to check that Tab from the cancel button wraps
        // round.
        expected << m_dialog->technicalButton() << m_dialog->searchButton()
                 << m_dialog->cancelButton() << expected.first();
        expected.first()->setFocus();
        // The list starts with the focused widget and gains one entry per Tab press, so it ends as
        // long as expected.
        QList<QWidget *> visited{QApplication::focusWidget()};
        for (qsizetype i = 1; i < expected.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget();
        }
        QCOMPARE(visited, expected);
    }

private:
    // Shows the dialog as the active window (the host window shown just before may still
    // take the activation on the offscreen platform).
    void reopen()
    {
        m_dialog->show();
        m_dialog->activateWindow();
        // QTRY_VERIFY retries until the dialog is the active window or its default five-second
        // timeout runs out.
        QTRY_VERIFY(QApplication::activeWindow() == m_dialog);
    }
    core::Session &session() { return *m_run->session; }
    // Reads the Artikel text of each record in the installation's article cursor, in cursor order.
    QStringList names()
    {
        core::Cursor &c = m_run->inst->articles();
        QStringList list;
        for (int i = 0; i < c.count(); ++i)
            list.append(c.recordAt(i).text(u"Artikel"));
        return list;
    }

    // Lives as long as the test object, across every test, while m_dir is replaced in each init.
    QTemporaryDir m_fakeHome;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<test::ArticleRun> m_run;
    // Points into the run's browser and is cleared in cleanup before the run goes.
    SearchDialog *m_dialog = nullptr;
};

QTEST_MAIN(TestSearchDialog)
#include "tst_searchdialog.moc"
