#include "app/articles/articleeditorpage.h"

#include "app/addresses/addressbook.h"
#include "app/addresses/addressdetailpage.h"
#include "app/shell/pagehost.h"
#include "app/articles/orderbox.h"
#include "app/articles/picklistpanel.h"
#include "app/shell/informationwindow.h"
#include "app/shell/theme.h"
#include "core/articles/articlemessages.h"
#include "core/articles/articlerules.h"
#include "core/data/cursor.h"
#include "core/data/record.h"
#include "core/shell/installation.h"
#include "core/shell/session.h"
#include "core/shell/shellmessages.h"
#include "core/shell/startupservice.h"
#include "core/shell/userinterface.h"

#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace korvo::app {

namespace ar = core::articlerules;
using Next = core::ArticleEditor::Next;

namespace {

// The fields a low access level may not change, with the edits that show them.
const QStringList kDataFields = {
    u"Artikel"_s, u"Gruppe"_s, u"Bestnr"_s, u"HFirma"_s, u"LFirma"_s, u"Bemerkung"_s,
    u"Lagerplatz"_s, u"Maschine"_s, u"Identnummer"_s, u"Link"_s, u"Preis"_s, u"Bestand"_s,
    u"Mindest"_s, u"Nmenge"_s, u"VPE"_s, u"Memo"_s, u"Datengruppe"_s, u"Data1"_s, u"Data2"_s,
    u"Data3"_s, u"Data4"_s, u"Data5"_s,
};
const QStringList kPickFields = {u"HFirma"_s, u"Bemerkung"_s, u"Lagerplatz"_s, u"Maschine"_s,
                                 u"Identnummer"_s};
// Commands of later parts of the program: present, disabled.
const QStringList kLaterCommands = {u"Entnahme"_s, u"Bild"_s, u"Barcode"_s, u"Dokumente"_s,
                                    u"MAusgabe"_s, u"MListe"_s};
// Commands a low access level may not use.
const QStringList kLockedCommands = {u"Einheiten"_s, u"Loeschen"_s, u"Copy"_s};

QChar decimalPoint()
{
    const QString point = QLocale().decimalPoint();
    return point.isEmpty() ? u'.' : point.at(0);
}

QString withColon(const QString &caption)
{
    return caption.endsWith(u':') ? caption : caption + u':';
}

} // namespace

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
{
    setObjectName(u"articleEditorPage"_s);
    // Read-only fields (low access level) should look it.
    setStyleSheet(u"QLineEdit[readOnly=\"true\"], QPlainTextEdit[readOnly=\"true\"] { background: #eceff2; }"_s);
    m_openLink = [this](const QString &link) {
        return core::StartupService(m_ui, m_session.programName()).startup(link);
    };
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

    buildToolBar();

    auto *fieldGrid = new QGridLayout;
    fieldGrid->setContentsMargins(0, 0, 0, 0);
    // Eleven rows and the open order box must fit a window on a 768-pixel screen.
    fieldGrid->setVerticalSpacing(8);
    buildFields(fieldGrid);

    m_orderPlace = new QWidget(m_fieldArea);
    m_orderBox = new OrderBox(this);
    m_orderPlace->setFixedHeight(m_orderBox->normalHeight());
    m_orderPlace->installEventFilter(this);
    m_fieldArea->installEventFilter(this);

    auto *left = new QVBoxLayout;
    left->addLayout(fieldGrid);
    left->addStretch(1);
    left->addWidget(m_orderPlace);

    auto *right = new QVBoxLayout;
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
    right->addWidget(m_picture, 1);
    right->addStretch();

    auto *main = new QHBoxLayout(m_fieldArea);
    main->setContentsMargins(0, 0, 0, 0);
    main->setSpacing(16);
    main->addLayout(left, 3);
    main->addLayout(right, 2);

    m_saveButton = new QPushButton(this);
    m_saveButton->setObjectName(u"saveButton"_s);
    m_cancelButton = new QPushButton(this);
    m_cancelButton->setObjectName(u"cancelButton"_s);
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
    layout->addWidget(m_fieldArea, 1);
    layout->addLayout(bottom);

    // The order box.
    bind(u"Menge"_s, m_orderBox->quantity());
    bind(u"Besteller"_s, m_orderBox->orderer());
    bind(u"KST"_s, m_orderBox->costCentre());
    m_orderBox->quantity()->installEventFilter(this);
    connect(m_orderBox->quantity(), &QLineEdit::textEdited, this, [this] { m_editor->orderQuantityTyped(); });
    connect(m_orderBox, &OrderBox::unitCaptionClicked, this, [this] {
        if (ar::unitCaptionToggles(m_session.accessControlEnabled(), m_session.accessLevel()))
            toggleUnits();
    });

    m_pickList = new PickListPanel(this);
    m_pickList->hide();
    connect(m_pickList, &PickListPanel::picked, this, &ArticleEditorPage::pickEntry);
    connect(m_pickList, &PickListPanel::closed, this, [this] {
        if (QLineEdit *edit = lineEdit(m_pickList->field()))
            edit->setFocus(Qt::OtherFocusReason);
    });

    // Tab and Enter go down the fields, through the figures on the right, then to the
    // order box and the buttons.
    QList<QWidget *> order = {lineEdit(u"Preis"_s), m_unitsButton};
    for (const QString &field : ArticleViews::stockFields())
        order.append(m_views->stockEdit(field));
    order << m_views->unitCombo() << m_views->perPiece() << m_views->perHundred() << m_views->dataGroup();
    for (int i = 0; i < 5; ++i)
        order.append(m_views->dataEdit(i));
    order << m_views->memo() << m_orderBox->quantity() << m_orderBox->orderer() << m_orderBox->costCentre()
          << m_saveButton << m_cancelButton;
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order.at(i - 1), order.at(i));
    m_views->memo()->setTabChangesFocus(true);

    retranslate();
    clearPage();
}

