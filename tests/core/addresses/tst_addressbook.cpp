/*
 * Tests the address book logic against a real address table from a fresh database fixture: the
 * category and letter filter, storage of awkward text, the printed address block, tab-separated
 * export, supplier lookup and the decision made when an address is picked for another page. Each
 * test function gets a new fixture, a cursor opened on the address table and a scripted user
 * interface, built in init and torn down in cleanup in reverse order. The addAddresses helper
 * appends records through that cursor and refreshes it, so the filter and lookup tests see every
 * added row. Results are read back through names, in cursor order.
 */
#include "core/addresses/addressblock.h"
#include "core/addresses/addressexport.h"
#include "core/addresses/addressfilter.h"
#include "core/addresses/pickrule.h"
#include "core/addresses/supplierlookup.h"
#include "core/data/cursor.h"
#include "core/data/database.h"
#include "core/data/record.h"
#include "support/databasefixture.h"
#include "support/scripteduserinterface.h"

#include <QStandardPaths>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace korvo::core;

namespace {

// One row for addAddresses: a supplier name and its Zuordnung, a QVariant so that a null value can
// be stored (Xaver and Mahr) as well as a letter code.
struct Address
{
    QString lieferant;
    QVariant zuordnung;
};

// Names in cursor order.
QStringList names(Cursor &c)
{
    // Reads through recordAt by index up to count, so the list holds only the records the cursor's
    // current filter lets through.
    QStringList list;
    for (int i = 0; i < c.count(); ++i)
        list.append(c.recordAt(i).text(u"Lieferant"));
    return list;
}

// Takes its argument by value, so the caller's list keeps its order; tests compare sorted lists
// when the cursor's order does not matter.
QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

} // namespace

