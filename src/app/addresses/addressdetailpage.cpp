/*
 * Builds the form for one address: line edits kept by table field name in m_fields, a radio group
 * for the category, a plain-text notes editor, and a tool bar whose buttons, like the pictures at
 * the end of two fields, call back into the AddressBook. Data comes in through load(), which
 * copies the cursor's current record into the editors. It goes out through values(), as a record
 * copy, or through storeInto(), into the cursor's edit buffer, so the editors hold a copy until
 * the book writes it. The category travels as a letter that is matched to the radio button whose
 * group id is the AddressCategory value. prepareShow() rebuilds the tab chain and the fonts on
 * each showing, and retranslate() sets every caption, so it depends on the labels, buttons and
 * actions the constructor makes first.
 */
#include "app/addresses/addressdetailpage.h"

#include "app/addresses/addressbook.h"
#include "app/addresses/toolbarfit.h"
#include "app/shell/theme.h"
#include "core/addresses/addresscategory.h"
#include "core/addresses/addressfields.h"
#include "core/data/cursor.h"
#include "core/data/record.h"
#include "core/shell/session.h"

#include <QAction>
#include <QButtonGroup>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;

namespace korvo::app {

namespace {

// The table fields shown in line editors, in the order of the page.
const QStringList &lineFields()
{
    // m_fields is filled from this list, and load, values and storeInto walk m_fields, so a name
    // added here is read and written with no other change; it still has to be placed in the grid
    // and named in setTabChain by hand.
    static const QStringList fields = {
        u"Lieferant"_s, u"Strasse"_s,  u"PLZ"_s,       u"Ort"_s,   u"Tel"_s,      u"Fax"_s,
        u"Email"_s,     u"Kundennr"_s, u"Ansprechp"_s, u"Mobil"_s, u"homepage"_s, u"LieferantNr"_s,
    };
    return fields;
}

} // namespace

// retranslate runs last because it writes to every label, tool button and picture action made
// here, and it finds the tool buttons by their object names.
AddressDetailPage::AddressDetailPage(AddressBook &book, QWidget *parent)
    : QWidget(parent)
    , m_book(book)
    , m_toolBar(new QToolBar(this))
    , m_categoryBox(new QGroupBox(this))
    , m_categoryGroup(new QButtonGroup(this))
    , m_memoBox(new QGroupBox(this))
    , m_memo(new QPlainTextEdit(this))
{
    setObjectName(u"addressDetailPage"_s);

    // Tool bar: the round "zurück" saves as well.
    m_toolBar->setObjectName(u"addressDetailToolBar"_s);
    m_toolBar->setMovable(false);
    m_toolBar->setIconSize(QSize(18, 18));
    // addTool files each button in m_tools under its object name, which is the key retranslate's
    // table uses to caption it.
    m_backButton = addTool(u"backButton"_s, "go-previous-symbolic");
    m_toolBar->addSeparator();
    QToolButton *save = addTool(u"saveButton"_s, "document-save-symbolic");
    QToolButton *cancel = addTool(u"cancelButton"_s, "process-stop-symbolic");
    QToolButton *copy = addTool(u"copyButton"_s, "edit-copy-symbolic");
    QToolButton *clearNotes = addTool(u"clearNotesButton"_s, "edit-clear-symbolic");
    QToolButton *deleteAll = addTool(u"deleteButton"_s, "user-trash-symbolic");
    m_toolBar->addSeparator();
    QToolButton *mail = addTool(u"mailButton"_s, "mail-send-symbolic");
    QToolButton *homepage = addTool(u"homepageButton"_s, "web-browser-symbolic");
    connect(m_backButton, &QToolButton::clicked, this, [this] { m_book.save(); });
    connect(save, &QToolButton::clicked, this, [this] { m_book.save(); });
    connect(cancel, &QToolButton::clicked, this, [this] { m_book.cancelEdit(); });
    connect(copy, &QToolButton::clicked, this, [this] { m_book.copyBlock(); });
    connect(clearNotes, &QToolButton::clicked, this, [this] { m_book.clearNotes(); });
    connect(deleteAll, &QToolButton::clicked, this, [this] { m_book.deleteAddress(); });
    connect(mail, &QToolButton::clicked, this, [this] { m_book.sendMail(); });
    connect(homepage, &QToolButton::clicked, this, [this] { m_book.openHomepage(); });

    // The editors are only created and registered here; the grid below places each one by name,
    // after the labels have been made for them.
    for (const QString &name : lineFields())
        addField(name);
    // Only these two editors are filtered: a double-click in either one opens mail or the homepage
    // (see eventFilter).
    field(u"Email"_s)->installEventFilter(this);
    field(u"homepage"_s)->installEventFilter(this);
    // The small pictures at the end of the two fields do what the tool buttons do.
    m_mailAction = field(u"Email"_s)
                       ->addAction(theme::icon(u"mail-send-symbolic"_s, theme::kAccent, 16),
                                   QLineEdit::TrailingPosition);
    m_mailAction->setObjectName(u"mailPicture"_s);
    connect(m_mailAction, &QAction::triggered, this, [this] { m_book.sendMail(); });
    m_homepageAction = field(u"homepage"_s)
                           ->addAction(theme::icon(u"web-browser-symbolic"_s, theme::kAccent, 16),
                                       QLineEdit::TrailingPosition);
    m_homepageAction->setObjectName(u"homepagePicture"_s);
    connect(m_homepageAction, &QAction::triggered, this, [this] { m_book.openHomepage(); });

    // Every label also goes into m_labels so applyFonts can give all of them the large font; the
    // buddy gives the label's shortcut to its editor.
    auto label = [this](QLineEdit *buddy) {
        auto *l = new QLabel(this);
        l->setBuddy(buddy);
        m_labels.append(l);
        return l;
    };
    m_firmaLabel = label(field(u"Lieferant"_s));
    m_strasseLabel = label(field(u"Strasse"_s));
    // The "PLZ/Ort" label shares one line with two editors, and its buddy is the post code.
    m_plzOrtLabel = label(field(u"PLZ"_s));
    m_telLabel = label(field(u"Tel"_s));
    m_faxLabel = label(field(u"Fax"_s));
    m_emailLabel = label(field(u"Email"_s));
    m_kundennrLabel = label(field(u"Kundennr"_s));
    m_ansprechpLabel = label(field(u"Ansprechp"_s));
    m_mobilLabel = label(field(u"Mobil"_s));
    m_homepageLabel = label(field(u"homepage"_s));
    m_lieferantNrLabel = label(field(u"LieferantNr"_s));

    auto *plzOrt = new QHBoxLayout;
    plzOrt->setContentsMargins(0, 0, 0, 0);
    // Room for a post code of a few characters; the town gets the rest of the line.
    field(u"PLZ"_s)->setMaximumWidth(field(u"PLZ"_s)->fontMetrics().horizontalAdvance(u"00000000"_s)
                                     + 12);
    plzOrt->addWidget(field(u"PLZ"_s));
    plzOrt->addWidget(field(u"Ort"_s), 1);

    // Four columns: label and editor on the left, label and editor on the right. The company spans
    // columns 1 to 3, and columns 1 and 3 share the extra width equally.
    auto *form = new QGridLayout;
    form->setHorizontalSpacing(12);
    form->setVerticalSpacing(6);
    int row = 0;
    form->addWidget(m_firmaLabel, row, 0);
    form->addWidget(field(u"Lieferant"_s), row, 1, 1, 3);
    ++row;
    form->addWidget(m_strasseLabel, row, 0);
    form->addWidget(field(u"Strasse"_s), row, 1);
    form->addWidget(m_kundennrLabel, row, 2);
    form->addWidget(field(u"Kundennr"_s), row, 3);
    ++row;
    form->addWidget(m_plzOrtLabel, row, 0);
    form->addLayout(plzOrt, row, 1);
    form->addWidget(m_ansprechpLabel, row, 2);
    form->addWidget(field(u"Ansprechp"_s), row, 3);
    ++row;
    form->addWidget(m_telLabel, row, 0);
    form->addWidget(field(u"Tel"_s), row, 1);
    form->addWidget(m_mobilLabel, row, 2);
    form->addWidget(field(u"Mobil"_s), row, 3);
    ++row;
    form->addWidget(m_faxLabel, row, 0);
    form->addWidget(field(u"Fax"_s), row, 1);
    form->addWidget(m_lieferantNrLabel, row, 2);
    form->addWidget(field(u"LieferantNr"_s), row, 3);
    ++row;
    form->addWidget(m_emailLabel, row, 0);
    form->addWidget(field(u"Email"_s), row, 1);
    form->addWidget(m_homepageLabel, row, 2);
    form->addWidget(field(u"homepage"_s), row, 3);
    form->setColumnStretch(1, 1);
    form->setColumnStretch(3, 1);

    // The category radio group: H, S, K, D; none checked for an address without category.
    m_categoryBox->setObjectName(u"categoryBox"_s);
    auto *categories = new QHBoxLayout(m_categoryBox);
    // Each radio button's group id is the integer value of its AddressCategory, which category()
    // and setCategory() convert back. The filter is what lets Tab enter the group at the checked
    // button.
    for (core::AddressCategory c : core::assignableCategories()) {
        auto *radio = new QRadioButton(m_categoryBox);
        radio->setObjectName(u"category"_s + core::categoryInfo(c).filterValue);
        m_categoryGroup->addButton(radio, int(c));
        radio->installEventFilter(this);
        categories->addWidget(radio);
    }
    categories->addStretch();

    m_memo->setObjectName(u"notes"_s);
    // Tab leaves the notes like any other field.
    m_memo->setTabChangesFocus(true);
    auto *memoLayout = new QVBoxLayout(m_memoBox);
    memoLayout->addWidget(m_memo);

    auto *content = new QVBoxLayout;
    content->setContentsMargins(8, 8, 8, 8);
    content->setSpacing(10);
    content->addLayout(form);
    content->addWidget(m_categoryBox);
    // The notes box gets stretch 1, so any extra height goes to the notes rather than to the form.
    content->addWidget(m_memoBox, 1);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_toolBar);
    layout->addLayout(content, 1);

