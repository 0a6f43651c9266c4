/*
 * Turns the menu model's entries into a QMenu owned by the given parent, one item per entry and in
 * the entries' order. Only template items report a choice back, through the callback; the other
 * kinds build separators, a closing item or a heading.
 */
#include "app/printing/reportmenubuilder.h"

#include <QAction>
#include <QFont>
#include <QMenu>

namespace korvo::app {

QMenu *ReportMenuBuilder::build(const QList<core::ReportMenuModel::Entry> &entries, QWidget *parent,
                                const std::function<void(const QString &)> &chosen)
{
    using K = core::ReportMenuModel::Entry::Kind;
    auto *menu = new QMenu(parent);
    for (const core::ReportMenuModel::Entry &entry : entries) {
        switch (entry.kind) {
        case K::Separator:
            menu->addSeparator();
            break;
        case K::Cancel: {
            QAction *cancel = menu->addAction(entry.caption);
            // Cancel only closes the menu; `chosen` is not called for it.
            QObject::connect(cancel, &QAction::triggered, menu, &QMenu::close);
            break;
        }
        case K::Heading: {
            QAction *heading = menu->addAction(entry.caption);
            // Disabled so that the heading cannot be chosen; the bold font sets it apart from the
            // selectable entries.
            heading->setEnabled(false);
            QFont bold = heading->font();
            bold.setBold(true);
            heading->setFont(bold);
            break;
        }
        case K::Template: {
            QAction *action = menu->addAction(entry.caption);
            action->setData(entry.templateName);
            // The name is copied into the lambda, so choosing an item does not read the entry list
            // again. Using the menu as the context ends the connection when the menu is deleted.
            const QString name = entry.templateName;
            QObject::connect(action, &QAction::triggered, menu, [chosen, name] { chosen(name); });
            break;
        }
        }
    }
    return menu;
}

} // namespace korvo::app
