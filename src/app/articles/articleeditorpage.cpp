// Building the article editor: the toolbar, the fields with their captions and pick buttons,
// the right-hand views, the order box and the buttons; the page's events and its texts.

#include "app/articles/articleeditorpage.h"

#include "app/addresses/addressbook.h"
#include "app/articles/orderbox.h"
#include "app/articles/picklistpanel.h"
#include "app/common/fieldbinder.h"
#include "app/shell/informationwindow.h"
#include "app/shell/theme.h"
#include "core/articles/articlemessages.h"
#include "core/articles/articlerules.h"
#include "core/data/record.h"
#include "core/shell/desktopopener.h"
#include "core/shell/session.h"
#include "core/shell/shellmessages.h"
#include "core/shell/userinterface.h"

#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace korvo::app {

namespace ar = core::articlerules;

namespace {

// Commands of later parts of the program: present, disabled.
const QStringList kLaterCommands = {u"Entnahme"_s, u"Bild"_s, u"Barcode"_s, u"Dokumente"_s,
                                    u"MListe"_s};

} // namespace

// Builds the page and owns the core editor. The field binder gets two callbacks: one that reads a
// field's shown text through displayText, and one that writes typed text into the record, so all
// loading and storing of bound widgets goes through m_editor.
ArticleEditorPage::ArticleEditorPage(core::Installation &installation, core::Session &session,
                                     core::UserInterface &ui, PageHost &host, QWidget *parent)
    : QWidget(parent)
    , m_installation(installation)
    , m_session(session)
    , m_ui(ui)
    , m_host(host)
    , m_editor(std::make_unique<core::ArticleEditor>(installation, session, ui))
    , m_toolBar(new QToolBar(this))
    , m_gap(new QWidget(this))
    , m_fieldArea(new QWidget(this))
    , m_fields(new FieldBinder([this](const QString &field) { return displayText(field); },
                               [this](const QString &field, const QString &text) {
                                   // Typed text goes through storedText first, so a loan date
                                   // typed as "5.3.24" reaches the record as an ISO date and
                                   // blanks alone empty it. The result of setText is what this
                                   // callback hands back to the binder, so a refused text surfaces
                                   // in flush, putValue or chooseDataGroup as
                                   // m_editor->lastError().
                                   return m_editor->setText(field, storedText(field, text));
                               },
                               this))
{
    setObjectName(u"articleEditorPage"_s);
    // Read-only fields (low access level) should look it.
    setStyleSheet(
        u"QLineEdit[readOnly=\"true\"], QPlainTextEdit[readOnly=\"true\"] { background: #eceff2; }"_s);
    // Used by handleClick on a left click on a non-empty link; the program name goes to the
    // desktop opener along with the ui.
    m_openLink = [this](const QString &link) {
        return core::DesktopOpener(m_ui, m_session.programName()).openWithDesktop(link);
    };
    // A window set through setInformationWindow wins; without one, the page creates its own on
    // first use, parents it to itself and reuses it on later calls. exec() is modal, so the
    // editor's call returns only after the user closes the window.
    m_editor->setInformationSink([this](const QString &title, const QStringList &lines) {
        InformationWindow *window = m_information;
        if (!window) {
            if (!m_ownInformation)
                m_ownInformation = new InformationWindow(this);
            window = m_ownInformation;
        }
        window->setWindowTitle(m_session.programName());
        window->setTitle(title);
        window->setMessageFont(true, 9);
        window->setLines(lines);
        window->exec();
    });

    // Typing puts the record into edit state at once, as a data-bound field does; an order
    // field may be typed into while the article's own fields are read-only.
    m_fields->setEditGate([this](const QString &field) {
        // Without a record the gate refuses; with one it always answers true, also when no edit
        // state was begun because the fields are read-only.
        if (!m_editor->hasRecord())
            return false;
        // Read-only fields start no edit, but Menge, Besteller and KST (order fields) do, so a low
        // access level can still order.
        if (!m_editor->readOnly() || core::ArticleEditor::isOrderField(field))
            m_editor->beginEdit();
        return true;
    });

    // The toolbar comes first: clearPage and retranslate at the end look up every command by name
    // in m_commands and call defaultAction() on it.
    buildToolBar();

    auto *fieldGrid = new QGridLayout;
    fieldGrid->setContentsMargins(0, 0, 0, 0);
    // Eleven rows and the open order box must fit a window on a 768-pixel screen.
    fieldGrid->setVerticalSpacing(8);
    // buildFields fills rows 0 to 10 (Artikel, Gruppe, Bestnr, HFirma, LFirma, Bemerkung,
    // Lagerplatz, Maschine, Identnummer, Link, Preis), the eleven rows the spacing above is sized
    // for.
    buildFields(fieldGrid);

    // m_orderPlace only reserves room in the left column; the order box is a child of m_fieldArea
    // outside any layout, and eventFilter moves it onto the place's geometry.
    m_orderPlace = new QWidget(m_fieldArea);
    // The box scrolls with the fields it slides over.
    m_orderBox = new OrderBox(m_fieldArea);
    // Starts at the closed height; placeOrderBox later switches to the open height when access
    // control is off.
    m_orderPlace->setFixedHeight(m_orderBox->normalHeight());
    // Both filters feed the Move/Resize case of eventFilter, which keeps the box over its place.
    m_orderPlace->installEventFilter(this);
    m_fieldArea->installEventFilter(this);

    auto *left = new QVBoxLayout;
    left->addLayout(fieldGrid);
    // The stretch pushes the order box's place to the bottom of the left column.
    left->addStretch(1);
    left->addWidget(m_orderPlace);

    auto *right = new QVBoxLayout;
    // buildViews creates m_views, so it must run before the view is added to the layout.
    buildViews();
    right->addWidget(m_views);
    auto *lastOrderRow = new QHBoxLayout;
    m_lastOrderCaption = new QLabel(m_fieldArea);
    m_lastOrder = new QLabel(m_fieldArea);
    m_lastOrder->setObjectName(u"lastOrder"_s);
    lastOrderRow->addWidget(m_lastOrderCaption);
    lastOrderRow->addWidget(m_lastOrder, 1);
    right->addLayout(lastOrderRow);
    m_status = new QLabel(m_fieldArea);
    m_status->setObjectName(u"statusLine"_s);
    m_status->setMinimumHeight(24);
    m_status->setContentsMargins(6, 2, 6, 2);
    right->addWidget(m_status);
    m_picture = new QLabel(m_fieldArea);
    m_picture->setObjectName(u"picture"_s);
    m_picture->setAlignment(Qt::AlignCenter);
    m_picture->setMinimumHeight(120);
    m_picture->hide();
    // The picture takes the right column's spare height; updatePicture shows it only for a stored
    // article with a readable image.
    right->addWidget(m_picture, 1);
    right->addStretch();

    auto *main = new QHBoxLayout(m_fieldArea);
    main->setContentsMargins(0, 0, 0, 0);
    main->setSpacing(16);
    // Spare width is split 3 to 2, e.g. 500 extra pixels give 300 to the fields and 200 to the
    // views.
    main->addLayout(left, 3);
    main->addLayout(right, 2);

    m_saveButton = new QPushButton(this);
    m_saveButton->setObjectName(u"saveButton"_s);
    m_cancelButton = new QPushButton(this);
    m_cancelButton->setObjectName(u"cancelButton"_s);
    // The Save button and the Fertig command both run save(); the Cancel button and Abbrechen both
    // run cancel().
    connect(m_saveButton, &QPushButton::clicked, this, &ArticleEditorPage::save);
    connect(m_cancelButton, &QPushButton::clicked, this, &ArticleEditorPage::cancel);
    auto *bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(m_saveButton);
    bottom->addWidget(m_cancelButton);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_toolBar);
    layout->addWidget(m_gap);
    // Creates m_scroll and moves m_fieldArea into it; it has to exist before it is added below.
    buildScrolledForm();
    layout->addWidget(m_scroll, 1);
    layout->addLayout(bottom);

    // The order box.
    bindField(u"Menge"_s, m_orderBox->quantity());
    bindField(u"Besteller"_s, m_orderBox->orderer());
    bindField(u"KST"_s, m_orderBox->costCentre());
    // textEdited fires only on user typing, not on loadFields setting the text, so only real
    // typing reaches the editor.
    connect(m_orderBox->quantity(), &QLineEdit::textEdited, this,
            [this] { m_editor->orderQuantityTyped(); });
    // Whether a click on the unit caption switches between the units and stock views depends on
    // access control and level, as ar::unitCaptionToggles decides.
    connect(m_orderBox, &OrderBox::unitCaptionClicked, this, [this] {
        if (ar::unitCaptionToggles(m_session.accessControlEnabled(), m_session.accessLevel()))
            toggleUnits();
    });

    // The pick list belongs to the page, not to a layout; openPickList places it over the views
    // each time it opens.
    m_pickList = new PickListPanel(this);
    m_pickList->hide();
    connect(m_pickList, &PickListPanel::picked, this, &ArticleEditorPage::pickEntry);
    // Closing returns the focus to the field the list was opened for; a field that is not a line
    // edit gets no focus.
    connect(m_pickList, &PickListPanel::closed, this, [this] {
        if (QLineEdit *edit = lineEdit(m_pickList->field()))
            edit->setFocus(Qt::OtherFocusReason);
    });

    // Tab and Enter go down the fields, through the figures on the right, then to the
    // order box and the buttons.
    QList<QWidget *> order = {lineEdit(u"Preis"_s), m_unitsButton};
    // The stock edits follow Preis and the units button in the order ArticleViews::stockFields()
    // gives them.
    for (const QString &field : ArticleViews::stockFields())
        order.append(m_views->stockEdit(field));
    order << m_views->unitCombo() << m_views->perPiece() << m_views->perHundred()
          << m_views->dataGroup();
    for (int i = 0; i < 5; ++i)
        order.append(m_views->dataEdit(i));
    order << m_views->memo() << m_orderBox->quantity() << m_orderBox->orderer()
          << m_orderBox->costCentre() << m_saveButton << m_cancelButton;
    // Links each neighbour pair, e.g. Preis→units button, units button→first stock edit, and so
    // on; n widgets give n−1 links, ending with Save→Cancel. handleKey's focusNextChild on Enter
    // follows the same chain.
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order.at(i - 1), order.at(i));
    // Without this Tab would type a tab character into the memo and the chain would stop there.
    m_views->memo()->setTabChangesFocus(true);

    // Texts first, then everything is disabled until showRecord finds a record.
    retranslate();
    clearPage();
}

