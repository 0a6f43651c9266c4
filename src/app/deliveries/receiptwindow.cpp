/*
 * Provides the goods-receipt dialog for one backlog line. openLine() loads the line's details by
 * key and fills the read-only article and open-quantity fields, the unit labels and the
 * information grid; it may also ask for a supplier. The OK, "Alles" and "Storno" buttons each
 * build a ReceiptInput for book(). book() calls core::receipt::receive and turns its outcome into
 * accept, reject or a warning. The grid stays hidden until the info button is toggled, and
 * fitHeight() and layOutInfoGrid() size the window and the grid rows to fit. openLine() must run
 * before each showing, because it resets the key, the result, the supplier answer and the
 * quantity.
 */
#include "app/deliveries/receiptwindow.h"

#include "app/shell/theme.h"
#include "core/data/cursor.h"
#include "core/deliveries/deliverymessages.h"
#include "core/shell/config.h"
#include "core/shell/installation.h"
#include "core/shell/session.h"
#include "core/shell/shellmessages.h"
#include "core/shell/userinterface.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace korvo::app {

namespace {

// A caption from the settings with its colon, or the default when the setting is empty.
QString settingCaption(const QString &stored, const QString &fallback)
{
    // The setting's caption is used only when it is not empty: a caption X becomes "X:", and an
    // empty one gives the fallback, which already ends in a colon.
    const QString caption = core::messages::fieldCaption(stored);
    return caption.isEmpty() ? fallback : caption + u':';
}

} // namespace

ReceiptWindow::ReceiptWindow(core::Installation &installation, core::Session &session,
                             core::UserInterface &ui, QWidget *parent)
    : QDialog(parent)
    , m_installation(installation)
    , m_session(session)
    , m_ui(ui)
    , m_heading(new QLabel(tr("Wareneingang"), this))
    , m_articleLabel(new QLabel(this))
    , m_article(new QLineEdit(this))
    , m_open(new QLineEdit(this))
    , m_openUnit(new QLabel(this))
    , m_quantity(new QLineEdit(this))
    , m_quantityUnit(new QLabel(this))
    , m_info(new QToolButton(this))
    , m_grid(new QTableWidget(this))
    , m_abort(new QPushButton(tr("Abbrechen"), this))
    , m_ok(new QPushButton(tr("OK"), this))
    , m_all(new QPushButton(tr("Alles"), this))
    , m_cancelLine(new QPushButton(tr("Storno"), this))
{
    setObjectName(u"receiptWindow"_s);
    setWindowTitle(session.programName());
    // As high as its content: the information grid makes it grow and shrink again.
    setMinimumWidth(theme::scaled(480, session));

    QFont headingFont = m_heading->font();
    headingFont.setPointSize(session.fontSizeLarge());
    headingFont.setBold(true);
    m_heading->setFont(headingFont);

    m_article->setObjectName(u"articleField"_s);
    // The article and the open quantity are read-only; the quantity field is the only one typed
    // into.
    m_article->setReadOnly(true);
    m_open->setObjectName(u"openField"_s);
    m_open->setReadOnly(true);
    m_open->setAlignment(Qt::AlignRight);
    m_quantity->setObjectName(u"quantityField"_s);
    m_quantity->setAlignment(Qt::AlignRight);
    m_info->setObjectName(u"infoButton"_s);
    m_info->setIcon(theme::icon(u"dialog-information-symbolic"_s, theme::kAccent, 20));
    m_info->setToolTip(tr("Informationen zum Artikel"));
    // The checked state mirrors whether the grid is visible: toggleInfo sets it, and openLine
    // clears it.
    m_info->setCheckable(true);

    m_grid->setObjectName(u"infoGrid"_s);
    // Two columns hold caption and value. With both headers hidden, row heights come only from
    // layOutInfoGrid.
    m_grid->setColumnCount(2);
    m_grid->horizontalHeader()->hide();
    m_grid->verticalHeader()->hide();
    m_grid->horizontalHeader()->setStretchLastSection(true);
    // Fixed sections keep rows from being resized by hand, so only setRowHeight changes them.
    m_grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionMode(QAbstractItemView::NoSelection);
    m_grid->setFocusPolicy(Qt::NoFocus);
    // No horizontal scrolling: the last column stretches, long values are cut at the edge, and
    // their tooltip shows them whole.
    m_grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QFont gridFont = m_grid->font();
    gridFont.setPointSize(session.fontSizeMedium());
    m_grid->setFont(gridFont);
    m_grid->setStyleSheet(u"QTableWidget::item { padding-left: 3px; }"_s);
    m_grid->hide();

    m_ok->setObjectName(u"okButton"_s);
    m_all->setObjectName(u"allButton"_s);
    m_cancelLine->setObjectName(u"cancelLineButton"_s);
    m_abort->setObjectName(u"abortButton"_s);
    // Enter in the quantity field is "OK"; no other button takes Enter.
    m_ok->setDefault(true);
    // In a QDialog, push buttons are autoDefault by default, and a focused one would take Enter.
    // Turning autoDefault off leaves OK as the only button that does.
    for (QPushButton *b : {m_all, m_cancelLine, m_abort})
        b->setAutoDefault(false);

    connect(m_ok, &QPushButton::clicked, this, &ReceiptWindow::receiveQuantity);
    connect(m_all, &QPushButton::clicked, this, &ReceiptWindow::receiveAll);
    connect(m_cancelLine, &QPushButton::clicked, this, &ReceiptWindow::cancelLine);
    // This goes to the overridden reject(), which clears the quantity before closing.
    connect(m_abort, &QPushButton::clicked, this, &ReceiptWindow::reject);
    connect(m_info, &QToolButton::clicked, this, &ReceiptWindow::toggleInfo);

    auto *fields = new QGridLayout;
    fields->addWidget(m_articleLabel, 0, 0);
    // The article spans columns 1 and 2, where the open-quantity and quantity rows put their unit.
    fields->addWidget(m_article, 0, 1, 1, 2);
    fields->addWidget(new QLabel(tr("Im Rückstand"), this), 1, 0);
    fields->addWidget(m_open, 1, 1);
    fields->addWidget(m_openUnit, 1, 2);
    fields->addWidget(new QLabel(tr("Liefermenge"), this), 2, 0);
    fields->addWidget(m_quantity, 2, 1);
    fields->addWidget(m_quantityUnit, 2, 2);
    fields->setColumnStretch(1, 1);

    auto *top = new QHBoxLayout;
    top->addWidget(m_heading);
    top->addStretch();
    top->addWidget(m_info);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_abort);
    buttons->addStretch();
    buttons->addWidget(m_cancelLine);
    buttons->addWidget(m_all);
    buttons->addWidget(m_ok);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(fields);
    // The grid gets all the extra height while it is visible; while hidden, it takes no space.
    layout->addWidget(m_grid, 1);
    layout->addStretch();
    layout->addLayout(buttons);
}

