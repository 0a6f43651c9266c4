/*
 * Builds the hit-list page: a tool bar, a table view on ArticleGridModel, and a label laid over
 * the grid for the empty state. Clicks, the row context menu and the keys passed to handleGridKey
 * go to the ArticleBrowser, which drives the page in turn through prepareShow, setResult and
 * reload. A ColumnStateSaver keeps the column order and widths and restores them once. Without a
 * stored layout, setDefaultWidths arranges the columns, and fitSupplierColumn widens the supplier
 * column for later lists. The issue list's two extra columns are placed beside the article name
 * while shown and moved to the end before they go, and the model's reset signal keeps the count
 * and empty text current.
 */
#include "app/articles/articlegridpage.h"

#include "app/articles/articlebrowser.h"
#include "app/articles/articlegridmodel.h"
#include "app/grid/columnstatesaver.h"
#include "app/grid/gridkeys.h"
#include "app/grid/gridstyle.h"
#include "app/shell/theme.h"
#include "core/data/cursor.h"
#include "core/shell/installation.h"
#include "core/shell/session.h"

#include <QAction>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPalette>
#include <QScrollBar>
#include <QStyleHints>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>

using namespace Qt::StringLiterals;

namespace korvo::app {

namespace {

// Adds an auto-raised tool button with a themed icon. When action is given, it receives the tool
// bar action for the button, and that action is what later shows or hides the button.
QToolButton *makeButton(QToolBar *bar, const QString &objectName, const char *icon,
                        QAction **action = nullptr)
{
    auto *button = new QToolButton(bar);
    button->setObjectName(objectName);
    button->setAutoRaise(true);
    button->setIcon(theme::icon(QString::fromLatin1(icon), theme::kText, 18));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    QAction *a = bar->addWidget(button);
    if (action)
        *action = a;
    return button;
}

// A hit opens the editor on its first click. The rest of a double click would land on the
// editor's field under the mouse and select the article name there, ready to be typed over:
// the window ignores the mouse buttons until a double click could have ended.
class DoubleClickGuard final : public QObject
{
public:
    // Parented to the window, and deleted after one double-click interval; the application-wide
    // filter ends with it.
    explicit DoubleClickGuard(QWidget *window)
        : QObject(window)
        , m_window(window)
    {
        // Installed on the application, so mouse events for every widget are seen, including
        // widgets that were not there when the click began.
        qApp->installEventFilter(this);
        QTimer::singleShot(QGuiApplication::styleHints()->mouseDoubleClickInterval(), this,
                           &QObject::deleteLater);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease: {
            auto *widget = qobject_cast<QWidget *>(watched);
            // Only mouse press, release and double-click events on widgets of the guarded window
            // are swallowed; other windows and event types pass through.
            return widget && widget->window() == m_window;
        }
        default:
            return false;
        }
    }

private:
    QWidget *m_window;
};

} // namespace

