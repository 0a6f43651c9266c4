/*
 * Tests the demo data generator and the filler that writes its data into a fresh database. One
 * test fills a fixture database for a fixed date, then checks table row counts, the loan history
 * join, price units and basket lines. It then fills again and expects HoldsData, with the article
 * count still at 200. The other test builds the data in memory only and checks article fields,
 * supplier pairs, group variety and that each order number keeps one supplier.
 */
#include "core/data/cursor.h"
#include "core/data/database.h"
#include "core/shell/demodata.h"
#include "core/shell/demofiller.h"
#include "support/databasefixture.h"

#include <QHash>
#include <QStandardPaths>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace korvo::core;

class TestDemoFiller : public QObject
{
    Q_OBJECT

private slots:
    // Test mode points QStandardPaths at separate test locations, so these runs stay out of the
    // user's real data directories.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void fillNewDatabase_writesSampleWorkshop()
    {
        korvo::test::DatabaseFixture fixture;
        QVERIFY(fixture.isOk());
        Database &db = fixture.db();
        DemoFiller filler(db);
        QVERIFY(!filler.holdsData());
        // A fixed date pins the generated data to one year: the archive table counted below is
        // arv2025, the year before 2026, matching archiveYear in the other test.
        const QDate today(2026, 12, 14);
        QVERIFY2(filler.fill(today) == DemoFiller::Result::Written, qPrintable(filler.lastError()));

        QCOMPARE(db.count(u"bank1"_s).value_or(-1), 200);
        QCOMPARE(db.count(u"rstand"_s).value_or(-1), 6);
        QVERIFY(db.count(u"arv2025"_s).value_or(0) > 0);
        QVERIFY(db.count(u"adress"_s).value_or(0) >= 5);
        QCOMPARE(db.count(u"historie"_s).value_or(-1), 2);

        // The loan history points at the lent article by its Nr.
        auto q = db.exec(
            u"SELECT DISTINCT h.DSnr, b.ALwer FROM historie h JOIN bank1 b ON b.Nr = h.DSnr"_s);
        QVERIFY(q && q->next());
        QCOMPARE(q->value(1).toString(), u"Herr Yilmaz"_s);

        // Prices per 100 and basket lines are there for the desktop to show.
        Cursor articles(db, u"bank1"_s);
        QVERIFY(articles.open());
        int per100 = 0, basket = 0;
        // Each comparison adds 0 or 1, so per100 counts articles priced per 100 and basket counts
        // articles with a positive Menge.
        QVERIFY(articles.forEach([&](const Record &r) {
            per100 += r.integer(u"PE") == 100;
            basket += r.integer(u"Menge") > 0;
            return true;
        }));
        QVERIFY(per100 > 10);
        QCOMPARE(basket, 5);

        QVERIFY(filler.holdsData());
        // A second fill finds the data inside its own transaction and writes nothing.
        QCOMPARE(filler.fill(today), DemoFiller::Result::HoldsData);
        QCOMPARE(db.count(u"bank1"_s).value_or(-1), 200);
    }

    void demoDataIsRealistic()
    {
        const DemoData d = DemoData::build(QDate(2026, 12, 14));
        QCOMPARE(d.articles.size(), 200);
        QCOMPARE(d.archiveYear, 2025);
        QStringList groups;
        for (const QVariantMap &a : d.articles) {
            QVERIFY(!a.value(u"Artikel"_s).toString().isEmpty());
            // Two suppliers are stored as one "A, B" string, so a single supplier splits into a
            // one-element list.
            const QStringList suppliers = a.value(u"LFirma"_s).toString().split(u", "_s);
            QVERIFY(!suppliers.first().isEmpty());
            // A second supplier is another company.
            QVERIFY2(suppliers.size() == 1 || suppliers.at(0) != suppliers.at(1),
                     qPrintable(suppliers.join(u", "_s)));
            const QString g = a.value(u"Gruppe"_s).toString();
            if (!g.isEmpty() && !groups.contains(g))
                groups.append(g);
        }
        QVERIFY(groups.size() >= 8);

        // An order number belongs to one supplier, in the backlog and in the archive.
        QHash<QString, QString> supplierOf;
        // Backlog and archive share one map, so an order number that appears in both must name the
        // same supplier in each.
        for (const QList<QVariantMap> *lines : {&d.backlog, &d.archive}) {
            for (const QVariantMap &line : *lines) {
                const QString number = line.value(u"Auftrag"_s).toString();
                const QString supplier = line.value(u"LFirma"_s).toString();
                // For an unseen number, value() falls back to the current supplier and the check
                // passes. Later lines must match the supplier stored first.
                QVERIFY2(supplierOf.value(number, supplier) == supplier, qPrintable(number));
                supplierOf.insert(number, supplier);
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestDemoFiller)
#include "tst_demofiller.moc"
