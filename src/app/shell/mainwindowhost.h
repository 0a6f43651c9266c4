/*
 * Declares a PageHost that holds an unowned reference to a MainWindow, so the window has to
 * outlive the host.
 */
#pragma once

#include "app/shell/pagehost.h"

namespace korvo::app {

class MainWindow;

// The main window as the host of its pages.
class MainWindowHost final : public PageHost
{
public:
    explicit MainWindowHost(MainWindow &window)
        : m_window(window)
    { }

    void showPage(core::Page page) override;
    core::Page currentPage() const override;
    void backToDesktop() override;
    void setPageTitle(const QString &title) override;
    void addTitleBarWidget(QWidget *widget) override;
    void showStatusMessage(const QString &text) override;

private:
    MainWindow &m_window;
};

} // namespace korvo::app
