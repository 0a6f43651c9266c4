/*
 * Drives the desktop application end to end. Each test builds a fresh DesktopApp over a temporary
 * home, seeds article rows in bank1 through a Cursor, and replaces the search and withdrawal
 * dialogs with scripted runners. It then clicks editor commands, toolbar actions and grid rows.
 * Afterwards it checks the stored rows with raw SQL, alongside what the editor, the grid model,
 * the status bar and the scripted message sink show. init and cleanup bracket every test, so no
 * database, window or session state carries over. A DialogRun struct carries what a scripted
 * withdrawal dialog saw back to the test once the modal call returns.
 */
#include "app/articles/articlebrowser.h"
#include "app/articles/articleeditorpage.h"
#include "app/articles/articlegridmodel.h"
#include "app/articles/articlegridpage.h"
#include "app/articles/articleviews.h"
#include "app/articles/orderbox.h"
#include "app/articles/searchdialog.h"
#include "app/grid/columnstatesaver.h"
#include "app/shell/commandtable.h"
#include "app/shell/desktopapp.h"
#include "app/shell/mainwindow.h"
#include "app/shell/titlebar.h"
#include "app/stock/historypage.h"
#include "app/stock/stockcontroller.h"
#include "app/stock/withdrawaldialog.h"
#include "core/data/cursor.h"
#include "core/data/database.h"
#include "core/shell/access.h"
#include "core/shell/installation.h"
#include "core/shell/paths.h"
#include "core/shell/session.h"
#include "core/stock/stockmessages.h"
#include "support/scripteduserinterface.h"

#include <QAction>
#include <QDate>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <memory>

using namespace Qt::StringLiterals;
using namespace korvo;
using core::Action;
using core::Page;

// Withdrawal, material issue, loan history and issue list as the main window offers them,
// on a real database in a temporary home.
class TestStockWindows : public QObject
{
    Q_OBJECT

private slots:
    // Test mode points QStandardPaths at test locations for the whole run, so the app never reads
    // or writes the user's real standard folders.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init();
    void cleanup();

    void withdrawalFromEditor_data();
    void withdrawalFromEditor();
    void withdrawalCancelled_dropsPendingChanges();
    void withdrawalWithPendingChanges_isNotOverwritten_data();
    void withdrawalWithPendingChanges_isNotOverwritten();
    void withdrawalReturnBeyondTheHighestStock_isRefused();
    void withdrawalAfterLoanEndedInIssueList_staysOnTheArticle_data();
    void withdrawalAfterLoanEndedInIssueList_staysOnTheArticle();
    void loanEndedThenCancelledInIssueList_keepsTheArticleCurrent();
    void withdrawalFromToolbar_oneHitAndHitList();
    void withdrawalFromToolbar_needsLevel1();
    void withdrawalFromRowMenu_inTheHitList();

    void loanReturned_endsIntoHistory_data();
    void loanReturned_endsIntoHistory();
    void loanWithUnreadableDate_writesNothing();
    void loanWithoutHistoryTable_keepsTheLoan();
    void issueList_listsArticlesLentAndNotBack();

private:
    qint64 addArticle(const QString &name, const QList<std::pair<QString, QVariant>> &values);
    void openInEditor(const QString &term);
    QString dbRow(const QString &sql);
    // What the withdrawal window did: the quantity typed, then Enter; the window is closed
    // with "Abbrechen" when it stayed open.
    struct DialogRun
    {
        bool ran = false;
        bool stayedOpen = false;
        QString inTransit;
    };
    void typeIntoWithdrawal(const QString &typed, DialogRun *run);

    app::MainWindow &window() { return m_app->mainWindow(); }
    app::ArticleEditorPage &editor() { return window().articleEditor(); }
    core::Database &db() { return m_app->installation().database(); }

    std::unique_ptr<QTemporaryDir> m_dir;
    core::ScriptedUserInterface m_ui;
    std::unique_ptr<app::DesktopApp> m_app;
};

// Every test gets its own temporary directory, and the home lives below it. The scripted UI's
// recorded messages and questions are emptied before the app starts, so a test sees only its own.
// The window is shown and exposed before any test runs, because the key and mouse clicks below
// need a visible window with focus.
void TestStockWindows::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    const QString home = m_dir->path() + u"/home/"_s;
    QDir(core::Paths(home).localFolder()).removeRecursively();
    m_ui.messages.clear();
    m_ui.questions.clear();
    // The scripted UI is passed by pointer and outlives the app, since it is a member destroyed
    // after m_app.
    m_app = std::make_unique<app::DesktopApp>(core::Paths(home), &m_ui, QSize(1280, 900));
    m_app->start();
    window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&window()));
}

// Resets the scripted answer to questions to yes for the next test. The window closes before the
// app is destroyed, and the app goes before the directory that holds its home and database.
void TestStockWindows::cleanup()
{
    m_ui.defaultYes = true;
    window().close();
    m_app.reset();
    m_dir.reset();
}

// Appends one bank1 row with the given name and extra fields, and posts it. Returns -1 if opening,
// appending, any setValue or the post fails, which is why callers check the key is greater than
// zero. On success it returns the posted row's key.
qint64 TestStockWindows::addArticle(const QString &name,
                                    const QList<std::pair<QString, QVariant>> &values)
{
    core::Cursor c(db(), u"bank1"_s);
    if (!c.open() || !c.append() || !c.setValue(u"Artikel", name))
        return -1;
    for (const auto &[field, value] : values) {
        if (!c.setValue(field, value))
            return -1;
    }
    return c.post() ? c.currentKey() : -1;
}

// Makes the SearchArticles action run the search dialog with the given term and no user input. The
// term must hit exactly one article: two hits leave the hit list (ArticleGrid) showing instead of
// the editor, and the page check would fail.
void TestStockWindows::openInEditor(const QString &term)
{
    window().articleBrowser().setDialogRunner([term](app::SearchDialog &d) {
        d.show();
        d.firstTerm()->setText(term);
        d.startSearch();
    });
    QVERIFY(window().commands().trigger(Action::SearchArticles));
    QCOMPARE(window().currentPage(), Page::ArticleEditor);
}

