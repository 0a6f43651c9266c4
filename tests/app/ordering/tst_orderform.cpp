/*
 * Drives the order-form window of the started program in its order and backlog modes. Afterwards
 * it checks the bank1 basket rows, the booked rstand rows and the order counter in the database.
 * init() writes AufFix EL/, AufVar 1000 and werS before start(), so the first order is expected to
 * carry EL/1000 and to leave AufVar at 1001. A test fills bank1 with fillBasket, opens the window
 * through openFor or openBacklog, then calls its slots or clicks its buttons. Questions are
 * answered from ui.yesNoAnswers, dialogs run through a replaceable runner, modal previews are
 * closed by whenModal, and results are read back with rows().
 */
#include "orderingapphelpers.h"

#include "app/ordering/desktopcontroller.h"
#include "app/ordering/desktoppage.h"
#include "app/ordering/ordercontroller.h"
#include "app/ordering/orderformwindow.h"
#include "app/ordering/orderlinemodel.h"
#include "app/ordering/orderpage.h"
#include "app/ordering/temporaryarticledialog.h"
#include "app/printing/previewwindow.h"
#include "app/shell/commandtable.h"
#include "app/shell/informationwindow.h"
#include "app/shell/mainwindow.h"
#include "core/data/database.h"
#include "core/shell/installation.h"
#include "core/shell/session.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTableView>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace korvo;
using app::OrderFormWindow;

class TestOrderForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    // Defined below: besides a fresh run, it writes AufFix, AufVar and werS to bank6.cfg before
    // any test starts the program.
    void init();
    void cleanup() { m_run.reset(); }

    void opens_listsTheSuppliersBasketWithItsSum();
    void order_withOneHeldBackLine();
    void twoHeldBackLines_undoneOrReleasedOnClose();
    void staleHoldBackMark_doesNotKeepALineOut();
    void ausdruckOk_no_changesNothing();
    void bestellen_refusesBeforeAnyQuestion_data();
    void bestellen_refusesBeforeAnyQuestion();
    void order_severalSuppliersAreShownBeforeBooking();
    void order_numberTakenMeanwhile_bookedWithNoOtherNumber();
    void order_otherSuppliersOneOffArticleStays();
    void grid_fitsAndTabLeaves();
    void temporaryArticle_outOfRange_refusedInTheDialog();
    void standardOutput_previewsTheLetterFirst();
    void clipboard_copiesTheListedLines();
    void additionalText_isKeptForTheLetter();
    void backlog_listsOpenLinesAndHandsClicksOn();
    void backlogLine_editedInTheInformationWindow();
    void temporaryArticle_badInput_data();
    void temporaryArticle_badInput();
    void temporaryArticle_enterInThePriceApplies();
    void weiter_ordersThroughTheWindow();
    void checkReorder_fillsTheBasket();

private:
    // Huber's basket: three lines; Meier's one; and one line already in the backlog.
    void fillBasket();
    // Fills a header as the order page would (requester, a cost centre with a trailing blank,
    // today's date, the report template), then opens and shows the main window's order form.
    OrderFormWindow &openFor(const QString &supplier, core::OrderOutput output);
    QStringList listedArticles(OrderFormWindow &w)
    {
        QStringList names;
        for (const core::OrderLine &l : w.listedLines())
            names.append(l.article.value_or(QString()));
        return names;
    }
    // Returns -1 when the article is not listed.
    int rowOf(OrderFormWindow &w, const QString &article)
    {
        return int(listedArticles(w).indexOf(article));
    }
    // Opens a new raw connection on each call, so each read sees what is in the file at that
    // moment. Each row comes back as one string with its fields joined by |, as the expectations
    // show.
    QStringList rows(const QString &sql)
    {
        test::RawConnection r(m_run->home() + core::Database::fileName());
        return r.rows(sql);
    }

    std::unique_ptr<test::OrderingRun> m_run;
};

void TestOrderForm::init()
{
    m_run = std::make_unique<test::OrderingRun>();
    // Written before start(). EL/ and 1000 together give the order number EL/1000 expected in the
    // tests.
    m_run->writeConfig([](core::Config &c) {
        c.AufFix = u"EL/"_s;
        c.AufVar = 1000;
        c.werS = u"Eder"_s;
    });
}

void TestOrderForm::fillBasket()
{
    // Klemme has Menge 0 and is expected in no order. Relais belongs to Elektro Huber GmbH, which
    // an opening for huber also lists. Lampe has PE 100, so two pieces at 100 cost 2.00.
    QVERIFY(m_run->raw({u"INSERT INTO bank1 (Artikel, Bestnr, LFirma, Menge, Preis, PE) VALUES "
                        "('Kabel', 'K1', 'Huber', 3, 2.5, 1), "
                        "('Lampe', 'L1', 'Huber', 2, 100, 100), "
                        "('Relais', 'R1', 'Elektro Huber GmbH', 1, 10, 1), "
                        "('Schütz', 'S1', 'Meier', 4, 50, 1), "
                        "('Klemme', 'W1', 'Huber', 0, 1, 1)"_s}));
}

