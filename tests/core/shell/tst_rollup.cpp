/*
 * Tests rolluptext, which turns a Notice into the HTML shown for that notice. compose builds the
 * body for each kind of Notice in the active language and ends it by closing the bold run that
 * html opens in its header of icon and program name. The Notice factory functions fix how each
 * program notice closes and whether it beeps.
 */
#include "core/shell/language.h"
#include "core/shell/rolluptext.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace korvo::core;

// Registering the kind lets it serve as a QTest data column.
Q_DECLARE_METATYPE(korvo::core::Notice::Kind)

class TestRollup : public QObject
{
    Q_OBJECT

private slots:
    void compose_data();
    void compose();
    void compose_followsLanguage();
    void html_hasHeaderAndComposedLine();
    void programNotices_closeAndSoundAsBefore();
};

void TestRollup::compose_data()
{
    QTest::addColumn<Notice::Kind>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("otherVersion");
    QTest::addColumn<QString>("expected");

    // Free text is inserted unchanged, markup included, and then the bold run is closed.
    QTest::newRow("free text") << Notice::Kind::Text << u"Hallo <I>Welt</I>"_s << QString()
                               << u"Hallo <I>Welt</I></B><BR>"_s;
    QTest::newRow("database update")
        << Notice::Kind::DatabaseUpdateRunning << QString() << QString()
        << u"<FONT color=\"#0000FF\">Datenbank update</FONT> wird nun durchgeführt.</B><BR><BR>"
           u"Bitte einen Moment warten..."_s;
    QTest::newRow("report not found")
        << Notice::Kind::ReportNotFound << u"Bestellung.fr3"_s << QString()
        << u"Report <FONT color=\"#0000FF\">Bestellung.fr3</FONT>"
           u" nicht gefunden !</B><BR>"_s;
    // The user's own version appears in red and the other version in blue, each preceded by two
    // breaks.
    QTest::newRow("update available")
        << Notice::Kind::UpdateAvailable << u"10.0.0.2"_s << u"11.0.0.0"_s
        << u"Ein Update zu Korvo ist verfügbar<BR><BR><BR>Ihre Version: <FONT color=\"#FF0000\">"
           u"10.0.0.2</FONT><BR><BR>Aktuelle Version: <FONT color=\"#0000FF\">11.0.0.0</FONT>"
           u"<BR><BR>"_s;
    // The blank after the version sits inside the blue font, just before </FONT>.
    QTest::newRow("up to date") << Notice::Kind::VersionIsCurrent << u"10.0.0.2"_s << QString()
                                << u"Update check:<BR><BR>Ihre Version: <FONT color=\"#0000FF\">"
                                   u"10.0.0.2 </FONT>ist aktuell<BR><BR>"_s;
    // An empty text still produces an empty red font element between the header and the breaks.
    QTest::newRow("check failed, empty red line")
        << Notice::Kind::UpdateCheckFailed << QString() << QString()
        << u"Update check:<BR><BR><FONT color=\"#FF0000\"></FONT><BR><BR>"_s;
}

void TestRollup::compose()
{
    QFETCH(Notice::Kind, kind);
    QFETCH(QString, text);
    QFETCH(QString, otherVersion);
    QFETCH(QString, expected);
    // The brace list gives, in order, the kind, the text, the other version, the closing and the
    // beep; every row fixes the closing at Stays and the beep at off.
    QCOMPARE(rolluptext::compose({kind, text, otherVersion, Notice::Closing::Stays, false}),
             expected);
}

void TestRollup::compose_followsLanguage()
{
    Language language;
    language.setActive(2);
    QCOMPARE(rolluptext::compose(
                 {Notice::Kind::VersionIsCurrent, u"1.2"_s, {}, Notice::Closing::Stays, false}),
             u"Update check:<BR><BR>Your version: <FONT color=\"#0000FF\">1.2 </FONT>is up-to-date"
             u"<BR><BR>"_s);
    // The language is reset by hand because this class has no cleanup slot, and the other tests
    // expect German.
    language.setActive(1);
}

void TestRollup::html_hasHeaderAndComposedLine()
{
    const QString html =
        rolluptext::html(u":/icons/info.png"_s,
                         {Notice::Kind::Text, u"Fertig"_s, {}, Notice::Closing::Stays, false});
    // The icon path goes into the src attribute unchanged, and two more breaks follow the composed
    // text's own closing break.
    QCOMPARE(html,
             u"<IMG src=\":/icons/info.png\" align=\"middle\"> <B><FONT color=\"#FF0000\">Korvo"
             u"</FONT> Info<BR><BR>Fertig</B><BR><BR><BR>"_s);
}

// A missing template slides out again and beeps; the upgrade notice fades out silently
// (the upgrade hides it itself when done).
void TestRollup::programNotices_closeAndSoundAsBefore()
{
    // reportNotFound puts the missing file name into text.
    const Notice missing = Notice::reportNotFound(u"frX.fr3"_s);
    QCOMPARE(missing.kind, Notice::Kind::ReportNotFound);
    QCOMPARE(missing.text, u"frX.fr3"_s);
    QCOMPARE(missing.closing, Notice::Closing::SlidesOut);
    QVERIFY(missing.beep);

    const Notice upgrade = Notice::databaseUpdateRunning();
    QCOMPARE(upgrade.kind, Notice::Kind::DatabaseUpdateRunning);
    QCOMPARE(upgrade.closing, Notice::Closing::FadesOut);
    QVERIFY(!upgrade.beep);
}

QTEST_GUILESS_MAIN(TestRollup)
#include "tst_rollup.moc"