QString TestStockWindows::dbRow(const QString &sql)
{
    auto q = db().exec(sql);
    if (!q || !q->next())
        return u"<none>"_s;
    QStringList values;
    for (int i = 0; i < q->record().count(); ++i)
        values.append(q->value(i).isNull() ? u"null"_s : q->value(i).toString());
    return values.join(u'|');
}

// Installs a withdrawal dialog runner that records into *run. The DialogRun must therefore live
// until the withdrawal has run. The in-transit text is read before typing. The focus check makes
// sure the keystrokes reach the quantity field. A dialog still visible after Enter counts as a
// refusal and is closed with Cancel, so the modal call returns.
void TestStockWindows::typeIntoWithdrawal(const QString &typed, DialogRun *run)
{
    window().stock().setDialogRunner([typed, run](app::WithdrawalDialog &d) {
        run->ran = true;
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        run->inTransit = d.inTransitEdit()->text();
        QVERIFY(d.quantityEdit()->hasFocus());
        QTest::keyClicks(d.quantityEdit(), typed);
        QTest::keyClick(d.quantityEdit(), Qt::Key_Return);
        run->stayedOpen = d.isVisible();
        if (run->stayedOpen)
            QTest::mouseClick(d.cancelButton(), Qt::LeftButton);
    });
}

// Stock 5, Mindest 2, Nmenge 10, Menge 0; with or without 10 pieces on order.
void TestStockWindows::withdrawalFromEditor_data()
{
    // Each row sets up an optional in-transit quantity, the text typed into the dialog, and the
    // expected "Bestand|Menge" afterwards. It also gives whether the basket list was marked stale,
    // whether the dialog refused, and the expected status-bar text.
    QTest::addColumn<int>("inTransit");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stockAndBasket");
    QTest::addColumn<bool>("enteredBasket");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QString>("status"); // the status bar afterwards

    const QString article = u" „Keilriemen SPZ 1250“, neuer Bestand "_s;
    // Taking all 5 leaves 0, below Mindest 2, with nothing in transit. The basket Menge is
    // therefore set to Nmenge 10, and the status bar adds the reorder proposal.
    QTest::newRow("all 5, nothing on order: reordered")
        << 0 << u"5"_s << u"0|10"_s << true << false
        << u"Entnahme gebucht: 5 Stk."_s + article + u"0. Nachbestellung vorgeschlagen: 10 Stk."_s;
    // The same withdrawal with 10 already in rstand is not reordered: the basket stays 0 and the
    // stale flag stays false.
    QTest::newRow("all 5, 10 on order: not reordered")
        << 10 << u"5"_s << u"0|0"_s << false << false
        << u"Entnahme gebucht: 5 Stk."_s + article + u"0."_s;
    // Refused rows leave stock 5 and basket 0 untouched, and the status bar empty. A number above
    // the stock and text that is no number are both rejected.
    QTest::newRow("6 of 5: refused") << 0 << u"6"_s << u"5|0"_s << false << true << QString();
    QTest::newRow("letters: refused") << 0 << u"abc"_s << u"5|0"_s << false << true << QString();
    // A negative quantity books a return: 5 + 2 gives 7.
    QTest::newRow("minus 2 returns") << 0 << u"-2"_s << u"7|0"_s << false << false
                                     << u"Rückgabe gebucht: 2 Stk."_s + article + u"7."_s;
    // An 8-character entry is taken as a scanned code and books one piece, 5 - 1 = 4, not 40063813
    // pieces.
    QTest::newRow("8-character code is one piece")
        << 0 << u"40063813"_s << u"4|0"_s << false << false
        << u"Entnahme gebucht: 1 Stk."_s + article + u"4."_s;
}

void TestStockWindows::withdrawalFromEditor()
{
    QFETCH(int, inTransit);
    QFETCH(QString, typed);
    QFETCH(QString, stockAndBasket);
    QFETCH(bool, enteredBasket);
    QFETCH(bool, refused);
    QFETCH(QString, status);

    const qint64 nr = addArticle(u"Keilriemen SPZ 1250"_s,
                                 {{u"Bestand"_s, 5},
                                  {u"Mindest"_s, 2},
                                  {u"Nmenge"_s, 10},
                                  {u"Menge"_s, 0},
                                  {u"Bestnr"_s, u"K-1250"_s}});
    QVERIFY(nr > 0);
    // The in-transit quantity comes from an rstand row matched on Artikel and Bestnr. The table is
    // created in bank1's shape first, because a fresh database may lack it.
    if (inTransit > 0) {
        QVERIFY(db().ensureTableLike(u"rstand"_s, u"bank1"_s));
        QVERIFY(db().execChange(u"INSERT INTO rstand (Artikel, Bestnr, Menge, LMenge)"
                                " VALUES (?, ?, ?, 0)"_s,
                                {u"Keilriemen SPZ 1250"_s, u"K-1250"_s, inTransit}));
    }
    openInEditor(u"keilriemen"_s);
    // Clears the stale flag and the messages left from opening the editor, so the checks below see
    // only what this withdrawal changed.
    m_app->session().setBasketListStale(false);
    m_ui.messages.clear();

    DialogRun run;
    typeIntoWithdrawal(typed, &run);
    QToolButton *command = editor().command(u"Entnahme"_s);
    QVERIFY(command->isEnabled());
    QTest::mouseClick(command, Qt::LeftButton);

    QVERIFY(run.ran);
    // Without an rstand row the dialog shows "0", not an empty field.
    QCOMPARE(run.inTransit, QString::number(inTransit));
    QCOMPARE(run.stayedOpen, refused);
    QCOMPARE(dbRow(u"SELECT Bestand, Menge FROM bank1 WHERE Nr = %1"_s.arg(nr)), stockAndBasket);
    // The editor shows what was booked.
    QCOMPARE(editor().lineEdit(u"Bestand"_s)->text(), stockAndBasket.section(u'|', 0, 0));
    // The basket list becomes stale only when the reorder rule wrote into the basket.
    QCOMPARE(m_app->session().basketListStale(), enteredBasket);
    QCOMPARE(window().statusMessage()->text(), status);
    const QStringList texts = m_ui.messageTexts();
    // A refusal shows exactly one message, the too-large warning. A reorder shows exactly one
    // message mentioning the order proposals, stores the Besteller marker, and puts 10 in the
    // editor's order box. Every other booking shows no message at all.
    if (refused) {
        QCOMPARE(texts, QStringList{core::messages::withdrawalTooLarge()});
    } else if (enteredBasket) {
        QCOMPARE(texts.size(), 1);
        QVERIFY2(texts.first().contains(u"Bestellvorschläge"_s), qPrintable(texts.first()));
        QCOMPARE(dbRow(u"SELECT Besteller FROM bank1 WHERE Nr = %1"_s.arg(nr)),
                 u"Materialentnahme Korvo"_s);
        QCOMPARE(editor().orderBox()->quantity()->text(), u"10"_s);
    } else {
        QVERIFY2(texts.isEmpty(), qPrintable(texts.join(u'\n')));
    }
}