OrderFormWindow &TestOrderForm::openFor(const QString &supplier, core::OrderOutput output)
{
    app::OrderHeader header;
    header.request.supplier = supplier;
    header.request.output = output;
    header.request.requester = u"Eder"_s;
    // The trailing blank is kept: booked rows store 4711 with it.
    header.request.costCentre = u"4711 "_s;
    header.request.today = QDate::currentDate();
    header.reportTemplate = u"frBestellung.fr3"_s;
    header.title = u"  Bestellung bei Firma "_s + supplier;
    OrderFormWindow &w = m_run->window().orderForm();
    // On failure QVERIFY ends its function with a bare return, which does not compile in a
    // function that returns a reference. The lambda gives it a void function to leave.
    [&] { QVERIFY(w.openOrder(header)); }();
    w.show();
    return w;
}

void TestOrderForm::opens_listsTheSuppliersBasketWithItsSum()
{
    m_run->start();
    fillBasket();
    OrderFormWindow &w = openFor(u"huber"_s, core::OrderOutput::Standard);
    // The containment rule: "Elektro Huber GmbH" is listed under "huber" too.
    QStringList names = listedArticles(w);
    names.sort();
    QCOMPARE(names, (QStringList{u"Kabel"_s, u"Lampe"_s, u"Relais"_s}));
    QCOMPARE(w.model()->rowCount(), 3);
    // Columns 1 and 12 are expected to be captioned Menge and Komm.
    QCOMPARE(w.grid()->model()->headerData(1, Qt::Horizontal).toString(), u"Menge"_s);
    QCOMPARE(w.grid()->model()->headerData(12, Qt::Horizontal).toString(), u"Komm"_s);
    // 3 x 2.50 + 2 x 100 / 100 + 1 x 10 = 19.50
    QVERIFY2(w.sumField()->text().contains(u"19,50"_s), qPrintable(w.sumField()->text()));
    QCOMPARE(w.titleLabel()->text(), u"  Bestellung bei Firma huber"_s);
    QCOMPARE(w.mainButton()->text(), u"Bestellen"_s);
    QVERIFY(w.temporaryArticleAction()->isEnabled());
    // Order mode keeps its column layout in grid55.ini; backlog mode uses grid53.ini.
    QVERIFY(w.layoutFile().endsWith(u"/grid55.ini"_s));
    w.reject();
}

void TestOrderForm::order_withOneHeldBackLine()
{
    m_run->start();
    fillBasket();
    OrderFormWindow &w = openFor(u"Huber"_s, core::OrderOutput::Customer);
    // In order mode, a click on a row holds the line back instead of opening it.
    w.rowClicked(rowOf(w, u"Lampe"_s));
    QCOMPARE(w.heldBack(), 1);
    QVERIFY(!listedArticles(w).contains(u"Lampe"_s));
    // 19.50 minus Lampe's 2 x 100 / 100 = 2.00 gives 17.50.
    QVERIFY2(w.sumField()->text().contains(u"17,50"_s), qPrintable(w.sumField()->text()));
    // Held back in the window only: a crash leaves nothing in the table.
    QCOMPARE(rows(u"SELECT COALESCE(Auftrag, '') FROM bank1 WHERE Artikel = 'Lampe'"_s),
             QStringList{QString()});

    core::Session &session = m_run->app().session();
    // Both flags are cleared first, so finding them set at the end proves the booking set them.
    session.setBasketListStale(false);
    session.setBacklogListStale(false);
    // One yes, for the single question Ausdruck OK ?.
    m_run->ui.yesNoAnswers = {true};
    QVERIFY(w.runMainAction());
    // The question says what it books before it books it.
    const QString question = m_run->ui.questions.last();
    QVERIFY2(question.startsWith(u"Ausdruck OK ?"_s) && question.contains(u"EL/1000"_s)
                 && question.contains(u"2 Position"_s) && question.contains(u"17,50"_s),
             qPrintable(question));
    QVERIFY(!w.isVisible());
    // And afterwards the status bar says what was booked.
    const QString status = m_run->window().statusMessage()->text();
    QVERIFY2(status.contains(u"EL/1000"_s) && status.contains(u"2 Position"_s), qPrintable(status));

    // Relais is booked under Huber although its bank1 row named Elektro Huber GmbH: the booked
    // LFirma is the header's supplier, and Besteller and KST also come from the header.
    QStringList booked = rows(u"SELECT Artikel, Auftrag, LFirma, Besteller, KST FROM rstand"_s);
    booked.sort();
    QCOMPARE(
        booked,
        (QStringList{u"Kabel|EL/1000|Huber|Eder|4711 "_s, u"Relais|EL/1000|Huber|Eder|4711 "_s}));
    // The held-back line keeps its quantity and, the window closed, loses its mark.
    QCOMPARE(rows(u"SELECT Artikel, Menge, COALESCE(Auftrag, '') FROM bank1 WHERE Menge > 0 "
                  "ORDER BY Artikel"_s),
             (QStringList{u"Lampe|2|"_s, u"Schütz|4|"_s}));
    // AufVar rises by one with the booking, from 1000 to 1001.
    QCOMPARE(m_run->app().installation().config().AufVar, 1001);
    QVERIFY(session.basketListStale());
    QVERIFY(session.backlogListStale());
}

