#pragma once

#include "core/shell/page.h"

#include <QHash>
#include <QStackedWidget>

#include <functional>

namespace korvo::app {

// The twelve pages of the main window. Pages have no tabs; only the program switches them.
// A page is built the first time it is shown or asked for; until then an empty widget
// holds its place. Pages nobody provides show a placeholder.
class PageArea final : public QStackedWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PageArea)

public:
    using Factory = std::function<QWidget *()>;

    explicit PageArea(QWidget *parent = nullptr);

    // Puts a widget in place of the page (the old widget is deleted).
    void replacePage(core::Page page, QWidget *widget);
    // Builds the page with factory when it is first needed (replacing any factory before).
    void setPageFactory(core::Page page, Factory factory);
    // The page's widget, built now when it was not yet.
    QWidget *page(core::Page page);
    bool isBuilt(core::Page page) const;

    // Makes the page the current one (built first) and announces it, even when it already
    // was.
    void showPage(core::Page page);
    core::Page currentPage() const { return core::pageAt(currentIndex()); }

    // The title of a page ("    " + its message), empty for the pages that keep the title.
    static QString pageTitle(core::Page page);

signals:
    void pageShown(korvo::core::Page page);

private:
    QHash<int, Factory> m_factories;
};

} // namespace korvo::app