// "Abbrechen" drops what was typed in the editor; "OK" books it with the withdrawal, without
// writing back the stock the editor read before.
void TestStockWindows::withdrawalCancelled_dropsPendingChanges()
{
    // Lagerplatz is edited in the editor but not saved; the two withdrawals then show what happens
    // to that pending edit.
    const qint64 nr = addArticle(u"Relais 24V"_s, {{u"Bestand"_s, 5}, {u"Lagerplatz"_s, u"A1"_s}});
    QVERIFY(nr > 0);
    openInEditor(u"relais"_s);
    QLineEdit *place = editor().lineEdit(u"Lagerplatz"_s);

    // Types a new storage place and leaves the field with Tab, so the editor holds an unsaved
    // change when the withdrawal starts.
    place->selectAll();
    QTest::keyClicks(place, u"B7"_s);
    QTest::keyClick(place, Qt::Key_Tab);
    DialogRun run;
    window().stock().setDialogRunner([&run](app::WithdrawalDialog &d) {
        run.ran = true;
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QTest::keyClicks(d.quantityEdit(), u"3"_s);
        // Escape cancels the dialog after a quantity was typed. Neither the stock nor the pending
        // place change may reach the database, and the editor shows the stored "A1" again.
        QTest::keyClick(d.quantityEdit(), Qt::Key_Escape);
    });
    editor().withdraw();
    QVERIFY(run.ran);
    QCOMPARE(dbRow(u"SELECT Bestand, Lagerplatz FROM bank1 WHERE Nr = %1"_s.arg(nr)), u"5|A1"_s);
    QCOMPARE(place->text(), u"A1"_s);

    place->selectAll();
    QTest::keyClicks(place, u"B7"_s);
    QTest::keyClick(place, Qt::Key_Tab);
    // Meanwhile another workstation took 1.
    QVERIFY(db().execChange(u"UPDATE bank1 SET Bestand = 4 WHERE Nr = ?"_s, {nr}));
    typeIntoWithdrawal(u"2"_s, &run);
    editor().withdraw();
    // The booking starts from the stored 4, not from the 5 the editor read: 4 - 2 = 2. The pending
    // "B7" is written together with it.
    QCOMPARE(dbRow(u"SELECT Bestand, Lagerplatz FROM bank1 WHERE Nr = %1"_s.arg(nr)), u"2|B7"_s);
    QCOMPARE(editor().lineEdit(u"Bestand"_s)->text(), u"2"_s);
}

// Changes typed in the editor go with the withdrawal and are its starting point; nothing
// written after the booking undoes it (the stock typed, or the basket the rule filled).
void TestStockWindows::withdrawalWithPendingChanges_isNotOverwritten_data()
{
    // Every row first changes Lagerplatz from "A1" to "B7", then types a value into the given
    // field before withdrawing. "after" is the stored row afterwards.
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("withdrawn");
    QTest::addColumn<QString>("after"); // Bestand|Menge|Besteller|Lagerplatz

    // The stock is recounted as 20, and 20 - 3 = 17 stays above Mindest 5, so the basket and
    // Besteller remain empty.
    QTest::newRow("stock counted anew, then 3 taken")
        << u"Bestand"_s << u"20"_s << u"3"_s << u"17|0|null|B7"_s;
    // The stock falls from 6 to 3, below Mindest 5. The typed basket 2 is below Nmenge 10, so the
    // rule raises it to 10 and sets Besteller.
    QTest::newRow("basket typed below Nmenge, the rule fills it")
        << u"Menge"_s << u"2"_s << u"3"_s << u"3|10|Materialentnahme Korvo|B7"_s;
    // The stock falls to 3 as well, but the typed basket 12 already exceeds Nmenge 10. The rule
    // leaves it, and Besteller stays null.
    QTest::newRow("basket typed above Nmenge stays")
        << u"Menge"_s << u"12"_s << u"3"_s << u"3|12|null|B7"_s;
    // Taking 30 from the typed 20 is refused. Not even the pending stock or place edits are
    // stored, so the row keeps 6 and "A1".
    QTest::newRow("refused: nothing written")
        << u"Bestand"_s << u"20"_s << u"30"_s << u"6|0|null|A1"_s;
}

