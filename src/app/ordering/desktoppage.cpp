/*
 * Builds the overview page with three list groups: articles to order, suppliers an order can go
 * to, and suppliers with open backlog. Each group sits in a frame with a filter button, a search
 * field that starts hidden, and a list; the two supplier groups also get a report button and a
 * zoom button. The setters rebuild a list from the data they are given and then reapply that
 * list's current filter text. One event filter, installed on every list, its viewport and its
 * search field, turns Enter, right clicks and typing into signals. `m_groups` is indexed by
 * `int(List)`, and `retranslate()` needs every widget to exist before it runs.
 */
#include "app/ordering/desktoppage.h"

#include "app/common/groupframe.h"
#include "app/grid/emptystate.h"
#include "app/shell/theme.h"
#include "core/articles/articlerules.h"
#include "core/shell/session.h"
#include "core/shell/shellmessages.h"

#include <QApplication>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace korvo::app {

namespace {

const QColor kOverdue{0xc0, 0x39, 0x2b};

// Reached with Tab like every other control of the page (not by a click, which would take
// the focus from the list or the scan field).
QToolButton *makeButton(QWidget *parent, const QString &objectName, const char *icon)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(objectName);
    button->setAutoRaise(true);
    button->setIcon(theme::icon(QString::fromLatin1(icon), theme::kText, 16));
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

// An entry with its name at the left and, when it has one, a detail text (quantity and
// supplier) at the right in a quieter colour; beyond half the row the name gives way.
class DetailDelegate final : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Draws the default item (background, icon, selection) with its text cleared, so the style
    // paints no name. It then paints the name left-aligned and the detail right-aligned inside the
    // text rectangle. Entries with no detail are left entirely to the base delegate.
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        const QString detail = index.data(DesktopPage::kDetailRole).toString();
        if (detail.isEmpty()) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        QStyleOptionViewItem opt(option);
        initStyleOption(&opt, index);
        const QString name = opt.text;
        opt.text.clear();
        const QWidget *widget = opt.widget;
        QStyle *style = widget ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);

        // The text area is inset 2 px on the left and 4 px on the right, so neither text touches
        // the icon or the row's edge.
        const QRect text =
            style->subElementRect(QStyle::SE_ItemViewItemText, &opt, widget).adjusted(2, 0, -4, 0);
        const QFontMetrics metrics(opt.font);
        // The gap of two average characters separates the name from the detail; `sizeHint()` adds
        // the same amount.
        const int gap = metrics.averageCharWidth() * 2;
        // The name keeps at least half of the row; the detail takes what is left.
        // (A pixel more than the advance: elidedText() rounds the other way.)
        const int nameNeeded = metrics.horizontalAdvance(name) + 2;
        const int detailNeeded = metrics.horizontalAdvance(detail) + 2;
        // Example: the row is 200 px, the name needs 150, the detail needs 80 and the gap is 10.
        // That gives max(100, 200-80-10=110) = 110, then min(150, 110) = 110 for the name, and the
        // detail gets clamp(80, 0, 80) = 80. A short name needing 60 keeps 60, and the detail
        // stays at its 80, right-aligned.
        const int nameWidth =
            std::min(nameNeeded, std::max(text.width() / 2, text.width() - detailNeeded - gap));
        // The clamp keeps the detail width at zero or above when the name and gap already fill the
        // row, and never wider than the detail needs.
        const int detailWidth = std::clamp(text.width() - nameWidth - gap, 0, detailNeeded);
        const bool selected = opt.state & QStyle::State_Selected;
        const QPalette::ColorGroup group =
            opt.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
        QColor nameColour =
            opt.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text);
        QColor detailColour = nameColour;
        // The detail keeps the name's colour but is more transparent. It is less faded on a
        // selected row so it stays readable on the highlight.
        detailColour.setAlphaF(selected ? 0.85 : 0.6);

        // Font and pen are saved and restored so they do not carry over to the next item the view
        // paints.
        painter->save();
        painter->setFont(opt.font);
        painter->setPen(nameColour);
        painter->drawText(QRect(text.left(), text.top(), nameWidth, text.height()),
                          Qt::AlignLeft | Qt::AlignVCenter,
                          metrics.elidedText(name, Qt::ElideRight, nameWidth));
        painter->setPen(detailColour);
        // The detail rectangle ends at `text.right()`; the +1 is needed because `QRect::right()`
        // is `left + width - 1`.
        painter->drawText(
            QRect(text.right() - detailWidth + 1, text.top(), detailWidth, text.height()),
            Qt::AlignRight | Qt::AlignVCenter,
            metrics.elidedText(detail, Qt::ElideRight, detailWidth));
        painter->restore();
    }

    // Widens the base hint by the detail's advance plus the same two-character gap `paint()` uses,
    // so a view that sizes to its contents leaves room for both texts.
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        const QString detail = index.data(DesktopPage::kDetailRole).toString();
        if (!detail.isEmpty())
            size.rwidth() += QFontMetrics(option.font).horizontalAdvance(detail)
                + QFontMetrics(option.font).averageCharWidth() * 2;
        return size;
    }
};