ArticleEditorPage::~ArticleEditorPage() = default;

// --- building ------------------------------------------------------------------------------

QToolButton *ArticleEditorPage::addCommand(const QString &name, const char *icon, bool later)
{
    // The action has no text yet; retranslate gives it text and tooltip by the name stored in
    // m_commands.
    auto *action =
        new QAction(theme::icon(QString::fromLatin1(icon), theme::kText, 22), QString(), this);
    action->setObjectName(name);
    m_toolBar->addAction(action);
    // The toolbar makes its own QToolButton for the action; the page keeps that button, and
    // callers reach the action through defaultAction().
    auto *button = qobject_cast<QToolButton *>(m_toolBar->widgetForAction(action));
    button->setObjectName(u"command"_s + name);
    m_commands.insert(name, button);
    // A later command starts disabled; retranslate also gives it the "Folgt in einer späteren
    // Version." tooltip unless a handler has been set for it.
    if (later)
        action->setEnabled(false);
    return button;
}

void ArticleEditorPage::buildToolBar()
{
    m_toolBar->setObjectName(u"editorToolBar"_s);
    m_toolBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    m_toolBar->setIconSize(QSize(22, 22));
    m_toolBar->setMovable(false);

    // Connects the action rather than the button, so a disabled action (read-only level, no
    // record, no handler) never runs its slot.
    const auto wire = [this](QToolButton *button, void (ArticleEditorPage::*slot)()) {
        connect(button->defaultAction(), &QAction::triggered, this, slot);
    };
    wire(addCommand(u"Fertig"_s, "document-send-symbolic", false), &ArticleEditorPage::save);
    wire(addCommand(u"Abbrechen"_s, "go-previous-symbolic", false), &ArticleEditorPage::cancel);
    wire(addCommand(u"Einheiten"_s, "view-app-grid-symbolic", false),
         &ArticleEditorPage::toggleUnits);
    wire(addCommand(u"TechDaten"_s, "view-list-bullet-symbolic", false),
         &ArticleEditorPage::toggleTechnicalData);
    wire(addCommand(u"Memo"_s, "x-office-presentation-symbolic", false),
         &ArticleEditorPage::toggleMemo);
    // Entnahme starts disabled; updateWithdrawal enables it once a withdrawal handler is set and a
    // writable record is shown.
    wire(addCommand(u"Entnahme"_s, "list-remove-symbolic", true), &ArticleEditorPage::withdraw);
    wire(addCommand(u"Loeschen"_s, "user-trash-symbolic", false), &ArticleEditorPage::remove);
    wire(addCommand(u"Copy"_s, "edit-copy-symbolic", false), &ArticleEditorPage::copyRemembered);
    // Bild, Barcode and Dokumente get no slot: they stay present and disabled.
    addCommand(u"Bild"_s, "x-office-presentation-symbolic", true);
    wire(addCommand(u"Drucken"_s, "printer-symbolic", true), &ArticleEditorPage::print);
    addCommand(u"Barcode"_s, "scanner-symbolic", true);
    addCommand(u"Dokumente"_s, "package-x-generic-symbolic", true);
    wire(addCommand(u"MAusgabe"_s, "avatar-default-symbolic", false),
         &ArticleEditorPage::toggleIssue);
    wire(addCommand(u"MListe"_s, "view-list-bullet-symbolic", true),
         &ArticleEditorPage::showLoanHistory);
}