void TestStockWindows::withdrawalWithPendingChanges_isNotOverwritten()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, withdrawn);
    QFETCH(QString, after);

    const qint64 nr = addArticle(u"Relais 24V"_s,
                                 {{u"Bestand"_s, 6},
                                  {u"Mindest"_s, 5},
                                  {u"Nmenge"_s, 10},
                                  {u"Menge"_s, 0},
                                  {u"Lagerplatz"_s, u"A1"_s}});
    QVERIFY(nr > 0);
    openInEditor(u"relais"_s);
    QLineEdit *place = editor().lineEdit(u"Lagerplatz"_s);
    place->selectAll();
    QTest::keyClicks(place, u"B7"_s);
    // The basket quantity lives in the editor's order box, not among the plain field edits.
    QLineEdit *edit =
        field == "Menge"_L1 ? editor().orderBox()->quantity() : editor().lineEdit(field);
    edit->selectAll();
    QTest::keyClicks(edit, typed);

    DialogRun run;
    QString shownStock;
    window().stock().setDialogRunner([&](app::WithdrawalDialog &d) {
        run.ran = true;
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        // The window starts from what the editor shows.
        const auto edits = d.findChildren<QLineEdit *>();
        for (QLineEdit *e : edits) {
            if (e->isReadOnly() && e != d.inTransitEdit() && e->text() != u"Relais 24V"_s)
                shownStock = e->text();
        }
        QTest::keyClicks(d.quantityEdit(), withdrawn);
        QTest::mouseClick(d.okButton(), Qt::LeftButton);
        run.stayedOpen = d.isVisible();
        if (run.stayedOpen)
            QTest::mouseClick(d.cancelButton(), Qt::LeftButton);
    });
    m_ui.messages.clear();
    QTest::mouseClick(editor().command(u"Entnahme"_s), Qt::LeftButton);
    QVERIFY(run.ran);
    // The dialog starts from the recounted stock only when Bestand itself was typed; otherwise it
    // shows the stored 6.
    QCOMPARE(shownStock, field == "Bestand"_L1 ? typed : u"6"_s);
    QCOMPARE(
        dbRow(u"SELECT Bestand, Menge, Besteller, Lagerplatz FROM bank1 WHERE Nr = %1"_s.arg(nr)),
        after);
    // The editor shows what is stored, and has nothing left to write.
    QCOMPARE(editor().lineEdit(u"Bestand"_s)->text(), after.section(u'|', 0, 0));
    QCOMPARE(editor().orderBox()->quantity()->text(), after.section(u'|', 1, 1));
    QCOMPARE(place->text(), after.section(u'|', 3, 3));
    // After the booking the editor is no longer editing, so the save that follows must leave the
    // row exactly as the withdrawal stored it.
    QVERIFY(!editor().editor().isEditing());
    editor().save();
    QCOMPARE(
        dbRow(u"SELECT Bestand, Menge, Besteller, Lagerplatz FROM bank1 WHERE Nr = %1"_s.arg(nr)),
        after);
}

// A return can raise the stock to the highest value a stock holds, not beyond; from the
// editor's window (its "OK" button: Enter would take the long text for a scanned code) and
// the same rule as the batch command.
void TestStockWindows::withdrawalReturnBeyondTheHighestStock_isRefused()
{
    // The stock starts at 10. The largest stock value this test accepts is 2147483647, the top of
    // a 32-bit int.
    const qint64 nr = addArticle(u"Relais 24V"_s, {{u"Bestand"_s, 10}});
    QVERIFY(nr > 0);
    openInEditor(u"relais"_s);
    QString warning;
    // Each call installs a runner that clears the messages just before OK and keeps whatever
    // warning appeared. An empty warning means the return was accepted.
    const auto returnBack = [&](const QString &typed) {
        window().stock().setDialogRunner([&, typed](app::WithdrawalDialog &d) {
            d.show();
            QVERIFY(QTest::qWaitForWindowExposed(&d));
            QTest::keyClicks(d.quantityEdit(), typed);
            m_ui.messages.clear();
            QTest::mouseClick(d.okButton(), Qt::LeftButton);
            warning = m_ui.messageTexts().join(u'\n');
            if (d.isVisible())
                QTest::mouseClick(d.cancelButton(), Qt::LeftButton);
        });
        QTest::mouseClick(editor().command(u"Entnahme"_s), Qt::LeftButton);
    };
    // A return of 2147483648 would make 10 + 2147483648 = 2147483658, above 2147483647. It is
    // refused with that limit in the message, and the stock stays 10.
    returnBack(u"-2147483648"_s);
    QCOMPARE(warning, core::messages::returnTooLarge(2147483647));
    QCOMPARE(dbRow(u"SELECT Bestand FROM bank1 WHERE Nr = %1"_s.arg(nr)), u"10"_s);
    // A return of 2147483637 gives exactly 10 + 2147483637 = 2147483647, which is accepted and
    // shown in the editor.
    returnBack(u"-2147483637"_s);
    QVERIFY2(warning.isEmpty(), qPrintable(warning));
    QCOMPARE(dbRow(u"SELECT Bestand FROM bank1 WHERE Nr = %1"_s.arg(nr)), u"2147483647"_s);
    QCOMPARE(editor().lineEdit(u"Bestand"_s)->text(), u"2147483647"_s);
}

// "Ausgabeliste" -> an article -> its loan ended -> "M-Liste" -> "zurück" -> "Entnahme":
// the article no longer belongs to the issue list, yet the editor stays on it, and the next
// withdrawal books on it again.
void TestStockWindows::withdrawalAfterLoanEndedInIssueList_staysOnTheArticle_data()
{
    // Each row decides whether the return date is saved before the loan ends, or the loan is ended
    // with the return date still unsaved in the panel.
    QTest::addColumn<bool>("returnSaved"); // saved before the panel ends the loan
    QTest::newRow("return date pending") << false;
    QTest::newRow("return date saved") << true;
}