class TestAddressBook : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        KORVO_REQUIRE_TEST_BACKEND();
        // Qt's test mode points standard paths at test locations, so nothing is written to the
        // user's real folders.
        QStandardPaths::setTestModeEnabled(true);
    }
    void init()
    {
        // A new fixture for every test function, so each starts on an address table with no rows;
        // awkwardText relies on this when it expects exactly two records.
        m_fixture = std::make_unique<korvo::test::DatabaseFixture>();
        QVERIFY(m_fixture->isOk());
        m_db = &m_fixture->db();
        // This cursor uses the name with ".db" while others use "adress"; awkwardText shows both
        // reach the same rows, since a second cursor counts the record this one posted.
        m_cursor = std::make_unique<Cursor>(*m_db, u"adress.db"_s);
        QVERIFY(m_cursor->open());
        m_ui = std::make_unique<ScriptedUserInterface>();
    }
    void cleanup()
    {
        // The cursor refers to the database that the fixture owns, so it is released first and the
        // fixture last.
        m_cursor.reset();
        m_db = nullptr;
        m_fixture.reset();
    }

    // --- category and letter filter -------------------------------------------------

    void filter_data()
    {
        // Steps: "K" etc. choose a category, a single capital a letter button, "*" switches
        // the filter off.
        QTest::addColumn<QStringList>("steps");
        // Expected supplier names, compared without regard to order.
        QTest::addColumn<QStringList>("expected");
        // Whether isOn reports the filter as active after the last step.
        QTest::addColumn<bool>("on");
        // All nine names that filter() stores; shown whenever no category or letter restricts the
        // set.
        const QStringList all = {u"Dietz"_s,         u"Kunz"_s,     u"Mahr"_s,
                                 u"Maier & Söhne"_s, u"meier AG"_s, u"Müller GmbH"_s,
                                 u"Otto"_s,          u"Xaver"_s,    u"Xylo"_s};
        QTest::newRow("nothing chosen") << QStringList() << all << false;
        QTest::newRow("Alle") << QStringList{u"Alle"_s} << all << true;
        QTest::newRow("Kunden") << QStringList{u"Kunden"_s}
                                << QStringList{u"Kunz"_s, u"Maier & Söhne"_s, u"meier AG"_s}
                                << true;
        // The letter match ignores case: "M" finds both "Maier & Söhne" and "meier AG".
        QTest::newRow("Kunden, M: both cases")
            << QStringList{u"Kunden"_s, u"M"_s} << QStringList{u"Maier & Söhne"_s, u"meier AG"_s}
            << true;
        QTest::newRow("Lieferanten, M")
            << QStringList{u"Lieferanten"_s, u"M"_s} << QStringList{u"Müller GmbH"_s} << true;
        // The unassigned category takes both a null Zuordnung (Mahr, Xaver) and the code "x"
        // (Xylo).
        QTest::newRow("Nicht zugeordnete: null and x")
            << QStringList{u"Nicht zugeordnete"_s} << QStringList{u"Mahr"_s, u"Xaver"_s, u"Xylo"_s}
            << true;
        QTest::newRow("Servicepartner")
            << QStringList{u"Servicepartner"_s} << QStringList{u"Otto"_s} << true;
        QTest::newRow("Dienstleister")
            << QStringList{u"Dienstleister"_s} << QStringList{u"Dietz"_s} << true;
        QTest::newRow("Alle after Kunden") << QStringList{u"Kunden"_s, u"Alle"_s} << all << true;
        QTest::newRow("letter alone")
            << QStringList{u"X"_s} << QStringList{u"Xaver"_s, u"Xylo"_s} << true;
        // Choosing a category drops the earlier letter, so only Otto remains and not the M names.
        QTest::newRow("category clears the letter")
            << QStringList{u"M"_s, u"Servicepartner"_s} << QStringList{u"Otto"_s} << true;
        // A new letter replaces the old one but keeps Kunden: of the customers only Kunz starts
        // with K.
        QTest::newRow("letter keeps the category")
            << QStringList{u"Kunden"_s, u"M"_s, u"K"_s} << QStringList{u"Kunz"_s} << true;
        QTest::newRow("star shows all") << QStringList{u"Kunden"_s, u"M"_s, u"*"_s} << all << false;
        // switchOff shows everything but remembers Kunden, so a later letter filters the customers
        // again.
        QTest::newRow("letter after star uses the remembered category")
            << QStringList{u"Kunden"_s, u"*"_s, u"M"_s}
            << QStringList{u"Maier & Söhne"_s, u"meier AG"_s} << true;
        QTest::newRow("no match") << QStringList{u"Dienstleister"_s, u"Q"_s} << QStringList()
                                  << true;
    }
    // Runs a step list on nine stored addresses, applying the filter to the cursor after every
    // step so each intermediate state also has to apply without error.
    void filter()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, expected);
        QFETCH(bool, on);
        addAddresses({{u"Müller GmbH"_s, u"H"_s},
                      {u"meier AG"_s, u"K"_s},
                      {u"Maier & Söhne"_s, u"K"_s},
                      {u"Kunz"_s, u"K"_s},
                      {u"Xaver"_s, QVariant()},
                      {u"Xylo"_s, u"x"_s},
                      {u"Otto"_s, u"S"_s},
                      {u"Dietz"_s, u"D"_s},
                      {u"Mahr"_s, QVariant()}});

        AddressFilter filter;
        for (const QString &step : steps) {
            if (step == "*"_L1) {
                filter.switchOff();
            } else if (step.size() == 1) {
                filter.chooseLetter(step.at(0));
            } else {
                // A category is found by comparing the step with each entry text in
                // addressCategories; QVERIFY2 names the step if no entry matches.
                bool known = false;
                for (const AddressCategoryInfo &info : addressCategories()) {
                    if (QLatin1StringView(info.entry) == step) {
                        filter.chooseCategory(info.category);
                        known = true;
                    }
                }
                QVERIFY2(known, qPrintable(step));
            }
            QVERIFY(filter.applyTo(*m_cursor));
        }
        QCOMPARE(filter.isOn(), on);
        QCOMPARE(sorted(names(*m_cursor)), sorted(expected));
    }

    // For each category: the Zuordnung value it filters on and the heading text, which is three
    // blanks, the entry name and " Adressen".
    void chooseCategory_setsFilterValueAndHeading_data()
    {
        QTest::addColumn<int>("category");
        QTest::addColumn<QString>("categoryValue");
        QTest::addColumn<QString>("heading");
        // Alle filters on no value, so its category value is a null string.
        QTest::newRow("Alle") << int(AddressCategory::All) << QString() << u"   Alle Adressen"_s;
        QTest::newRow("Lieferanten")
            << int(AddressCategory::Suppliers) << u"H"_s << u"   Lieferanten Adressen"_s;
        QTest::newRow("Servicepartner")
            << int(AddressCategory::ServicePartners) << u"S"_s << u"   Servicepartner Adressen"_s;
        QTest::newRow("Kunden") << int(AddressCategory::Customers) << u"K"_s
                                << u"   Kunden Adressen"_s;
        QTest::newRow("Dienstleister")
            << int(AddressCategory::ServiceProviders) << u"D"_s << u"   Dienstleister Adressen"_s;
        QTest::newRow("Nicht zugeordnete")
            << int(AddressCategory::Unassigned) << u"x"_s << u"   Nicht zugeordnete Adressen"_s;
    }
    void chooseCategory_setsFilterValueAndHeading()
    {
        QFETCH(int, category);
        QFETCH(QString, categoryValue);
        QFETCH(QString, heading);
        AddressFilter filter;
        // A letter is chosen first so the test can check that choosing a category clears it.
        filter.chooseLetter(u'B');
        filter.chooseCategory(AddressCategory(category));
        QCOMPARE(filter.categoryValue(), categoryValue);
        QCOMPARE(filter.initialLetter(), QString());
        QCOMPARE(categoryHeading(AddressCategory(category)), heading);
    }

    // --- values with quotes, semicolons and SQL characters -------------------------------

    void awkwardText_isStoredAndFoundUnchanged()
    {
        // Quotes, a semicolon, an SQL comment and a DROP statement in the name; the memo adds a
        // LIKE wildcard, an underscore, a quoted OR clause and a CR LF line break.
        const QString name = u"O'Brien \"Werkzeug\"; DROP TABLE adress; --"_s;
        const QString memo = u"Rabatt 5%; Kontakt: a_b@x.de ' OR '1'='1\r\nZeile 2"_s;
        QVERIFY(m_cursor->append());
        QVERIFY(m_cursor->setValue(u"Lieferant", name));
        // Backslash, percent and underscore, which act as escape and wildcard characters in SQL
        // LIKE patterns.
        QVERIFY(m_cursor->setValue(u"Strasse", u"Weg 1; \\ % _"_s));
        QVERIFY(m_cursor->setValue(u"Memo", memo));
        QVERIFY(m_cursor->post());
        addAddresses({{u"Zebra"_s, u"H"_s}});

        // A second cursor on the same table, so the values are read back from storage and not from
        // the cursor that wrote them.
        Cursor again(*m_db, u"adress"_s);
        QVERIFY(again.open());
        QCOMPARE(again.count(), 2);
        AddressFilter filter;
        // A lowercase prefix of the name finds it, so the lookup compares without case and does
        // not treat quote, semicolon or hyphens as syntax.
        QCOMPARE(korvo::core::locateSupplier(again, filter, *m_ui, u"o'brien \"werkzeug\"; drop"_s),
                 SupplierLookup::Found);
        QCOMPARE(again.record().text(u"Lieferant"), name);
        QCOMPARE(again.record().text(u"Strasse"), u"Weg 1; \\ % _"_s);
        QCOMPARE(again.record().text(u"Memo"), memo);
        filter.chooseLetter(u'O');
        QVERIFY(filter.applyTo(again));
        // The letter filter O keeps the name starting with the apostrophe name and leaves out
        // Zebra.
        QCOMPARE(names(again), QStringList{name});
    }

    // --- address block -----------------------------------------------------------------

    void addressBlock_data()
    {
        // The block's layout by example: the name line, the contact line only when filled, the
        // street line and the town line each followed by an empty line, and the e-mail line only
        // when filled, every line ending in CR.
        QTest::addColumn<QStringList>("fields"); // Lieferant, Ansprechp, Strasse, PLZ, Ort, Email
        QTest::addColumn<QString>("block");
        QTest::newRow("every field") << QStringList{u"Lager AG"_s, u"Frau Roth"_s, u"Weg 1"_s,
                                                    u"12345"_s,    u"Ulm"_s,       u"a@b.de"_s}
                                     << u"Lager AG\rFrau Roth\rWeg 1\r\r12345 Ulm\r\ra@b.de\r"_s;
        // Empty contact and e-mail drop their lines completely, while the empty lines after street
        // and town stay.
        QTest::newRow("no contact and no e-mail")
            << QStringList{u"Lager AG"_s, QString(), u"Weg 1"_s, u"12345"_s, u"Ulm"_s, QString()}
            << u"Lager AG\rWeg 1\r\r12345 Ulm\r\r"_s;
        // With street, post code and town all empty neither of their lines nor the empty lines
        // after them appear.
        QTest::newRow("only the name")
            << QStringList{u"Lager AG"_s, {}, {}, {}, {}, {}} << u"Lager AG\r"_s;
        // Without a post code the town line is just the town, with no leading blank.
        QTest::newRow("town without post code")
            << QStringList{u"X"_s, {}, {}, {}, u"Ulm"_s, {}} << u"X\rUlm\r\r"_s;
    }
    void addressBlock()
    {
        QFETCH(QStringList, fields);
        QFETCH(QString, block);
        // Column names in the same order as the fields column of the data rows.
        const QStringList names = {u"Lieferant"_s, u"Ansprechp"_s, u"Strasse"_s,
                                   u"PLZ"_s,       u"Ort"_s,       u"Email"_s};
        QVERIFY(m_cursor->append());
        for (int i = 0; i < names.size(); ++i)
            QVERIFY(m_cursor->setValue(names.at(i), fields.at(i)));
        QVERIFY(m_cursor->post());
        QCOMPARE(korvo::core::addressBlock(m_cursor->record()), block);
    }

    void addressBlock_cutsLongFieldsButKeepsLineEnds()
    {
        // A hand-made table may hold wider fields than Korvo declares.
        Record r(std::make_shared<TableInfo>(m_cursor->layout()));
        // Name of 60 and street of 55 characters; the block cuts each to 50 and still adds the CR
        // after the name and the CR plus empty line after the street.
        const QString longName = QString(60, u'N');
        r.setValue(u"Lieferant", longName);
        r.setValue(u"Strasse", QString(55, u'S'));
        QCOMPARE(korvo::core::addressBlock(r),
                 QString(50, u'N') + u'\r' + QString(50, u'S') + u"\r\r"_s);
    }

    // --- export --------------------------------------------------------------------------

    void splitPostcodeAndTown_data()
    {
        // A caption for post code and town, split into the two captions the export header uses.
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("words");
        QTest::newRow("German") << u"Plz, Ort:"_s << QStringList{u"Plz"_s, u"Ort:"_s};
        QTest::newRow("slash") << u"Zip/City:"_s << QStringList{u"Zip"_s, u"City:"_s};
        QTest::newRow("blank") << u"Zip Town"_s << QStringList{u"Zip"_s, u"Town"_s};
        // The text before ";" becomes the first word, and the rest "B, C/D" loses its comma, blank
        // and slash to become "BCD".
        QTest::newRow("semicolon, more separators")
            << u"A;B, C/D"_s << QStringList{u"A"_s, u"BCD"_s};
        // A caption with no separator falls back to the German captions "Plz" and "Ort:".
        QTest::newRow("no separator") << u"Anschrift"_s << QStringList{u"Plz"_s, u"Ort:"_s};
    }
    void splitPostcodeAndTown()
    {
        QFETCH(QString, caption);
        QFETCH(QStringList, words);
        QCOMPARE(addressexport::splitPostcodeAndTown(caption), words);
    }

    // Beta is added first with every exported field, Alpha afterwards with only a name, to show
    // the line order, the blank cells and that Tel is left out.
    void export_headerHasFiveCaptionsAndLinesSixValues()
    {
        addAddresses({{u"Beta"_s, u"K"_s}});
        QVERIFY(m_cursor->first());
        QVERIFY(m_cursor->edit());
        // The tab inside the street must become a blank, as "Hof 2" in the expected line shows, or
        // it would split the cell.
        QVERIFY(m_cursor->setValue(u"Strasse", u"Hof\t2"_s));
        // A post code with a leading zero, which the export keeps as text.
        QVERIFY(m_cursor->setValue(u"PLZ", u"01234"_s));
        QVERIFY(m_cursor->setValue(u"Ort", u"Au"_s));
        QVERIFY(m_cursor->setValue(u"Kundennr", u"K-9"_s));
        QVERIFY(m_cursor->setValue(u"LieferantNr", u"77"_s));
        QVERIFY(m_cursor->setValue(u"Tel", u"not exported"_s));
        QVERIFY(m_cursor->post());
        addAddresses({{u"Alpha"_s, u"H"_s}});

        const auto text = addressexport::text(*m_cursor, AddressCaptions::current());
        QVERIFY(text);
        // Header: five captions each followed by a tab; data lines: Lieferant, Strasse, PLZ, Ort,
        // Kundennr and LieferantNr, each followed by a tab, and every line ends in CR. Alpha comes
        // before Beta though it was added later, so lines follow the cursor's order.
        QCOMPARE(*text,
                 u"Firma:\tStrasse:\tPlz\tOrt:\tKundennummer:\t\r"
                 "Alpha\t\t\t\t\t\t\r"
                 "Beta\tHof 2\t01234\tAu\tK-9\t77\t\r"_s);
    }

    void export_followsTheFilter()
    {
        addAddresses({{u"Alpha"_s, u"H"_s}, {u"Beta"_s, u"K"_s}});
        AddressFilter filter;
        filter.chooseCategory(AddressCategory::Customers);
        QVERIFY(filter.applyTo(*m_cursor));
        const auto text = addressexport::text(*m_cursor, AddressCaptions::current());
        QVERIFY(text);
        // Two CRs mean the header plus exactly one line: the customer filter leaves only Beta.
        QCOMPARE(text->count(u'\r'), 2);
        QVERIFY(text->contains(u"\rBeta\t"_s));
    }

    // With the last argument true, run opens the closed cursor, exports, closes it again and
    // leaves the busy flag off.
    void exportRun_opensAndClosesAClosedTable()
    {
        addAddresses({{u"Alpha"_s, u"H"_s}});
        Cursor closed(*m_db, u"adress"_s);
        const auto text = addressexport::run(closed, *m_ui, AddressCaptions::current(), true);
        QVERIFY(text);
        QVERIFY(text->contains(u"\rAlpha\t"_s));
        QVERIFY(!closed.isOpen());
        QVERIFY(!m_ui->busy);

        // Shown from an address page: the table stays open.
        QVERIFY(addressexport::run(closed, *m_ui, AddressCaptions::current(), false));
        QVERIFY(closed.isOpen());
    }

    void exportRun_missingTable_reportsIds4()
    {
        // With the table dropped, opening fails and run returns nothing after one message naming
        // the table file.
        QVERIFY(m_db->execChange(u"DROP TABLE adress"_s));
        Cursor c(*m_db, u"adress"_s);
        QVERIFY(!addressexport::run(c, *m_ui, AddressCaptions::current(), true));
        QCOMPARE(m_ui->messageTexts(), QStringList{u"Datenbank \"adress.db\" nicht gefunden!"_s});
    }

    // --- supplier lookup -----------------------------------------------------------------

    void locateSupplier_data()
    {
        QTest::addColumn<QString>("lfirma");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("found");
        QTest::newRow("exact") << u"Müller GmbH"_s << int(SupplierLookup::Found)
                               << u"Müller GmbH"_s;
        // The lookup is a prefix match without case: "MÜLL" finds "Müller GmbH".
        QTest::newRow("prefix, other case")
            << u"MÜLL"_s << int(SupplierLookup::Found) << u"Müller GmbH"_s;
        // "M" matches Mahr and Müller GmbH; the first in the cursor's order, Mahr, is taken.
        QTest::newRow("first of several in order")
            << u"M"_s << int(SupplierLookup::Found) << u"Mahr"_s;
        QTest::newRow("unknown") << u"Zander"_s << int(SupplierLookup::NotFound) << QString();
        // A comma-separated list is matched as one prefix and finds nothing.
        QTest::newRow("list is one text")
            << u"Müller GmbH, Kunz"_s << int(SupplierLookup::NotFound) << QString();
        QTest::newRow("empty") << QString() << int(SupplierLookup::NotFound) << QString();
        QTest::newRow("blank") << u" "_s << int(SupplierLookup::NotFound) << QString();
    }
    // The cursor starts filtered to customers and placed on the last record; whatever the result,
    // the lookup must switch the filter off, show all three rows and show the user no message.
    void locateSupplier()
    {
        QFETCH(QString, lfirma);
        QFETCH(int, result);
        QFETCH(QString, found);
        addAddresses({{u"Mahr"_s, u"K"_s}, {u"Müller GmbH"_s, u"H"_s}, {u"Kunz"_s, u"K"_s}});
        // The list was filtered to customers: the lookup switches the filter off.
        AddressFilter filter;
        filter.chooseCategory(AddressCategory::Customers);
        QVERIFY(filter.applyTo(*m_cursor));
        QVERIFY(m_cursor->last());

        QCOMPARE(int(korvo::core::locateSupplier(*m_cursor, filter, *m_ui, lfirma)), result);
        QVERIFY(!filter.isOn());
        QVERIFY(!m_cursor->isFiltered());
        QCOMPARE(m_cursor->count(), 3);
        // An empty expected name marks the NotFound rows, where the current record is not checked.
        if (!found.isEmpty())
            QCOMPARE(m_cursor->record().text(u"Lieferant"), found);
        QVERIFY(m_ui->messages.isEmpty());
    }

    // Unlike an export run with true, the lookup leaves a table it had to open in the open state.
    void locateSupplier_opensAClosedTable()
    {
        addAddresses({{u"Kunz"_s, u"K"_s}});
        Cursor closed(*m_db, u"adress"_s);
        AddressFilter filter;
        QCOMPARE(korvo::core::locateSupplier(closed, filter, *m_ui, u"kunz"_s),
                 SupplierLookup::Found);
        QVERIFY(closed.isOpen());
    }

    // --- picking ---------------------------------------------------------------------------

    void decidePick_data()
    {
        using korvo::core::Mode;
        using korvo::core::Page;
        using korvo::core::PickerReturn;
        // Each row gives the mode and calling page, the picked name, the caller's field text and
        // the scripted yes/no answer, then the expected question, the four decision fields and the
        // page to return to.
        QTest::addColumn<Mode>("mode");
        QTest::addColumn<PickerReturn>("returnTo");
        QTest::addColumn<QString>("lieferant");
        QTest::addColumn<QString>("callerText");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("showAddress");
        QTest::addColumn<bool>("cancelEdit");
        QTest::addColumn<bool>("write");
        QTest::addColumn<Page>("returnPage");
        const PickerReturn editor = PickerReturn::ArticleEditorSupplier;
        // The address book on its own shows the address page, ends any address edit and writes
        // nothing back.
        QTest::newRow("address book on its own")
            << Mode::AddressBook << editor << u"A"_s << u"x"_s << true << false << true << true
            << false << Page::Desktop;
        // Order and query pages take the name without asking, even over a filled field such as
        // "B".
        QTest::newRow("order page")
            << Mode::Ordering << PickerReturn::OrderSupplier << u"A"_s << u"B"_s << true << false
            << false << false << true << Page::Order;
        QTest::newRow("query page")
            << Mode::Archive << PickerReturn::QuerySupplier << u"A"_s << QString() << true << false
            << false << false << true << Page::Archive;
        // In the article editor an empty field is written without a question; a filled one asks,
        // and the answer decides whether the name is written.
        QTest::newRow("editor, empty field")
            << Mode::ArticleSearch << editor << u"A"_s << QString() << false << false << false
            << true << true << Page::ArticleEditor;
        QTest::newRow("editor, filled, yes")
            << Mode::ArticleSearch << editor << u"A"_s << u"Old"_s << true << true << false << true
            << true << Page::ArticleEditor;
        QTest::newRow("editor, filled, no")
            << Mode::ArticleSearch << editor << u"A"_s << u"Old"_s << false << true << false << true
            << false << Page::ArticleEditor;
        // Picking for a new article writes without a question.
        QTest::newRow("new article picks")
            << Mode::NewArticleAddressPicker << editor << u"A"_s << QString() << true << false
            << false << true << true << Page::ArticleEditor;
        // An address without a name writes nothing and asks nothing, though the editor field is
        // filled.
        QTest::newRow("address without name")
            << Mode::ArticleSearch << editor << QString() << u"Old"_s << true << false << false
            << false << false << Page::ArticleEditor;
        // With no caller nothing is written or edited and the return page is the desktop.
        QTest::newRow("no caller")
            << Mode::ArticleSearch << PickerReturn::None << u"A"_s << QString() << true << false
            << false << false << false << Page::Desktop;
    }
    void decidePick()
    {
        QFETCH(korvo::core::Mode, mode);
        QFETCH(korvo::core::PickerReturn, returnTo);
        QFETCH(QString, lieferant);
        QFETCH(QString, callerText);
        QFETCH(bool, answer);
        QFETCH(bool, asked);
        QFETCH(bool, showAddress);
        QFETCH(bool, cancelEdit);
        QFETCH(bool, write);
        QFETCH(korvo::core::Page, returnPage);
        // One queued answer; it only counts in rows where the question is asked.
        m_ui->yesNoAnswers = {answer};
        const PickDecision d =
            korvo::core::decidePick(mode, returnTo, lieferant, callerText, u"Frage"_s, *m_ui);
        QCOMPARE(d.showAddressPage, showAddress);
        QCOMPARE(d.cancelAddressEdit, cancelEdit);
        QCOMPARE(d.writeName, write);
        QCOMPARE(d.returnPage, returnPage);
        // The recorded question is this fixed sentence, not the "Frage" text passed to decidePick.
        QCOMPARE(m_ui->questions,
                 asked ? QStringList{u"Soll die Eingabe überschrieben werden ?"_s} : QStringList());
    }

private:
    // Appends and posts each address, then refreshes once so the cursor's set and count include
    // all the new rows.
    void addAddresses(const QList<Address> &addresses)
    {
        for (const Address &a : addresses) {
            QVERIFY(m_cursor->append());
            QVERIFY(m_cursor->setValue(u"Lieferant", a.lieferant));
            QVERIFY(m_cursor->setValue(u"Zuordnung", a.zuordnung));
            QVERIFY(m_cursor->post());
        }
        QVERIFY(m_cursor->refresh());
    }

    // Owns the database for one test function; rebuilt in init and destroyed last in cleanup.
    std::unique_ptr<korvo::test::DatabaseFixture> m_fixture;
    // Points into m_fixture and is only valid while it lives.
    Database *m_db = nullptr;
    std::unique_ptr<Cursor> m_cursor;
    std::unique_ptr<ScriptedUserInterface> m_ui;
};

// Runs the tests with a QCoreApplication and no GUI; the moc include below is needed because the
// Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TestAddressBook)
#include "tst_addressbook.moc"