ArticleGridPage::ArticleGridPage(ArticleBrowser &browser, const QString &layoutFile,
                                 QWidget *parent)
    : QWidget(parent)
    , m_browser(browser)
    , m_toolBar(new QToolBar(this))
    , m_grid(new QTableView(this))
    , m_emptyLabel(new QLabel(this))
    , m_model(new ArticleGridModel(browser.articles(), browser.installation().config(), this))
{
    setObjectName(u"articleGridPage"_s);
    buildToolBar();

    // The model must be set before setUpDataGrid and before the header settings below, since these
    // act on the grid's header.
    m_grid->setObjectName(u"articleGrid"_s);
    m_grid->setModel(m_model);
    setUpDataGrid(*m_grid);
    // The minimum section size is lowered to the indicator width, so the fixed indicator column
    // can be that narrow.
    m_grid->horizontalHeader()->setMinimumSectionSize(kIndicatorWidth);
    m_grid->horizontalHeader()->setSectionResizeMode(ArticleGridModel::Indicator,
                                                     QHeaderView::Fixed);
    // Key presses on the grid go to eventFilter first, before the table view handles them.
    m_grid->installEventFilter(this);
    connect(m_grid, &QTableView::clicked, this, [this](const QModelIndex &index) {
        if (!index.isValid())
            return;
        m_browser.rowClicked(index.row());
        // When the click hid this page, the rest of a double click would reach whatever took its
        // place, so the guard is put on the window.
        if (!isVisible() && window())
            new DoubleClickGuard(window());
    });

    // A row's context menu withdraws from its article.
    m_grid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_grid, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        const QModelIndex index = m_grid->indexAt(pos);
        // The menu opens only over a row, and only while the browser allows a withdrawal.
        if (!index.isValid() || !m_browser.canWithdraw())
            return;
        QMenu menu(m_grid);
        QAction *withdraw = menu.addAction(tr("Materialentnahme"));
        // exec blocks until the menu closes; the row is the one that was under the mouse when the
        // menu opened.
        if (menu.exec(m_grid->viewport()->mapToGlobal(pos)) == withdraw)
            m_browser.withdrawRow(index.row());
    });

    // The saver is given setDefaultWidths as the layout to apply to the header when it has none of
    // its own.
    m_layout =
        std::make_unique<ColumnStateSaver>(*m_grid->horizontalHeader(), layoutFile,
                                           [this](QHeaderView &) { setDefaultWidths(*m_grid); });
    // Only the first ColumnCount columns are stored, so ALwer and Startdatum never enter the
    // layout file.
    m_layout->setStoredColumns(ArticleGridModel::ColumnCount);

    // The empty-state text lies over the middle of the grid and lets clicks through.
    m_emptyLabel->setObjectName(u"emptyLabel"_s);
    m_emptyLabel->setAlignment(Qt::AlignCenter);
    m_emptyLabel->setWordWrap(true);
    m_emptyLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_emptyLabel->setForegroundRole(QPalette::PlaceholderText);
    m_emptyLabel->hide();
    auto *gridArea = new QGridLayout;
    gridArea->setContentsMargins(0, 0, 0, 0);
    gridArea->addWidget(m_grid, 0, 0);
    // The label shares the grid's cell, so it lies centred over the grid.
    gridArea->addWidget(m_emptyLabel, 0, 0, Qt::AlignCenter);
    // Both setResult and reload reset the model, so the count and the empty text follow every list
    // change.
    connect(m_model, &QAbstractItemModel::modelReset, this, &ArticleGridPage::updateListState);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(m_toolBar);
    layout->addLayout(gridArea, 1);

    // retranslate calls updateListState, so this must come after the count and empty labels exist.
    applyFonts();
    retranslate();
}

ArticleGridPage::~ArticleGridPage() = default;

void ArticleGridPage::buildToolBar()
{
    m_toolBar->setObjectName(u"articleGridToolBar"_s);
    m_toolBar->setMovable(false);
    m_toolBar->setIconSize(QSize(18, 18));

    m_backButton = makeButton(m_toolBar, u"backButton"_s, "go-previous-symbolic");
    connect(m_backButton, &QToolButton::clicked, this, [this] { m_browser.back(); });
    m_countLabel = new QLabel(m_toolBar);
    m_countLabel->setObjectName(u"countLabel"_s);
    m_countLabel->setContentsMargins(12, 0, 12, 0);
    m_toolBar->addWidget(m_countLabel);
    // The inventory list and its value belong to the inventory, which comes later.
    m_printViewButton =
        makeButton(m_toolBar, u"printViewButton"_s, "printer-symbolic", &m_printViewAction);
    // Both inventory buttons stay disabled; their tooltips say they come later.
    m_printViewButton->setEnabled(false);
    m_stockValueButton = makeButton(m_toolBar, u"stockValueButton"_s,
                                    "x-office-spreadsheet-symbolic", &m_stockValueAction);
    m_stockValueButton->setEnabled(false);

    // The expanding spacer pushes the save-layout button to the right end of the tool bar.
    auto *spacer = new QWidget(m_toolBar);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_toolBar->addWidget(spacer);
    m_saveLayoutButton = makeButton(m_toolBar, u"saveLayoutButton"_s, "view-pin-symbolic");
    m_saveLayoutButton->setToolButtonStyle(Qt::ToolButtonIconOnly);
    connect(m_saveLayoutButton, &QToolButton::clicked, this, [this] { m_browser.saveLayout(); });
}

void ArticleGridPage::prepareShow(bool inventoryView)
{
    // A tool bar shows and hides its widgets through their actions.
    m_printViewAction->setVisible(inventoryView);
    // Setting visibility on the buttons themselves would not hide them in a tool bar.
    m_stockValueAction->setVisible(inventoryView);
    applyFonts();
    m_model->refreshHeaders();
    // The stored layout is restored at most once. m_defaultWidths records that none was applied,
    // which later lets fitSupplierColumn widen the supplier column.
    if (!m_layout->isRestored())
        m_defaultWidths = !m_layout->restoreOnce();
    // The issue columns are placed again after the restore, because the restore may have moved
    // them.
    if (m_model->isIssueList())
        placeIssueColumns();
}

