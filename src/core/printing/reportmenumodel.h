#pragma once

#include "core/printing/reportplaces.h"

#include <QList>
#include <QString>

namespace korvo::core {

// The entries of the report menu "Reportdateien editieren": the fixed templates, "Abbrechen",
// the heading "Weitere Reportdateien:" and the template files found in the three places
// (and the built-in templates not among them). Found once per run; later calls return the
// same list, so files copied in while the program runs appear at the next start.
class ReportMenuModel final
{
public:
    struct Entry
    {
        enum class Kind {
            Template,
            Separator,
            Cancel,
            Heading
        };
        Kind kind = Kind::Template;
        QString caption;
        QString templateName; // Template entries: the file name to design
        bool fixed = false;   // one of the fixed entries

        bool operator==(const Entry &) const = default;
    };

    explicit ReportMenuModel(const ReportPlaces &places)
        : m_places(places)
    { }

    // The fixed entries: caption and template file.
    static QList<Entry> fixedEntries();

    // Builds the list on the first call.
    QList<Entry> entries();
    bool isBuilt() const { return m_built; }

private:
    ReportPlaces m_places;
    QList<Entry> m_entries;
    bool m_built = false;
};

} // namespace korvo::core
