/*
 * Tests the ordering page. Each test writes its settings through writeConfig, then starts the run
 * and opens the page, either with the Order command or with openOrderPage. It then drives the
 * page's widgets and checks the OrderHeader that the controller fills in, plus the settings that
 * are written back. init builds a new OrderingRun for every test and cleanup destroys it, so no
 * settings or database rows carry over between tests. clickWeiter rejects the window that "Weiter"
 * opens, so no order is placed and the header stays available for the checks.
 */
#include "orderingapphelpers.h"

#include "app/addresses/addressbook.h"
#include "app/ordering/ordercontroller.h"
#include "app/ordering/orderpage.h"
#include "app/shell/commandtable.h"
#include "app/shell/titlebar.h"
#include "core/shell/session.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;
using namespace korvo;
using app::OrderOutput;
using core::Page;

class TestOrderPage : public QObject
{
    Q_OBJECT

private slots:
    // With test mode on, QStandardPaths points writable locations at test folders, so the runs do
    // not touch a real user's files.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    // Every test gets its own run, and its configuration has to be written before start() for the
    // page to see it.
    void init() { m_run = std::make_unique<test::OrderingRun>(); }
    void cleanup() { m_run.reset(); }

    void bestellen_opensThePageWithItsChoices();
    void defaultOutput_followsDrArt7_data();
    void defaultOutput_followsDrArt7();
    void weiter_cutsTheCostCentre_data();
    void weiter_cutsTheCostCentre();
    void weiter_takesRequesterAndSupplier();
    void besteller_asksForTheRequester();
    void abbrechen_backToTheDesktop();
    void supplierPicker_returnsWithTheCompany();
    void templateChoice_isKeptForTheNextStart();

private:
    app::OrderController &orders() { return m_run->window().orders(); }
    // Dereferences the controller's page pointer, so every test calls it only after the page has
    // been opened.
    app::OrderPage &page() { return *orders().page(); }
    // "Weiter", and the order-form window it opens closed again without ordering.
    void clickWeiter()
    {
        // The handler is registered before the click because the modal window opens during it.
        test::whenModal([](QWidget *modal) { qobject_cast<QDialog *>(modal)->reject(); });
        page().continueButton()->click();
    }

    std::unique_ptr<test::OrderingRun> m_run;
};

void TestOrderPage::bestellen_opensThePageWithItsChoices()
{
    // Kostenstellen is given out of order on purpose, so the check on the first list entry below
    // shows that the page sorts it.
    m_run->writeConfig([](core::Config &c) {
        c.DrArt = u"FAPFAB0FA001xxxx"_s;
        c.werS = u"Meister Eder"_s;
        c.Kostenstellen = {u"200 (Lager)"_s, u"100 - Werkstatt"_s};
    });
    // The configuration is written above, before start(), so the page reads it when it is opened.
    m_run->start();
    // trigger reports whether the Order action ran; it has to succeed before the page and mode
    // checks mean anything.
    QVERIFY(m_run->window().commands().trigger(core::Action::Order));
    QCOMPARE(m_run->window().currentPage(), Page::Order);
    QCOMPARE(m_run->app().session().mode(), core::Mode::Ordering);
    QCOMPARE(m_run->window().titleBar().title(), u"    Artikel bestellen"_s);

    app::OrderPage &p = page();
    QVERIFY(p.outputButton(OrderOutput::Standard)->isChecked());
    QCOMPARE(p.outputButton(OrderOutput::Customer)->text(), u"kundenspez."_s);
    // With the standard output, the requester field shows werS, and the requester button stays
    // hidden.
    QCOMPARE(p.requester()->text(), u"Meister Eder"_s);
    QVERIFY(p.requester()->isVisible());
    QVERIFY(!p.requesterButton()->isVisible());
    QCOMPARE(p.costCentre()->count(), 2);
    QCOMPARE(p.costCentre()->itemText(0), u"100 - Werkstatt"_s); // sorted
    // A fresh installation offers its built-in letters, the default letter first.
    QCOMPARE(p.reportTemplate()->currentText(), u"frBedarfsmeldung.fr3"_s);
    QVERIFY(p.reportTemplate()->findText(u"frBestellung.fr3"_s) >= 0);
    QVERIFY(p.reportTemplate()->findText(u"frArtikel.fr3"_s) < 0);
    // Focus starts in the supplier field.
    QCOMPARE(m_run->window().focusWidget(), p.supplier());
}

void TestOrderPage::defaultOutput_followsDrArt7_data()
{
    // drArt7 is written as the seventh character of DrArt; output is the OrderOutput, as an int,
    // whose button should start checked.
    QTest::addColumn<QChar>("drArt7");
    QTest::addColumn<int>("output");
    QTest::newRow("0: Standard") << QChar(u'0') << int(OrderOutput::Standard);
    // The drawn order form is not built yet: no order may default to an output that prints
    // nothing, so "Formular" falls back to the standard letter and cannot be chosen.
    QTest::newRow("1: Formular, not there yet") << QChar(u'1') << int(OrderOutput::Standard);
    QTest::newRow("2: customer-specific") << QChar(u'2') << int(OrderOutput::Customer);
}

