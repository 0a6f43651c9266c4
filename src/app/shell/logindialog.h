#pragma once

#include "core/shell/access.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace korvo::core {
class Config;
class Session;
class UserInterface;
struct KorvoIni;
} // namespace korvo::core

namespace korvo::app {

// The login dialog: a borderless window with the title, the word "Login" and three large
// buttons. Opening it logs out whoever was logged in; a button logs in at its level when
// its password is empty or typed right. A wrong password leaves the dialog open and says
// nothing. Escape or "Abbrechen" leave it without a login.
class LoginDialog final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LoginDialog)

public:
    LoginDialog(core::Session &session, const core::Config &config, const core::KorvoIni &ini,
                core::UserInterface &ui, QWidget *parent = nullptr);

    // What a click on the button does.
    void choose(core::LoginButton button);

    QPushButton *button(core::LoginButton button) const;

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    core::Session &m_session;
    const core::Config &m_config;
    const core::KorvoIni &m_ini;
    core::UserInterface &m_ui;
    QLabel *m_title;
    QLabel *m_login;
    QPushButton *m_production;
    QPushButton *m_maintenance;
    QPushButton *m_admin;
    QPushButton *m_cancel;
};

} // namespace korvo::app
