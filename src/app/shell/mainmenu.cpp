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

    QMenu *datei = addMenu(QT_TRANSLATE_NOOP("korvo::app::MainMenu", "&Datei"));
    entry(datei, Action::Adressen, QT_TRANSLATE_NOOP("korvo::app::MainMenu", "&Adressdatei aufrufen"));
    entry(datei, Action::Rueckstaende, QT_TRANSLATE_NOOP("korvo::app::MainMenu", "&Rückstansdatei aufrufen"));
    datei->addSeparator();
    entry(datei, Action::DruckerEinrichten, QT_TRANSLATE_NOOP("korvo::app::MainMenu", "D&rucker einrichten"));
    entry(datei, Action::Reportdateien, QT_TRANSLATE_NOOP("korvo::app::MainMenu", "Reportdateien editieren"));
    entry(datei, Action::Einstellungen, QT_TRANSLATE_NOOP("korvo::app::MainMenu", "&Einstellungen"));
    datei->addSeparator();
    entry(datei, Action::Beenden, QT_TRANSLATE_NOOP("korvo::app::MainMenu", "Be&enden"));

    QMenu *daten = addMenu(QT_TRANSLATE_NOOP("korvo::app::MainMenu", "Daten&sätze"));
    entry(daten, Action::ArtikelSuchen, QT_TRANSLATE_NOOP("korvo::app::MainMenu", "Artikel &suchen"));
    entry(daten, Action::NeuerArtikel, QT_TRANSLATE_NOOP("korvo::app::MainMenu", "Artikel &neu anlegen"));
    daten->addSeparator();
    entry(daten, Action::ArtikelOhnePreis, QT_TRANSLATE_NOOP("korvo::app::MainMenu", "&Artikel ohne Preis suchen"));
    entry(daten, Action::PreisPruefen, QT_TRANSLATE_NOOP("korvo::app::MainMenu", "Stückpreis / Preis pro 100 &prüfen"));
    daten->addSeparator();
    entry(daten, Action::Zwischenablage, QT_TRANSLATE_NOOP("korvo::app::MainMenu", "In Zwischenablage kopieren"));
    entry(daten, Action::AdressExport, QT_TRANSLATE_NOOP("korvo::app::MainMenu", "Adressdatei exportieren"));

    QMenu *archiv = addMenu(QT_TRANSLATE_NOOP("korvo::app::MainMenu", "&Archiv"));
    entry(archiv, Action::Archiv, QT_TRANSLATE_NOOP("korvo::app::MainMenu", "Archi&v anzeigen"));
    entry(archiv, Action::ArchivOhnePreis, QT_TRANSLATE_NOOP("korvo::app::MainMenu", "&Artikel ohne Preis suchen"));
    entry(archiv, Action::ArchivPreisPruefen, QT_TRANSLATE_NOOP("korvo::app::MainMenu", "&Stückpreis / Preis pro 100 prüfen"));

    QMenu *datenbank = addMenu(QT_TRANSLATE_NOOP("korvo::app::MainMenu", "Datenbank"));
    entry(datenbank, Action::Datenbankupdate, QT_TRANSLATE_NOOP("korvo::app::MainMenu", "Datenbankupdate"));
    entry(datenbank, Action::Inventur, QT_TRANSLATE_NOOP("korvo::app::MainMenu", "Inventur"));

    QMenu *scanner = addMenu(QT_TRANSLATE_NOOP("korvo::app::MainMenu", "Scanner"));
    entry(scanner, Action::Bestellscan, QT_TRANSLATE_NOOP("korvo::app::MainMenu", "Bestell-Scan einlesen"));
    entry(scanner, Action::EntnahmeScan, QT_TRANSLATE_NOOP("korvo::app::MainMenu", "Materialentnahme einlesen"));
    entry(scanner, Action::LagerplatzScan, QT_TRANSLATE_NOOP("korvo::app::MainMenu", "Lagerplatz-Scan einlesen"));
    scanner->addSeparator();
    entry(scanner, Action::LagerplatzEtikettenDrucken, QT_TRANSLATE_NOOP("korvo::app::MainMenu", "Lagerplatz-Etiketten drucken"));

    QMenu *import = addMenu(QT_TRANSLATE_NOOP("korvo::app::MainMenu", "Import"));
    entry(import, Action::CsvImport, QT_TRANSLATE_NOOP("korvo::app::MainMenu", "Artikel aus Excel CSV Datei"));

    // "Login" is a command of the menu bar itself.
    m_login = commands.create(Action::Login, kContext, QT_TRANSLATE_NOOP("korvo::app::MainMenu", "Login"), &m_bar);
    m_bar.addAction(m_login);

    QMenu *info = addMenu(QT_TRANSLATE_NOOP("korvo::app::MainMenu", "&Info"));
    entry(info, Action::Datenbankinfo, QT_TRANSLATE_NOOP("korvo::app::MainMenu", "&Datenbankinfo"));
    entry(info, Action::Programminfo, QT_TRANSLATE_NOOP("korvo::app::MainMenu", "&Programminfo"));
    entry(info, Action::Ausgabeliste, QT_TRANSLATE_NOOP("korvo::app::MainMenu", "Ausgabeliste"));
    info->addSeparator();
    entry(info, Action::UpdatesPruefen, QT_TRANSLATE_NOOP("korvo::app::MainMenu", "Auf Updates prüfen"));
    entry(info, Action::KorvoCS, QT_TRANSLATE_NOOP("korvo::app::MainMenu", "Mehr Möglichkeiten mit KorvoCS"));

    QMenu *sprache = addMenu(QT_TRANSLATE_NOOP("korvo::app::MainMenu", "Sprache"));
    m_languages = new QActionGroup(sprache);
    m_languages->setExclusive(true);
    for (const auto &[id, text] : {std::pair{Action::SpracheDeutsch, QT_TRANSLATE_NOOP("korvo::app::MainMenu", "Deutsch")},
                                   std::pair{Action::SpracheEnglisch, QT_TRANSLATE_NOOP("korvo::app::MainMenu", "Englisch")},
                                   std::pair{Action::SpracheUser, QT_TRANSLATE_NOOP("korvo::app::MainMenu", "User")}}) {
        QAction *action = entry(sprache, id, text);
        action->setCheckable(true);
        m_languages->addAction(action);
        m_languageActions.append(action);
    }

    QMenu *hilfe = addMenu(QT_TRANSLATE_NOOP("korvo::app::MainMenu", "&Hilfe"));
    entry(hilfe, Action::HilfeAnzeigen, QT_TRANSLATE_NOOP("korvo::app::MainMenu", "&Hilfe anzeigen"));
    entry(hilfe, Action::Bedienungsanleitung, QT_TRANSLATE_NOOP("korvo::app::MainMenu", "Bedienungsanleitung"));
    entry(hilfe, Action::OnlineSupport, QT_TRANSLATE_NOOP("korvo::app::MainMenu", "OnlineSupport"));
    hilfe->addSeparator();
    entry(hilfe, Action::UeberHalvo, QT_TRANSLATE_NOOP("korvo::app::MainMenu", "Über &Halvo"));
    entry(hilfe, Action::EmailAnfrage, QT_TRANSLATE_NOOP("korvo::app::MainMenu", "Email-Anfrage an Halvo"));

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