ArticleEditorPage::~ArticleEditorPage() = default;

// --- building ------------------------------------------------------------------------------

QToolButton *ArticleEditorPage::addCommand(const QString &name, const char *icon, bool later)
{
    auto *action = new QAction(theme::icon(QString::fromLatin1(icon), theme::kText, 22), QString(), this);
    action->setObjectName(name);
    m_toolBar->addAction(action);
    auto *button = qobject_cast<QToolButton *>(m_toolBar->widgetForAction(action));
    button->setObjectName(u"command"_s + name);
    m_commands.insert(name, button);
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

    const auto wire = [this](QToolButton *button, void (ArticleEditorPage::*slot)()) {
        connect(button->defaultAction(), &QAction::triggered, this, slot);
    };
    wire(addCommand(u"Fertig"_s, "document-send-symbolic", false), &ArticleEditorPage::save);
    wire(addCommand(u"Abbrechen"_s, "go-previous-symbolic", false), &ArticleEditorPage::cancel);
    wire(addCommand(u"Einheiten"_s, "view-app-grid-symbolic", false), &ArticleEditorPage::toggleUnits);
    wire(addCommand(u"TechDaten"_s, "view-list-bullet-symbolic", false), &ArticleEditorPage::toggleTechnicalData);
    wire(addCommand(u"Memo"_s, "x-office-presentation-symbolic", false), &ArticleEditorPage::toggleMemo);
    wire(addCommand(u"Entnahme"_s, "list-remove-symbolic", true), &ArticleEditorPage::withdraw);
    wire(addCommand(u"Loeschen"_s, "user-trash-symbolic", false), &ArticleEditorPage::remove);
    wire(addCommand(u"Copy"_s, "edit-copy-symbolic", false), &ArticleEditorPage::copyRemembered);
    addCommand(u"Bild"_s, "x-office-presentation-symbolic", true);
    wire(addCommand(u"Drucken"_s, "printer-symbolic", true), &ArticleEditorPage::print);
    addCommand(u"Barcode"_s, "scanner-symbolic", true);
    addCommand(u"Dokumente"_s, "package-x-generic-symbolic", true);
    addCommand(u"MAusgabe"_s, "avatar-default-symbolic", true);
    addCommand(u"MListe"_s, "view-list-bullet-symbolic", true);
}

QLineEdit *ArticleEditorPage::addLineEdit(const QString &field, int maxLength)
{
    auto *edit = new QLineEdit(m_fieldArea);
    edit->setObjectName(field);
    if (maxLength > 0)
        edit->setMaxLength(maxLength);
    bind(field, edit);
    return edit;
}

void ArticleEditorPage::bind(const QString &field, QLineEdit *edit)
{
    Binding b;
    b.field = field;
    b.edit = edit;
    m_bindings.append(b);
    edit->installEventFilter(this);
    connect(edit, &QLineEdit::textEdited, this, [this, field] { edited(field); });
    connect(edit, &QLineEdit::editingFinished, this, [this, field] { store(field); });
}

void ArticleEditorPage::bind(const QString &field, QComboBox *combo)
{
    Binding b;
    b.field = field;
    b.combo = combo;
    m_bindings.append(b);
    combo->installEventFilter(this);
    if (combo->isEditable()) {
        combo->lineEdit()->installEventFilter(this);
        connect(combo->lineEdit(), &QLineEdit::textEdited, this, [this, field] { edited(field); });
        connect(combo->lineEdit(), &QLineEdit::editingFinished, this, [this, field] { store(field); });
    }
    connect(combo, &QComboBox::activated, this, [this, field] {
        edited(field);
        store(field);
    });
}

void ArticleEditorPage::bind(const QString &field, QPlainTextEdit *memo)
{
    Binding b;
    b.field = field;
    b.memo = memo;
    m_bindings.append(b);
    memo->installEventFilter(this);
    connect(memo, &QPlainTextEdit::textChanged, this, [this, field] { edited(field); });
}