    setTabChain();
    // The page takes the focus when shown ("no control has the focus") but is no tab stop.
    setFocusPolicy(Qt::NoFocus);
    applyFonts();
    retranslate();
}

// Editors are found again only through m_fields; field() returns nullptr for a name that was never
// added.
QLineEdit *AddressDetailPage::addField(const QString &name)
{
    auto *edit = new QLineEdit(this);
    edit->setObjectName(name);
    m_fields.insert(name, edit);
    return edit;
}

QToolButton *AddressDetailPage::addTool(const QString &objectName, const char *icon)
{
    auto *button = new QToolButton(m_toolBar);
    button->setObjectName(objectName);
    button->setAutoRaise(true);
    button->setIcon(theme::icon(QString::fromLatin1(icon), theme::kText, 18));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_toolBar->addWidget(button);
    m_tools.insert(objectName, button);
    return button;
}

QLineEdit *AddressDetailPage::field(const QString &name) const
{
    return m_fields.value(name);
}

QToolButton *AddressDetailPage::button(const QString &objectName) const
{
    return m_tools.value(objectName);
}

// Each editor is limited to its field's width from the record layout. For example, a field of
// width 40 allows 40 characters. When the record is invalid or the layout has no width, the limit
// is 32767.
void AddressDetailPage::load(const core::Cursor &addresses)
{
    const core::Record &r = addresses.record();
    for (auto it = m_fields.constBegin(); it != m_fields.constEnd(); ++it) {
        const core::FieldInfo *info = r.isValid() ? r.layout().field(it.key()) : nullptr;
        // The editor takes no more than the field holds: nothing is cut silently.
        it.value()->setMaxLength(info && info->width > 0 ? info->width : 32767);
        it.value()->setText(r.text(it.key()));
        it.value()->setCursorPosition(0);
    }
    // The notes and the category are not in m_fields; they go to the notes editor and the radio
    // group.
    m_memo->setPlainText(r.text(u"Memo"));
    setCategory(r.text(u"Zuordnung"));
}

