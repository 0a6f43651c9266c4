/*
 * A modal dialog that lists the lines of one table in one of three modes: the order basket, the
 * backlog, or an archive year. Each `open*` method sets `m_header` and `m_filter` and then calls
 * `open()`. `open()` resets the per-opening state, sets the widgets up for the mode, opens a
 * cursor on the table, builds the model and column-state saver, and calls `refresh()`. `refresh()`
 * rebuilds `m_listed` in the filter's key order and updates the sum, the warning and the restore
 * action. The main action books an order, previews a backlog reminder, or previews the archive.
 * `done()` drops held-back lines, closes the table and, for the backlog, archives complete lines.
 */
#include "app/ordering/orderformwindow.h"

#include "app/grid/columnstatesaver.h"
#include "app/grid/gridstyle.h"
#include "app/ordering/orderlinemodel.h"
#include "app/ordering/temporaryarticledialog.h"
#include "app/shell/informationwindow.h"
#include "app/shell/theme.h"
#include "core/articles/searchtext.h"
#include "core/data/cursor.h"
#include "core/data/database.h"
#include "core/data/datamessages.h"
#include "core/deliveries/backlogarchive.h"
#include "core/deliveries/backlogreminder.h"
#include "core/deliveries/deliverymessages.h"
#include "core/ordering/orderexecution.h"
#include "core/ordering/orderingmessages.h"
#include "core/ordering/orderreportvariables.h"
#include "core/ordering/temporaryarticle.h"
#include "core/printing/querydataset.h"
#include "core/printing/report.h"
#include "core/printing/reportcatalog.h"
#include "core/printing/reportfrontend.h"
#include "core/printing/reportservice.h"
#include "core/shell/access.h"
#include "core/shell/installation.h"
#include "core/shell/session.h"
#include "core/shell/userinterface.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace korvo::app {

namespace {

// Gives the session mode for the list mode; its number selects the column-layout file.
core::Mode windowMode(core::OrderListMode mode)
{
    switch (mode) {
    case core::OrderListMode::Backlog:
        return core::Mode::Backlog;
    case core::OrderListMode::Archive:
        return core::Mode::Archive;
    case core::OrderListMode::Order:
        break;
    }
    return core::Mode::Ordering;
}

} // namespace

