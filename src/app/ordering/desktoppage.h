#pragma once

#include "core/data/statements.h"
#include "core/ordering/desktoplists.h"

#include <QWidget>

#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QToolButton;

namespace korvo::core {
class Session;
}

namespace korvo::app {

// The desktop ("Übersicht"): the articles to order, the suppliers an order can go to and the
// suppliers with open backlog lines, each list with its own search box; the two supplier
// groups can be zoomed to fill the page. The page only shows and reports; the desktop
// controller reads the lists and acts on the clicks.
class DesktopPage final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DesktopPage)

public:
    enum class List {
        Articles,  // "zu bestellen:"
        Suppliers, // "Bestellung möglich bei:"
        Backlog,   // "Rückstände vorhanden bei:"
    };
    // Item data: the article's Nr ("zu bestellen:"), the overdue mark (backlog), and the
    // text shown right of an article's name (its quantity and supplier).
    static constexpr int kNrRole = Qt::UserRole;
    static constexpr int kOverdueRole = Qt::UserRole + 1;
    static constexpr int kDetailRole = Qt::UserRole + 2;

    explicit DesktopPage(const core::Session &session, QWidget *parent = nullptr);

    QListWidget *list(List which) const;
    QLineEdit *searchBox(List which) const;
    QToolButton *filterButton(List which) const;
    // "Zoom" and the instant report of the two supplier groups (nullptr for Articles).
    QToolButton *zoomButton(List which) const;
    QToolButton *reportButton(List which) const;
    // "hinzufügen".
    QToolButton *addButton() const { return m_add; }

    void setArticles(const QList<core::ArticleRef> &articles);
    void setSuppliers(const QStringList &suppliers);
    void setBacklog(const QList<core::desktoplists::BacklogSupplier> &suppliers);
    void clearSelections();

    // "Zoom": the group fills the page and the others are hidden, or back to normal.
    void toggleZoom(List which);
    bool isZoomed(List which) const { return m_zoomed == int(which); }
    // "Filter definieren": shows the list's search box (with the focus) or hides and clears it.
    void toggleFilter(List which);

    // What an empty list says instead of a blank area.
    static QString emptyText(List which);

signals:
    // A click on an entry (never on the empty area of a list), or Enter on the entry
    // under the cursor.
    void entryClicked(korvo::app::DesktopPage::List list, int row);
    // The right mouse button on a list.
    void reloadRequested();
    void instantReportRequested(korvo::app::DesktopPage::List list);
    void addRequested();
    // Typing in a search box (the scan field takes the focus back after a while), and a key
    // held down there (it must not meanwhile).
    void searchActive();
    void searchKeyDown();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    struct Group
    {
        QGroupBox *box = nullptr;
        QListWidget *list = nullptr;
        QLineEdit *search = nullptr;
        QToolButton *filter = nullptr;
        QToolButton *zoom = nullptr;
        QToolButton *report = nullptr;
    };
    Group makeGroup(List which, bool zoomable);
    void applyFilter(List which);
    void retranslate();

    const core::Session &m_session;
    std::array<Group, 3> m_groups;
    QToolButton *m_add = nullptr;
    int m_zoomed = -1;
};

} // namespace korvo::app