void TestStockWindows::withdrawalAfterLoanEndedInIssueList_staysOnTheArticle()
{
    QFETCH(bool, returnSaved);
    // All three articles have an issue date and a borrower, so the issue list shows all three,
    // with the lent article in the middle row.
    const QDate issued(2026, 3, 1);
    const qint64 first =
        addArticle(u"Akkuschrauber"_s,
                   {{u"Bestand"_s, 4}, {u"ALwer"_s, u"Kunz"_s}, {u"Startdatum"_s, issued}});
    const qint64 lent = addArticle(u"Bohrhammer"_s,
                                   {{u"Bestand"_s, 5},
                                    {u"ALwer"_s, u"Meier"_s},
                                    {u"Startdatum"_s, issued},
                                    {u"LFirma"_s, u"Hilti"_s}});
    // Its supplier is known, so that "Speichern" goes back to the list.
    core::Cursor addresses(db(), u"adress"_s);
    QVERIFY(addresses.open() && addresses.append() && addresses.setValue(u"Lieferant", u"Hilti"_s)
            && addresses.post());
    const qint64 last =
        addArticle(u"Winkelschleifer"_s,
                   {{u"Bestand"_s, 3}, {u"ALwer"_s, u"Lang"_s}, {u"Startdatum"_s, issued}});
    QVERIFY(first > 0 && lent > 0 && last > 0);
    QVERIFY(window().commands().trigger(Action::IssueList));
    QCOMPARE(window().currentPage(), Page::ArticleGrid);
    app::ArticleGridModel *model = window().articleBrowser().gridPage()->model();
    QCOMPARE(model->rowCount(), 3);
    // Grid row 1 must be the middle article, because the neighbouring articles later prove the
    // withdrawals did not move to another row.
    QCOMPARE(model->keyAt(1), lent);
    window().articleBrowser().rowClicked(1);
    QCOMPARE(window().currentPage(), Page::ArticleEditor);
    QCOMPARE(editor().lineEdit(u"Artikel"_s)->text(), u"Bohrhammer"_s);

    app::ArticleViews *views = editor().views();
    QCOMPARE(editor().currentView(), app::ArticleViews::View::Issue);
    QTest::mouseClick(views->returnedTodayButton(), Qt::LeftButton);
    // Once saved, the editor returns to the list, which still holds the article at row 1. Opening
    // the issue panel again ("MAusgabe") then ends the loan. Without saving, the panel's close
    // button ends it directly. Either way exactly one history row must exist.
    if (returnSaved) {
        editor().save();
        QCOMPARE(window().currentPage(), Page::ArticleGrid);
        window().articleBrowser().rowClicked(1);
        QCOMPARE(editor().lineEdit(u"Artikel"_s)->text(), u"Bohrhammer"_s);
        QTest::mouseClick(editor().command(u"MAusgabe"_s), Qt::LeftButton);
    } else {
        QTest::mouseClick(views->issueCloseButton(), Qt::LeftButton);
    }
    QCOMPARE(dbRow(u"SELECT COUNT(*) FROM historie WHERE DSnr = %1"_s.arg(lent)), u"1"_s);
    QTest::mouseClick(editor().command(u"MListe"_s), Qt::LeftButton);
    QCOMPARE(window().currentPage(), Page::History);
    QTest::mouseClick(window().stock().historyPage()->backButton(), Qt::LeftButton);
    QCOMPARE(window().currentPage(), Page::ArticleEditor);

    DialogRun run;
    typeIntoWithdrawal(u"1"_s, &run);
    QTest::mouseClick(editor().command(u"Entnahme"_s), Qt::LeftButton);
    QVERIFY(run.ran);
    // Taking 1 leaves 4, and the borrower is already null. The article is off the issue list, yet
    // the installation's current article and the editor both stay on it.
    QCOMPARE(dbRow(u"SELECT Bestand, ALwer FROM bank1 WHERE Nr = %1"_s.arg(lent)), u"4|null"_s);
    QCOMPARE(m_app->installation().articles().currentKey(), lent);
    QCOMPARE(editor().lineEdit(u"Artikel"_s)->text(), u"Bohrhammer"_s);
    QCOMPARE(editor().lineEdit(u"Bestand"_s)->text(), u"4"_s);

    // Resets ran and the other fields, so the second withdrawal must run the dialog again to pass.
    run = {};
    typeIntoWithdrawal(u"2"_s, &run);
    QTest::mouseClick(editor().command(u"Entnahme"_s), Qt::LeftButton);
    QVERIFY(run.ran);
    // The second withdrawal lands on the same article again (4 - 2 = 2), while the articles that
    // were its neighbours in the list keep 4 and 3.
    QCOMPARE(dbRow(u"SELECT Bestand FROM bank1 WHERE Nr = %1"_s.arg(lent)), u"2"_s);
    QCOMPARE(dbRow(u"SELECT Bestand FROM bank1 WHERE Nr = %1"_s.arg(first)), u"4"_s);
    QCOMPARE(dbRow(u"SELECT Bestand FROM bank1 WHERE Nr = %1"_s.arg(last)), u"3"_s);
    QCOMPARE(editor().lineEdit(u"Artikel"_s)->text(), u"Bohrhammer"_s);
    QCOMPARE(editor().lineEdit(u"Bestand"_s)->text(), u"2"_s);
}

// A loan ended in the editor, then "Abbrechen": back in the issue list the article is still
// the current one (the list is not read again under the user).
void TestStockWindows::loanEndedThenCancelledInIssueList_keepsTheArticleCurrent()
{
    const QDate issued(2026, 3, 1);
    QVERIFY(addArticle(u"Akkuschrauber"_s,
                       {{u"Bestand"_s, 4}, {u"ALwer"_s, u"Kunz"_s}, {u"Startdatum"_s, issued}})
            > 0);
    const qint64 lent = addArticle(
        u"Bohrhammer"_s, {{u"Bestand"_s, 5}, {u"ALwer"_s, u"Meier"_s}, {u"Startdatum"_s, issued}});
    QVERIFY(lent > 0);
    QVERIFY(window().commands().trigger(Action::IssueList));
    app::ArticleGridModel *model = window().articleBrowser().gridPage()->model();
    QCOMPARE(model->keyAt(1), lent);
    window().articleBrowser().rowClicked(1);
    QCOMPARE(window().currentPage(), Page::ArticleEditor);
    app::ArticleViews *views = editor().views();
    QTest::mouseClick(views->returnedTodayButton(), Qt::LeftButton);
    QTest::mouseClick(views->issueCloseButton(), Qt::LeftButton);
    QTest::mouseClick(editor().command(u"MListe"_s), Qt::LeftButton);
    QTest::mouseClick(window().stock().historyPage()->backButton(), Qt::LeftButton);
    // Cancelling the editor drops only unsaved edits. Ending the loan was already stored, as the
    // null loan fields checked below show.
    editor().cancel();

    QCOMPARE(window().currentPage(), Page::ArticleGrid);
    // The grid is not reloaded, so the article stays current and its row still carries the
    // indicator mark, although its loan has ended.
    QCOMPARE(m_app->installation().articles().currentKey(), lent);
    QCOMPARE(dbRow(u"SELECT ALwer, Enddatum FROM bank1 WHERE Nr = %1"_s.arg(lent)), u"null|null"_s);
    QCOMPARE(
        model->data(model->index(model->rowOf(lent), app::ArticleGridModel::Indicator)).toString(),
        u"\u25B6"_s);
}