// A maxLength of 0 or less keeps QLineEdit's own limit. The object name is the field name, and the
// binder knows the edit under that name, which lineEdit and fieldWidget rely on.
QLineEdit *ArticleEditorPage::addLineEdit(const QString &field, int maxLength)
{
    auto *edit = new QLineEdit(m_fieldArea);
    edit->setObjectName(field);
    if (maxLength > 0)
        edit->setMaxLength(maxLength);
    bindField(field, edit);
    return edit;
}

// The page watches every bound editor for Enter, which goes on to the next control.
void ArticleEditorPage::bindField(const QString &field, QLineEdit *edit)
{
    m_fields->bind(field, edit);
    edit->installEventFilter(this);
}

void ArticleEditorPage::bindField(const QString &field, QComboBox *combo)
{
    m_fields->bind(field, combo);
    combo->installEventFilter(this);
    // An editable combo's key presses go to its inner line edit, so that edit is watched too for
    // Enter.
    if (combo->isEditable())
        combo->lineEdit()->installEventFilter(this);
}

void ArticleEditorPage::bindField(const QString &field, QPlainTextEdit *memo)
{
    m_fields->bind(field, memo);
    // Watched like the others, but handleKey lets Enter through in a QPlainTextEdit so it still
    // breaks the line.
    memo->installEventFilter(this);
}

