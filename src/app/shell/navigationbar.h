#pragma once

#include <QFrame>
#include <QList>

class QAction;
class QButtonGroup;
class QLabel;
class QStackedWidget;
class QToolButton;
class QVBoxLayout;

namespace korvo::core {
class Session;
}

namespace korvo::app {

class NavigationButton;

// The side navigation: the buttons of the selected panel at the top, the panel selectors
// at the bottom. Panels keep the indices of the original bar: 0 "Beenden" (selecting it
// ends the program), 1 "Auswertung", 2 "Lager", 3 "Hauptmenü".
class NavigationBar final : public QFrame
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NavigationBar)

public:
    enum Panel {
        Beenden = 0,
        Auswertung = 1,
        Lager = 2,
        Hauptmenue = 3
    };

    explicit NavigationBar(const core::Session &session, QWidget *parent = nullptr);

    // A button for the action in the panel (the action gives text, icon, state, tooltip).
    QToolButton *addButton(Panel panel, QAction *action);
    QList<QToolButton *> buttons(Panel panel) const;
    QToolButton *selector(Panel panel) const;

    void selectPanel(Panel panel);
    // Marks the buttons of these actions as the current page (none when empty).
    void markCurrent(const QList<QAction *> &actions);
    // Size of the button symbols in pixels.
    static int iconSize(const core::Session &session);
    Panel currentPanel() const { return m_current; }

signals:
    // The user selected the panel "Beenden"; the bar has gone back to "Hauptmenü".
    void quitRequested();

protected:
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void retranslate();
    void onSelector(Panel panel);

    const core::Session &m_session;
    QLabel *m_brand;
    QLabel *m_brandSub;
    QLabel *m_panelTitle;
    QStackedWidget *m_stack;
    QList<QVBoxLayout *> m_panelLayouts;
    QList<QList<NavigationButton *>> m_buttons;
    QList<NavigationButton *> m_selectors;
    Panel m_current = Hauptmenue;
};

} // namespace korvo::app
