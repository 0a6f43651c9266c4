/*
 * Each test creates an OrderingRun in init but starts it itself, so a test can write configuration
 * first. fillBacklog gives rstand the layout of bank1 and fills it with four order lines of three
 * suppliers, all dated today. Where a test opens an OrderFormWindow through the backlog
 * controller, setDialogRunner hands the dialog to a lambda that reads the window's state and
 * returns a result. whenModal plays that part for the reminder preview.
 */
#include "app/ordering/orderingapphelpers.h"

#include "app/addresses/addressbook.h"
#include "app/deliveries/backlogcontroller.h"
#include "app/deliveries/deliveryquerypage.h"
#include "app/deliveries/receiptwindow.h"
#include "app/ordering/desktopcontroller.h"
#include "app/ordering/desktoppage.h"
#include "app/ordering/orderformwindow.h"
#include "app/printing/previewwindow.h"
#include "app/shell/commandtable.h"
#include "core/shell/session.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;
using namespace korvo;
using app::OrderFormWindow;
using core::Page;
using List = app::DesktopPage::List;

// The ways into the backlog list: the query page "Rückstände abfragen" and the desktop's
// "Rückstände vorhanden bei:".
class TestBacklogQuery : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init();
    void cleanup() { m_run.reset(); }

    void queryPage_offersTheLastOrderNumbers_data();
    void queryPage_offersTheLastOrderNumbers();
    void queryPage_emptiesSupplierAndOrderNumberOnly();
    void queryPage_keepsThePickedSupplier();
    void search_listsByTheCriteria_data();
    void search_listsByTheCriteria();
    void desktopClick_opensTheSuppliersListWithTheTimerStopped();
    void mahnen_previewsOneSuppliersReminder_data();
    void mahnen_previewsOneSuppliersReminder();

private:
    void fillBacklog();
    app::BacklogController &backlog() { return m_run->window().backlog(); }
    app::DeliveryQueryPage &page() { return *backlog().page(); }
    bool openQueryPage() { return m_run->window().commands().trigger(core::Action::Backlog); }
    // The article of each listed line, empty where a line has none.
    QStringList listedArticles(const OrderFormWindow &w)
    {
        QStringList names;
        for (const core::OrderLine &l : w.listedLines())
            names.append(l.article.value_or(QString()));
        return names;
    }

    std::unique_ptr<test::OrderingRun> m_run;
};

void TestBacklogQuery::init()
{
    m_run = std::make_unique<test::OrderingRun>();
}

void TestBacklogQuery::fillBacklog()
{
    core::Database &db = m_run->app().installation().database();
    // rstand must exist with bank1's layout before it can be filled.
    QVERIFY(db.ensureTableLike(u"rstand"_s, u"bank1"_s));
    // Line d has LMenge equal to its Menge of 3, so it is fully delivered; as the no-criteria row
    // shows, it is not listed, while a, b and c stay open. One supplier's name is contained in
    // another's, and lines b and c share order number EL/999.
    QVERIFY(m_run->raw(
        {u"INSERT INTO bank1 (Artikel, Bestnr, Bestand) VALUES ('a', 'A1', 1), ('b', 'B1', 1)"_s,
         u"INSERT INTO rstand (Artikel, Bestnr, LFirma, Auftrag, Besteller, Komm, KST, Menge,"
         " LMenge, Nmenge, Bdatum) VALUES "
         "('a', 'A1', 'Huber', 'EL/998', 'Eder', 'K-1', '4711', 5, 0, 1, '%1'), "
         "('b', 'B1', 'Meier', 'EL/999', 'Eder', 'K-2', '4712', 5, 1, 1, '%1'), "
         "('c', 'C1', 'Elektro Huber', 'EL/999', 'Roth', 'K-2', '4711', 2, 0, 1, '%1'), "
         "('d', 'D1', 'Huber', 'EL/997', 'Eder', 'K-1', '4711', 3, 3, 1, '%1')"_s.arg(
             QDate::currentDate().toString(Qt::ISODate))}));
}

