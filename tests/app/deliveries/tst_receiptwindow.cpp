#include "app/ordering/orderingapphelpers.h"

#include "app/deliveries/backlogcontroller.h"
#include "app/deliveries/receiptwindow.h"
#include "app/ordering/desktopcontroller.h"
#include "app/ordering/desktoppage.h"
#include "app/ordering/orderformwindow.h"
#include "app/shell/qtuserinterface.h"
#include "core/deliveries/backlogarchive.h"
#include "core/shell/session.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;
using namespace korvo;
using app::OrderFormWindow;
using app::ReceiptWindow;

namespace {

const QString kWrongQuantity = u"Wert zu gross oder ungültig!"_s;
const QString kArticleMissing =
    u"Bestand konnte nicht aktualisiert werden: kein Artikel \"Kabel\" mit Bestellnummer "
    "\"K1\" gefunden. Der Wareneingang wurde nicht gebucht."_s;

} // namespace

// The goods receipt as the user does it: the backlog list in the order-form window, a line
// opened with Enter, the receipt window typed into, the list closed.
class TestReceiptWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init();
    void cleanup() { m_run.reset(); }

    void threeOfFive_raisesLineAndStock();
    void alles_completesTheLineAndClosingArchivesIt();
    void storno_endsTheBacklogWithoutStock();
    void storno_answeredNo_changesNothing();
    void storno_oneOffArticle_isNoFailure();
    void quantity_data();
    void quantity();
    void escape_booksNothing();
    void lineWithoutSupplier_asksForIt_data();
    void lineWithoutSupplier_asksForIt();
    void articleMissing_booksNothing();
    void message_staysAboveTheReceiptWindow();
    void window_showsTheLineAndTheArticle();

private:
    // Kabel (K1) with 10 in stock and in backlog; a line of 5 for it from Huber ordered ten
    // days ago with Nmenge 4, 'received' already received. The line's key.
    qint64 fillBacklog(int received = 0, const QString &extraColumns = {},
                       const QString &extraValues = {});
    qint64 addLine(const QString &columns, const QString &values);
    QString row(const QString &sql) { return rows(sql).value(0); }
    QStringList rows(const QString &sql)
    {
        test::RawConnection r(m_run->home() + core::Database::fileName());
        return r.rows(sql);
    }
    app::BacklogController &backlog() { return m_run->window().backlog(); }
    OrderFormWindow &list() { return m_run->window().orderForm(); }
    ReceiptWindow &receipt() { return *backlog().receiptWindow(); }
    // Opens the backlog list of Huber; inside it, Enter on the first line opens the receipt
    // window, where inReceipt acts. afterReceipt looks at the list before it is closed.
    void receiveFirstLine(const std::function<void(ReceiptWindow &)> &inReceipt,
                          const std::function<void(OrderFormWindow &)> &afterReceipt = {});
    QString today() const { return QDate::currentDate().toString(Qt::ISODate); }
    QString status() { return m_run->window().statusMessage()->text(); }
    QString tenDaysAgo() const { return QDate::currentDate().addDays(-10).toString(Qt::ISODate); }
    QString archive() const { return core::backlogarchive::tableName(QDate::currentDate().year()); }

    std::unique_ptr<test::OrderingRun> m_run;
};

void TestReceiptWindow::init()
{
    m_run = std::make_unique<test::OrderingRun>();
    m_run->writeConfig([](core::Config &c) {
        c.AufFix = u"EL/"_s;
        c.AufVar = 1000;
        c.Feld7 = u"Regal"_s;
    });
    m_run->start();
}

qint64 TestReceiptWindow::fillBacklog(int received, const QString &extraColumns,
                                      const QString &extraValues)
{
    core::Database &db = m_run->app().installation().database();
    [&] {
        QVERIFY(db.ensureTableLike(u"rstand"_s, u"bank1"_s));
        QVERIFY(m_run->raw({u"INSERT INTO bank1 (Artikel, Bestnr, Bestand, LDatum, Bdatum, "
                            "Auftrag, Lagerplatz) VALUES ('Kabel', 'K1', 10, '%1', '%1', '7', "
                            "'A-3')"_s.arg(tenDaysAgo())}));
    }();
    return addLine(
        u"Auftrag, Artikel, Bestnr, LFirma, Menge, LMenge, Nmenge, Bdatum"_s + extraColumns,
        u"'EL/1000', 'Kabel', 'K1', 'Huber', 5, %1, 4, '%2'"_s.arg(received).arg(tenDaysAgo())
            + extraValues);
}

