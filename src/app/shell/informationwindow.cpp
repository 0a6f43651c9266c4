/*
 * A modal dialog with a title and a read-only memo of lines, which can switch to a form that edits
 * one order line of a database table. setEntryEditing hands in callbacks. showEvent asks current()
 * whether to offer the edit button. toggleEntry opens a filtered cursor on the line and fills the
 * fields from it. done() writes any changed fields back through that cursor before the dialog
 * ends. Apart from that, the memo lines up "label<tab>value" lines by placing one tab stop just
 * past the widest label.
 */
#include "app/shell/informationwindow.h"

#include "core/data/cursor.h"
#include "core/data/fieldinfo.h"
#include "core/data/record.h"
#include "core/shell/userinterface.h"

#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace korvo::app {

namespace {

// The fields of an order line the window edits, in the order shown.
const char *const kEntryFields[] = {"Artikel", "BESTNR", "LFIRMA", "BESTELLER", "BDATUM", "MENGE",
                                    "PREIS",   "KST",    "KOMM",   "LDATUM",    "LMENGE", "PE"};

// Gives the text a field shows in its edit. An invalid or null value gives an empty string. A date
// becomes day.month.year. A decimal keeps up to 15 significant digits with a comma as separator:
// 12.5 becomes "12,5" and 3.0 becomes "3". Anything else uses QVariant's own string form.
QString entryText(const QVariant &value, core::FieldKind kind)
{
    if (!value.isValid() || value.isNull())
        return {};
    switch (kind) {
    case core::FieldKind::Date:
        return value.toDate().toString(u"dd.MM.yyyy"_s);
    case core::FieldKind::Decimal:
        return QString::number(value.toDouble(), 'g', 15).replace(u'.', u',');
    default:
        return value.toString();
    }
}

} // namespace

InformationWindow::InformationWindow(QWidget *parent)
    : QDialog(parent)
    , m_title(new QLabel(this))
    , m_memo(new QPlainTextEdit(this))
    , m_ok(new QPushButton(this))
    , m_cancel(new QPushButton(this))
    , m_editEntry(new QPushButton(this))
    , m_entryPage(new QWidget(this))
    , m_entryForm(new QFormLayout(m_entryPage))
{
    setModal(true);
    QFont titleFont = m_title->font();
    titleFont.setPointSize(titleFont.pointSize() + 3);
    titleFont.setBold(true);
    m_title->setFont(titleFont);
    m_title->setWordWrap(true);

    m_memo->setReadOnly(true);
    m_memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_memo->setMinimumSize(m_memo->fontMetrics().averageCharWidth() * 56,
                           m_memo->fontMetrics().height() * 12);

    // OK is the default, so Enter accepts. Accept and reject both end in done(), so an open line
    // is finished whichever button or key closes the window.
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    // The window only informs: one button closes it (Escape still does too).
    m_cancel->hide();

    m_editEntry->setObjectName(u"editEntryButton"_s);
    m_editEntry->hide();
    connect(m_editEntry, &QPushButton::clicked, this, &InformationWindow::toggleEntry);
    // One caption and one line edit per name in kEntryFields, in that order. retranslate() sets
    // the captions by the same position, so the name list and the caption list must stay in step.
    for (const char *name : kEntryFields) {
        EntryField f;
        f.field = QString::fromLatin1(name);
        f.caption = new QLabel(m_entryPage);
        f.edit = new QLineEdit(m_entryPage);
        f.edit->setObjectName(f.field);
        m_entryForm->addRow(f.caption, f.edit);
        m_entryFields.append(f);
    }
    m_entryPage->hide();

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_editEntry);
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 16, 18, 14);
    layout->setSpacing(12);
    layout->addWidget(m_title);
    layout->addWidget(m_memo, 1);
    layout->addWidget(m_entryPage, 1);
    layout->addLayout(buttons);
    retranslate();
}