// Gives the prefix of each group's object names; for example, Suppliers yields "suppliersGroup",
// "suppliersList", "suppliersSearch" and "suppliersFilterButton".
QString listName(DesktopPage::List which)
{
    switch (which) {
    case DesktopPage::List::Articles:
        return u"articles"_s;
    case DesktopPage::List::Suppliers:
        return u"suppliers"_s;
    case DesktopPage::List::Backlog:
        return u"backlog"_s;
    }
    return {};
}

} // namespace

// The groups are built first because the add button goes into the Articles group's button row. The
// two supplier groups share the right column with equal stretch, and that column shares the width
// equally with the articles group. `retranslate()` comes last because it touches `m_add` and both
// report buttons.
DesktopPage::DesktopPage(const core::Session &session, QWidget *parent)
    : QWidget(parent)
    , m_session(session)
{
    setObjectName(u"desktopPage"_s);
    m_groups[int(List::Articles)] = makeGroup(List::Articles, false);
    m_groups[int(List::Suppliers)] = makeGroup(List::Suppliers, true);
    m_groups[int(List::Backlog)] = makeGroup(List::Backlog, true);

    // "hinzufügen" beside the filter of "zu bestellen:": the article search.
    Group &articles = m_groups[int(List::Articles)];
    m_add = makeButton(articles.box, u"addButton"_s, "system-search-symbolic");
    m_add->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // `itemAt(0)` of the group's layout is the button row, which `makeGroup` adds first. The add
    // button is appended after that row's stretch, so it sits at the right end.
    articles.box->layout()->itemAt(0)->layout()->addWidget(m_add);
    connect(m_add, &QToolButton::clicked, this, &DesktopPage::addRequested);

    auto *right = new QVBoxLayout;
    right->setSpacing(theme::scaled(8, session));
    right->addWidget(m_groups[int(List::Suppliers)].box, 1);
    right->addWidget(m_groups[int(List::Backlog)].box, 1);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(theme::scaled(8, session));
    layout->addWidget(articles.box, 1);
    layout->addLayout(right, 1);

    retranslate();
}

