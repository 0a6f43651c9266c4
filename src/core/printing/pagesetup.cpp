/*
 * Keeps a fixed table of paper sizes in tenths of a millimetre, portrait width first, and looks
 * names up in it without regard to case. paperNames lists the table in its order followed by
 * "Custom", paperSize gives a size through out-parameters, and setPaper copies a found name and
 * size into the PageSetup.
 */
#include "core/printing/pagesetup.h"

#include <array>

using namespace Qt::StringLiterals;

namespace korvo::core {

namespace {

struct Paper
{
    const char *name;
    int width;
    int height;
};

// A4 at 2100 x 2970 is 210 x 297 mm.
constexpr std::array<Paper, 7> kPapers = {{
    {"A3", 2970, 4200},
    {"A4", 2100, 2970},
    {"A5", 1480, 2100},
    {"A6", 1050, 1480},
    {"Letter", 2159, 2794},
    {"Legal", 2159, 3556},
    {"C6", 1140, 1620},
}};

} // namespace

QStringList PageSetup::paperNames()
{
    QStringList names;
    for (const Paper &p : kPapers)
        names << QLatin1String(p.name);
    names << u"Custom"_s;
    return names;
}

bool PageSetup::paperSize(const QString &paper, int *width, int *height)
{
    for (const Paper &p : kPapers) {
        if (paper.compare(QLatin1String(p.name), Qt::CaseInsensitive) == 0) {
            *width = p.width;
            *height = p.height;
            return true;
        }
    }
    return false;
}

void PageSetup::setPaper(const QString &name)
{
    for (const Paper &p : kPapers) {
        if (name.compare(QLatin1String(p.name), Qt::CaseInsensitive) == 0) {
            // The table's spelling is stored, so "a4" becomes "A4".
            paper = QLatin1String(p.name);
            width = p.width;
            height = p.height;
            return;
        }
    }
    // width and height are left as they were.
    paper = u"Custom"_s;
}

} // namespace korvo::core
