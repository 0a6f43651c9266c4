#pragma once

#include "core/printing/preparedreport.h"
#include "core/printing/reportdataset.h"
#include "core/printing/reporttemplate.h"

#include <QHash>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>

namespace korvo::core {

// The report object: one loaded template, the data sets and variables it reads, the
// program's settings for printing it, and the preparation into pages. Preview, printer
// and PDF all work from the prepared pages.
class Report final
{
public:
    // The user data set's values, asked for by variable name while the report prepares.
    using VariableResolver = std::function<QVariant(const QString &name)>;

    Report();
    ~Report();
    Report(const Report &) = delete;
    Report &operator=(const Report &) = delete;

    // --- template
    // Replaces the loaded template; fileName is where it came from (":/reports/..." for a
    // built-in one) and where the designer saves it.
    void setTemplate(const ReportTemplate &t, const QString &fileName = QString());
    // Reads a template file; on failure the loaded template stays and *error says why.
    bool load(const QString &path, QString *error = nullptr);
    void clear();
    bool isLoaded() const { return m_loaded; }
    const ReportTemplate &reportTemplate() const { return m_template; }
    QString fileName() const { return m_fileName; }
    // The template's file name without folder ("frVorschlag.fr3").
    QString templateName() const;

    // Sets the text of the named text object, or the data of the named barcode, in the
    // loaded template. False when the template has no object of that name.
    bool setObjectText(const QString &objectName, const QString &text);

    // --- data
    // Adds a data set or replaces the one of the same name (the report shares it).
    void setDataSet(std::shared_ptr<ReportDataSet> dataSet);
    void removeDataSet(const QString &name);
    ReportDataSet *dataSet(const QString &name) const;
    QList<std::shared_ptr<ReportDataSet>> dataSets() const { return m_dataSets; }

    // The user data set: the names it declares and the function that supplies the values.
    // Templates read them as [Name] or [frxUserDataSet1."Name"].
    void setUserDataSet(const QString &name, const QStringList &variables,
                        VariableResolver resolver);
    QString userDataSetName() const { return m_userDataSetName; }
    QStringList userVariables() const { return m_userVariables; }
    // A fixed variable value; wins over the user data set.
    void setVariable(const QString &name, const QVariant &value);
    void clearVariables();
    // Value of a user variable or a fixed variable; invalid when unknown.
    QVariant variable(const QString &name, bool *known = nullptr) const;

    // --- printing settings
    void setPrinterName(const QString &name) { m_printerName = name; }
    QString printerName() const { return m_printerName; }
    // Swaps the page's width and height (landscape labels from portrait templates).
    void setOrientationSwapped(bool swapped) { m_swapped = swapped; }
    bool orientationSwapped() const { return m_swapped; }
    void setLocale(const QLocale &locale) { m_locale = locale; }
    // The quantity-unit names of BE codes 1..10 for UNIT(); German until set.
    void setUnitNames(const QStringList &names) { m_unitNames = names; }
    QStringList unitNames() const { return m_unitNames; }
    QLocale locale() const { return m_locale; }

    // --- preparation
    // Lays the loaded template out into pages with the current data. Problems (an unknown
    // field, a missing picture, a barcode that cannot encode its data) are logged once each
    // and listed in the result's warnings; they never stop the report.
    std::shared_ptr<const PreparedReport> prepare();
    // Lays the report out like prepare(), but hands each page to `sink` as soon as it is
    // finished and keeps none (for a long list written to PDF): the result holds the title
    // and warnings only. Nullopt with *error when a data set the template reads cannot be
    // read; nothing is laid out then.
    // With PageCount::Later a page count printed as the bare variable is not counted by a
    // pass of its own: the pages hold a mark where it goes (ReportLayouter::fillInPageCount()
    // puts it in), for a sink that can fill it in at the end.
    using PageSink = std::function<void(PreparedPage &&page)>;
    enum class PageCount {
        CountedFirst,
        Later
    };
    std::optional<PreparedReport> prepareInto(const PageSink &sink, QString *error = nullptr,
                                              PageCount pageCount = PageCount::CountedFirst);
    // For laying out in slices (a preview that shows the first pages at once) see
    // ReportPreparation.
    // The result of the last prepare(), or nullptr.
    std::shared_ptr<const PreparedReport> prepared() const { return m_prepared; }

private:
    friend class ReportPreparation;
    // Reads the data sets the template uses anew, each for the fields it reads; the problems
    // met are added to *problems. False when one cannot be read.
    bool refreshDataSets(QStringList *problems);

    ReportTemplate m_template;
    QString m_fileName;
    bool m_loaded = false;
    QList<std::shared_ptr<ReportDataSet>> m_dataSets;
    QString m_userDataSetName;
    QStringList m_userVariables;
    VariableResolver m_resolver;
    QHash<QString, QVariant> m_variables; // keys in upper case
    QString m_printerName;
    bool m_swapped = false;
    QLocale m_locale;
    QStringList m_unitNames;
    std::shared_ptr<const PreparedReport> m_prepared;
};

} // namespace korvo::core
