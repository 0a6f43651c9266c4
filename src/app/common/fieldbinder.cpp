/*
 * Keeps a form's editors and one record's fields in step, with the text going through the reader
 * and writer callbacks. Each bind overload adds a Binding and connects the editor's user signals:
 * typing calls changed(), which marks the field, and leaving, Enter, a choice or a click calls
 * store(), which passes a marked field's text to the writer. showIn() fills editors with their
 * signals blocked, so loading never counts as a change. Each Binding keeps the text last loaded or
 * stored, which changed() compares against and store() updates, and whether the field is marked.
 */
#include "app/common/fieldbinder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>

using namespace Qt::StringLiterals;

namespace korvo::app {

QWidget *FieldBinder::Binding::widget() const
{
    // Exactly one editor pointer is set per binding, so the first non-null one is the editor.
    if (edit)
        return edit;
    if (combo)
        return combo;
    if (memo)
        return memo;
    return check;
}

FieldBinder::FieldBinder(Reader reader, Writer writer, QObject *parent)
    : QObject(parent)
    , m_reader(std::move(reader))
    , m_writer(std::move(writer))
{ }

FieldBinder::~FieldBinder() = default;

// --- binding -------------------------------------------------------------------------------

FieldBinder::Binding &FieldBinder::add(const QString &field, QWidget *widget)
{
    // Removal on destruction matches the field name exactly, while find() ignores case; two
    // bindings differing only in case are both dropped.
    Q_ASSERT(widget);
    Binding b;
    b.field = field;
    m_bindings.append(b);
    connect(widget, &QObject::destroyed, this, [this, field] {
        m_bindings.removeIf([&field](const Binding &binding) { return binding.field == field; });
    });
    // The reference is only valid until the next append to m_bindings; each bind() sets the editor
    // pointer on it at once.
    return m_bindings.last();
}

void FieldBinder::bind(const QString &field, QLineEdit *edit)
{
    add(field, edit).edit = edit;
    // textEdited comes only from the user, never from setText, so loading does not mark the field.
    connect(edit, &QLineEdit::textEdited, this, [this, field] { changed(field); });
    connect(edit, &QLineEdit::editingFinished, this, [this, field] { store(field); });
}

void FieldBinder::bind(const QString &field, QComboBox *combo, Choice choice)
{
    add(field, combo).combo = combo;
    // With LeftToOwner the binder connects nothing; the owner has to call markEdited() and store()
    // itself.
    if (choice == Choice::LeftToOwner)
        return;
    if (combo->isEditable()) {
        connect(combo->lineEdit(), &QLineEdit::textEdited, this, [this, field] { changed(field); });
        connect(combo->lineEdit(), &QLineEdit::editingFinished, this,
                [this, field] { store(field); });
    }
    // Picking an entry marks and writes at once, for fixed and editable lists alike.
    connect(combo, &QComboBox::activated, this, [this, field] {
        changed(field);
        store(field);
    });
}

void FieldBinder::bind(const QString &field, QPlainTextEdit *memo)
{
    add(field, memo).memo = memo;
    // A memo has no "editing finished": leaving it writes it.
    memo->installEventFilter(this);
    // textChanged also fires on setPlainText; showIn() blocks the memo's signals, so only user
    // edits reach changed().
    connect(memo, &QPlainTextEdit::textChanged, this, [this, field] { changed(field); });
}

void FieldBinder::bind(const QString &field, QCheckBox *box, const QString &checkedText,
                       const QString &uncheckedText)
{
    Binding &b = add(field, box);
    b.check = box;
    b.checkedText = checkedText;
    b.uncheckedText = uncheckedText;
    // clicked is emitted only by the user or click(), not by setChecked().
    connect(box, &QCheckBox::clicked, this, [this, field] {
        changed(field);
        store(field);
    });
}

bool FieldBinder::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut) {
        for (Binding &b : m_bindings) {
            if (b.memo && b.memo == watched)
                store(b);
        }
    }
    // The event is passed on, so the memo still handles its own focus change.
    return QObject::eventFilter(watched, event);
}

// --- looking up ----------------------------------------------------------------------------

FieldBinder::Binding *FieldBinder::find(const QString &field)
{
    for (Binding &b : m_bindings) {
        // The first binding whose name matches, ignoring case, wins.
        if (b.field.compare(field, Qt::CaseInsensitive) == 0)
            return &b;
    }
    return nullptr;
}

const FieldBinder::Binding *FieldBinder::find(const QString &field) const
{
    return const_cast<FieldBinder *>(this)->find(field);
}

QStringList FieldBinder::fields() const
{
    QStringList names;
    for (const Binding &b : m_bindings)
        names.append(b.field);
    return names;
}

QWidget *FieldBinder::widget(const QString &field) const
{
    const Binding *b = find(field);
    return b ? b->widget() : nullptr;
}

std::optional<QString> FieldBinder::fieldOf(const QObject *widget) const
{
    for (const Binding &b : m_bindings) {
        // A combo box's own line edit has focus and emits events, so it is taken as the combo box.
        if (b.widget() == widget
            || (b.combo && b.combo->lineEdit() && b.combo->lineEdit() == widget))
            return b.field;
    }
    return std::nullopt;
}

