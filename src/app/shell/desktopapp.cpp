#include "app/shell/desktopapp.h"

#include "app/shell/mainwindow.h"
#include "app/shell/qtuserinterface.h"
#include "app/shell/symbolcache.h"
#include "app/shell/theme.h"
#include "core/articles/articlesearchindex.h"
#include "core/shell/scaling.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QScreen>
#include <QStandardPaths>

namespace korvo::app {

namespace {

QtUserInterface *makeOwnUi(core::UserInterface *given)
{
    return given ? nullptr : new QtUserInterface;
}

} // namespace

DesktopApp::DesktopApp(const core::Paths &paths, core::UserInterface *ui, QSize screen)
    : m_paths(paths)
    , m_ownUi(makeOwnUi(ui))
    , m_ui(ui ? *ui : *m_ownUi)
    , m_installation(paths, m_ui, m_language)
    , m_screen(screen)
{
    // Qt's own dialog texts (Yes/No, Cancel) follow the active language, and so do dates
    // and numbers on a system without a locale of its own.
    const auto followLanguage = [this](int sprache) {
        installQtTranslation(sprache);
        QLocale::setDefault(core::programLocale(sprache));
    };
    QObject::connect(&m_language, &core::Language::changed, &m_language, followLanguage);
    followLanguage(m_language.active());
}

DesktopApp::~DesktopApp()
{
    m_window.reset();
    if (m_qtTranslatorInstalled)
        QCoreApplication::removeTranslator(&m_qtTranslator);
}

void DesktopApp::start()
{
    // The main window's state: flags, texts, program folder.
    m_session.setDatabaseReady(false);
    m_session.setAccessLevel(core::AccessLevel::None);
    m_session.setHomeFolder(m_paths.home());
    m_session.setBasketListStale(true);
    m_session.setBacklogListStale(true);
    m_session.updateStrings();

    // Local folder and local settings; a missing folder or file leaves the defaults.
    m_paths.ensureFolders();
    core::LocalSettings &local = m_installation.localSettings();
    local.read(m_paths.localFolder());

    // Screen scaling and font sizes; the scaling limit and font increase in effect are written back.
    QSize screen = m_screen;
    if (screen.isEmpty()) {
        if (const QScreen *primary = QGuiApplication::primaryScreen())
            screen = primary->size();
    }
    const core::ScreenScaling scaling = core::computeScaling(
        screen.width(), screen.height(), local.maxScaling(), local.fontIncrease());
    local.setMaxScaling(scaling.maxScaling);
    local.setFontIncrease(scaling.fontIncrease);
    m_session.setScaling(scaling);
    if (auto *app = qobject_cast<QApplication *>(QCoreApplication::instance()))
        theme::applyApplicationLook(*app, m_session);

    // The main window (the dialogs of the real user interface are centred on it).
    m_window = std::make_unique<MainWindow>(m_installation, m_session, m_ui);
    if (m_ownUi)
        m_ownUi->setWindow(m_window.get());

    // Configuration, engine preparation and, when due, the schema upgrade.
    m_installation.loadConfiguration();
    m_session.setDatabaseReady(m_installation.configurationLoaded());
    m_window->showDatabasePlace();
    m_session.setAccessControlEnabled(m_installation.accessControlEnabled());
    m_session.setLanguageId(m_language.active());

    // Login when access control is in force and nobody is logged in.
    if (m_session.accessControlEnabled() && m_session.accessLevel() == core::AccessLevel::None)
        m_window->openLogin();

    // The main window with its desktop page.
    m_window->backToDesktop();
    // The full screen also where no window manager maximises (a bare X server).
    if (const QScreen *primary = QGuiApplication::primaryScreen())
        m_window->setGeometry(primary->availableGeometry());
    m_window->showMaximized();
}

void DesktopApp::installQtTranslation(int language)
{
    if (m_qtTranslatorInstalled) {
        QCoreApplication::removeTranslator(&m_qtTranslator);
        m_qtTranslatorInstalled = false;
    }
    const QString name = language == 1 ? QStringLiteral("qtbase_de")
        : language == 2                ? QStringLiteral("qtbase_en")
                                       : QStringLiteral("qtbase_ru");
    if (m_qtTranslator.load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        m_qtTranslatorInstalled = QCoreApplication::installTranslator(&m_qtTranslator);
}

void useCacheFolders()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    core::ArticleSearchIndex::setCacheFolder(folder);
    SymbolCache::instance().setFolder(folder);
}

int runDesktop(QApplication &app, const core::Paths &paths)
{
    app.setApplicationDisplayName(QString());
    DesktopApp desktop(paths);
    desktop.start();
    return app.exec();
}

} // namespace korvo::app
