/*
 * Pins every user-visible message text to exact German and English strings, with leading and
 * trailing blanks included, and pins the locale used for dates and numbers. The message functions
 * take no language argument; they read the active language, which the tests switch through a
 * Language object. Language 1 gives the German texts and 2 the English ones. Each data row carries
 * a callable, so the single test slot can call the same text once per language. cleanup switches
 * back to 1, so every test starts in German.
 */
#include "core/addresses/addressmessages.h"
#include "core/articles/articlemessages.h"
#include "core/data/datamessages.h"
#include "core/printing/printingmessages.h"
#include "core/shell/language.h"
#include "core/shell/shellmessages.h"

#include <QDate>
#include <QLocale>
#include <QTest>

#include <functional>

using namespace Qt::StringLiterals;
using namespace korvo::core;

using Text = std::function<QString()>;
// Registering the callable type lets a std::function serve as a QTest data column, so each text is
// built inside the test under the language active at that moment, not once when the rows are made.
Q_DECLARE_METATYPE(Text)

// Every message reads exactly as before in German and English, blanks included; the user
// language has no message texts of its own and shows German.
class TestMessages : public QObject
{
    Q_OBJECT

private slots:
    // The active language outlives each test function; without this reset, a comparison that fails
    // while English is on would leave English on for the next row.
    void cleanup() { m_language.setActive(1); }

    void texts_data();
    void texts();
    void defaultMainGroups();
    void programLocale_data();
    void programLocale();

private:
    // Calling setActive on this member switches the language that every messages function reads.
    Language m_language;
};