// Dialogs started from this window go through `m_runDialog`, which by default runs them with
// `exec()`. The back action and the back button both reject. The order action and the main button
// both run `runMainAction`.
OrderFormWindow::OrderFormWindow(core::Installation &installation, core::Session &session,
                                 core::UserInterface &ui, QWidget *parent)
    : QDialog(parent)
    , m_installation(installation)
    , m_session(session)
    , m_ui(ui)
    , m_runDialog([](QDialog &dialog) { return dialog.exec(); })
    , m_toolBar(new QToolBar(this))
    , m_title(new QLabel(this))
    , m_grid(new QTableView(this))
    , m_sum(new QLineEdit(this))
    , m_back(new QPushButton(tr("zurück"), this))
    , m_main(new QPushButton(this))
    , m_mail(new QPushButton(tr("per Email"), this))
    , m_warning(new QLabel(this))
{
    setObjectName(u"orderFormWindow"_s);
    setWindowTitle(session.programName());
    setSizeGripEnabled(true);
    resize(theme::scaled(760, session), theme::scaled(480, session));

    const auto action = [this](const char *icon, const QString &text) {
        QAction *a =
            m_toolBar->addAction(theme::icon(QString::fromLatin1(icon), theme::kText, 18), text);
        return a;
    };
    m_toolBar->setIconSize(QSize(18, 18));
    m_backAction = action("go-previous-symbolic", tr("zurück"));
    m_temporaryAction = action("document-new-symbolic", tr("Artikel ohne Datenbank bestellen"));
    m_textAction = action("document-edit-symbolic", tr("Text an Bestellung anfügen"));
    m_orderAction = action("document-send-symbolic", tr("Bestellen"));
    m_clipboardAction = action("edit-copy-symbolic", tr("Bestellung in Zwischenablage kopieren"));
    m_saveLayoutAction = action("view-pin-symbolic", tr("Aktuelle Ansicht speichern"));
    m_restoreAction =
        action("edit-undo-symbolic", tr("Zurückgestellte Positionen wieder aufnehmen"));
    m_restoreAction->setObjectName(u"restoreHeldBack"_s);
    // The Undo shortcut brings held-back lines back; the action is visible only in Order mode.
    m_restoreAction->setShortcut(QKeySequence::Undo);
    connect(m_restoreAction, &QAction::triggered, this, &OrderFormWindow::restoreHeldBack);
    connect(m_backAction, &QAction::triggered, this, &QDialog::reject);
    connect(m_temporaryAction, &QAction::triggered, this, &OrderFormWindow::addTemporaryArticle);
    connect(m_textAction, &QAction::triggered, this, &OrderFormWindow::editAdditionalText);
    connect(m_orderAction, &QAction::triggered, this, &OrderFormWindow::runMainAction);
    connect(m_clipboardAction, &QAction::triggered, this, &OrderFormWindow::copyToClipboard);
    connect(m_saveLayoutAction, &QAction::triggered, this, &OrderFormWindow::saveLayout);

    m_title->setObjectName(u"orderFormTitle"_s);
    QFont titleFont = m_title->font();
    titleFont.setPointSize(session.fontSizeLarge());
    titleFont.setBold(true);
    m_title->setFont(titleFont);

    m_warning->setObjectName(u"orderWarning"_s);
    m_warning->setWordWrap(true);
    QPalette warning = m_warning->palette();
    warning.setColor(QPalette::WindowText, QColor(0xb0, 0x1c, 0x1c));
    m_warning->setPalette(warning);
    m_warning->hide();

    setUpDataGrid(*m_grid);
    m_grid->setObjectName(u"orderGrid"_s);
    // Tab leaves the grid for the buttons; the arrow keys move between cells.
    m_grid->setTabKeyNavigation(false);
    m_grid->setCursor(Qt::PointingHandCursor);
    // A single click acts only in Order mode, where it holds a line back. The other modes act on a
    // double click or Enter instead, so browsing does not open windows.
    connect(m_grid, &QTableView::clicked, this, [this](const QModelIndex &index) {
        if (index.isValid() && mode() == core::OrderListMode::Order)
            rowClicked(index.row());
    });
    // A backlog or archive line opens its window deliberately: a double click or Enter
    // (eventFilter).
    connect(m_grid, &QTableView::doubleClicked, this, [this](const QModelIndex &index) {
        if (index.isValid() && mode() != core::OrderListMode::Order)
            rowClicked(index.row());
    });
    m_grid->installEventFilter(this);

    m_sum->setObjectName(u"sumField"_s);
    m_sum->setReadOnly(true);
    m_sum->setAlignment(Qt::AlignRight);
    m_sum->setMaximumWidth(theme::scaled(160, session));
    m_main->setObjectName(u"mainButton"_s);
    // The main button is the default, so Enter in the dialog presses it, except where
    // `eventFilter` takes Enter on the grid.
    m_main->setDefault(true);
    m_mail->setObjectName(u"mailButton"_s);
    // The mail of an order comes with the e-mail work.
    m_mail->setEnabled(false);
    m_mail->setToolTip(tr("Folgt in einer späteren Version."));
    connect(m_back, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_main, &QPushButton::clicked, this, &OrderFormWindow::runMainAction);

    auto *bottom = new QHBoxLayout;
    bottom->addWidget(m_back);
    bottom->addStretch();
    bottom->addWidget(new QLabel(tr("Summe:"), this));
    bottom->addWidget(m_sum);
    bottom->addSpacing(theme::scaled(16, session));
    bottom->addWidget(m_mail);
    bottom->addWidget(m_main);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_toolBar);
    layout->addWidget(m_title);
    layout->addWidget(m_warning);
    layout->addWidget(m_grid, 1);
    layout->addLayout(bottom);
}

OrderFormWindow::~OrderFormWindow() = default;

QString OrderFormWindow::layoutFile() const
{
    // One layout file per mode, "grid5" followed by the mode number and ".ini" in the local
    // folder. Because it reads `mode()`, it must be called only after `m_filter` is set; `open()`
    // does that before creating the saver.
    return m_installation.paths().localFolder() + u"grid5"_s
        + QString::number(core::modeNumber(windowMode(mode()))) + u".ini"_s;
}

// --- opening -----------------------------------------------------------------------------