// The offered order numbers count down from one below AufVar, at most 25 of them, and none below
// 1. So 1000 gives EL/999 down to EL/975, 4 gives EL/3 to EL/1, and 1 gives none.
void TestBacklogQuery::queryPage_offersTheLastOrderNumbers_data()
{
    QTest::addColumn<int>("counter");
    QTest::addColumn<QStringList>("offered");

    QStringList newest25;
    for (int n = 999; n >= 975; --n)
        newest25 << u"EL/"_s + QString::number(n);
    QTest::newRow("25 at most, newest first") << 1000 << newest25;
    QTest::newRow("none below 1") << 4 << QStringList{u"EL/3"_s, u"EL/2"_s, u"EL/1"_s};
    QTest::newRow("a fresh counter") << 1 << QStringList();
}

void TestBacklogQuery::queryPage_offersTheLastOrderNumbers()
{
    QFETCH(int, counter);
    QFETCH(QStringList, offered);
    m_run->writeConfig([counter](core::Config &c) {
        c.AufFix = u"EL/"_s;
        c.AufVar = counter;
    });
    m_run->start();
    QVERIFY(openQueryPage());
    // The backlog query opens on the Archive page, with the session in Backlog mode.
    QCOMPARE(m_run->window().currentPage(), Page::Archive);
    QCOMPARE(m_run->app().session().mode(), core::Mode::Backlog);
    QCOMPARE(page().titleLabel()->text(), u"Rückstände abfragen"_s);
    QStringList items;
    for (int i = 0; i < page().orderNumber()->count(); ++i)
        items << page().orderNumber()->itemText(i);
    QCOMPARE(items, offered);
    QVERIFY(page().orderNumber()->currentText().isEmpty());
    // The archive's fields are not for the backlog.
    QVERIFY(page().searchWord()->isHidden());
    QVERIFY(!page().year()->isEnabled());
    QCOMPARE(page().year()->value(), QDate::currentDate().year());
    QVERIFY(!page().turnoverButton()->isEnabled());
}

// Leaving with the back button and reopening empties only supplier and order number; requester,
// commission and cost centre keep their text.
void TestBacklogQuery::queryPage_emptiesSupplierAndOrderNumberOnly()
{
    m_run->start();
    QVERIFY(openQueryPage());
    page().supplier()->setText(u"Huber"_s);
    page().orderNumber()->setEditText(u"EL/999"_s);
    page().requester()->setText(u"Eder"_s);
    page().commission()->setText(u"K-1"_s);
    page().costCentre()->setText(u"4711"_s);
    page().backButton()->click();
    QCOMPARE(m_run->window().currentPage(), Page::Desktop);
    QCOMPARE(m_run->app().session().mode(), core::Mode::Idle);

    QVERIFY(openQueryPage());
    QVERIFY(page().supplier()->text().isEmpty());
    QVERIFY(page().orderNumber()->currentText().isEmpty());
    QCOMPARE(page().requester()->text(), u"Eder"_s);
    QCOMPARE(page().commission()->text(), u"K-1"_s);
    QCOMPARE(page().costCentre()->text(), u"4711"_s);
}

// Picking from the address list returns to the query page with the supplier filled in and focus on
// the order number.
void TestBacklogQuery::queryPage_keepsThePickedSupplier()
{
    m_run->start();
    QVERIFY(m_run->raw({u"INSERT INTO adress (Lieferant) VALUES ('Lapp Kabel')"_s}));
    QVERIFY(openQueryPage());
    page().supplierPicker()->click();
    QCOMPARE(m_run->window().currentPage(), Page::AddressList);
    m_run->window().addressBook().pick(0);
    QCOMPARE(m_run->window().currentPage(), Page::Archive);
    QCOMPARE(page().supplier()->text(), u"Lapp Kabel"_s);
    QCOMPARE(m_run->window().focusWidget(), page().orderNumber());
    // The next time the page is opened it starts without a supplier again.
    m_run->window().backToDesktop();
    QVERIFY(openQueryPage());
    QVERIFY(page().supplier()->text().isEmpty());
}