// The title font is bold and one point below the large size. The list and the search field get
// explicit non-bold fonts, since children would otherwise inherit the box's font. Only zoomable
// groups get the report and zoom buttons; for Articles those stay nullptr, so code using them must
// check or touch only the supplier groups.
DesktopPage::Group DesktopPage::makeGroup(List which, bool zoomable)
{
    Group g;
    const QString name = listName(which);
    g.box = new GroupFrame(this);
    g.box->setObjectName(name + u"Group"_s);
    QFont boxFont = g.box->font();
    boxFont.setPointSize(m_session.fontSizeLarge() - 1);
    boxFont.setBold(true);
    g.box->setFont(boxFont);

    // The entries in the normal weight: the group's bold title font would pass on to them.
    QFont plain = font();
    plain.setPointSize(m_session.fontSizeMedium());
    plain.setBold(false);
    g.list = new QListWidget(g.box);
    g.list->setObjectName(name + u"List"_s);
    g.list->setFont(plain);
    g.list->setIconSize(QSize(18, 18));
    g.list->setUniformItemSizes(true);
    // Mouse presses go to the list's viewport, so the right-click reload is caught there. Key
    // presses go to the list itself, where Enter is caught.
    g.list->viewport()->installEventFilter(this);
    g.list->installEventFilter(this);
    if (which == List::Articles)
        g.list->setItemDelegate(new DetailDelegate(g.list));
    // The empty-state text is supplied through `emptyText` for this list rather than as a fixed
    // string.
    new EmptyState(*g.list, [which] { return emptyText(which); });
    // The row is taken from the full list, hidden (filtered-out) items included, because filtering
    // only hides items.
    connect(g.list, &QListWidget::itemClicked, this,
            [this, which, list = g.list](QListWidgetItem *item) {
                emit entryClicked(which, list->row(item));
            });

    QFont small = font();
    small.setPointSize(m_session.fontSizeSmall());
    small.setBold(false);
    g.search = new QLineEdit(g.box);
    g.search->setObjectName(name + u"Search"_s);
    g.search->setFont(small);
    g.search->setClearButtonEnabled(true);
    // The height follows the small font size; for example, size 9 gives 9*2+4+6 = 28 px.
    g.search->setFixedHeight(m_session.fontSizeSmall() * 2 + 4 + 6);
    g.search->hide();
    g.search->installEventFilter(this);
    // Every change of the search text, including the clear in `toggleFilter`, filters the list
    // again.
    connect(g.search, &QLineEdit::textChanged, this, [this, which] { applyFilter(which); });

    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(2);
    g.filter = makeButton(g.box, name + u"FilterButton"_s, "edit-find-symbolic");
    // Opening or closing the filter also counts as search activity.
    connect(g.filter, &QToolButton::clicked, this, [this, which] {
        toggleFilter(which);
        emit searchActive();
    });
    buttons->addWidget(g.filter);
    if (zoomable) {
        g.report = makeButton(g.box, name + u"ReportButton"_s, "x-office-document-symbolic");
        connect(g.report, &QToolButton::clicked, this,
                [this, which] { emit instantReportRequested(which); });
        buttons->addWidget(g.report);
        g.zoom = makeButton(g.box, name + u"ZoomButton"_s, "zoom-in-symbolic");
        connect(g.zoom, &QToolButton::clicked, this, [this, which] { toggleZoom(which); });
        buttons->addWidget(g.zoom);
    }
    buttons->addStretch();

    auto *layout = new QVBoxLayout(g.box);
    layout->setSpacing(4);
    layout->addLayout(buttons);
    layout->addWidget(g.search);
    // Search field between the button row and the list; the list takes all spare height.
    layout->addWidget(g.list, 1);
    return g;
}

QListWidget *DesktopPage::list(List which) const
{
    return m_groups[int(which)].list;
}

QLineEdit *DesktopPage::searchBox(List which) const
{
    return m_groups[int(which)].search;
}

QToolButton *DesktopPage::filterButton(List which) const
{
    return m_groups[int(which)].filter;
}

QToolButton *DesktopPage::zoomButton(List which) const
{
    // Null for Articles, which has no zoom or report button.
    return m_groups[int(which)].zoom;
}

QToolButton *DesktopPage::reportButton(List which) const
{
    return m_groups[int(which)].report;
}