void TestOrderForm::twoHeldBackLines_undoneOrReleasedOnClose()
{
    m_run->start();
    fillBasket();
    OrderFormWindow &w = openFor(u"Huber"_s, core::OrderOutput::Standard);
    // Nothing is held back yet, so the restore action starts disabled.
    QVERIFY(!w.restoreHeldBackAction()->isEnabled());
    w.rowClicked(rowOf(w, u"Kabel"_s));
    w.rowClicked(rowOf(w, u"Relais"_s));
    QCOMPARE(listedArticles(w), QStringList{u"Lampe"_s});
    // Holding back writes no Auftrag = 'n' mark to bank1; it is kept in the window only.
    QCOMPARE(rows(u"SELECT count(*) FROM bank1 WHERE Auftrag = 'n'"_s), QStringList{u"0"_s});

    // A stray click is undone: the toolbar says how many are held back and takes them back.
    QVERIFY(w.restoreHeldBackAction()->isEnabled());
    QVERIFY(w.restoreHeldBackAction()->text().contains(u"(2)"_s));
    QCOMPARE(w.restoreHeldBackAction()->shortcut(), QKeySequence(QKeySequence::Undo));
    w.restoreHeldBackAction()->trigger();
    // All three Huber lines are listed again after the restore, and the action disables itself.
    QCOMPARE(listedArticles(w).size(), 3);
    QVERIFY(!w.restoreHeldBackAction()->isEnabled());

    w.rowClicked(rowOf(w, u"Kabel"_s));
    // Leaving by the back button with Kabel held back asks no question and writes nothing.
    w.backButton()->click();
    QVERIFY(!w.isVisible());
    QCOMPARE(rows(u"SELECT count(*) FROM bank1 WHERE Auftrag = 'n'"_s), QStringList{u"0"_s});
    // 3 + 2 + 1 + 4 + 0 = 10, so no quantity was lost or booked.
    QCOMPARE(rows(u"SELECT sum(Menge) FROM bank1"_s), QStringList{u"10"_s});
    QVERIFY(m_run->ui.questions.isEmpty());
    // A new opening lists all three lines, so the hold-back did not outlive the window.
    QCOMPARE(openFor(u"Huber"_s, core::OrderOutput::Standard).listedLines().size(), 3);
    w.reject();
}

// A mark left by an older version or a window that never closed keeps no line out.
void TestOrderForm::staleHoldBackMark_doesNotKeepALineOut()
{
    m_run->start();
    fillBasket();
    // Sets the hold-back mark on Kabel by hand, as a leftover would be.
    QVERIFY(m_run->raw({u"UPDATE bank1 SET Auftrag = 'n' WHERE Artikel = 'Kabel'"_s}));
    OrderFormWindow &w = openFor(u"Huber"_s, core::OrderOutput::Standard);
    QVERIFY(listedArticles(w).contains(u"Kabel"_s));
    // Opening the window also clears the mark in the table.
    QCOMPARE(rows(u"SELECT count(*) FROM bank1 WHERE Auftrag = 'n'"_s), QStringList{u"0"_s});
    w.reject();
}

void TestOrderForm::ausdruckOk_no_changesNothing()
{
    m_run->start();
    fillBasket();
    // Every bank1 column in Nr order, as the baseline for the unchanged check.
    const QStringList before = rows(u"SELECT * FROM bank1 ORDER BY Nr"_s);
    OrderFormWindow &w = openFor(u"Huber"_s, core::OrderOutput::Customer);
    // Answering no to Ausdruck OK ? must stop before anything is written.
    m_run->ui.yesNoAnswers = {false};
    QVERIFY(!w.runMainAction());
    QCOMPARE(m_run->ui.questions.size(), 1);
    QVERIFY(m_run->ui.questions.first().startsWith(u"Ausdruck OK ?"_s));
    QVERIFY(w.isVisible());
    QCOMPARE(rows(u"SELECT * FROM bank1 ORDER BY Nr"_s), before);
    // No rstand table exists at all and AufVar stays 1000, so neither a booking nor a counter step
    // happened.
    QVERIFY(rows(u"SELECT name FROM sqlite_master WHERE name = 'rstand'"_s).isEmpty());
    QCOMPARE(m_run->app().installation().config().AufVar, 1000);
    w.reject();
}

void TestOrderForm::bestellen_refusesBeforeAnyQuestion_data()
{
    QTest::addColumn<QString>("supplier");
    QTest::addColumn<int>("output");
    QTest::addColumn<QString>("message");
    // Hubre matches none of the suppliers' basket lines.
    QTest::newRow("no basket line of the supplier")
        << u"Hubre"_s << int(core::OrderOutput::Standard) << u"Keine Bestellposition"_s;
    QTest::newRow("no supplier") << QString() << int(core::OrderOutput::Customer)
                                 << u"Kein Lieferant"_s;
    // OrderOutput::Form for Meier is refused with a message that mentions a later version.
    QTest::newRow("order form not there yet")
        << u"Meier"_s << int(core::OrderOutput::Form) << u"späteren Version"_s;
}