void TestBacklogQuery::search_listsByTheCriteria_data()
{
    QTest::addColumn<QString>("supplier");
    QTest::addColumn<QString>("orderNumber");
    QTest::addColumn<QString>("requester");
    QTest::addColumn<QString>("commission");
    QTest::addColumn<QString>("costCentre");
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<QString>("title");
    // "Mahnen" needs one supplier's backlog: without a supplier it is disabled.
    QTest::addColumn<bool>("canRemind");

    const QString all = u"  Rückstände aller Lieferanten"_s;
    QTest::newRow("no criteria: every open line")
        << QString() << QString() << QString() << QString() << QString()
        << QStringList{u"a"_s, u"b"_s, u"c"_s} << all << false;
    QTest::newRow("blank supplier counts as none")
        << u"  "_s << QString() << QString() << QString() << QString()
        << QStringList{u"a"_s, u"b"_s, u"c"_s} << all << false;
    // The supplier matches by containment, ignoring case, so 'huber' finds a and c. The title
    // keeps the text as it was typed.
    QTest::newRow("supplier contained, any case")
        << u"huber"_s << QString() << QString() << QString() << QString()
        << QStringList{u"a"_s, u"c"_s} << u"  Rückstände der Firma  huber"_s << true;
    // EL/999 lists b and c; a and d carry other order numbers.
    QTest::newRow("order number") << QString() << u"EL/999"_s << QString() << QString() << QString()
                                  << QStringList{u"b"_s, u"c"_s} << all << false;
    // Both criteria must hold. 'eder' alone matches a, b and d, and K-2 alone matches b and c,
    // leaving only b.
    QTest::newRow("requester and commission") << QString() << QString() << u"eder"_s << u"K-2"_s
                                              << QString() << QStringList{u"b"_s} << all << false;
    // That supplier's one line has cost centre 4712, so nothing is listed, yet Mahnen is enabled
    // because a supplier is given.
    QTest::newRow("supplier and cost centre, no match")
        << u"Meier"_s << QString() << QString() << QString() << u"4711"_s << QStringList()
        << u"  Rückstände der Firma  Meier"_s << true;
}

void TestBacklogQuery::search_listsByTheCriteria()
{
    QFETCH(QString, supplier);
    QFETCH(QString, orderNumber);
    QFETCH(QString, requester);
    QFETCH(QString, commission);
    QFETCH(QString, costCentre);
    QFETCH(QStringList, listed);
    QFETCH(QString, title);
    QFETCH(bool, canRemind);
    m_run->start();
    fillBacklog();
    QVERIFY(openQueryPage());
    page().supplier()->setText(supplier);
    page().orderNumber()->setEditText(orderNumber);
    page().requester()->setText(requester);
    page().commission()->setText(commission);
    page().costCentre()->setText(costCentre);
    QStringList shown;
    QString shownTitle;
    // Seeded with the opposite of the expectation, so a runner that never runs fails the
    // comparisons.
    bool remindEnabled = !canRemind;
    bool remindActionEnabled = !canRemind;
    QString remindHint;
    // The runner stands in for running the list window. It records the listed articles, the title,
    // the main button's state and tooltip and the Mahnen action's state, then rejects.
    backlog().setDialogRunner([&](QDialog &dialog) {
        auto &w = static_cast<OrderFormWindow &>(dialog);
        shown = listedArticles(w);
        shownTitle = w.titleLabel()->text();
        remindEnabled = w.mainButton()->isEnabled();
        remindHint = w.mainButton()->toolTip();
        for (QAction *a : w.findChildren<QAction *>()) {
            if (a->text() == u"Mahnen"_s)
                remindActionEnabled = a->isEnabled();
        }
        return int(QDialog::Rejected);
    });
    page().searchButton()->click();
    QCOMPARE(shown, listed);
    QCOMPARE(shownTitle, title);
    QCOMPARE(remindEnabled, canRemind);
    QCOMPARE(remindActionEnabled, canRemind);
    QCOMPARE(remindHint,
             canRemind ? QString() : u"Mahnen nur für die Rückstände eines Lieferanten"_s);
    // The page stays for the next search.
    QCOMPARE(m_run->window().currentPage(), Page::Archive);
}