void TestStockWindows::withdrawalFromToolbar_oneHitAndHitList()
{
    const qint64 nut = addArticle(u"Mutter M8"_s, {{u"Bestand"_s, 5}});
    const qint64 screw = addArticle(u"Schraube M8"_s, {{u"Bestand"_s, 0}});
    QVERIFY(nut > 0 && screw > 0);
    app::ArticleBrowser &browser = window().articleBrowser();
    // Makes the search dialog run with the given term. Later calls replace the runner, so each
    // part of the test uses its own term.
    const auto searchFor = [&browser](const QString &term) {
        browser.setDialogRunner([term](app::SearchDialog &d) {
            d.show();
            d.firstTerm()->setText(term);
            d.startSearch();
        });
    };

    // Cancelled: nothing happens.
    browser.setDialogRunner([](app::SearchDialog &d) { d.reject(); });
    DialogRun run;
    // One withdrawal runner serves the whole test, taking one piece each time. run is reset before
    // the hit-list part, so each part proves it opened the dialog itself.
    typeIntoWithdrawal(u"1"_s, &run);
    QVERIFY(window().commands().trigger(Action::Withdrawal));
    QVERIFY(!run.ran);
    QCOMPARE(window().currentPage(), Page::Desktop);
    QCOMPARE(m_app->session().mode(), core::Mode::Idle);

    // One hit: its withdrawal at once.
    searchFor(u"mutter"_s);
    QVERIFY(window().commands().trigger(Action::Withdrawal));
    QVERIFY(run.ran);
    // "mutter" hits only the nut, so the withdrawal dialog opens at once and books 5 - 1 = 4.
    QCOMPARE(dbRow(u"SELECT Bestand FROM bank1 WHERE Nr = %1"_s.arg(nut)), u"4"_s);

    // Two hits: the hit list, where a click withdraws; an article without stock is refused.
    run = {};
    searchFor(u"m8"_s);
    // "m8" hits both articles. The toolbar action then opens the hit list in WithdrawalSearch mode
    // instead of the dialog, and a row click does the withdrawal.
    QVERIFY(window().commands().trigger(Action::Withdrawal));
    QVERIFY(!run.ran);
    QCOMPARE(window().currentPage(), Page::ArticleGrid);
    QCOMPARE(m_app->session().mode(), core::Mode::WithdrawalSearch);
    app::ArticleGridModel *model = browser.gridPage()->model();
    QCOMPARE(model->rowCount(), 2);
    // The order of the two hits is not fixed, so rows are looked up by key.
    const auto rowOf = [model](qint64 key) {
        for (int row = 0; row < model->rowCount(); ++row) {
            if (model->keyAt(row) == key)
                return row;
        }
        return -1;
    };
    m_ui.messages.clear();
    browser.rowClicked(rowOf(screw));
    QVERIFY(!run.ran);
    // Clicking the article with stock 0 shows only the zero-stock message and opens no dialog.
    QCOMPARE(m_ui.messageTexts(), QStringList{u"Bestand = 0 !"_s});
    browser.rowClicked(rowOf(nut));
    QVERIFY(run.ran);
    QCOMPARE(dbRow(u"SELECT Bestand FROM bank1 WHERE Nr = %1"_s.arg(nut)), u"3"_s);
    // The hit list shows the new stock.
    const QModelIndex stock = model->index(rowOf(nut), app::ArticleGridModel::Bestand);
    // The grid model's Bestand cell is updated to the new 3 without a new search.
    QCOMPARE(model->data(stock).toString(), u"3"_s);
}

void TestStockWindows::withdrawalFromToolbar_needsLevel1()
{
    // With access control on and level None, the Withdrawal trigger returns false with the
    // permission message and stays on the desktop. The actions remain enabled, so the level is
    // checked when triggered, not by disabling them.
    m_app->session().setAccessControlEnabled(true);
    m_app->session().setAccessLevel(core::AccessLevel::None);
    QVERIFY(!window().commands().trigger(Action::Withdrawal));
    QCOMPARE(m_ui.messageTexts(), QStringList{u"Keine Berechtigung für diese Aktion !"_s});
    QCOMPARE(window().currentPage(), Page::Desktop);
    for (QAction *a : window().commands().actions(Action::Withdrawal))
        QVERIFY(a->isEnabled());
}

