/*
 * Builds the report template menu: the fixed templates with translated captions, then a separator,
 * a cancel entry, a separator and a heading, then each further .fr3 file found in the search
 * folders and the built-in resource folder. entries() builds the list on its first call and
 * returns the stored list afterwards. File names are compared ignoring case, so a template already
 * listed, fixed or found earlier, is not added a second time.
 */
#include "core/printing/reportmenumodel.h"

#include <QCoreApplication>
#include <QSet>

using namespace Qt::StringLiterals;

namespace korvo::core {

QList<ReportMenuModel::Entry> ReportMenuModel::fixedEntries()
{
    using K = Entry::Kind;
    // QT_TRANSLATE_NOOP only marks the captions for translation; translate() looks them up at run
    // time in the same "ReportMenu" context.
    const auto entry = [](const char *caption, const char *file) {
        return Entry{K::Template, QCoreApplication::translate("ReportMenu", caption),
                     QLatin1String(file), true};
    };
    return {
        entry(QT_TRANSLATE_NOOP("ReportMenu", "Report Archiv (Übersicht)"), "frArchiv.fr3"),
        entry(QT_TRANSLATE_NOOP("ReportMenu", "Report Artikel (Details)"), "frArtikel.fr3"),
        entry(QT_TRANSLATE_NOOP("ReportMenu", "Report Lagerlabel 1"), "frLagerlabel1.fr3"),
        entry(QT_TRANSLATE_NOOP("ReportMenu", "Report Lagerlabel 2"), "frLagerlabel2.fr3"),
        entry(QT_TRANSLATE_NOOP("ReportMenu", "Report Rückstandsliste (pro Lieferant)"),
              "frRueckstand.fr3"),
        entry(QT_TRANSLATE_NOOP("ReportMenu", "Report Rückstandsliste (Gesamt)"),
              "frRueckstandG.fr3"),
        entry(QT_TRANSLATE_NOOP("ReportMenu", "Report Vorschlagsliste"), "frVorschlag.fr3"),
    };
}

QList<ReportMenuModel::Entry> ReportMenuModel::entries()
{
    // Later calls return the stored list even if files have been added or removed since.
    if (m_built)
        return m_entries;
    m_built = true;

    using K = Entry::Kind;
    m_entries = fixedEntries();
    m_entries << Entry{K::Separator, {}, {}, false}
              << Entry{K::Cancel, QCoreApplication::translate("ReportMenu", "Abbrechen"), {}, false}
              << Entry{K::Separator, {}, {}, false}
              << Entry{K::Heading,
                       QCoreApplication::translate("ReportMenu", "Weitere Reportdateien:"),
                       {},
                       false};

    QSet<QString> listed;
    // The fixed file names seed the set, so a found file such as FRARCHIV.FR3 is skipped because
    // frArchiv.fr3 already has a fixed entry.
    for (const Entry &e : fixedEntries())
        listed.insert(e.templateName.toLower());
    // A name found in several places is listed once: choosing it opens the copy that wins
    // the search anyway.
    const auto add = [this, &listed](const QString &name) {
        if (listed.contains(name.toLower()))
            return;
        listed.insert(name.toLower());
        m_entries << Entry{K::Template, name, name, false};
    };
    // Folders are searched in the order folders() gives, the built-in templates last.
    for (const QString &folder : m_places.folders()) {
        for (const QString &name : ReportPlaces::templatesIn(folder))
            add(name);
    }
    for (const QString &name : ReportPlaces::builtInNames())
        add(name);
    return m_entries;
}

} // namespace korvo::core