// Repaints are held off while the list is rebuilt. A unit index outside `m_session.units()`,
// negative or too large, falls back to the piece unit. The detail reads "quantity  ·  supplier",
// or the quantity alone when there is no supplier. Reapplying the filter keeps a filter typed
// before the reload in force.
void DesktopPage::setArticles(const QList<core::ArticleRef> &articles)
{
    QListWidget *l = list(List::Articles);
    const QIcon icon = theme::icon(u"package-x-generic-symbolic"_s, theme::kAccent, 18);
    const QStringList units = m_session.units();
    l->setUpdatesEnabled(false);
    l->clear();
    for (const core::ArticleRef &a : articles) {
        const int unit = core::articlerules::unitIndex(a.unitCode);
        const QString quantity = tr("%1 %2").arg(
            QString::number(a.quantity),
            unit >= 0 && unit < units.size() ? units.at(unit) : core::messages::pieceUnit());
        // Complete before it goes into the list: a change to a listed item is announced.
        auto *item = new QListWidgetItem(icon, a.name);
        // The article's Nr travels with the item so whoever handles `entryClicked` can read it
        // back through `kNrRole`.
        item->setData(kNrRole, a.nr);
        item->setData(kDetailRole,
                      a.supplier.isEmpty() ? quantity : quantity + u"  ·  "_s + a.supplier);
        item->setToolTip(a.supplier.isEmpty()
                             ? tr("%1: %2").arg(a.name, quantity)
                             : tr("%1: %2 bei %3").arg(a.name, quantity, a.supplier));
        l->addItem(item);
    }
    applyFilter(List::Articles);
    l->setUpdatesEnabled(true);
}

void DesktopPage::setSuppliers(const QStringList &suppliers)
{
    QListWidget *l = list(List::Suppliers);
    const QIcon icon = theme::icon(u"x-office-address-book-symbolic"_s, theme::kAccent, 18);
    l->setUpdatesEnabled(false);
    l->clear();
    // Giving the list as parent appends each item in the order of `suppliers`.
    for (const QString &name : suppliers)
        new QListWidgetItem(icon, name, l);
    applyFilter(List::Suppliers);
    l->setUpdatesEnabled(true);
}

void DesktopPage::setBacklog(const QList<core::desktoplists::BacklogSupplier> &suppliers)
{
    QListWidget *l = list(List::Backlog);
    // Overdue suppliers get an alarm icon in `kOverdue`; the rest get the accent-coloured icon.
    // The flag is also stored under `kOverdueRole`.
    const QIcon overdue = theme::icon(u"alarm-symbolic"_s, kOverdue, 18);
    const QIcon recent = theme::icon(u"appointment-soon-symbolic"_s, theme::kAccent, 18);
    l->setUpdatesEnabled(false);
    l->clear();
    for (const core::desktoplists::BacklogSupplier &s : suppliers) {
        auto *item = new QListWidgetItem(s.overdue ? overdue : recent, s.name);
        item->setData(kOverdueRole, s.overdue);
        // Only overdue entries get a tooltip.
        if (s.overdue)
            item->setToolTip(tr("Überfällige Rückstände"));
        l->addItem(item);
    }
    applyFilter(List::Backlog);
    l->setUpdatesEnabled(true);
}

void DesktopPage::clearSelections()
{
    for (const Group &g : m_groups) {
        g.list->clearSelection();
        // Clearing the current item as well means Enter afterwards finds nothing to open;
        // `eventFilter` then swallows it without emitting.
        g.list->setCurrentItem(nullptr);
    }
}

// Articles never zooms. `m_zoomed` holds the zoomed group's index, or -1 when none is zoomed.
// Example: from -1, zooming Backlog (2) sets `m_zoomed` to 2, hides Articles and Suppliers, and
// gives Backlog the zoom-out icon. Zooming Backlog again restores -1, shows all groups and sets
// every icon back to zoom-in. Zooming another group while one is zoomed switches straight to it.
void DesktopPage::toggleZoom(List which)
{
    if (which == List::Articles)
        return;
    const bool zoom = m_zoomed != int(which);
    m_zoomed = zoom ? int(which) : -1;
    // All groups are visited so that the previously zoomed group's icon is reset too.
    for (int i = 0; i < int(m_groups.size()); ++i) {
        const Group &g = m_groups[i];
        g.box->setVisible(!zoom || i == int(which));
        if (g.zoom) {
            g.zoom->setIcon(theme::icon(zoom && i == int(which) ? u"zoom-out-symbolic"_s
                                                                : u"zoom-in-symbolic"_s,
                                        theme::kText, 16));
        }
    }
}

