/*
 * Tests the article hit list through a test::ArticleRun fixture. Each test starts from a fresh
 * temporary folder that holds three articles. It drives the search through a dialog runner that
 * fills in the search dialog and starts it, then checks the grid's model, view, labels and the
 * page the host shows. The private search and cancelSearch helpers install that runner and then
 * call searchArticles, so a test must call one of them (or show a page itself) before it reads the
 * grid. The layout tests write or read grid11.ini in the local folder, and they replace m_run over
 * the same folder to act as a restart.
 */
#include "articleapphelpers.h"

#include "app/articles/articlegridmodel.h"
#include "app/articles/searchdialog.h"
#include "app/grid/columnstatesaver.h"
#include "core/articles/articlesearch.h"
#include "core/shell/columnstate.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QStandardPaths>
#include <QTableView>
#include <QToolButton>

using namespace Qt::StringLiterals;
using namespace korvo;
using app::ArticleBrowser;
using app::ArticleGridModel;

class TestArticleGrid : public QObject
{
    Q_OBJECT

private slots:
    // Hands the helper the temporary folder kept as a member, so that folder outlives every test
    // function of the run.
    void initTestCase() { test::useOwnHome(m_fakeHome); }
    void init()
    {
        // A new temporary folder for each test; assigning it deletes the previous test's folder.
        m_dir = std::make_unique<QTemporaryDir>();
        // Clears whatever the local folder for this path already holds, so no saved grid layout
        // can replace the default columns these tests expect.
        QDir(core::Paths(m_dir->path()).localFolder()).removeRecursively();
        m_run = std::make_unique<test::ArticleRun>(m_dir->path());
        QVERIFY(m_run->isOk());
        // Two of these match "m8" and one matches "kugel". Mutter M8 has stock 0 for the
        // withdrawal case, and Schraube M8 has a price for the price checks. The tests expect the
        // grid sorted by name: Kugellager, Mutter, Schraube.
        const QList<QVariantMap> articles = {
            {{u"Artikel"_s, u"Schraube M8"_s},
             {u"Bestnr"_s, u"912-8"_s},
             {u"LFirma"_s, u"Würth"_s},
             {u"Preis"_s, 1234.5},
             {u"Bestand"_s, 12},
             {u"Barcode"_s, u"4000000000017"_s}},
            {{u"Artikel"_s, u"Mutter M8"_s}, {u"LFirma"_s, u"Würth"_s}, {u"Bestand"_s, 0}},
            {{u"Artikel"_s, u"Kugellager 6204"_s}, {u"LFirma"_s, u"SKF"_s}, {u"Bestand"_s, 4}},
        };
        // add returns a positive value for each stored article; a zero or negative result fails
        // the setup.
        for (const QVariantMap &a : articles)
            QVERIFY(m_run->add(a) > 0);
    }
    // Drops the run and its widgets after each test; m_dir stays until the next init replaces it.
    void cleanup() { m_run.reset(); }

    // The captions of the free columns come from Feld6 to Feld10 in the config, so they are set
    // before the search builds the model. The expected list shows that Feld9 ("Typ") sits at
    // column 4, before "Lieferant", while the other four take columns 6 to 9.
    void grid_columnsAndCaptionsFromSettings()
    {
        core::Config &config = m_run->inst->config();
        config.Feld6 = u"Notiz"_s;
        config.Feld7 = u"Platz"_s;
        config.Feld8 = u"Anlage"_s;
        config.Feld9 = u"Typ"_s;
        config.Feld10 = u"Inventar-Nr."_s;
        search(u"m8"_s);
        ArticleGridModel *model = m_run->grid().model();
        QStringList headers;
        for (int c = 0; c < model->columnCount(); ++c)
            headers.append(model->headerData(c, Qt::Horizontal).toString());
        QCOMPARE(
            headers,
            (QStringList{QString(), u"Artikel"_s, u"Bestellnummer"_s, u"Gruppe"_s, u"Typ"_s,
                         u"Lieferant"_s, u"Notiz"_s, u"Platz"_s, u"Anlage"_s, u"Inventar-Nr."_s,
                         u"Preis"_s, u"Bestand"_s, u"Besteller"_s, u"Barcode"_s}));
        // Only the two M8 articles match; Mutter sorts first, so Schraube is row 1.
        QCOMPARE(model->rowCount(), 2);
        QCOMPARE(model->index(1, ArticleGridModel::Artikel).data().toString(), u"Schraube M8"_s);
        const QString price = model->index(1, ArticleGridModel::Preis).data().toString();
        // The price is shown with two decimals, but the separator follows the locale, so both
        // 1234.50 and 1234,50 are accepted.
        QVERIFY2(price == u"1234.50"_s || price == u"1234,50"_s, qPrintable(price));
        QCOMPARE(model->index(1, ArticleGridModel::Bestand).data().toString(), u"12"_s);
        QCOMPARE(model->index(1, ArticleGridModel::Barcode).data().toString(), u"4000000000017"_s);
    }

