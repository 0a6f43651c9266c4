/*
 * Builds a context menu on a header that lists every column in visual order as a checkable action;
 * toggling an action hides or shows that logical section. enableHeaderColumnMenu also makes
 * sections movable and resizable by the user, and routes the header's custom context-menu signal
 * to the menu.
 */
#include "app/grid/headercolumnmenu.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QCoreApplication>
#include <QHeaderView>
#include <QMenu>

namespace korvo::app {

namespace {

int shownColumns(const QHeaderView &header)
{
    // Hidden sections are subtracted: 8 columns with 3 hidden gives 5.
    return header.count() - header.hiddenSectionCount();
}

// A column without a heading (the marker column) is still named in the menu.
QString columnName(const QAbstractItemModel &model, const QHeaderView &header, int logical)
{
    // The display text is tried first, then the tooltip; only when both are blank does the
    // numbered name appear, counted from 1.
    for (const int role : {int(Qt::DisplayRole), int(Qt::ToolTipRole)}) {
        const QString text =
            model.headerData(logical, header.orientation(), role).toString().trimmed();
        if (!text.isEmpty())
            return text;
    }
    return QCoreApplication::translate("korvo::app::HeaderColumnMenu", "Spalte %1")
        .arg(logical + 1);
}

void showColumnMenu(QHeaderView *header, const QPoint &pos)
{
    QAbstractItemModel *model = header->model();
    if (!model)
        return;
    // The menu lives on the stack and exec blocks until it closes, so the actions and their
    // connections go away with it.
    QMenu menu(header);
    for (int visual = 0; visual < header->count(); ++visual) {
        const int logical = header->logicalIndex(visual);
        QAction *action = menu.addAction(columnName(*model, *header, logical));
        action->setCheckable(true);
        action->setChecked(!header->isSectionHidden(logical));
        // A shown column's entry is disabled when it is the only one shown, so not every column
        // can be hidden; entries for hidden columns stay enabled.
        action->setEnabled(header->isSectionHidden(logical) || shownColumns(*header) > 1);
        QObject::connect(action, &QAction::toggled, header, [header, logical](bool shown) {
            header->setSectionHidden(logical, !shown);
        });
    }
    menu.exec(header->mapToGlobal(pos));
}

} // namespace

void enableHeaderColumnMenu(QHeaderView &header)
{
    header.setSectionsMovable(true);
    header.setSectionResizeMode(QHeaderView::Interactive);
    header.setContextMenuPolicy(Qt::CustomContextMenu);
    // The header is also the connection's context, so the connection ends when the header is
    // destroyed.
    QHeaderView *h = &header;
    QObject::connect(h, &QWidget::customContextMenuRequested, h,
                     [h](const QPoint &pos) { showColumnMenu(h, pos); });
}

} // namespace korvo::app