void ArticleEditorPage::buildFields(QGridLayout *grid)
{
    int row = 0;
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
    gruppe->setInsertPolicy(QComboBox::NoInsert);
    bind(u"Gruppe"_s, gruppe);
    addRow(u"Gruppe"_s, gruppe);

    addRow(u"Bestnr"_s, addLineEdit(u"Bestnr"_s));

    const auto addPickAction = [this](const QString &field) {
        QLineEdit *edit = lineEdit(field);
        QAction *pick = edit->addAction(theme::icon(u"view-list-bullet-symbolic"_s, theme::kAccent, 16),
                                        QLineEdit::TrailingPosition);
        pick->setObjectName(u"pick"_s + field);
        m_pickButtons.insert(field, pick);
        connect(pick, &QAction::triggered, this, [this, field] { openPickList(field); });
        connect(edit, &QLineEdit::textChanged, this, [this] { updatePickButtons(); });
    };

    addRow(u"HFirma"_s, addLineEdit(u"HFirma"_s));
    addPickAction(u"HFirma"_s);

    QLineEdit *lfirma = addLineEdit(u"LFirma"_s);
    m_supplierPick = lfirma->addAction(theme::icon(u"x-office-address-book-symbolic"_s, theme::kAccent, 16),
                                       QLineEdit::TrailingPosition);
    m_supplierPick->setObjectName(u"supplierPick"_s);
    connect(m_supplierPick, &QAction::triggered, this, &ArticleEditorPage::pickSupplier);
    m_supplierIcon = new QToolButton(m_fieldArea);
    m_supplierIcon->setObjectName(u"supplierIcon"_s);
    m_supplierIcon->setIcon(theme::icon(u"avatar-default-symbolic"_s, theme::kAccent, 18));
    m_supplierIcon->setAutoRaise(true);
    connect(m_supplierIcon, &QToolButton::clicked, this, &ArticleEditorPage::showSupplier);
    QLabel *supplierCaption = addRow(u"LFirma"_s, lfirma, m_supplierIcon);
    supplierCaption->installEventFilter(this);

    for (const QString &field : {u"Bemerkung"_s, u"Lagerplatz"_s, u"Maschine"_s, u"Identnummer"_s}) {
        addRow(field, addLineEdit(field));
        addPickAction(field);
    }

    // The link: a clickable text, edited on demand.
    auto *linkBox = new QWidget(m_fieldArea);
    auto *linkLayout = new QHBoxLayout(linkBox);
    linkLayout->setContentsMargins(0, 0, 0, 0);
    m_link = new QLabel(linkBox);
    m_link->setObjectName(u"linkText"_s);
    m_link->setCursor(Qt::PointingHandCursor);
    m_link->setTextFormat(Qt::PlainText);
    m_link->installEventFilter(this);
    m_linkEdit = new QLineEdit(linkBox);
    m_linkEdit->setObjectName(u"Link"_s);
    Binding link;
    link.field = u"Link"_s;
    link.edit = m_linkEdit;
    m_bindings.append(link);
    m_linkEdit->installEventFilter(this);
    connect(m_linkEdit, &QLineEdit::textEdited, this, [this] { edited(u"Link"_s); });
    connect(m_linkEdit, &QLineEdit::editingFinished, this, [this] { store(u"Link"_s); });
    linkLayout->addWidget(m_link, 1);
    linkLayout->addWidget(m_linkEdit, 1);
    m_linkCaption = addRow(u"Link"_s, linkBox);

    QLineEdit *preis = addLineEdit(u"Preis"_s);
    preis->setMaximumWidth(160);
    m_unitsButton = new QPushButton(m_fieldArea);
    m_unitsButton->setObjectName(u"unitsButton"_s);
    connect(m_unitsButton, &QPushButton::clicked, this, &ArticleEditorPage::toggleUnits);
    m_priceCaption = addRow(u"Preis"_s, preis, m_unitsButton);

    grid->setColumnStretch(1, 1);
}

void ArticleEditorPage::buildViews()
{
    m_views = new ArticleViews(m_fieldArea);
    for (const QString &field : ArticleViews::stockFields()) {
        bind(field, m_views->stockEdit(field));
        m_captions.insert(field, m_views->stockCaption(field));
    }
    for (int i = 0; i < 5; ++i)
        bind(u"Data"_s + QString::number(i + 1), m_views->dataEdit(i));
    bind(u"Memo"_s, m_views->memo());

    // The group is written when one is chosen, and relabels the data edits.
    Binding group;
    group.field = u"Datengruppe"_s;
    group.combo = m_views->dataGroup();
    m_bindings.append(group);
    connect(m_views->dataGroup(), &QComboBox::activated, this, [this] { chooseDataGroup(); });

    connect(m_views->unitCombo(), &QComboBox::activated, this, [this](int index) {
        if (!m_editor->setQuantityUnit(index)) {
            m_ui.korvoInfo(m_editor->lastError());
            updateUnits();
            return;
        }
        m_orderBox->unitCaption()->setText(m_views->unitCombo()->itemText(index));
    });
    connect(m_views->priceUnits(), &QButtonGroup::idClicked, this, [this](int pe) {
        if (!m_editor->setPriceUnit(pe))
            m_ui.korvoInfo(m_editor->lastError());
        updatePriceCaption();
    });
}