// The field takes the focus so typing filters at once. Hiding clears the text first; that fires
// `textChanged`, so `applyFilter` shows every item again.
void DesktopPage::toggleFilter(List which)
{
    QLineEdit *box = searchBox(which);
    if (box->isHidden()) {
        box->show();
        box->setFocus(Qt::OtherFocusReason);
    } else {
        box->clear();
        box->hide();
    }
}

// Case-insensitive substring match on the item's display text only. An article's quantity and
// supplier, kept under `kDetailRole`, are never matched. Empty text shows every item; for example,
// "mül" keeps "Müller" and hides everything else.
void DesktopPage::applyFilter(List which)
{
    QListWidget *l = list(which);
    const QString text = searchBox(which)->text();
    for (int i = 0; i < l->count(); ++i) {
        QListWidgetItem *item = l->item(i);
        item->setHidden(!text.isEmpty() && !item->text().contains(text, Qt::CaseInsensitive));
    }
}

QString DesktopPage::emptyText(List which)
{
    switch (which) {
    case List::Articles:
        return tr("Keine Artikel zu bestellen.\nEine Bestellmenge im Artikel oder eine "
                  "Entnahme unter den Mindestbestand bringt sie hierher.");
    case List::Suppliers:
        return tr("Keine Bestellvorschläge: bei keinem Lieferanten ist etwas zu bestellen.");
    case List::Backlog:
        return tr("Keine offenen Rückstände: alle Bestellungen sind geliefert.");
    }
    return {};
}

// Return or Enter on a list is always consumed, even with no current item or a hidden one, and
// opens only a visible current item by its row in the full list. A right click on a list viewport
// emits `reloadRequested` and is consumed. A key press in a search field emits `searchKeyDown`,
// and its release emits `searchActive`; those events still reach the field.
bool DesktopPage::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        for (int i = 0; i < int(m_groups.size()); ++i) {
            QListWidget *l = m_groups[i].list;
            if (watched != l || (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter))
                continue;
            // Enter opens the entry under the cursor, as a click on it does.
            QListWidgetItem *item = l->currentItem();
            if (item && !item->isHidden())
                emit entryClicked(List(i), l->row(item));
            return true;
        }
    }
    // A key press that was not Enter on a list skips this branch and reaches the search-field
    // check below.
    if (type == QEvent::MouseButtonPress) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        for (const Group &g : m_groups) {
            if (watched == g.list->viewport() && mouse->button() == Qt::RightButton) {
                emit reloadRequested();
                return true;
            }
            if (watched == g.search)
                emit searchActive();
        }
    } else if (type == QEvent::KeyPress || type == QEvent::KeyRelease) {
        for (const Group &g : m_groups) {
            if (watched != g.search)
                continue;
            if (type == QEvent::KeyPress)
                emit searchKeyDown();
            else
                emit searchActive();
        }
    }
    // Everything not consumed above goes on to its target.
    return QWidget::eventFilter(watched, event);
}

void DesktopPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

// Also runs from the constructor. The report buttons are addressed directly for Suppliers and
// Backlog because only those groups create them.
void DesktopPage::retranslate()
{
    m_groups[int(List::Articles)].box->setTitle(tr("zu bestellen:"));
    m_groups[int(List::Suppliers)].box->setTitle(tr("Bestellung möglich bei:"));
    m_groups[int(List::Backlog)].box->setTitle(tr("Rückstände vorhanden bei:"));
    for (const Group &g : m_groups) {
        g.filter->setToolTip(tr("Filter definieren"));
        g.search->setPlaceholderText(tr("Filter"));
        if (g.zoom)
            g.zoom->setToolTip(tr("Zoom"));
    }
    m_groups[int(List::Suppliers)].report->setToolTip(tr("Sofortbericht Bestellvorschläge"));
    m_groups[int(List::Backlog)].report->setToolTip(tr("Sofortbericht Rückstände"));
    m_groups[int(List::Backlog)].list->setToolTip(tr("Rückstände des Lieferanten abrufen"));
    m_add->setText(tr("hinzufügen"));
    m_add->setToolTip(tr("Artikel suchen"));
}

} // namespace korvo::app
