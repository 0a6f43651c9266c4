#include "core/shell/messages.h"

#include <QCoreApplication>

#include <algorithm>
#include <iterator>

// Each entry is QT_TRANSLATE_NOOP3(context, German text, key) so that lupdate finds it;
// the key as disambiguation keeps equal German texts apart as separate messages.

namespace korvo::core {

namespace {

struct Entry
{
    int id;
    struct
    {
        const char *source;
        const char *comment;
    } text;
};

// Sorted by id within each table.
const Entry kMain[] = {
    {3, QT_TRANSLATE_NOOP3("Main", "Datenbank \"bank1.db\" nicht gefunden!", "IDS_3")},
    {4, QT_TRANSLATE_NOOP3("Main", "Datenbank \"adress.db\" nicht gefunden!", "IDS_4")},
    {24, QT_TRANSLATE_NOOP3("Main", "Datenbank nicht gefunden!", "IDS_24")},
    {28, QT_TRANSLATE_NOOP3("Main", "Korvo_Bedienungsanleitung.pdf", "IDS_28")},
    {35, QT_TRANSLATE_NOOP3("Main", "Eingabekontrolle", "IDS_35")},
    {36, QT_TRANSLATE_NOOP3("Main", "   Bitte prüfen, ob nicht der Preis pro 100 Stk.", "IDS_36")},
    {37, QT_TRANSLATE_NOOP3("Main", "   eingegeben werden muß !", "IDS_37")},
    {38, QT_TRANSLATE_NOOP3("Main", "   Zum Ändern Button \"Anzeige Details\" anklicken", "IDS_38")},
    {51, QT_TRANSLATE_NOOP3("Main", "Datenbank update", "IDS_51")},
    {53, QT_TRANSLATE_NOOP3("Main", " wird nun durchgeführt.", "IDS_53")},
    {55, QT_TRANSLATE_NOOP3("Main", "Bitte einen Moment warten...", "IDS_55")},
    {58, QT_TRANSLATE_NOOP3("Main", "nicht gefunden !", "IDS_58")},
    {60, QT_TRANSLATE_NOOP3("Main", "Ein Update zu Korvo ist verfügbar", "IDS_60")},
    {61, QT_TRANSLATE_NOOP3("Main", "Ihre Version:", "IDS_61")},
    {62, QT_TRANSLATE_NOOP3("Main", "Aktuelle Version:", "IDS_62")},
    {63, QT_TRANSLATE_NOOP3("Main", "ist aktuell", "IDS_63")},
    {73, QT_TRANSLATE_NOOP3("Main", "Preis / Stk.", "IDS_73")},
    {75, QT_TRANSLATE_NOOP3("Main", " Preis / 100", "IDS_75")},
    {78, QT_TRANSLATE_NOOP3("Main", "Stk.", "IDS_78")},
    {80, QT_TRANSLATE_NOOP3("Main", "unklar", "IDS_80")},
    {83, QT_TRANSLATE_NOOP3("Main", "Datenbankinformationen", "IDS_83")},
    {84, QT_TRANSLATE_NOOP3("Main", "   Datenbankeinträge :", "IDS_84")},
    {85, QT_TRANSLATE_NOOP3("Main", "   Rückstandseinträge :", "IDS_85")},
    {86, QT_TRANSLATE_NOOP3("Main", "   Archiveinträge :", "IDS_86")},
    {104, QT_TRANSLATE_NOOP3("Main", "Korvo.hlp", "IDS_104")},
    {106, QT_TRANSLATE_NOOP3("Main", " - Materialmanagement", "IDS_106")},
    {107, QT_TRANSLATE_NOOP3("Main", "Problem:", "IDS_107")},
    {108, QT_TRANSLATE_NOOP3("Main", "Keine Berechtigung für diese Aktion !", "IDS_108")},
    {109, QT_TRANSLATE_NOOP3("Main", "Inhalt", "IDS_109")},
    {140, QT_TRANSLATE_NOOP3("Main", "Übersicht  -  Lieferanten, Artikel", "IDS_140")},
    {141, QT_TRANSLATE_NOOP3("Main", "Desktop  -  Bestellblock", "IDS_141")},
    {142, QT_TRANSLATE_NOOP3("Main", "Suchanfrage  -  Trefferliste", "IDS_142")},
    {143, QT_TRANSLATE_NOOP3("Main", "Datensatz  -  Editor", "IDS_143")},
    {144, QT_TRANSLATE_NOOP3("Main", "Adressen  -  Übersicht", "IDS_144")},
    {145, QT_TRANSLATE_NOOP3("Main", "Adressen  -  Anzeige", "IDS_145")},
    {146, QT_TRANSLATE_NOOP3("Main", "Artikel bestellen", "IDS_146")},
    {147, QT_TRANSLATE_NOOP3("Main", "Datenbank - Abfrage", "IDS_147")},
    {149, QT_TRANSLATE_NOOP3("Main", "Bestand = 0 !", "IDS_149")},
    {165, QT_TRANSLATE_NOOP3("Main", " Artikel noch im Rückstand ! ", "IDS_165")},
    {168, QT_TRANSLATE_NOOP3("Main", "unbekannt", "IDS_168")},
    {171, QT_TRANSLATE_NOOP3("Main", "  Tag(e)", "IDS_171")},
    {172, QT_TRANSLATE_NOOP3("Main", "Letzte Lieferzeit:    ", "IDS_172")},
    {177, QT_TRANSLATE_NOOP3("Main", "Datensatz wirklich löschen ?", "IDS_177")},
    {178, QT_TRANSLATE_NOOP3("Main", "Frage", "IDS_178")},
    {183, QT_TRANSLATE_NOOP3("Main", "Soll die Eingabe überschrieben werden ?", "IDS_183")},
    {186, QT_TRANSLATE_NOOP3("Main", "Datensatz nicht vollständig (Firma) !", "IDS_186")},
    {209, QT_TRANSLATE_NOOP3("Main", "Plausibilität", "IDS_209")},
    {250, QT_TRANSLATE_NOOP3("Main", " Programm beenden ? ", "IDS_250")},
    {252, QT_TRANSLATE_NOOP3("Main", "Anfrage", "IDS_252")},
    {253, QT_TRANSLATE_NOOP3("Main", "Datensatz nicht vollständig (Artikelname) !", "IDS_253")},
    {254, QT_TRANSLATE_NOOP3("Main", "Datensatz nicht vollständig (Lieferant) !", "IDS_254")},
    {268, QT_TRANSLATE_NOOP3("Main", "Lieferant noch nicht angelegt ! ", "IDS_268")},
    {387, QT_TRANSLATE_NOOP3("Main", "Kann die Datenbank ", "IDS_387")},
    {388, QT_TRANSLATE_NOOP3("Main", " nicht öffnen", "IDS_388")},
    {393, QT_TRANSLATE_NOOP3("Main", "Die Datenbanken sind bereits auf dem neusten Stand", "IDS_393")},
    {394, QT_TRANSLATE_NOOP3("Main", "Es wurden ", "IDS_394")},
    {395, QT_TRANSLATE_NOOP3("Main", " Datenbankfelder hinzugefügt", "IDS_395")},
    {400, QT_TRANSLATE_NOOP3("Main", "Wert", "IDS_400")},
    {424, QT_TRANSLATE_NOOP3("Main", " Stk", "IDS_424")},
    {426, QT_TRANSLATE_NOOP3("Main", " m  ", "IDS_426")},
    {487, QT_TRANSLATE_NOOP3("Main", "Preis", "IDS_487")},
    {489, QT_TRANSLATE_NOOP3("Main", "Neu", "IDS_489")},
};

const Entry kSettings[] = {
    {0, QT_TRANSLATE_NOOP3("Settings", "Bilder\\", "IDS_0")},
    {5, QT_TRANSLATE_NOOP3("Settings", "Bemerkungen", "IDS_5")},
    {6, QT_TRANSLATE_NOOP3("Settings", "Sonstiges", "IDS_6")},
    {9, QT_TRANSLATE_NOOP3("Settings", "Batterien", "IDS_9")},
    {10, QT_TRANSLATE_NOOP3("Settings", "Beleuchtung", "IDS_10")},
    {11, QT_TRANSLATE_NOOP3("Settings", "EDV", "IDS_11")},
    {12, QT_TRANSLATE_NOOP3("Settings", "Elektronik", "IDS_12")},
    {13, QT_TRANSLATE_NOOP3("Settings", "Installation", "IDS_13")},
    {14, QT_TRANSLATE_NOOP3("Settings", "Kabel", "IDS_14")},
    {15, QT_TRANSLATE_NOOP3("Settings", "Klemmen", "IDS_15")},
    {16, QT_TRANSLATE_NOOP3("Settings", "Steckverbinder", "IDS_16")},
    {17, QT_TRANSLATE_NOOP3("Settings", "Sicherungen", "IDS_17")},
    {18, QT_TRANSLATE_NOOP3("Settings", "Verschraubungen", "IDS_18")},
    {19, QT_TRANSLATE_NOOP3("Settings", "Werkzeug", "IDS_19")},
    {20, QT_TRANSLATE_NOOP3("Settings", "Zeitrelais", "IDS_20")},
    {34, QT_TRANSLATE_NOOP3("Settings", " aktuell: ", "IDS_34")},
};

const Entry kLogin[] = {
    {1, QT_TRANSLATE_NOOP3("Login", "Bitte Passwort eingeben", "IDS_1")},
    {2, QT_TRANSLATE_NOOP3("Login", "   Login fehlgeschlagen !", "IDS_2")},
    {3, QT_TRANSLATE_NOOP3("Login", "   User: Produktion", "IDS_3")},
    {4, QT_TRANSLATE_NOOP3("Login", "   User: Instandhaltung", "IDS_4")},
    {5, QT_TRANSLATE_NOOP3("Login", "   User: Admin", "IDS_5")},
};

const Entry kOrderForm[] = {
    {60, QT_TRANSLATE_NOOP3("OrderForm", " Stk", "IDS_60")},
};

template<std::size_t N>
QString lookup(const char *context, const Entry (&table)[N], int id)
{
    const auto it = std::lower_bound(std::begin(table), std::end(table), id,
                                     [](const Entry &e, int key) { return e.id < key; });
    if (it == std::end(table) || it->id != id)
        return QString();
    return QCoreApplication::translate(context, it->text.source, it->text.comment);
}

} // namespace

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
    return QString();
}

} // namespace korvo::core
