#pragma once

#include "core/shell/page.h"

class QString;
class QWidget;

namespace korvo::app {

// What a group of pages needs from the window that holds them: switching pages, the page
// heading, room for a button in the title bar and a short confirmation in the status bar. The main window provides it; tests use
// a small stand-in.
class PageHost
{
public:
    virtual ~PageHost() = default;

    virtual void showPage(core::Page page) = 0;
    virtual core::Page currentPage() const = 0;
    // "Übersicht": the idle desktop.
    virtual void backToDesktop() = 0;
    virtual void setPageTitle(const QString &title) = 0;
    // Puts a widget at the right end of the title bar (shown and hidden by its owner).
    virtual void addTitleBarWidget(QWidget *widget) = 0;
    // Confirms a finished action ("Gespeichert") in the status bar for a few seconds.
    virtual void showStatusMessage(const QString &text) = 0;
};

} // namespace korvo::app