// --- wiring to other pages -------------------------------------------------------------

void ArticleEditorPage::setAddressBook(AddressBook *book)
{
    m_book = book;
    if (book) {
        AddressBook::PickTarget target;
        target.text = [this] { return lineEdit(u"LFirma"_s)->text(); };
        target.receive = [this](const QString &name) {
            Binding *b = binding(u"LFirma"_s);
            showText(*b, name);
            b->dirty = true;
            if (!store(*b))
                m_ui.korvoInfo(m_editor->lastError());
        };
        target.focus = [this] { focusField(u"Bemerkung"_s); };
        book->setPickTarget(core::PickerReturn::ArticleEditorSupplier, std::move(target));
    }
    m_supplierPick->setEnabled(book && !m_editor->readOnly());
    m_supplierIcon->setEnabled(book != nullptr);
}

void ArticleEditorPage::setPrintHandler(std::function<void()> handler)
{
    m_print = std::move(handler);
    if (QToolButton *button = command(u"Drucken"_s))
        button->defaultAction()->setEnabled(m_print && m_editor->hasRecord() && m_fieldArea->isEnabled());
    retranslate();
}

void ArticleEditorPage::setWithdrawalHandler(std::function<void()> handler)
{
    m_withdraw = std::move(handler);
    updateWithdrawal();
    retranslate();
}

void ArticleEditorPage::setInformationWindow(InformationWindow *window)
{
    m_information = window;
}

// --- showing the page ----------------------------------------------------------------------

void ArticleEditorPage::pageShown(core::Page page)
{
    m_shown = page == core::Page::ArticleEditor;
    if (m_shown)
        showRecord();
    else
        m_pickList->hide();
}

void ArticleEditorPage::clearPage()
{
    for (Binding &b : m_bindings)
        showText(b, QString());
    m_fieldArea->setEnabled(false);
    for (const QString &name : {u"Fertig"_s, u"Einheiten"_s, u"TechDaten"_s, u"Memo"_s, u"Loeschen"_s, u"Copy"_s,
                                u"Entnahme"_s, u"Drucken"_s})
        m_commands.value(name)->defaultAction()->setEnabled(false);
    m_orderBox->setEnabled(false);
    m_saveButton->setEnabled(false);
    m_status->clear();
    m_lastOrder->clear();
    m_picture->hide();
}

void ArticleEditorPage::showRecord()
{
    // 1, 2: the tables.
    m_pickList->hide();
    applyCaptions();
    applyLayout();
    if (!m_editor->prepareShow() || !m_editor->hasRecord()) {
        clearPage();
        return;
    }
    m_fieldArea->setEnabled(true);
    m_orderBox->setEnabled(true);
    m_saveButton->setEnabled(true);
    for (const QString &name : {u"Fertig"_s, u"TechDaten"_s, u"Memo"_s})
        m_commands.value(name)->defaultAction()->setEnabled(true);
    m_commands.value(u"Drucken"_s)->defaultAction()->setEnabled(bool(m_print));

    const core::Record &r = m_editor->record();
    const bool isNew = m_session.mode() == core::Mode::NewArticle;

    // 3: the stock figures; the material issue while the article is lent.
    const bool issued = !r.isNull(u"Startdatum") && r.isNull(u"Enddatum");
    m_views->showView(issued ? View::Issue : View::Stock);
    m_views->setIssue(r.date(u"Startdatum"), r.text(u"ALwer"), r.date(u"Enddatum"));

    // 6, 7
    loadFields();
    applyRights();
    m_zEinheit = true;

    // 8, 9: new or existing article.
    m_unitsButton->setVisible(isNew);
    m_linkEdit->setVisible(isNew);
    m_link->setVisible(!isNew);
    m_supplierIcon->setVisible(!m_editor->isNew());
    updateLink();
    if (isNew)
        m_picture->hide();
    else
        updatePicture();

    // 10
    if (m_session.mode() == core::Mode::NewArticleAddressPicker)
        m_unitsButton->show();

    // 11: the main groups of the settings.
    if (auto *gruppe = qobject_cast<QComboBox *>(fieldWidget(u"Gruppe"_s))) {
        QStringList groups;
        for (const QString &g : m_installation.config().Hauptgruppen) {
            if (!g.isEmpty())
                groups.append(g);
        }
        groups.sort(Qt::CaseInsensitive);
        const QSignalBlocker block(gruppe);
        const QString text = gruppe->currentText();
        gruppe->clear();
        gruppe->addItems(groups);
        gruppe->setCurrentText(text);
    }

    // 12, 13
    updatePriceCaption();
    updateUnits();
    updateStatusLine();

    // 14: the address table stands on the supplier.
    if (m_installation.addresses().isOpen() && !r.isNull(u"LFirma"))
        m_installation.addresses().locate(u"Lieferant"_s, r.text(u"LFirma"));

    // 15: the cursor.
    if (m_session.mode() == core::Mode::NewArticleAddressPicker) {
        focusField(u"Bemerkung"_s);
    } else if (m_editor->isNew()) {
        focusField(u"Artikel"_s);
    } else {
        QLineEdit *quantity = m_orderBox->quantity();
        quantity->setFocus(Qt::OtherFocusReason);
        // A quantity of 0 is replaced by typing; another one is typed on at its end.
        if (r.integer(u"Menge") == 0)
            quantity->selectAll();
        else
            quantity->end(false);
    }

    // 16
    labelDataEdits();
    // Without access control the order box is open from the start and has its room in
    // the layout; with it the box sits on one row and slides up over the fields.
    m_orderBox->setAlwaysOpen(!m_session.accessControlEnabled());
    m_orderPlace->setFixedHeight(m_session.accessControlEnabled() ? m_orderBox->normalHeight() : m_orderBox->openHeight());
    m_orderBox->restore();
}

