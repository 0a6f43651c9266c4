/*
 * Maps a window and a message number to its translated text. Each window has a static table of
 * numbers, German sources and disambiguation keys; message() picks the table and its context name,
 * and lookup() binary-searches it by number. QCoreApplication::translate then returns the
 * installed translation or, without one, the German source. A number missing from the table gives
 * an empty string rather than any text.
 */
#include "core/shell/messages.h"

#include <QCoreApplication>

#include <algorithm>
#include <iterator>

// Each entry is QT_TRANSLATE_NOOP3(context, German text, key) so that lupdate finds it;
// the key as disambiguation keeps equal German texts apart as separate messages.

namespace korvo::core {

namespace {

// One message: its number and the text pair handed to the translator.
struct Entry
{
    int id;
    // QT_TRANSLATE_NOOP3 expands to a brace pair of source text and comment, which this two-member
    // struct takes as it stands; the context is not stored and comes from message().
    struct
    {
        const char *source;
        const char *comment;
    } text;
};

// Sorted by id within each table.
const Entry kMain[] = {
    {3, QT_TRANSLATE_NOOP3("Main", "Datenbank \"bank1.db\" nicht gefunden!", "msg 3")},
    {4, QT_TRANSLATE_NOOP3("Main", "Datenbank \"adress.db\" nicht gefunden!", "msg 4")},
    {24, QT_TRANSLATE_NOOP3("Main", "Datenbank nicht gefunden!", "msg 24")},
    {28, QT_TRANSLATE_NOOP3("Main", "Korvo_Bedienungsanleitung.pdf", "msg 28")},
    {35, QT_TRANSLATE_NOOP3("Main", "Eingabekontrolle", "msg 35")},
    {36, QT_TRANSLATE_NOOP3("Main", "   Bitte prüfen, ob nicht der Preis pro 100 Stk.", "msg 36")},
    {37, QT_TRANSLATE_NOOP3("Main", "   eingegeben werden muß !", "msg 37")},
    {38, QT_TRANSLATE_NOOP3("Main", "   Zum Ändern Button \"Anzeige Details\" anklicken", "msg 38")},
    {51, QT_TRANSLATE_NOOP3("Main", "Datenbank update", "msg 51")},
    {53, QT_TRANSLATE_NOOP3("Main", " wird nun durchgeführt.", "msg 53")},
    {55, QT_TRANSLATE_NOOP3("Main", "Bitte einen Moment warten...", "msg 55")},
    {58, QT_TRANSLATE_NOOP3("Main", "nicht gefunden !", "msg 58")},
    {60, QT_TRANSLATE_NOOP3("Main", "Ein Update zu Korvo ist verfügbar", "msg 60")},
    {61, QT_TRANSLATE_NOOP3("Main", "Ihre Version:", "msg 61")},
    {62, QT_TRANSLATE_NOOP3("Main", "Aktuelle Version:", "msg 62")},
    {63, QT_TRANSLATE_NOOP3("Main", "ist aktuell", "msg 63")},
    {73, QT_TRANSLATE_NOOP3("Main", "Preis / Stk.", "msg 73")},
    {75, QT_TRANSLATE_NOOP3("Main", " Preis / 100", "msg 75")},
    {78, QT_TRANSLATE_NOOP3("Main", "Stk.", "msg 78")},
    {80, QT_TRANSLATE_NOOP3("Main", "unklar", "msg 80")},
    {83, QT_TRANSLATE_NOOP3("Main", "Datenbankinformationen", "msg 83")},
    {84, QT_TRANSLATE_NOOP3("Main", "   Datenbankeinträge :", "msg 84")},
    {85, QT_TRANSLATE_NOOP3("Main", "   Rückstandseinträge :", "msg 85")},
    {86, QT_TRANSLATE_NOOP3("Main", "   Archiveinträge :", "msg 86")},
    {104, QT_TRANSLATE_NOOP3("Main", "Korvo.hlp", "msg 104")},
    {106, QT_TRANSLATE_NOOP3("Main", " - Materialmanagement", "msg 106")},
    {107, QT_TRANSLATE_NOOP3("Main", "Problem:", "msg 107")},
    {108, QT_TRANSLATE_NOOP3("Main", "Keine Berechtigung für diese Aktion !", "msg 108")},
    {109, QT_TRANSLATE_NOOP3("Main", "Inhalt", "msg 109")},
    {140, QT_TRANSLATE_NOOP3("Main", "Übersicht  -  Lieferanten, Artikel", "msg 140")},
    {141, QT_TRANSLATE_NOOP3("Main", "Desktop  -  Bestellblock", "msg 141")},
    {142, QT_TRANSLATE_NOOP3("Main", "Suchanfrage  -  Trefferliste", "msg 142")},
    {143, QT_TRANSLATE_NOOP3("Main", "Datensatz  -  Editor", "msg 143")},
    {144, QT_TRANSLATE_NOOP3("Main", "Adressen  -  Übersicht", "msg 144")},
    {145, QT_TRANSLATE_NOOP3("Main", "Adressen  -  Anzeige", "msg 145")},
    {146, QT_TRANSLATE_NOOP3("Main", "Artikel bestellen", "msg 146")},
    {147, QT_TRANSLATE_NOOP3("Main", "Datenbank - Abfrage", "msg 147")},
    {149, QT_TRANSLATE_NOOP3("Main", "Bestand = 0 !", "msg 149")},
    {165, QT_TRANSLATE_NOOP3("Main", " Artikel noch im Rückstand ! ", "msg 165")},
    {168, QT_TRANSLATE_NOOP3("Main", "unbekannt", "msg 168")},
    {171, QT_TRANSLATE_NOOP3("Main", "  Tag(e)", "msg 171")},
    {172, QT_TRANSLATE_NOOP3("Main", "Letzte Lieferzeit:    ", "msg 172")},
    {177, QT_TRANSLATE_NOOP3("Main", "Datensatz wirklich löschen ?", "msg 177")},
    {178, QT_TRANSLATE_NOOP3("Main", "Frage", "msg 178")},
    {183, QT_TRANSLATE_NOOP3("Main", "Soll die Eingabe überschrieben werden ?", "msg 183")},
    {186, QT_TRANSLATE_NOOP3("Main", "Datensatz nicht vollständig (Firma) !", "msg 186")},
    {209, QT_TRANSLATE_NOOP3("Main", "Plausibilität", "msg 209")},
    {250, QT_TRANSLATE_NOOP3("Main", " Programm beenden ? ", "msg 250")},
    {252, QT_TRANSLATE_NOOP3("Main", "Anfrage", "msg 252")},
    {253, QT_TRANSLATE_NOOP3("Main", "Datensatz nicht vollständig (Artikelname) !", "msg 253")},
    {254, QT_TRANSLATE_NOOP3("Main", "Datensatz nicht vollständig (Lieferant) !", "msg 254")},
    {268, QT_TRANSLATE_NOOP3("Main", "Lieferant noch nicht angelegt ! ", "msg 268")},
    {387, QT_TRANSLATE_NOOP3("Main", "Kann die Datenbank ", "msg 387")},
    {388, QT_TRANSLATE_NOOP3("Main", " nicht öffnen", "msg 388")},
    {393, QT_TRANSLATE_NOOP3("Main", "Die Datenbanken sind bereits auf dem neusten Stand", "msg 393")},
    {394, QT_TRANSLATE_NOOP3("Main", "Es wurden ", "msg 394")},
    {395, QT_TRANSLATE_NOOP3("Main", " Datenbankfelder hinzugefügt", "msg 395")},
    {400, QT_TRANSLATE_NOOP3("Main", "Wert", "msg 400")},
    {424, QT_TRANSLATE_NOOP3("Main", " Stk", "msg 424")},
    {426, QT_TRANSLATE_NOOP3("Main", " m  ", "msg 426")},
    {487, QT_TRANSLATE_NOOP3("Main", "Preis", "msg 487")},
    {489, QT_TRANSLATE_NOOP3("Main", "Neu", "msg 489")},
};

// Numbers repeat across tables (3 is in Main and Login, 60 in Main and OrderForm); they stay apart
// because each table is searched alone under its own context.
const Entry kSettings[] = {
    {0, QT_TRANSLATE_NOOP3("Settings", "Bilder\\", "msg 0")},
    {5, QT_TRANSLATE_NOOP3("Settings", "Bemerkungen", "msg 5")},
    {6, QT_TRANSLATE_NOOP3("Settings", "Sonstiges", "msg 6")},
    {9, QT_TRANSLATE_NOOP3("Settings", "Batterien", "msg 9")},
    {10, QT_TRANSLATE_NOOP3("Settings", "Beleuchtung", "msg 10")},
    {11, QT_TRANSLATE_NOOP3("Settings", "EDV", "msg 11")},
    {12, QT_TRANSLATE_NOOP3("Settings", "Elektronik", "msg 12")},
    {13, QT_TRANSLATE_NOOP3("Settings", "Installation", "msg 13")},
    {14, QT_TRANSLATE_NOOP3("Settings", "Kabel", "msg 14")},
    {15, QT_TRANSLATE_NOOP3("Settings", "Klemmen", "msg 15")},
    {16, QT_TRANSLATE_NOOP3("Settings", "Steckverbinder", "msg 16")},
    {17, QT_TRANSLATE_NOOP3("Settings", "Sicherungen", "msg 17")},
    {18, QT_TRANSLATE_NOOP3("Settings", "Verschraubungen", "msg 18")},
    {19, QT_TRANSLATE_NOOP3("Settings", "Werkzeug", "msg 19")},
    {20, QT_TRANSLATE_NOOP3("Settings", "Zeitrelais", "msg 20")},
    {34, QT_TRANSLATE_NOOP3("Settings", " aktuell: ", "msg 34")},
};

// The leading blanks belong to the source texts, so the translations are looked up with them.
const Entry kLogin[] = {
    {1, QT_TRANSLATE_NOOP3("Login", "Bitte Passwort eingeben", "msg 1")},
    {2, QT_TRANSLATE_NOOP3("Login", "   Login fehlgeschlagen !", "msg 2")},
    {3, QT_TRANSLATE_NOOP3("Login", "   User: Produktion", "msg 3")},
    {4, QT_TRANSLATE_NOOP3("Login", "   User: Instandhaltung", "msg 4")},
    {5, QT_TRANSLATE_NOOP3("Login", "   User: Admin", "msg 5")},
};

// A table of one entry still goes through the same search.
const Entry kOrderForm[] = {
    {60, QT_TRANSLATE_NOOP3("OrderForm", " Stk", "msg 60")},
};

// N is deduced from the array reference, so each table's length comes from its declaration without
// a separate count.
template<std::size_t N>
QString lookup(const char *context, const Entry (&table)[N], int id)
{
    // lower_bound needs the table sorted by id and returns the first entry whose id is not below
    // the key. Example: id 5 in kSettings lands on entry 5; id 7 lands on entry 9.
    const auto it = std::lower_bound(std::begin(table), std::end(table), id,
                                     [](const Entry &e, int key) { return e.id < key; });
    // Past the end or a different id means the number is absent: id 7 returns an empty string
    // rather than the text for 9.
    if (it == std::end(table) || it->id != id)
        return QString();
    // The context must match the one in the table's macros, or the translation is not found and
    // the German source is returned.
    return QCoreApplication::translate(context, it->text.source, it->text.comment);
}

} // namespace

// Each window maps to its table and to the context string its entries were declared with.
QString message(MsgWindow window, int id)
{
    switch (window) {
    case MsgWindow::Main:
        return lookup("Main", kMain, id);
    case MsgWindow::Settings:
        return lookup("Settings", kSettings, id);
    case MsgWindow::Login:
        return lookup("Login", kLogin, id);
    case MsgWindow::OrderForm:
        return lookup("OrderForm", kOrderForm, id);
    }
    // Reached only by a value outside the listed enumerators, which yields an empty text.
    return QString();
}

} // namespace korvo::core
