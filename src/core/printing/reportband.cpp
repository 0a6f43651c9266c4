/*
 * Converts band types to and from their names: allTypes lists them in printing order, and
 * typeFromName searches that list with typeName, ignoring case, so both directions always agree.
 */
#include "core/printing/reportband.h"

using namespace Qt::StringLiterals;

namespace korvo::core {

QString ReportBand::typeName(Type type)
{
    switch (type) {
    case Type::ReportTitle:
        return u"ReportTitle"_s;
    case Type::PageHeader:
        return u"PageHeader"_s;
    case Type::ColumnHeader:
        return u"ColumnHeader"_s;
    case Type::GroupHeader:
        return u"GroupHeader"_s;
    case Type::MasterData:
        return u"MasterData"_s;
    case Type::GroupFooter:
        return u"GroupFooter"_s;
    case Type::ColumnFooter:
        return u"ColumnFooter"_s;
    case Type::ReportSummary:
        return u"ReportSummary"_s;
    case Type::PageFooter:
        return u"PageFooter"_s;
    }
    // Reached only for a value outside the enumerators, giving an empty string.
    return {};
}

QList<ReportBand::Type> ReportBand::allTypes()
{
    return {Type::ReportTitle,  Type::PageHeader,    Type::ColumnHeader,
            Type::GroupHeader,  Type::MasterData,    Type::GroupFooter,
            Type::ColumnFooter, Type::ReportSummary, Type::PageFooter};
}

bool ReportBand::typeFromName(const QString &name, Type *type)
{
    for (Type t : allTypes()) {
        if (typeName(t).compare(name, Qt::CaseInsensitive) == 0) {
            *type = t;
            return true;
        }
    }
    return false;
}

} // namespace korvo::core
