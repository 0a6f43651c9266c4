/*
 * Returns the main window's fixed texts. Each one goes through QCoreApplication::translate in the
 * context "Main", with the function's name as disambiguation, so a loaded translation can replace
 * the German source text. Every call translates anew, so a caller that asks again after a language
 * change gets the new language. Texts with placeholders are filled with QString::arg only after
 * translation, so the inserted values never become part of a translation key.
 */
#include "app/shell/windowmessages.h"

#include <QCoreApplication>

namespace korvo::app::messages {

QString overviewTitle()
{
    return QCoreApplication::translate("Main", "Übersicht  -  Lieferanten, Artikel",
                                       "overviewTitle");
}

QString desktopOrderPadTitle()
{
    return QCoreApplication::translate("Main", "Desktop  -  Bestellblock", "desktopOrderPadTitle");
}

QString searchHitListTitle()
{
    return QCoreApplication::translate("Main", "Suchanfrage  -  Trefferliste",
                                       "searchHitListTitle");
}

QString issueListTitle()
{
    return QCoreApplication::translate("Main", "Ausgabeliste  -  ausgegebene Artikel",
                                       "issueListTitle");
}

QString recordEditorTitle()
{
    return QCoreApplication::translate("Main", "Datensatz  -  Editor", "recordEditorTitle");
}

QString addressOverviewTitle()
{
    return QCoreApplication::translate("Main", "Adressen  -  Übersicht", "addressOverviewTitle");
}

QString addressDetailsTitle()
{
    return QCoreApplication::translate("Main", "Adressen  -  Anzeige", "addressDetailsTitle");
}

QString orderArticlesTitle()
{
    return QCoreApplication::translate("Main", "Artikel bestellen", "orderArticlesTitle");
}

QString databaseQueryTitle()
{
    return QCoreApplication::translate("Main", "Datenbank - Abfrage", "databaseQueryTitle");
}

QString manualFileName()
{
    // The file name is translated too, so each language can name its own manual file.
    return QCoreApplication::translate("Main", "Korvo_Bedienungsanleitung.pdf", "manualFileName");
}

QString helpContents()
{
    return QCoreApplication::translate("Main", "Inhalt", "helpContents");
}

QString quitProgramQuestion()
{
    // The spaces around the question are part of the source text, and so of its translation key.
    return QCoreApplication::translate("Main", " Programm beenden ? ", "quitProgramQuestion");
}

QString manualNotFound(const QString &path)
{
    // The translated text must keep %1, or the path is not shown.
    return QCoreApplication::translate("Main", "Bedienungsanleitung nicht gefunden:\n%1",
                                       "manualNotFound")
        .arg(path);
}

QString recordSaved()
{
    return QCoreApplication::translate("Main", "Gespeichert.", "recordSaved");
}

QString copiedToClipboard()
{
    return QCoreApplication::translate("Main", "In die Zwischenablage kopiert.",
                                       "copiedToClipboard");
}

QString layoutSaved()
{
    return QCoreApplication::translate("Main", "Ansicht gespeichert.", "layoutSaved");
}

QString withdrawalBooked(qint64 quantity, const QString &unit, const QString &article, qint64 stock)
{
    // A negative quantity is a return, and its absolute value is shown: quantity -3 with unit
    // "Stk." and stock 7 gives "Rückgabe gebucht: 3 Stk. …, neuer Bestand 7." A quantity of zero
    // takes the withdrawal text.
    if (quantity < 0)
        return QCoreApplication::translate(
                   "Main", "Rückgabe gebucht: %1 %2 „%3“, neuer Bestand %4.", "returnBooked")
            .arg(QString::number(-quantity), unit, article, QString::number(stock));
    // The four-argument arg fills %1 to %4 in one pass, so a unit or article name that itself
    // contains "%2" is not substituted a second time.
    return QCoreApplication::translate("Main", "Entnahme gebucht: %1 %2 „%3“, neuer Bestand %4.",
                                       "withdrawalBooked")
        .arg(QString::number(quantity), unit, article, QString::number(stock));
}

QString reorderProposed(qint64 quantity, const QString &unit)
{
    // The number and the unit fill %1 and %2 together, e.g. 10 and "Stk." give "Nachbestellung
    // vorgeschlagen: 10 Stk".
    return QCoreApplication::translate("Main", "Nachbestellung vorgeschlagen: %1 %2",
                                       "reorderProposed")
        .arg(QString::number(quantity), unit);
}

} // namespace korvo::app::messages