bool OrderFormWindow::openOrder(const OrderHeader &header)
{
    m_header = header;
    // The basket of the header's supplier, read from table "bank1".
    m_filter = core::OrderListFilter::forOrder(
        header.request.supplier, m_installation.config().optionFlags().searchWithoutSpecials);
    return open(u"bank1"_s, header.title);
}

bool OrderFormWindow::openBacklog(const QString &title, const QString &supplier)
{
    core::OrderListFilter filter(core::OrderListMode::Backlog,
                                 m_installation.config().optionFlags().searchWithoutSpecials);
    filter.setSupplier(supplier);
    return openBacklog(title, supplier, filter);
}

bool OrderFormWindow::openBacklog(const QString &title, const QString &supplier,
                                  const core::OrderListFilter &filter)
{
    m_header = OrderHeader();
    m_header.request.supplier = supplier;
    m_filter = filter;
    // Resets the count of lines archived at the last backlog close.
    m_archived = 0;
    return open(u"rstand"_s, title);
}

bool OrderFormWindow::openArchive(const QString &title, const QString &table,
                                  const core::OrderListFilter &filter)
{
    // Clearing the header leaves the supplier empty, so the report's address query gets only a
    // wildcard pattern.
    m_header = OrderHeader();
    m_filter = filter;
    return open(table, title);
}

void OrderFormWindow::sizeToScreen()
{
    // Most of the screen, so that every column is readable; the user may resize it.
    const QScreen *screen = parentWidget() ? parentWidget()->screen() : this->screen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    // Example: an available 1920x1040 gives max(1728, 760) by max(884, 480), so 1728x884. An
    // available 700x500 gives max(630, 700) by max(425, 480), so 700x480. The window is then
    // centred on the available area.
    resize(std::max(available.width() * 9 / 10, std::min(available.width(), 760)),
           std::max(available.height() * 17 / 20, std::min(available.height(), 480)));
    move(available.center() - rect().center());
}

// The additional text, the held-back keys and the filter's held-back set are reset, and a
// stale-table title from earlier is cleared. `closeTable()` runs before the table check so no
// model of the previous table survives. A missing database or table returns false for Order and
// Backlog; Archive returns true and stays open with no model, and `refresh()` then does nothing.
// When the cursor fails to open, only Archive returns true.
bool OrderFormWindow::open(const QString &table, const QString &title)
{
    m_tableName = table;
    m_additionalText.clear();
    m_heldBackKeys.clear();
    m_filter.setHeldBack({});
    m_title->setText(title);
    m_title->setStyleSheet(QString());
    m_warning->hide();
    setUpForMode();
    // A window that is already showing keeps the size the user gave it.
    if (!isVisible())
        sizeToScreen();

    closeTable();
    core::Database &db = m_installation.database();
    if (!m_installation.databaseOpen() || !db.tableExists(table)) {
        switch (mode()) {
        case core::OrderListMode::Order:
            m_ui.showWarning(core::messages::articleDatabaseMissing());
            return false;
        case core::OrderListMode::Backlog:
            m_ui.showWarning(tr("Datenbank \"rstand.db\" nicht gefunden!"));
            return false;
        case core::OrderListMode::Archive:
            // The window stays open without data.
            m_ui.showWarning(tr("Archivdatei für Abfragejahr nicht vorhanden"));
            return true;
        }
    }
    m_table = std::make_unique<core::Cursor>(db, table);
    if (!m_table->open()) {
        m_ui.showWarning(m_table->lastError());
        return mode() == core::OrderListMode::Archive;
    }
    if (mode() == core::OrderListMode::Order) {
        // Held-back lines live in this window only. Marks of an older version or of a window
        // that never closed (a crash) would keep lines out of every order: they go.
        if (!core::releaseHeldBackLines(db))
            m_ui.showWarning(db.lastError());
    }
    m_model = new OrderLineModel(*m_table, m_grid);
    m_model->setBasket(mode() == core::OrderListMode::Order);
    m_grid->setModel(m_model);
    applyDataGridFont(*m_grid, m_session.fontSizeMedium());
    m_grid->horizontalHeader()->setStretchLastSection(false);
    m_grid->horizontalHeader()->setSectionResizeMode(OrderLineModel::Artikel, QHeaderView::Stretch);
    // When the saver asks for default widths, they are set at once and again at the next show,
    // when the viewport has its shown width.
    m_layout = std::make_unique<ColumnStateSaver>(*m_grid->horizontalHeader(), layoutFile(),
                                                  [this](QHeaderView &) {
                                                      setDefaultWidths();
                                                      m_defaultWidthsPending = true;
                                                  });
    refresh();
    m_layout->restoreOnce();
    return true;
}

