#pragma once

#include "core/shell/userinterface.h"

#include <QPointer>
#include <QWidget>

#include <memory>

namespace korvo::app {

class RollupWindow;

// The desktop program's dialogs behind core's UserInterface: message boxes, yes/no
// questions, input boxes (masked for passwords), the notification pop-up and the busy
// cursor.
class QtUserInterface final : public core::UserInterface
{
public:
    explicit QtUserInterface(QWidget *window = nullptr);
    ~QtUserInterface() override;

    // The window the dialogs are centred on while no modal window is open.
    void setWindow(QWidget *window) { m_window = window; }

    void showMessage(const QString &caption, const QString &text, Icon icon) override;
    using UserInterface::askYesNo;
    bool askYesNo(const QString &caption, const QString &text,
                  DefaultAnswer defaultAnswer) override;
    std::optional<QString> askText(const QString &caption, const QString &prompt,
                                   const QString &initial, bool password) override;
    void showNotice(const core::Notice &notice) override;
    void hideNotice() override;
    void setBusy(bool busy) override;

    RollupWindow &rollup();

private:
    // The modal window open now, else the window.
    QWidget *dialogParent() const;

    QPointer<QWidget> m_window;
    std::unique_ptr<RollupWindow> m_rollup;
    int m_busyDepth = 0;
};

} // namespace korvo::app