// The row menu of an ordinary hit list withdraws too, behind the same level check.
void TestStockWindows::withdrawalFromRowMenu_inTheHitList()
{
    const qint64 nut = addArticle(u"Mutter M8"_s, {{u"Bestand"_s, 5}});
    QVERIFY(nut > 0 && addArticle(u"Schraube M8"_s, {{u"Bestand"_s, 2}}) > 0);
    app::ArticleBrowser &browser = window().articleBrowser();
    browser.setDialogRunner([](app::SearchDialog &d) {
        d.show();
        d.firstTerm()->setText(u"m8"_s);
        d.startSearch();
    });
    QVERIFY(window().commands().trigger(Action::SearchArticles));
    QCOMPARE(window().currentPage(), Page::ArticleGrid);
    app::ArticleGridModel *model = browser.gridPage()->model();
    // The hit order is not fixed, so the nut's row is chosen by key and then confirmed.
    const int row = model->keyAt(0) == nut ? 0 : 1;
    QCOMPARE(model->keyAt(row), nut);

    DialogRun run;
    typeIntoWithdrawal(u"2"_s, &run);
    m_app->session().setAccessControlEnabled(true);
    m_app->session().setAccessLevel(core::AccessLevel::None);
    // At level None the row menu shows the permission message and opens no dialog. At the
    // Production level the same row withdraws 2, giving 5 - 2 = 3, and the grid cell follows.
    browser.withdrawRow(row);
    QVERIFY(!run.ran);
    QCOMPARE(m_ui.messageTexts(), QStringList{u"Keine Berechtigung für diese Aktion !"_s});

    m_app->session().setAccessLevel(core::AccessLevel::Production);
    browser.withdrawRow(row);
    QVERIFY(run.ran);
    QCOMPARE(dbRow(u"SELECT Bestand FROM bank1 WHERE Nr = %1"_s.arg(nut)), u"3"_s);
    QCOMPARE(model->data(model->index(row, app::ArticleGridModel::Bestand)).toString(), u"3"_s);
    // The list stays an ordinary hit list: a click opens the editor.
    QCOMPARE(m_app->session().mode(), core::Mode::ArticleSearch);
}

// Issued on 01.03., returned on 05.03., then "Schliessen": one history record and the loan
// fields empty, whether the editor is then saved or cancelled; "M-Liste" shows it.
void TestStockWindows::loanReturned_endsIntoHistory_data()
{
    // Each row decides whether the editor is saved or cancelled after the loan has ended; the loan
    // must stay ended either way.
    QTest::addColumn<bool>("thenSave");
    QTest::newRow("then Speichern") << true;
    QTest::newRow("then Abbrechen") << false;
}

void TestStockWindows::loanReturned_endsIntoHistory()
{
    QFETCH(bool, thenSave);
    const qint64 nr = addArticle(
        u"Bohrmaschine"_s,
        {{u"Bestand"_s, 1}, {u"ALwer"_s, u"Meier"_s}, {u"Startdatum"_s, QDate(2026, 3, 1)}});
    QVERIFY(nr > 0);
    openInEditor(u"bohrmaschine"_s);
    // Lent and not back: the editor shows the issue panel by itself.
    QCOMPARE(editor().currentView(), app::ArticleViews::View::Issue);
    app::ArticleViews *views = editor().views();
    // The panel shows dates as dd.MM.yyyy, while the database stores them as yyyy-MM-dd, as the
    // history check below reads them.
    QCOMPARE(views->issueEdit(u"Startdatum"_s)->text(), u"01.03.2026"_s);
    QCOMPARE(views->issueEdit(u"ALwer"_s)->text(), u"Meier"_s);

    QLineEdit *returned = views->issueEdit(u"Enddatum"_s);
    QTest::keyClicks(returned, u"05.03.2026"_s);
    // Closing the panel with a return date moves the loan into one historie row and empties the
    // article's loan fields at once. The panel fields are cleared too, and the view switches back
    // to Stock.
    QTest::mouseClick(views->issueCloseButton(), Qt::LeftButton);

    QCOMPARE(dbRow(u"SELECT DSnr, Startdatum, Enddatum, Name FROM historie"_s),
             u"%1|2026-03-01|2026-03-05|Meier"_s.arg(nr));
    QCOMPARE(dbRow(u"SELECT COUNT(*) FROM historie"_s), u"1"_s);
    QCOMPARE(dbRow(u"SELECT ALwer, Startdatum, Enddatum FROM bank1 WHERE Nr = %1"_s.arg(nr)),
             u"null|null|null"_s);
    for (const QString &field : app::ArticleViews::issueFields())
        QVERIFY2(views->issueEdit(field)->text().isEmpty(), qPrintable(field));
    QCOMPARE(editor().currentView(), app::ArticleViews::View::Stock);
    // Opening the panel again records nothing more.
    QTest::mouseClick(editor().command(u"MAusgabe"_s), Qt::LeftButton);
    QCOMPARE(editor().currentView(), app::ArticleViews::View::Issue);
    QCOMPARE(dbRow(u"SELECT COUNT(*) FROM historie"_s), u"1"_s);
    if (thenSave)
        editor().save();
    else
        editor().cancel();
    QCOMPARE(dbRow(u"SELECT ALwer, Startdatum, Enddatum FROM bank1 WHERE Nr = %1"_s.arg(nr)),
             u"null|null|null"_s);

    // Shown again (from the hit list after "Abbrechen"), the article is free, and the panel
    // records nothing twice.
    if (window().currentPage() == Page::ArticleGrid)
        window().articleBrowser().rowClicked(0);
    QCOMPARE(window().currentPage(), Page::ArticleEditor);
    if (editor().currentView() != app::ArticleViews::View::Issue)
        QTest::mouseClick(editor().command(u"MAusgabe"_s), Qt::LeftButton);
    for (const QString &field : app::ArticleViews::issueFields())
        QVERIFY2(views->issueEdit(field)->text().isEmpty(), qPrintable(field));
    QTest::mouseClick(views->issueCloseButton(), Qt::LeftButton);
    QCOMPARE(dbRow(u"SELECT COUNT(*) FROM historie"_s), u"1"_s);

    // The history page lists the one ended loan for this article, with issue date, return date and
    // borrower in the first three columns. Its back button returns to the editor.
    QToolButton *history = editor().command(u"MListe"_s);
    QVERIFY(history->isEnabled());
    QTest::mouseClick(history, Qt::LeftButton);
    QCOMPARE(window().currentPage(), Page::History);
    app::HistoryPage *page = window().stock().historyPage();
    QCOMPARE(page->articleEdit()->text(), u"Bohrmaschine"_s);
    QTableWidget *grid = page->grid();
    QCOMPARE(grid->rowCount(), 1);
    QCOMPARE(grid->item(0, 0)->text(), u"01.03.2026"_s);
    QCOMPARE(grid->item(0, 1)->text(), u"05.03.2026"_s);
    QCOMPARE(grid->item(0, 2)->text(), u"Meier"_s);
    QTest::mouseClick(page->backButton(), Qt::LeftButton);
    QCOMPARE(window().currentPage(), Page::ArticleEditor);
}

