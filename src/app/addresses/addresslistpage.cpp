/*
 * Shows the address cursor in a table view through AddressTableModel, which reaches the cursor
 * through book.addresses() each time it needs it. Above the grid sit a tool bar, a row of letter
 * buttons, and a strip of category entries that starts hidden and is shown with the filter button.
 * Clicks, letters, category entries and grid keys are all handed to AddressBook; reload()
 * refreshes the model and selects the row at the cursor's position. Column widths are kept per
 * layout file by a ColumnStateSaver, with setDefaultWidths as its way to size the columns, and
 * prepareShow() applies the session's font sizes and restores the saved state once.
 */
#include "app/addresses/addresslistpage.h"

#include "app/addresses/addressbook.h"
#include "app/addresses/addresstablemodel.h"
#include "app/addresses/toolbarfit.h"
#include "app/grid/columnstatesaver.h"
#include "app/grid/columnwidths.h"
#include "app/grid/emptystate.h"
#include "app/grid/gridkeys.h"
#include "app/grid/gridstyle.h"
#include "app/shell/theme.h"
#include "core/addresses/addresscategory.h"
#include "core/data/cursor.h"
#include "core/shell/session.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QListWidget>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace korvo::app {

namespace {

// Pairs a category with the icon name of its entry in the category strip.
struct CategoryIcon
{
    core::AddressCategory category;
    const char *icon;
};

// The order of this table is the order of the strip. fitCategoryItems divides the width by the
// number of entries, six here.
const CategoryIcon kCategoryIcons[] = {
    {core::AddressCategory::All, "x-office-address-book-symbolic"},
    {core::AddressCategory::Suppliers, "package-x-generic-symbolic"},
    {core::AddressCategory::ServicePartners, "system-switch-user-symbolic"},
    {core::AddressCategory::Customers, "avatar-default-symbolic"},
    {core::AddressCategory::ServiceProviders, "x-office-presentation-symbolic"},
    {core::AddressCategory::Unassigned, "dialog-information-symbolic"},
};

// The icon is optional; a button made without one keeps the default style and shows text only.
QToolButton *makeButton(QToolBar *bar, const QString &objectName, const char *icon)
{
    auto *button = new QToolButton(bar);
    button->setObjectName(objectName);
    button->setAutoRaise(true);
    if (icon) {
        button->setIcon(theme::icon(QString::fromLatin1(icon), theme::kText, 18));
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    }
    bar->addWidget(button);
    return button;
}

} // namespace

// The model is given a function that returns book.addresses(), not the cursor itself, so the
// cursor is fetched through the book whenever the model needs it.
AddressListPage::AddressListPage(AddressBook &book, const QString &layoutFile, QWidget *parent)
    : QWidget(parent)
    , m_book(book)
    , m_toolBar(new QToolBar(this))
    , m_letterBar(new QWidget(this))
    , m_categories(new QListWidget(this))
    , m_grid(new QTableView(this))
    , m_model(new AddressTableModel([&book]() -> core::Cursor & { return book.addresses(); }, this))
{
    setObjectName(u"addressListPage"_s);
    buildToolBar();
    buildLetterBar();
    buildCategoryList();

    m_grid->setObjectName(u"addressGrid"_s);
    m_grid->setModel(m_model);
    setUpDataGrid(*m_grid);
    // The text is supplied as a function, so tr runs each time the function is called.
    new EmptyState(*m_grid, [] { return AddressListPage::tr("Keine Adressen"); });
    m_grid->installEventFilter(this);
    // A click outside any row gives an invalid index and is ignored.
    connect(m_grid, &QTableView::clicked, this, [this](const QModelIndex &index) {
        if (index.isValid())
            m_book.pick(index.row());
    });

    m_layout =
        std::make_unique<ColumnStateSaver>(*m_grid->horizontalHeader(), layoutFile,
                                           [this](QHeaderView &) { setDefaultWidths(*m_grid); });

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(m_toolBar);
    layout->addWidget(m_letterBar);
    layout->addWidget(m_categories);
    layout->addWidget(m_grid, 1);

    applyFonts();
    retranslate();
}

AddressListPage::~AddressListPage() = default;