qint64 TestReceiptWindow::addLine(const QString &columns, const QString &values)
{
    core::Database &db = m_run->app().installation().database();
    auto q = db.exec(u"INSERT INTO rstand (%1) VALUES (%2)"_s.arg(columns, values));
    return q ? q->lastInsertId().toLongLong() : -1;
}

void TestReceiptWindow::receiveFirstLine(const std::function<void(ReceiptWindow &)> &inReceipt,
                                         const std::function<void(OrderFormWindow &)> &afterReceipt)
{
    bool listShown = false;
    bool receiptShown = false;
    backlog().setDialogRunner([&](QDialog &dialog) {
        dialog.show();
        if (auto *r = qobject_cast<ReceiptWindow *>(&dialog)) {
            receiptShown = true;
            inReceipt(*r);
        } else if (auto *w = qobject_cast<OrderFormWindow *>(&dialog)) {
            listShown = true;
            QTableView *grid = w->grid();
            grid->setFocus();
            grid->setCurrentIndex(grid->model()->index(0, 1));
            QTest::keyClick(grid, Qt::Key_Return);
            if (afterReceipt)
                afterReceipt(*w);
            w->reject();
        }
        return dialog.result();
    });
    backlog().openSupplierBacklog(u"Huber"_s);
    QVERIFY(listShown);
    QVERIFY(receiptShown);
}

void TestReceiptWindow::threeOfFive_raisesLineAndStock()
{
    const qint64 key = fillBacklog();
    int listedAfter = -1;
    receiveFirstLine(
        [](ReceiptWindow &r) {
            // The focus waits in the quantity field; Enter is "OK".
            QCOMPARE(r.focusWidget(), r.quantityField());
            QTest::keyClicks(r.quantityField(), u"3"_s);
            QTest::keyClick(r.quantityField(), Qt::Key_Return);
            QVERIFY(!r.isVisible());
        },
        [&](OrderFormWindow &w) {
            listedAfter = int(w.listedLines().size());
            QCOMPARE(w.listedLines().value(0).received, std::optional<qint64>(3));
            QCOMPARE(status(),
                     u"Wareneingang gebucht: 3 Stk. \"Kabel\", noch offen: 2; Neuer Bestand: 13"_s);
        });
    QCOMPARE(listedAfter, 1);
    // Nothing archived: the receipt's line stays in the status bar.
    QVERIFY(status().startsWith(u"Wareneingang gebucht"_s));
    QCOMPARE(row(u"SELECT Menge, LMenge, LDatum FROM rstand WHERE Nr = %1"_s.arg(key)),
             u"5|3|%1"_s.arg(today()));
    // Stock up by 3; the article stays in backlog with its last delivery time.
    QCOMPARE(row(u"SELECT Bestand, LDatum, Auftrag FROM bank1"_s), u"13|%1|7"_s.arg(tenDaysAgo()));
    QVERIFY(m_run->ui.messages.isEmpty());
    // The open line stays in the backlog when the list closes.
    QCOMPARE(rows(u"SELECT name FROM sqlite_master WHERE name = '%1'"_s.arg(archive())),
             QStringList());
}

void TestReceiptWindow::alles_completesTheLineAndClosingArchivesIt()
{
    fillBacklog(2);
    m_run->app().session().setBacklogListStale(false);
    int listedAfter = -1;
    receiveFirstLine(
        [](ReceiptWindow &r) {
            r.allButton()->click();
            QCOMPARE(r.quantityField()->text(), u"ALLES"_s);
        },
        [&](OrderFormWindow &w) {
            listedAfter = int(w.listedLines().size());
            // Complete but not yet archived while the list is open.
            QCOMPARE(rows(u"SELECT LMenge FROM rstand"_s), QStringList{u"5"_s});
        });
    QCOMPARE(listedAfter, 0);
    // 3 more in stock, the backlog ended, ten days of delivery time.
    QCOMPARE(row(u"SELECT Bestand, LDatum, Auftrag FROM bank1"_s), u"13|1999-01-01|10"_s);
    QCOMPARE(rows(u"SELECT count(*) FROM rstand"_s), QStringList{u"0"_s});
    QCOMPARE(rows(u"SELECT Artikel, Menge, LMenge FROM %1"_s.arg(archive())),
             QStringList{u"Kabel|5|5"_s});
    QCOMPARE(status(), u"1 erledigte Zeile(n) ins Archiv %1 übernommen"_s.arg(archive()));
    QVERIFY(m_run->app().session().backlogListStale());
    QVERIFY(m_run->ui.messages.isEmpty());
}