// Starting from the current record keeps the values of fields the page does not show. Only when
// the cursor has no valid record is a new record built on the cursor's layout.
core::Record AddressDetailPage::values(const core::Cursor &addresses) const
{
    core::Record r = addresses.record();
    if (!r.isValid())
        r = core::Record(std::make_shared<core::TableInfo>(addresses.layout()));
    for (auto it = m_fields.constBegin(); it != m_fields.constEnd(); ++it)
        r.setValue(it.key(), it.value()->text());
    r.setValue(u"Memo", m_memo->toPlainText());
    const QString letter = category();
    // No checked category is written as a null value, not as an empty string; storeInto does the
    // same.
    r.setValue(u"Zuordnung", letter.isEmpty() ? QVariant() : QVariant(letter));
    return r;
}

// Writing stops at the first value the cursor refuses, and values written before it stay in the
// edit buffer. The fields go in the hash's order, not the page's order.
bool AddressDetailPage::storeInto(core::Cursor &addresses) const
{
    for (auto it = m_fields.constBegin(); it != m_fields.constEnd(); ++it) {
        if (!addresses.setValue(it.key(), it.value()->text()))
            return false;
    }
    if (!addresses.setValue(u"Memo", m_memo->toPlainText()))
        return false;
    const QString letter = category();
    return addresses.setValue(u"Zuordnung", letter.isEmpty() ? QVariant() : QVariant(letter));
}

