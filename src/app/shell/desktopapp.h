#pragma once

#include "core/shell/installation.h"
#include "core/shell/language.h"
#include "core/shell/paths.h"
#include "core/shell/session.h"

#include <QSize>
#include <QTranslator>

#include <memory>

class QApplication;

namespace korvo::app {

class MainWindow;
class QtUserInterface;

// One run of the desktop program: the objects of the run in start-up order and the
// start-up sequence itself.
class DesktopApp final
{
public:
    // ui: the user interface to use (tests pass a scripted one); nullptr = real dialogs.
    // screen: the screen size for the scaling; empty = the primary screen.
    explicit DesktopApp(const core::Paths &paths, core::UserInterface *ui = nullptr,
                        QSize screen = QSize());
    ~DesktopApp();
    DesktopApp(const DesktopApp &) = delete;
    DesktopApp &operator=(const DesktopApp &) = delete;

    // The start-up sequence: local folder, local settings, screen scaling, main window,
    // configuration with engine preparation and upgrade, login, then the main window is
    // shown with its desktop page.
    void start();

    MainWindow &mainWindow() { return *m_window; }
    core::Session &session() { return m_session; }
    core::Installation &installation() { return m_installation; }
    core::Language &language() { return m_language; }
    core::UserInterface &ui() { return m_ui; }

private:
    void installQtTranslation(int language);

    core::Paths m_paths;
    std::unique_ptr<QtUserInterface> m_ownUi;
    core::UserInterface &m_ui;
    core::Language m_language;
    core::Session m_session;
    core::Installation m_installation;
    std::unique_ptr<MainWindow> m_window;
    QTranslator m_qtTranslator;
    bool m_qtTranslatorInstalled = false;
    QSize m_screen;
};

// Runs the desktop program until its main window closes; the exit code for main().
int runDesktop(QApplication &app, const core::Paths &paths);

// Keeps what one run worked out for the next in the user's cache folder (~/.cache/korvo):
// the article search index and the drawn symbols. Once the application is named.
void useCacheFolders();

} // namespace korvo::app