void AddressListPage::buildToolBar()
{
    m_toolBar->setObjectName(u"addressToolBar"_s);
    m_toolBar->setMovable(false);
    m_toolBar->setIconSize(QSize(18, 18));

    m_backButton = makeButton(m_toolBar, u"backButton"_s, "go-previous-symbolic");
    connect(m_backButton, &QToolButton::clicked, this, [this] { m_book.back(); });
    m_newButton = makeButton(m_toolBar, u"newAddressButton"_s, "document-new-symbolic");
    connect(m_newButton, &QToolButton::clicked, this, [this] { m_book.newAddress(); });
    m_filterButton = makeButton(m_toolBar, u"filterButton"_s, "view-list-bullet-symbolic");
    // The button's checked state is what shows or hides the category strip; setCategoryListVisible
    // keeps the two in step.
    m_filterButton->setCheckable(true);
    connect(m_filterButton, &QToolButton::toggled, this,
            [this](bool on) { m_categories->setVisible(on); });

    auto *spacer = new QWidget(m_toolBar);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_toolBar->addWidget(spacer);
    m_saveLayoutButton = makeButton(m_toolBar, u"saveLayoutButton"_s, "view-pin-symbolic");
    m_saveLayoutButton->setToolButtonStyle(Qt::ToolButtonIconOnly);
    connect(m_saveLayoutButton, &QToolButton::clicked, this, [this] { m_book.saveLayout(); });
}

void AddressListPage::buildLetterBar()
{
    // "*" and "A".."Z" in a row of their own: all 27 stay in view, on a narrow page too.
    m_letterBar->setObjectName(u"letterBar"_s);
    auto *row = new QHBoxLayout(m_letterBar);
    row->setContentsMargins(4, 0, 4, 0);
    row->setSpacing(0);
    auto letterButton = [this, row](const QString &text) {
        auto *button = new QToolButton(m_letterBar);
        button->setObjectName(u"letter"_s + text);
        button->setText(text);
        button->setAutoRaise(true);
        // No tab stops: typing a letter in the grid jumps there anyway.
        button->setFocusPolicy(Qt::NoFocus);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        row->addWidget(button);
        return button;
    };
    m_allButton = letterButton(u"*"_s);
    connect(m_allButton, &QToolButton::clicked, this, [this] { m_book.showAll(); });
    // Each lambda captures its own c. The 26 buttons are stored in order, so index 0 is 'A' and
    // index 25 is 'Z', which letterButton relies on.
    for (char16_t c = u'A'; c <= u'Z'; ++c) {
        QToolButton *button = letterButton(QString(QChar(c)));
        connect(button, &QToolButton::clicked, this, [this, c] { m_book.chooseLetter(QChar(c)); });
        m_letterButtons.append(button);
    }
    row->addStretch();
}

void AddressListPage::buildCategoryList()
{
    const core::Session &session = m_book.session();
    m_categories->setObjectName(u"categoryList"_s);
    m_categories->setViewMode(QListView::IconMode);
    m_categories->setFlow(QListView::LeftToRight);
    m_categories->setWrapping(false);
    m_categories->setMovement(QListView::Static);
    m_categories->setResizeMode(QListView::Adjust);
    m_categories->setWordWrap(true);
    m_categories->setGridSize(QSize(theme::scaled(140, session), theme::scaled(76, session)));
    m_categories->setIconSize(QSize(32, 32));
    m_categories->setFixedHeight(theme::scaled(128, session));
    m_categories->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    for (const CategoryIcon &entry : kCategoryIcons) {
        auto *item =
            new QListWidgetItem(theme::icon(QString::fromLatin1(entry.icon), theme::kAccent, 32),
                                QString(), m_categories);
        item->setData(Qt::UserRole, int(entry.category));
        item->setTextAlignment(Qt::AlignHCenter | Qt::AlignTop);
    }
    m_categories->hide();
    const auto choose = [this](QListWidgetItem *item) {
        m_book.chooseCategory(core::AddressCategory(item->data(Qt::UserRole).toInt()));
    };
    connect(m_categories, &QListWidget::itemClicked, this, choose);
    // Enter on an entry chooses it as well.
    connect(m_categories, &QListWidget::itemActivated, this, choose);
}

// Example: 'C' gives i = 2, the third button, and '*' gives the "*" button. A lowercase 'c' gives
// 34, which is out of range, so the result is nullptr.
QToolButton *AddressListPage::letterButton(QChar letter) const
{
    if (letter == u'*')
        return m_allButton;
    const int i = letter.unicode() - u'A';
    return i >= 0 && i < m_letterButtons.size() ? m_letterButtons.at(i) : nullptr;
}

void AddressListPage::prepareShow()
{
    applyFonts();
    m_layout->restoreOnce();
}

void AddressListPage::reload()
{
    m_model->reload();
    selectCurrent();
}

// A negative position, or one past the model's rows, clears the selection. Using logicalIndex(0)
// makes the leftmost visible column current even after the user has moved columns.
void AddressListPage::selectCurrent()
{
    const int row = m_book.addresses().position();
    if (row < 0 || row >= m_model->rowCount()) {
        m_grid->clearSelection();
        return;
    }
    const QModelIndex index = m_model->index(row, m_grid->horizontalHeader()->logicalIndex(0));
    m_grid->setCurrentIndex(index);
    m_grid->scrollTo(index);
}