// checkedId is -1 when no button is checked, which gives the empty string.
QString AddressDetailPage::category() const
{
    const int id = m_categoryGroup->checkedId();
    return id < 0 ? QString() : core::categoryInfo(core::AddressCategory(id)).filterValue;
}

// When no radio button carries the category that the letter maps to, every button is cleared, so
// an address without a valid category shows none checked.
void AddressDetailPage::setCategory(const QString &letter)
{
    const core::AddressCategory c = core::categoryOfLetter(letter);
    if (QAbstractButton *b = m_categoryGroup->button(int(c))) {
        b->setChecked(true);
        return;
    }
    // No radio button checked: the group must let go of its exclusive check for a moment.
    m_categoryGroup->setExclusive(false);
    for (QAbstractButton *b : m_categoryGroup->buttons())
        b->setChecked(false);
    m_categoryGroup->setExclusive(true);
}

// The names must all be in lineFields, because each one is looked up through field(). After the
// twelve editors come the radio buttons in group order, then the notes.
void AddressDetailPage::setTabChain()
{
    // Tab goes down the left column, then down the right one, as the fields are read.
    QWidget *previous = nullptr;
    for (const QString &name :
         {u"Lieferant"_s, u"Strasse"_s, u"PLZ"_s, u"Ort"_s, u"Tel"_s, u"Fax"_s, u"Email"_s,
          u"Kundennr"_s, u"Ansprechp"_s, u"Mobil"_s, u"LieferantNr"_s, u"homepage"_s}) {
        if (previous)
            setTabOrder(previous, field(name));
        previous = field(name);
    }
    for (QAbstractButton *radio : m_categoryGroup->buttons()) {
        setTabOrder(previous, radio);
        previous = radio;
    }
    setTabOrder(previous, m_memo);
}

// The page itself takes the focus, which it can do through setFocus even with NoFocus, so no
// editor is left with a blinking cursor when the page comes back.
void AddressDetailPage::prepareShow()
{
    // Placing other pages into the main window can split the chain set at construction.
    setTabChain();
    applyFonts();
    if (QWidget *focused = focusWidget())
        focused->clearFocus();
    setFocus(Qt::OtherFocusReason);
}

// Puts the cursor into the company field, the one field save() insists on.
void AddressDetailPage::focusFirma()
{
    field(u"Lieferant"_s)->setFocus(Qt::OtherFocusReason);
}