// A click on a supplier in the desktop's backlog list opens that supplier's list in
// SupplierBacklog mode, with the desktop refresh timer stopped. Afterwards the run is back on the
// Desktop page in Idle mode with the timer running.
void TestBacklogQuery::desktopClick_opensTheSuppliersListWithTheTimerStopped()
{
    m_run->start();
    fillBacklog();
    app::DesktopController &desktop = m_run->window().desktop();
    desktop.reloadAll();
    QListWidget *suppliers = desktop.page()->list(List::Backlog);
    const QList<QListWidgetItem *> huber = suppliers->findItems(u"Huber"_s, Qt::MatchExactly);
    QCOMPARE(huber.size(), 1);
    QCOMPARE(suppliers->toolTip(), u"Rückstände des Lieferanten abrufen"_s);
    QVERIFY(m_run->window().desktopRefreshTimer().isActive());

    bool timerWhileOpen = true;
    QStringList shown;
    core::Mode modeWhileOpen = core::Mode::Idle;
    QString title;
    backlog().setDialogRunner([&](QDialog &dialog) {
        // A receipt window opened from the list is answered by clicking its all button, and its
        // result becomes the dialog result.
        if (auto *r = qobject_cast<app::ReceiptWindow *>(&dialog)) {
            r->show();
            r->allButton()->click();
            return r->result() ? int(QDialog::Accepted) : int(QDialog::Rejected);
        }
        auto &w = static_cast<OrderFormWindow &>(dialog);
        w.show();
        timerWhileOpen = m_run->window().desktopRefreshTimer().isActive();
        modeWhileOpen = m_run->app().session().mode();
        shown = listedArticles(w);
        title = w.titleLabel()->text();
        // Huber's only line received completely: closing the list archives it.
        w.rowClicked(0);
        w.reject();
        return int(QDialog::Rejected);
    });
    // entryClicked gets the item's row, as a click on that item would.
    desktop.entryClicked(List::Backlog, suppliers->row(huber.first()));
    QVERIFY(!timerWhileOpen);
    QCOMPARE(modeWhileOpen, core::Mode::SupplierBacklog);
    QCOMPARE(title, u"  Rückstände der Firma  Huber"_s);
    // "Elektro Huber" contains the name: listed too, as the desktop list groups by name.
    QCOMPARE(shown, (QStringList{u"a"_s, u"c"_s}));

    QCOMPARE(m_run->window().currentPage(), Page::Desktop);
    QCOMPARE(m_run->app().session().mode(), core::Mode::Idle);
    QVERIFY(m_run->window().desktopRefreshTimer().isActive());
    // The desktop list was rebuilt: Huber's last line went into the archive.
    QVERIFY(suppliers->findItems(u"Huber"_s, Qt::MatchExactly).isEmpty());
    QCOMPARE(suppliers->findItems(u"Elektro Huber"_s, Qt::MatchExactly).size(), 1);
    QVERIFY(m_run->ui.messages.isEmpty());
}

// "Mahnen" previews the reminder of one supplier's lines; a list that also holds lines of a
// supplier whose name contains the typed one is refused, naming both, and prints nothing.
void TestBacklogQuery::mahnen_previewsOneSuppliersReminder_data()
{
    QTest::addColumn<QString>("supplier");
    QTest::addColumn<QStringList>("refusal");

    QTest::newRow("one supplier") << u"Meier"_s << QStringList();
    QTest::newRow("Huber and Elektro Huber")
        << u"Huber"_s
        << QStringList{u"Eine Mahnung geht an einen Lieferanten, die Liste enthält aber "
                       "Rückstände von \"Huber\", \"Elektro Huber\". Bitte die Rückstände "
                       "eines Lieferanten aufrufen."_s};
}

// openBacklog gets the title and the supplier text. runMainAction returns false in both rows,
// whether the preview was shown and closed or the reminder was refused.
void TestBacklogQuery::mahnen_previewsOneSuppliersReminder()
{
    QFETCH(QString, supplier);
    QFETCH(QStringList, refusal);
    m_run->start();
    fillBacklog();
    OrderFormWindow &w = m_run->window().orderForm();
    QVERIFY(w.openBacklog(u"  Rückstände der Firma  "_s + supplier, supplier));
    w.show();
    QCOMPARE(w.mainButton()->text(), u"Mahnen"_s);
    QVERIFY(w.mainButton()->isEnabled());
    // A refused reminder opens no preview (one would wait here for a hand to close it).
    QString shown;
    if (refusal.isEmpty()) {
        // Records the class name of the modal widget and closes it, so the test learns that a
        // preview opened.
        test::whenModal([&shown](QWidget *modal) {
            shown = QString::fromLatin1(modal->metaObject()->className());
            modal->close();
        });
    }
    QVERIFY(!w.runMainAction());
    if (refusal.isEmpty())
        QCOMPARE(shown, QString::fromLatin1(app::PreviewWindow::staticMetaObject.className()));
    QCOMPARE(m_run->ui.messageTexts(), refusal);
    // Rejecting closes the list window the test showed.
    w.reject();
}

QTEST_MAIN(TestBacklogQuery)
#include "tst_backlogquery.moc"