// Nothing is asked, previewed or written (no blank address) before the refusal.
void TestOrderForm::bestellen_refusesBeforeAnyQuestion()
{
    QFETCH(QString, supplier);
    QFETCH(int, output);
    QFETCH(QString, message);
    m_run->start();
    fillBasket();
    const QStringList before = rows(u"SELECT * FROM bank1 ORDER BY Nr"_s);
    OrderFormWindow &w = openFor(supplier, core::OrderOutput(output));
    QVERIFY(!w.runMainAction());
    // The refusal comes before the yes/no question, as exactly one message.
    QVERIFY(m_run->ui.questions.isEmpty());
    QCOMPARE(m_run->ui.messageTexts().size(), 1);
    QVERIFY2(m_run->ui.messageTexts().first().contains(message),
             qPrintable(m_run->ui.messageTexts().first()));
    // No row in adress: the refusal comes before a missing address would be added.
    QVERIFY(rows(u"SELECT Lieferant FROM adress"_s).isEmpty());
    QCOMPARE(rows(u"SELECT * FROM bank1 ORDER BY Nr"_s), before);
    w.reject();
}

void TestOrderForm::order_severalSuppliersAreShownBeforeBooking()
{
    m_run->start();
    fillBasket();
    OrderFormWindow &w = openFor(u"huber"_s, core::OrderOutput::Customer);
    // Opened for huber, the lines belong to two LFirma values, so the warning shows both names
    // joined by ; .
    QVERIFY(w.warningLabel()->isVisible());
    QVERIFY2(w.warningLabel()->text().contains(u"Elektro Huber GmbH; Huber"_s),
             qPrintable(w.warningLabel()->text()));
    // Holding back Relais leaves only Huber's lines, and the warning hides.
    w.rowClicked(rowOf(w, u"Relais"_s));
    QVERIFY(!w.warningLabel()->isVisible());
    w.reject();
}

// The letter shows the number of the order; when another workstation takes it between the
// letter and "Ja", nothing is booked under another number.
void TestOrderForm::order_numberTakenMeanwhile_bookedWithNoOtherNumber()
{
    m_run->start();
    fillBasket();
    OrderFormWindow &w = openFor(u"Meier"_s, core::OrderOutput::Standard);
    // Runs while the letter's preview is modal, that is before the question is asked. The counter
    // row written here holds 1001.
    test::whenModal([this](QWidget *modal) {
        // The other workstation's order, while the letter is in the preview.
        QVERIFY(m_run->raw({u"CREATE TABLE IF NOT EXISTS auftragzaehler (Nr INTEGER PRIMARY KEY,"
                            " AufVar INTEGER NOT NULL, AufFix VARCHAR(15))"_s,
                            u"INSERT INTO auftragzaehler VALUES (1, 1001, 'EL/')"_s}));
        modal->close();
    });
    m_run->ui.yesNoAnswers = {true};
    // The question still names EL/1000, the letter's number, yet the run fails and the message
    // names both numbers.
    QVERIFY(!w.runMainAction());
    QVERIFY(m_run->ui.questions.last().contains(u"EL/1000"_s));
    QVERIFY2(m_run->ui.messageTexts().last().contains(u"EL/1000"_s)
                 && m_run->ui.messageTexts().last().contains(u"EL/1001"_s),
             qPrintable(m_run->ui.messageTexts().last()));
    // Nothing was booked: the window stays open, rstand was never made, and Schütz keeps Menge 4.
    QVERIFY(w.isVisible());
    QVERIFY(rows(u"SELECT name FROM sqlite_master WHERE name = 'rstand'"_s).isEmpty());
    QCOMPARE(rows(u"SELECT Menge FROM bank1 WHERE Artikel = 'Schütz'"_s), QStringList{u"4"_s});

    // "Bestellen" again prints and books EL/1001.
    test::whenModal([](QWidget *modal) { modal->close(); });
    m_run->ui.yesNoAnswers = {true};
    QVERIFY(w.runMainAction());
    QCOMPARE(rows(u"SELECT Artikel, Auftrag FROM rstand"_s), QStringList{u"Schütz|EL/1001"_s});
}

void TestOrderForm::order_otherSuppliersOneOffArticleStays()
{
    m_run->start();
    fillBasket();
    OrderFormWindow &meier = openFor(u"Meier"_s, core::OrderOutput::Customer);
    // The runner receives the dialog, fills in quantity and article, and returns Accepted as its
    // result.
    meier.setDialogRunner([](QDialog &dialog) {
        auto &d = static_cast<app::TemporaryArticleDialog &>(dialog);
        d.quantity()->setText(u"1"_s);
        d.article()->setText(u"Sonderanfertigung"_s);
        return int(QDialog::Accepted);
    });
    meier.temporaryArticleAction()->trigger();
    // Meier's window is closed without ordering, which leaves the one-off line in bank1.
    meier.reject();
    OrderFormWindow &huber = openFor(u"Huber"_s, core::OrderOutput::Customer);
    m_run->ui.yesNoAnswers = {true};
    QVERIFY(huber.runMainAction());
    // After Huber's order, Meier's one-off article still has Auftrag 'xx', LFirma Meier and Menge
    // 1.
    QCOMPARE(rows(u"SELECT Artikel, LFirma, Menge FROM bank1 WHERE Auftrag = 'xx'"_s),
             QStringList{u"Sonderanfertigung|Meier|1"_s});
}

