/*
 * Forwards every PageHost call to the referenced MainWindow. Page switching, the current page, the
 * desktop and status messages go to the window itself; the page title and title-bar widgets go to
 * its title bar.
 */
#include "app/shell/mainwindowhost.h"

#include "app/shell/mainwindow.h"
#include "app/shell/titlebar.h"

namespace korvo::app {

void MainWindowHost::showPage(core::Page page)
{
    m_window.showPage(page);
}

core::Page MainWindowHost::currentPage() const
{
    return m_window.currentPage();
}

void MainWindowHost::backToDesktop()
{
    m_window.backToDesktop();
}

void MainWindowHost::setPageTitle(const QString &title)
{
    m_window.titleBar().setTitle(title);
}

void MainWindowHost::addTitleBarWidget(QWidget *widget)
{
    m_window.titleBar().addWidget(widget);
}

void MainWindowHost::showStatusMessage(const QString &text)
{
    m_window.showStatusMessage(text);
}

} // namespace korvo::app