bool ArticleGridPage::inventoryButtonsShown() const
{
    return m_printViewAction->isVisible() && m_stockValueAction->isVisible();
}

void ArticleGridPage::setResult(const core::KeyedResult &result)
{
    const bool issueList = m_browser.session().filter().issueList;
    // When leaving the issue list, the columns move to the end while the header still has them,
    // before the model narrows.
    if (m_model->isIssueList() && !issueList)
        moveIssueColumnsToEnd();
    m_model->setResult(result, issueList);
    // This runs after the model's reset, because only then does the header have the two extra
    // sections.
    if (issueList)
        placeIssueColumns();
    if (m_defaultWidths)
        fitSupplierColumn();
    selectCurrent();
}

void ArticleGridPage::fitSupplierColumn()
{
    // The widths were made for the first list shown; a later list may name longer
    // suppliers. The column grows (never shrinks: the user may have widened it), within
    // limits, and the name gives up what it holds beyond a fair share.
    constexpr int kWidest = 260;
    QHeaderView *header = m_grid->horizontalHeader();
    // For example, with now 150 and wanted 230, the supplier column grows by 80, and a name column
    // of 500 shrinks to max(fair share, 420). With a viewport of 900 the fair share is 300, so the
    // name column ends at 420.
    const int now = header->sectionSize(ArticleGridModel::LFirma);
    // Public in the base class (QTableView hides it).
    const QAbstractItemView *view = m_grid;
    const int wanted = std::min(view->sizeHintForColumn(ArticleGridModel::LFirma) + 8, kWidest);
    // The column is left alone when it is hidden or already wide enough.
    if (header->isSectionHidden(ArticleGridModel::LFirma) || wanted <= now)
        return;
    header->resizeSection(ArticleGridModel::LFirma, wanted);
    const int name = header->sectionSize(ArticleGridModel::Artikel);
    const int fairShare = std::max(m_grid->viewport()->width() / 3, 200);
    header->resizeSection(ArticleGridModel::Artikel, std::max(fairShare, name - (wanted - now)));
}

void ArticleGridPage::placeIssueColumns()
{
    QHeaderView *header = m_grid->horizontalHeader();
    // Nothing to do until the model's issue-list width has reached the header.
    if (header->count() < ArticleGridModel::IssueListColumnCount)
        return;
    const QFontMetrics metrics(header->font());
    // place starts right of Artikel's visual position and is advanced after each move, so
    // Startdatum follows ALwer.
    int place = header->visualIndex(ArticleGridModel::Artikel) + 1;
    for (const int column : {int(ArticleGridModel::ALwer), int(ArticleGridModel::Startdatum)}) {
        // The section is shown first, in case it was hidden.
        header->showSection(column);
        header->moveSection(header->visualIndex(column), place);
        place = header->visualIndex(column) + 1;
        const QString caption = m_model->headerData(column, Qt::Horizontal).toString();
        // Width is the caption's width plus 24, but at least 110.
        header->resizeSection(column, std::max(metrics.horizontalAdvance(caption) + 24, 110));
    }
}

void ArticleGridPage::moveIssueColumnsToEnd()
{
    QHeaderView *header = m_grid->horizontalHeader();
    for (const int column : {int(ArticleGridModel::ALwer), int(ArticleGridModel::Startdatum)}) {
        // Each column moves to the last visual place in turn, so ALwer and then Startdatum end up
        // last in that order.
        if (column < header->count())
            header->moveSection(header->visualIndex(column), header->count() - 1);
    }
}

void ArticleGridPage::reload()
{
    m_model->reload();
    selectCurrent();
}

void ArticleGridPage::updateListState()
{
    const int rows = m_model->rowCount();
    // The count appears only for a successful result; %Ln picks the plural form for the number of
    // rows.
    m_countLabel->setText(m_model->result().ok() ? tr("%Ln Artikel", nullptr, rows) : QString());
    const QString empty = m_model->emptyText();
    m_emptyLabel->setText(empty);
    m_emptyLabel->setVisible(!empty.isEmpty());
}

