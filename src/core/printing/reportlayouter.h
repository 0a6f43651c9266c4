#pragma once

#include "core/printing/expressioncontext.h"
#include "core/printing/expressiontext.h"
#include "core/printing/preparedreport.h"
#include "core/printing/reportfonts.h"
#include "core/printing/reporttemplate.h"

#include <QHash>
#include <QSet>

namespace korvo::core {

class Report;
class ReportDataSet;

// Lays a report out into pages: bands in their order, master rows with their groups, page
// breaks with repeated page, column and group headers, sums over groups, pages and the
// whole report, and a second pass when a text prints the page count.
class ReportLayouter final : private ExpressionContext
{
public:
    explicit ReportLayouter(const Report &report);
    ~ReportLayouter() override;

    PreparedReport run();

private:
    struct RowRef
    {
        ReportDataSet *dataSet = nullptr;
        int row = 0;
    };
    using RowList = QList<RowRef>;

    struct CompiledObject
    {
        const ReportObject *object = nullptr;
        ExpressionText text;
        ExpressionText file;
        QFont font;
        const ReportFonts::Measure *measure = nullptr;
    };
    struct CompiledBand
    {
        const ReportBand *band = nullptr;
        QList<CompiledObject> objects;
        Expression condition;
    };
    struct Section
    {
        int master = -1;
        QList<int> groupHeaders; // outermost first
        QList<int> groupFooters; // innermost first
        ReportDataSet *dataSet = nullptr;
        QList<int> rows;
    };

    // ExpressionContext
    QVariant fieldValue(const QString &dataSet, const QString &field) override;
    QVariant variableValue(const QString &name) override;
    QVariant aggregateValue(Expression::Aggregate kind, const Expression &argument) override;
    QString unitName(int be) override;

    void compile();
    void layoutPass();
    void runSection(Section &section);
    void openGroup(Section &section, int level, int rowIndex);
    void closeGroups(Section &section, int downToLevel);
    int groupEnd(const Section &section, int level, int rowIndex);

    bool conditionHolds(int band);
    PreparedBand buildBand(int band, const RowList *scope);
    void placeBand(int band, const RowList *scope, double extraNeeded = 0);
    void emitBand(PreparedBand band);
    bool fits(double height) const;
    void newPage();
    void finishPage();
    void printColumnFooters();

    QString formatValue(const QVariant &value, const ReportObject &object) const;
    QImage loadPicture(const QString &file, const QSizeF &size);
    std::shared_ptr<const BarcodeSymbol> barcode(const QString &type, const QString &data,
                                                 bool showText);
    void warnOnce(const QString &message);
    ReportDataSet *findDataSet(const QString &name) const;
    QList<int> bandsOfType(ReportBand::Type type) const;

    const Report &m_report;
    const ReportTemplate &m_template;
    PageSetup m_page;
    QList<CompiledBand> m_bands;
    QList<Section> m_sections;
    bool m_usesTotalPages = false;
    bool m_totalPagesLater = false; // filled in after the layout instead of a second pass
    void fillInTotalPages();

    // State of one pass.
    PreparedReport m_result;
    PreparedPage m_current;
    bool m_hasPage = false;
    bool m_pageHasBody = false;
    bool m_inData = false;
    bool m_columnFootersDone = false;
    Section *m_section = nullptr;
    int m_openGroups = 0;
    QList<QVariant> m_groupValues;
    QList<RowList> m_groupRows;  // rows of each open group printed so far
    QList<RowList> m_groupAhead; // all rows of each open group
    RowList m_pageRows;
    RowList m_allRows;
    const RowList *m_scope = nullptr;
    double m_y = 0;
    double m_pageBottom = 0;
    double m_footerHeight = 0;
    double m_columnFooterReserve = 0;
    int m_pageNumber = 0;
    int m_totalPages = 0;
    int m_line = 0;

    QSet<QString> m_reported;
    QStringList m_warnings;
    QHash<QString, QImage> m_pictures;
    QHash<QString, std::shared_ptr<const BarcodeSymbol>> m_barcodes;
};

} // namespace korvo::core
