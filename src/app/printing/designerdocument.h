#pragma once

#include "core/printing/reporttemplate.h"

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QStringList>
#include <QUndoStack>

namespace korvo::app {

// The template being designed, the file it saves to, its undo history and the selection.
// Every change goes through apply(), so it can be undone; views listen to changed().
class DesignerDocument final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DesignerDocument)

public:
    DesignerDocument(const core::ReportTemplate &reportTemplate, const QString &savePath,
                     QObject *parent = nullptr);

    const core::ReportTemplate &reportTemplate() const { return m_template; }
    QString savePath() const { return m_savePath; }
    QUndoStack &undoStack() { return m_undo; }
    bool isModified() const { return !m_undo.isClean(); }

    // Writes the template to its file (the folder is created when missing) and marks the
    // state as saved. False with *error when it cannot be written.
    bool save(QString *error = nullptr);

    // --- changes (each one undoable)
    void apply(const core::ReportTemplate &after, const QString &text, int mergeId = -1);
    // Adds an object to a band under a free name (its own when free); returns the name.
    QString addObject(int band, core::ReportObject object);
    // Adds copies of objects to a band, shifted, under new names; returns the names.
    QStringList pasteObjects(int band, const QList<core::ReportObject> &objects, QPoint offset);
    void removeObjects(const QStringList &names);
    // Moves the objects by a distance (tenths of a mm) inside their bands.
    void moveObjects(const QStringList &names, QPoint delta, int mergeId = -1);
    void resizeObjects(const QStringList &names, QPoint delta, int mergeId = -1);
    struct Placement
    {
        QString name;
        int band = 0;
        QRect rect; // x, y, width, height in the band
    };
    // New places for objects, possibly in other bands.
    void placeObjects(const QList<Placement> &placements, const QString &text);
    // Replaces the named object; a changed name must be free. False when it is not.
    bool setObject(const QString &name, const core::ReportObject &object, int mergeId = -1);
    // Inserts a band of the type where its printing order puts it; returns its index.
    int addBand(core::ReportBand::Type type);
    void removeBand(int band);
    void setBand(int band, const core::ReportBand &value, int mergeId = -1);
    void setPage(const core::PageSetup &page);
    void setReportProperties(const QString &title, const QString &description,
                             const QString &fontFamily, double fontSize, int mergeId = -1);

    // --- selection
    QStringList selection() const { return m_selection; }
    void setSelection(const QStringList &names);
    // The band whose properties show and into which new objects go; -1 for none.
    int currentBand() const { return m_currentBand; }
    void setCurrentBand(int band);
    const core::ReportObject *object(const QString &name) const
    {
        return m_template.findObject(name);
    }

    // Called by the undo commands.
    void replaceTemplate(const core::ReportTemplate &t);

signals:
    void changed();
    void selectionChanged();
    void saved();

private:
    core::ReportTemplate m_template;
    QString m_savePath;
    QUndoStack m_undo;
    QStringList m_selection;
    int m_currentBand = -1;
};

} // namespace korvo::app