void ArticleEditorPage::loadFields()
{
    for (Binding &b : m_bindings) {
        showText(b, displayText(b.field));
        b.loaded = textOf(b);
        b.dirty = false;
        markInvalid(b, false);
    }
    updatePickButtons();
}

QString ArticleEditorPage::displayText(const QString &field) const
{
    const core::Record &r = m_editor->record();
    if (field == "Preis"_L1)
        return ar::priceText(r.value(u"Preis"), decimalPoint());
    return r.text(field);
}

void ArticleEditorPage::applyRights()
{
    const bool readOnly = m_editor->readOnly();
    for (const QString &field : kDataFields) {
        QWidget *w = fieldWidget(field);
        if (auto *edit = qobject_cast<QLineEdit *>(w))
            edit->setReadOnly(readOnly);
        else if (auto *memo = qobject_cast<QPlainTextEdit *>(w))
            memo->setReadOnly(readOnly);
        else if (w)
            w->setEnabled(!readOnly);
        // The style sheet looks at readOnly when a widget is polished.
        if (w) {
            w->style()->unpolish(w);
            w->style()->polish(w);
        }
    }
    m_views->unitCombo()->setEnabled(!readOnly);
    m_views->priceUnitBox()->setEnabled(!readOnly);
    m_unitsButton->setEnabled(!readOnly);
    m_supplierPick->setEnabled(!readOnly && m_book);
    for (const QString &name : kLockedCommands)
        m_commands.value(name)->defaultAction()->setEnabled(!readOnly);
    updateCopy();
    updateWithdrawal();
    updatePickButtons();
}

void ArticleEditorPage::applyCaptions()
{
    const core::Config &c = m_installation.config();
    m_captions.value(u"HFirma"_s)->setText(withColon(core::messages::fieldCaption(c.Feld9)));
    m_captions.value(u"Bemerkung"_s)->setText(withColon(core::messages::fieldCaption(c.Feld6)));
    m_captions.value(u"Lagerplatz"_s)->setText(withColon(core::messages::fieldCaption(c.Feld7)));
    m_captions.value(u"Maschine"_s)->setText(withColon(core::messages::fieldCaption(c.Feld8)));
    m_captions.value(u"Identnummer"_s)->setText(withColon(core::messages::fieldCaption(c.Feld10)));
}

void ArticleEditorPage::applyLayout()
{
    QFont font = m_toolBar->font();
    font.setPointSize(ar::toolbarFontSize(m_session.fontSizeSmall(), width()));
    m_toolBar->setFont(font);
    // Tool buttons take the application's font for their class, not the bar's: set it on
    // each of them.
    for (QToolButton *button : m_toolBar->findChildren<QToolButton *>()) {
        if (button->font() != font)
            button->setFont(font);
    }
    m_gap->setFixedHeight(ar::toolbarGap(height()));
}

void ArticleEditorPage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    applyLayout();
}

void ArticleEditorPage::updatePriceCaption()
{
    const qint64 pe = m_editor->hasRecord() ? m_editor->record().integer(u"PE") : 0;
    if (const auto caption = ar::priceCaption(pe))
        m_priceCaption->setText(*caption);
    const QSignalBlocker block(m_views->priceUnits());
    m_views->priceUnits()->setExclusive(false);
    m_views->perPiece()->setChecked(pe == 1);
    m_views->perHundred()->setChecked(pe == 100);
    m_views->priceUnits()->setExclusive(true);
}

void ArticleEditorPage::updateUnits()
{
    const QSignalBlocker block(m_views->unitCombo());
    m_views->unitCombo()->clear();
    m_views->unitCombo()->addItems(m_session.units());
    const QVariant be = m_editor->hasRecord() ? m_editor->record().value(u"BE") : QVariant();
    if (be.isNull())
        return;
    m_views->unitCombo()->setCurrentIndex(ar::unitIndex(be));
    m_orderBox->unitCaption()->setText(m_views->unitCombo()->currentText());
}

void ArticleEditorPage::updateStatusLine()
{
    const ar::StatusLine line = m_editor->statusLine();
    m_status->setText(line.text);
    m_lastOrder->setText(line.lastOrder);
    m_status->setProperty("backlog", line.backlog);
    if (line.backlog) {
        m_status->setAlignment(Qt::AlignCenter);
        m_status->setStyleSheet(u"QLabel { background: #c62828; color: white; font-weight: bold; }"_s);
    } else {
        m_status->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        m_status->setStyleSheet(u"QLabel { background: transparent; color: #8a6d00; }"_s);
    }
}