ReceiptWindow::~ReceiptWindow() = default;

// The per-line state is reset before reading. When no details exist for the key, the call returns
// false after that reset, and the fields still show the previous line's texts.
bool ReceiptWindow::openLine(qint64 key)
{
    m_key = key;
    m_result.reset();
    m_supplierAnswer.reset();
    m_quantity->clear();
    m_info->setChecked(false);
    m_grid->hide();

    const std::optional<core::ReceiptDetails> details =
        core::receipt::readDetails(m_installation.database(), key);
    if (!details)
        return false;
    m_details = *details;
    const core::BacklogLine &line = m_details.line;

    m_article->setText(line.article);
    const QString storagePlace = m_details.lineStoragePlace;
    // The hint is the Feld7 caption, a blank line, then the line's storage place. An empty place
    // gives an empty tooltip, which Qt does not show.
    const QString hint = storagePlace.isEmpty()
        ? QString()
        : core::messages::fieldCaption(m_installation.config().Feld7) + u"\n\n"_s + storagePlace
            + u'\n';
    m_article->setToolTip(hint);
    m_articleLabel->setToolTip(hint);
    // The label shows the article's own storage place after an arrow, or "Artikel" when that place
    // is empty.
    m_articleLabel->setText(m_details.articleStoragePlace.isEmpty()
                                ? tr("Artikel")
                                : u" --> "_s + m_details.articleStoragePlace);
    m_open->setText(QString::number(line.open()));
    // The session's name for the line's unit is used. When there is no unit or its name is empty,
    // the piece unit is used. Both unit labels get the same text, which unitText() reads back.
    QString unit = m_details.quantityUnit ? m_session.unit(*m_details.quantityUnit) : QString();
    if (unit.isEmpty())
        unit = core::messages::pieceUnit();
    m_openUnit->setText(unit);
    m_quantityUnit->setText(unit);
    // The grid is filled even while it is hidden, so toggling it later needs no reading. fitHeight
    // then sizes the window to the current content.
    fillInfoGrid();
    fitHeight();

    if (line.needsSupplier()) {
        // An answer, an empty one too, is written with the booking; Abbrechen drops it.
        m_supplierAnswer = m_ui.askText(core::messages::supplierQuestionTitle(),
                                        core::messages::supplierQuestion(), QString(), false)
                               .value_or(QString());
    }
    // The quantity gets focus after any supplier question, so typing and Enter go straight to a
    // booking.
    m_quantity->setFocus(Qt::OtherFocusReason);
    return true;
}