// "Storno" asks first, Enter answering No; yes cancels the open rest: the one piece that
// came stays as the line's quantity and goes into the archive, the backlog ends, the stock
// stays.
void TestReceiptWindow::storno_endsTheBacklogWithoutStock()
{
    fillBacklog(1);
    receiveFirstLine([](ReceiptWindow &r) { r.cancelLineButton()->click(); },
                     [this](OrderFormWindow &w) {
                         QVERIFY(w.listedLines().isEmpty());
                         QCOMPARE(status(),
                                  u"Rest storniert: \"Kabel\" (Auftrag EL/1000), geliefert "
                                  "bleiben 1 Stk."_s);
                     });
    QCOMPARE(m_run->ui.questions,
             QStringList{u"Offene Menge 4 von \"Kabel\" (Auftrag EL/1000) stornieren ?"_s});
    QVERIFY(m_run->ui.defaultAnswers
            == QList<core::UserInterface::DefaultAnswer>{core::UserInterface::DefaultAnswer::No});
    QCOMPARE(row(u"SELECT Bestand, LDatum, Auftrag FROM bank1"_s), u"10|1999-01-01|7"_s);
    QCOMPARE(rows(u"SELECT Menge, LMenge, LDatum FROM %1"_s.arg(archive())),
             QStringList{u"1|1|%1"_s.arg(today())});
    QVERIFY(m_run->ui.messages.isEmpty());
}

void TestReceiptWindow::storno_answeredNo_changesNothing()
{
    fillBacklog(1);
    m_run->ui.yesNoAnswers.push_back(false);
    receiveFirstLine([](ReceiptWindow &r) {
        r.cancelLineButton()->click();
        QVERIFY(r.isVisible());
        QVERIFY(!r.result());
        r.abortButton()->click();
    });
    QCOMPARE(m_run->ui.questions.size(), 1);
    QCOMPARE(row(u"SELECT Menge, LMenge, LDatum FROM rstand"_s), u"5|1|NULL"_s);
    QCOMPARE(row(u"SELECT Bestand, LDatum FROM bank1"_s), u"10|%1"_s.arg(tenDaysAgo()));
}

// A one-off article was ordered without a record: its "Storno" has no stock to book and is
// no failure.
void TestReceiptWindow::storno_oneOffArticle_isNoFailure()
{
    QVERIFY(m_run->app().installation().database().ensureTableLike(u"rstand"_s, u"bank1"_s));
    addLine(u"Auftrag, Artikel, Bestnr, LFirma, Menge, LMenge, Nmenge"_s,
            u"'EL/1000', 'Welle nach Zeichnung 17', '', 'Huber', 2, 0, 0"_s);
    receiveFirstLine([](ReceiptWindow &r) {
        r.cancelLineButton()->click();
        QVERIFY(!r.isVisible());
    });
    QVERIFY(m_run->ui.messages.isEmpty());
    QCOMPARE(rows(u"SELECT Artikel, Menge, LMenge FROM %1"_s.arg(archive())),
             QStringList{u"Welle nach Zeichnung 17|0|0"_s});
}

// What a typed quantity does to a line of 5 with 3 received: a refused one keeps the window
// open with the line and the stock unchanged, until "Abbrechen".
void TestReceiptWindow::quantity_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QString>("line");  // LMenge after
    QTest::addColumn<QString>("stock"); // Bestand after

    QTest::newRow("not a whole number") << u"5x"_s << true << u"3"_s << u"10"_s;
    QTest::newRow("decimal comma") << u"1,5"_s << true << u"3"_s << u"10"_s;
    QTest::newRow("more than open") << u"3"_s << true << u"3"_s << u"10"_s;
    QTest::newRow("empty closes, nothing booked") << QString() << false << u"3"_s << u"10"_s;
    QTest::newRow("minus 2 corrects the line, no stock") << u"-2"_s << false << u"1"_s << u"10"_s;
    QTest::newRow("minus more than came") << u"-4"_s << true << u"3"_s << u"10"_s;
    QTest::newRow("the smallest 32-bit number") << u"-2147483648"_s << true << u"3"_s << u"10"_s;
    QTest::newRow("the exact rest") << u"2"_s << false << u"5"_s << u"12"_s;
}

