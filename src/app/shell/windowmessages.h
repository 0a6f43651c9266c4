#pragma once

#include <QString>

// Texts only the main window shows: its page titles, the manual and help.
namespace korvo::app::messages {

QString overviewTitle();         // "Übersicht  -  Lieferanten, Artikel"
QString desktopOrderPadTitle();  // "Desktop  -  Bestellblock"
QString searchHitListTitle();    // "Suchanfrage  -  Trefferliste"
QString recordEditorTitle();     // "Datensatz  -  Editor"
QString addressOverviewTitle();  // "Adressen  -  Übersicht"
QString addressDetailsTitle();   // "Adressen  -  Anzeige"
QString orderArticlesTitle();    // "Artikel bestellen"
QString databaseQueryTitle();    // "Datenbank - Abfrage"

QString manualFileName();        // "Korvo_Bedienungsanleitung.pdf"
QString helpContents();          // "Inhalt"
QString quitProgramQuestion();   // " Programm beenden ? "

} // namespace korvo::app::messages
