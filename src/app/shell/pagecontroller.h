#pragma once

#include "core/shell/page.h"

#include <QList>
#include <QObject>
#include <QPointer>

class QWidget;

namespace korvo::core {
class Installation;
class Session;
class UserInterface;
} // namespace korvo::core

namespace korvo::app {

class PageHost;

// The part of the program behind one or more pages of the main window: it makes its pages
// (the host places them), reacts when the host shows a page, and reaches the installation,
// the session and the user interface. The address book and the article lists are ones;
// the order, backlog and archive pages follow the same pattern.
class PageController : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PageController)

public:
    PageController(core::Installation &installation, core::Session &session,
                   core::UserInterface &ui, PageHost &host, QObject *parent = nullptr);
    ~PageController() override;

    core::Installation &installation() { return m_installation; }
    core::Session &session() { return m_session; }
    core::UserInterface &ui() { return m_ui; }
    PageHost &host() { return m_host; }

    // The host shows a page (any page, so that a controller can follow every change).
    virtual void pageShown(core::Page page) = 0;

protected:
    // A widget made for the host (a page, a title-bar button): it belongs to whoever
    // parents it, else it goes with the controller.
    template<typename W>
    W *own(W *widget)
    {
        m_made.append(widget);
        return widget;
    }
    // Deletes the widgets made with own() that the host never took; a controller whose
    // pages refer to its members calls it in its own destructor.
    void deleteUnplaced();

    core::Installation &m_installation;
    core::Session &m_session;
    core::UserInterface &m_ui;
    PageHost &m_host;

private:
    QList<QPointer<QWidget>> m_made;
};

} // namespace korvo::app