QString ReceiptWindow::unitText() const
{
    return m_openUnit->text();
}

void ReceiptWindow::fillInfoGrid()
{
    const core::Config &c = m_installation.config();
    const core::BacklogLine &line = m_details.line;
    // Rows with an empty value are skipped below. "Offene Menge" is always added last, so the grid
    // never ends up empty after a fill.
    const QList<std::pair<QString, QString>> rows = {
        {tr("Artikel:"), m_details.articleName},
        {tr("Bestellnummer:"), m_details.articlePartNumber},
        {settingCaption(c.Feld6, tr("Bemerkungen:")), m_details.articleRemark},
        {settingCaption(c.Feld7, tr("Lagerplatz:")), m_details.articleStoragePlace},
        {settingCaption(c.Feld8, tr("Sonstiges:")), m_details.articleMachine},
        {settingCaption(c.Feld10, tr("Identnummer:")), m_details.articleIdent},
        {settingCaption(c.Feld9, tr("Hersteller:")), m_details.manufacturer},
        {tr("Lieferant:"), line.supplier.toString()},
        {tr("Besteller:"), m_details.requester},
        {tr("Kostenstelle"), m_details.costCentre},
        {tr("Bemerk. / Komm."), m_details.commission},
        {tr("Bestellt am:"),
         line.orderDate.isValid() ? QLocale().toString(line.orderDate, QLocale::ShortFormat)
                                  : QString()},
        {tr("Bestellmenge"), QString::number(line.ordered)},
    };
    // Old items are deleted by clearContents, and the row count then starts again at zero for
    // addRow.
    m_grid->clearContents();
    m_grid->setRowCount(0);
    const auto addRow = [this](const QString &caption, const QString &value) {
        const int row = m_grid->rowCount();
        m_grid->insertRow(row);
        for (int column : {0, 1}) {
            // Column 0 gets the caption and column 1 the value; the table takes ownership of each
            // item.
            auto *item = new QTableWidgetItem(column ? value : caption);
            item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            // A long value is cut at the edge: the hint shows it whole.
            if (column == 1)
                item->setToolTip(value);
            m_grid->setItem(row, column, item);
        }
    };
    for (const auto &[caption, value] : rows) {
        if (!value.isEmpty())
            addRow(caption, value);
    }
    addRow(tr("Offene Menge:"), QString::number(line.open()));
    layOutInfoGrid();
}

int ReceiptWindow::infoRowHeight() const
{
    return m_grid->fontMetrics().height() + theme::scaled(6, m_session);
}

void ReceiptWindow::layOutInfoGrid()
{
    // resizeEvent can call this before any line has filled the grid. Returning on zero rows keeps
    // the height division below from dividing by zero.
    const int rows = m_grid->rowCount();
    if (rows == 0)
        return;
    // Every row readable: the grid is never lower than its rows need.
    const int frame = 2 * m_grid->frameWidth();
    // Example: 5 rows of 22 px with a 1 px frame need at least 5 × 22 + 2 = 112 px.
    m_grid->setMinimumHeight(rows * infoRowHeight() + frame);
    // A third of the width, or the widest caption.
    int captions = 0;
    for (int r = 0; r < rows; ++r) {
        captions =
            std::max(captions, m_grid->fontMetrics().horizontalAdvance(m_grid->item(r, 0)->text()));
    }
    const int padding = theme::scaled(12, m_session);
    // Example: with a 450 px viewport, a third is 150. The widest caption at 120 plus 12 padding
    // gives 132, so the caption column is 150 px.
    m_grid->setColumnWidth(0, std::max(m_grid->viewport()->width() / 3, captions + padding));
    // The rows share the viewport's height, but none is lower than infoRowHeight(). Example: 200
    // px over 8 rows gives 24 px per row when a row needs 22 px.
    const int height = std::max(m_grid->viewport()->height() / rows - 1, infoRowHeight());
    for (int r = 0; r < rows; ++r)
        m_grid->setRowHeight(r, height);
}