// setChecked emits toggled only when the state changes, so the strip is also set directly to cover
// the case where the button already had that state.
void AddressListPage::setCategoryListVisible(bool visible)
{
    m_filterButton->setChecked(visible);
    m_categories->setVisible(visible);
}

void AddressListPage::focusGrid()
{
    m_grid->setFocus(Qt::OtherFocusReason);
}

// Example: with an average character width of 7 pixels, the Lieferant pair is 168 and 420 pixels,
// and the PLZ pair is 35 and 56. There must be one pair per model column.
void AddressListPage::setDefaultWidths(QTableView &grid)
{
    // In average characters, in the order of AddressTableModel::Column.
    const int ch = grid.fontMetrics().averageCharWidth();
    // Columns that are mostly empty (Fax, Mobil) stay as narrow as their heading.
    const QList<ColumnLimits> limits{{24 * ch, 60 * ch}, // Lieferant: takes the rest
                                     {10 * ch, 22 * ch}, {5 * ch, 8 * ch},  {8 * ch, 18 * ch},
                                     {8 * ch, 18 * ch},  {5 * ch, 18 * ch}, {10 * ch, 20 * ch},
                                     {5 * ch, 18 * ch},  {6 * ch, 14 * ch}};
    setContentWidths(grid, AddressTableModel::Lieferant, limits);
}

// handleGridKey gets the first chance at each key, with picking a row and leaving to the desktop
// as its actions. After that, a single letter or digit without Ctrl or Alt jumps to a company, and
// the key is swallowed even when jumpTo finds nothing.
bool AddressListPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_grid && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (handleGridKey(
                *m_grid, *key, [this](int row) { m_book.pick(row); },
                [this] { m_book.leaveToDesktop(); }))
            return true;
        const QString text = key->text();
        if (text.size() == 1 && text.at(0).isLetterOrNumber()
            && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            m_book.jumpTo(text.at(0));
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void AddressListPage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    fitCategoryItems();
}

// Example: if the scaled values are 140 and 84 and the frame is 1, a page 700 pixels wide gives
// (700 - 2 - 4) / 6 = 115. A width of 1000 gives 166, which is held to 140, and a width of 400
// gives 65, which is raised to 84.
void AddressListPage::fitCategoryItems()
{
    // Entries as wide as designed, but narrower (their texts wrapped) when that is what it
    // takes for all six to be seen side by side.
    const core::Session &session = m_book.session();
    const int designed = theme::scaled(140, session);
    const int share = (width() - 2 * m_categories->frameWidth() - 4) / m_categories->count();
    const int itemWidth = qBound(theme::scaled(84, session), share, designed);
    m_categories->setGridSize(QSize(itemWidth, theme::scaled(76, session)));
}

void AddressListPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void AddressListPage::retranslate()
{
    m_backButton->setText(tr("zurück"));
    m_newButton->setText(tr("neue Adresse"));
    m_newButton->setToolTip(tr("Neue Adresse einfügen"));
    m_filterButton->setText(tr("Filter"));
    m_filterButton->setToolTip(tr("Adressen filtern"));
    m_allButton->setToolTip(tr("Alle Adressen anzeigen"));
    m_saveLayoutButton->setToolTip(tr("Speichert die aktuelle Ansicht"));
    for (int i = 0; i < m_categories->count(); ++i) {
        QListWidgetItem *item = m_categories->item(i);
        item->setText(core::categoryEntry(core::AddressCategory(item->data(Qt::UserRole).toInt())));
    }
    // Signalling every column lets the view read the column headings again in the new language.
    m_model->headerDataChanged(Qt::Horizontal, 0, AddressTableModel::ColumnCount - 1);
}

// Example: if 'W' is 12 pixels wide, each letter button is held between 20 and 60 pixels. The grid
// gets the same point size as the tool bar.
void AddressListPage::applyFonts()
{
    QFont f = font();
    f.setPointSize(m_book.session().fontSizeMedium());
    m_toolBar->setFont(f);
    for (QToolButton *b : m_toolBar->findChildren<QToolButton *>())
        b->setFont(f);
    // The letters stay narrow enough for all 27 to share a narrow page.
    const int letterWidth = QFontMetrics(f).horizontalAdvance(u'W') + 8;
    for (QToolButton *b : m_letterBar->findChildren<QToolButton *>()) {
        b->setFont(f);
        b->setMinimumWidth(letterWidth);
        b->setMaximumWidth(3 * letterWidth);
    }
    applyDataGridFont(*m_grid, f.pointSize());
    fitToolBarButtons(*m_toolBar);
}

} // namespace korvo::app
