/*
 * Lets a right click on the article editor's status label set or remove the article's backlog
 * notice. The constructor installs this object as an event filter on the label, and the filter
 * turns a right-button press into toggle(). toggle() asks a yes/no question, writes one of two
 * fixed dates into the editor's LDatum field as an ISO string, and restyles the label. Whether the
 * notice counts as shown is kept in the label's dynamic "backlog" property, so the label itself
 * carries that state between calls.
 */
#include "app/deliveries/backlognotice.h"

#include "core/articles/articleeditor.h"
#include "core/articles/articlemessages.h"
#include "core/articles/articlerules.h"
#include "core/deliveries/deliverymessages.h"
#include "core/shell/session.h"
#include "core/shell/userinterface.h"

#include <QDate>
#include <QLabel>
#include <QMouseEvent>

using namespace Qt::StringLiterals;

namespace korvo::app {

namespace {

// The LDatum values of the notice: removed (30.11.1999) and set by hand (30.01.2000).
const QDate noticeRemoved(1999, 11, 30);
const QDate noticeSet(2000, 1, 30);

} // namespace

BacklogNotice::BacklogNotice(QLabel &statusLine, core::ArticleEditor &editor,
                             core::Session &session, core::UserInterface &ui, QObject *parent)
    : QObject(parent)
    , m_label(statusLine)
    , m_editor(editor)
    , m_session(session)
    , m_ui(ui)
{
    // Without this filter, right clicks never reach eventFilter; the label is held by reference
    // and must outlive this object.
    m_label.installEventFilter(this);
}

bool BacklogNotice::eventFilter(QObject *watched, QEvent *event)
{
    // Only a right-button press on the label is taken. It is consumed even when toggle() changes
    // nothing, so the label never sees that press; all other events go on to the base filter.
    if (watched == &m_label && event->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent *>(event)->button() == Qt::RightButton) {
        toggle();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

bool BacklogNotice::toggle()
{
    if (!m_editor.hasRecord())
        return false;
    // A label whose property was never set reads as an invalid QVariant, and its toBool() is
    // false, so the first question offers to set the notice.
    const bool shown = m_label.property("backlog").toBool();
    const QString question = shown ? core::messages::removeBacklogNoticeQuestion()
                                   : core::messages::setBacklogNoticeQuestion();
    if (!m_ui.askYesNo(m_session.questionCaption(), question))
        return false;
    const QDate value = shown ? noticeRemoved : noticeSet;
    // If the editor refuses the value, its last error is shown and neither the property nor the
    // label's look changes.
    if (!m_editor.setText(u"LDatum", value.toString(Qt::ISODate))) {
        m_ui.showWarning(m_editor.lastError());
        return false;
    }
    // The label follows the choice at once, whatever the order date says.
    m_label.setProperty("backlog", !shown);
    if (shown) {
        m_label.setText(m_editor.statusLine().text);
        m_label.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        m_label.setStyleSheet(u"QLabel { background: transparent; color: #8a6d00; }"_s);
    } else {
        m_label.setText(core::messages::stillInBacklog());
        m_label.setAlignment(Qt::AlignCenter);
        m_label.setStyleSheet(
            u"QLabel { background: #c62828; color: white; font-weight: bold; }"_s);
    }
    return true;
}

} // namespace korvo::app
