/*
 * Supplies the program's fixed user texts, each through QCoreApplication::translate so it appears
 * in the active language. The source texts are German, grouped under the contexts Main, Login and
 * Settings. fieldCaption maps a stored field caption to its translation when it is one of the
 * known defaults, and the functions taking arguments insert caller-supplied parts with
 * QString::arg.
 */
#include "core/shell/shellmessages.h"

#include <QCoreApplication>

// The disambiguation of each text is its function's name, so that equal German texts
// stay separate messages for the translator.

namespace korvo::core::messages {

QString programNameSuffix()
{
    // The leading " - " matters: Session::updateStrings appends this text directly after the
    // program name.
    return QCoreApplication::translate("Main", " - Materialmanagement", "programNameSuffix");
}

QString questionCaption()
{
    return QCoreApplication::translate("Main", "Frage", "questionCaption");
}

QString deleteRecordQuestion()
{
    return QCoreApplication::translate("Main", "Datensatz wirklich löschen ?",
                                       "deleteRecordQuestion");
}

QString problemCaption()
{
    return QCoreApplication::translate("Main", "Problem:", "problemCaption");
}

QString noPermission()
{
    return QCoreApplication::translate("Main", "Keine Berechtigung für diese Aktion !",
                                       "noPermission");
}

QString pieceUnit()
{
    return QCoreApplication::translate("Main", "Stk.", "pieceUnit");
}

QString passwordPrompt()
{
    return QCoreApplication::translate("Login", "Bitte Passwort eingeben", "passwordPrompt");
}

QString loginFailed()
{
    // The leading spaces belong to the source text, which is the translation key; changing them
    // makes existing translations miss.
    return QCoreApplication::translate("Login", "   Login fehlgeschlagen !", "loginFailed");
}

QString productionUser()
{
    return QCoreApplication::translate("Login", "   User: Produktion", "productionUser");
}

QString maintenanceUser()
{
    return QCoreApplication::translate("Login", "   User: Instandhaltung", "maintenanceUser");
}

QString adminUser()
{
    return QCoreApplication::translate("Login", "   User: Admin", "adminUser");
}

QString picturesFolder()
{
    // The trailing backslash is part of the text and reaches callers as it stands.
    return QCoreApplication::translate("Settings", "Bilder\\", "picturesFolder");
}

QString remarksCaption()
{
    return QCoreApplication::translate("Settings", "Bemerkungen", "remarksCaption");
}

QString otherCaption()
{
    return QCoreApplication::translate("Settings", "Sonstiges", "otherCaption");
}

QString fieldCaption(const QString &stored)
{
    // QT_TRANSLATE_NOOP only marks these for extraction; they are translated at lookup below,
    // under the same context and with no disambiguation.
    static const char *const kDefaults[] = {
        QT_TRANSLATE_NOOP("Settings", "Lagerplatz"),
        QT_TRANSLATE_NOOP("Settings", "Hersteller"),
        QT_TRANSLATE_NOOP("Settings", "Identnummer"),
    };
    // These two are compared by their German source and returned through their own functions,
    // which carry a disambiguation.
    if (stored == u"Bemerkungen")
        return remarksCaption();
    if (stored == u"Sonstiges")
        return otherCaption();
    for (const char *source : kDefaults) {
        if (stored == QLatin1String(source))
            return QCoreApplication::translate("Settings", source);
    }
    // A caption that is none of the defaults is returned untranslated.
    return stored;
}

QStringList defaultMainGroups()
{
    // All twelve entries share one disambiguation; their source texts differ, so each stays a
    // separate message.
    return {
        QCoreApplication::translate("Settings", "Batterien", "defaultMainGroups"),
        QCoreApplication::translate("Settings", "Beleuchtung", "defaultMainGroups"),
        QCoreApplication::translate("Settings", "EDV", "defaultMainGroups"),
        QCoreApplication::translate("Settings", "Elektronik", "defaultMainGroups"),
        QCoreApplication::translate("Settings", "Installation", "defaultMainGroups"),
        QCoreApplication::translate("Settings", "Kabel", "defaultMainGroups"),
        QCoreApplication::translate("Settings", "Klemmen", "defaultMainGroups"),
        QCoreApplication::translate("Settings", "Steckverbinder", "defaultMainGroups"),
        QCoreApplication::translate("Settings", "Sicherungen", "defaultMainGroups"),
        QCoreApplication::translate("Settings", "Verschraubungen", "defaultMainGroups"),
        QCoreApplication::translate("Settings", "Werkzeug", "defaultMainGroups"),
        QCoreApplication::translate("Settings", "Zeitrelais", "defaultMainGroups"),
    };
}

QString databaseUpdateRunning(const QString &highlightOpen, const QString &highlightClose)
{
    // %1 and %2 wrap the highlighted words; rolluptext passes FONT tags, so a translation must
    // keep both markers.
    return QCoreApplication::translate("Main", "%1Datenbank update%2 wird nun durchgeführt.",
                                       "databaseUpdateRunning")
        .arg(highlightOpen, highlightClose);
}

QString pleaseWait()
{
    return QCoreApplication::translate("Main", "Bitte einen Moment warten...", "pleaseWait");
}

QString notFound()
{
    return QCoreApplication::translate("Main", "nicht gefunden !", "notFound");
}

QString updateAvailable()
{
    return QCoreApplication::translate("Main", "Ein Update zu Korvo ist verfügbar",
                                       "updateAvailable");
}

QString yourVersion(const QString &version)
{
    return QCoreApplication::translate("Main", "Ihre Version: %1", "yourVersion").arg(version);
}

QString currentVersion(const QString &version)
{
    return QCoreApplication::translate("Main", "Aktuelle Version: %1", "currentVersion")
        .arg(version);
}

QString versionIsCurrent(const QString &version)
{
    // No space between %1 and the next word: rolluptext's argument already ends with one.
    return QCoreApplication::translate("Main", "Ihre Version: %1ist aktuell", "versionIsCurrent")
        .arg(version);
}

} // namespace korvo::core::messages
