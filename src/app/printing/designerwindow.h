#pragma once

#include "core/printing/reporttemplate.h"

#include <QDialog>

class QAction;
class QActionGroup;
class QLabel;
class QMenuBar;
class QToolBar;

namespace korvo::core {
class Report;
class UserInterface;
} // namespace korvo::core

namespace korvo::app {

class DataTree;
class DesignerDocument;
class DesignerScene;
class DesignerView;
class PropertyPanel;
class ReportPrinter;

// The report designer: the page with its bands, the data tree to drag fields from, the
// property panel, tools to insert objects and bands, undo and redo, a preview with the
// report's data, and saving to the file the template came from (a built-in template to
// the local folder). On closing, the report holds the last saved template, or the one it
// had before when nothing was saved.
class DesignerWindow final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DesignerWindow)

public:
    DesignerWindow(core::Report &report, const QString &savePath, core::UserInterface &ui,
                   QWidget *parent = nullptr);
    ~DesignerWindow() override;

    void setPrinter(ReportPrinter *printer) { m_printer = printer; }

    DesignerDocument &document() { return *m_document; }
    DesignerScene &scene() { return *m_scene; }
    DesignerView &view() { return *m_view; }
    PropertyPanel &properties() { return *m_properties; }
    DataTree &dataTree() { return *m_tree; }

    bool save();
    // Shows the template as it is now with the report's data.
    void preview();
    void copySelection();
    void paste();
    void insertIntoCurrentBand(const QString &expression);

protected:
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

private:
    void buildActions();
    void updateTitle();
    void updateActions();
    bool confirmClose();
    void pageSetup();

    core::Report &m_report;
    core::UserInterface &m_ui;
    ReportPrinter *m_printer = nullptr;
    core::ReportTemplate m_original;
    QString m_originalFile;
    bool m_savedOnce = false;
    DesignerDocument *m_document;
    DesignerScene *m_scene;
    DesignerView *m_view;
    PropertyPanel *m_properties;
    DataTree *m_tree;
    QMenuBar *m_menuBar;
    QToolBar *m_toolBar;
    QLabel *m_status;
    QActionGroup *m_insertGroup = nullptr;
    QAction *m_removeBand = nullptr;
    QAction *m_delete = nullptr;
    QList<core::ReportObject> m_clipboard;
};

} // namespace korvo::app