// Reads only the header and the mode, so it can run before any table is opened. The restore action
// starts disabled and is enabled by `refresh()` once lines are held back.
void OrderFormWindow::setUpForMode()
{
    // A hint of the previous opening does not stay on the button.
    m_main->setToolTip(QString());
    const bool order = mode() == core::OrderListMode::Order;
    m_temporaryAction->setEnabled(order);
    m_textAction->setEnabled(order);
    m_mail->setVisible(order);
    switch (mode()) {
    case core::OrderListMode::Order:
        // A demand notice prints rather than orders, so the button says "Drucken".
        m_main->setText(m_header.request.output == core::OrderOutput::DemandNotice
                            ? tr("Drucken")
                            : tr("Bestellen"));
        m_grid->setToolTip(tr("Artikel von der Bestellung ausschliessen"));
        m_grid->setCursor(Qt::ForbiddenCursor);
        break;
    case core::OrderListMode::Backlog:
        m_main->setText(tr("Mahnen"));
        m_grid->setToolTip(tr("Artikel auswählen"));
        m_grid->setCursor(Qt::PointingHandCursor);
        break;
    case core::OrderListMode::Archive:
        m_main->setText(tr("Drucken"));
        m_grid->setToolTip(tr("Artikel auswählen"));
        m_grid->setCursor(Qt::PointingHandCursor);
        break;
    }
    m_orderAction->setText(m_main->text());
    m_main->setEnabled(true);
    m_orderAction->setEnabled(true);
    m_restoreAction->setVisible(order);
    m_restoreAction->setEnabled(false);
    if (mode() == core::OrderListMode::Backlog && !backlogOfOneSupplier()) {
        // The backlog of all suppliers has no one address for a reminder.
        m_main->setEnabled(false);
        m_orderAction->setEnabled(false);
        m_main->setToolTip(core::messages::reminderNeedsSupplier());
    }
}

// The backlog belongs to one supplier only if the header's supplier gives non-empty normalised
// search text.
bool OrderFormWindow::backlogOfOneSupplier() const
{
    return !core::normalizedSearchText(m_header.request.supplier,
                                       m_installation.config().optionFlags().searchWithoutSpecials)
                .isEmpty();
}

void OrderFormWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Default widths computed before the window was shown are worked out again now, once the grid
    // has its shown size.
    if (m_defaultWidthsPending && m_model) {
        m_defaultWidthsPending = false;
        setDefaultWidths();
    }
}

void OrderFormWindow::setDefaultWidths()
{
    // Quantities, price and dates as wide as their caption and values: they are never cut.
    // The texts (Bestellnummer, Lieferant and Auftrag up to three shares of the grid, the
    // others two) give way alike where the grid is too narrow for all twelve columns (1280
    // pixels); Artikel stretches over the rest and keeps at least a fifth of the grid.
    const int w = std::max(m_grid->viewport()->width(), 600);
    QHeaderView *h = m_grid->horizontalHeader();
    // The cast reaches `sizeHintForColumn()`, which is protected in `QTableView` but public in
    // `QAbstractItemView`; the call still dispatches to the table's override.
    const auto *view = static_cast<const QAbstractItemView *>(m_grid);
    h->resizeSection(OrderLineModel::Indicator, 12);
    const int share = w / 20;
    int room = w - 12 - w / 5;
    QList<std::pair<int, int>> texts;
    int textTotal = 0;
    for (int c = OrderLineModel::Menge; c < OrderLineModel::ColumnCount; ++c) {
        if (c == OrderLineModel::Artikel)
            continue;
        const int wanted = std::max(h->sectionSizeHint(c), view->sizeHintForColumn(c));
        switch (c) {
        case OrderLineModel::Menge:
        case OrderLineModel::Preis:
        case OrderLineModel::VPE:
        case OrderLineModel::Bdatum:
        case OrderLineModel::LMenge:
            h->resizeSection(c, wanted);
            room -= wanted;
            break;
        default: {
            const bool wide = c == OrderLineModel::Bestnr || c == OrderLineModel::LFirma
                || c == OrderLineModel::Auftrag;
            const int width = std::clamp(wanted, share, wide ? 3 * share : 2 * share);
            texts.append({c, width});
            textTotal += width;
        }
        }
    }
    for (const auto &[column, width] : texts)
        h->resizeSection(
            column, textTotal > room && room > 0 ? std::max(width * room / textTotal, 40) : width);
}

