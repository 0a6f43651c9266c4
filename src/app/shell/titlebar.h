#pragma once

#include <QFrame>

class QLabel;

namespace korvo::core {
class Session;
}

namespace korvo::app {

// The bar above the page area that shows the title of the current page.
class TitleBar final : public QFrame
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TitleBar)

public:
    explicit TitleBar(const core::Session &session, QWidget *parent = nullptr);

    void setTitle(const QString &title);
    QString title() const;
    // Puts a page's button at the right end of the bar; its page shows and hides it.
    void addWidget(QWidget *widget);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QLabel *m_title;
};

} // namespace korvo::app