void ArticleGridPage::selectCurrent()
{
    const int row = m_model->rowOf(m_browser.articles().currentKey());
    // A current article that is not listed leaves no selection.
    if (row < 0 || row >= m_model->rowCount()) {
        m_grid->clearSelection();
        return;
    }
    // The current cell is placed in the logical column at the second visual position, which is
    // right of the indicator in the default layout.
    const QModelIndex index = m_model->index(row, m_grid->horizontalHeader()->logicalIndex(1));
    m_grid->setCurrentIndex(index);
    m_grid->scrollTo(index);
}

void ArticleGridPage::focusGrid()
{
    m_grid->setFocus(Qt::OtherFocusReason);
}

void ArticleGridPage::setDefaultWidths(QTableView &grid)
{
    using M = ArticleGridModel;
    QHeaderView *header = grid.horizontalHeader();
    // What a user reads first stays in sight without scrolling; the rest follows.
    const int leading[] = {M::Indicator, M::Artikel, M::Bestand, M::Preis, M::LFirma};
    // Moves each leading column into visual places 0 to 4 in turn, so the reading order is the
    // array's order.
    for (int visual = 0; visual < int(std::size(leading)); ++visual)
        header->moveSection(header->visualIndex(leading[visual]), visual);

    const QFontMetrics headerMetrics(header->font());
    // resizeColumnToContents gives the content width. The larger of that and the caption width
    // plus 24 is then clamped. For example, a caption width of 40 (64 with padding) and a content
    // width of 80 give clamp(80, 50, 100) = 80 for Preis.
    auto wanted = [&](int column, int least, int most) {
        const QString caption = grid.model()->headerData(column, Qt::Horizontal).toString();
        const int byHeader = headerMetrics.horizontalAdvance(caption) + 24;
        grid.resizeColumnToContents(column);
        return std::clamp(std::max(byHeader, header->sectionSize(column)), least, most);
    };
    int others = 0;
    for (int column = 0; column < header->count(); ++column) {
        int width = 0;
        if (column == M::Indicator)
            width = kIndicatorWidth;
        else if (column == M::Artikel)
            continue;
        else if (column == M::Preis || column == M::Bestand)
            width = wanted(column, 50, 100);
        else
            width = wanted(column, 70, 200);
        header->resizeSection(column, width);
        others += width;
    }
    // Artikel takes what is left; when the other columns overflow, a fair share of its own.
    const int available = grid.viewport()->width() > 100 ? grid.viewport()->width() : grid.width();
    // For example, available 1000 and others 700 give max(300, 333, 200) = 333 for Artikel.
    header->resizeSection(M::Artikel, std::max({available - others, available / 3, 200}));
    // A row selected before the grid had its widths may have scrolled it sideways.
    grid.horizontalScrollBar()->setValue(0);
}

bool ArticleGridPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_grid && event->type() == QEvent::KeyPress) {
        // handleGridKey gets the row action and the back action; a true return means the key was
        // used and the grid must not see it.
        if (handleGridKey(
                *m_grid, *static_cast<QKeyEvent *>(event),
                [this](int row) { m_browser.rowClicked(row); }, [this] { m_browser.back(); }))
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

void ArticleGridPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void ArticleGridPage::retranslate()
{
    m_backButton->setText(tr("zurück"));
    m_backButton->setToolTip(tr("zurück"));
    m_printViewButton->setText(tr("Druckansicht"));
    m_stockValueButton->setText(tr("Warenwert"));
    const QString later = tr("Folgt in einer späteren Version.");
    m_printViewButton->setToolTip(later);
    m_stockValueButton->setToolTip(later);
    m_saveLayoutButton->setToolTip(tr("Speichert die aktuelle Ansicht"));
    // The headers, and through updateListState the count and empty text, are translated again
    // along with the buttons.
    m_model->refreshHeaders();
    updateListState();
}

void ArticleGridPage::applyFonts()
{
    const core::Session &session = m_browser.session();
    QFont f = font();
    // All text on the page takes the session's medium size; the tool buttons are set one by one as
    // well as the tool bar itself.
    f.setPointSize(session.fontSizeMedium());
    m_toolBar->setFont(f);
    for (QToolButton *b : m_toolBar->findChildren<QToolButton *>())
        b->setFont(f);
    m_countLabel->setFont(f);
    applyDataGridFont(*m_grid, session.fontSizeMedium());
    QFont empty = m_emptyLabel->font();
    // The empty-state text is two points larger than the rest.
    empty.setPointSize(session.fontSizeMedium() + 2);
    m_emptyLabel->setFont(empty);
}

} // namespace korvo::app
