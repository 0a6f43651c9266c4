#pragma once

#include "core/printing/pagesetup.h"
#include "core/printing/preparedreport.h"

#include <QDialog>

#include <functional>
#include <memory>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QTimer;
class QToolBar;

namespace korvo::core {
class Report;
class ReportPreparation;
class UserInterface;
} // namespace korvo::core

namespace korvo::app {

class PreviewPageView;
class ReportPrinter;

// The preview of a prepared report: pages, zoom, page navigation, print, page set-up,
// export to PDF and CSV, text search, and "edit" which opens the designer and prepares
// the report anew.
class PreviewWindow final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PreviewWindow)

public:
    PreviewWindow(core::Report &report, ReportPrinter &printer, core::UserInterface &ui,
                  QWidget *parent = nullptr);
    ~PreviewWindow() override;

    // Opens the designer; true when the template may have changed.
    void setEditHandler(std::function<bool()> edit);

    void setPrepared(std::shared_ptr<const core::PreparedReport> prepared);
    std::shared_ptr<const core::PreparedReport> prepared() const { return m_prepared; }
    // Prepares the report and shows its first pages at once; the rest is laid out in slices
    // between the window's events.
    void prepareInSteps();
    // Lays out what is left at once (before printing, exporting or searching).
    void finishPreparation();
    bool isPreparing() const { return m_preparation != nullptr; }
    // Prepares the report again (after an edit or a page set-up) and shows it.
    void reprepare();

    PreviewPageView *view() const { return m_view; }
    QToolBar *toolBar() const { return m_toolBar; }
    // The report's readable name: the template's title, else its file name without extension.
    QString reportTitle() const;
    // Where "PDF" and "CSV" offer to save: the user's documents folder, named after the template.
    QString suggestedExportFile(const QString &suffix) const;
    // Sizes and centres the window within the available area of its screen.
    void fitToScreen();
    // "Bearbeiten": opens the designer through the edit handler.
    QAction *editAction() const { return m_editAction; }
    int pageCount() const;
    int currentPage() const;
    void showPage(int page);

    bool exportPdf(const QString &file);
    bool exportCsv(const QString &file);
    // Marks the next text item after the last hit that contains `text`; false if none.
    bool findNext(const QString &text);
    bool print(bool withDialog);
    // Applies a page set-up to the report's template and prepares again.
    void applyPageSetup(const core::PageSetup &page);

private:
    void buildToolBar();
    void updatePageControls();
    void showWarnings();
    void layOutMore();
    void zoomChosen(int index);
    void showZoom(double zoom);
    void askExportPdf();
    void askExportCsv();
    void askPageSetup();
    void edit();

    core::Report &m_report;
    ReportPrinter &m_printer;
    core::UserInterface &m_ui;
    std::function<bool()> m_edit;
    std::shared_ptr<const core::PreparedReport> m_prepared;
    std::unique_ptr<core::ReportPreparation> m_preparation; // while pages are still laid out
    QTimer *m_layoutTimer = nullptr;
    core::PreparedReport::Hit m_lastHit;
    QString m_lastSearch;

    PreviewPageView *m_view;
    QToolBar *m_toolBar = nullptr;
    QComboBox *m_zoom = nullptr;
    QSpinBox *m_page = nullptr;
    QLabel *m_pageCount = nullptr;
    QLineEdit *m_search = nullptr;
    QLabel *m_status = nullptr;
    QAction *m_editAction = nullptr;
};

} // namespace korvo::app
