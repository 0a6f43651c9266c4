#include "core/shell/language.h"
#include "core/shell/rolluptext.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace korvo::core;

class TestRollup : public QObject
{
    Q_OBJECT

private slots:
    void compose_data();
    void compose();
    void compose_followsLanguage();
    void html_hasHeaderAndComposedLine();
};

void TestRollup::compose_data()
{
    QTest::addColumn<int>("meldung");
    QTest::addColumn<QString>("text1");
    QTest::addColumn<QString>("text2");
    QTest::addColumn<QString>("expected");

    QTest::newRow("0 free text") << 0 << u"Hallo <I>Welt</I>"_s << QString()
                                 << u"Hallo <I>Welt</I></B><BR>"_s;
    QTest::newRow("1 database update")
        << 1 << QString() << QString()
        << u"<FONT color=\"#0000FF\">Datenbank update</FONT> wird nun durchgeführt.</B><BR><BR>"
           u"Bitte einen Moment warten..."_s;
    QTest::newRow("2 report not found") << 2 << u"Bestellung.fr3"_s << QString()
                                        << u"Report <FONT color=\"#0000FF\">Bestellung.fr3</FONT>"
                                           u" nicht gefunden !</B><BR>"_s;
    QTest::newRow("4 update available")
        << 4 << u"10.0.0.2"_s << u"11.0.0.0"_s
        << u"Ein Update zu Korvo ist verfügbar<BR><BR><BR>Ihre Version: <FONT color=\"#FF0000\">"
           u"10.0.0.2</FONT><BR><BR>Aktuelle Version: <FONT color=\"#0000FF\">11.0.0.0</FONT>"
           u"<BR><BR>"_s;
    QTest::newRow("5 up to date") << 5 << u"10.0.0.2"_s << QString()
                                  << u"Update check:<BR><BR>Ihre Version: <FONT color=\"#0000FF\">"
                                     u"10.0.0.2 </FONT>ist aktuell<BR><BR>"_s;
    QTest::newRow("6 check failed, empty red line")
        << 6 << QString() << QString()
        << u"Update check:<BR><BR><FONT color=\"#FF0000\"></FONT><BR><BR>"_s;
    QTest::newRow("3 has no text") << 3 << u"x"_s << u"y"_s << QString();
    QTest::newRow("7 has no text") << 7 << u"x"_s << u"y"_s << QString();
    QTest::newRow("negative has no text") << -1 << u"x"_s << u"y"_s << QString();
}

void TestRollup::compose()
{
    QFETCH(int, meldung);
    QFETCH(QString, text1);
    QFETCH(QString, text2);
    QFETCH(QString, expected);
    QCOMPARE(rolluptext::compose(meldung, text1, text2), expected);
}

void TestRollup::compose_followsLanguage()
{
    Language language;
    language.setActive(2);
    QCOMPARE(rolluptext::compose(5, u"1.2"_s, QString()),
             u"Update check:<BR><BR>Your version: <FONT color=\"#0000FF\">1.2 </FONT>is up-to-date"
             u"<BR><BR>"_s);
    language.setActive(1);
}

void TestRollup::html_hasHeaderAndComposedLine()
{
    const QString html = rolluptext::html(u":/icons/info.png"_s, 0, u"Fertig"_s, QString());
    QCOMPARE(html,
             u"<IMG src=\":/icons/info.png\" align=\"middle\"> <B><FONT color=\"#FF0000\">Korvo"
             u"</FONT> Info<BR><BR>Fertig</B><BR><BR><BR>"_s);
}

QTEST_GUILESS_MAIN(TestRollup)
#include "tst_rollup.moc"