void TestMessages::texts_data()
{
    QTest::addColumn<Text>("text");
    QTest::addColumn<QString>("german");
    QTest::addColumn<QString>("english");

    QTest::newRow("articleDatabaseMissing")
        << Text(&messages::articleDatabaseMissing) << u"Datenbank \"bank1.db\" nicht gefunden!"_s
        << u"Database \"bank1.db\" not found!"_s;
    QTest::newRow("addressDatabaseMissing")
        << Text(&messages::addressDatabaseMissing) << u"Datenbank \"adress.db\" nicht gefunden!"_s
        << u"Dataset \"adress.db\" not found!"_s;
    QTest::newRow("databasesUpToDate")
        << Text(&messages::databasesUpToDate)
        << u"Die Datenbanken sind bereits auf dem neusten Stand"_s << u"Dataset is up-to-date"_s;
    QTest::newRow("databaseInformation")
        << Text(&messages::databaseInformation) << u"Datenbankinformationen"_s
        << u"Database information"_s;
    // The leading three blanks and the trailing blank of the English label are compared too,
    // because these labels are joined directly to counts in the database information lines.
    QTest::newRow("articleEntriesLabel") << Text(&messages::articleEntriesLabel)
                                         << u"   Datenbankeinträge :"_s << u"   Dataset parts : "_s;
    QTest::newRow("backlogEntriesLabel")
        << Text(&messages::backlogEntriesLabel) << u"   Rückstandseinträge :"_s
        << u"   Datasets backlogs : "_s;
    QTest::newRow("archiveEntriesLabel") << Text(&messages::archiveEntriesLabel)
                                         << u"   Archiveinträge :"_s << u"   Datasets in archive"_s;
    QTest::newRow("countUnclear") << Text(&messages::countUnclear) << u"unklar"_s << u"invalid"_s;
    QTest::newRow("articleNameMissing")
        << Text(&messages::articleNameMissing) << u"Datensatz nicht vollständig (Artikelname) !"_s
        << u"Dataset not complete (part) !"_s;
    QTest::newRow("supplierMissing")
        << Text(&messages::supplierMissing) << u"Datensatz nicht vollständig (Lieferant) !"_s
        << u"Dataset not complete (Supplier) !"_s;
    QTest::newRow("supplierNotCreated")
        << Text(&messages::supplierNotCreated) << u"Lieferant noch nicht angelegt ! "_s
        << u"New Supplier !"_s;
    QTest::newRow("stockZero") << Text(&messages::stockZero) << u"Bestand = 0 !"_s
                               << u"Stock = 0 !"_s;
    QTest::newRow("priceCheckTitle")
        << Text(&messages::priceCheckTitle) << u"Eingabekontrolle"_s << u"Input check"_s;
    QTest::newRow("priceCheckPerHundred") << Text(&messages::priceCheckPerHundred)
                                          << u"   Bitte prüfen, ob nicht der Preis pro 100 Stk."_s
                                          << u"   Please check whether the price per 100 pcs."_s;
    QTest::newRow("priceCheckMustBeEntered")
        << Text(&messages::priceCheckMustBeEntered) << u"   eingegeben werden muß !"_s
        << u"   has to be entered !"_s;
    QTest::newRow("priceCheckHowToChange")
        << Text(&messages::priceCheckHowToChange)
        << u"   Zum Ändern Button \"Anzeige Details\" anklicken"_s
        << u"   To change it, click the button \"Show details\""_s;
    QTest::newRow("pricePerPiece")
        << Text(&messages::pricePerPiece) << u"Preis / Stk."_s << u"Price / pc."_s;
    QTest::newRow("pricePerHundred")
        << Text(&messages::pricePerHundred) << u" Preis / 100"_s << u" Price / 100"_s;
    QTest::newRow("newLink") << Text(&messages::newLink) << u"Neu"_s << u"New"_s;
    QTest::newRow("stillInBacklog")
        << Text(&messages::stillInBacklog) << u" Artikel noch im Rückstand ! "_s
        << u" Article still in backlog ! "_s;
    QTest::newRow("lastOrderUnknown")
        << Text(&messages::lastOrderUnknown) << u"unbekannt"_s << u"unknown"_s;
    QTest::newRow("lastDeliveryTime")
        << Text(&messages::lastDeliveryTime) << u"Letzte Lieferzeit:    "_s
        << u"Last delivery time:    "_s;
    QTest::newRow("priceColumn") << Text(&messages::priceColumn) << u"Preis"_s << u"Price"_s;
    QTest::newRow("valueColumn") << Text(&messages::valueColumn) << u"Wert"_s << u"Value"_s;
    QTest::newRow("piecesCell") << Text(&messages::piecesCell) << u" Stk"_s << u" pcs"_s;
    QTest::newRow("metresCell") << Text(&messages::metresCell) << u" m  "_s << u" m  "_s;
    QTest::newRow("companyMissing")
        << Text(&messages::companyMissing) << u"Datensatz nicht vollständig (Firma) !"_s
        << u"Dataset not complete (company) !"_s;
    QTest::newRow("overwriteEntryQuestion")
        << Text(&messages::overwriteEntryQuestion) << u"Soll die Eingabe überschrieben werden ?"_s
        << u"Overwrite the entry ?"_s;
    QTest::newRow("requestMailSubject")
        << Text(&messages::requestMailSubject) << u"Anfrage"_s << u"Request"_s;
    QTest::newRow("programNameSuffix") << Text(&messages::programNameSuffix)
                                       << u" - Materialmanagement"_s << u" - Materialmanagement"_s;
    QTest::newRow("questionCaption")
        << Text(&messages::questionCaption) << u"Frage"_s << u"Question"_s;
    QTest::newRow("deleteRecordQuestion")
        << Text(&messages::deleteRecordQuestion) << u"Datensatz wirklich löschen ?"_s
        << u"Delete dataset, really ?"_s;
    QTest::newRow("problemCaption")
        << Text(&messages::problemCaption) << u"Problem:"_s << u"Problem:"_s;
    QTest::newRow("noPermission") << Text(&messages::noPermission)
                                  << u"Keine Berechtigung für diese Aktion !"_s
                                  << u"Password level too small !"_s;
    QTest::newRow("pieceUnit") << Text(&messages::pieceUnit) << u"Stk."_s << u"pcs."_s;
    QTest::newRow("passwordPrompt") << Text(&messages::passwordPrompt)
                                    << u"Bitte Passwort eingeben"_s << u"Please enter password"_s;
    QTest::newRow("loginFailed") << Text(&messages::loginFailed) << u"   Login fehlgeschlagen !"_s
                                 << u"   Login failed !"_s;
    QTest::newRow("productionUser")
        << Text(&messages::productionUser) << u"   User: Produktion"_s << u"   User: production"_s;
    QTest::newRow("maintenanceUser") << Text(&messages::maintenanceUser)
                                     << u"   User: Instandhaltung"_s << u"   User: maintenance"_s;
    QTest::newRow("adminUser") << Text(&messages::adminUser) << u"   User: Admin"_s
                               << u"   User: Admin"_s;
    QTest::newRow("picturesFolder")
        << Text(&messages::picturesFolder) << u"Bilder\\"_s << u"pictures\\"_s;
    QTest::newRow("remarksCaption")
        << Text(&messages::remarksCaption) << u"Bemerkungen"_s << u"Remarks"_s;
    QTest::newRow("otherCaption") << Text(&messages::otherCaption) << u"Sonstiges"_s << u"Other"_s;
    // Field captions left at their defaults follow the language; the user's own stay.
    for (const auto &[stored, english] :
         {std::pair{u"Lagerplatz"_s, u"Storage location"_s},
          std::pair{u"Hersteller"_s, u"Manufacturer"_s},
          std::pair{u"Identnummer"_s, u"Ident number"_s}, std::pair{u"Bemerkungen"_s, u"Remarks"_s},
          std::pair{u"Regal"_s, u"Regal"_s}}) {
        // The row name carries the stored caption so the five rows stay distinct; the lambda
        // captures that caption by value because the rows are used after this loop has ended.
        // Regal is not a default caption, so it comes back unchanged in both languages.
        QTest::newRow(qPrintable(u"fieldCaption "_s + stored))
            << Text([stored] { return messages::fieldCaption(stored); }) << stored << english;
    }
    QTest::newRow("pleaseWait") << Text(&messages::pleaseWait) << u"Bitte einen Moment warten..."_s
                                << u"Please wait a moment..."_s;
    QTest::newRow("notFound") << Text(&messages::notFound) << u"nicht gefunden !"_s
                              << u"not found !"_s;
    QTest::newRow("updateAvailable")
        << Text(&messages::updateAvailable) << u"Ein Update zu Korvo ist verfügbar"_s
        << u"An update for Korvo is available"_s;

    // Texts with arguments; the English of the former fragments joined around them.
    QTest::newRow("cannotOpenTable")
        << Text([] { return messages::cannotOpenTable(u"rstand"_s); })
        << u"Kann die Datenbank rstand nicht öffnen"_s << u"Could not open dataset rstand "_s;
    // The integer is written as plain digits, so 12 appears as "12" in both languages, inside
    // differently built sentences.
    QTest::newRow("fieldsAdded") << Text([] { return messages::fieldsAdded(12); })
                                 << u"Es wurden 12 Datenbankfelder hinzugefügt"_s
                                 << u" 12 datasets added"_s;
    QTest::newRow("reportNotFound")
        << Text([] { return messages::reportNotFound(u"Etikett 1"_s); })
        << u"Report Etikett 1 nicht gefunden !"_s << u"Report Etikett 1 not found !"_s;
    // deliveryDays takes the number as text and puts two blanks before the unit.
    QTest::newRow("deliveryDays") << Text([] { return messages::deliveryDays(u"14"_s); })
                                  << u"14  Tag(e)"_s << u"14  day(s)"_s;
    // The two tag arguments enclose only the first words, "Datenbank update" or "Database update",
    // not the whole sentence.
    QTest::newRow("databaseUpdateRunning")
        << Text([] { return messages::databaseUpdateRunning(u"<B>"_s, u"</B>"_s); })
        << u"<B>Datenbank update</B> wird nun durchgeführt."_s
        << u"<B>Database update</B> will be done."_s;
    // The argument is passed through unescaped, so HTML tags in it reach the text intact.
    QTest::newRow("yourVersion") << Text([] { return messages::yourVersion(u"<I>2.1</I>"_s); })
                                 << u"Ihre Version: <I>2.1</I>"_s << u"Your version: <I>2.1</I>"_s;
    QTest::newRow("currentVersion") << Text([] { return messages::currentVersion(u"3.0"_s); })
                                    << u"Aktuelle Version: 3.0"_s << u"Current version: 3.0"_s;
    // The trailing blank of "2.1 " is what separates the version from "ist aktuell"; the function
    // adds no blank of its own there.
    QTest::newRow("versionIsCurrent")
        << Text([] { return messages::versionIsCurrent(u"2.1 "_s); })
        << u"Ihre Version: 2.1 ist aktuell"_s << u"Your version: 2.1 is up-to-date"_s;
    // An argument that looks like a placeholder is taken as it is.
    QTest::newRow("argument with %2")
        << Text([] { return messages::cannotOpenTable(u"a%2b"_s); })
        << u"Kann die Datenbank a%2b nicht öffnen"_s << u"Could not open dataset a%2b "_s;
}

