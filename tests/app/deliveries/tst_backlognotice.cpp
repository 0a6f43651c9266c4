/*
 * Each test starts a fresh OrderingRun, inserts one supplier and one Relais row with its order
 * date, opens the article in the editor through the browser's search, and clicks the status label.
 * Answers to the yes/no questions are queued in the run's ui, which records every question asked.
 * stored reads LDatum back through a separate raw connection to the database file, so it sees only
 * what save wrote.
 */
#include "app/ordering/orderingapphelpers.h"

#include "app/articles/articlebrowser.h"
#include "app/articles/articleeditorpage.h"
#include "core/articles/articleeditor.h"
#include "core/shell/session.h"

#include <QLabel>
#include <QStandardPaths>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace korvo;

// The right mouse button on the article editor's status line: the backlog notice set or
// removed by hand, after a question, and saved with the article.
class TestBacklogNotice : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init()
    {
        m_run = std::make_unique<test::OrderingRun>();
        m_run->start();
    }
    void cleanup() { m_run.reset(); }

    void rightClick_removesAndSetsTheNotice();
    void no_orLeftClick_changesNothing();

private:
    // Relais, ordered today and in backlog, last delivered in 9 days; shown in the editor.
    void openRelais(const QDate &ordered = QDate::currentDate())
    {
        QVERIFY(m_run->raw({u"INSERT INTO adress (Lieferant) VALUES ('Kunz')"_s,
                            u"INSERT INTO bank1 (Artikel, LFirma, LDatum, Bdatum, Auftrag) "
                            "VALUES ('Relais', 'Kunz', '%1', '%1', '9')"_s.arg(
                                ordered.toString(Qt::ISODate))}));
        m_run->window().articleBrowser().searchFor(u"Relais"_s);
        QCOMPARE(m_run->window().currentPage(), core::Page::ArticleEditor);
    }
    app::ArticleEditorPage &editor() { return m_run->window().articleEditor(); }
    QLabel *label() { return editor().statusLine(); }
    void rightClick() { QTest::mouseClick(label(), Qt::RightButton); }
    QString stored()
    {
        test::RawConnection r(m_run->home() + core::Database::fileName());
        return r.rows(u"SELECT LDatum FROM bank1"_s).value(0);
    }

    std::unique_ptr<test::OrderingRun> m_run;
};

void TestBacklogNotice::rightClick_removesAndSetsTheNotice()
{
    // Ordered two years ago: the notice set by hand shows at once all the same.
    openRelais(QDate::currentDate().addYears(-2));
    QVERIFY(!label()->property("backlog").toBool());
    QCOMPARE(label()->text(), u"Letzte Lieferzeit:    9  Tag(e)"_s);

    // One yes answer is queued for the question that the right click asks.
    m_run->ui.yesNoAnswers = {true};
    rightClick();
    QCOMPARE(m_run->ui.questions,
             QStringList{u"Hinweis \"Artikel noch im Rückstand\" einfügen ?"_s});
    QVERIFY(label()->property("backlog").toBool());
    QCOMPARE(label()->text(), u" Artikel noch im Rückstand ! "_s);
    // Setting the notice puts the editor into editing, and save then writes the changed LDatum.
    QVERIFY(editor().editor().isEditing());
    editor().save();
    QCOMPARE(stored(), u"2000-01-30"_s);

    // The question log is cleared so the second question is compared on its own.
    m_run->ui.questions.clear();
    m_run->ui.yesNoAnswers = {true};
    rightClick();
    QCOMPARE(m_run->ui.questions,
             QStringList{u"Hinweis \"Artikel noch im Rückstand\" entfernen ?"_s});
    QVERIFY(!label()->property("backlog").toBool());
    QCOMPARE(label()->text(), u"Letzte Lieferzeit:    9  Tag(e)"_s);
    editor().save();
    QCOMPARE(stored(), u"1999-11-30"_s);
    // Neither change produced a message.
    QCOMPARE(m_run->ui.messageTexts(), QStringList());
}

// An order from today already shows the notice. A left click asks nothing; a right click answered
// with no keeps the notice and leaves the editor out of editing.
void TestBacklogNotice::no_orLeftClick_changesNothing()
{
    openRelais();
    QVERIFY(label()->property("backlog").toBool());
    QTest::mouseClick(label(), Qt::LeftButton);
    QVERIFY(m_run->ui.questions.isEmpty());
    m_run->ui.yesNoAnswers = {false};
    rightClick();
    QCOMPARE(m_run->ui.questions.size(), 1);
    QVERIFY(label()->property("backlog").toBool());
    QVERIFY(!editor().editor().isEditing());
}

QTEST_MAIN(TestBacklogNotice)
#include "tst_backlognotice.moc"
