/*
 * Drives the article editor page with simulated keys and clicks, then checks what it shows, where
 * focus goes, which page the host switches to and what lands in table bank1. Each test works
 * against a fresh database in a temporary directory. init builds the installation, language and
 * session and seeds two addresses. build then creates the stack page host, address book and editor
 * page and registers them with the host. newArticle or openArticle sets a session mode and shows
 * the editor. The helpers write and read rows through their own cursors, so stored values are
 * checked without going through the page.
 */
#include "../support/stackpagehost.h"
#include "app/addresses/addressbook.h"
#include "app/addresses/addressdetailpage.h"
#include "app/addresses/addresslistpage.h"
#include "app/addresses/addresstablemodel.h"
#include "app/articles/articleeditorpage.h"
#include "app/articles/orderbox.h"
#include "app/articles/picklistpanel.h"
#include "app/shell/informationwindow.h"
#include "core/data/cursor.h"
#include "core/data/database.h"
#include "core/data/record.h"
#include "core/shell/installation.h"
#include "core/shell/language.h"
#include "core/shell/paths.h"
#include "core/shell/session.h"
#include "support/scripteduserinterface.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;
using namespace korvo;
using app::ArticleEditorPage;
using View = ArticleEditorPage::View;

namespace {

// Typing as the keyboard does, umlauts included (QTest::keyClicks takes ASCII only).
void typeText(QWidget *widget, const QString &text)
{
    // Each character is sent on its own: ASCII goes through keyClick's char overload, anything
    // else (ä, ü, ß) as a key event with Qt::Key_unknown that carries the character as its text.
    for (const QChar c : text) {
        if (c.unicode() < 128)
            QTest::keyClick(widget, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// A row to seed into bank1: artikel and lfirma fill the Artikel and LFirma columns, and each pair
// in more sets one further column by name, in list order, through addArticle.
struct Article
{
    QString artikel;
    QString lfirma;
    QList<std::pair<QString, QVariant>> more;
};

} // namespace

class TestArticleEditorPage : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before all tests; m_fakeHome is a member, so the folder handed to test::useOwnHome
    // exists for the whole run.
    void initTestCase() { test::useOwnHome(m_fakeHome); }
    // Every test gets a new temporary directory and so a new database, loaded with Upgrade::Never;
    // the test stops here if the database did not open. The two seeded addresses give the supplier
    // lookups Müller GmbH and Kunz to find.
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        m_language = std::make_unique<core::Language>();
        m_inst =
            std::make_unique<core::Installation>(core::Paths(m_dir->path()), m_ui, *m_language);
        m_inst->loadConfiguration(core::Installation::Upgrade::Never);
        QVERIFY(m_inst->databaseOpen());
        m_session = std::make_unique<core::Session>();
        m_session->updateStrings();
        addAddress(u"Müller GmbH"_s);
        addAddress(u"Kunz"_s);
    }
    void cleanup()
    {
        // Objects are destroyed in reverse order of their dependencies. The page and address book
        // hold references to the host, session and installation, so they go first, and the
        // installation goes before the language it was given. m_ui is replaced so recorded
        // messages and scripted answers do not carry into the next test.
        m_page.reset();
        m_book.reset();
        m_host.reset();
        m_session.reset();
        m_inst.reset();
        m_language.reset();
        m_ui = core::ScriptedUserInterface();
    }

    void newArticle_typedAndSaved_returnsToDesktop()
    {
        build();
        newArticle();
        QVERIFY(edit(u"Artikel"_s)->hasFocus());
        QVERIFY(page().linkEdit()->isVisible());
        QVERIFY(page().unitsButton()->isVisible());
        QVERIFY(!page().supplierIcon()->isVisible());
        // A new article starts with packing unit 1 and with the price and order captions per
        // piece.
        QCOMPARE(edit(u"VPE"_s)->text(), u"1"_s);
        QCOMPARE(page().priceCaption()->text(), u"Preis / Stk."_s);
        QCOMPARE(page().orderBox()->unitCaption()->text(), u"Stk."_s);

        typeText(edit(u"Artikel"_s), u"Kugellager 6204"_s);
        // Return on the name field moves focus on instead of saving.
        QTest::keyClick(edit(u"Artikel"_s), Qt::Key_Return); // Enter goes on
        QVERIFY(!edit(u"Artikel"_s)->hasFocus());
        typeText(edit(u"LFirma"_s), u"Müller GmbH"_s);
        typeText(edit(u"Preis"_s), u"3,75"_s);
        // Selecting first makes the typed 2 replace whatever the field already holds.
        edit(u"Bestand"_s)->selectAll();
        typeText(edit(u"Bestand"_s), u"2"_s);
        QTest::mouseClick(page().command(u"Fertig"_s), Qt::LeftButton);

        // Any message shown fails the test, and the texts, joined with |, appear in the failure
        // output.
        QVERIFY2(m_ui.messages.isEmpty(), qPrintable(m_ui.messageTexts().join(u'|')));
        QCOMPARE(m_host->currentPage(), korvo::core::Page::Desktop);
        const core::Record r = stored(u"Kugellager 6204"_s);
        // The price typed with a decimal comma, 3,75, is expected as 37500 money units.
        QCOMPARE(r.money(u"Preis"), core::Money::fromUnits(37500));
        QCOMPARE(r.integer(u"Bestand"), 2);
    }

    void enter_movesToTheNextControl_data()
    {
        // Each row names the field given focus and the field that must hold focus after Return.
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::newRow("name to group") << u"Artikel"_s << u"Gruppe"_s;
        QTest::newRow("price to the stock figures") << u"Preis"_s << u"Bestand"_s;
        QTest::newRow("packing unit to the order quantity") << u"VPE"_s << u"Menge"_s;
        QTest::newRow("orderer to cost centre") << u"Besteller"_s << u"KST"_s;
    }
    void enter_movesToTheNextControl()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        build();
        openArticle({u"Relais"_s, u"Kunz"_s, {}});
        QWidget *start = page().fieldWidget(from);
        start->setFocus();
        // For a combo box the key goes to its line edit, where typing lands.
        QTest::keyClick(
            qobject_cast<QComboBox *>(start) ? qobject_cast<QComboBox *>(start)->lineEdit() : start,
            Qt::Key_Return);
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus);
        const QWidget *expected = page().fieldWidget(to);
        // Accepting the parent covers a combo box whose inner line edit takes the focus.
        QVERIFY2(focus == expected || focus->parentWidget() == expected,
                 qPrintable(focus->objectName()));
        QCOMPARE(m_host->currentPage(), korvo::core::Page::ArticleEditor);
    }

    // The buttons must show the bar's size even where the application sets a font of its
    // own for tool buttons.
    void toolbarFont_followsThePageWidth_data()
    {
        // The rows check three width bands against the point size the Fertig and Dokumente buttons
        // must end up with.
        QTest::addColumn<int>("windowWidth");
        QTest::addColumn<int>("pointSize"); // 0: the small font size
        QTest::newRow("narrow") << 900 << 0;
        QTest::newRow("over 950") << 1100 << 9;
        QTest::newRow("over 1200") << 1400 << 10;
    }
    void toolbarFont_followsThePageWidth()
    {
        QFETCH(int, windowWidth);
        QFETCH(int, pointSize);
        QApplication::setFont(QFont(QApplication::font().family(), 13), "QToolButton");
        build();
        m_host->window.resize(windowWidth, 720);
        openArticle({u"Relais"_s, u"Kunz"_s, {}});
        // Waits for the resize to reach the page's layout: the page is wider than 1200 only in the
        // 1400 row.
        QTRY_COMPARE(page().width() > 1200, windowWidth == 1400);
        // A zero in the data stands for the session's small font size.
        const int expected = pointSize ? pointSize : m_session->fontSizeSmall();
        for (const QString &name : {u"Fertig"_s, u"Dokumente"_s})
            QCOMPARE(page().command(name)->font().pointSize(), expected);
        QApplication::setFont(QFont(), "QToolButton");
    }

    // A small window keeps the fields at their size; one lower than the form scrolls it, and
    // a field the cursor goes to is scrolled into view.
    void smallWindow_scrollsInsteadOfCrushingTheFields()
    {
        build();
        m_host->window.resize(900, 600);
        openArticle({u"Relais"_s, u"Kunz"_s, {}});
        QScrollArea *scroll = page().scrollArea();
        QVERIFY(scroll);
        // QVERIFY inside a lambda returns only from the lambda, so the test checks
        // currentTestFailed after each call and stops itself.
        const auto fieldsKeepTheirSize = [this] {
            for (QLineEdit *edit : page().findChildren<QLineEdit *>()) {
                // A combo box sizes its own line edit.
                if (!edit->isVisibleTo(&page()) || qobject_cast<QComboBox *>(edit->parentWidget()))
                    continue;
                // A visible line edit is crushed when it is narrower or lower than its
                // minimumSizeHint.
                const QSize least = edit->minimumSizeHint();
                QVERIFY2(edit->width() >= least.width() && edit->height() >= least.height(),
                         qPrintable(u"%1 is %2x%3"_s.arg(edit->objectName())
                                        .arg(edit->width())
                                        .arg(edit->height())));
            }
            // These fields may be other widgets than line edits, so only their height is checked
            // against the hint.
            for (const QString &field : {u"Artikel"_s, u"Preis"_s, u"Bestand"_s, u"Menge"_s}) {
                const QWidget *w = page().fieldWidget(field);
                QVERIFY2(w->height() >= w->minimumSizeHint().height(), qPrintable(field));
            }
        };
        fieldsKeepTheirSize();
        if (QTest::currentTestFailed())
            return;

        // Lower than the form: the form scrolls, its fields keep their size.
        m_host->window.resize(900, 420);
        QTRY_VERIFY(scroll->verticalScrollBar()->isVisible());
        fieldsKeepTheirSize();
        if (QTest::currentTestFailed())
            return;

        // The toolbar and the buttons stay in view below and above the scrolled form.
        const QRect pageRect = page().rect();
        // Both rectangles are in page coordinates, so containment means the whole button is inside
        // the page.
        QVERIFY(pageRect.contains(QRect(page().command(u"Fertig"_s)->mapTo(&page(), QPoint(0, 0)),
                                        page().command(u"Fertig"_s)->size())));
        QPushButton *save = page().findChild<QPushButton *>(u"saveButton"_s);
        QVERIFY(pageRect.contains(QRect(save->mapTo(&page(), QPoint(0, 0)), save->size())));

        // Enter from the last field of the form scrolls the order quantity into view.
        QLineEdit *vpe = edit(u"VPE"_s);
        // VPE is the last field of the form, so Return from it has to move on into the order box.
        vpe->setFocus();
        QTest::keyClick(vpe, Qt::Key_Return);
        QLineEdit *quantity = page().orderBox()->quantity();
        QTRY_VERIFY(quantity->hasFocus());
        // The viewport rectangle is in its own coordinates, and the quantity is mapped into them;
        // any overlap counts as scrolled into view.
        const QRect visible(QPoint(0, 0), scroll->viewport()->size());
        QVERIFY(visible.intersects(
            QRect(quantity->mapTo(scroll->viewport(), QPoint(0, 0)), quantity->size())));

        // A roomy window needs no scroll bar.
        m_host->window.resize(1400, 1000);
        QTRY_VERIFY(!scroll->verticalScrollBar()->isVisible());
        fieldsKeepTheirSize();
        if (QTest::currentTestFailed())
            return;
    }

    void captions_followTheSettings()
    {
        // The Feld6 to Feld10 settings supply caption texts, and the page shows each with a colon
        // appended: Feld9 on HFirma, Feld6 on Bemerkung, Feld7 on Lagerplatz, Feld8 on Maschine,
        // Feld10 on Identnummer.
        core::Config &c = m_inst->config();
        c.Feld6 = u"Notiz"_s;
        c.Feld7 = u"Regal"_s;
        c.Feld8 = u"Anlage"_s;
        c.Feld9 = u"Fabrikat"_s;
        c.Feld10 = u"Inventarnr."_s;
        build();
        newArticle();
        QCOMPARE(page().caption(u"HFirma"_s)->text(), u"Fabrikat:"_s);
        QCOMPARE(page().caption(u"Bemerkung"_s)->text(), u"Notiz:"_s);
        QCOMPARE(page().caption(u"Lagerplatz"_s)->text(), u"Regal:"_s);
        QCOMPARE(page().caption(u"Maschine"_s)->text(), u"Anlage:"_s);
        QCOMPARE(page().caption(u"Identnummer"_s)->text(), u"Inventarnr.:"_s);
        // The Bestand caption keeps its own text, with a trailing space and no colon.
        QCOMPARE(page().caption(u"Bestand"_s)->text(), u"Bestand "_s);
    }

    void laterCommands_presentButDisabled()
    {
        build();
        openArticle({u"Relais"_s, u"Müller GmbH"_s, {}});
        // All six commands exist as buttons but are disabled and share the same tooltip; Fertig
        // stays enabled.
        for (const QString &name :
             {u"Bild"_s, u"Barcode"_s, u"Dokumente"_s, u"MListe"_s, u"Entnahme"_s, u"Drucken"_s}) {
            QToolButton *b = page().command(name);
            QVERIFY2(b && !b->isEnabled(), qPrintable(name));
            QCOMPARE(b->toolTip(), u"Folgt in einer späteren Version."_s);
        }
        QVERIFY(page().command(u"Fertig"_s)->isEnabled());
    }

    void print_enabledByItsHandler_printsTheRecordAsTyped()
    {
        build();
        QStringList printed;
        // The handler reads the editor's record when clicked, so it shows whether the typed name
        // reached the record before printing.
        page().setPrintHandler([&] { printed.append(page().editor().record().text(u"Artikel")); });
        openArticle({u"Relais"_s, u"Kunz"_s, {}});
        QToolButton *print = page().command(u"Drucken"_s);
        QVERIFY(print->isEnabled());
        QCOMPARE(print->toolTip(), u"Artikel drucken"_s);
        edit(u"Artikel"_s)->selectAll();
        typeText(edit(u"Artikel"_s), u"Relais 24V"_s);
        QTest::mouseClick(print, Qt::LeftButton);
        QCOMPARE(printed, QStringList{u"Relais 24V"_s});

        // An empty handler disables Drucken again.
        page().setPrintHandler({});
        QVERIFY(!print->isEnabled());
    }

    void existingArticle_cursorInQuantity_selectedWhenZero()
    {
        build();
        // An opened article with Menge 0 starts with the cursor in the quantity and the 0
        // selected, so typing replaces it.
        openArticle({u"Relais"_s, u"Müller GmbH"_s, {{u"Menge"_s, 0}}});
        QLineEdit *quantity = page().orderBox()->quantity();
        QVERIFY(quantity->hasFocus());
        QCOMPARE(quantity->selectedText(), u"0"_s);
        // For an existing article the link edit is hidden, the supplier icon shows, and an empty
        // link reads Neu.
        QVERIFY(!page().linkEdit()->isVisible());
        QVERIFY(page().supplierIcon()->isVisible());
        QCOMPARE(page().linkLabel()->text(), u"Neu"_s);
    }

    void quantityEnter_shortTextSaves()
    {
        build();
        openArticle({u"Relais"_s, u"Müller GmbH"_s, {{u"Menge"_s, 0}}});
        // A second article from the same supplier is added after opening, and the cursor
        // refreshed, so the search now holds two articles; that is why the grid comes next rather
        // than the editor.
        addArticle({u"Schütz"_s, u"Müller GmbH"_s, {}});
        m_inst->articles().refresh();
        QLineEdit *quantity = page().orderBox()->quantity();
        quantity->selectAll();
        typeText(quantity, u"5"_s);
        // Typing the quantity marks the basket list stale before anything is saved.
        QVERIFY(m_session->basketListStale());
        QTest::keyClick(quantity, Qt::Key_Return);
        QCOMPARE(stored(u"Relais"_s).integer(u"Menge"), 5);
        QCOMPARE(m_host->currentPage(),
                 korvo::core::Page::ArticleGrid); // from a search, two articles: the grid
    }

    // A code of six or more characters scanned into the order quantity is no quantity: the
    // field goes back to the stored value and the withdrawal runs instead.
    void scannedCode_withdrawsOrExplains_data()
    {
        // bestand is the stored stock, withdrawalBuilt says whether a withdrawal handler is set,
        // and withdrawals and messages are the handler calls and message texts expected after
        // Return.
        QTest::addColumn<int>("bestand");
        QTest::addColumn<bool>("withdrawalBuilt");
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("withdrawals");
        QTest::addColumn<QStringList>("messages");
        const QStringList none;
        // Six characters is already a code, not a quantity.
        QTest::newRow("stock, EAN-13") << 4 << true << u"4006381333931"_s << 1 << none;
        QTest::newRow("stock, six characters") << 4 << true << u"123456"_s << 1 << none;
        // With no stock the withdrawal does not run and a message says the stock is zero.
        QTest::newRow("no stock, 14 characters")
            << 0 << true << u"40063813339310"_s << 0 << QStringList{u"Bestand = 0 !"_s};
        // Without a handler the code is still not taken as a quantity, and the user is told the
        // withdrawal is not available.
        QTest::newRow("stock, withdrawal not built")
            << 4 << false << u"4006381333931"_s << 0
            << QStringList{u"Die Materialentnahme ist in dieser Version noch nicht verfügbar."_s};
    }
    void scannedCode_withdrawsOrExplains()
    {
        QFETCH(int, bestand);
        QFETCH(bool, withdrawalBuilt);
        QFETCH(QString, code);
        QFETCH(int, withdrawals);
        QFETCH(QStringList, messages);
        build();
        int calls = 0;
        if (withdrawalBuilt)
            page().setWithdrawalHandler([&calls] { ++calls; });
        // The stored Menge of 2 lets the test see the field go back to it after the code.
        openArticle({u"Relais"_s, u"Müller GmbH"_s, {{u"Menge"_s, 2}, {u"Bestand"_s, bestand}}});
        QLineEdit *quantity = page().orderBox()->quantity();
        quantity->selectAll();
        typeText(quantity, code);
        QTest::keyClick(quantity, Qt::Key_Return);
        QCOMPARE(quantity->text(), u"2"_s);
        QCOMPARE(calls, withdrawals);
        QCOMPARE(m_ui.messageTexts(), messages);
        QCOMPARE(m_host->currentPage(), korvo::core::Page::ArticleEditor);
        QCOMPARE(stored(u"Relais"_s).integer(u"Menge"), 2);
        // The Entnahme command is enabled exactly when a withdrawal handler is set.
        QCOMPARE(page().command(u"Entnahme"_s)->isEnabled(), withdrawalBuilt);
    }

    void badNumbers_reportedAtSave_cursorBackInTheField_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::newRow("price with letters") << u"Preis"_s << u"12,5x"_s;
        QTest::newRow("quantity 12abc") << u"Menge"_s << u"12abc"_s;
    }
    void badNumbers_reportedAtSave_cursorBackInTheField()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        build();
        newArticle();
        typeText(edit(u"Artikel"_s), u"Relais"_s);
        typeText(edit(u"LFirma"_s), u"Müller GmbH"_s);
        edit(field)->clear();
        typeText(edit(field), text);
        // For Menge, Return is the save path, as in quantityEnter_shortTextSaves; the price is
        // saved through Fertig.
        if (field == "Menge"_L1)
            QTest::keyClick(edit(field), Qt::Key_Return);
        else
            QTest::mouseClick(page().command(u"Fertig"_s), Qt::LeftButton);
        // Exactly one message is shown, and it quotes the rejected text.
        QCOMPARE(m_ui.messages.size(), 1);
        QVERIFY(m_ui.messages.first().text.contains(text));
        QVERIFY(edit(field)->hasFocus());
        QCOMPARE(edit(field)->text(), text);
        QCOMPARE(m_host->currentPage(), korvo::core::Page::ArticleEditor);
        // Nothing is written while a number is bad.
        QCOMPARE(storedCount(), 0);
    }

    void readOnlyLevel_onlyOrderBoxEditable_andBoxSlidesUp()
    {
        // With access control on, the Production level opens articles for ordering only.
        m_session->setAccessControlEnabled(true);
        m_session->setAccessLevel(korvo::core::AccessLevel::Production);
        build();
        openArticle({u"Relais"_s, u"Müller GmbH"_s, {}});
        for (const QString &field :
             {u"Artikel"_s, u"Preis"_s, u"Bestand"_s, u"LFirma"_s, u"Data1"_s})
            QVERIFY2(edit(field)->isReadOnly(), qPrintable(field));
        // The static_cast expects Memo to be a QPlainTextEdit.
        QVERIFY(static_cast<QPlainTextEdit *>(page().fieldWidget(u"Memo"_s))->isReadOnly());
        QVERIFY(!page().fieldWidget(u"Gruppe"_s)->isEnabled());
        for (const QString &name : {u"Einheiten"_s, u"Loeschen"_s, u"Copy"_s})
            QVERIFY2(!page().command(name)->isEnabled(), qPrintable(name));
        QVERIFY(!page().supplierPickButton()->isEnabled());
        QVERIFY(!page().pickButton(u"Bemerkung"_s)->isVisible());

        // The unit caption does not open the units for this level.
        QTest::mouseClick(page().orderBox()->unitCaption(), Qt::LeftButton);
        // The click leaves the Stock view in place.
        QCOMPARE(page().currentView(), View::Stock);

        app::OrderBox *box = page().orderBox();
        // The box's geometry before any typing is the reference for the slide.
        const QRect normal = box->geometry();
        QCOMPARE(box->offset(), 0);
        typeText(box->quantity(), u"7"_s);
        // Waits until the slide animation has finished before measuring.
        QTRY_VERIFY(!box->isSliding());
        // The expected offset is 2.3 times the box's starting height, rounded; a 40-pixel box
        // gives lround(92.0) = 92.
        QCOMPARE(box->offset(), int(std::lround(2.3 * normal.height())));
        // The bottom edge stays where it was during the slide.
        QCOMPARE(box->geometry().bottom(), normal.bottom());
        typeText(box->orderer(), u"Meier"_s);
        // Escape in the quantity puts the box back at its starting geometry; the typed 7 and Meier
        // are kept and saved below.
        QTest::keyClick(box->quantity(), Qt::Key_Escape);
        QCOMPARE(box->geometry(), normal);

        QTest::mouseClick(page().command(u"Fertig"_s), Qt::LeftButton);
        const core::Record r = stored(u"Relais"_s);
        QCOMPARE(r.integer(u"Menge"), 7);
        QCOMPARE(r.text(u"Besteller"), u"Meier"_s);
    }

    void pickList_showsDistinctValues_filterAndPick()
    {
        build();
        // Three rows hold two distinct Lagerplatz values, Regal 2 twice.
        addArticle({u"A"_s, u"Kunz"_s, {{u"Lagerplatz"_s, u"Regal 2"_s}}});
        addArticle({u"B"_s, u"Kunz"_s, {{u"Lagerplatz"_s, u"Halle 1"_s}}});
        addArticle({u"C"_s, u"Kunz"_s, {{u"Lagerplatz"_s, u"Regal 2"_s}}});
        newArticle();
        QAction *pick = page().pickButton(u"Lagerplatz"_s);
        QVERIFY(pick->isVisible());
        pick->trigger();
        app::PickListPanel *panel = page().pickList();
        QVERIFY(panel->isVisible());
        QVERIFY(panel->filterBox()->hasFocus());
        // Each value appears once and in sorted order, not in the order the rows were added.
        QCOMPARE(panel->visibleEntries(), (QStringList{u"Halle 1"_s, u"Regal 2"_s}));
        // The lower-case filter reg still matches Regal 2, so the filter ignores case.
        typeText(panel->filterBox(), u"reg"_s);
        QCOMPARE(panel->visibleEntries(), QStringList{u"Regal 2"_s});
        QListView *list = panel->list();
        // Clicks the centre of the first row of the filtered list.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualRect(list->model()->index(0, 0)).center());
        QVERIFY(!panel->isVisible());
        QCOMPARE(edit(u"Lagerplatz"_s)->text(), u"Regal 2"_s);
        QCOMPARE(page().editor().record().text(u"Lagerplatz"), u"Regal 2"_s);
        // The pick button is shown only while its field is empty.
        QVERIFY(!pick->isVisible()); // the field is no longer empty
        edit(u"Lagerplatz"_s)->clear();
        QVERIFY(pick->isVisible());
    }

    void supplierPick_throughTheAddressList()
    {
        build();
        newArticle();
        typeText(edit(u"Artikel"_s), u"Relais"_s);
        // Picking the supplier leaves the editor for the address list, and the session records
        // where to return and in which mode.
        page().supplierPickButton()->trigger();
        QCOMPARE(m_host->currentPage(), korvo::core::Page::AddressList);
        QCOMPARE(m_session->pickerReturn(), korvo::core::PickerReturn::ArticleEditorSupplier);
        QCOMPARE(m_session->mode(), korvo::core::Mode::NewArticleAddressPicker);
        QTableView *grid = m_book->listPage()->grid();
        const app::AddressTableModel *model = m_book->listPage()->model();
        int row = -1;
        // Looks for Müller GmbH in column 0; if the name appears more than once, the last match is
        // used.
        for (int r = 0; r < model->rowCount(); ++r) {
            if (model->index(r, 0).data().toString() == u"Müller GmbH"_s)
                row = r;
        }
        QVERIFY(row >= 0);
        grid->setCurrentIndex(model->index(row, 0));
        grid->setFocus();
        // Return on the grid takes the current address as the supplier and returns to the editor.
        QTest::keyClick(grid, Qt::Key_Return);

        QCOMPARE(m_host->currentPage(), korvo::core::Page::ArticleEditor);
        QCOMPARE(edit(u"Artikel"_s)->text(), u"Relais"_s); // the typing survived the trip
        QCOMPARE(edit(u"LFirma"_s)->text(), u"Müller GmbH"_s);
        // After the pick the cursor goes on to Bemerkung.
        QVERIFY(edit(u"Bemerkung"_s)->hasFocus());
        QVERIFY(page().unitsButton()->isVisible());
        QTest::mouseClick(page().command(u"Fertig"_s), Qt::LeftButton);
        QCOMPARE(stored(u"Relais"_s).text(u"LFirma"), u"Müller GmbH"_s);
    }

    void unknownSupplier_opensNewAddressWithItsName()
    {
        build();
        newArticle();
        typeText(edit(u"Artikel"_s), u"Relais"_s);
        typeText(edit(u"LFirma"_s), u"Elektro Neu KG"_s);
        // An unknown supplier does not block the save: the article is written, then the address
        // detail opens with the typed name filled in.
        QTest::mouseClick(page().command(u"Fertig"_s), Qt::LeftButton);
        QCOMPARE(m_ui.messageTexts(), QStringList{u"Lieferant noch nicht angelegt ! "_s});
        QCOMPARE(m_host->currentPage(), korvo::core::Page::AddressDetail);
        QCOMPARE(m_session->mode(), korvo::core::Mode::AddressBook);
        QCOMPARE(m_book->detailPage()->field(u"Lieferant"_s)->text(), u"Elektro Neu KG"_s);
        QCOMPARE(storedCount(), 1);
        // The article stays saved, so the grid can open articles again afterwards.
        QVERIFY(!page().editor().isEditing());
    }

    void supplierIcon_showsTheAddress_orSaysNotFound()
    {
        build();
        // The lookup finds Müller GmbH from a shorter name in different case.
        openArticle({u"Relais"_s, u"müller"_s, {}});
        QTest::mouseClick(page().supplierIcon(), Qt::LeftButton);
        QCOMPARE(m_host->currentPage(), korvo::core::Page::AddressDetail);
        QCOMPARE(m_session->mode(), korvo::core::Mode::SupplierLookup);
        QCOMPARE(m_book->detailPage()->field(u"Lieferant"_s)->text(), u"Müller GmbH"_s);

        openArticle({u"Schütz"_s, u"Unbekannt"_s, {}});
        // Clicking the LFirma caption also runs the lookup; with no matching address the editor
        // stays and says so.
        QTest::mouseClick(page().caption(u"LFirma"_s), Qt::LeftButton);
        QCOMPARE(m_host->currentPage(), korvo::core::Page::ArticleEditor);
        QCOMPARE(m_ui.messageTexts(),
                 QStringList{u"Firma in der Adress-Datenbank nicht enthalten"_s});
    }

    void views_oneAtATime_unitsWritePeAndBe()
    {
        build();
        newArticle();
        QCOMPARE(page().currentView(), View::Stock);
        QTest::mouseClick(page().command(u"Einheiten"_s), Qt::LeftButton);
        QCOMPARE(page().currentView(), View::Units);
        QCOMPARE(page().views()->unitCombo()->currentText(), u"Stk."_s);
        QVERIFY(page().views()->perPiece()->isChecked());

        // setCurrentIndex does not emit activated, so the signal is emitted by hand, as a user's
        // choice would. The entry at index 2 shows mm.
        page().views()->unitCombo()->setCurrentIndex(2);
        emit page().views()->unitCombo()->activated(2);
        QCOMPARE(page().orderBox()->unitCaption()->text(), u"mm"_s);
        page().views()->perHundred()->click();
        QCOMPARE(page().priceCaption()->text(), u" Preis / 100"_s);
        // Per hundred writes PE 100, and the chosen unit writes BE 3 into the record.
        QCOMPARE(page().editor().record().integer(u"PE"), 100);
        QCOMPARE(page().editor().record().integer(u"BE"), 3);

        QTest::mouseClick(page().command(u"Memo"_s), Qt::LeftButton);
        QCOMPARE(page().currentView(), View::Memo);
        QTest::mouseClick(page().command(u"Memo"_s), Qt::LeftButton);
        QCOMPARE(page().currentView(), View::Stock);
        // The unit toggle goes by its own flag: it was used once, so now it shows the stock.
        QTest::mouseClick(page().command(u"Einheiten"_s), Qt::LeftButton);
        QCOMPARE(page().currentView(), View::Stock);
        QTest::mouseClick(page().orderBox()->unitCaption(), Qt::LeftButton);
        QCOMPARE(page().currentView(), View::Units);
    }

    void technicalData_groupLabelsAndEnablesTheEdits()
    {
        // Adds a technical data group Motoren whose TD1 and TD2 become the captions of the first
        // two data fields.
        QVERIFY(m_inst->database().exec(u"INSERT INTO tdata (TGRUPPE, TD1, TD2) VALUES (?, ?, ?)"_s,
                                        {u"Motoren"_s, u"Leistung"_s, u"Spannung"_s}));
        build();
        newArticle();
        // The data fields stay disabled until a group is chosen.
        QVERIFY(!edit(u"Data1"_s)->isEnabled());
        QTest::mouseClick(page().command(u"TechDaten"_s), Qt::LeftButton);
        QCOMPARE(page().currentView(), View::TechnicalData);
        QComboBox *groups = page().views()->dataGroup();
        const int index = groups->findText(u"Motoren"_s);
        // The group must be found and not be the first entry.
        QVERIFY(index > 0);
        groups->setCurrentIndex(index);
        // Emitted by hand for the same reason as with the unit combo.
        emit groups->activated(index);
        QCOMPARE(page().views()->dataCaption(0)->text(), u"Leistung"_s);
        QCOMPARE(page().views()->dataCaption(1)->text(), u"Spannung"_s);
        QVERIFY(edit(u"Data1"_s)->isEnabled());
        typeText(edit(u"Data1"_s), u"5,5 kW"_s);
        typeText(edit(u"Artikel"_s), u"Motor"_s);
        typeText(edit(u"LFirma"_s), u"Kunz"_s);
        QTest::mouseClick(page().command(u"Fertig"_s), Qt::LeftButton);
        const core::Record r = stored(u"Motor"_s);
        QCOMPARE(r.text(u"Datengruppe"), u"Motoren"_s);
        QCOMPARE(r.text(u"Data1"), u"5,5 kW"_s);
    }

    void statusLine_backlogOrDeliveryTime()
    {
        build();
        const QDate today = QDate::currentDate();
        // Delivery date and order date both set to today make the page report a backlog.
        openArticle({u"Relais"_s, u"Kunz"_s, {{u"LDatum"_s, today}, {u"Bdatum"_s, today}}});
        QCOMPARE(page().statusLine()->text(), u" Artikel noch im Rückstand ! "_s);
        QVERIFY(page().statusLine()->property("backlog").toBool());

        // With an old delivery date the line shows the delivery time from Auftrag instead. The
        // order date is unset here, and the last order label reads unbekannt.
        openArticle(
            {u"Schütz"_s, u"Kunz"_s, {{u"LDatum"_s, QDate(1999, 1, 1)}, {u"Auftrag"_s, u"9"_s}}});
        QCOMPARE(page().statusLine()->text(), u"Letzte Lieferzeit:    9  Tag(e)"_s);
        QCOMPARE(page().lastOrderLabel()->text(), u"unbekannt"_s);
        QVERIFY(!page().statusLine()->property("backlog").toBool());
    }

    void link_clickOpens_rightClickEdits()
    {
        build();
        QStringList opened;
        // The opener receives the link text; returning true reports it as opened.
        page().setLinkOpener([&](const QString &link) {
            opened.append(link);
            return true;
        });
        openArticle(
            {u"Relais"_s, u"Kunz"_s, {{u"Link"_s, u"https://example.org/datenblatt.pdf"_s}}});
        QCOMPARE(page().linkLabel()->text(), u"https://example.org/datenblatt.pdf"_s);
        QTest::mouseClick(page().linkLabel(), Qt::LeftButton);
        QCOMPARE(opened, QStringList{u"https://example.org/datenblatt.pdf"_s});

        // A right click shows the link edit instead of opening the link; Return hides it again and
        // writes the text to both the label and the record.
        QTest::mouseClick(page().linkLabel(), Qt::RightButton);
        QVERIFY(page().linkEdit()->isVisible());
        page().linkEdit()->clear();
        typeText(page().linkEdit(), u"/srv/doku/relais.pdf"_s);
        QTest::keyClick(page().linkEdit(), Qt::Key_Return);
        QVERIFY(!page().linkEdit()->isVisible());
        QCOMPARE(page().linkLabel()->text(), u"/srv/doku/relais.pdf"_s);
        QCOMPARE(page().editor().record().text(u"Link"), u"/srv/doku/relais.pdf"_s);
    }

    void priceWarning_showsTheInformationWindow_thenSaves()
    {
        build();
        newArticle();
        typeText(edit(u"Artikel"_s), u"Kabelbinder"_s);
        typeText(edit(u"LFirma"_s), u"Kunz"_s);
        // A price of 12 with a packing unit of 50 is a combination the page warns about before
        // saving.
        typeText(edit(u"Preis"_s), u"12"_s);
        edit(u"VPE"_s)->clear();
        typeText(edit(u"VPE"_s), u"50"_s);
        QString title;
        QStringList lines;
        // The single shot runs inside the modal window's event loop, reads its title and lines,
        // and accepts it so the click can return. A failed QVERIFY here returns only from the
        // lambda.
        QTimer::singleShot(0, this, [&] {
            auto *window =
                qobject_cast<app::InformationWindow *>(QApplication::activeModalWidget());
            QVERIFY(window);
            title = window->title();
            lines = window->lines();
            window->accept();
        });
        QTest::mouseClick(page().command(u"Fertig"_s), Qt::LeftButton);
        QCOMPARE(title, u"Eingabekontrolle"_s);
        QVERIFY(lines.contains(u"   eingegeben werden muß !"_s));
        // Accepting the warning lets the save go through.
        QCOMPARE(storedCount(), 1);
    }

    void copy_disabledUntilASave_thenFillsTheNewArticle()
    {
        build();
        newArticle();
        // A fresh new article has nothing to copy until one has been saved.
        QVERIFY(!page().command(u"Copy"_s)->isEnabled());
        typeText(edit(u"Artikel"_s), u"Relais 24V"_s);
        typeText(edit(u"LFirma"_s), u"Kunz"_s);
        typeText(edit(u"Lagerplatz"_s), u"Regal 3"_s);
        QTest::mouseClick(page().command(u"Fertig"_s), Qt::LeftButton);

        newArticle();
        QVERIFY(page().command(u"Copy"_s)->isEnabled());
        // Copy fills the new article with the last saved one, Lagerplatz included, and puts the
        // cursor in Artikel so the name can be changed.
        QTest::mouseClick(page().command(u"Copy"_s), Qt::LeftButton);
        QCOMPARE(edit(u"Artikel"_s)->text(), u"Relais 24V"_s);
        QCOMPARE(edit(u"Lagerplatz"_s)->text(), u"Regal 3"_s);
        QVERIFY(edit(u"Artikel"_s)->hasFocus());
        edit(u"Artikel"_s)->selectAll();
        typeText(edit(u"Artikel"_s), u"Relais 12V"_s);
        QTest::mouseClick(page().command(u"Fertig"_s), Qt::LeftButton);
        QCOMPARE(stored(u"Relais 12V"_s).text(u"Lagerplatz"), u"Regal 3"_s);
    }

    void delete_asksThenShowsTheGrid()
    {
        build();
        openArticle({u"Relais"_s, u"Kunz"_s, {}});
        // The scripted interface answers the one yes/no question with yes and records the question
        // text.
        m_ui.yesNoAnswers = {true};
        QTest::mouseClick(page().command(u"Loeschen"_s), Qt::LeftButton);
        QCOMPARE(m_ui.questions, QStringList{u"Datensatz wirklich löschen ?"_s});
        QCOMPARE(m_host->currentPage(), korvo::core::Page::ArticleGrid);
        QCOMPARE(storedCount(), 0);
    }

    void cancel_newArticleLeavesNothing()
    {
        build();
        newArticle();
        typeText(edit(u"Artikel"_s), u"Relais"_s);
        // Cancelling a new article writes nothing and goes back to the desktop.
        QTest::mouseClick(page().command(u"Abbrechen"_s), Qt::LeftButton);
        QCOMPARE(m_host->currentPage(), korvo::core::Page::Desktop);
        QCOMPARE(storedCount(), 0);
    }

    void picture_shownForKnownExtensionsOnly()
    {
        const QString folder = m_dir->path() + u"/Bilder/"_s;
        QVERIFY(QDir().mkpath(folder));
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::red);
        QVERIFY(image.save(folder + u"relais.png"_s));
        // A byte-for-byte copy, so the only difference between the two files is the extension.
        QVERIFY(QFile::copy(folder + u"relais.png"_s, folder + u"relais.jpeg"_s));
        // Bild names are looked up in the folder set as Bildpfad.
        m_inst->config().Bildpfad = folder;
        build();
        openArticle({u"Relais"_s, u"Kunz"_s, {{u"Bild"_s, u"relais.png"_s}}});
        QVERIFY(page().pictureLabel()->isVisible());
        openArticle({u"Schütz"_s, u"Kunz"_s, {{u"Bild"_s, u"relais.jpeg"_s}}});
        QVERIFY(!page().pictureLabel()->isVisible());
    }