// The fields and views scroll rather than shrink below their minimum height in a small
// window; the toolbar and the buttons stay in view.
void ArticleEditorPage::buildScrolledForm()
{
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(u"editorScrollArea"_s);
    m_scroll->setFrameShape(QFrame::NoFrame);
    // The form is stretched to the viewport; showRecord later gives the scroll area a minimum
    // width from the form's size hint plus a vertical scroll bar.
    m_scroll->setWidgetResizable(true);
    // The page keeps the form's width (a minimum size of its own); only the height scrolls.
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setWidget(m_fieldArea);
}

void ArticleEditorPage::buildFields(QGridLayout *grid)
{
    int row = 0;
    // Each row gets a caption with the editor as buddy, kept in m_captions under the field name
    // for retranslate and applyCaptions; the caption is returned so callers can keep it (price,
    // link, supplier).
    const auto addRow = [&](const QString &field, QWidget *editor, QWidget *extra = nullptr) {
        auto *label = new QLabel(m_fieldArea);
        label->setObjectName(u"caption"_s + field);
        label->setBuddy(editor);
        m_captions.insert(field, label);
        grid->addWidget(label, row, 0);
        grid->addWidget(editor, row, 1);
        if (extra)
            grid->addWidget(extra, row, 2);
        ++row;
        return label;
    };

    addRow(u"Artikel"_s, addLineEdit(u"Artikel"_s));

    auto *gruppe = new QComboBox(m_fieldArea);
    gruppe->setObjectName(u"Gruppe"_s);
    gruppe->setEditable(true);
    // Typed text is not added as an item; the list stays the sorted main groups that
    // fillMainGroups puts in.
    gruppe->setInsertPolicy(QComboBox::NoInsert);
    bindField(u"Gruppe"_s, gruppe);
    addRow(u"Gruppe"_s, gruppe);

    addRow(u"Bestnr"_s, addLineEdit(u"Bestnr"_s));

    // Must run after the field's addLineEdit, since lineEdit looks the edit up through the binder.
    // The trailing icon opens the pick list; on every text change updatePickButtons shows it only
    // while the edit is empty and writable.
    const auto addPickAction = [this](const QString &field) {
        QLineEdit *edit = lineEdit(field);
        QAction *pick =
            edit->addAction(theme::icon(u"view-list-bullet-symbolic"_s, theme::kAccent, 16),
                            QLineEdit::TrailingPosition);
        pick->setObjectName(u"pick"_s + field);
        m_pickButtons.insert(field, pick);
        connect(pick, &QAction::triggered, this, [this, field] { openPickList(field); });
        connect(edit, &QLineEdit::textChanged, this, [this] { updatePickButtons(); });
    };

    addRow(u"HFirma"_s, addLineEdit(u"HFirma"_s));
    addPickAction(u"HFirma"_s);

    QLineEdit *lfirma = addLineEdit(u"LFirma"_s);
    // Sits inside the supplier edit; setAddressBook and applyRights enable it only with an address
    // book and a writable record.
    m_supplierPick =
        lfirma->addAction(theme::icon(u"x-office-address-book-symbolic"_s, theme::kAccent, 16),
                          QLineEdit::TrailingPosition);
    m_supplierPick->setObjectName(u"supplierPick"_s);
    connect(m_supplierPick, &QAction::triggered, this, &ArticleEditorPage::pickSupplier);
    // Column 2 of the supplier row; showNewOrStoredArticle hides it for a new article.
    m_supplierIcon = new QToolButton(m_fieldArea);
    m_supplierIcon->setObjectName(u"supplierIcon"_s);
    m_supplierIcon->setIcon(theme::icon(u"avatar-default-symbolic"_s, theme::kAccent, 18));
    m_supplierIcon->setAutoRaise(true);
    connect(m_supplierIcon, &QToolButton::clicked, this, &ArticleEditorPage::showSupplier);
    QLabel *supplierCaption = addRow(u"LFirma"_s, lfirma, m_supplierIcon);
    // A left click on the caption is caught by handleClick and opens the supplier's address like
    // the icon.
    supplierCaption->installEventFilter(this);

    for (const QString &field :
         {u"Bemerkung"_s, u"Lagerplatz"_s, u"Maschine"_s, u"Identnummer"_s}) {
        addRow(field, addLineEdit(field));
        addPickAction(field);
    }

    // The link: a clickable text, edited on demand.
    auto *linkBox = new QWidget(m_fieldArea);
    auto *linkLayout = new QHBoxLayout(linkBox);
    linkLayout->setContentsMargins(0, 0, 0, 0);
    // Plain text, so a link containing markup is shown as typed, not rendered.
    m_link = new QLabel(linkBox);
    m_link->setObjectName(u"linkText"_s);
    m_link->setCursor(Qt::PointingHandCursor);
    m_link->setTextFormat(Qt::PlainText);
    m_link->installEventFilter(this);
    // The edit holds the link's value even while hidden: updateLink and handleClick read
    // m_linkEdit, and the label only shows it.
    m_linkEdit = new QLineEdit(linkBox);
    m_linkEdit->setObjectName(u"Link"_s);
    bindField(u"Link"_s, m_linkEdit);
    linkLayout->addWidget(m_link, 1);
    linkLayout->addWidget(m_linkEdit, 1);
    m_linkCaption = addRow(u"Link"_s, linkBox);

    QLineEdit *preis = addLineEdit(u"Preis"_s);
    preis->setMaximumWidth(160);
    m_unitsButton = new QPushButton(m_fieldArea);
    m_unitsButton->setObjectName(u"unitsButton"_s);
    connect(m_unitsButton, &QPushButton::clicked, this, &ArticleEditorPage::toggleUnits);
    // Kept so updatePriceCaption and retranslate can set the caption from the record's price unit.
    m_priceCaption = addRow(u"Preis"_s, preis, m_unitsButton);

    // Only the editor column takes spare width; captions and extras keep their size.
    grid->setColumnStretch(1, 1);
}

