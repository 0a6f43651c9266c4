#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace korvo::app {

// Binds the editors of a form to the fields of one record by field name. Showing a record
// fills every editor from the reader; typing marks a field, and its text goes to the writer
// when the field is left (or Enter, a choice, a pick puts it there) and before any command
// (storeAll). A text the writer refuses stays marked and the editor shows it in red, so that
// it is reported once and the cursor can be put back into it.
//
// The binder knows nothing of the record itself: the page passes the reader and writer, and
// may gate the user's changes (for example to start editing the record, or to ignore typing
// while there is no record).
class FieldBinder final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FieldBinder)

public:
    // The text a field shows for the current record.
    using Reader = std::function<QString(const QString &field)>;
    // Writes a field's text into the record; false when the record refuses it.
    using Writer = std::function<bool(const QString &field, const QString &text)>;
    // Called on each change the user makes to a field; false ignores the change.
    using EditGate = std::function<bool(const QString &field)>;

    // How a combo box takes a choice.
    enum class Choice {
        StoredAtOnce, // a chosen entry marks the field and is written at once
        LeftToOwner,  // the owner reacts to the choice (markEdited, store)
    };

    FieldBinder(Reader reader, Writer writer, QObject *parent = nullptr);
    ~FieldBinder() override;

    void setEditGate(EditGate gate) { m_gate = std::move(gate); }

    void bind(const QString &field, QLineEdit *edit);
    void bind(const QString &field, QComboBox *combo, Choice choice = Choice::StoredAtOnce);
    // A memo is written when it loses the focus.
    void bind(const QString &field, QPlainTextEdit *memo);
    // A check box shows the field as checked when its text is checkedText, and writes
    // checkedText or uncheckedText when clicked.
    void bind(const QString &field, QCheckBox *box,
              const QString &checkedText = QStringLiteral("1"),
              const QString &uncheckedText = QStringLiteral("0"));

    // Field names match without regard to case.
    QStringList fields() const;
    QWidget *widget(const QString &field) const;
    // The field edited by a widget (a combo box's line edit counts as the combo box).
    std::optional<QString> fieldOf(const QObject *widget) const;
    QString text(const QString &field) const;

    // Every field from the reader, unmarked and valid.
    void loadAll();
    // One field from the reader, unmarked and valid.
    void load(const QString &field);
    // Every editor emptied (for a page without record); the marks stay as they are.
    void clearAll();
    // The text the field shows now counts as unchanged (after the owner filled it).
    void takeAsLoaded(const QString &field);

    // Shows a text without marking the field.
    void show(const QString &field, const QString &text);
    // Shows a text as if the user had typed it and writes it; false when refused.
    bool put(const QString &field, const QString &text);
    void markEdited(const QString &field);
    bool isEdited(const QString &field) const;

    // Writes a marked field; false (and the field shown invalid) when the writer refuses it.
    bool store(const QString &field);
    // Writes every marked field in binding order; the first field refused, if any.
    std::optional<QString> storeAll();
    // Forgets every mark, the invalid ones as well.
    void discardEdits();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Binding
    {
        QString field;
        QLineEdit *edit = nullptr;
        QComboBox *combo = nullptr;
        QPlainTextEdit *memo = nullptr;
        QCheckBox *check = nullptr;
        QString checkedText;
        QString uncheckedText;
        QString loaded;
        bool edited = false;

        QWidget *widget() const;
    };

    Binding *find(const QString &field);
    const Binding *find(const QString &field) const;
    Binding &add(const QString &field, QWidget *widget);
    QString textOf(const Binding &b) const;
    void showIn(Binding &b, const QString &text);
    void changed(const QString &field);
    bool store(Binding &b);
    void markInvalid(Binding &b, bool invalid);

    Reader m_reader;
    Writer m_writer;
    EditGate m_gate;
    QList<Binding> m_bindings;
};

} // namespace korvo::app