void ArticleEditorPage::updateLink()
{
    const QString link = m_linkEdit->text();
    m_link->setText(link.isEmpty() ? core::messages::newLink() : link);
    QFont f = m_link->font();
    f.setUnderline(!link.isEmpty());
    m_link->setFont(f);
}

void ArticleEditorPage::updatePicture()
{
    QString name = m_editor->record().text(u"Bild");
    if (!ar::isShownPicture(name)) {
        m_picture->hide();
        return;
    }
    const QString inFolder = m_installation.config().Bildpfad + name;
    if (QFileInfo::exists(inFolder))
        name = inFolder;
    QImageReader reader(name);
    reader.setAutoTransform(true);
    const QImage image = reader.read();
    if (image.isNull()) {
        m_picture->hide();
        return;
    }
    m_picture->setPixmap(QPixmap::fromImage(image.scaled(QSize(320, 240), Qt::KeepAspectRatio,
                                                         Qt::SmoothTransformation)));
    m_picture->show();
}

void ArticleEditorPage::updateCopy()
{
    // Nothing to copy before the first Save of the run.
    m_commands.value(u"Copy"_s)->defaultAction()->setEnabled(
        !m_editor->readOnly() && m_editor->hasRecord() && m_editor->remembered().filled);
}

void ArticleEditorPage::updateWithdrawal()
{
    m_commands.value(u"Entnahme"_s)->defaultAction()->setEnabled(
        m_withdraw && !m_editor->readOnly() && m_editor->hasRecord());
}

void ArticleEditorPage::updatePickButtons()
{
    const bool readOnly = m_editor->readOnly();
    for (auto it = m_pickButtons.cbegin(); it != m_pickButtons.cend(); ++it)
        it.value()->setVisible(!readOnly && lineEdit(it.key())->text().isEmpty());
}

void ArticleEditorPage::labelDataEdits()
{
    const QString group = m_editor->hasRecord() ? m_editor->record().text(u"Datengruppe") : QString();
    const bool enabled = !group.isEmpty();
    std::array<QString, 5> captions;
    if (enabled)
        captions = m_editor->technicalCaptions(group);
    for (int i = 0; i < 5; ++i) {
        m_views->dataCaption(i)->setText(captions[i]);
        lineEdit(u"Data"_s + QString::number(i + 1))->setEnabled(enabled);
    }
}

void ArticleEditorPage::fillDataGroups()
{
    const QSignalBlocker block(m_views->dataGroup());
    const QString current = m_editor->hasRecord() ? m_editor->record().text(u"Datengruppe") : QString();
    m_views->dataGroup()->clear();
    m_views->dataGroup()->addItem(QString());
    m_views->dataGroup()->addItems(m_editor->technicalGroups());
    if (m_views->dataGroup()->findText(current) < 0)
        m_views->dataGroup()->addItem(current);
    m_views->dataGroup()->setCurrentText(current);
    if (Binding *b = binding(u"Datengruppe"_s))
        b->loaded = current;
}

// --- fields ------------------------------------------------------------------------------

ArticleEditorPage::Binding *ArticleEditorPage::binding(const QString &field)
{
    for (Binding &b : m_bindings) {
        if (b.field.compare(field, Qt::CaseInsensitive) == 0)
            return &b;
    }
    return nullptr;
}

QString ArticleEditorPage::textOf(const Binding &b) const
{
    if (b.edit)
        return b.edit->text();
    if (b.combo)
        return b.combo->currentText();
    return b.memo->toPlainText();
}

void ArticleEditorPage::showText(Binding &b, const QString &text)
{
    if (b.edit) {
        const QSignalBlocker block(b.edit);
        b.edit->setText(text);
        b.edit->setCursorPosition(0);
    } else if (b.combo) {
        const QSignalBlocker block(b.combo);
        if (b.combo->isEditable()) {
            b.combo->setCurrentText(text);
        } else {
            if (b.combo->findText(text) < 0)
                b.combo->addItem(text);
            b.combo->setCurrentText(text);
        }
    } else {
        const QSignalBlocker block(b.memo);
        b.memo->setPlainText(text);
    }
}

QWidget *ArticleEditorPage::fieldWidget(const QString &field) const
{
    for (const Binding &b : m_bindings) {
        if (b.field.compare(field, Qt::CaseInsensitive) == 0)
            return b.edit ? static_cast<QWidget *>(b.edit) : b.combo ? static_cast<QWidget *>(b.combo) : b.memo;
    }
    return nullptr;
}

QLineEdit *ArticleEditorPage::lineEdit(const QString &field) const
{
    return qobject_cast<QLineEdit *>(fieldWidget(field));
}

QLabel *ArticleEditorPage::caption(const QString &field) const
{
    return m_captions.value(field);
}

