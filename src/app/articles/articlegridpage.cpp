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
#include <QHeaderView>
#include <QKeyEvent>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace korvo::app {

namespace {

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

} // namespace

ArticleGridPage::ArticleGridPage(ArticleBrowser &browser, const QString &layoutFile, QWidget *parent)
    : QWidget(parent)
    , m_browser(browser)
    , m_toolBar(new QToolBar(this))
    , m_grid(new QTableView(this))
    , m_model(new ArticleGridModel(browser.articles(), browser.installation().config(), this))
{
    setObjectName(u"articleGridPage"_s);
    buildToolBar();

    m_grid->setObjectName(u"articleGrid"_s);
    m_grid->setModel(m_model);
    setUpDataGrid(*m_grid);
    m_grid->horizontalHeader()->setMinimumSectionSize(kIndicatorWidth);
    m_grid->horizontalHeader()->setSectionResizeMode(ArticleGridModel::Indicator, QHeaderView::Fixed);
    m_grid->installEventFilter(this);
    connect(m_grid, &QTableView::clicked, this, [this](const QModelIndex &index) {
        if (index.isValid())
            m_browser.rowClicked(index.row());
    });

    m_layout = std::make_unique<ColumnStateSaver>(
        *m_grid->horizontalHeader(), layoutFile, [this](QHeaderView &) { setDefaultWidths(*m_grid); });

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(m_toolBar);
    layout->addWidget(m_grid, 1);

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
    // The inventory list and its value belong to the inventory, which comes later.
    m_printViewButton = makeButton(m_toolBar, u"printViewButton"_s, "printer-symbolic", &m_printViewAction);
    m_printViewButton->setEnabled(false);
    m_stockValueButton = makeButton(m_toolBar, u"stockValueButton"_s, "x-office-spreadsheet-symbolic",
                                    &m_stockValueAction);
    m_stockValueButton->setEnabled(false);

    auto *spacer = new QWidget(m_toolBar);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_toolBar->addWidget(spacer);
    m_saveLayoutButton = makeButton(m_toolBar, u"saveLayoutButton"_s, "drive-multidisk-symbolic");
    m_saveLayoutButton->setToolButtonStyle(Qt::ToolButtonIconOnly);
    connect(m_saveLayoutButton, &QToolButton::clicked, this, [this] { m_browser.saveLayout(); });
}

void ArticleGridPage::prepareShow(bool inventoryView)
{
    // A tool bar shows and hides its widgets through their actions.
    m_printViewAction->setVisible(inventoryView);
    m_stockValueAction->setVisible(inventoryView);
    applyFonts();
    m_model->refreshHeaders();
    m_layout->restoreOnce();
}

bool ArticleGridPage::inventoryButtonsShown() const
{
    return m_printViewAction->isVisible() && m_stockValueAction->isVisible();
}

void ArticleGridPage::reload()
{
    m_model->reload();
    selectCurrent();
}

void ArticleGridPage::selectCurrent()
{
    const int row = m_browser.articles().isOpen() ? m_browser.articles().position() : -1;
    if (row < 0 || row >= m_model->rowCount()) {
        m_grid->clearSelection();
        return;
    }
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
    const int tenth = grid.width() / 10;
    QHeaderView *header = grid.horizontalHeader();
    for (int column = 0; column < header->count(); ++column) {
        int width = 2 * tenth;
        if (column == ArticleGridModel::Indicator)
            width = kIndicatorWidth;
        else if (column == ArticleGridModel::Preis || column == ArticleGridModel::Bestand)
            width = tenth;
        header->resizeSection(column, width);
    }
}

bool ArticleGridPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_grid && event->type() == QEvent::KeyPress) {
        if (handleGridKey(*m_grid, *static_cast<QKeyEvent *>(event),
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
    m_model->refreshHeaders();
}

void ArticleGridPage::applyFonts()
{
    const core::Session &session = m_browser.session();
    QFont f = font();
    f.setPointSize(session.fontSizeMedium());
    m_toolBar->setFont(f);
    for (QToolButton *b : m_toolBar->findChildren<QToolButton *>())
        b->setFont(f);
    applyDataGridFont(*m_grid, session.fontSizeMedium());
}

} // namespace korvo::app
