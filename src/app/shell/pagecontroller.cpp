/*
 * Holds the controller's references. On destruction it deletes the widgets tracked through own()
 * that are still alive and never got a parent.
 */
#include "app/shell/pagecontroller.h"

#include <QWidget>

namespace korvo::app {

PageController::PageController(core::Installation &installation, core::Session &session,
                               core::UserInterface &ui, PageHost &host, QObject *parent)
    : QObject(parent)
    , m_installation(installation)
    , m_session(session)
    , m_ui(ui)
    , m_host(host)
{ }

PageController::~PageController()
{
    deleteUnplaced();
}

void PageController::deleteUnplaced()
{
    // QPointer turns null for widgets already destroyed; parented widgets are left to their
    // parent.
    for (const QPointer<QWidget> &widget : std::as_const(m_made)) {
        if (widget && !widget->parent())
            delete widget;
    }
}

} // namespace korvo::app
