#pragma once

#include <QDialog>

class QTextBrowser;

namespace korvo::app {

// The built-in manual in a help window.
class HelpWindow final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HelpWindow)

public:
    explicit HelpWindow(QWidget *parent = nullptr);

    // Shows the manual at the named topic (an anchor of the manual; empty = the top).
    void showTopic(const QString &topic);
    QTextBrowser *browser() const { return m_browser; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    QTextBrowser *m_browser;
};

} // namespace korvo::app