// Every column is readable in a window of 1280 pixels, Artikel takes what is left, Tab leaves
// the grid, and Auftrag is captioned by what it holds.
void TestOrderForm::grid_fitsAndTabLeaves()
{
    m_run->start();
    fillBasket();
    // A header with supplier and title only; output and the other fields keep their defaults.
    app::OrderHeader header;
    header.request.supplier = u"Huber"_s;
    header.title = u"  Bestellung bei Firma Huber"_s;
    OrderFormWindow &w = m_run->window().orderForm();
    QVERIFY(w.openOrder(header));
    // At 1280 by 760 every column must fit.
    w.resize(1280, 760);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QTableView *grid = w.grid();
    const int last = app::OrderLineModel::Komm;
    // The right edge of Komm, the last column, must not go past the viewport's width; its x
    // position is printed on failure.
    QVERIFY2(grid->columnViewportPosition(last) + grid->columnWidth(last)
                 <= grid->viewport()->width(),
             qPrintable(QString::number(grid->columnViewportPosition(last))));
    QVERIFY(grid->columnWidth(app::OrderLineModel::Artikel)
            > grid->columnWidth(app::OrderLineModel::Bestnr));
    // In order mode the Auftrag column is captioned Lieferzeit.
    QCOMPARE(grid->model()->headerData(app::OrderLineModel::Auftrag, Qt::Horizontal).toString(),
             u"Lieferzeit"_s);
    // Widening to 1600 gives the extra room to Artikel; qWait lets the resize be handled first.
    w.resize(1600, 760);
    QTest::qWait(1);
    QVERIFY(grid->columnWidth(app::OrderLineModel::Artikel) > 300);

    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(0, 1));
    // Tab from a cell moves the focus out of the grid instead of to the next cell.
    QTest::keyClick(grid, Qt::Key_Tab);
    QVERIFY(!grid->hasFocus());
    w.reject();

    // The backlog opens on rstand, which ensureTableLike provides here from bank1.
    QVERIFY(m_run->app().installation().database().ensureTableLike(u"rstand"_s, u"bank1"_s));
    QVERIFY(w.openBacklog(u"  Rückstände aller Lieferanten"_s, QString()));
    // In backlog mode the same column is captioned Auftragsnr..
    QCOMPARE(w.grid()->model()->headerData(app::OrderLineModel::Auftrag, Qt::Horizontal).toString(),
             u"Auftragsnr."_s);
}

void TestOrderForm::temporaryArticle_outOfRange_refusedInTheDialog()
{
    // A dialog on its own, without a started program.
    app::TemporaryArticleDialog d;
    d.show();
    d.clear();
    d.quantity()->setText(u"1"_s);
    d.article()->setText(u"Sonderteil"_s);
    // 1e300 parses as a number but is out of range, so the dialog stays open and names Preis.
    d.price()->setText(u"1e300"_s);
    d.continueButton()->click();
    QVERIFY(d.isVisible());
    QVERIFY(d.problemLabel()->isVisible());
    QVERIFY(d.problemLabel()->text().contains(u"Preis"_s));
    d.price()->setText(u"12,5"_s);
    // With the price fixed, an 11-digit quantity is refused next and Menge is named.
    d.quantity()->setText(u"99999999999"_s);
    d.continueButton()->click();
    QVERIFY(d.isVisible());
    QVERIFY(d.problemLabel()->text().contains(u"Menge"_s));
    d.quantity()->setText(u"3"_s);
    d.continueButton()->click();
    // Quantity 3 with price 12,5 is accepted, and the dialog closes with Accepted.
    QCOMPARE(d.result(), int(QDialog::Accepted));
}

void TestOrderForm::standardOutput_previewsTheLetterFirst()
{
    m_run->start();
    fillBasket();
    OrderFormWindow &w = openFor(u"Meier"_s, core::OrderOutput::Standard);
    QString shown;
    // Records the modal's class and closes it; the booking goes on once the preview is closed.
    test::whenModal([&shown](QWidget *modal) {
        shown = QString::fromLatin1(modal->metaObject()->className());
        modal->close();
    });
    m_run->ui.yesNoAnswers = {true};
    QVERIFY(w.runMainAction());
    QCOMPARE(shown, QString::fromLatin1(app::PreviewWindow::staticMetaObject.className()));
    // Meier had no address: it was made, after saying so.
    QCOMPARE(m_run->ui.messageTexts(), QStringList{u"Adresse nicht gefunden! "_s});
    QCOMPARE(rows(u"SELECT Lieferant FROM adress"_s), QStringList{u"Meier"_s});
    // Booked with EL/1000, the first number given by init().
    QCOMPARE(rows(u"SELECT Artikel, Auftrag FROM rstand"_s), QStringList{u"Schütz|EL/1000"_s});
}