QString FieldBinder::text(const QString &field) const
{
    const Binding *b = find(field);
    return b ? textOf(*b) : QString();
}

QString FieldBinder::textOf(const Binding &b) const
{
    if (b.edit)
        return b.edit->text();
    if (b.combo)
        return b.combo->currentText();
    if (b.memo)
        return b.memo->toPlainText();
    // A check box never shows the reader's text itself: it yields checkedText or uncheckedText, so
    // loaded holds one of those.
    return b.check->isChecked() ? b.checkedText : b.uncheckedText;
}

// --- showing -------------------------------------------------------------------------------

void FieldBinder::showIn(Binding &b, const QString &text)
{
    if (b.edit) {
        const QSignalBlocker block(b.edit);
        b.edit->setText(text);
        // The start of a long text stays visible rather than its end.
        b.edit->setCursorPosition(0);
    } else if (b.combo) {
        const QSignalBlocker block(b.combo);
        // A fixed list gets the record's value as an entry of its own.
        if (!b.combo->isEditable() && b.combo->findText(text) < 0)
            b.combo->addItem(text);
        b.combo->setCurrentText(text);
    } else if (b.memo) {
        const QSignalBlocker block(b.memo);
        b.memo->setPlainText(text);
    } else {
        const QSignalBlocker block(b.check);
        // Anything other than exactly checkedText, empty included, shows as unchecked.
        b.check->setChecked(text == b.checkedText);
    }
}

void FieldBinder::loadAll()
{
    for (Binding &b : m_bindings) {
        showIn(b, m_reader(b.field));
        // loaded is what the editor shows after filling, not the reader's text, so a later
        // comparison in changed() compares like with like.
        b.loaded = textOf(b);
        b.edited = false;
        markInvalid(b, false);
    }
}

void FieldBinder::load(const QString &field)
{
    if (Binding *b = find(field)) {
        showIn(*b, m_reader(b->field));
        b->loaded = textOf(*b);
        b->edited = false;
        markInvalid(*b, false);
    }
}

void FieldBinder::clearAll()
{
    // loaded and edited are left alone, so a marked field stays marked.
    for (Binding &b : m_bindings)
        showIn(b, QString());
}

void FieldBinder::takeAsLoaded(const QString &field)
{
    if (Binding *b = find(field))
        b->loaded = textOf(*b);
}

void FieldBinder::show(const QString &field, const QString &text)
{
    if (Binding *b = find(field))
        showIn(*b, text);
}

// --- editing -------------------------------------------------------------------------------

void FieldBinder::changed(const QString &field)
{
    Binding *b = find(field);
    if (!b)
        return;
    // Typing a field back to what it showed is no change.
    if (!b->edited && textOf(*b) == b->loaded)
        return;
    // The gate is asked on every change of a field that differs or is already marked; refusing
    // leaves the mark as it was.
    if (m_gate && !m_gate(b->field))
        return;
    b->edited = true;
}

bool FieldBinder::put(const QString &field, const QString &text)
{
    Binding *b = find(field);
    if (!b)
        return false;
    showIn(*b, text);
    // The edit gate is not asked here, so a program-side put is written even when the user's
    // typing would be ignored.
    b->edited = true;
    return store(*b);
}

void FieldBinder::markEdited(const QString &field)
{
    if (Binding *b = find(field))
        b->edited = true;
}

bool FieldBinder::isEdited(const QString &field) const
{
    const Binding *b = find(field);
    return b && b->edited;
}

bool FieldBinder::store(Binding &b)
{
    // An unmarked field counts as written without calling the writer.
    if (!b.edited)
        return true;
    const QString text = textOf(b);
    if (!m_writer(b.field, text)) {
        // The field stays marked, so the next storeAll() or leaving it tries again.
        markInvalid(b, true);
        return false;
    }
    b.loaded = text;
    b.edited = false;
    markInvalid(b, false);
    return true;
}

bool FieldBinder::store(const QString &field)
{
    Binding *b = find(field);
    return b && store(*b);
}

std::optional<QString> FieldBinder::storeAll()
{
    for (Binding &b : m_bindings) {
        if (!store(b))
            return b.field;
    }
    return std::nullopt;
}

void FieldBinder::discardEdits()
{
    for (Binding &b : m_bindings) {
        // The editors keep their texts; only a later load shows the record's values again.
        b.edited = false;
        markInvalid(b, false);
    }
}

void FieldBinder::markInvalid(Binding &b, bool invalid)
{
    QWidget *w = b.widget();
    // The property records the state, so the widget's style sheet is only touched when the state
    // changes.
    if (w->property("invalid").toBool() == invalid)
        return;
    w->setProperty("invalid", invalid);
    // Setting or clearing the widget's own style sheet replaces whatever it had.
    w->setStyleSheet(invalid ? u"background: #fde2e1;"_s : QString());
}

} // namespace korvo::app