void TestReceiptWindow::quantity()
{
    QFETCH(QString, typed);
    QFETCH(bool, refused);
    QFETCH(QString, line);
    QFETCH(QString, stock);
    fillBacklog(3);
    receiveFirstLine([&](ReceiptWindow &r) {
        QTest::keyClicks(r.quantityField(), typed);
        r.okButton()->click();
        QCOMPARE(r.isVisible(), refused);
        if (refused) {
            QCOMPARE(m_run->ui.messageTexts(), QStringList{kWrongQuantity});
            QCOMPARE(m_run->ui.messages.first().caption, u"Korvo Info:"_s);
            QCOMPARE(row(u"SELECT LMenge, LDatum FROM rstand"_s), u"3|NULL"_s);
            r.abortButton()->click();
            QVERIFY(!r.isVisible());
            QVERIFY(!r.result());
        }
    });
    QCOMPARE(m_run->ui.messages.size(), refused ? 1 : 0);
    QCOMPARE(row(u"SELECT Bestand FROM bank1"_s), stock);
    // A completed line has gone into the archive with the closing of the list.
    if (line == u"5")
        QCOMPARE(rows(u"SELECT LMenge FROM %1"_s.arg(archive())), QStringList{line});
    else
        QCOMPARE(row(u"SELECT LMenge FROM rstand"_s), line);
}

void TestReceiptWindow::escape_booksNothing()
{
    fillBacklog();
    receiveFirstLine([](ReceiptWindow &r) {
        QTest::keyClicks(r.quantityField(), u"4"_s);
        QTest::keyClick(r.quantityField(), Qt::Key_Escape);
        QVERIFY(!r.isVisible());
        QVERIFY(r.quantityField()->text().isEmpty());
    });
    QCOMPARE(row(u"SELECT LMenge, LDatum FROM rstand"_s), u"0|NULL"_s);
    QCOMPARE(row(u"SELECT Bestand FROM bank1"_s), u"10"_s);
    QVERIFY(m_run->ui.messages.isEmpty());
}

// A line without LFirma: the receipt asks for the supplier when it opens; the answer, an
// empty one too, is written with the booking, and "Abbrechen" drops it.
void TestReceiptWindow::lineWithoutSupplier_asksForIt_data()
{
    QTest::addColumn<bool>("answered");
    QTest::addColumn<bool>("book");
    QTest::addColumn<QString>("supplier");

    QTest::newRow("answered, booked") << true << true << u"Huber"_s;
    QTest::newRow("answered, then Abbrechen") << true << false << u"NULL"_s;
    QTest::newRow("input box cancelled, booked") << false << true << u"NULL"_s;
}

void TestReceiptWindow::lineWithoutSupplier_asksForIt()
{
    QFETCH(bool, answered);
    QFETCH(bool, book);
    QFETCH(QString, supplier);
    const qint64 withSupplier = fillBacklog();
    const qint64 key = addLine(u"Auftrag, Artikel, Bestnr, Menge, LMenge, Nmenge"_s,
                               u"'EL/1001', 'Kabel', 'K1', 2, 0, 4"_s);
    if (answered)
        m_run->ui.textAnswers.push_back(u"Huber"_s);
    else
        m_run->ui.textAnswers.push_back(std::nullopt);
    ReceiptWindow &r = receipt();
    QVERIFY(r.openLine(key));
    QCOMPARE(m_run->ui.questions, QStringList{u"Bitte den Lieferanten eingeben"_s});
    r.show();
    QTest::keyClicks(r.quantityField(), u"1"_s);
    (book ? r.okButton() : r.abortButton())->click();
    QCOMPARE(row(u"SELECT LFirma, LMenge FROM rstand WHERE Nr = %1"_s.arg(key)),
             supplier + (book ? u"|1"_s : u"|0"_s));
    // A line with a supplier asks nothing.
    m_run->ui.questions.clear();
    QVERIFY(r.openLine(withSupplier));
    QVERIFY(m_run->ui.questions.isEmpty());
    r.reject();
}

// The article of the line was renamed: its stock cannot be booked, so nothing is, and the
// window stays for "Abbrechen" (or "Storno", which needs no stock).
void TestReceiptWindow::articleMissing_booksNothing()
{
    fillBacklog();
    QVERIFY(m_run->raw({u"UPDATE bank1 SET Bestnr = 'K1-neu'"_s}));
    receiveFirstLine([](ReceiptWindow &r) {
        QTest::keyClicks(r.quantityField(), u"2"_s);
        r.okButton()->click();
        QVERIFY(r.isVisible());
        QVERIFY(!r.result());
        r.abortButton()->click();
    });
    QCOMPARE(m_run->ui.messageTexts(), QStringList{kArticleMissing});
    QCOMPARE(row(u"SELECT LMenge, LDatum FROM rstand"_s), u"0|NULL"_s);
    QCOMPARE(row(u"SELECT Bestand FROM bank1"_s), u"10"_s);
}

