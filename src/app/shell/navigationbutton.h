#pragma once

#include <QToolButton>

namespace korvo::app {

// A button of the side navigation, drawn in the bar's own colours: a rounded highlight
// under the mouse, an accent stripe at the left for the current page and an accent
// background for the checked panel selector. It draws itself rather than through a style
// sheet, which would make every widget of the bar go through the style sheet engine.
class NavigationButton final : public QToolButton
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NavigationButton)
    // Whether the button stands for the page on show.
    Q_PROPERTY(bool current READ isCurrent WRITE setCurrent)

public:
    enum class Kind {
        Page,    // opens a page or runs a command
        Selector // selects a panel of buttons
    };

    explicit NavigationButton(Kind kind, QWidget *parent = nullptr);

    bool isCurrent() const { return m_current; }
    void setCurrent(bool current);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    // Enter presses the button as Space does: a keyboard user reaches the bar with Tab and
    // expects the key that opens everything else.
    void keyPressEvent(QKeyEvent *event) override;

private:
    const Kind m_kind;
    bool m_current = false;
};

} // namespace korvo::app
