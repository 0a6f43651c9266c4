#pragma once

#include <QWidget>

#include <memory>

class QListWidget;
class QTableView;
class QToolBar;
class QToolButton;

namespace korvo::app {

class AddressBook;
class AddressTableModel;
class ColumnStateSaver;

// The page "Adressen": the grid of addresses with its tool bar (back, new address, the
// category filter, "*" and the letters "A".."Z", saving the column layout) and the
// category list that the filter button opens.
//
// Keys in the grid: Enter picks the current address, Escape goes to the desktop, a letter
// or digit jumps to the first company whose name starts with it.
class AddressListPage final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AddressListPage)

public:
    AddressListPage(AddressBook &book, const QString &layoutFile, QWidget *parent = nullptr);
    ~AddressListPage() override;

    QTableView *grid() const { return m_grid; }
    AddressTableModel *model() const { return m_model; }
    QListWidget *categoryList() const { return m_categories; }
    ColumnStateSaver &layout() { return *m_layout; }
    // The tool button of a letter "A".."Z", or "*".
    QToolButton *letterButton(QChar letter) const;

    // The page is being shown: fonts, the stored column layout (once per run).
    void prepareShow();
    // Reads the cursor's set again and selects its current record.
    void reload();
    // Marks the cursor's current record in the grid.
    void selectCurrent();
    void setCategoryListVisible(bool visible);
    void focusGrid();

    // The widths without a stored layout: the columns by content within limits, the
    // company the rest of the grid's width.
    static void setDefaultWidths(QTableView &grid);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildToolBar();
    void buildLetterBar();
    void buildCategoryList();
    void fitCategoryItems();
    void retranslate();
    void applyFonts();

    AddressBook &m_book;
    QToolBar *m_toolBar;
    QWidget *m_letterBar;
    QToolButton *m_backButton;
    QToolButton *m_newButton;
    QToolButton *m_filterButton;
    QToolButton *m_allButton;
    QList<QToolButton *> m_letterButtons;
    QToolButton *m_saveLayoutButton;
    QListWidget *m_categories;
    QTableView *m_grid;
    AddressTableModel *m_model;
    std::unique_ptr<ColumnStateSaver> m_layout;
};

} // namespace korvo::app