void TestMessages::texts()
{
    // Fetching the callable rather than a finished string lets each language switch below produce
    // a fresh text.
    QFETCH(Text, text);
    QFETCH(QString, german);
    QFETCH(QString, english);

    // This German check relies on cleanup, or the start state, having left language 1 active.
    QCOMPARE(text(), german);
    m_language.setActive(2);
    QCOMPARE(text(), english);
    m_language.setActive(3);
    QCOMPARE(text(), german);
}

void TestMessages::defaultMainGroups()
{
    const QStringList german = {u"Batterien"_s,       u"Beleuchtung"_s,    u"EDV"_s,
                                u"Elektronik"_s,      u"Installation"_s,   u"Kabel"_s,
                                u"Klemmen"_s,         u"Steckverbinder"_s, u"Sicherungen"_s,
                                u"Verschraubungen"_s, u"Werkzeug"_s,       u"Zeitrelais"_s};
    // The twelve groups are compared as whole ordered lists, so both the order and the wording
    // must match position by position in each language.
    QCOMPARE(messages::defaultMainGroups(), german);
    m_language.setActive(2);
    QCOMPARE(messages::defaultMainGroups(),
             QStringList({u"Batteries"_s, u"Lights"_s, u"Computer"_s, u"Electronic"_s,
                          u"Installation"_s, u"Cable"_s, u"Sockets"_s, u"Plugs"_s, u"Fuses"_s,
                          u"Other"_s, u"tools"_s, u"timer"_s}));
    m_language.setActive(3);
    QCOMPARE(messages::defaultMainGroups(), german);
}

