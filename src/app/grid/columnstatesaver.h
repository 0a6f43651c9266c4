#pragma once

#include "core/shell/columnstate.h"

#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class QHeaderView;

namespace korvo::app {

// Keeps the column layout of one grid (widths, order, hidden columns) in an INI file of
// the local folder: section GRID, key SETTINGS, value the column-state text.
//
// The stored layout is applied once per run, the first time the grid is shown; after that
// whatever the user changes in the grid stays until the run ends. Only save() writes the
// file.
//
//     m_layout = std::make_unique<ColumnStateSaver>(*view->horizontalHeader(),
//         localFolder + ColumnStateSaver::fileName(12), [](QHeaderView &h) { ... });
//     ...
//     m_layout->restoreOnce();        // when the page is shown
//     m_layout->save(&error);         // the save button
class ColumnStateSaver final
{
public:
    // Sets the widths of a grid that has no usable stored layout.
    using Defaults = std::function<void(QHeaderView &header)>;

    ColumnStateSaver(QHeaderView &header, QString filePath, Defaults defaults);

    // "grid<number>.ini".
    static QString fileName(int gridNumber);

    QString filePath() const { return m_filePath; }
    // Only the first count columns belong to the stored layout; a grid that shows more at
    // times (a list of its own kind) keeps the others out of the file. All by default.
    void setStoredColumns(int count) { m_storedColumns = count; }

    // The first call applies the stored layout, or the defaults when the file is missing,
    // unreadable, empty, damaged or made for another number of columns. Later calls do
    // nothing. True when the stored layout was applied.
    bool restoreOnce();
    bool isRestored() const { return m_restored; }

    // Writes the grid's current layout (the file is created when missing). False, with the
    // reason in error, when it cannot be written.
    bool save(QString *error = nullptr) const;

    // The header's layout; hidden sections report the width they had when shown. With
    // columns >= 0 only the first columns (in their visual order among themselves).
    static core::ColumnState capture(QHeaderView &header, int columns = -1);
    // Applies a layout; false (nothing changed) when it does not fit the header's columns
    // (the first columns, when given; the others go to the end).
    static bool apply(QHeaderView &header, const core::ColumnState &state, int columns = -1);

    // The layout stored in a file; nullopt when there is none that can be read.
    static std::optional<core::ColumnState> readFile(const QString &path);
    static bool writeFile(const QString &path, const core::ColumnState &state,
                          QString *error = nullptr);

private:
    QPointer<QHeaderView> m_header;
    QString m_filePath;
    Defaults m_defaults;
    int m_storedColumns = -1;
    bool m_restored = false;
};

} // namespace korvo::app