// The centre is taken before the resize, so the window can be moved back around it afterwards.
void ReceiptWindow::fitHeight()
{
    // Without the grid, no empty band between the fields and the buttons; with it, room
    // for every row.
    const QPoint centre = frameGeometry().center();
    // Activating the layout first makes sizeHint reflect whether the grid is currently shown. The
    // width only ever grows, while the height follows the hint both ways.
    layout()->activate();
    resize(std::max(width(), sizeHint().width()), sizeHint().height());
    if (!isVisible() || !screen())
        return;
    // Grown about its centre and kept on the screen, so that its buttons stay in reach.
    const QRect room = screen()->availableGeometry();
    QRect frame = frameGeometry();
    frame.moveCenter(centre);
    // Example: screen rows 0 to 1079 and a 700 px window centred at 900 give a top of 550;
    // min(550, 380) is 380 and max(0, 380) is 380, so the bottom edge stays on the screen.
    frame.moveTop(std::max(room.top(), std::min(frame.top(), room.bottom() + 1 - frame.height())));
    frame.moveLeft(std::max(room.left(), std::min(frame.left(), room.right() + 1 - frame.width())));
    move(frame.topLeft());
}

// Column widths and row heights depend on the viewport size, so they are worked out again on every
// resize.
void ReceiptWindow::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    layOutInfoGrid();
}

void ReceiptWindow::toggleInfo()
{
    // The grid is shown when it is hidden now, and hidden otherwise.
    const bool show = m_grid->isHidden();
    m_info->setChecked(show);
    m_grid->setVisible(show);
    fitHeight();
    if (show) {
        layOutInfoGrid();
        // While the grid is shown, no widget keeps focus. Hiding the grid gives focus back to the
        // quantity.
        if (QWidget *focused = focusWidget())
            focused->clearFocus();
    } else {
        m_quantity->setFocus(Qt::OtherFocusReason);
    }
}

// --- booking -----------------------------------------------------------------------------

void ReceiptWindow::receiveQuantity()
{
    core::ReceiptInput input;
    input.action = core::ReceiptAction::Quantity;
    // Only surrounding blanks are removed here; receive judges the quantity text.
    input.quantityText = m_quantity->text().trimmed();
    book(input);
}

void ReceiptWindow::receiveAll()
{
    // The field shows "ALLES" as a reminder of the choice. The All action itself carries no
    // quantity text.
    m_quantity->setText(tr("ALLES"));
    core::ReceiptInput input;
    input.action = core::ReceiptAction::All;
    book(input);
}

void ReceiptWindow::cancelLine()
{
    // A cancellation cannot be taken back: Enter answers No.
    const core::BacklogLine &line = m_details.line;
    if (!m_ui.askYesNo(m_session.questionCaption(),
                       core::messages::cancelLineQuestion(line.article, line.order, line.open()),
                       core::UserInterface::DefaultAnswer::No))
        return;
    core::ReceiptInput input;
    input.action = core::ReceiptAction::Cancel;
    book(input);
}

void ReceiptWindow::book(const core::ReceiptInput &typed)
{
    core::ReceiptInput input = typed;
    // The supplier answer from openLine goes with every action. It stays empty (nullopt) when no
    // question was asked.
    input.supplier = m_supplierAnswer;
    // The article table is booked here; the main cursor reads it anew.
    m_installation.articles().close();
    core::ReceiptResult r = core::receipt::receive(m_installation.database(), m_key, input);
    switch (r.outcome) {
    // Unchanged closes the window without a warning, without marking the list stale and without a
    // result.
    case core::ReceiptResult::Outcome::Unchanged:
        QDialog::reject();
        return;
    case core::ReceiptResult::Outcome::Refused:
    case core::ReceiptResult::Outcome::ArticleMissing:
        // Nothing was booked; the window stays for another quantity or "Abbrechen".
        m_ui.showWarning(r.message);
        m_quantity->setFocus(Qt::OtherFocusReason);
        m_quantity->selectAll();
        return;
    // LineMissing closes the window without any message.
    case core::ReceiptResult::Outcome::LineMissing:
        QDialog::reject();
        return;
    // Failed shows the message, then closes; nothing is marked stale.
    case core::ReceiptResult::Outcome::Failed:
        m_ui.showWarning(r.message);
        QDialog::reject();
        return;
    case core::ReceiptResult::Outcome::Booked:
        break;
    }
    // Only a Booked outcome gets here. The list is marked stale so it is read again, and the
    // result is kept for the caller before exec returns Accepted.
    m_session.setBacklogListStale(true);
    m_result = std::move(r);
    accept();
}

// QDialog routes Escape and closing the window through this override, so the quantity is cleared
// on each of them. book() calls QDialog::reject() directly and leaves the quantity as it is.
void ReceiptWindow::reject()
{
    m_quantity->clear();
    QDialog::reject();
}

} // namespace korvo::app