void ArticleEditorPage::buildViews()
{
    // Created as part of the field area, so the views scroll with the fields.
    m_views = new ArticleViews(m_fieldArea);
    for (const QString &field : ArticleViews::stockFields()) {
        bindField(field, m_views->stockEdit(field));
        // The stock captions join m_captions, so caption() finds them as well.
        m_captions.insert(field, m_views->stockCaption(field));
    }
    // Index i binds field "Data" + (i+1): i = 0 gives Data1, i = 4 gives Data5, matching
    // labelDataEdits.
    for (int i = 0; i < 5; ++i)
        bindField(u"Data"_s + QString::number(i + 1), m_views->dataEdit(i));
    bindField(u"Memo"_s, m_views->memo());
    for (const QString &field : ArticleViews::issueFields())
        bindField(field, m_views->issueEdit(field));
    // Each button writes today's date through insertToday; Startdatum also empties Enddatum there.
    connect(m_views->issuedTodayButton(), &QToolButton::clicked, this,
            [this] { insertToday(u"Startdatum"_s); });
    connect(m_views->returnedTodayButton(), &QToolButton::clicked, this,
            [this] { insertToday(u"Enddatum"_s); });
    // Closing and going back both run toggleIssue, which records a returned loan in the history
    // before switching the view.
    connect(m_views->issueCloseButton(), &QPushButton::clicked, this,
            &ArticleEditorPage::toggleIssue);
    connect(m_views->issueBackButton(), &QPushButton::clicked, this,
            &ArticleEditorPage::toggleIssue);

    // The group is written when one is chosen, and relabels the data edits.
    m_fields->bind(u"Datengruppe"_s, m_views->dataGroup(), FieldBinder::Choice::LeftToOwner);
    // activated fires on a user's choice only, so fillDataGroups rebuilding the list does not
    // store anything.
    connect(m_views->dataGroup(), &QComboBox::activated, this, [this] { chooseDataGroup(); });

    // The chosen index goes to the editor as the quantity unit; a refusal reloads the units from
    // the record.
    connect(m_views->unitCombo(), &QComboBox::activated, this,
            &ArticleEditorPage::chooseQuantityUnit);
    // The clicked button's id is passed on as the price unit.
    connect(m_views->priceUnits(), &QButtonGroup::idClicked, this,
            &ArticleEditorPage::choosePriceUnit);
}