// --- the list ----------------------------------------------------------------------------

void OrderFormWindow::refresh()
{
    if (!m_model || !m_table)
        return;
    core::Database &db = m_installation.database();
    const core::KeyedResult listed = core::listOrderLines(db, m_tableName, m_filter);
    QString error;
    const std::optional<QList<core::OrderLine>> lines =
        core::readOrderLines(db, m_tableName, &error, mode() == core::OrderListMode::Order);
    m_listed.clear();
    if (listed.ok() && lines) {
        QHash<qint64, int> at;
        for (int i = 0; i < lines->size(); ++i)
            at.insert(lines->at(i).key, i);
        for (qint64 key : listed.keys) {
            if (at.contains(key))
                m_listed.append(lines->at(at.value(key)));
        }
    } else {
        // The listing's error is preferred; otherwise the one from reading the lines is shown.
        m_ui.showWarning(listed.error.value_or(error));
    }
    m_model->setResult(listed);
    m_total = core::orderSum(m_listed);
    // With no total, the sum field shows "zu gross" instead of a number.
    m_sum->setText(m_total ? core::orderSumText(*m_total) : tr("zu gross"));
    if (mode() == core::OrderListMode::Order) {
        // An order is meant for one supplier: say so when the typed name takes in several.
        const QStringList suppliers = core::suppliersOfOrder(m_listed, m_filter);
        m_warning->setText(core::messages::orderSeveralSuppliers(suppliers));
        m_warning->setVisible(suppliers.size() > 1);
        m_restoreAction->setEnabled(!m_heldBackKeys.isEmpty());
        // The count of held-back lines is added to the text; for example, three held back gives
        // "... aufnehmen (3)".
        m_restoreAction->setText(m_heldBackKeys.isEmpty()
                                     ? tr("Zurückgestellte Positionen wieder aufnehmen")
                                     : tr("Zurückgestellte Positionen wieder aufnehmen (%1)")
                                           .arg(m_heldBackKeys.size()));
    }
}

void OrderFormWindow::restoreHeldBack()
{
    if (m_heldBackKeys.isEmpty())
        return;
    m_heldBackKeys.clear();
    m_filter.setHeldBack(m_heldBackKeys);
    refresh();
}

void OrderFormWindow::rowClicked(int row)
{
    if (!m_model)
        return;
    const qint64 key = m_model->keyAt(row);
    // Rows without a key yield a negative value and do nothing.
    if (key < 0)
        return;
    if (mode() != core::OrderListMode::Order) {
        // Backlog and archive rows go to the row action with the line's key, if one is set.
        if (m_rowAction)
            m_rowAction(key);
        return;
    }
    // Held back until the window closes or "wieder aufnehmen"; nothing is written.
    m_heldBackKeys.insert(key);
    m_filter.setHeldBack(m_heldBackKeys);
    refresh();
}

bool OrderFormWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Enter on a backlog or archive line is its row action, not the window's main button.
    if (watched == m_grid && event->type() == QEvent::KeyPress
        && mode() != core::OrderListMode::Order) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (m_grid->currentIndex().isValid())
                rowClicked(m_grid->currentIndex().row());
            // Consumed even without a current index, so Enter never reaches the default main
            // button in these modes.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void OrderFormWindow::copyToClipboard()
{
    // Only the lines currently listed are copied, in list order, so held-back lines are left out.
    QGuiApplication::clipboard()->setText(core::clipboardText(m_listed));
}