QToolButton *ArticleEditorPage::command(const QString &name) const
{
    return m_commands.value(name);
}

QAction *ArticleEditorPage::pickButton(const QString &field) const
{
    return m_pickButtons.value(field);
}

void ArticleEditorPage::edited(const QString &field)
{
    Binding *b = binding(field);
    if (!b || !m_editor->hasRecord())
        return;
    if (textOf(*b) == b->loaded && !b->dirty)
        return;
    b->dirty = true;
    // Typing puts the record into edit state at once, as a data-bound field does.
    if (m_editor->readOnly() && !core::ArticleEditor::isOrderField(field))
        return;
    m_editor->beginEdit();
}

bool ArticleEditorPage::store(Binding &b)
{
    if (!b.dirty)
        return true;
    const QString text = textOf(b);
    if (!m_editor->setText(b.field, text)) {
        markInvalid(b, true);
        return false;
    }
    b.loaded = text;
    b.dirty = false;
    markInvalid(b, false);
    return true;
}

bool ArticleEditorPage::store(const QString &field)
{
    Binding *b = binding(field);
    return b && store(*b);
}

bool ArticleEditorPage::flush()
{
    for (Binding &b : m_bindings) {
        if (!store(b)) {
            m_ui.korvoInfo(m_editor->lastError());
            focusField(b.field);
            return false;
        }
    }
    return true;
}

void ArticleEditorPage::markInvalid(Binding &b, bool invalid)
{
    QWidget *w = b.edit ? static_cast<QWidget *>(b.edit) : b.combo ? static_cast<QWidget *>(b.combo) : b.memo;
    if (w->property("invalid").toBool() == invalid)
        return;
    w->setProperty("invalid", invalid);
    w->setStyleSheet(invalid ? u"background: #fde2e1;"_s : QString());
}

void ArticleEditorPage::focusField(const QString &field)
{
    QWidget *w = fieldWidget(field);
    if (!w)
        return;
    if (m_views->isAncestorOf(w))
        m_views->showView(m_views->viewOf(w));
    w->setFocus(Qt::OtherFocusReason);
}

// --- commands ------------------------------------------------------------------------------

void ArticleEditorPage::apply(const core::ArticleEditor::Outcome &outcome)
{
    if (outcome.next != Next::Stay) {
        go(outcome.next);
        if (outcome.next == Next::NewSupplier && m_book) {
            m_book->newAddress();
            if (QLineEdit *firma = m_book->detailPage()->field(u"Lieferant"_s))
                firma->setText(outcome.newSupplier);
        }
        return;
    }
    if (m_editor->hasRecord()) {
        loadFields();
        updatePriceCaption();
        updateUnits();
    }
    updateCopy();
    if (!outcome.focus.isEmpty())
        focusField(outcome.focus);
}

void ArticleEditorPage::go(Next next)
{
    m_pickList->hide();
    switch (next) {
    case Next::Stay:
    case Next::NewSupplier:
        break;
    case Next::Desktop:
        m_host.backToDesktop();
        break;
    case Next::Browser:
        m_host.showPage(core::Page::ArticleGrid);
        break;
    }
}

void ArticleEditorPage::save()
{
    if (!m_editor->hasRecord() || !flush())
        return;
    apply(m_editor->save(lineEdit(u"Preis"_s)->text(), lineEdit(u"VPE"_s)->text()));
}

void ArticleEditorPage::cancel()
{
    for (Binding &b : m_bindings) {
        b.dirty = false;
        markInvalid(b, false);
    }
    m_orderBox->restore();
    go(m_editor->cancel());
}

void ArticleEditorPage::remove()
{
    if (!m_editor->hasRecord())
        return;
    const Next next = m_editor->remove();
    if (next != Next::Stay) {
        for (Binding &b : m_bindings)
            b.dirty = false;
    }
    go(next);
}

void ArticleEditorPage::copyRemembered()
{
    if (!m_editor->hasRecord() || !flush())
        return;
    if (!m_editor->copyRemembered())
        return;
    loadFields();
    updatePriceCaption();
    updateUnits();
    focusField(u"Artikel"_s);
}

ArticleEditorPage::View ArticleEditorPage::currentView() const
{
    return m_views->currentView();
}

void ArticleEditorPage::toggleUnits()
{
    m_views->showView(m_zEinheit ? View::Units : View::Stock);
    m_zEinheit = !m_zEinheit;
}

void ArticleEditorPage::toggleTechnicalData()
{
    if (currentView() == View::TechnicalData) {
        m_views->showView(View::Stock);
        return;
    }
    m_views->showView(View::TechnicalData);
    fillDataGroups();
    labelDataEdits();
}

void ArticleEditorPage::toggleMemo()
{
    m_views->showView(currentView() == View::Memo ? View::Stock : View::Memo);
}

void ArticleEditorPage::chooseDataGroup()
{
    Binding *b = binding(u"Datengruppe"_s);
    b->dirty = true;
    if (!store(*b))
        m_ui.korvoInfo(m_editor->lastError());
    labelDataEdits();
}

