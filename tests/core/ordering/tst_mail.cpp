/*
 * Qt Test cases for the mail helpers. One data table checks how urlEncode percent-codes single
 * characters and whole mailto links. A second table checks that startMail builds one mailto link
 * from address, subject, body and attachment and hands it to the opener callback it is given. Here
 * the opener is a lambda that records each link instead of starting a mail program, so the test
 * compares the recorded list with the expected link.
 */
#include "core/ordering/mail.h"

#include <QStandardPaths>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace korvo::core;

class TestMail : public QObject
{
    Q_OBJECT

private slots:
    // Test mode points QStandardPaths at test locations, so nothing read or written there touches
    // the user's own files.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void urlEncode_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("encoded");
        // Each row pairs input text with the expected result: blanks and control characters become
        // a percent sign followed by the character's code in uppercase hex.
        QTest::newRow("blank") << u"a b"_s << u"a%20b"_s;
        QTest::newRow("carriage return") << u"\r"_s << u"%0D"_s;
        QTest::newRow("tab") << u"\t"_s << u"%09"_s;
        QTest::newRow("line feed") << u"\n"_s << u"%0A"_s;
        // Beyond ASCII the code is that of the character itself, not of its UTF-8 bytes: ä (0xE4)
        // gives %E4 and € (0x20AC) gives %20AC, unlike the links startMail builds below.
        QTest::newRow("a umlaut") << u"ä"_s << u"%E4"_s;
        QTest::newRow("euro sign") << u"€"_s << u"%20AC"_s;
        // Code 127 passes unchanged, although the blank and the control characters below it are
        // coded.
        QTest::newRow("code 127 stays") << u"\x7f"_s << u"\x7f"_s;
        // ':', '@', '?', '&', '=' and '/' are left alone, so a whole link passes through with its
        // structure intact.
        QTest::newRow("link characters stay")
            << u"mailto:a@b.de?subject=x&body=y/z"_s << u"mailto:a@b.de?subject=x&body=y/z"_s;
        QTest::newRow("whole link") << u"mailto:x@y.de?subject=Anfrage Müller"_s
                                    << u"mailto:x@y.de?subject=Anfrage%20M%FCller"_s;
        // A null string comes back as a null string.
        QTest::newRow("empty") << QString() << QString();
    }
    void urlEncode()
    {
        QFETCH(QString, text);
        QFETCH(QString, encoded);
        // The call is qualified so that it reaches the free function rather than the test slot of
        // the same name.
        QCOMPARE(korvo::core::urlEncode(text), encoded);
    }

    void startMail_handsTheLinkToTheOpener_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("subject");
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("attachment");
        QTest::addColumn<QString>("link");
        // Without a body or attachment the link holds only the subject parameter; empty values add
        // no &body or &attach.
        QTest::newRow("address page: subject only")
            << u"info@lager.de"_s << u"Anfrage"_s << QString() << QString()
            << u"mailto:info@lager.de?subject=Anfrage"_s;
        QTest::newRow("body with line ends and tabs")
            << u"a@b.de"_s << u"Bestellung"_s << u"Menge\tArtikel\r10 Stk"_s << QString()
            << u"mailto:a@b.de?subject=Bestellung&body=Menge%09Artikel%0D10%20Stk"_s;
        // The attachment path is enclosed in quotation marks and its blank is coded as %20, while
        // the slashes stay.
        QTest::newRow("attachment in quotation marks")
            << u"a@b.de"_s << u"S"_s << QString() << u"/tmp/Bestellung 1.pdf"_s
            << u"mailto:a@b.de?subject=S&attach=\"/tmp/Bestellung%201.pdf\""_s;
        // Mail programs read percent codes as UTF-8 bytes.
        QTest::newRow("umlaut and euro as UTF-8")
            << u"a@b.de"_s << u"Grüße 5 €"_s << QString() << QString()
            << u"mailto:a@b.de?subject=Gr%C3%BC%C3%9Fe%205%20%E2%82%AC"_s;
        // A value must not end the subject or start a parameter of its own.
        QTest::newRow("ampersand, percent, hash in values")
            << u"a@b.de"_s << u"Müller & Co"_s << u"50% #3 ?x=1+1"_s << QString()
            << u"mailto:a@b.de?subject=M%C3%BCller%20%26%20Co&body=50%25%20%233%20%3Fx=1%2B1"_s;
    }
    void startMail_handsTheLinkToTheOpener()
    {
        QFETCH(QString, address);
        QFETCH(QString, subject);
        QFETCH(QString, body);
        QFETCH(QString, attachment);
        QFETCH(QString, link);
        QStringList opened;
        // The opener records each link and reports success; the comparison below then requires
        // exactly one call with the expected link.
        startMail(address, subject, body, attachment, [&](const QString &l) {
            opened.append(l);
            return true;
        });
        QCOMPARE(opened, QStringList{link});
    }
};

QTEST_GUILESS_MAIN(TestMail)
#include "tst_mail.moc"
