#include "app/shell/mainmenu.h"

#include "app/shell/commandtable.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>

namespace korvo::app {

using core::Action;

namespace {
constexpr const char *kContext = "korvo::app::MainMenu";
}


MainMenu::MainMenu(QMenuBar &bar, CommandTable &commands, QObject *parent)
    : QObject(parent)
    , m_bar(bar)
{
    const auto entry = [&commands](QMenu *menu, Action id, const char *text) {
        QAction *action = commands.create(id, kContext, text, menu);
        menu->addAction(action);
        return action;
    };

    QMenu *datei = addMenu(QT_TR_NOOP("&Datei"));
    entry(datei, Action::Adressen, QT_TR_NOOP("&Adressdatei aufrufen"));
    entry(datei, Action::Rueckstaende, QT_TR_NOOP("&Rückstansdatei aufrufen"));
    datei->addSeparator();
    entry(datei, Action::DruckerEinrichten, QT_TR_NOOP("D&rucker einrichten"));
    entry(datei, Action::Reportdateien, QT_TR_NOOP("Reportdateien editieren"));
    entry(datei, Action::Einstellungen, QT_TR_NOOP("&Einstellungen"));
    datei->addSeparator();
    entry(datei, Action::Beenden, QT_TR_NOOP("Be&enden"));

    QMenu *daten = addMenu(QT_TR_NOOP("Daten&sätze"));
    entry(daten, Action::ArtikelSuchen, QT_TR_NOOP("Artikel &suchen"));
    entry(daten, Action::NeuerArtikel, QT_TR_NOOP("Artikel &neu anlegen"));
    daten->addSeparator();
    entry(daten, Action::ArtikelOhnePreis, QT_TR_NOOP("&Artikel ohne Preis suchen"));
    entry(daten, Action::PreisPruefen, QT_TR_NOOP("Stückpreis / Preis pro 100 &prüfen"));
    daten->addSeparator();
    entry(daten, Action::Zwischenablage, QT_TR_NOOP("In Zwischenablage kopieren"));
    entry(daten, Action::AdressExport, QT_TR_NOOP("Adressdatei exportieren"));

    QMenu *archiv = addMenu(QT_TR_NOOP("&Archiv"));
    entry(archiv, Action::Archiv, QT_TR_NOOP("Archi&v anzeigen"));
    entry(archiv, Action::ArchivOhnePreis, QT_TR_NOOP("&Artikel ohne Preis suchen"));
    entry(archiv, Action::ArchivPreisPruefen, QT_TR_NOOP("&Stückpreis / Preis pro 100 prüfen"));

    QMenu *datenbank = addMenu(QT_TR_NOOP("Datenbank"));
    entry(datenbank, Action::Datenbankupdate, QT_TR_NOOP("Datenbankupdate"));
    entry(datenbank, Action::Inventur, QT_TR_NOOP("Inventur"));

    QMenu *scanner = addMenu(QT_TR_NOOP("Scanner"));
    entry(scanner, Action::Bestellscan, QT_TR_NOOP("Bestell-Scan einlesen"));
    entry(scanner, Action::EntnahmeScan, QT_TR_NOOP("Materialentnahme einlesen"));
    entry(scanner, Action::LagerplatzScan, QT_TR_NOOP("Lagerplatz-Scan einlesen"));
    scanner->addSeparator();
    entry(scanner, Action::LagerplatzEtikettenDrucken, QT_TR_NOOP("Lagerplatz-Etiketten drucken"));

    QMenu *import = addMenu(QT_TR_NOOP("Import"));
    entry(import, Action::CsvImport, QT_TR_NOOP("Artikel aus Excel CSV Datei"));

    // "Login" is a command of the menu bar itself.
    m_login = commands.create(Action::Login, kContext, QT_TR_NOOP("Login"), &m_bar);
    m_bar.addAction(m_login);

    QMenu *info = addMenu(QT_TR_NOOP("&Info"));
    entry(info, Action::Datenbankinfo, QT_TR_NOOP("&Datenbankinfo"));
    entry(info, Action::Programminfo, QT_TR_NOOP("&Programminfo"));
    entry(info, Action::Ausgabeliste, QT_TR_NOOP("Ausgabeliste"));
    info->addSeparator();
    entry(info, Action::UpdatesPruefen, QT_TR_NOOP("Auf Updates prüfen"));
    entry(info, Action::KorvoCS, QT_TR_NOOP("Mehr Möglichkeiten mit KorvoCS"));

    QMenu *sprache = addMenu(QT_TR_NOOP("Sprache"));
    m_languages = new QActionGroup(sprache);
    m_languages->setExclusive(true);
    for (const auto &[id, text] : {std::pair{Action::SpracheDeutsch, QT_TR_NOOP("Deutsch")},
                                   std::pair{Action::SpracheEnglisch, QT_TR_NOOP("Englisch")},
                                   std::pair{Action::SpracheUser, QT_TR_NOOP("User")}}) {
        QAction *action = entry(sprache, id, text);
        action->setCheckable(true);
        m_languages->addAction(action);
        m_languageActions.append(action);
    }

    QMenu *hilfe = addMenu(QT_TR_NOOP("&Hilfe"));
    entry(hilfe, Action::HilfeAnzeigen, QT_TR_NOOP("&Hilfe anzeigen"));
    entry(hilfe, Action::Bedienungsanleitung, QT_TR_NOOP("Bedienungsanleitung"));
    entry(hilfe, Action::OnlineSupport, QT_TR_NOOP("OnlineSupport"));
    hilfe->addSeparator();
    entry(hilfe, Action::UeberHalvo, QT_TR_NOOP("Über &Halvo"));
    entry(hilfe, Action::EmailAnfrage, QT_TR_NOOP("Email-Anfrage an Halvo"));

    setLanguageChecked(1);
    retranslate();
}


void MainMenu::setLanguageChecked(int sprache)
{
    for (int i = 0; i < m_languageActions.size(); ++i)
        m_languageActions.at(i)->setChecked(i + 1 == sprache);
}

QMenu *MainMenu::menu(const QString &sourceTitle) const
{
    for (int i = 0; i < m_titles.size(); ++i) {
        if (QString::fromUtf8(m_titles.at(i)) == sourceTitle)
            return m_menus.at(i);
    }
    return nullptr;
}

void MainMenu::retranslate()
{
    for (int i = 0; i < m_menus.size(); ++i)
        m_menus.at(i)->setTitle(QCoreApplication::translate(kContext, m_titles.at(i)));
}

QMenu *MainMenu::addMenu(const char *title)
{
    QMenu *menu = m_bar.addMenu(QString());
    menu->setToolTipsVisible(true);
    m_menus.append(menu);
    m_titles.append(title);
    return menu;
}

} // namespace korvo::app