void TestOrderPage::defaultOutput_followsDrArt7()
{
    QFETCH(QChar, drArt7);
    QFETCH(int, output);
    m_run->writeConfig([drArt7](core::Config &c) {
        // Index 6 is the seventh character, which gives the test its name.
        c.DrArt[6] = drArt7;
        // werS and Besteller differ, so the requester text shows which of the two the page took.
        c.werS = u"Eder"_s;
        c.Besteller = u"Elektro"_s;
    });
    m_run->start();
    orders().openOrderPage();
    app::OrderPage &p = page();
    QVERIFY(p.outputButton(OrderOutput(output))->isChecked());
    // The Form button is disabled in every row, including the one whose DrArt character asks for
    // it.
    QVERIFY(!p.outputButton(OrderOutput::Form)->isEnabled());
    QVERIFY(p.outputButton(OrderOutput::Form)->toolTip().contains(u"späteren Version"_s));
    // The customer output swaps two labels and the visible requester widget, and adds the
    // needed-by and reason fields.
    const bool customer = OrderOutput(output) == OrderOutput::Customer;
    QCOMPARE(p.remarkLabel()->text(), customer ? u"Maschine"_s : u"Bem. / Komm."_s);
    QCOMPARE(p.requesterLabel()->text(), customer ? u"benötigt am"_s : u"Besteller"_s);
    QCOMPARE(p.neededBy()->isVisible(), customer);
    QCOMPARE(p.reason()->isVisible(), customer);
    QCOMPARE(p.reasonLabel()->isVisible(), customer);
    QCOMPARE(p.requesterButton()->isVisible(), customer);
    QCOMPARE(p.requester()->isVisible(), !customer);
    // For the rows that reach this check, the requester shows werS ("Eder").
    if (!customer)
        QCOMPARE(p.requester()->text(),
                 OrderOutput(output) == OrderOutput::Form ? u"Elektro"_s : u"Eder"_s);
}

void TestOrderPage::weiter_cutsTheCostCentre_data()
{
    // typed goes into the cost-centre line edit; booked is what the header and the field hold
    // after "Weiter".
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("booked");
    // The cut drops everything from the parenthesis or hyphen onward: "4711 (Werkstatt)" keeps its
    // blank as "4711 ", "4711-02" becomes "4711", and text with neither is booked unchanged.
    QTest::newRow("number, blank, parentheses") << u"4711 (Werkstatt)"_s << u"4711 "_s;
    QTest::newRow("number joined by a hyphen") << u"4711-02"_s << u"4711"_s;
    QTest::newRow("list line") << u"100 - Werkstatt"_s << u"100 "_s;
    QTest::newRow("text without either") << u"Werkstatt Nord"_s << u"Werkstatt Nord"_s;
}

void TestOrderPage::weiter_cutsTheCostCentre()
{
    QFETCH(QString, typed);
    QFETCH(QString, booked);
    m_run->writeConfig([](core::Config &c) { c.Kostenstellen = {u"100 - Werkstatt"_s}; });
    m_run->start();
    orders().openOrderPage(u"Huber"_s);
    QComboBox *costCentre = page().costCentre();
    costCentre->setFocus();
    // Selecting everything first makes the typed text replace the preselected list entry instead
    // of adding to it.
    costCentre->lineEdit()->selectAll();
    QTest::keyClicks(costCentre->lineEdit(), typed);
    // The field holds exactly what was typed before "Weiter", so any cut seen afterwards comes
    // from "Weiter".
    QCOMPARE(costCentre->currentText(), typed);
    clickWeiter();
    QCOMPARE(orders().header().request.costCentre, booked);
    QCOMPARE(costCentre->currentText(), booked); // written back into the field
}

