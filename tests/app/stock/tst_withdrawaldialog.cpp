/*
 * Tests the withdrawal dialog by driving it through real key and mouse events, then reading the
 * booked result straight from the database file. Each test slot gets fresh state from init: a
 * table holding one article with stock 5, minimum 2, reorder quantity 10 and an empty basket, plus
 * a scripted user interface that collects messages instead of showing them, and a shown dialog for
 * that article. stockAndBasket opens its own connection, so it checks what was actually written
 * rather than what the dialog holds.
 */
#include "app/stock/withdrawaldialog.h"
#include "core/ordering/orderingmessages.h"
#include "core/stock/stockmessages.h"

#include "support/databasefixture.h"
#include "support/scripteduserinterface.h"

#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace korvo;
using app::WithdrawalDialog;
using test::ArticleTable;
using test::RawConnection;

// The withdrawal window driven as a user would: typed quantities, a scanned code, Escape.
class TestWithdrawalDialog : public QObject
{
    Q_OBJECT

private slots:
    // Test mode sends standard paths to test folders, so these runs never touch the user's real
    // settings.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init()
    {
        // Each test starts from a new table, so a withdrawal booked in one slot cannot shift the
        // numbers seen by the next.
        m_table = std::make_unique<ArticleTable>();
        QVERIFY(m_table->isOk());
        m_nr = m_table->add({{u"Artikel"_s, u"Keilriemen SPZ 1250"_s},
                             {u"Bestand"_s, 5},
                             {u"Mindest"_s, 2},
                             {u"Nmenge"_s, 10},
                             {u"Menge"_s, 0}});
        QVERIFY(m_nr > 0);
        m_ui = std::make_unique<core::ScriptedUserInterface>();
        m_dialog = std::make_unique<WithdrawalDialog>(
            m_table->db(), *m_ui,
            app::WithdrawalArticle{m_nr, u"Keilriemen SPZ 1250"_s, 5, u"Stk."_s, QString()});
        m_dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_dialog.get()));
    }
    // The dialog was built on the table's database connection, so it is destroyed before the
    // table.
    void cleanup()
    {
        m_dialog.reset();
        m_table.reset();
    }

    void typedQuantityAndOk_withdrawsAndReorders()
    {
        QTest::keyClicks(m_dialog->quantityEdit(), u"5"_s);
        QTest::mouseClick(m_dialog->okButton(), Qt::LeftButton);
        QCOMPARE(m_dialog->result(), int(QDialog::Accepted));
        QVERIFY(m_dialog->withdrawal().enteredBasket);
        // Withdrawing all 5 leaves stock 0, below the minimum of 2, so the reorder quantity of 10
        // goes into the basket: "0|10".
        QCOMPARE(stockAndBasket(), u"0|10"_s);
        QVERIFY(m_ui->messages.isEmpty());
    }

    void tooMuch_saysSoAndStaysOpen()
    {
        QTest::keyClicks(m_dialog->quantityEdit(), u"6"_s);
        QTest::keyClick(m_dialog->quantityEdit(), Qt::Key_Return);
        QVERIFY(m_dialog->isVisible());
        QCOMPARE(m_ui->messages.size(), 1);
        QCOMPARE(m_ui->messages.first().text, core::messages::withdrawalTooLarge());
        // 6 is more than the stock of 5, so nothing is booked and the basket stays empty.
        QCOMPARE(stockAndBasket(), u"5|0"_s);
        // Corrected, the same window books it.
        m_dialog->quantityEdit()->setText(u"2"_s);
        QTest::keyClick(m_dialog->quantityEdit(), Qt::Key_Enter);
        QVERIFY(!m_dialog->isVisible());
        // 5 − 2 = 3 is still above the minimum of 2, so no reorder happens and the basket stays 0.
        QCOMPARE(stockAndBasket(), u"3|0"_s);
    }

    // A barcode scanned into the quantity field withdraws one piece.
    void scannedCodeAndEnter_withdrawsOne()
    {
        QTest::keyClicks(m_dialog->quantityEdit(), u"4006381333931"_s);
        QTest::keyClick(m_dialog->quantityEdit(), Qt::Key_Return);
        // The scanned code is replaced by a quantity of 1; 5 − 1 leaves stock 4.
        QCOMPARE(m_dialog->quantityEdit()->text(), u"1"_s);
        QVERIFY(!m_dialog->isVisible());
        QCOMPARE(stockAndBasket(), u"4|0"_s);
    }

    void escape_changesNothing()
    {
        QTest::keyClicks(m_dialog->quantityEdit(), u"3"_s);
        QTest::keyClick(m_dialog->quantityEdit(), Qt::Key_Escape);
        QVERIFY(!m_dialog->isVisible());
        QCOMPARE(m_dialog->result(), int(QDialog::Rejected));
        QCOMPARE(stockAndBasket(), u"5|0"_s);
    }

private:
    // Returns the first row of bank1 in the form "stock|basket" that the tests compare against.
    QString stockAndBasket()
    {
        RawConnection raw(m_table->file());
        return raw.rows(u"SELECT Bestand, Menge FROM bank1"_s).value(0);
    }

    std::unique_ptr<ArticleTable> m_table;
    std::unique_ptr<core::ScriptedUserInterface> m_ui;
    std::unique_ptr<WithdrawalDialog> m_dialog;
    // Row number of the test article; init checks that it is positive.
    qint64 m_nr = 0;
};

QTEST_MAIN(TestWithdrawalDialog)
#include "tst_withdrawaldialog.moc"
