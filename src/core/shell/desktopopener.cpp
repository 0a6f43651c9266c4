/*
 * Opens a target with the desktop's default handler. Web and mail schemes go straight to
 * QDesktopServices; anything else is treated as a local path, checked for existence and opened as
 * a file URL. open() reduces the outcome to one of four codes, of which only Opened lies above 32.
 * openWithDesktop() turns a lower code into a message box through the UserInterface. The text
 * comes from errorText() and kCodeTexts, with the target filled in for %1, or the target alone
 * when the code has no entry.
 */
#include "core/shell/desktopopener.h"

#include "core/shell/userinterface.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include <algorithm>
#include <iterator>

namespace korvo::core {

namespace {

// A result code with its message, marked for translation in the "Startup" context that errorText()
// also uses to look it up.
struct CodeText
{
    int code;
    const char *text;
};

// Sorted by code.
const CodeText kCodeTexts[] = {
    {0,
     QT_TRANSLATE_NOOP(
         "Startup",
         "Zuwenig Speicher, ausführbare Datei war zerstört, Relokationswerte waren ungültig")},
    {2, QT_TRANSLATE_NOOP("Startup", "Datei wurde nicht gefunden.")},
    {3, QT_TRANSLATE_NOOP("Startup", "Verzeichnis wurde nicht gefunden.")},
    {5,
     QT_TRANSLATE_NOOP("Startup",
                       "Fehler beim gemeinsamen Zugriff auf eine Datei im Netz oder Fehler beim "
                       "Zugriff auf eine gesperrte Datei im Netz.")},
    {6,
     QT_TRANSLATE_NOOP("Startup", "Bibliothek forderte separate Datensegmente für jede Task an.")},
    {8, QT_TRANSLATE_NOOP("Startup", "Zuwenig Speicher, um die Anwendung zu starten.")},
    {10, QT_TRANSLATE_NOOP("Startup", "Falsche Windows-Version.")},
    {11,
     QT_TRANSLATE_NOOP("Startup",
                       "Ungültige ausführbare Datei. Entweder keine Windows-Anwendung oder Fehler "
                       "in der EXE-Datei.")},
    {12, QT_TRANSLATE_NOOP("Startup", "Anwendung für ein anderes Betriebssystem.")},
    {13, QT_TRANSLATE_NOOP("Startup", "Anwendung für MS-DOS 4.0.")},
    {14, QT_TRANSLATE_NOOP("Startup", "Typ der ausführbaren Datei unbekannt.")},
    {15,
     QT_TRANSLATE_NOOP(
         "Startup",
         "Versuch, eine Real-Mode-Anwendung (für eine frühere Windows-Version) zu laden.")},
    {16,
     QT_TRANSLATE_NOOP("Startup",
                       "Versuch, eine zweite Instanz einer ausführbaren Datei mit mehreren "
                       "Datensegmenten, die nicht als nur lesbar gekennzeichnet waren, zu laden.")},
    {19,
     QT_TRANSLATE_NOOP("Startup",
                       "Versuch, eine komprimierte ausführbare Datei zu laden. Die Datei muß "
                       "dekomprimiert werden, bevor sie geladen werden kann.")},
    {20,
     QT_TRANSLATE_NOOP("Startup",
                       "Ungültige dynamische Linkbibliothek (DLL). Eine der DLLs, die benötigt "
                       "wurde, um die Anwendung auszuführen, war beschädigt.")},
    {31, QT_TRANSLATE_NOOP("Startup", "Kein Programm gefunden, das %1 öffnen kann.")},
};

// Only these four schemes count; a plain path or any other scheme falls through to the file
// branch.
bool isWebOrMailAddress(const QString &target)
{
    const QString scheme = QUrl(target).scheme().toLower();
    return scheme == u"http" || scheme == u"https" || scheme == u"mailto" || scheme == u"ftp";
}

} // namespace

DesktopOpener::DesktopOpener(UserInterface &ui, const QString &caption)
    : m_ui(ui)
    , m_caption(caption)
{ }

int DesktopOpener::open(const QString &target)
{
    if (isWebOrMailAddress(target))
        return QDesktopServices::openUrl(QUrl(target)) ? Opened : NoAssociation;

    QString path = target;
    // A file: URL is reduced to its local path so the existence checks below apply to it as well.
    if (path.startsWith(u"file:"))
        path = QUrl(path).toLocalFile();
    // Empty input, or a file: URL without a local path, ends as FileNotFound.
    if (path.isEmpty())
        return FileNotFound;

    const QFileInfo info(path);
    if (!info.exists()) {
        // A named folder, or a file whose folder is missing, is "folder not found".
        if (path.endsWith(QLatin1Char('/')) || !info.absoluteDir().exists())
            return PathNotFound;
        return FileNotFound;
    }
    // The absolute path resolves a relative target against the current working directory before it
    // becomes a file URL.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(info.absoluteFilePath())) ? Opened
                                                                                   : NoAssociation;
}

bool DesktopOpener::openWithDesktop(const QString &target) const
{
    const int code = open(target);
    // Any code above 32 means success; among the codes open() returns, only Opened qualifies.
    if (code > 32)
        return true;
    m_ui.showMessage(m_caption, errorText(code, target), UserInterface::Icon::None);
    return false;
}

QString DesktopOpener::errorText(int code, const QString &target)
{
    // A linear search, so the table's order is not relied on here. An unknown code returns the
    // target itself as the whole message.
    const auto it = std::find_if(std::begin(kCodeTexts), std::end(kCodeTexts),
                                 [code](const CodeText &c) { return c.code == code; });
    if (it == std::end(kCodeTexts))
        return target;
    const QString text = QCoreApplication::translate("Startup", it->text);
    // Only the entry for code 31 contains %1, which receives the target.
    return text.contains(u"%1") ? text.arg(target) : text;
}

} // namespace korvo::core