    void grid_rowHeightAndBoldHeadersInTheMediumSize()
    {
        search(u"m8"_s);
        QTableView *view = m_run->grid().grid();
        // The row height is the larger of twice the medium font size plus 2 and the font's line
        // height plus 4. For example, a size of 10 gives 22 unless the line height exceeds 18.
        const int sgr2 = m_run->session->fontSizeMedium();
        QCOMPARE(view->verticalHeader()->defaultSectionSize(),
                 std::max(2 * sgr2 + 2, view->fontMetrics().height() + 4));
        // What the header paints with: its viewport's font.
        const QFont header = view->horizontalHeader()->viewport()->font();
        QVERIFY(header.bold());
        QCOMPARE(header.pointSize(), sgr2);
        QCOMPARE(view->font().pointSize(), sgr2);
        QVERIFY(view->alternatingRowColors());
    }

    void search_severalHitsShowGridWithFocus()
    {
        // Several hits keep the grid page in article search mode, with the grid focused and the
        // inventory buttons hidden.
        search(u"m8"_s);
        QCOMPARE(m_run->host->currentPage(), korvo::core::Page::ArticleGrid);
        QCOMPARE(m_run->session->mode(), korvo::core::Mode::ArticleSearch);
        QVERIFY(m_run->grid().grid()->hasFocus());
        QVERIFY(!m_run->grid().inventoryButtonsShown());
    }

    void search_oneHitOpensEditor()
    {
        // "kugel" matches one article only, so the editor opens on it instead of the grid.
        search(u"kugel"_s);
        QCOMPARE(m_run->host->currentPage(), korvo::core::Page::ArticleEditor);
        QCOMPARE(m_run->inst->articles().record().text(u"Artikel"), u"Kugellager 6204"_s);
    }

    void search_cancelledStaysOnPage()
    {
        // A cancelled search from the desktop must not switch pages.
        m_run->host->showPage(korvo::core::Page::Desktop);
        cancelSearch();
        QCOMPARE(m_run->host->currentPage(), korvo::core::Page::Desktop);
    }