void TestStockWindows::loanWithUnreadableDate_writesNothing()
{
    const qint64 nr = addArticle(
        u"Winkelschleifer"_s,
        {{u"Bestand"_s, 1}, {u"ALwer"_s, u"Kunz"_s}, {u"Startdatum"_s, QDate(2026, 3, 1)}});
    QVERIFY(nr > 0);
    openInEditor(u"winkelschleifer"_s);
    app::ArticleViews *views = editor().views();
    // Month 13 cannot be read. Leaving the panel must then show one message, write no history,
    // keep the loan stored as it was, and keep the panel open.
    QTest::keyClicks(views->issueEdit(u"Enddatum"_s), u"05.13.2026"_s);
    m_ui.messages.clear();
    QTest::mouseClick(views->issueBackButton(), Qt::LeftButton);

    QCOMPARE(m_ui.messages.size(), 1);
    QCOMPARE(dbRow(u"SELECT COUNT(*) FROM historie"_s), u"0"_s);
    QCOMPARE(dbRow(u"SELECT ALwer, Startdatum, Enddatum FROM bank1 WHERE Nr = %1"_s.arg(nr)),
             u"Kunz|2026-03-01|null"_s);
    // The panel stays open on the date to correct.
    QCOMPARE(editor().currentView(), app::ArticleViews::View::Issue);
    QCOMPARE(views->issueEdit(u"Startdatum"_s)->text(), u"01.03.2026"_s);
}

void TestStockWindows::loanWithoutHistoryTable_keepsTheLoan()
{
    // The return date is already stored, so opening the panel tries to end the loan at once.
    const qint64 nr = addArticle(u"Stichsäge"_s,
                                 {{u"Bestand"_s, 1},
                                  {u"ALwer"_s, u"Kunz"_s},
                                  {u"Startdatum"_s, QDate(2026, 3, 1)},
                                  {u"Enddatum"_s, QDate(2026, 3, 5)}});
    QVERIFY(nr > 0);
    // Without the historie table, ending the loan shows historyMissing and keeps all three loan
    // fields, so no loan is cleared without its history record.
    QVERIFY(db().execChange(u"DROP TABLE historie"_s));
    openInEditor(u"stichsäge"_s);
    m_ui.messages.clear();
    QTest::mouseClick(editor().command(u"MAusgabe"_s), Qt::LeftButton);
    QCOMPARE(m_ui.messageTexts(), QStringList{core::messages::historyMissing()});
    QCOMPARE(dbRow(u"SELECT ALwer, Startdatum, Enddatum FROM bank1 WHERE Nr = %1"_s.arg(nr)),
             u"Kunz|2026-03-01|2026-03-05"_s);
    QCOMPARE(editor().currentView(), app::ArticleViews::View::Issue);

    // "M-Liste" says the same and shows an empty history.
    m_ui.messages.clear();
    // The history list shows the same warning and opens on an empty grid instead of failing.
    QTest::mouseClick(editor().command(u"MListe"_s), Qt::LeftButton);
    QCOMPARE(m_ui.messageTexts(), QStringList{core::messages::historyMissing()});
    QCOMPARE(window().currentPage(), Page::History);
    QCOMPARE(window().stock().historyPage()->grid()->rowCount(), 0);
}

// "Heutiges Datum einfügen" on the issue date puts the article on the issue list until its
// return date is set.
void TestStockWindows::issueList_listsArticlesLentAndNotBack()
{
    const qint64 drill = addArticle(u"Akkuschrauber"_s, {{u"Bestand"_s, 1}});
    QVERIFY(drill > 0 && addArticle(u"Zange"_s, {{u"Bestand"_s, 3}}) > 0);
    openInEditor(u"akkuschrauber"_s);
    QTest::mouseClick(editor().command(u"MAusgabe"_s), Qt::LeftButton);
    app::ArticleViews *views = editor().views();
    // "Issued today" fills the issue date with today's date and leaves the return date empty. A
    // borrower is typed, and the save stores the loan.
    QTest::mouseClick(views->issuedTodayButton(), Qt::LeftButton);
    QCOMPARE(views->issueEdit(u"Startdatum"_s)->text(),
             QDate::currentDate().toString(u"dd.MM.yyyy"_s));
    QVERIFY(views->issueEdit(u"Enddatum"_s)->text().isEmpty());
    QTest::keyClicks(views->issueEdit(u"ALwer"_s), u"Schmidt"_s);
    editor().save();

    const auto issueList = [this] {
        QVERIFY(window().commands().trigger(Action::IssueList));
        QCOMPARE(window().currentPage(), Page::ArticleGrid);
    };
    // Only the lent article is listed; the second article, never lent, is not.
    issueList();
    app::ArticleGridModel *model = window().articleBrowser().gridPage()->model();
    QCOMPARE(model->rowCount(), 1);
    QCOMPARE(model->keyAt(0), drill);

    openInEditor(u"akkuschrauber"_s);
    QCOMPARE(editor().currentView(), app::ArticleViews::View::Issue);
    // The editor reopens on the issue panel because the loan is open. Setting the return date and
    // saving is enough to take the article off the list. The model pointer taken earlier is still
    // the grid's model after the list is triggered again.
    QTest::mouseClick(views->returnedTodayButton(), Qt::LeftButton);
    editor().save();
    issueList();
    QCOMPARE(model->rowCount(), 0);
}

QTEST_MAIN(TestStockWindows)
#include "tst_stockwindows.moc"
