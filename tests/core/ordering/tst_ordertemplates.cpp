/*
 * Tests the order-template helpers: cutting a cost-centre text, picking cost-centre choices from
 * list lines, listing template names for a language, and choosing the initial template. The
 * template-name test builds two throwaway folders, a program folder with a Report subfolder and a
 * local folder, and fills them with empty files through touch. It then passes both paths, each
 * with a trailing slash, to ReportPlaces, so the result depends only on which names exist and
 * where.
 */
#include "core/ordering/order.h"
#include "core/ordering/ordertemplates.h"
#include "core/printing/reportplaces.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace korvo::core;
namespace ot = korvo::core::ordertemplates;

class TestOrderTemplates : public QObject
{
    Q_OBJECT

private slots:
    void cutCostCentre_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("cut");
        // The cut ends before the first parenthesis or hyphen and keeps the blank in front of it.
        QTest::newRow("number, blank, parentheses") << u"4711 (Werkstatt)"_s << u"4711 "_s;
        QTest::newRow("number joined by a hyphen") << u"4711-02"_s << u"4711"_s;
        QTest::newRow("list line with a hyphen") << u"4711 - Werkstatt"_s << u"4711 "_s;
        // In "12-3 (x)" the hyphen sits at index 2 and the parenthesis at index 5, so the cut ends
        // at the hyphen and gives "12".
        QTest::newRow("the first of both wins") << u"12-3 (x)"_s << u"12"_s;
        QTest::newRow("parenthesis before hyphen") << u"12 (a-b)"_s << u"12 "_s;
        QTest::newRow("whole text") << u"Werkstatt Nord"_s << u"Werkstatt Nord"_s;
        // A hyphen at index 0 leaves nothing before it, so the result is an empty string.
        QTest::newRow("starts with a hyphen") << u"-x"_s << QString();
        QTest::newRow("empty") << QString() << QString();
    }
    void cutCostCentre()
    {
        QFETCH(QString, text);
        QFETCH(QString, cut);
        QCOMPARE(korvo::core::cutCostCentre(text), cut);
    }

    void costCentreChoices_nonEmptyAmongTheFirst40()
    {
        QStringList lines;
        // Every tenth line (10, 20, 30, 40) is left empty, so blanks fall both inside and after
        // the first 40 lines.
        for (int i = 1; i <= 45; ++i)
            lines.append(i % 10 == 0 ? QString() : QString::number(i));
        const QStringList choices = ot::costCentreChoices(lines);
        QCOMPARE(choices.size(), 36); // 40 lines, four of them empty
        QCOMPARE(choices.first(), u"1"_s);
        QCOMPARE(choices.last(), u"39"_s);
        QVERIFY(!choices.contains(QString()));
    }

    void templateNames_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("expected");
        // German: the program folders offer order letters only, the local folder also the
        // inventory; built-in letters that no folder holds are added.
        QTest::newRow("German") << 1
                                << QStringList{u"frBestellung.fr3"_s, u"MeinBestellbrief.fr3"_s,
                                               u"frBestellung.fr3"_s, u"Bedarf2.fr3"_s,
                                               u"Inventur.fr3"_s,     u"frBedarfsmeldung.fr3"_s};
        // The empty list is never compared; the English branch below checks that each expected
        // name is present.
        QTest::newRow("English offers every template") << 2 << QStringList();
    }
    void templateNames()
    {
        QFETCH(int, language);
        QFETCH(QStringList, expected);
        QTemporaryDir home;
        QTemporaryDir local;
        QVERIFY(home.isValid() && local.isValid());
        QVERIFY(QDir(home.path()).mkdir(u"Report"_s));
        // The program path carries its trailing slash so that file names can be appended directly.
        const QString program = home.path() + u"/"_s;
        touch(program + u"MeinBestellbrief.fr3"_s);
        touch(program + u"Inventur.fr3"_s);     // not an order letter
        touch(program + u"frbestellung.fr3"_s); // "Bestell" is matched with its case
        touch(program + u"Report/frBestellung.fr3"_s);
        touch(program + u"frBestellung.fr3"_s);
        touch(local.path() + u"/Bedarf2.fr3"_s);
        touch(local.path() + u"/Inventur.fr3"_s);
        touch(local.path() + u"/frBestellung.fr3"_s); // already offered
        touch(local.path() + u"/Etikett.fr3"_s);

        const QStringList names =
            ot::templateNames(ReportPlaces(program, local.path() + u"/"_s), language);
        if (language == 1) {
            QCOMPARE(names, expected);
        } else {
            // Everything, the label templates and "frbestellung.fr3" included.
            for (const QString &name : {u"Inventur.fr3"_s, u"frbestellung.fr3"_s, u"Etikett.fr3"_s,
                                        u"frEtikett_Barcode.fr3"_s, u"frArtikel.fr3"_s})
                QVERIFY2(names.contains(name), qPrintable(name));
            // Inventur.fr3 exists in both folders, yet the English list must hold it only once.
            QCOMPARE(names.count(u"Inventur.fr3"_s), 1);
        }
    }

    void initialTemplate_lastChosenWins()
    {
        const QStringList names{u"a.fr3"_s, u"b.fr3"_s};
        // With no last choice the first name is used, and a remembered name is returned even when
        // the list does not contain it.
        QCOMPARE(ot::initialTemplate(names, QString()), u"a.fr3"_s);
        QCOMPARE(ot::initialTemplate(names, u"zz.fr3"_s), u"zz.fr3"_s);
        // An empty list and no last choice give an empty string.
        QCOMPARE(ot::initialTemplate({}, QString()), QString());
    }

private:
    // Creates an empty file. A failing QVERIFY returns only from this helper, so the calling test
    // keeps running.
    static void touch(const QString &path)
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
};

QTEST_GUILESS_MAIN(TestOrderTemplates)
#include "tst_ordertemplates.moc"