    void search_cancelledOnHitList_gridShowsWhatTheCursorLists()
    {
        search(u"m8"_s);
        QCOMPARE(m_run->grid().model()->rowCount(), 2);
        // The command lists every article before the dialog opens; a cancelled dialog
        // leaves it so, and the rows on the screen must be the ones a click opens.
        cancelSearch();
        QCOMPARE(m_run->host->currentPage(), korvo::core::Page::ArticleGrid);
        ArticleGridModel *model = m_run->grid().model();
        // All three articles are listed, Kugellager first, so row 2 is Schraube M8, which the
        // click below must open.
        QCOMPARE(model->rowCount(), 3);
        QCOMPARE(model->index(0, ArticleGridModel::Artikel).data().toString(),
                 u"Kugellager 6204"_s);
        QTableView *view = m_run->grid().grid();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                          view->visualRect(model->index(2, ArticleGridModel::Artikel)).center());
        QCOMPARE(m_run->host->currentPage(), korvo::core::Page::ArticleEditor);
        QCOMPARE(m_run->inst->articles().record().text(u"Artikel"), u"Schraube M8"_s);
    }

    // Columns: the session mode, the inventory view flag, whether the cursor is in edit state, the
    // article clicked, the page expected afterwards, the messages expected, how often the
    // withdrawal handler must run and whether a handler is installed. Only a plain article search
    // opens the editor. A withdrawal search calls the handler for stock above zero, reports
    // "Bestand = 0 !" for zero stock, and without a handler shows the "later version" text.
    void rowClick_data()
    {
        using korvo::core::Mode;
        QTest::addColumn<Mode>("mode");
        QTest::addColumn<bool>("inventory");
        QTest::addColumn<bool>("editing");
        QTest::addColumn<QString>("article");
        QTest::addColumn<korvo::core::Page>("page");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<int>("withdrawals");
        QTest::addColumn<bool>("withdrawalThere");
        const QStringList later{u"Die Materialentnahme folgt in einer späteren Version."_s};
        const auto grid = korvo::core::Page::ArticleGrid, editor = korvo::core::Page::ArticleEditor;
        QTest::newRow("hit list opens editor")
            << Mode::ArticleSearch << false << false << u"Schraube M8"_s << editor << QStringList()
            << 0 << true;
        QTest::newRow("inventory view: nothing")
            << Mode::ArticleSearch << true << false << u"Schraube M8"_s << grid << QStringList()
            << 0 << true;
        QTest::newRow("being edited: nothing")
            << Mode::ArticleSearch << false << true << u"Schraube M8"_s << grid << QStringList()
            << 0 << true;
        QTest::newRow("withdrawal with stock")
            << Mode::WithdrawalSearch << false << false << u"Schraube M8"_s << grid << QStringList()
            << 1 << true;
        QTest::newRow("withdrawal without stock")
            << Mode::WithdrawalSearch << false << false << u"Mutter M8"_s << grid
            << QStringList{u"Bestand = 0 !"_s} << 0 << true;
        QTest::newRow("withdrawal not there yet")
            << Mode::WithdrawalSearch << false << false << u"Schraube M8"_s << grid << later << 0
            << false;
        QTest::newRow("other mode: nothing") << Mode::Archive << false << false << u"Schraube M8"_s
                                             << grid << QStringList() << 0 << true;
    }
    void rowClick()
    {
        QFETCH(korvo::core::Mode, mode);
        QFETCH(bool, inventory);
        QFETCH(bool, editing);
        QFETCH(QString, article);
        QFETCH(korvo::core::Page, page);
        QFETCH(QStringList, messages);
        QFETCH(int, withdrawals);
        QFETCH(bool, withdrawalThere);

        // The search runs first so the grid is filled; mode, filter and edit state are set
        // afterwards, and the click is judged by them.
        search(u"m8"_s);
        int withdrawn = 0;
        if (withdrawalThere) {
            // The handler checks that the cursor already stands on the clicked article when it is
            // called.
            m_run->browser->setWithdrawalHandler([&] {
                ++withdrawn;
                QCOMPARE(m_run->inst->articles().record().text(u"Artikel"), article);
            });
        }
        m_run->session->setMode(mode);
        m_run->session->filter().inventoryView = inventory;
        core::Cursor &c = m_run->inst->articles();
        // Putting the cursor in edit state must block the row click; the edit is cancelled at the
        // end so it does not outlive the test.
        if (editing)
            QVERIFY(c.edit());
        // Cleared so only messages raised by the click are compared.
        m_run->ui.messages.clear();

        QTableView *view = m_run->grid().grid();
        // Among the M8 hits, Mutter is row 0 and Schraube is row 1.
        const int row = article == u"Mutter M8"_s ? 0 : 1;
        const QRect cell = view->visualRect(view->model()->index(row, ArticleGridModel::Artikel));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());

        QCOMPARE(m_run->host->currentPage(), page);
        QCOMPARE(m_run->ui.messageTexts(), messages);
        QCOMPARE(withdrawn, withdrawals);
        if (page == korvo::core::Page::ArticleEditor)
            QCOMPARE(c.record().text(u"Artikel"), article);
        if (editing)
            c.cancel();
    }

    void enterInGrid_opensEditorOnCurrentRow()
    {
        search(u"m8"_s);
        QTableView *view = m_run->grid().grid();
        // Row 0 of the M8 hits is Mutter M8, which Return must open.
        view->setCurrentIndex(view->model()->index(0, ArticleGridModel::Artikel));
        QTest::keyClick(view, Qt::Key_Return);
        QCOMPARE(m_run->host->currentPage(), korvo::core::Page::ArticleEditor);
        QCOMPARE(m_run->inst->articles().record().text(u"Artikel"), u"Mutter M8"_s);
    }

    void back_idleDesktopAndArtiklOrder()
    {
        search(u"m8"_s);
        core::Cursor &c = m_run->inst->articles();
        // Changes the cursor order and sets a data check and the issue list flag, so the back
        // button is seen resetting all of them.
        QVERIFY(c.setOrder(core::Cursor::Order::Key));
        m_run->session->setDataCheck(korvo::core::DataCheck::ArticlesWithoutPrice);
        m_run->session->filter().issueList = true;
        QTest::mouseClick(m_run->grid().backButton(), Qt::LeftButton);
        QCOMPARE(m_run->host->currentPage(), korvo::core::Page::Desktop);
        QCOMPARE(m_run->session->mode(), korvo::core::Mode::Idle);
        QCOMPARE(m_run->session->dataCheck(), korvo::core::DataCheck::None);
        QVERIFY(!m_run->session->filter().issueList);
        QVERIFY(!c.isOpen());
        QCOMPARE(c.order(), core::Cursor::Order::Artikl);
    }

    void inventoryView_buttonsUntilLeaving()
    {
        // Shows the grid without a search, with the inventory view set, so the inventory buttons
        // appear.
        m_run->inst->openArticleTable();
        m_run->session->filter().inventoryView = true;
        m_run->host->showPage(korvo::core::Page::ArticleGrid);
        QVERIFY(m_run->grid().inventoryButtonsShown());
        // Leaving the grid clears the inventory view, so showing the grid again brings no buttons.
        m_run->host->showPage(korvo::core::Page::Desktop);
        QVERIFY(!m_run->session->filter().inventoryView);
        m_run->host->showPage(korvo::core::Page::ArticleGrid);
        QVERIFY(!m_run->grid().inventoryButtonsShown());
    }

    void layout_defaultWidthsWithoutFile()
    {
        search(u"m8"_s);
        QTableView *view = m_run->grid().grid();
        QHeaderView *h = view->horizontalHeader();
        // Without a layout file the indicator column is 20 px wide.
        QCOMPARE(h->sectionSize(ArticleGridModel::Indicator), 20);
        // What a user reads first leads, each column whole within the grid.
        const QList<int> leading = {ArticleGridModel::Artikel, ArticleGridModel::Bestand,
                                    ArticleGridModel::Preis, ArticleGridModel::LFirma};
        for (int i = 0; i < leading.size(); ++i) {
            const int column = leading.at(i);
            // Name, stock, price and supplier follow the indicator at visual positions 1 to 4, and
            // each one ends inside the viewport.
            QCOMPARE(h->visualIndex(column), i + 1);
            QVERIFY2(h->sectionViewportPosition(column) + h->sectionSize(column)
                         <= view->viewport()->width(),
                     qPrintable(h->model()->headerData(column, Qt::Horizontal).toString()));
        }
        // The name is the widest column; numbers narrow, right-aligned, their header readable.
        for (int column = ArticleGridModel::Artikel + 1; column < ArticleGridModel::ColumnCount;
             ++column)
            QVERIFY(h->sectionSize(ArticleGridModel::Artikel) > h->sectionSize(column));
        // Price and stock stay at most 100 px wide, yet wider than their captions, and their cells
        // are right-aligned.
        for (int column : {int(ArticleGridModel::Preis), int(ArticleGridModel::Bestand)}) {
            QVERIFY(h->sectionSize(column) <= 100);
            const QString caption = h->model()->headerData(column, Qt::Horizontal).toString();
            QVERIFY(h->sectionSize(column) > QFontMetrics(h->font()).horizontalAdvance(caption));
            const auto align =
                view->model()->index(0, column).data(Qt::TextAlignmentRole).value<Qt::Alignment>();
            QVERIFY(align & Qt::AlignRight);
        }
    }

    void hitCount_andEmptyState()
    {
        // The labels are fetched once and reused across the three searches, so the same widgets
        // must update.
        QLabel *count = m_run->grid().countLabel();
        QLabel *empty = m_run->grid().emptyLabel();
        search(u"m8"_s);
        QCOMPARE(count->text(), u"2 Artikel"_s);
        QVERIFY(!empty->isVisible());

        // A search without hits still shows the grid page, with zero rows, "0 Artikel" and the
        // empty text.
        search(u"gibtsnicht"_s);
        QCOMPARE(m_run->host->currentPage(), korvo::core::Page::ArticleGrid);
        QCOMPARE(m_run->grid().model()->rowCount(), 0);
        QCOMPARE(count->text(), u"0 Artikel"_s);
        QVERIFY(empty->isVisible());
        QCOMPARE(empty->text(), u"Keine Artikel gefunden"_s);
        // Centred over the grid.
        const QRect grid(m_run->grid().grid()->mapTo(&m_run->grid(), QPoint()),
                         m_run->grid().grid()->size());
        QVERIFY(grid.contains(empty->geometry().center()));

        // "*": every article; the empty text goes.
        search(u"*"_s);
        QCOMPARE(count->text(), u"3 Artikel"_s);
        QVERIFY(!empty->isVisible());
    }

    void failedSearch_reportedToTheUserAndInTheGrid()
    {
        search(u"m8"_s);
        m_run->ui.messages.clear();
        // The runner drops the article table after the dialog is shown but before the search
        // starts, so the search itself fails.
        m_run->browser->setDialogRunner([this](app::SearchDialog &d) {
            d.show();
            QVERIFY(m_run->inst->database().execChange(u"DROP TABLE bank1"_s));
            d.firstTerm()->setText(u"m8"_s);
            d.startSearch();
        });
        m_run->browser->searchArticles();
        // The search's last error must reach the user exactly once as a message, and also appear
        // as the grid's empty text while the count label is blank.
        const QString error = m_run->browser->search().lastError();
        QVERIFY(!error.isEmpty());
        QCOMPARE(m_run->ui.messageTexts(), QStringList{error});
        // The hit list on the screen no longer offers articles that cannot be read.
        QCOMPARE(m_run->host->currentPage(), korvo::core::Page::ArticleGrid);
        QCOMPARE(m_run->grid().model()->rowCount(), 0);
        QVERIFY(m_run->grid().emptyLabel()->isVisible());
        QCOMPARE(m_run->grid().emptyLabel()->text(), error);
        QVERIFY(m_run->grid().countLabel()->text().isEmpty());
    }

    void layout_savedWithHiddenColumnSurvivesRestart()
    {
        search(u"m8"_s);
        QHeaderView *h = m_run->grid().grid()->horizontalHeader();
        // Three changes the save must keep: Artikel set to 222 px, Barcode moved to visual
        // position 2 and Gruppe hidden.
        h->resizeSection(ArticleGridModel::Artikel, 222);
        h->moveSection(h->visualIndex(ArticleGridModel::Barcode), 2);
        h->hideSection(ArticleGridModel::Gruppe);
        // Saving the layout also ends the inventory view.
        m_run->session->filter().inventoryView = true;
        QTest::mouseClick(m_run->grid().saveLayoutButton(), Qt::LeftButton);
        QVERIFY(!m_run->session->filter().inventoryView);

        // The layout lives under GRID/SETTINGS in grid11.ini in the local folder; the parsed state
        // has one entry per column, 14 in all.
        const QString file = core::Paths(m_dir->path()).localFolder() + u"grid11.ini"_s;
        QSettings ini(file, QSettings::IniFormat);
        const auto state = core::ColumnState::parse(ini.value(u"GRID/SETTINGS"_s).toString());
        QVERIFY(state);
        QCOMPARE(state->count(), 14);
        QCOMPARE(state->widths.at(ArticleGridModel::Artikel), 222);
        QVERIFY(!state->visible.at(ArticleGridModel::Gruppe));

        // A change after saving is not stored; the next run shows the saved layout.
        h->showSection(ArticleGridModel::Gruppe);
        // A new run over the same folder reads the file again. The Gruppe column, shown after
        // saving, is hidden once more.
        m_run = std::make_unique<test::ArticleRun>(m_dir->path());
        search(u"m8"_s);
        QHeaderView *again = m_run->grid().grid()->horizontalHeader();
        QVERIFY(again->isSectionHidden(ArticleGridModel::Gruppe));
        QCOMPARE(again->sectionSize(ArticleGridModel::Artikel), 222);
        QCOMPARE(again->visualIndex(ArticleGridModel::Barcode), 2);
    }

    void layout_damagedFileGivesDefaults()
    {
        // The folder may not exist yet after init cleared it, so it is created before the file is
        // written.
        const QString file = core::Paths(m_dir->path()).localFolder() + u"grid11.ini"_s;
        QDir().mkpath(core::Paths(m_dir->path()).localFolder());
        {
            QSettings ini(file, QSettings::IniFormat);
            ini.setValue(u"GRID/SETTINGS"_s, u"3#20,128,64#0,1,2#1,1,0"_s); // another grid's layout
        }
        // The stored layout has 3 columns against the grid's 14, so the defaults apply: a 20 px
        // indicator, Bemerkung visible and Preis at visual position 3 after Artikel and Bestand.
        m_run = std::make_unique<test::ArticleRun>(m_dir->path());
        search(u"m8"_s);
        QHeaderView *h = m_run->grid().grid()->horizontalHeader();
        QCOMPARE(h->sectionSize(ArticleGridModel::Indicator), 20);
        QVERIFY(!h->isSectionHidden(ArticleGridModel::Bemerkung));
        QCOMPARE(h->visualIndex(ArticleGridModel::Preis), 3);
    }

    void copyToClipboard_putsTheListText()
    {
        search(u"m8"_s);
        QVERIFY(m_run->browser->copyToClipboard());
        const QString text = QApplication::clipboard()->text();
        // The text splits at carriage returns into four pieces: the header, the two hits in grid
        // order and what follows the last separator.
        const QStringList lines = text.split(u'\r');
        QCOMPARE(lines.size(), 4);
        QVERIFY(lines.at(0).startsWith(u"Bestand \tPE\tArtikel:\t"_s));
        QVERIFY(lines.at(1).startsWith(u"  0\t Stk\tMutter M8\t"_s));
        // Stock is right-aligned in three characters, followed by the unit, the name and the order
        // number, separated by tabs.
        QVERIFY(lines.at(2).startsWith(u" 12\t Stk\tSchraube M8\t912-8\t"_s));
    }

    void checkPrices_marksAndListsWithoutDialog()
    {
        // The price check must run without opening the search dialog; the runner fails the test if
        // called.
        m_run->browser->setDialogRunner(
            [](app::SearchDialog &) { QFAIL("no dialog for the price check"); });
        m_run->browser->checkPrices();
        QCOMPARE(m_run->session->dataCheck(), korvo::core::DataCheck::ArticlePricePlausibility);
        // Only "Schraube M8" (1234.50 x 1) is below 2000: nothing is marked, an empty list.
        QCOMPARE(m_run->host->currentPage(), korvo::core::Page::ArticleGrid);
        QCOMPARE(m_run->grid().model()->rowCount(), 0);

        // Two articles priced above 2000 are added, so repeating the check lists exactly these
        // two.
        m_run->add({{u"Artikel"_s, u"Motor"_s}, {u"LFirma"_s, u"Siemens"_s}, {u"Preis"_s, 2500}});
        m_run->add({{u"Artikel"_s, u"Pumpe"_s}, {u"LFirma"_s, u"KSB"_s}, {u"Preis"_s, 3100}});
        // "Artikel suchen" repeats the check while it is set.
        m_run->browser->searchArticles();
        QCOMPARE(m_run->grid().model()->rowCount(), 2);
        // Leaving the grid clears the data check.
        m_run->browser->back();
        QCOMPARE(m_run->session->dataCheck(), korvo::core::DataCheck::None);
    }

private:
    void cancelSearch()
    {
        // The runner shows the dialog and rejects it, so searchArticles sees a cancelled search.
        m_run->browser->setDialogRunner([](app::SearchDialog &d) {
            d.show();
            d.reject();
        });
        m_run->browser->searchArticles();
    }

    void search(const QString &term)
    {
        // term is captured by value because the browser keeps the runner and calls it from inside
        // searchArticles.
        m_run->browser->setDialogRunner([term](app::SearchDialog &d) {
            d.show();
            d.firstTerm()->setText(term);
            d.startSearch();
        });
        m_run->browser->searchArticles();
    }

    // Kept for the whole test object, unlike m_dir, which is replaced for each test.
    QTemporaryDir m_fakeHome;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<test::ArticleRun> m_run;
};

QTEST_MAIN(TestArticleGrid)
#include "tst_articlegrid.moc"