// Example: with H, S, K, D and K checked, Tab from "homepage" reaches H first and Backtab from the
// notes reaches D; either way the filter moves the focus on to K with the same reason and swallows
// the event.
bool AddressDetailPage::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn) {
        // Tab enters the category group at the chosen category, as arrow keys go on from there.
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        const bool byTab = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason;
        auto *radio = qobject_cast<QAbstractButton *>(watched);
        QAbstractButton *checked = m_categoryGroup->checkedButton();
        // The check radio != checked stops the redirect from firing again on K itself. With
        // nothing checked, Tab simply stops at whichever radio it reaches.
        if (byTab && checked && radio && radio != checked
            && m_categoryGroup->buttons().contains(radio)) {
            checked->setFocus(reason);
            return true;
        }
    }
    // The double-click is swallowed, so the editor does not also select a word.
    if (event->type() == QEvent::MouseButtonDblClick) {
        if (watched == field(u"Email"_s)) {
            m_book.sendMail();
            return true;
        }
        if (watched == field(u"homepage"_s)) {
            m_book.openHomepage();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// A language change re-captions the page before the base class handles the event.
void AddressDetailPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

// Every caption of the form comes from AddressCaptions::current(). Only the group box title and
// the tool texts are translated here.
void AddressDetailPage::retranslate()
{
    const core::AddressCaptions c = core::AddressCaptions::current();
    m_firmaLabel->setText(c.company);
    m_strasseLabel->setText(c.street);
    m_plzOrtLabel->setText(c.postcodeTown);
    m_telLabel->setText(c.phone);
    m_faxLabel->setText(c.fax);
    m_emailLabel->setText(c.email);
    m_kundennrLabel->setText(c.customerNumber);
    m_ansprechpLabel->setText(c.contactPerson);
    m_mobilLabel->setText(c.mobile);
    m_homepageLabel->setText(c.homepage);
    m_lieferantNrLabel->setText(c.supplierNumber);
    m_memoBox->setTitle(c.notes);
    m_categoryBox->setTitle(tr("Zuordnung"));
    for (QAbstractButton *b : m_categoryGroup->buttons())
        b->setText(core::categoryCaption(core::AddressCategory(m_categoryGroup->id(b))));

    // Each name must be one that addTool registered in the constructor, because button() looks it
    // up in m_tools.
    const struct
    {
        const char *name;
        QString text;
        QString hint;
    } tools[] = {
        {"saveButton", tr("Speichern"), tr("Beenden und speichern")},
        {"cancelButton", tr("Abbrechen"), tr("Abbrechen ohne speichern")},
        {"copyButton", tr("Kopieren"), tr("Kopieren in die Windows Zwischenablage")},
        {"clearNotesButton", tr("Notizen löschen"), QString()},
        {"deleteButton", tr("Alles löschen"), tr("Gesamte Adresse löschen")},
        {"mailButton", tr("Email"), tr("Email an Adresse senden")},
        {"homepageButton", tr("Homepage"), tr("Homepage aufrufen")},
    };
    for (const auto &t : tools) {
        QToolButton *b = button(QString::fromLatin1(t.name));
        b->setText(t.text);
        // Where a hint is empty, as for "Notizen löschen", the tool tip repeats the caption.
        b->setToolTip(t.hint.isEmpty() ? t.text : t.hint);
    }
    m_backButton->setText(tr("zurück"));
    m_backButton->setToolTip(tr("zurück"));
    field(u"Email"_s)->setToolTip(tr("Sende Email an Adresse"));
    field(u"homepage"_s)->setToolTip(tr("Öffne homepage"));
    m_mailAction->setToolTip(tr("Sende Email an Adresse"));
    m_homepageAction->setToolTip(tr("Öffne homepage"));
}

// The labels get the session's large size and the tool buttons its medium size. fitToolBarButtons
// is called once the new fonts are in place.
void AddressDetailPage::applyFonts()
{
    QFont labelFont = font();
    labelFont.setPointSize(m_book.session().fontSizeLarge());
    for (QLabel *l : std::as_const(m_labels))
        l->setFont(labelFont);
    QFont toolFont = font();
    toolFont.setPointSize(m_book.session().fontSizeMedium());
    for (QToolButton *b : m_toolBar->findChildren<QToolButton *>())
        b->setFont(toolFont);
    fitToolBarButtons(*m_toolBar);
}

} // namespace korvo::app
