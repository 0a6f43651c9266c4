#pragma once

#include <QWidget>

#include <memory>

class QAction;
class QLabel;
class QTableView;
class QToolBar;
class QToolButton;

namespace korvo::core {
struct KeyedResult;
} // namespace korvo::core

namespace korvo::app {

class ArticleBrowser;
class ArticleGridModel;
class ColumnStateSaver;

// The hit list page: the article grid (hit list, inventory view, issue list, article
// choice for a withdrawal) with "zurück", the number of articles listed, the inventory
// buttons "Druckansicht" and "Warenwert" (shown only in the inventory view) and the button
// that saves the column layout in grid11.ini. An empty list says so in the grid.
//
// A click on a row, or Enter, hands the row to the browser; Escape goes back.
class ArticleGridPage final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ArticleGridPage)

public:
    ArticleGridPage(ArticleBrowser &browser, const QString &layoutFile, QWidget *parent = nullptr);
    ~ArticleGridPage() override;

    QTableView *grid() const { return m_grid; }
    ArticleGridModel *model() const { return m_model; }
    ColumnStateSaver &layout() { return *m_layout; }
    QToolButton *backButton() const { return m_backButton; }
    QToolButton *saveLayoutButton() const { return m_saveLayoutButton; }
    QToolButton *printViewButton() const { return m_printViewButton; }
    QToolButton *stockValueButton() const { return m_stockValueButton; }
    // "42 Artikel": how many articles the grid lists.
    QLabel *countLabel() const { return m_countLabel; }
    // Over the empty grid: "Keine Artikel gefunden", or why the list failed.
    QLabel *emptyLabel() const { return m_emptyLabel; }
    bool inventoryButtonsShown() const;

    // The page is being shown: inventory buttons, fonts and row height, the headers from
    // the settings, the stored column layout (once per run).
    void prepareShow(bool inventoryView);
    // Shows a search result and selects the cursor's current article.
    void setResult(const core::KeyedResult &result);
    // Reads the listed records again and selects the cursor's current article.
    void reload();
    void selectCurrent();
    void focusGrid();

    // The layout without a stored one: Artikel, Bestand, Preis and Lieferant first; the
    // numbers narrow, the other columns as wide as their header and first rows need within
    // limits, and Artikel takes the rest of the grid's width (never less than a fair share).
    static void setDefaultWidths(QTableView &grid);
    static constexpr int kIndicatorWidth = 20;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void buildToolBar();
    void retranslate();
    void applyFonts();
    // The hit count and the empty-state text follow the model.
    void updateListState();
    // The issue list's borrower and issue date stand right of the name; before they go,
    // they move to the end, out of the stored layout's places.
    void placeIssueColumns();
    void moveIssueColumnsToEnd();
    // Without a stored layout the supplier column grows with a list's longer names.
    void fitSupplierColumn();

    ArticleBrowser &m_browser;
    QToolBar *m_toolBar;
    QToolButton *m_backButton;
    QToolButton *m_printViewButton;
    QToolButton *m_stockValueButton;
    QAction *m_printViewAction = nullptr;
    QAction *m_stockValueAction = nullptr;
    QToolButton *m_saveLayoutButton;
    QLabel *m_countLabel = nullptr;
    QTableView *m_grid;
    QLabel *m_emptyLabel;
    ArticleGridModel *m_model;
    std::unique_ptr<ColumnStateSaver> m_layout;
    bool m_defaultWidths = false; // no stored layout: the widths are the defaults
};

} // namespace korvo::app
