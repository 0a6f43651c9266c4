#pragma once

#include <QStackedWidget>

namespace korvo::app {

// The twelve pages of the main window. Pages have no tabs; only the program switches them.
class PageArea final : public QStackedWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PageArea)

public:
    enum Page {
        Desktop = 0,
        Inventurabfrage = 1,
        Mbrowser = 2,
        DFenster = 3,
        Adressen = 4,
        Adress = 5,
        Bestell = 6,
        Archiv = 7,
        Historie = 8,
        Dokumente = 9,
        Etiketten = 10,
        Bedingung = 11,
        PageCount = 12,
    };

    explicit PageArea(QWidget *parent = nullptr);

    // Puts a page in place of the one at index (the old page is deleted).
    void replacePage(int index, QWidget *page);

    // Makes the page the current one and announces it, even when it already was.
    void showPage(int index);

    // The title of a page ("    " + its message), empty for the pages that keep the title.
    static QString pageTitle(int index);

signals:
    void pageShown(int index);
};

} // namespace korvo::app