void TestOrderForm::clipboard_copiesTheListedLines()
{
    m_run->start();
    fillBasket();
    OrderFormWindow &w = openFor(u"Meier"_s, core::OrderOutput::Standard);
    w.clipboardAction()->trigger();
    const QString text = QGuiApplication::clipboard()->text();
    // Fields are separated by tabs, the quantity 4 comes after two blanks, and the text ends with
    // a carriage return.
    QVERIFY2(text.startsWith(u"  4"_s) && text.contains(u"\tSchütz\tS1\t"_s), qPrintable(text));
    QVERIFY(text.endsWith(u'\r'));
    w.reject();
}

void TestOrderForm::additionalText_isKeptForTheLetter()
{
    m_run->start();
    fillBasket();
    OrderFormWindow &w = openFor(u"Meier"_s, core::OrderOutput::Standard);
    // The runner finds the dialog's QPlainTextEdit, checks that it is editable, enters the text
    // and accepts.
    w.setDialogRunner([](QDialog &dialog) {
        auto *memo = dialog.findChild<QPlainTextEdit *>();
        // The lambda gives QVERIFY a void function to return from, since the runner returns int.
        [&] { QVERIFY(memo && !memo->isReadOnly()); }();
        memo->setPlainText(u"Bitte mit Zeugnis liefern."_s);
        return int(QDialog::Accepted);
    });
    w.additionalTextAction()->trigger();
    // After the dialog is accepted, additionalText() holds the memo text.
    QCOMPARE(w.additionalText(), u"Bitte mit Zeugnis liefern."_s);
    w.reject();
}

void TestOrderForm::backlog_listsOpenLinesAndHandsClicksOn()
{
    m_run->start();
    // Of four rstand rows only offen is expected: fertig has LMenge equal to Menge, zuviel has
    // LMenge above Menge, and fremd belongs to Meier.
    QVERIFY(m_run->raw({u"CREATE TABLE rstand AS SELECT * FROM bank1 WHERE 0"_s,
                        u"INSERT INTO rstand (Artikel, LFirma, Menge, LMenge, Preis, PE) VALUES "
                        "('offen', 'Huber', 5, 2, 1, 1), ('fertig', 'Huber', 5, 5, 1, 1), "
                        "('zuviel', 'Huber', 5, 7, 1, 1), ('fremd', 'Meier', 5, 0, 1, 1)"_s}));
    OrderFormWindow &w = m_run->window().orderForm();
    QVERIFY(w.openBacklog(u"  Rückstände der Firma  Huber"_s, u"Huber"_s));
    w.show();
    QCOMPARE(listedArticles(w), QStringList{u"offen"_s});
    // In backlog mode the main button reads Mahnen, temporary articles are disabled and the mail
    // button is hidden.
    QCOMPARE(w.mainButton()->text(), u"Mahnen"_s);
    QVERIFY(!w.temporaryArticleAction()->isEnabled());
    QVERIFY(!w.mailButton()->isVisible());
    qint64 clicked = -1;
    // In backlog mode a row click hands the line's key to the row action instead of holding the
    // line back.
    w.setRowAction([&clicked](qint64 key) { clicked = key; });
    w.rowClicked(0);
    QCOMPARE(clicked, w.listedLines().first().key);
    QVERIFY(w.layoutFile().endsWith(u"/grid53.ini"_s));
    w.reject();
}