void TestOrderPage::weiter_takesRequesterAndSupplier()
{
    m_run->writeConfig([](core::Config &c) {
        c.werS = u"Eder"_s;
        // The page starts on the standard output, so the click below has to switch it to the
        // demand notice.
        c.DrArt[6] = u'0';
    });
    m_run->start();
    orders().openOrderPage(u"Müller & Söhne"_s);
    app::OrderPage &p = page();
    p.outputButton(OrderOutput::DemandNotice)->click();
    p.requester()->setText(u"Huber Sepp"_s);
    p.remark()->setText(u"Presse 3"_s);
    clickWeiter();

    const app::OrderHeader &h = orders().header();
    QCOMPARE(h.request.supplier, u"Müller & Söhne"_s);
    // The search text is the supplier in upper case with the blanks removed: "Müller & Söhne"
    // becomes "MÜLLER&SÖHNE".
    QCOMPARE(h.supplierSearchText, u"MÜLLER&SÖHNE"_s);
    QCOMPARE(h.request.output, OrderOutput::DemandNotice);
    QCOMPARE(h.request.requester, u"Huber Sepp"_s);
    QCOMPARE(h.request.remark, u"Presse 3"_s);
    // The title follows the output: a demand notice here, and "Bestellung bei" once the output is
    // back to standard below.
    QCOMPARE(h.title, u"  Bedarfsmeldung / Firma Müller & Söhne"_s);
    // The requester typed on the page is stored as both wer and BestellerT in the configuration.
    QCOMPARE(m_run->app().installation().config().wer, u"Huber Sepp"_s);
    QCOMPARE(m_run->app().installation().config().BestellerT, u"Huber Sepp"_s);

    // An empty requester field keeps the requester of before.
    p.requester()->clear();
    p.outputButton(OrderOutput::Standard)->click();
    clickWeiter();
    QCOMPARE(orders().header().request.requester, u"Huber Sepp"_s);
    QCOMPARE(orders().header().title, u"  Bestellung bei Firma Müller & Söhne"_s);
}

void TestOrderPage::besteller_asksForTheRequester()
{
    m_run->writeConfig([](core::Config &c) {
        // A '2' selects the customer output, the only one with a visible requester button.
        c.DrArt[6] = u'2';
        c.Besteller = u"Elektro"_s;
        c.werS = u"Eder"_s;
    });
    m_run->start();
    orders().openOrderPage();
    QVERIFY(page().requesterButton()->isVisible());

    // The scripted answers are used one per question in order: the first click gets "Schlosserei",
    // and the second gets no answer, as if cancelled.
    m_run->ui.textAnswers = {u"Schlosserei"_s, std::nullopt};
    page().requesterButton()->click();
    core::Config &config = m_run->app().installation().config();
    QCOMPARE(m_run->ui.questions.last(), u"neuen Besteller eingeben:"_s);
    QCOMPARE(config.BestellerT, u"Schlosserei"_s);
    // The setting then follows the working requester of the other outputs.
    QCOMPARE(config.Besteller, u"Eder"_s);
    // Cancelled: the default offered is taken.
    page().requesterButton()->click();
    QCOMPARE(config.BestellerT, u"Eder"_s);
    // Answering again sets BestellerT back to "Schlosserei", the requester the header is then
    // checked for.
    m_run->ui.textAnswers = {u"Schlosserei"_s};
    page().requesterButton()->click();

    clickWeiter();
    // The header keeps the customer output and takes the requester last set through the button.
    QCOMPARE(orders().header().request.output, OrderOutput::Customer);
    QCOMPARE(orders().header().request.requester, u"Schlosserei"_s);
}

void TestOrderPage::abbrechen_backToTheDesktop()
{
    m_run->start();
    orders().openOrderPage(u"Huber"_s);
    page().cancelButton()->click();
    QCOMPARE(m_run->window().currentPage(), Page::Desktop);
    // Cancelling also ends ordering mode in the session, not just the page.
    QCOMPARE(m_run->app().session().mode(), core::Mode::Idle);
    // The page keeps its supplier for the next visit.
    QVERIFY(m_run->window().commands().trigger(core::Action::Order));
    QCOMPARE(page().supplier()->text(), u"Huber"_s);
}

void TestOrderPage::supplierPicker_returnsWithTheCompany()
{
    m_run->start();
    // The address row is inserted straight into the database, so picking row 0 is expected to hand
    // back this company.
    QVERIFY(m_run->raw({u"INSERT INTO adress (Lieferant) VALUES ('Lapp Kabel')"_s}));
    orders().openOrderPage();
    page().supplierPicker()->click();
    QCOMPARE(m_run->window().currentPage(), Page::AddressList);
    m_run->window().addressBook().pick(0);
    QCOMPARE(m_run->window().currentPage(), Page::Order);
    QCOMPARE(page().supplier()->text(), u"Lapp Kabel"_s);
    // After a pick, focus moves on to the cost centre, the next field to fill.
    QCOMPARE(m_run->window().focusWidget(), page().costCentre());
}

void TestOrderPage::templateChoice_isKeptForTheNextStart()
{
    m_run->start();
    orders().openOrderPage();
    QComboBox *templates = page().reportTemplate();
    // Changing the combo's selection alone stores the local setting; no "Weiter" is needed.
    templates->setCurrentIndex(templates->findText(u"frBestellung.fr3"_s));
    QCOMPARE(m_run->app().installation().localSettings().orderTemplate(), u"frBestellung.fr3"_s);
    // Shown again, the page starts with it.
    m_run->window().backToDesktop();
    orders().openOrderPage();
    // The same combo pointer is read again after reopening, so the page keeps its widgets between
    // visits.
    QCOMPARE(templates->currentText(), u"frBestellung.fr3"_s);
}

QTEST_MAIN(TestOrderPage)
#include "tst_orderpage.moc"
