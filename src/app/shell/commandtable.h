#pragma once

#include "core/shell/access.h"

#include <QHash>
#include <QList>
#include <QObject>

#include <functional>

class QAction;

namespace korvo::core {
class Config;
class Session;
class UserInterface;
} // namespace korvo::core

namespace korvo::app {

// The commands of the main window. Each command (a core::Action) may appear as several
// QActions (a menu entry and a navigation button). A command without a handler is shown
// disabled with a tooltip that it comes later; setHandler() switches it on. Choosing a
// command first checks its access level (accessRefused) and then runs the handler.
class CommandTable final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CommandTable)

public:
    CommandTable(core::Session &session, const core::Config &config, core::UserInterface &ui,
                 QObject *parent = nullptr);

    // A new QAction for the command. context and sourceText are kept untranslated
    // (QT_TRANSLATE_NOOP) so that the text follows the language.
    QAction *create(core::Action id, const char *context, const char *sourceText, QObject *parent);

    // Switches the command on; the handler replaces an earlier one.
    void setHandler(core::Action id, std::function<void()> handler);
    bool hasHandler(core::Action id) const { return m_handlers.contains(id); }
    QList<QAction *> actions(core::Action id) const { return m_actions.value(id); }

    // As if the user chose the command: level check, then the handler. False when the
    // command has no handler or was refused.
    bool trigger(core::Action id);

    void retranslate();

private:
    struct Text
    {
        const char *context;
        const char *source;
    };
    void applyState(QAction *action, core::Action id);

    core::Session &m_session;
    const core::Config &m_config;
    core::UserInterface &m_ui;
    QHash<core::Action, QList<QAction *>> m_actions;
    QHash<QAction *, Text> m_texts;
    QHash<core::Action, std::function<void()>> m_handlers;
};

} // namespace korvo::app
