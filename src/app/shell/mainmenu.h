#pragma once

#include <QList>
#include <QObject>

class QAction;
class QActionGroup;
class QMenu;
class QMenuBar;

namespace korvo::app {

class CommandTable;

// The main menu: builds the menus and their entries as commands of the command table.
class MainMenu final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MainMenu)

public:
    MainMenu(QMenuBar &bar, CommandTable &commands, QObject *parent = nullptr);

    // Puts the check mark on the entry of language 1..3.
    void setLanguageChecked(int sprache);
    QMenu *menu(const QString &sourceTitle) const;
    QList<QMenu *> menus() const { return m_menus; }

    void retranslate();

private:
    QMenu *addMenu(const char *title);

    QMenuBar &m_bar;
    QList<QMenu *> m_menus;
    QList<const char *> m_titles;
    QAction *m_login = nullptr;
    QActionGroup *m_languages = nullptr;
    QList<QAction *> m_languageActions;
};

} // namespace korvo::app