// A message of the receipt window is its own child: the window stays in view behind it.
void TestReceiptWindow::message_staysAboveTheReceiptWindow()
{
    const qint64 key = fillBacklog();
    app::QtUserInterface ui(&m_run->window());
    ReceiptWindow r(m_run->app().installation(), m_run->app().session(), ui);
    QVERIFY(r.openLine(key));
    QWidget *boxParent = nullptr;
    bool receiptVisible = false;
    QString text;
    test::whenModal([&](QWidget *) {
        QTest::keyClicks(r.quantityField(), u"9"_s);
        test::whenModal([&](QWidget *box) {
            boxParent = box->parentWidget();
            receiptVisible = r.isVisible();
            if (auto *b = qobject_cast<QMessageBox *>(box))
                text = b->text();
            box->close();
        });
        r.okButton()->click();
        r.reject();
    });
    r.exec();
    QCOMPARE(text, kWrongQuantity);
    QCOMPARE(boxParent, &r);
    QVERIFY(receiptVisible);
}

void TestReceiptWindow::window_showsTheLineAndTheArticle()
{
    const qint64 key = fillBacklog(1, u", BE, Lagerplatz, KST, HFirma, Besteller"_s,
                                   u", 2, 'B-7', '4711', 'Lapp', 'Meier'"_s);
    // A line without part number finds its article by the name alone.
    const qint64 byName =
        addLine(u"Artikel, LFirma, Menge, LMenge, Nmenge"_s, u"'Kabel', 'Huber', 2, 0, 1"_s);
    ReceiptWindow &r = receipt();
    QVERIFY(r.openLine(key));
    r.show();
    QCOMPARE(r.articleField()->text(), u"Kabel"_s);
    QVERIFY(r.articleField()->isReadOnly());
    QCOMPARE(r.openField()->text(), u"4"_s);
    QCOMPARE(r.openUnitLabel()->text(), u"m"_s);
    // The article's storage place in the caption, the line's in the hint under the
    // settings' caption.
    QCOMPARE(r.articleLabel()->text(), u" --> A-3"_s);
    QCOMPARE(r.articleField()->toolTip(), u"Regal\n\nB-7\n"_s);

    QVERIFY(r.infoGrid()->isHidden());
    QCOMPARE(r.focusWidget(), r.quantityField());
    // No empty band between the fields and the buttons.
    QVERIFY2(r.height() <= r.sizeHint().height(), qPrintable(QString::number(r.height())));
    r.infoButton()->click();
    QVERIFY(r.infoGrid()->isVisible());
    // The window grew for the grid and stayed on the screen; every row and caption is whole.
    QTableWidget *grid = r.infoGrid();
    const QFontMetrics metrics = grid->fontMetrics();
    int rowsHeight = 0;
    for (int i = 0; i < grid->rowCount(); ++i) {
        QVERIFY(grid->rowHeight(i) > metrics.height());
        QVERIFY2(grid->columnWidth(0) > metrics.horizontalAdvance(grid->item(i, 0)->text()),
                 qPrintable(grid->item(i, 0)->text()));
        rowsHeight += grid->rowHeight(i);
    }
    QVERIFY(rowsHeight <= grid->viewport()->height());
    QVERIFY(r.screen()->availableGeometry().contains(r.frameGeometry()));
    QVERIFY(r.focusWidget() != r.quantityField());
    QStringList shown;
    for (int i = 0; i < r.infoGrid()->rowCount(); ++i)
        shown << r.infoGrid()->item(i, 0)->text() + r.infoGrid()->item(i, 1)->text();
    // Empty values leave no row; the open quantity is always last.
    QCOMPARE(shown.first(), u"Artikel:Kabel"_s);
    QVERIFY(shown.contains(u"Regal:A-3"_s));
    QVERIFY(shown.contains(u"Hersteller:Lapp"_s));
    QVERIFY(shown.contains(u"Kostenstelle4711"_s));
    QVERIFY(shown.contains(u"Bestellmenge5"_s));
    // The requester under a caption that says so.
    QVERIFY(shown.contains(u"Besteller:Meier"_s));
    QCOMPARE(shown.last(), u"Offene Menge:4"_s);
    r.infoButton()->click();
    QVERIFY(r.infoGrid()->isHidden());
    QCOMPARE(r.focusWidget(), r.quantityField());
    QVERIFY(r.height() <= r.sizeHint().height());
    r.reject();

    QVERIFY(r.openLine(byName));
    QCOMPARE(r.articleLabel()->text(), u" --> A-3"_s);
    QCOMPARE(r.openUnitLabel()->text(), u"Stk."_s);
    QVERIFY(r.articleField()->toolTip().isEmpty());
    r.reject();
}

QTEST_MAIN(TestReceiptWindow)
#include "tst_receiptwindow.moc"