void TestOrderForm::backlogLine_editedInTheInformationWindow()
{
    m_run->start();
    QVERIFY(m_run->app().installation().database().ensureTableLike(u"rstand"_s, u"bank1"_s));
    // Two lines of one supplier; only the current one may change.
    QVERIFY(m_run->raw({u"INSERT INTO rstand (Nr, Artikel, LFirma, Menge, LMenge, Preis, PE, KST, "
                        "BDatum) VALUES "
                        "(41, 'Kabel', 'Huber', 5, 2, 1.25, 1, '4711', '2026-03-02'), "
                        "(42, 'Lampe', 'Huber', 5, 0, 1, 1, '4711', NULL)"_s}));
    const QString lineSql = u"SELECT Nr, LMenge, KST FROM rstand ORDER BY Nr"_s;
    // Nr|LMenge|KST of both lines before any edit.
    const QStringList before{u"41|2|4711"_s, u"42|0|4711"_s};
    OrderFormWindow &w = m_run->window().orderForm();
    const QString title = u"  Rückstände der Firma  Huber"_s;
    QVERIFY(w.openBacklog(title, u"Huber"_s));
    w.show();
    app::InformationWindow &info = m_run->window().informationWindow();

    // No current line yet: nothing to edit.
    info.show();
    // No grid row is current, so the information window offers no edit.
    QVERIFY(!info.editEntryButton()->isVisible());
    info.accept();

    // Makes Kabel, Nr 41, the current line.
    w.grid()->setCurrentIndex(w.model()->index(rowOf(w, u"Kabel"_s), 1));
    core::Session &session = m_run->app().session();
    // Access control on at Maintenance level: the edit button shows, but a click on it is refused.
    session.setAccessControlEnabled(true);
    session.setAccessLevel(core::AccessLevel::Maintenance);
    info.show();
    QVERIFY(info.editEntryButton()->isVisible());
    QTest::mouseClick(info.editEntryButton(), Qt::LeftButton);
    QCOMPARE(m_run->ui.messages.size(), 1);
    // One message, the session's no-permission text; the memo stays shown and no entry field
    // appears.
    QCOMPARE(m_run->ui.messages.first().text, session.noPermissionText());
    QVERIFY(info.memo()->isVisible());
    QVERIFY(!info.entryField(u"LMenge"_s)->isVisible());
    info.accept();
    // Table and title are unchanged after the refusal.
    QCOMPARE(rows(lineSql), before);
    QCOMPARE(w.titleLabel()->text(), title);

    // A value the field cannot take: a message, and the line stays as it was.
    session.setAccessLevel(core::AccessLevel::Admin);
    m_run->ui.messages.clear();
    info.show();
    QTest::mouseClick(info.editEntryButton(), Qt::LeftButton);
    QVERIFY(!info.memo()->isVisible());
    QCOMPARE(info.entryField(u"Artikel"_s)->text(), u"Kabel"_s);
    QCOMPARE(info.entryField(u"LMenge"_s)->text(), u"2"_s);
    // The stored 1.25 is shown with a decimal comma, and the stored ISO BDatum is shown day first.
    QCOMPARE(info.entryField(u"Preis"_s)->text(), u"1,25"_s);
    QCOMPARE(info.entryField(u"BDatum"_s)->text(), u"02.03.2026"_s);
    info.entryField(u"KST"_s)->setText(u"4712"_s);
    // KST gets a valid change but LMenge gets 4x, so the whole save is refused and KST keeps 4711
    // too.
    info.entryField(u"LMenge"_s)->setText(u"4x"_s);
    info.accept();
    QCOMPARE(m_run->ui.messages.size(), 1);
    QCOMPARE(rows(lineSql), before);
    QCOMPARE(w.titleLabel()->text(), title);
    // The memo is not hidden after the refused save.
    QVERIFY(!info.memo()->isHidden());

    // Unchanged fields stay as they are stored (the shown price and date are not rewritten).
    m_run->ui.messages.clear();
    info.show();
    QTest::mouseClick(info.editEntryButton(), Qt::LeftButton);
    // The refused value was not kept: KST shows 4711 again.
    QCOMPARE(info.entryField(u"KST"_s)->text(), u"4711"_s);
    info.entryField(u"KST"_s)->setText(u"4712"_s);
    info.entryField(u"LMenge"_s)->setText(u"4"_s);
    info.accept();
    QVERIFY(m_run->ui.messages.isEmpty());
    QCOMPARE(rows(lineSql), (QStringList{u"41|4|4712"_s, u"42|0|4711"_s}));
    // Preis and BDatum come back in their stored forms, not as the shown 1,25 and the day-first
    // date.
    QCOMPARE(rows(u"SELECT Preis, BDatum FROM rstand WHERE Nr = 41"_s),
             QStringList{u"1.25|2026-03-02"_s});
    // The title then warns in red that the table was not refreshed.
    QCOMPARE(w.titleLabel()->text(), u"  Tabelle noch nicht aktualisiert !"_s);
    QVERIFY(w.titleLabel()->styleSheet().contains(u"red"_s));
    w.reject();

    // With the order-form window closed the entry is gone.
    info.show();
    // After reject the edit button is gone again.
    QVERIFY(!info.editEntryButton()->isVisible());
    info.accept();
}

void TestOrderForm::temporaryArticle_badInput_data()
{
    // stored holds Menge|Preis|PE|Auftrag|LFirma of the new bank1 row, or is empty when no row may
    // be added.
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<QString>("article");
    QTest::addColumn<QString>("price");
    QTest::addColumn<bool>("perHundred");
    QTest::addColumn<QString>("stored");
    // The expected row shows 2,5 stored as Menge 1, and 12,5 as 12.5 with PE 100 from the
    // per-hundred box.
    QTest::newRow("decimal comma quantity, price per 100")
        << u"2,5"_s << u"Sonderteil"_s << u"12,5"_s << true << u"1|12.5|100|xx|Huber"_s;
    // Letters give Menge 1 and Preis 0 instead of a refusal.
    QTest::newRow("letters") << u"zwei"_s << u"Sonderteil"_s << u"teuer"_s << false
                             << u"1|0|1|xx|Huber"_s;
    QTest::newRow("whole quantity")
        << u"7"_s << u"Sonderteil"_s << u"3.25"_s << false << u"7|3.25|1|xx|Huber"_s;
    // Without article text no row is added, and the list keeps its three lines.
    QTest::newRow("no article text") << u"3"_s << QString() << u"5"_s << false << QString();
}