InformationWindow::~InformationWindow() = default;

void InformationWindow::setTitle(const QString &title)
{
    m_title->setText(title);
}

QString InformationWindow::title() const
{
    return m_title->text();
}

void InformationWindow::setLines(const QStringList &lines)
{
    m_lines = lines;
    showLines();
}

QStringList InformationWindow::lines() const
{
    return m_lines;
}

// Example: "Tabellen:\t\t5" becomes "Tabellen:\t5", because the extra tabs after the first are
// dropped. Lines with no tab pass unchanged and do not count towards the label width.
void InformationWindow::showLines()
{
    // The lines bring tabs for labels of about equal length; here one tab stop just past
    // the longest label puts every value in the same column.
    const QFontMetricsF metrics(m_memo->font());
    qreal labelWidth = 0;
    QStringList shown;
    for (const QString &line : std::as_const(m_lines)) {
        const qsizetype tab = line.indexOf(QLatin1Char('\t'));
        if (tab < 0) {
            shown.append(line);
            continue;
        }
        const QString label = line.left(tab);
        QString value = line.mid(tab);
        while (value.startsWith(QLatin1Char('\t')))
            value.remove(0, 1);
        labelWidth = std::max(labelWidth, metrics.horizontalAdvance(label));
        shown.append(label + QLatin1Char('\t') + value);
    }
    // With no tabbed line, labelWidth stays 0 and the tab stop keeps its earlier value, such as
    // the eight-x width that setMessageFont sets.
    if (labelWidth > 0)
        m_memo->setTabStopDistance(labelWidth + 3 * metrics.horizontalAdvance(QLatin1Char('x')));
    m_memo->setPlainText(shown.join(QLatin1Char('\n')));
}

// The eight-x tab stop fits the new font. It applies when no line has a tab; otherwise showLines
// replaces it, measured with the new font.
void InformationWindow::setMessageFont(bool bold, int pointSize)
{
    QFont font = m_memo->font();
    font.setBold(bold);
    font.setPointSize(pointSize);
    m_memo->setFont(font);
    m_memo->setTabStopDistance(QFontMetricsF(font).horizontalAdvance(QLatin1Char('x')) * 8);
    showLines();
}

// The name is compared without regard to case, so "menge" finds the MENGE edit. Any name outside
// kEntryFields gives nullptr.
QLineEdit *InformationWindow::entryField(const QString &field) const
{
    for (const EntryField &f : m_entryFields) {
        if (f.field.compare(field, Qt::CaseInsensitive) == 0)
            return f.edit;
    }
    return nullptr;
}

void InformationWindow::setEntryEditing(EntryEditing editing)
{
    m_editing = std::move(editing);
}

// The button is decided afresh at each showing. It appears only while a current() callback is set
// and that callback names a line at that moment.
void InformationWindow::showEvent(QShowEvent *event)
{
    m_editEntry->setVisible(m_editing.current && m_editing.current().has_value());
    QDialog::showEvent(event);
}

// There are three cases. If the form is showing, the memo comes back. If a line is already open
// from an earlier click, the form is shown again without reading the line again. Otherwise the
// refusal check runs first, and only then is the line read.
void InformationWindow::toggleEntry()
{
    if (m_entryPage->isVisible()) {
        showEntry(false);
        return;
    }
    if (m_entry) {
        showEntry(true);
        return;
    }
    if (m_editing.refused && m_editing.refused())
        return;
    if (openEntry())
        showEntry(true);
}

