#pragma once

#include <QObject>

class QLabel;

namespace korvo::core {
class ArticleEditor;
class Session;
class UserInterface;
} // namespace korvo::core

namespace korvo::app {

// The right mouse button on the article editor's status line sets or removes the article's
// backlog notice by hand, after a question. The change goes into the article's edit and is
// saved with it; a notice set by hand shows again later only while the last order is
// less than a year old.
class BacklogNotice final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BacklogNotice)

public:
    BacklogNotice(QLabel &statusLine, core::ArticleEditor &editor, core::Session &session,
                  core::UserInterface &ui, QObject *parent = nullptr);

    // Asks, and removes the notice when it is shown, else sets it. True when changed.
    bool toggle();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLabel &m_label;
    core::ArticleEditor &m_editor;
    core::Session &m_session;
    core::UserInterface &m_ui;
};

} // namespace korvo::app