// Wires the information window's entry editing to this window. The current entry is the Nr of the
// grid's current line in this table. Editing is refused per the access check for
// `EditBacklogLine`. A posted edit marks the title as stale. A null window only clears
// `m_information`.
void OrderFormWindow::setInformationWindow(InformationWindow *window)
{
    m_information = window;
    if (!window)
        return;
    EntryEditing editing;
    editing.ui = &m_ui;
    editing.current = [this]() -> std::optional<EditableEntry> {
        const std::optional<QString> number = currentLineNumber();
        if (!number)
            return std::nullopt;
        return EditableEntry{&m_installation.database(), m_tableName, *number};
    };
    editing.refused = [this] {
        return core::accessRefused(core::Action::EditBacklogLine,
                                   m_installation.config().optionFlags(), m_session, m_ui);
    };
    editing.posted = [this] { showTableStale(); };
    window->setEntryEditing(std::move(editing));
}

std::optional<QString> OrderFormWindow::currentLineNumber()
{
    // No number while the window is hidden, has no table or model, or has no current cell.
    if (!m_table || !m_model || !isVisible() || !m_grid->currentIndex().isValid())
        return std::nullopt;
    const qint64 key = m_model->keyAt(m_grid->currentIndex().row());
    if (key < 0)
        return std::nullopt;
    std::optional<QString> number;
    // The callback keeps the Nr of the record read for the key; if no record comes back, the
    // result stays empty.
    m_table->readKeys({key}, [&number](const core::Record &r) {
        number = r.value(u"Nr").toString();
        return false;
    });
    return number;
}

// Stays red until the next `open()` resets the title's style; `refresh()` does not change it.
void OrderFormWindow::showTableStale()
{
    m_title->setText(tr("  Tabelle noch nicht aktualisiert !"));
    m_title->setStyleSheet(u"color: red;"_s);
}

// The memo is editable only while the dialog runs. Its text is taken back whether the dialog was
// accepted or not. The text lives until the next `open()` and goes into the report as the
// additional text.
void OrderFormWindow::editAdditionalText()
{
    if (!m_information)
        return;
    m_information->setTitle(tr("Text an Bestellung anfügen"));
    m_information->setMessageFont(false, 10);
    m_information->setLines({});
    QPlainTextEdit *memo = m_information->memo();
    memo->setPlainText(m_additionalText);
    // The window otherwise shows texts the user only reads.
    memo->setReadOnly(false);
    m_runDialog(*m_information);
    m_additionalText = memo->toPlainText();
    memo->setReadOnly(true);
}

void OrderFormWindow::addTemporaryArticle()
{
    if (mode() != core::OrderListMode::Order)
        return;
    // The dialog is created once and cleared before each use.
    if (!m_temporaryDialog)
        m_temporaryDialog = new TemporaryArticleDialog(this);
    m_temporaryDialog->clear();
    if (m_runDialog(*m_temporaryDialog) == QDialog::Accepted) {
        const core::TemporaryArticle article =
            core::parseTemporaryArticle(m_temporaryDialog->input());
        const std::optional<bool> added = core::addTemporaryArticle(
            m_installation.database(), article, m_header.request.supplier, QDate::currentDate());
        if (!added)
            m_ui.showWarning(m_installation.database().lastError());
    }
    // The list is refreshed in every case, including after a cancel.
    refresh();
}

bool OrderFormWindow::saveLayout()
{
    QString error;
    // Returns true once the layout is saved; otherwise it shows the error text and returns false.
    if (m_layout && m_layout->save(&error))
        return true;
    m_ui.showWarning(error);
    return false;
}

// --- the main action ---------------------------------------------------------------------

void OrderFormWindow::ensureSupplierAddress()
{
    core::Database &db = m_installation.database();
    const core::Dialect &d = db.dialect();
    const QString supplier = m_header.request.supplier;
    if (supplier.trimmed().isEmpty())
        return; // an address without a name helps nobody
    auto q =
        db.exec(u"SELECT count(*) FROM adress WHERE %1"_s.arg(d.likeNoCase(u"Lieferant"_s, u"?"_s)),
                {QString(core::Dialect::escapeLike(supplier) + u'%')});
    if (!q || !q->next() || q->value(0).toLongLong() > 0)
        return;
    m_ui.showWarning(tr("Adresse nicht gefunden! "));
    if (!db.execChange(u"INSERT INTO adress (Lieferant) VALUES (?)"_s, {supplier}))
        m_ui.showWarning(db.lastError());
}