void TestOrderForm::temporaryArticle_badInput()
{
    QFETCH(QString, quantity);
    QFETCH(QString, article);
    QFETCH(QString, price);
    QFETCH(bool, perHundred);
    QFETCH(QString, stored);
    m_run->start();
    fillBasket();
    OrderFormWindow &w = openFor(u"Huber"_s, core::OrderOutput::Standard);
    w.setDialogRunner([&](QDialog &dialog) {
        auto &d = static_cast<app::TemporaryArticleDialog &>(dialog);
        // Typed key by key, as a user would, instead of set with setText.
        QTest::keyClicks(d.quantity(), quantity);
        QTest::keyClicks(d.article(), article);
        QTest::keyClicks(d.price(), price);
        if (perHundred)
            d.perHundred()->setChecked(true);
        return int(QDialog::Accepted);
    });
    w.temporaryArticleAction()->trigger();
    // Only the new line has Auftrag 'xx'; its LFirma is the window's supplier, Huber.
    const QStringList added =
        rows(u"SELECT Menge, Preis, PE, Auftrag, LFirma FROM bank1 WHERE Auftrag = 'xx'"_s);
    QCOMPARE(added, stored.isEmpty() ? QStringList() : QStringList{stored});
    // Three Huber lines before, four with the added one.
    QCOMPARE(listedArticles(w).size(), stored.isEmpty() ? 3 : 4);
    w.reject();
}

void TestOrderForm::temporaryArticle_enterInThePriceApplies()
{
    app::TemporaryArticleDialog d;
    d.show();
    d.clear();
    QTest::keyClicks(d.quantity(), u"2"_s);
    QTest::keyClick(d.quantity(), Qt::Key_Return);
    QVERIFY(d.isVisible()); // Enter in the quantity only moves on
    QTest::keyClicks(d.price(), u"4,5"_s);
    QTest::keyClick(d.price(), Qt::Key_Return);
    QCOMPARE(d.result(), int(QDialog::Accepted));
    // input() keeps the price as typed, decimal comma included.
    QCOMPARE(d.input().price, u"4,5"_s);
}

void TestOrderForm::weiter_ordersThroughTheWindow()
{
    m_run->writeConfig([](core::Config &c) { c.DrArt[6] = u'2'; }); // customer-specific
    m_run->start();
    fillBasket();
    app::OrderController &orders = m_run->window().orders();
    // Opens the order page for Meier; the continue button then opens the order form as a modal.
    orders.openOrderPage(u"Meier"_s);
    m_run->ui.yesNoAnswers = {true};
    // Inside the modal: one listed line, Schütz, and a click on the main button books it with the
    // queued yes.
    test::whenModal([this](QWidget *modal) {
        auto *w = qobject_cast<OrderFormWindow *>(modal);
        QVERIFY(w);
        QCOMPARE(w->listedLines().size(), 1);
        w->mainButton()->click();
    });
    orders.page()->continueButton()->click();
    // After the booking the program returns to the desktop.
    QCOMPARE(m_run->window().currentPage(), core::Page::Desktop);
    QCOMPARE(rows(u"SELECT Artikel FROM rstand"_s), QStringList{u"Schütz"_s});
    // The desktop, shown again, has rebuilt its lists without Meier.
    QListWidget *suppliers =
        m_run->window().desktop().page()->list(app::DesktopPage::List::Suppliers);
    QVERIFY(suppliers->findItems(u"Meier"_s, Qt::MatchExactly).isEmpty());
    QVERIFY(!suppliers->findItems(u"Huber"_s, Qt::MatchExactly).isEmpty());
}

void TestOrderForm::checkReorder_fillsTheBasket()
{
    m_run->start();
    // unter has Bestand below Mindest, genau has Bestand equal to it, and ohne has Nmenge 0. Only
    // unter is expected to be filled, with its Nmenge 10 as Menge.
    QVERIFY(m_run->raw({u"INSERT INTO bank1 (Artikel, Bestand, Mindest, Nmenge, Menge) VALUES "
                        "('unter', 1, 5, 10, 0), ('genau', 5, 5, 10, 0), ('ohne', 0, 5, 0, 0)"_s}));
    // Runs the CheckReorder action through the command table.
    QVERIFY(m_run->window().commands().trigger(core::Action::CheckReorder));
    QCOMPARE(m_run->ui.messageTexts().size(), 1);
    // The single message starts with the count of filled lines, 1.
    QVERIFY2(m_run->ui.messageTexts().first().startsWith(u"1 "_s),
             qPrintable(m_run->ui.messageTexts().first()));
    QCOMPARE(rows(u"SELECT Artikel, Menge FROM bank1 WHERE Menge > 0"_s),
             QStringList{u"unter|10"_s});
    // The desktop's article list already shows the one line, without a right click.
    QCOMPARE(m_run->window().desktop().page()->list(app::DesktopPage::List::Articles)->count(), 1);
}

QTEST_MAIN(TestOrderForm)
#include "tst_orderform.moc"