private:
    void build()
    {
        // The host window starts at 1100 x 720; tests that depend on size resize it again.
        m_host = std::make_unique<test::StackPageHost>(*m_session);
        m_host->window.resize(1100, 720);
        m_book = std::make_unique<app::AddressBook>(*m_inst, *m_session, m_ui, *m_host);
        m_page = std::make_unique<ArticleEditorPage>(*m_inst, *m_session, m_ui, *m_host);
        // The page needs the address book for the supplier pick and lookup.
        m_page->setAddressBook(m_book.get());
        // Registers the three pages with the host; the callback tells both the address book and
        // the editor about every page shown.
        m_host->place({{korvo::core::Page::ArticleEditor, m_page.get()},
                       {korvo::core::Page::AddressList, m_book->listPage()},
                       {korvo::core::Page::AddressDetail, m_book->detailPage()}},
                      [this](korvo::core::Page page) {
                          m_book->pageShown(page);
                          m_page->pageShown(page);
                      });
        // Clears messages raised while building, so tests count only their own.
        m_ui.messages.clear();
    }
    ArticleEditorPage &page() { return *m_page; }
    // Returns the page's line edit for a field name.
    QLineEdit *edit(const QString &field) { return m_page->lineEdit(field); }

    void newArticle()
    {
        // NewArticle mode makes the editor start an empty record when it is shown.
        m_session->setMode(korvo::core::Mode::NewArticle);
        m_host->showPage(korvo::core::Page::ArticleEditor);
        m_ui.messages.clear();
    }
    // The row is first written through a separate cursor. The shared article cursor then drops any
    // pending edit, refreshes so it sees the new row, and moves to it by name, and the editor is
    // shown in ArticleSearch mode on that row.
    void openArticle(const Article &a)
    {
        addArticle(a);
        core::Cursor &c = m_inst->articles();
        QVERIFY(m_inst->openArticleTable());
        c.cancel();
        QVERIFY(c.refresh());
        QVERIFY(c.locate(u"Artikel"_s, a.artikel));
        m_session->setMode(korvo::core::Mode::ArticleSearch);
        m_host->showPage(korvo::core::Page::ArticleEditor);
        m_ui.messages.clear();
    }
    void addArticle(const Article &a)
    {
        // Uses its own cursor on bank1 so seeding does not move the shared article cursor. A
        // failed QVERIFY here marks the test failed and returns from this helper only.
        core::Cursor c(m_inst->database(), u"bank1"_s);
        QVERIFY(c.open());
        QVERIFY(c.append());
        QVERIFY(c.setValue(u"Artikel", a.artikel));
        QVERIFY(c.setValue(u"LFirma", a.lfirma));
        for (const auto &[field, value] : a.more)
            QVERIFY(c.setValue(field, value));
        QVERIFY(c.post());
    }
    void addAddress(const QString &name)
    {
        // Same pattern as addArticle, on the adress table; only the Lieferant column is set.
        core::Cursor c(m_inst->database(), u"adress"_s);
        QVERIFY(c.open());
        QVERIFY(c.append());
        QVERIFY(c.setValue(u"Lieferant", name));
        QVERIFY(c.post());
    }
    // Gives -1 when the database returns no count, so an error is not mistaken for an empty table.
    int storedCount() { return int(m_inst->database().count(u"bank1"_s).value_or(-1)); }
    core::Record stored(const QString &artikel)
    {
        core::Cursor c(m_inst->database(), u"bank1"_s);
        // Gives an empty Record if the table does not open or no row has that name.
        if (!c.open() || !c.locate(u"Artikel"_s, artikel))
            return core::Record();
        return c.record();
    }

    // m_fakeHome lives for the whole run; m_ui is a plain member that cleanup resets, and the
    // pointers are recreated for each test in init and build.
    QTemporaryDir m_fakeHome;
    std::unique_ptr<QTemporaryDir> m_dir;
    core::ScriptedUserInterface m_ui;
    std::unique_ptr<core::Language> m_language;
    std::unique_ptr<core::Installation> m_inst;
    std::unique_ptr<core::Session> m_session;
    std::unique_ptr<test::StackPageHost> m_host;
    std::unique_ptr<app::AddressBook> m_book;
    std::unique_ptr<ArticleEditorPage> m_page;
};

// QTEST_MAIN creates the QApplication the widgets need and runs every private slot as a test.
QTEST_MAIN(TestArticleEditorPage)
#include "tst_articleeditorpage.moc"
