/*
 * A frameless modal dialog with three level buttons that log the session in. Showing it sets the
 * access level to None. choose() then either sets the level that belongs to the pressed button and
 * accepts, or first asks for a password when the core login rules require one for that button and
 * configuration. Whether to ask, whether an answer is accepted and which level a button gives all
 * come from core functions; the dialog only connects its buttons to them. A refused answer just
 * returns, so the dialog stays open at level None.
 */
#include "app/shell/logindialog.h"

#include "app/shell/theme.h"
#include "core/shell/config.h"
#include "core/shell/korvoini.h"
#include "core/shell/session.h"
#include "core/shell/shellmessages.h"
#include "core/shell/userinterface.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace korvo::app {

LoginDialog::LoginDialog(core::Session &session, const core::Config &config,
                         const core::KorvoIni &ini, core::UserInterface &ui, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
    , m_session(session)
    , m_config(config)
    , m_ini(ini)
    , m_ui(ui)
    , m_title(new QLabel(this))
    , m_login(new QLabel(this))
    , m_production(new QPushButton(this))
    , m_maintenance(new QPushButton(this))
    , m_admin(new QPushButton(this))
    , m_cancel(new QPushButton(this))
{
    setModal(true);
    setObjectName(QStringLiteral("loginDialog"));
    // The rules select widgets by object name and by the "role" property. They rely on the
    // header's "loginHeader" name, the "level" role given to the three buttons below and the
    // "loginCancel" name, so renaming any of these drops its styling.
    setStyleSheet(QStringLiteral(
        "#loginDialog { background: #ffffff; border: 1px solid #9fb0c1; }"
        "#loginHeader { background: #1f2a36; }"
        "#loginHeader QLabel { color: #e3e9ef; }"
        "QPushButton[role=\"level\"] { background: #f3f5f7; border: 1px solid #c9d2db;"
        "  border-radius: 6px; padding: 10px 18px; text-align: left; }"
        "QPushButton[role=\"level\"]:hover { background: #e4eef8; border-color: #2f7dc4; }"
        "QPushButton[role=\"level\"]:pressed { background: #d4e4f4; }"
        "QPushButton#loginCancel { border: none; color: #5b6b7b; padding: 4px 8px; }"
        "QPushButton#loginCancel:hover { color: #2f7dc4; text-decoration: underline; }"));

    auto *header = new QWidget(this);
    header->setObjectName(QStringLiteral("loginHeader"));
    auto *headerLayout = new QHBoxLayout(header);
    headerLayout->setContentsMargins(18, 12, 18, 12);
    headerLayout->addWidget(m_title);
    QFont titleFont = m_title->font();
    titleFont.setBold(true);
    m_title->setFont(titleFont);

    QFont loginFont = m_login->font();
    loginFont.setPointSize(session.fontSizeLarge() + 6);
    loginFont.setBold(true);
    m_login->setFont(loginFont);

    // Pixel sizes for the buttons and their icons go through theme::scaled with the session rather
    // than being used as fixed pixels.
    const int buttonHeight = theme::scaled(40, session);
    const int iconSize = theme::scaled(20, session);
    const struct
    {
        QPushButton *button;
        const char *icon;
    } levels[] = {{m_production, "avatar-default-symbolic"},
                  {m_maintenance, "system-switch-user-symbolic"},
                  {m_admin, "dialog-password-symbolic"}};
    // The same treatment is applied to all three level buttons. Only the icon name differs, taken
    // from the table above.
    for (const auto &level : levels) {
        level.button->setProperty("role", QStringLiteral("level"));
        level.button->setMinimumHeight(buttonHeight);
        level.button->setMinimumWidth(theme::scaled(240, session));
        level.button->setIcon(
            theme::icon(QString::fromLatin1(level.icon), theme::kAccent, iconSize));
        level.button->setIconSize(QSize(iconSize, iconSize));
        // A level button that is not auto-default does not react to Enter, so a login at a level
        // needs a click or the space key on the focused button.
        level.button->setAutoDefault(false);
        QFont f = level.button->font();
        f.setPointSize(session.fontSizeLarge());
        level.button->setFont(f);
    }
    m_cancel->setObjectName(QStringLiteral("loginCancel"));
    m_cancel->setAutoDefault(false);
    m_cancel->setCursor(Qt::PointingHandCursor);

    connect(m_production, &QPushButton::clicked, this,
            [this] { choose(core::LoginButton::Production); });
    connect(m_maintenance, &QPushButton::clicked, this,
            [this] { choose(core::LoginButton::Maintenance); });
    connect(m_admin, &QPushButton::clicked, this, [this] { choose(core::LoginButton::Admin); });
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto *body = new QVBoxLayout;
    body->setContentsMargins(28, 18, 28, 12);
    body->setSpacing(10);
    body->addWidget(m_login);
    body->addSpacing(6);
    body->addWidget(m_production);
    body->addWidget(m_maintenance);
    body->addWidget(m_admin);
    body->addSpacing(4);
    body->addWidget(m_cancel, 0, Qt::AlignRight);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(0);
    layout->addWidget(header);
    layout->addLayout(body);
    retranslate();
}

// Example: Admin is pressed and the configuration calls for a password, so the prompt appears.
// loginAccepts checks the answer against the configuration and the ini. A wrong answer returns
// with no message, leaving the level at None from showEvent.
void LoginDialog::choose(core::LoginButton which)
{
    if (core::loginAsksPassword(which, m_config)) {
        // A cancelled input box counts as an empty answer.
        const QString answer =
            m_ui.askText(QStringLiteral("Login"), core::messages::passwordPrompt(), QString(), true)
                .value_or(QString());
        if (!core::loginAccepts(which, answer, m_config, m_ini))
            return;
    }
    // The level is set before accept(), so it is already in the session when exec() returns.
    // Listeners to the session's level change see it while the dialog is still closing.
    m_session.setAccessLevel(core::loginLevel(which));
    accept();
}

// Maps each of the three LoginButton values to its widget. A value outside those cases falls
// through the switch and gives nullptr.
QPushButton *LoginDialog::button(core::LoginButton which) const
{
    switch (which) {
    case core::LoginButton::Production:
        return m_production;
    case core::LoginButton::Maintenance:
        return m_maintenance;
    case core::LoginButton::Admin:
        return m_admin;
    }
    return nullptr;
}

void LoginDialog::showEvent(QShowEvent *event)
{
    // Whoever was logged in is logged out as soon as the dialog opens.
    m_session.setAccessLevel(core::AccessLevel::None);
    QDialog::showEvent(event);
}

void LoginDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

// The window title and the large word stay as the fixed "Login" in every language. Only the
// remaining texts go through tr().
void LoginDialog::retranslate()
{
    setWindowTitle(QStringLiteral("Login"));
    m_title->setText(tr("Korvo - Materialmanagement"));
    m_login->setText(QStringLiteral("Login"));
    m_production->setText(tr("Produktion"));
    m_maintenance->setText(tr("Instandhaltung"));
    m_admin->setText(tr("Admin"));
    m_cancel->setText(tr("Abbrechen"));
}

} // namespace korvo::app
