#pragma once

#include <QDialog>
#include <QList>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class QFormLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace korvo::core {
class Cursor;
class Database;
class UserInterface;
} // namespace korvo::core

namespace korvo::app {

// The order line "Eintrag bearbeiten" edits: the table it lies in and its Nr.
struct EditableEntry
{
    core::Database *database = nullptr;
    QString table;
    QString number;
};

// What the window needs to edit the current line of the order-form window.
struct EntryEditing
{
    // The line to edit now; nullopt hides "Eintrag bearbeiten".
    std::function<std::optional<EditableEntry>()> current;
    // True when the user may not edit lines (the refusal has been shown).
    std::function<bool()> refused;
    // Called after the edited line was written.
    std::function<void()> posted;
    core::UserInterface *ui = nullptr;
};

// The information window: a modal window with a title, a message memo and one "OK".
// Shows the database information, the program information and the details of a backlog
// line. Lines "label<tab>value" show their values aligned in one column.
class InformationWindow final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(InformationWindow)

public:
    explicit InformationWindow(QWidget *parent = nullptr);
    ~InformationWindow() override;

    void setTitle(const QString &title);
    QString title() const;
    void setLines(const QStringList &lines);
    QStringList lines() const;
    // Font of the message memo: bold or normal, in points.
    void setMessageFont(bool bold, int pointSize);

    QPlainTextEdit *memo() const { return m_memo; }
    QPushButton *okButton() const { return m_ok; }
    QPushButton *cancelButton() const { return m_cancel; }
    QPushButton *editEntryButton() const { return m_editEntry; }
    // The field of the edited line shown under its caption ("Artikel" ... "PE").
    QLineEdit *entryField(const QString &field) const;

    // Offers "Eintrag bearbeiten" while editing.current() names a line.
    void setEntryEditing(EntryEditing editing);
    // "Eintrag bearbeiten": shows the fields of the line in place of the memo, or the memo
    // again. The line is written when the window closes.
    void toggleEntry();

    void done(int result) override;

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void retranslate();
    void showLines();
    bool openEntry();
    void finishEntry();
    void showEntry(bool shown);

    QStringList m_lines;
    QLabel *m_title;
    QPlainTextEdit *m_memo;
    QPushButton *m_ok;
    QPushButton *m_cancel;
    QPushButton *m_editEntry;
    QWidget *m_entryPage;
    QFormLayout *m_entryForm;
    // One per edited field, with its caption and the text it showed when the line was read.
    struct EntryField
    {
        QString field;
        QLabel *caption = nullptr;
        QLineEdit *edit = nullptr;
        QString shown;
    };
    QList<EntryField> m_entryFields;
    EntryEditing m_editing;
    std::unique_ptr<core::Cursor> m_entry;
};

} // namespace korvo::app