// --- wiring to other pages -------------------------------------------------------------

void ArticleEditorPage::setAddressBook(AddressBook *book)
{
    // The pick target reads the current supplier text, writes a picked name with putValue (warning
    // on refusal) and puts the cursor on Bemerkung, the same field placeCursor uses after the
    // pick. pickSupplier asks the book for this same return key.
    m_book = book;
    if (book) {
        AddressBook::PickTarget target;
        target.text = [this] { return lineEdit(u"LFirma"_s)->text(); };
        target.receive = [this](const QString &name) { putValue(u"LFirma"_s, name); };
        target.focus = [this] { focusField(u"Bemerkung"_s); };
        book->setPickTarget(core::PickerReturn::ArticleEditorSupplier, std::move(target));
    }
    // Picking needs a book and write rights; showing the address needs only the book.
    m_supplierPick->setEnabled(book && !m_editor->readOnly());
    m_supplierIcon->setEnabled(book != nullptr);
}

void ArticleEditorPage::setPrintHandler(std::function<void()> handler)
{
    // The command is enabled only with a handler and a shown record; an enabled field area means
    // showRecord found one. retranslate then swaps the "later version" tooltip for the real one.
    m_print = std::move(handler);
    if (QToolButton *button = command(u"Drucken"_s))
        button->defaultAction()->setEnabled(m_print && m_editor->hasRecord()
                                            && m_fieldArea->isEnabled());
    retranslate();
}

void ArticleEditorPage::setWithdrawalHandler(std::function<void()> handler)
{
    // updateWithdrawal enables Entnahme from the handler, the rights and the record.
    m_withdraw = std::move(handler);
    updateWithdrawal();
    retranslate();
}

void ArticleEditorPage::setLoanHistoryHandler(std::function<void()> handler)
{
    // Same rule as the print handler: handler, record and enabled field area.
    m_loanHistory = std::move(handler);
    if (QToolButton *button = command(u"MListe"_s))
        button->defaultAction()->setEnabled(m_loanHistory && m_editor->hasRecord()
                                            && m_fieldArea->isEnabled());
    retranslate();
}

void ArticleEditorPage::setInformationWindow(InformationWindow *window)
{
    // Not owned; without it the information sink builds the page's own window.
    m_information = window;
}

void ArticleEditorPage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The toolbar font and the gap under it follow the page's width and height on each resize.
    applyLayout();
}

