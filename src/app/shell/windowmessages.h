#pragma once

#include <QString>

// Texts only the main window shows: its page titles, the manual and help, and the
// confirmations in its status bar.
namespace korvo::app::messages {

QString overviewTitle();        // "Übersicht  -  Lieferanten, Artikel"
QString desktopOrderPadTitle(); // "Desktop  -  Bestellblock"
QString searchHitListTitle();   // "Suchanfrage  -  Trefferliste"
QString issueListTitle();       // "Ausgabeliste  -  ausgegebene Artikel"
QString recordEditorTitle();    // "Datensatz  -  Editor"
QString addressOverviewTitle(); // "Adressen  -  Übersicht"
QString addressDetailsTitle();  // "Adressen  -  Anzeige"
QString orderArticlesTitle();   // "Artikel bestellen"
QString databaseQueryTitle();   // "Datenbank - Abfrage"

QString manualFileName();                    // "Korvo_Bedienungsanleitung.pdf"
QString helpContents();                      // "Inhalt"
QString quitProgramQuestion();               // " Programm beenden ? "
QString manualNotFound(const QString &path); // "Bedienungsanleitung nicht gefunden: <path>"

QString recordSaved();       // "Gespeichert."
QString copiedToClipboard(); // "In die Zwischenablage kopiert."
QString layoutSaved();       // "Ansicht gespeichert."
// After a withdrawal (a negative quantity is a return): "Entnahme gebucht: 3 Stk.
// „Keilriemen“, neuer Bestand 2." / "Rückgabe gebucht: ..."
QString withdrawalBooked(qint64 quantity, const QString &unit, const QString &article,
                         qint64 stock);
// The article entered the order basket: "Nachbestellung vorgeschlagen: 10 Stk."
QString reorderProposed(qint64 quantity, const QString &unit);

} // namespace korvo::app::messages