// Without a report service nothing is shown and false is returned. One placeholder is bound per
// listed line. An empty list becomes `IN (NULL)`, which matches no row, so the report gets an
// empty line set instead of malformed SQL. Lines are sorted by Artikel, ignoring case, then by
// key. The address is the first one whose Lieferant begins with the supplier.
bool OrderFormWindow::previewReport(const QString &templateName)
{
    if (!m_reports)
        return false;
    core::Database &db = m_installation.database();
    const core::Dialect &d = db.dialect();
    QStringList marks;
    QVariantList keys;
    for (const core::OrderLine &line : m_listed) {
        marks << u"?"_s;
        keys << line.key;
    }
    if (marks.isEmpty())
        marks << u"NULL"_s;
    const std::optional<core::TableInfo> info = db.tableInfo(m_tableName);
    if (!info)
        return false;
    const QString keyField = d.keyExpression(*info);
    auto lines = core::QueryDataSet::fromStatement(
        db, u"frxDBDataset1"_s,
        u"SELECT * FROM %1 WHERE %2 IN (%3) ORDER BY %4, %2"_s.arg(
            m_tableName, keyField, marks.join(u", "_s), d.orderNoCase(d.quote(u"Artikel"_s))),
        keys);
    auto address = core::QueryDataSet::fromStatement(
        db, u"frxDBDataset3"_s,
        u"SELECT * FROM adress WHERE %1 ORDER BY Lieferant LIMIT 1"_s.arg(
            d.likeNoCase(u"Lieferant"_s, u"?"_s)),
        {QString(core::Dialect::escapeLike(m_header.request.supplier) + u'%')});
    const core::Config &config = m_installation.config();
    core::OrderReportValues values = core::OrderReportValues::fromConfig(config);
    // The order number comes from `m_printedCounter`, which `runMainAction` sets before the
    // preview; the letter shows that number.
    values.orderNumber = core::orderNumber(config.AufFix, m_printedCounter);
    values.costCentre = m_header.request.costCentre;
    values.commission = m_header.request.remark;
    values.sum = m_sum->text();
    values.additionalText = m_additionalText;
    const core::OrderReportVariables variables(values, m_session.units(),
                                               core::OrderReportVariables::unitOf(lines));

    core::Report &report = m_reports->report();
    report.setDataSet(lines);
    report.setDataSet(address);
    report.setUserDataSet(core::ReportCatalog::userDataSetName(),
                          core::ReportCatalog::userVariables(), variables.resolver());
    // A load that returns 0 shows nothing. With no frontend the report is loaded but not
    // previewed, and true is still returned.
    if (m_reports->loadReport(templateName) == 0)
        return false;
    if (m_reports->frontend())
        m_reports->frontend()->showPreview(report);
    return true;
}

int OrderFormWindow::nextCounter()
{
    const core::Config &config = m_installation.config();
    return core::nextOrderCounter(m_installation.database(), config.AufFix, config.AufVar);
}

// The checks run in order and the first that applies gives the message: no supplier term, no
// lines, the Form output, then a total too large to compute.
std::optional<QString> OrderFormWindow::orderRefusal() const
{
    if (m_filter.supplierTerm().isEmpty())
        return core::messages::orderWithoutSupplier();
    if (m_listed.isEmpty())
        return core::messages::noBasketLines(m_header.request.supplier);
    if (m_header.request.output == core::OrderOutput::Form)
        return tr("Das gezeichnete Bestellformular folgt in einer späteren Version: bitte "
                  "\"Standard\" wählen.");
    if (!m_total)
        return core::messages::orderValueTooLarge();
    return std::nullopt;
}

// Returns true only when an order was booked. Backlog and Archive show a preview and return false.
// A Customer order has no preview and no counter read here: it goes straight to confirmation. A
// demand notice whose option keeps the order open stops after the preview without booking.
bool OrderFormWindow::runMainAction()
{
    switch (mode()) {
    case core::OrderListMode::Backlog:
        remindSupplier();
        return false;
    case core::OrderListMode::Archive:
        previewReport(u"frArchiv.fr3"_s);
        return false;
    case core::OrderListMode::Order:
        break;
    }
    // The lines may have changed at another workstation since they were read.
    refresh();
    if (const std::optional<QString> refusal = orderRefusal()) {
        m_ui.showWarning(*refusal);
        return false;
    }
    ensureSupplierAddress();
    const core::OrderOutput output = m_header.request.output;
    if (output == core::OrderOutput::Customer)
        return askAndExecute(std::nullopt, core::messages::documentNone());
    // The letter shows the number the order will get; the booking checks it is still free.
    m_printedCounter = nextCounter();
    if (!previewReport(m_header.reportTemplate))
        return false;
    if (output == core::OrderOutput::DemandNotice
        && m_installation.config().optionFlags().demandNoteKeepsOrderOpen)
        return false;
    return askAndExecute(m_printedCounter,
                         core::messages::documentPreviewed(m_header.reportTemplate));
}

