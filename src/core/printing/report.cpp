/*
 * Holds a report's template, data sets and variables, and drives its preparation into pages.
 * refreshDataSets() reads anew each data set the template refers to, then a ReportLayouter built
 * on this object lays out the pages. prepare() keeps its result in m_prepared, while prepareInto()
 * hands pages to a sink and keeps none; setTemplate() and clear() drop the last result. Data set
 * and variable names are matched without regard to case.
 */
#include "core/printing/report.h"

#include "core/printing/reportlayouter.h"
#include "core/printing/reportlog.h"
#include "core/printing/templatexml.h"
#include "core/printing/valueformatter.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace korvo::core {

Report::Report()
    : m_locale(ValueFormatter::reportLocale())
    , m_unitNames({u"Stk."_s, u"m"_s, u"mm"_s, u"Kg"_s, u"g"_s, u"l"_s, u"Pck."_s, u"m2"_s,
                   u"Pal."_s, u"VPE"_s})
{ }

Report::~Report() = default;

void Report::setTemplate(const ReportTemplate &t, const QString &fileName)
{
    m_template = t;
    m_fileName = fileName;
    m_loaded = true;
    // A result prepared from the old template no longer matches, so it is dropped.
    m_prepared.reset();
}

bool Report::load(const QString &path, QString *error)
{
    QString problem;
    const std::optional<ReportTemplate> t = TemplateXml::readFile(path, &problem);
    if (!t) {
        qCWarning(lcReport).noquote() << "cannot read report template" << path << ":" << problem;
        if (error)
            *error = problem;
        return false;
    }
    setTemplate(*t, path);
    return true;
}

void Report::clear()
{
    m_template = ReportTemplate();
    m_fileName.clear();
    m_loaded = false;
    m_prepared.reset();
}

QString Report::templateName() const
{
    // With the file "/x/a.fr3" this gives "a.fr3"; without a file name, the template's title.
    return m_fileName.isEmpty() ? m_template.title : QFileInfo(m_fileName).fileName();
}

bool Report::setObjectText(const QString &objectName, const QString &text)
{
    // Only the loaded template changes; the prepared pages show the new text after the next
    // preparation.
    ReportObject *object = m_template.findObject(objectName);
    if (!object)
        return false;
    object->text = text;
    return true;
}

void Report::setDataSet(std::shared_ptr<ReportDataSet> dataSet)
{
    if (!dataSet)
        return;
    // Removing first makes a new set replace one whose name differs only in case: "Items" replaces
    // "ITEMS". A null data set is ignored.
    removeDataSet(dataSet->name());
    m_dataSets << std::move(dataSet);
}

void Report::removeDataSet(const QString &name)
{
    m_dataSets.removeIf([&name](const std::shared_ptr<ReportDataSet> &ds) {
        return ds->name().compare(name, Qt::CaseInsensitive) == 0;
    });
}

ReportDataSet *Report::dataSet(const QString &name) const
{
    for (const auto &ds : m_dataSets) {
        if (ds->name().compare(name, Qt::CaseInsensitive) == 0)
            return ds.get();
    }
    return nullptr;
}

void Report::setUserDataSet(const QString &name, const QStringList &variables,
                            VariableResolver resolver)
{
    m_userDataSetName = name;
    m_userVariables = variables;
    m_resolver = std::move(resolver);
}

void Report::setVariable(const QString &name, const QVariant &value)
{
    // Keys are stored in upper case so that variable() finds them whatever the case of the name.
    m_variables.insert(name.toUpper(), value);
}

void Report::clearVariables()
{
    m_variables.clear();
}

QVariant Report::variable(const QString &name, bool *known) const
{
    // Fixed variables are looked up first and so win over the user data set; a declared user
    // variable without a resolver is known but has an invalid value.
    const auto it = m_variables.constFind(name.toUpper());
    if (it != m_variables.constEnd()) {
        if (known)
            *known = true;
        return it.value();
    }
    for (const QString &v : m_userVariables) {
        if (v.compare(name, Qt::CaseInsensitive) == 0) {
            if (known)
                *known = true;
            return m_resolver ? m_resolver(v) : QVariant();
        }
    }
    if (known)
        *known = false;
    return {};
}

bool Report::refreshDataSets(QStringList *problems)
{
    // The fields in use are keyed by the data set name in upper case, hence the toUpper() below.
    const QHash<QString, QStringList> fieldsInUse = ReportLayouter::fieldsInUse(m_template);
    bool allRead = true;
    // Only the data sets the template reads are read anew.
    for (const auto &ds : m_dataSets) {
        bool used = false;
        for (const ReportBand &band : m_template.bands) {
            // A data set counts as used when a band reads it, a band's condition mentions its
            // name, or any object's text or file contains that name; it is a substring match, so
            // "Pos" counts as used by a text that mentions "Position".
            if (band.dataSet.compare(ds->name(), Qt::CaseInsensitive) == 0
                || band.condition.contains(ds->name(), Qt::CaseInsensitive)) {
                used = true;
            }
            for (const ReportObject &o : band.objects) {
                if (used)
                    break;
                used = o.text.contains(ds->name(), Qt::CaseInsensitive)
                    || o.file.contains(ds->name(), Qt::CaseInsensitive);
            }
            if (used)
                break;
        }
        if (!used)
            continue;
        ds->setFieldsInUse(fieldsInUse.value(ds->name().toUpper()));
        QString error;
        // A failure is logged and listed, and the loop goes on, so the other data sets are still
        // read.
        if (!ds->refresh(&error)) {
            const QString message = u"data set \"%1\" cannot be read: %2"_s.arg(ds->name(), error);
            qCWarning(lcReport).noquote() << message;
            *problems << message;
            allRead = false;
        }
    }
    return allRead;
}

std::shared_ptr<const PreparedReport> Report::prepare()
{
    QStringList problems;
    // The result is not checked here: the report is laid out with whatever the data sets hold, and
    // their problems come first in the warnings.
    refreshDataSets(&problems);
    ReportLayouter layouter(*this);
    PreparedReport result = layouter.run();
    result.warnings = problems + result.warnings;
    m_prepared = std::make_shared<const PreparedReport>(std::move(result));
    return m_prepared;
}

std::optional<PreparedReport> Report::prepareInto(const PageSink &sink, QString *error,
                                                  PageCount pageCount)
{
    QStringList problems;
    // Unlike prepare(), an unreadable data set stops the run before anything reaches the sink.
    if (!refreshDataSets(&problems)) {
        if (error)
            *error = problems.join(u'\n');
        return std::nullopt;
    }
    // The pages go to the sink and are not kept, so after this prepared() returns nullptr.
    m_prepared.reset();
    ReportLayouter layouter(*this);
    PreparedReport result =
        layouter.run(sink,
                     pageCount == PageCount::Later ? ReportLayouter::PageCount::Later
                                                   : ReportLayouter::PageCount::CountedFirst);
    result.warnings = problems + result.warnings;
    return result;
}

} // namespace korvo::core
