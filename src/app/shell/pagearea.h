#pragma once

#include "core/shell/page.h"

#include <QStackedWidget>

namespace korvo::app {

// The twelve pages of the main window. Pages have no tabs; only the program switches them.
class PageArea final : public QStackedWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PageArea)

public:
    explicit PageArea(QWidget *parent = nullptr);

    // Puts a widget in place of the page (the old widget is deleted).
    void replacePage(core::Page page, QWidget *widget);

    // Makes the page the current one and announces it, even when it already was.
    void showPage(core::Page page);
    core::Page currentPage() const { return core::pageAt(currentIndex()); }

    // The title of a page ("    " + its message), empty for the pages that keep the title.
    static QString pageTitle(core::Page page);

signals:
    void pageShown(korvo::core::Page page);
};

} // namespace korvo::app
