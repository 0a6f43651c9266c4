/*
 * Keeps a grid header's column layout in an INI file and puts it back. restoreOnce reads the file
 * with readFile, hands the parsed state to apply, and runs the defaults callback when that fails.
 * save runs capture over the live header and writes the text with writeFile. m_storedColumns
 * limits both directions to the leading logical columns, so capture and apply agree on which
 * columns the file describes. The header is held through a QPointer, so save refuses and
 * restoreOnce does nothing once the header widget is gone.
 */
#include "app/grid/columnstatesaver.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QSettings>
#include <QSignalBlocker>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace korvo::app {

namespace {

// The one INI entry; with IniFormat the part before the slash is the section and the rest is the
// key.
const QString kKey = u"GRID/SETTINGS"_s;

// The width a hidden section had when it was shown. QHeaderView keeps it but reports 0,
// so the section is shown and hidden again with the signals blocked: nothing else sees it.
int shownWidth(QHeaderView &header, int logical)
{
    if (!header.isSectionHidden(logical))
        return header.sectionSize(logical);
    const QSignalBlocker blocker(header);
    header.showSection(logical);
    const int width = header.sectionSize(logical);
    header.hideSection(logical);
    return width;
}

} // namespace

ColumnStateSaver::ColumnStateSaver(QHeaderView &header, QString filePath, Defaults defaults)
    : m_header(&header)
    , m_filePath(std::move(filePath))
    , m_defaults(std::move(defaults))
{ }

QString ColumnStateSaver::fileName(int gridNumber)
{
    return u"grid"_s + QString::number(gridNumber) + u".ini"_s;
}

bool ColumnStateSaver::restoreOnce()
{
    // The flag is set before the file is read, so a failed restore also counts as done and later
    // calls neither retry the file nor reapply the defaults.
    if (m_restored || !m_header)
        return false;
    m_restored = true;
    const std::optional<core::ColumnState> stored = readFile(m_filePath);
    // A file that parses but does not fit the header, or that hides every column, falls through to
    // the defaults just as a missing file does.
    if (stored && apply(*m_header, *stored, m_storedColumns))
        return true;
    // Without a defaults callback the header keeps whatever layout it already has.
    if (m_defaults)
        m_defaults(*m_header);
    return false;
}

bool ColumnStateSaver::save(QString *error) const
{
    // The QPointer becomes null once the header is destroyed, and saving then reports an error
    // instead of using it.
    if (!m_header) {
        if (error)
            *error = QCoreApplication::translate("korvo::app::ColumnStateSaver",
                                                 "Die Tabelle existiert nicht mehr.");
        return false;
    }
    return writeFile(m_filePath, capture(*m_header, m_storedColumns), error);
}

core::ColumnState ColumnStateSaver::capture(QHeaderView &header, int columns)
{
    core::ColumnState state;
    // A negative count means every section, and a count above the header's size is cut down:
    // columns 12 on a 9-column header captures 9.
    const int n = columns < 0 ? header.count() : std::min(columns, header.count());
    state.widths.reserve(n);
    state.order.reserve(n);
    state.visible.reserve(n);
    for (int logical = 0; logical < n; ++logical) {
        // Widths and visibility are stored by logical index, so entry i always describes model
        // column i wherever it sits on screen.
        state.widths.append(shownWidth(header, logical));
        state.visible.append(!header.isSectionHidden(logical));
    }
    // Walking every visual position and keeping only logical indexes below n gives the stored
    // columns in their shown order: visual order 3,0,2,1 with n 3 yields 0,2,1.
    for (int visual = 0; visual < header.count(); ++visual) {
        const int logical = header.logicalIndex(visual);
        if (logical < n)
            state.order.append(logical);
    }
    return state;
}

bool ColumnStateSaver::apply(QHeaderView &header, const core::ColumnState &state, int columns)
{
    const int n = columns < 0 ? header.count() : std::min(columns, header.count());
    // On refusal the header is left untouched.
    if (!state.fits(n))
        return false;
    // Columns outside the layout go to the end, so that the first n places are its own.
    for (int logical = n; logical < header.count(); ++logical)
        header.moveSection(header.visualIndex(logical), header.count() - 1);
    // A layout that hides every column would leave an empty grid with no header to bring
    // a column back from: treat it as damaged.
    if (n > 0 && !state.visible.contains(true))
        return false;

    // Each section is shown before its width is set and hidden again only in the last loop, so a
    // hidden column keeps its stored width for when the user shows it.
    for (int logical = 0; logical < n; ++logical) {
        header.showSection(logical);
        header.resizeSection(logical, state.widths.at(logical));
    }
    // Slot by slot from the left, each stored logical column is moved into place; earlier slots
    // never shift, because the source lies at or after the target. For order 2,0,1, logical 2
    // moves from slot 2 to slot 0, and the rest already fit.
    for (int visual = 0; visual < n; ++visual) {
        const int from = header.visualIndex(state.order.at(visual));
        if (from != visual)
            header.moveSection(from, visual);
    }
    for (int logical = 0; logical < n; ++logical)
        header.setSectionHidden(logical, !state.visible.at(logical));
    return true;
}

std::optional<core::ColumnState> ColumnStateSaver::readFile(const QString &path)
{
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    const QSettings settings(path, QSettings::IniFormat);
    if (settings.status() != QSettings::NoError)
        return std::nullopt;
    const QVariant value = settings.value(kKey);
    // Written by another program without quotes, the commas make QSettings read a list.
    const QString text = value.typeId() == QMetaType::QStringList ? value.toStringList().join(u',')
                                                                  : value.toString();
    // Whatever parse makes of the text is returned as the result.
    return core::ColumnState::parse(text);
}

bool ColumnStateSaver::writeFile(const QString &path, const core::ColumnState &state,
                                 QString *error)
{
    const QFileInfo info(path);
    // The folder is checked first so that the message names the missing folder rather than giving
    // the general write error below.
    if (!info.absoluteDir().exists()) {
        if (error)
            *error = QCoreApplication::translate("korvo::app::ColumnStateSaver",
                                                 "Der Ordner %1 existiert nicht.")
                         .arg(info.absolutePath());
        return false;
    }
    QSettings settings(path, QSettings::IniFormat);
    settings.setValue(kKey, state.toText());
    // sync writes at once, so status reflects this write and an error is reported now instead of
    // when settings is destroyed.
    settings.sync();
    if (settings.status() != QSettings::NoError) {
        if (error)
            *error = QCoreApplication::translate("korvo::app::ColumnStateSaver",
                                                 "Die Datei %1 kann nicht geschrieben werden.")
                         .arg(path);
        return false;
    }
    return true;
}

} // namespace korvo::app
