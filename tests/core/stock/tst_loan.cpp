/*
 * Checks loan::end, which closes an article's loan. With both dates readable it posts a historie
 * record and clears the article's loan fields in bank1; otherwise it writes nothing. Each test
 * builds a fresh article table through the fixture, lends one article with lentArticle and reads
 * the results through a separate RawConnection to the same file. The last test also checks that no
 * transaction is left open after a failure.
 */
#include "core/data/database.h"
#include "core/stock/loan.h"
#include "core/stock/stockmessages.h"

#include "support/databasefixture.h"

#include <QStandardPaths>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace korvo::core;
using korvo::test::ArticleTable;
using korvo::test::RawConnection;

// Registers the outcome type so it can be a QTest data column.
Q_DECLARE_METATYPE(LoanResult::Outcome)

namespace {

// Adds one article lent to Huber from 1 to 5 March 2025 and returns its record number.
qint64 lentArticle(ArticleTable &table)
{
    return table.add({{u"Artikel"_s, u"Drehmomentschlüssel"_s},
                      {u"ALwer"_s, u"Huber"_s},
                      {u"Startdatum"_s, QDate(2025, 3, 1)},
                      {u"Enddatum"_s, QDate(2025, 3, 5)}});
}

// The loan fields of that article as RawConnection renders them, used to show the loan is
// untouched.
const QString stillLent = u"Huber|2025-03-01|2025-03-05"_s;

} // namespace

class TestLoan : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        KORVO_REQUIRE_TEST_BACKEND();
        QStandardPaths::setTestModeEnabled(true);
    }

    // Issued on 01.03., back on 05.03.: one history record, the article free again.
    void end_recordsTheLoan()
    {
        ArticleTable table;
        QVERIFY(table.isOk());
        const qint64 nr = lentArticle(table);
        // Dates are typed as day.month.year; the short form 5.3.25 is read as 5 March 2025.
        const LoanResult r = loan::end(table.db(), nr, {u"01.03.2025"_s, u"5.3.25"_s, u"Huber"_s});
        QCOMPARE(r.outcome, LoanResult::Outcome::Recorded);
        RawConnection raw(table.file());
        // The history record is keyed by the article number and stores ISO dates.
        QCOMPARE(raw.rows(u"SELECT DSnr, Startdatum, Enddatum, Name FROM historie"_s),
                 QStringList{u"%1|2025-03-01|2025-03-05|Huber"_s.arg(nr)});
        // Ending the loan sets ALwer and both dates to NULL.
        QCOMPARE(raw.rows(u"SELECT ALwer, Startdatum, Enddatum FROM bank1"_s),
                 QStringList{u"NULL|NULL|NULL"_s});
    }

    // Nothing is written, and the loan stays as it is.
    void end_writesNothing_data()
    {
        QTest::addColumn<QString>("issued");
        QTest::addColumn<QString>("returned");
        QTest::addColumn<LoanResult::Outcome>("outcome");
        using O = LoanResult::Outcome;
        QTest::newRow("not back yet") << u"01.03.2025"_s << QString() << O::Open;
        // A blank issue date means the loan is still open, not that a date is unreadable.
        QTest::newRow("return date without issue date") << u" "_s << u"05.03.2025"_s << O::Open;
        QTest::newRow("day 32") << u"32.03.2025"_s << u"05.03.2025"_s << O::UnreadableDate;
        // A date without a year cannot be read.
        QTest::newRow("year missing") << u"01.03.2025"_s << u"05.03."_s << O::UnreadableDate;
        QTest::newRow("letters") << u"gestern"_s << u"05.03.2025"_s << O::UnreadableDate;
    }
    void end_writesNothing()
    {
        QFETCH(QString, issued);
        QFETCH(QString, returned);
        QFETCH(LoanResult::Outcome, outcome);
        ArticleTable table;
        QVERIFY(table.isOk());
        const qint64 nr = lentArticle(table);
        QCOMPARE(loan::end(table.db(), nr, {issued, returned, u"Huber"_s}).outcome, outcome);
        RawConnection raw(table.file());
        QCOMPARE(raw.scalar(u"SELECT COUNT(*) FROM historie"_s).toInt(), 0);
        QCOMPARE(raw.rows(u"SELECT ALwer, Startdatum, Enddatum FROM bank1"_s),
                 QStringList{stillLent});
    }

    // Without historie the user is told and the loan kept; a history record that cannot be
    // posted keeps the loan too.
    void end_keepsTheLoanWithoutHistory()
    {
        ArticleTable table;
        QVERIFY(table.isOk());
        const qint64 nr = lentArticle(table);
        RawConnection raw(table.file());
        QVERIFY(raw.exec({u"DROP TABLE historie"_s}));
        const LoanResult missing =
            loan::end(table.db(), nr, {u"01.03.2025"_s, u"05.03.2025"_s, u"Huber"_s});
        QCOMPARE(missing.outcome, LoanResult::Outcome::HistoryMissing);
        QCOMPARE(missing.message, u"Kann die Datenbank historie.db nicht öffnen"_s);
        QCOMPARE(raw.rows(u"SELECT ALwer, Startdatum, Enddatum FROM bank1"_s),
                 QStringList{stillLent});

        QVERIFY(raw.exec({u"CREATE TABLE historie (DSnr INTEGER NOT NULL, Startdatum DATE,"
                          " Enddatum DATE, Name VARCHAR(50) NOT NULL)"_s}));
        // The recreated table demands a Name and none is given, so posting fails and the result is
        // Failed.
        QCOMPARE(loan::end(table.db(), nr, {u"01.03.2025"_s, u"05.03.2025"_s, QString()}).outcome,
                 LoanResult::Outcome::Failed);
        QCOMPARE(raw.rows(u"SELECT ALwer, Startdatum, Enddatum FROM bank1"_s),
                 QStringList{stillLent});
        // No transaction is left open after the failure.
        QCOMPARE(table.db().transactionDepth(), 0);
    }
};

QTEST_GUILESS_MAIN(TestLoan)
#include "tst_loan.moc"