void ArticleEditorPage::print()
{
    if (!m_print || !m_editor->hasRecord() || !flush())
        return;
    m_print();
}

void ArticleEditorPage::withdraw()
{
    if (!m_editor->hasRecord())
        return;
    if (!m_editor->checkWithdrawal())
        return;
    if (m_withdraw)
        m_withdraw();
    else
        m_ui.korvoInfo(tr("Die Materialentnahme ist in dieser Version noch nicht verfügbar."));
}

void ArticleEditorPage::orderEnter()
{
    QLineEdit *quantity = m_orderBox->quantity();
    if (ar::orderQuantityEnter(quantity->text()) == ar::OrderEnter::Save) {
        save();
        return;
    }
    // A code scanned into the field: the quantity stays as stored, the withdrawal runs.
    Binding *b = binding(u"Menge"_s);
    showText(*b, displayText(u"Menge"_s));
    b->loaded = quantity->text();
    b->dirty = false;
    markInvalid(*b, false);
    withdraw();
}

void ArticleEditorPage::linkEntered()
{
    store(u"Link"_s);
    updateLink();
    m_linkEdit->hide();
    m_link->show();
}

void ArticleEditorPage::pickSupplier()
{
    if (!m_book || !m_editor->hasRecord() || m_editor->readOnly() || !flush())
        return;
    if (!m_editor->beginEdit()) {
        m_ui.korvoInfo(m_editor->lastError());
        return;
    }
    m_book->pickFor(core::PickerReturn::ArticleEditorSupplier);
}

void ArticleEditorPage::showSupplier()
{
    if (!m_book || !m_editor->hasRecord() || !flush())
        return;
    m_book->lookupSupplier(lineEdit(u"LFirma"_s)->text(), m_editor->isNew());
}

void ArticleEditorPage::openPickList(const QString &field)
{
    if (!m_editor->hasRecord() || m_editor->readOnly())
        return;
    const std::optional<QStringList> values = m_editor->pickValues(field);
    if (!values) {
        m_ui.korvoInfo(m_editor->lastError());
        return;
    }
    const QRect area = m_views->geometry().translated(m_fieldArea->pos());
    m_pickList->setGeometry(area.x(), area.y(), area.width(), std::max(area.height(), 260));
    m_pickList->open(field, *values);
}

void ArticleEditorPage::pickEntry(const QString &field, const QString &value)
{
    Binding *b = binding(field);
    if (!b)
        return;
    showText(*b, value);
    b->dirty = true;
    if (!store(*b))
        m_ui.korvoInfo(m_editor->lastError());
    updatePickButtons();
    focusField(field);
}

// --- events ----------------------------------------------------------------------------------

bool ArticleEditorPage::eventFilter(QObject *watched, QEvent *event)
{
    // Events that arrive while the page is still being built.
    if (!m_orderBox || !m_pickList)
        return QWidget::eventFilter(watched, event);
    QLineEdit *quantity = m_orderBox->quantity();
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (watched == quantity) {
            if (enter) {
                orderEnter();
                return true;
            }
            if (key->key() == Qt::Key_Escape) {
                m_orderBox->restore();
                return true;
            }
            if (m_session.accessControlEnabled() && !key->text().isEmpty())
                m_orderBox->slideOpen();
            return false;
        }
        if (!enter)
            return false;
        if (watched == m_linkEdit) {
            linkEntered();
            return true;
        }
        if (qobject_cast<QPlainTextEdit *>(watched))
            return false;
        // Enter in any other field goes on to the next control.
        if (auto *edit = qobject_cast<QLineEdit *>(watched)) {
            for (Binding &b : m_bindings) {
                if (b.edit == edit || (b.combo && b.combo->lineEdit() == edit))
                    store(b);
            }
        }
        focusNextChild();
        return true;
    }
    case QEvent::FocusOut:
        if (auto *memo = qobject_cast<QPlainTextEdit *>(watched)) {
            for (Binding &b : m_bindings) {
                if (b.memo == memo)
                    store(b);
            }
        }
        break;
    case QEvent::MouseButtonRelease: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (watched == m_link) {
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
        if (watched == m_captions.value(u"LFirma"_s) && mouse->button() == Qt::LeftButton) {
            showSupplier();
            return true;
        }
        break;
    }
    case QEvent::Move:
    case QEvent::Resize:
        if (watched == m_orderPlace || watched == m_fieldArea)
            m_orderBox->setNormalGeometry(QRect(m_orderPlace->mapTo(this, QPoint(0, 0)), m_orderPlace->size()));
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void ArticleEditorPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void ArticleEditorPage::retranslate()
{
    const auto setCommand = [this](const QString &name, const QString &text, const QString &tip) {
        QAction *action = m_commands.value(name)->defaultAction();
        action->setText(text);
        const bool later = (kLaterCommands.contains(name) && !(name == "Entnahme"_L1 && m_withdraw))
                           || (name == "Drucken"_L1 && !m_print);
        action->setToolTip(later
                               ? tr("Folgt in einer späteren Version.")
                               : tip);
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
    applyCaptions();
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