QWidget *ArticleEditorPage::fieldWidget(const QString &field) const
{
    return m_fields->widget(field);
}

QLineEdit *ArticleEditorPage::lineEdit(const QString &field) const
{
    // Null for a field bound to another widget type, such as Gruppe (combo) or Memo.
    return qobject_cast<QLineEdit *>(fieldWidget(field));
}

QLabel *ArticleEditorPage::caption(const QString &field) const
{
    return m_captions.value(field);
}

QToolButton *ArticleEditorPage::command(const QString &name) const
{
    // Null for a name that addCommand never registered.
    return m_commands.value(name);
}

QAction *ArticleEditorPage::pickButton(const QString &field) const
{
    return m_pickButtons.value(field);
}

ArticleEditorPage::View ArticleEditorPage::currentView() const
{
    return m_views->currentView();
}

// --- events ----------------------------------------------------------------------------------

bool ArticleEditorPage::eventFilter(QObject *watched, QEvent *event)
{
    // Events that arrive while the page is still being built.
    if (!m_orderBox || !m_pickList)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress:
        // Every key press goes to handleKey, whose answer decides whether the event is consumed.
        return handleKey(watched, static_cast<QKeyEvent *>(event));
    case QEvent::MouseButtonRelease:
        // A click is consumed only when handleClick handled it; otherwise the widget gets it as
        // usual.
        if (handleClick(watched, static_cast<QMouseEvent *>(event)))
            return true;
        break;
    case QEvent::Move:
    // The place and the box share m_fieldArea as parent, so the place's geometry needs no mapping.
    case QEvent::Resize:
        // The order box lies over its place in the layout, wherever that moves.
        if (watched == m_orderPlace || watched == m_fieldArea)
            m_orderBox->setNormalGeometry(m_orderPlace->geometry());
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

bool ArticleEditorPage::handleKey(QObject *watched, const QKeyEvent *key)
{
    // Covers the main Return key and the keypad's Enter.
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    // In the quantity, Enter saves or starts a withdrawal (orderEnter), Escape restores the box,
    // and any other key passes on so it is typed.
    if (watched == m_orderBox->quantity()) {
        if (enter) {
            orderEnter();
            return true;
        }
        if (key->key() == Qt::Key_Escape) {
            m_orderBox->restore();
            return true;
        }
        // With access control the box is closed; typing a quantity opens it for the orderer.
        if (m_session.accessControlEnabled() && !key->text().isEmpty())
            m_orderBox->slideOpen();
        return false;
    }
    // In the other fields only Enter is handled; all other keys reach the widget.
    if (!enter)
        return false;
    // Enter in the link edit stores the link and shows it as clickable text again.
    if (watched == m_linkEdit) {
        linkEntered();
        return true;
    }
    if (qobject_cast<QPlainTextEdit *>(watched))
        return false;
    // Enter in any other field writes it and goes on to the next control, as Tab does.
    if (qobject_cast<QLineEdit *>(watched)) {
        // Stored at once, so a refused text is reported before the focus moves; an edit the binder
        // does not know is skipped.
        if (const std::optional<QString> field = m_fields->fieldOf(watched))
            m_fields->store(*field);
    }
    // Follows the tab chain set in the constructor, then scrolls the form so the new field is in
    // view.
    focusNextChild();
    if (QWidget *next = focusWidget(); next && m_fieldArea->isAncestorOf(next))
        m_scroll->ensureWidgetVisible(next);
    return true;
}

bool ArticleEditorPage::handleClick(QObject *watched, const QMouseEvent *mouse)
{
    // The link opens with a click; a right click (or a click on the empty link) edits it.
    if (watched == m_link) {
        // An empty link has nothing to open, so any click edits it. The click is consumed even
        // when no record or a read-only level stops the editing.
        const bool empty = m_linkEdit->text().isEmpty();
        if (mouse->button() == Qt::RightButton || empty) {
            if (!m_editor->readOnly() && m_editor->hasRecord()) {
                m_link->hide();
                m_linkEdit->show();
                m_linkEdit->setFocus(Qt::MouseFocusReason);
            }
        } else if (mouse->button() == Qt::LeftButton && m_openLink) {
            m_openLink(m_linkEdit->text());
        }
        return true;
    }
    // The supplier's caption opens the supplier's address.
    if (watched == m_captions.value(u"LFirma"_s) && mouse->button() == Qt::LeftButton) {
        showSupplier();
        return true;
    }
    return false;
}

void ArticleEditorPage::changeEvent(QEvent *event)
{
    // On a language switch all texts are set again before Qt's own handling.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void ArticleEditorPage::retranslate()
{
    // E.g. "Entnahme" with a withdrawal handler counts as ready and gets its own tip; "Drucken"
    // without a print handler, and "Bild" always, get the later-version tip; "Copy" is never
    // later.
    const auto setCommand = [this](const QString &name, const QString &text, const QString &tip) {
        QAction *action = m_commands.value(name)->defaultAction();
        action->setText(text);
        const bool later = (kLaterCommands.contains(name) && !(name == "Entnahme"_L1 && m_withdraw)
                            && !(name == "MListe"_L1 && m_loanHistory))
            || (name == "Drucken"_L1 && !m_print);
        action->setToolTip(later ? tr("Folgt in einer späteren Version.") : tip);
    };
    setCommand(u"Fertig"_s, tr("Fertig"), tr("Speichern und zurück"));
    setCommand(u"Abbrechen"_s, tr("Abbrechen"), tr("Änderungen verwerfen"));
    setCommand(u"Einheiten"_s, tr("Einheiten"), tr("Mengeneinheit und Preiseinheit"));
    setCommand(u"TechDaten"_s, tr("Tech.Daten"), tr("Technische Daten"));
    setCommand(u"Memo"_s, tr("Memo"), tr("Beschreibung"));
    setCommand(u"Entnahme"_s, tr("Entnahme"), tr("Material entnehmen"));
    setCommand(u"Loeschen"_s, tr("Löschen"), tr("Datensatz löschen"));
    setCommand(u"Copy"_s, tr("Copy"), tr("Letzten Datensatz kopieren"));
    setCommand(u"Bild"_s, tr("Bild"), tr("Bild zum Artikel"));
    setCommand(u"Drucken"_s, tr("Drucken"), tr("Artikel drucken"));
    setCommand(u"Barcode"_s, tr("Barcode"), tr("Barcode"));
    setCommand(u"Dokumente"_s, tr("Dokumente"), tr("Dokumente zum Artikel"));
    setCommand(u"MAusgabe"_s, tr("M-Ausgabe"), tr("Materialausgabe"));
    setCommand(u"MListe"_s, tr("M-Liste"), tr("Ausgabeliste"));

    m_captions.value(u"Artikel"_s)->setText(tr("Artikel:"));
    m_captions.value(u"Gruppe"_s)->setText(tr("Hauptgruppe:"));
    m_captions.value(u"Bestnr"_s)->setText(tr("Bestellnummer:"));
    m_captions.value(u"LFirma"_s)->setText(tr("Lieferant:"));
    m_linkCaption->setText(tr("Link:"));
    m_supplierPick->setToolTip(tr("Lieferant aus den Adressen wählen"));
    m_supplierIcon->setToolTip(tr("Adresse des Lieferanten anzeigen"));
    for (QAction *pick : std::as_const(m_pickButtons))
        pick->setToolTip(tr("In der Datenbank vorhandene Werte"));
    m_link->setToolTip(tr("Klick öffnet den Link, Rechtsklick ändert ihn"));
    m_unitsButton->setText(tr("Einheiten"));
    m_lastOrderCaption->setText(tr("Letzte Bestellung:"));
    m_saveButton->setText(tr("Speichern"));
    m_cancelButton->setText(tr("Abbrechen"));
    // The captions of HFirma, Bemerkung, Lagerplatz, Maschine and Identnummer come from the
    // configuration, not from fixed texts.
    applyCaptions();
    // With a shown record the price caption follows its price unit; for a unit priceCaption has no
    // text for, the current caption stays, or becomes "per piece" if still empty. Without a
    // record, the defaults for a price per piece and a new link are shown.
    if (m_shown && m_editor->hasRecord()) {
        if (const auto caption = ar::priceCaption(m_editor->record().integer(u"PE")))
            m_priceCaption->setText(*caption);
        else if (m_priceCaption->text().isEmpty())
            m_priceCaption->setText(core::messages::pricePerPiece());
        updateUnits();
        updateStatusLine();
        updateLink();
    } else {
        m_priceCaption->setText(core::messages::pricePerPiece());
        m_link->setText(core::messages::newLink());
    }
}

} // namespace korvo::app
