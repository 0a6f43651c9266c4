/*
 * Searches a template's bands and objects by name, makes new names that are not yet in use,
 * chooses where a new band goes so that the band list stays in printing order, and builds a small
 * starting template. Every search scans the bands in file order and returns the first match.
 */
#include "core/printing/reporttemplate.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace korvo::core {

ReportObject *ReportTemplate::findObject(const QString &name)
{
    for (ReportBand &band : bands) {
        for (ReportObject &object : band.objects) {
            if (object.name == name)
                return &object;
        }
    }
    return nullptr;
}

const ReportObject *ReportTemplate::findObject(const QString &name) const
{
    // The const overload reuses the search; nothing is changed through the cast.
    return const_cast<ReportTemplate *>(this)->findObject(name);
}

int ReportTemplate::bandOfObject(const QString &name) const
{
    for (int i = 0; i < bands.size(); ++i) {
        for (const ReportObject &object : bands.at(i).objects) {
            if (object.name == name)
                return i;
        }
    }
    return -1;
}

int ReportTemplate::findBand(const QString &name) const
{
    for (int i = 0; i < bands.size(); ++i) {
        if (bands.at(i).name == name)
            return i;
    }
    return -1;
}

QString ReportTemplate::uniqueName(const QString &prefix) const
{
    QSet<QString> used;
    for (const ReportBand &band : bands) {
        used.insert(band.name);
        for (const ReportObject &object : band.objects)
            used.insert(object.name);
    }
    // Bands and objects share one set of names. Example: with "Memo1" and "Memo2" taken, the
    // prefix "Memo" gives "Memo3". The loop ends because only a finite number of names is in use.
    for (int n = 1;; ++n) {
        const QString candidate = prefix + QString::number(n);
        if (!used.contains(candidate))
            return candidate;
    }
}

int ReportTemplate::insertPosition(ReportBand::Type type) const
{
    using T = ReportBand::Type;
    // Bands around the data go after the last band that prints before them.
    const QList<T> order = ReportBand::allTypes();
    const int rank = order.indexOf(type);
    // Without a master data band, group bands fall through to the general rule below.
    if (type == T::GroupHeader) {
        // Directly before the first master data band (innermost group).
        for (int i = 0; i < bands.size(); ++i) {
            if (bands.at(i).type == T::MasterData)
                return i;
        }
    }
    if (type == T::GroupFooter) {
        // Directly after the first master data band (innermost group).
        for (int i = 0; i < bands.size(); ++i) {
            if (bands.at(i).type == T::MasterData)
                return i + 1;
        }
    }
    int pos = 0;
    for (int i = 0; i < bands.size(); ++i) {
        // Using <= places a new band after any existing bands of the same type; when no band ranks
        // at or below the type, the position is 0.
        if (order.indexOf(bands.at(i).type) <= rank)
            pos = i + 1;
    }
    return pos;
}

ReportTemplate ReportTemplate::blank()
{
    ReportTemplate t;
    ReportBand title;
    title.type = ReportBand::Type::ReportTitle;
    title.name = u"ReportTitle1"_s;
    // Heights are in tenths of a millimetre: 15 mm, 6 mm and 8 mm.
    title.height = 150;
    ReportBand data;
    data.type = ReportBand::Type::MasterData;
    data.name = u"MasterData1"_s;
    data.height = 60;
    ReportBand footer;
    footer.type = ReportBand::Type::PageFooter;
    footer.name = u"PageFooter1"_s;
    footer.height = 80;
    t.bands = {title, data, footer};
    return t;
}

} // namespace korvo::core
