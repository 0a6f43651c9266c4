#pragma once

#include "core/printing/expressioncontext.h"
#include "core/printing/expressiontext.h"
#include "core/printing/preparedreport.h"
#include "core/printing/reportfonts.h"
#include "core/printing/reporttemplate.h"

#include <QHash>
#include <QSet>

#include <functional>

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

    // Where finished pages go when they are not kept.
    using PageSink = std::function<void(PreparedPage &&page)>;
    // Lays out like run(), but hands each page to `sink` as soon as it is finished and keeps
    // none: the result has no pages, only the title and the warnings. A report that prints
    // the page count is counted first by a pass that only measures its bands.
    PreparedReport run(const PageSink &sink);
    // The same in steps, e.g. between the events of a window: start(), then step() until it
    // returns true; result() then has the title and the warnings. With PageCount::Later a
    // page count printed as the bare variable is not counted first: the pages hold a mark
    // where it goes, and fillInPageCount() puts it in once the layout is complete.
    enum class PageCount {
        CountedFirst,
        Later
    };
    void start(const PageSink &sink, PageCount pageCount = PageCount::CountedFirst);
    // run(sink) with the choice of start().
    PreparedReport run(const PageSink &sink, PageCount pageCount);
    bool step(int rows); // lays out at most about `rows` more master rows
    const PreparedReport &result() const { return m_result; }

    // The fields the template reads from each data set: upper-case data set name -> fields.
    static QHash<QString, QStringList> fieldsInUse(const ReportTemplate &t);

    // Whether a text item holds the mark of the page count, and putting the count in.
    static bool holdsPageCountMark(const PreparedItem &item);
    static void fillInPageCount(PreparedItem &item, const QString &count);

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
    // A pass in steps: begin, then continue until it says the pass is complete.
    void beginPass();
    bool continuePass(int rows); // lays out at most `rows` more master rows
    void beginSection(Section &section);
    void layoutRow(Section &section, int rowIndex);
    void endSection(Section &section);
    void openGroup(Section &section, int level, int rowIndex);
    void closeGroups(Section &section, int downToLevel);
    int groupEnd(const Section &section, int level, int rowIndex);

    bool conditionHolds(int band);
    PreparedBand buildBand(int band, const RowList *scope);
    // The height buildBand() would give the band, without building its items.
    double measureBand(int band);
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
    static void fillInTotalPages(PreparedPage &page, const QString &count);
    PageSink m_sink;
    bool m_stepping = false;
    QList<std::pair<ReportDataSet *, int>> m_positions; // of the data sets before the layout
    void restorePositions();
    bool m_counting = false; // a pass that only counts the pages

    // State of one pass.
    PreparedReport m_result;
    PreparedPage m_current;
    bool m_hasPage = false;
    bool m_pageHasBody = false;
    bool m_inData = false;
    bool m_columnFootersDone = false;
    bool m_columnHeadersPrinted = false;
    int m_nextSection = 0;
    int m_nextRow = 0;
    bool m_sectionRunning = false;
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

    // Data sets by the names expressions and bands give, looked up once.
    mutable QHash<QString, ReportDataSet *> m_dataSetByName;
    // Where the fields of the compiled expressions are read, by the address of the field
    // name in the expression (its names are kept to make sure it is the same one).
    struct FieldSource
    {
        QString dataSet;
        QString field;
        ReportDataSet *source = nullptr;
        int index = -1;
    };
    QHash<const QString *, FieldSource> m_fieldSources;
    QSet<QString> m_reported;
    QStringList m_warnings;
    QHash<QString, QImage> m_pictures;
    QHash<QString, std::shared_ptr<const BarcodeSymbol>> m_barcodes;
};

} // namespace korvo::core
