#pragma once

#include "core/printing/reporttemplate.h"

#include <QWidget>

#include <functional>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QStackedWidget;

namespace korvo::core {
class Report;
}

namespace korvo::app {

class DesignerDocument;

// The properties of what is selected in the designer: one object, one band, or (with
// nothing selected) the report itself. Every edit is applied to the document at once as
// an undoable change; typing into one field undoes as one step.
class PropertyPanel final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PropertyPanel)

public:
    PropertyPanel(DesignerDocument &document, const core::Report &report,
                  QWidget *parent = nullptr);

    // Re-reads the values shown (the panel follows the document by itself).
    void refresh();

signals:
    void pageSetupRequested();

private:
    void buildReportPage();
    void buildBandPage();
    void buildObjectPage();
    void refreshReport();
    void refreshBand();
    void refreshObject();

    void editObject(const std::function<void(core::ReportObject &)> &change, int field);
    void editBand(const std::function<void(core::ReportBand &)> &change, int field);
    void editReport(int field);
    int mergeId(const QString &target, int field) const;
    void chooseColor(QPushButton *button, bool background);

    DesignerDocument &m_document;
    const core::Report &m_report;
    bool m_updating = false;
    QStackedWidget *m_stack;
    QLabel *m_heading;

    // Report
    QWidget *m_reportPage = nullptr;
    QLineEdit *m_title = nullptr;
    QPlainTextEdit *m_description = nullptr;
    QComboBox *m_reportFont = nullptr;
    QDoubleSpinBox *m_reportFontSize = nullptr;
    QLabel *m_pageSummary = nullptr;

    // Band
    QWidget *m_bandPage = nullptr;
    QFormLayout *m_bandForm = nullptr;
    QLabel *m_bandType = nullptr;
    QLineEdit *m_bandName = nullptr;
    QDoubleSpinBox *m_bandHeight = nullptr;
    QComboBox *m_bandDataSet = nullptr;
    QCheckBox *m_bandCurrentRow = nullptr;
    QLineEdit *m_bandCondition = nullptr;
    QCheckBox *m_bandAutoHeight = nullptr;
    QCheckBox *m_bandKeepTogether = nullptr;
    QCheckBox *m_bandReprint = nullptr;
    QCheckBox *m_bandNewPage = nullptr;
    QCheckBox *m_bandFirstPage = nullptr;

    // Object
    QWidget *m_objectPage = nullptr;
    QFormLayout *m_objectForm = nullptr;
    QLineEdit *m_name = nullptr;
    QDoubleSpinBox *m_x = nullptr;
    QDoubleSpinBox *m_y = nullptr;
    QDoubleSpinBox *m_width = nullptr;
    QDoubleSpinBox *m_height = nullptr;
    QPlainTextEdit *m_text = nullptr;
    QComboBox *m_font = nullptr;
    QDoubleSpinBox *m_fontSize = nullptr;
    QCheckBox *m_bold = nullptr;
    QCheckBox *m_italic = nullptr;
    QCheckBox *m_underline = nullptr;
    QPushButton *m_color = nullptr;
    QPushButton *m_background = nullptr;
    QComboBox *m_hAlign = nullptr;
    QComboBox *m_vAlign = nullptr;
    QCheckBox *m_wrap = nullptr;
    QCheckBox *m_autoHeight = nullptr;
    QDoubleSpinBox *m_padding = nullptr;
    QComboBox *m_format = nullptr;
    QSpinBox *m_decimals = nullptr;
    QLineEdit *m_pattern = nullptr;
    QCheckBox *m_hideZero = nullptr;
    QCheckBox *m_frameLeft = nullptr;
    QCheckBox *m_frameTop = nullptr;
    QCheckBox *m_frameRight = nullptr;
    QCheckBox *m_frameBottom = nullptr;
    QDoubleSpinBox *m_lineWidth = nullptr;
    QComboBox *m_lineStyle = nullptr;
    QComboBox *m_arrow = nullptr;
    QLineEdit *m_file = nullptr;
    QCheckBox *m_keepAspect = nullptr;
    QComboBox *m_barcodeType = nullptr;
    QCheckBox *m_showText = nullptr;
    // Rows of the object and band forms and the kinds / band types that show them.
    QList<std::pair<QWidget *, QList<core::ReportObject::Kind>>> m_objectRows;
    QList<std::pair<QWidget *, QList<core::ReportBand::Type>>> m_bandRows;

    QWidget *m_multiPage = nullptr;
    QLabel *m_multiLabel = nullptr;
};

} // namespace korvo::app
