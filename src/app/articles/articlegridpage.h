#pragma once

#include <QWidget>

#include <memory>

class QAction;
class QTableView;
class QToolBar;
class QToolButton;

namespace korvo::app {

class ArticleBrowser;
class ArticleGridModel;
class ColumnStateSaver;

// The page "Mbrowser": the article grid (hit list, inventory view, issue list, article
// choice for a withdrawal) with "zurück", the inventory buttons "Druckansicht" and
// "Warenwert" (shown only in the inventory view) and the button that saves the column
// layout in grid11.ini.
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
    bool inventoryButtonsShown() const;

    // The page is being shown: inventory buttons, fonts and row height, the headers from
    // the settings, the stored column layout (once per run).
    void prepareShow(bool inventoryView);
    // Reads the cursor's set again and selects its current record.
    void reload();
    void selectCurrent();
    void focusGrid();

    // The widths without a stored layout, from the grid width w: the indicator 20,
    // Preis and Bestand w / 10, every other column 2 x (w / 10).
    static void setDefaultWidths(QTableView &grid);
    static constexpr int kIndicatorWidth = 20;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void buildToolBar();
    void retranslate();
    void applyFonts();

    ArticleBrowser &m_browser;
    QToolBar *m_toolBar;
    QToolButton *m_backButton;
    QToolButton *m_printViewButton;
    QToolButton *m_stockValueButton;
    QAction *m_printViewAction = nullptr;
    QAction *m_stockValueAction = nullptr;
    QToolButton *m_saveLayoutButton;
    QTableView *m_grid;
    ArticleGridModel *m_model;
    std::unique_ptr<ColumnStateSaver> m_layout;
};

} // namespace korvo::app