void TestMessages::programLocale_data()
{
    // The system locale is a column, so the test can feed C, POSIX or a real locale without
    // touching the process's own locale.
    QTest::addColumn<QLocale>("system");
    QTest::addColumn<int>("sprache");
    QTest::addColumn<QString>("want");

    // Under C, the program language chooses the locale: languages 1 and 3 give de_DE, and 2 gives
    // en_GB.
    QTest::newRow("C, German") << QLocale::c() << 1 << u"de_DE"_s;
    QTest::newRow("C, English") << QLocale::c() << 2 << u"en_GB"_s;
    QTest::newRow("C, user language") << QLocale::c() << 3 << u"de_DE"_s;
    // POSIX is handled like C.
    QTest::newRow("POSIX") << QLocale(u"POSIX"_s) << 2 << u"en_GB"_s;
    // Any real system locale is used as it stands, whatever the program language: de_AT stays with
    // English, and en_US stays with German.
    QTest::newRow("system wins") << QLocale(u"de_AT"_s) << 2 << u"de_AT"_s;
    QTest::newRow("system wins, English") << QLocale(u"en_US"_s) << 1 << u"en_US"_s;
}

void TestMessages::programLocale()
{
    QFETCH(QLocale, system);
    QFETCH(int, sprache);
    QFETCH(QString, want);
    const QLocale locale = korvo::core::programLocale(sprache, system);
    QCOMPARE(locale.name(), want);
    // What the editor showed under C: a German date and a decimal comma.
    if (want == u"de_DE"_s) {
        QCOMPARE(locale.toString(QDate(2026, 10, 30), QLocale::ShortFormat), u"30.10.26"_s);
        QCOMPARE(locale.toString(0.55), u"0,55"_s);
    }
}

QTEST_GUILESS_MAIN(TestMessages)
#include "tst_messages.moc"
