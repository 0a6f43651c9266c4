#pragma once

#include "app/ordering/ordercontroller.h"
#include "core/data/money.h"
#include "core/ordering/orderlist.h"

#include <QDialog>
#include <QPointer>
#include <QSet>

#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QToolBar;

namespace korvo::core {
class Cursor;
class Installation;
class ReportService;
class Session;
class UserInterface;
} // namespace korvo::core

namespace korvo::app {

class ColumnStateSaver;
class InformationWindow;
class OrderLineModel;
class TemporaryArticleDialog;

// The order-form window: one modal window over the lines of an order (the supplier's basket
// lines), of the backlog or of a yearly archive, with their sum, the clipboard copy, the
// saved column layout and the main action of the mode ("Bestellen", "Mahnen", "Drucken").
// In the order a click holds a line back until the window closes; the backlog and archive
// bring their own row actions (setRowAction). Closing the backlog archives its complete lines.
class OrderFormWindow final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(OrderFormWindow)

public:
    OrderFormWindow(core::Installation &installation, core::Session &session,
                    core::UserInterface &ui, QWidget *parent = nullptr);
    ~OrderFormWindow() override;

    void setReportService(core::ReportService *service) { m_reports = service; }
    // Also offers "Eintrag bearbeiten" there for the current line while a table is open.
    void setInformationWindow(InformationWindow *window);
    // What a double click or Enter on a backlog or archive line does (goods receipt, archive information,
    // price correction); nothing without one.
    void setRowAction(std::function<void(qint64 key)> action) { m_rowAction = std::move(action); }
    // Shows the dialog modally (tests replace it).
    void setDialogRunner(std::function<int(QDialog &)> runner) { m_runDialog = std::move(runner); }

    // Prepares the window; false (reported) when its table cannot be opened. Then exec().
    bool openOrder(const OrderHeader &header);
    bool openBacklog(const QString &title, const QString &supplier);
    // The backlog by supplier, order number, requester, commission and cost centre; the
    // supplier as typed names the address of "Mahnen".
    bool openBacklog(const QString &title, const QString &supplier,
                     const core::OrderListFilter &filter);
    bool openArchive(const QString &title, const QString &table,
                     const core::OrderListFilter &filter);

    core::OrderListMode mode() const { return m_filter.mode(); }
    QTableView *grid() const { return m_grid; }
    OrderLineModel *model() const { return m_model; }
    QLineEdit *sumField() const { return m_sum; }
    QLabel *titleLabel() const { return m_title; }
    QPushButton *mainButton() const { return m_main; }
    QPushButton *backButton() const { return m_back; }
    QPushButton *mailButton() const { return m_mail; }
    QAction *temporaryArticleAction() const { return m_temporaryAction; }
    QAction *additionalTextAction() const { return m_textAction; }
    QAction *clipboardAction() const { return m_clipboardAction; }
    QAction *saveLayoutAction() const { return m_saveLayoutAction; }
    // Puts the lines held back in this opening back into the order.
    QAction *restoreHeldBackAction() const { return m_restoreAction; }
    // The warning above the grid (several suppliers in one order); hidden when there is none.
    QLabel *warningLabel() const { return m_warning; }
    // The lines listed now, in list order.
    const QList<core::OrderLine> &listedLines() const { return m_listed; }
    QString additionalText() const { return m_additionalText; }
    // Lines held back in this opening.
    int heldBack() const { return int(m_heldBackKeys.size()); }
    // Complete lines the last closing of the backlog moved into the archive.
    int archivedLines() const { return m_archived; }
    // The layout file of the mode in the local folder ("grid5<mode>.ini").
    QString layoutFile() const;

    // --- actions -------------------------------------------------------------------------

    // Reads the lines again and recomputes the sum.
    void refresh();
    // A click on a data row (double click or Enter outside the order): in the order the line
    // is held back; in the backlog and the archive the row action runs.
    void rowClicked(int row);
    // "Bestellen" / "Mahnen" / "Drucken". True when an order was executed.
    bool runMainAction();
    void copyToClipboard();
    void editAdditionalText();
    void addTemporaryArticle();
    bool saveLayout();
    void restoreHeldBack();

signals:
    // An order was booked; the text says what and where its document went.
    void orderBooked(const QString &statusLine);

protected:
    void done(int result) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool open(const QString &table, const QString &title);
    void closeTable();
    void setUpForMode();
    // The supplier's address ("frxDBDataset3"), appended when there is none.
    void ensureSupplierAddress();
    // Loads the template with the listed lines and the order's variables; false when missing.
    bool previewReport(const QString &templateName);
    // Why "Bestellen" cannot go on; nothing when it can.
    std::optional<QString> orderRefusal() const;
    bool askAndExecute(std::optional<int> printedCounter, const QString &document);
    // The number the next order gets, as the letter prints it.
    int nextCounter();
    void sizeToScreen();
    // The backlog was listed for a supplier (not "Rückstände aller Lieferanten").
    bool backlogOfOneSupplier() const;
    // "Mahnen": the reminder preview, refused for lines of more than one supplier.
    void remindSupplier();
    void setDefaultWidths();
    // The Nr of the current line as text; nullopt without a table or a current line.
    std::optional<QString> currentLineNumber();
    // The title panel says the list no longer shows the table as it is.
    void showTableStale();

    core::Installation &m_installation;
    core::Session &m_session;
    core::UserInterface &m_ui;
    core::ReportService *m_reports = nullptr;
    InformationWindow *m_information = nullptr;
    std::function<void(qint64)> m_rowAction;
    std::function<int(QDialog &)> m_runDialog;

    QToolBar *m_toolBar;
    QLabel *m_title;
    QTableView *m_grid;
    QLineEdit *m_sum;
    QPushButton *m_back;
    QPushButton *m_main;
    QPushButton *m_mail;
    QAction *m_backAction;
    QAction *m_temporaryAction;
    QAction *m_textAction;
    QAction *m_orderAction;
    QAction *m_clipboardAction;
    QAction *m_saveLayoutAction;
    QAction *m_restoreAction;
    QLabel *m_warning;
    OrderLineModel *m_model = nullptr;
    std::unique_ptr<core::Cursor> m_table;
    std::unique_ptr<ColumnStateSaver> m_layout;
    // The default widths are fractions of the grid: taken again once the window has its size.
    bool m_defaultWidthsPending = false;
    QPointer<TemporaryArticleDialog> m_temporaryDialog;

    QString m_tableName;
    OrderHeader m_header;
    core::OrderListFilter m_filter{core::OrderListMode::Order};
    QList<core::OrderLine> m_listed;
    std::optional<core::Money> m_total; // nothing when too large to compute
    QString m_additionalText;
    QSet<qint64> m_heldBackKeys;
    int m_printedCounter = 0; // the counter the last letter shows
    int m_archived = 0;
};

} // namespace korvo::app