void OrderFormWindow::remindSupplier()
{
    // Nothing happens for the backlog of all suppliers; `setUpForMode` has already disabled the
    // button.
    if (!backlogOfOneSupplier())
        return;
    // A supplier's name can be part of another's: the list may hold lines of both.
    const QStringList suppliers = core::backlogreminder::suppliersOf(
        m_listed, m_installation.config().optionFlags().searchWithoutSpecials);
    if (suppliers.size() > 1) {
        m_ui.showWarning(core::messages::reminderSeveralSuppliers(suppliers));
        return;
    }
    previewReport(u"frRueckstand.fr3"_s);
}

// The number in the question is the printed one, or a freshly read counter for an order with no
// document. The article cursor is closed before booking. Held-back keys go into the request, so
// those lines are not booked. On failure the window refreshes and stays open. A counter error is
// shown but the booking stands. Both list caches are marked stale, and `orderBooked` is emitted
// before the dialog accepts.
bool OrderFormWindow::askAndExecute(std::optional<int> printedCounter, const QString &document)
{
    core::Installation &inst = m_installation;
    const QString number =
        core::orderNumber(inst.config().AufFix, printedCounter.value_or(nextCounter()));
    if (!m_ui.askYesNo(m_session.questionCaption(),
                       core::messages::confirmOrder(number, m_header.request.supplier,
                                                    int(m_listed.size()), m_sum->text())))
        return false;
    // The article table is booked by the execution; the main cursor reads it anew.
    inst.articles().close();
    core::OrderRequest request = m_header.request;
    request.heldBack = m_heldBackKeys;
    QString counterError;
    const core::OrderResult result = core::executeOrder(
        inst.database(), inst.config(), inst.configStore(), request,
        inst.config().optionFlags().searchWithoutSpecials, &counterError, printedCounter);
    if (!result.ok()) {
        m_ui.showWarning(result.error);
        refresh();
        return false;
    }
    if (!counterError.isEmpty())
        m_ui.showWarning(counterError);
    m_session.setBasketListStale(true);
    m_session.setBacklogListStale(true);
    emit orderBooked(core::messages::orderBooked(result.orderNumber, m_header.request.supplier,
                                                 result.lines, document));
    accept();
    return true;
}

// Runs on accept and reject alike, so held-back lines are dropped however the window closes. For
// the backlog, the cursor is closed before complete lines are archived, and `m_archived` keeps the
// count, or 0 on failure or when no database is open.
void OrderFormWindow::done(int result)
{
    m_session.setDataCheck(core::DataCheck::None);
    // Held-back lines were never written: closing puts them back into the basket as it is.
    m_heldBackKeys.clear();
    m_filter.setHeldBack({});
    closeTable();
    if (mode() == core::OrderListMode::Backlog) {
        // Every complete line, from here or another workstation, goes into this year's
        // archive; only a failure is shown.
        m_session.setBacklogListStale(true);
        m_archived = 0;
        if (m_installation.databaseOpen()) {
            const std::optional<int> archived =
                core::backlogarchive::archiveCompleteLines(m_installation.database());
            if (archived)
                m_archived = *archived;
            else
                m_ui.showWarning(m_installation.database().lastError());
        }
    }
    QDialog::done(result);
}

// The grid lets go of the model before the model is deleted. After the model go the column-state
// saver and then the cursor.
void OrderFormWindow::closeTable()
{
    // The model reads through the cursor: it goes first.
    m_grid->setModel(nullptr);
    delete m_model;
    m_model = nullptr;
    m_layout.reset();
    m_table.reset();
}

} // namespace korvo::app
