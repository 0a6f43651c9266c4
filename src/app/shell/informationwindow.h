#pragma once

#include <QDialog>
#include <QStringList>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace korvo::app {

// The information window: a modal window with a title, a message memo and one "OK".
// Shows the database information, the program information and the details of a backlog
// line. Lines "label<tab>value" show their values aligned in one column.
class InformationWindow final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(InformationWindow)

public:
    explicit InformationWindow(QWidget *parent = nullptr);

    void setTitle(const QString &title);
    QString title() const;
    void setLines(const QStringList &lines);
    QStringList lines() const;
    // Font of the message memo: bold or normal, in points.
    void setMessageFont(bool bold, int pointSize);

    QPlainTextEdit *memo() const { return m_memo; }
    QPushButton *okButton() const { return m_ok; }
    QPushButton *cancelButton() const { return m_cancel; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    void showLines();

    QStringList m_lines;
    QLabel *m_title;
    QPlainTextEdit *m_memo;
    QPushButton *m_ok;
    QPushButton *m_cancel;
};

} // namespace korvo::app