// Finds the line whose Nr equals the entry's number through a cursor filtered to that value. On
// success the cursor is kept in edit state. On any failure nothing is kept, and the cursor's error
// is shown when it has one and a user interface was given.
bool InformationWindow::openEntry()
{
    if (!m_editing.current)
        return false;
    const std::optional<EditableEntry> entry = m_editing.current();
    if (!entry || !entry->database)
        return false;
    auto cursor = std::make_unique<core::Cursor>(*entry->database, entry->table);
    const QString number = entry->number;
    cursor->setFilter(
        [number](const core::Record &r) { return r.value(u"Nr").toString() == number; });
    // All three steps must succeed: open the table, reach a first row that matches, and put it
    // into edit state. The order matters because edit works on the current row.
    if (!cursor->open() || !cursor->first() || !cursor->edit()) {
        if (m_editing.ui && !cursor->lastError().isEmpty())
            m_editing.ui->showWarning(cursor->lastError());
        return false;
    }
    const core::TableInfo &layout = cursor->layout();
    for (EntryField &f : m_entryFields) {
        const int i = layout.indexOf(f.field);
        // Older tables lack Besteller, Komm or KST.
        f.caption->setVisible(i >= 0);
        f.edit->setVisible(i >= 0);
        // shown keeps exactly the text put into the edit. finishEntry compares against it to tell
        // which fields the user changed, so untouched fields are never written back.
        f.shown = i >= 0 ? entryText(cursor->value(f.field), layout.fields.at(i).kind) : QString();
        f.edit->setText(f.shown);
    }
    // The cursor stays open in edit state until finishEntry. While it is held, toggleEntry shows
    // the form without reading the line again.
    m_entry = std::move(cursor);
    return true;
}

// The cursor is moved out of m_entry first, so a second call, or a close without an open line,
// does nothing. Only fields that are visible and whose text differs from what was read are set.
// For example, a MENGE still reading "5" is not written again.
void InformationWindow::finishEntry()
{
    if (!m_entry)
        return;
    std::unique_ptr<core::Cursor> cursor = std::move(m_entry);
    showEntry(false);
    // A cursor no longer in edit state has nothing to write, so the line is left alone.
    if (cursor->state() != core::Cursor::State::Edit)
        return;
    for (const EntryField &f : std::as_const(m_entryFields)) {
        if (f.edit->isHidden())
            continue;
        if (f.edit->text() == f.shown)
            continue;
        if (!cursor->setValue(f.field, f.edit->text())) {
            // A value the field cannot take: the line stays as it was.
            if (m_editing.ui)
                m_editing.ui->showWarning(cursor->lastError());
            cursor->cancel();
            return;
        }
    }
    // A failed post cancels the whole edit, not just one field. posted runs only after a
    // successful post.
    if (!cursor->post()) {
        if (m_editing.ui)
            m_editing.ui->showWarning(cursor->lastError());
        cursor->cancel();
        return;
    }
    if (m_editing.posted)
        m_editing.posted();
}

void InformationWindow::showEntry(bool shown)
{
    m_entryPage->setVisible(shown);
    m_memo->setVisible(!shown);
}

// Every way of closing reaches this: OK, Abbrechen and Escape. An open line is therefore written,
// or cancelled on error, before the dialog returns from exec().
void InformationWindow::done(int result)
{
    finishEntry();
    QDialog::done(result);
}

void InformationWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void InformationWindow::retranslate()
{
    m_ok->setText(tr("OK"));
    m_cancel->setText(tr("Abbrechen"));
    m_editEntry->setText(tr("Eintrag bearbeiten"));
    const QStringList captions = {tr("Artikel:"),     tr("Bestellnummer:"), tr("Lieferant:"),
                                  tr("Besteller:"),   tr("Bestelldatum:"),  tr("Bestellmenge:"),
                                  tr("Einzelpreis:"), tr("Kostenstelle:"),  tr("Komm.:"),
                                  tr("Lieferdatum:"), tr("Liefermenge:"),   tr("Preis pro::")};
    // Captions are matched to fields by position. Bounding by both sizes keeps a shorter list from
    // indexing past its end.
    for (int i = 0; i < m_entryFields.size() && i < captions.size(); ++i)
        m_entryFields[i].caption->setText(captions.at(i));
}

} // namespace korvo::app
