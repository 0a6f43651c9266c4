/*
 * Holds each command's QActions, their untranslated texts and the command's handler. create
 * registers an action, and setHandler updates every action of that command. A triggered action
 * goes through trigger, which checks access before running the handler.
 */
#include "app/shell/commandtable.h"

#include "core/shell/config.h"
#include "core/shell/session.h"
#include "core/shell/userinterface.h"

#include <QAction>
#include <QCoreApplication>

namespace korvo::app {

CommandTable::CommandTable(core::Session &session, const core::Config &config,
                           core::UserInterface &ui, QObject *parent)
    : QObject(parent)
    , m_session(session)
    , m_config(config)
    , m_ui(ui)
{ }

QAction *CommandTable::create(core::Action id, const char *context, const char *sourceText,
                              QObject *parent)
{
    auto *action = new QAction(parent);
    // Several QActions may share one id; each is listed so that setHandler and retranslate update
    // them all.
    m_actions[id].append(action);
    m_texts.insert(action, {context, sourceText});
    connect(action, &QAction::triggered, this, [this, id] { trigger(id); });
    // An action deleted by its parent leaves both tables, so later updates never reach a deleted
    // action.
    connect(action, &QObject::destroyed, this, [this, id, action] {
        m_actions[id].removeAll(action);
        m_texts.remove(action);
    });
    applyState(action, id);
    return action;
}

void CommandTable::setHandler(core::Action id, std::function<void()> handler)
{
    m_handlers.insert(id, std::move(handler));
    for (QAction *action : m_actions.value(id))
        applyState(action, id);
}

bool CommandTable::trigger(core::Action id)
{
    const auto it = m_handlers.constFind(id);
    if (it == m_handlers.constEnd())
        return false;
    // The access check runs only for commands with a handler, so an unavailable command returns
    // false without an access message.
    if (core::accessRefused(id, m_config.optionFlags(), m_session, m_ui))
        return false;
    // Copy: the handler may replace itself.
    const std::function<void()> handler = it.value();
    handler();
    return true;
}

void CommandTable::retranslate()
{
    for (auto it = m_actions.constBegin(); it != m_actions.constEnd(); ++it) {
        for (QAction *action : it.value())
            applyState(action, it.key());
    }
}

void CommandTable::applyState(QAction *action, core::Action id)
{
    const Text text = m_texts.value(action);
    // The text is translated on every call, which is how retranslate picks up a new language.
    const QString caption = QCoreApplication::translate(text.context, text.source);
    action->setText(caption);
    // The mnemonic ampersand is removed for the icon text and tooltip: "D&rucker einrichten"
    // becomes "Drucker einrichten".
    action->setIconText(QString(caption).remove(QLatin1Char('&')));
    const bool available = m_handlers.contains(id);
    action->setEnabled(available);
    action->setToolTip(available ? QString(caption).remove(QLatin1Char('&'))
                                 : tr("Folgt in einer späteren Version."));
}

} // namespace korvo::app
