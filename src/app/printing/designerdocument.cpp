/*
 * Holds a report template together with its save path, undo history, selection and current band,
 * and turns each editing request into an undoable step. Each editing method copies the template,
 * changes the copy and passes it to apply(), which pushes a TemplateCommand holding the old and
 * the new template. replaceTemplate(), which the header says the undo commands call, installs a
 * template, prunes the selection, clamps the current band and emits changed(). Selection and
 * current band live outside the undo history; setSelection() and setCurrentBand() change them and
 * emit selectionChanged().
 */
#include "app/printing/designerdocument.h"

#include "app/printing/templatecommand.h"
#include "core/printing/templatexml.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace korvo::app {

DesignerDocument::DesignerDocument(const core::ReportTemplate &reportTemplate,
                                   const QString &savePath, QObject *parent)
    : QObject(parent)
    , m_template(reportTemplate)
    , m_savePath(savePath)
{
    // QUndoStack drops the oldest commands once more than 200 are on the stack.
    m_undo.setUndoLimit(200);
}

bool DesignerDocument::save(QString *error)
{
    // Without a path nothing is written and the stack stays unclean, so isModified() remains true.
    if (m_savePath.isEmpty()) {
        if (error)
            *error = tr("Kein Dateiname");
        return false;
    }
    QDir().mkpath(QFileInfo(m_savePath).absolutePath());
    if (!core::TemplateXml::writeFile(m_template, m_savePath, error))
        return false;
    // The stack is marked clean only after a successful write, so isModified() turns false only
    // when the file holds the current template.
    m_undo.setClean();
    emit saved();
    return true;
}

void DesignerDocument::apply(const core::ReportTemplate &after, const QString &text, int mergeId)
{
    // An edit that changes nothing pushes no command. A move already clamped at the band edge
    // leaves no empty undo step.
    if (after == m_template)
        return;
    // QUndoStack::push takes ownership of the command and calls its redo() at once.
    m_undo.push(new TemplateCommand(*this, m_template, after, text, mergeId));
}

void DesignerDocument::replaceTemplate(const core::ReportTemplate &t)
{
    m_template = t;
    // Objects that no longer exist leave the selection.
    QStringList kept;
    for (const QString &name : std::as_const(m_selection)) {
        if (m_template.findObject(name))
            kept << name;
    }
    // The selection is reported as lost only when a name was actually dropped. Both lists keep
    // their order, so the comparison is exact.
    const bool selectionLost = kept != m_selection;
    m_selection = kept;
    // A current band past the end moves to the last band, or to -1 when no band is left. Example:
    // with 3 bands and current band 2, a template with 2 bands gives current band 1.
    if (m_currentBand >= m_template.bands.size())
        m_currentBand = int(m_template.bands.size()) - 1;
    // changed() comes before selectionChanged(), so listeners see the new template before the
    // pruned selection.
    emit changed();
    if (selectionLost)
        emit selectionChanged();
}

QString DesignerDocument::addObject(int band, core::ReportObject object)
{
    // An invalid band gives an empty name, and insertObject treats that as failure.
    if (band < 0 || band >= m_template.bands.size())
        return {};
    core::ReportTemplate t = m_template;
    // A name used by an object or by a band is replaced, so objects and bands share one set of
    // names. The new name takes the prefix of the object's kind.
    if (object.name.isEmpty() || t.findObject(object.name) || t.findBand(object.name) >= 0)
        object.name = t.uniqueName(core::ReportObject::namePrefix(object.kind));
    t.bands[band].objects << object;
    apply(t, tr("%1 einfügen").arg(object.name));
    return object.name;
}

QStringList DesignerDocument::pasteObjects(int band, const QList<core::ReportObject> &objects,
                                           QPoint offset)
{
    if (band < 0 || band >= m_template.bands.size() || objects.isEmpty())
        return {};
    core::ReportTemplate t = m_template;
    QStringList names;
    // Each pasted copy gets a new name, even when its own name is free. uniqueName runs on t,
    // which already holds the earlier copies, so copies within one paste never clash.
    for (core::ReportObject o : objects) {
        o.name = t.uniqueName(core::ReportObject::namePrefix(o.kind));
        o.x += offset.x();
        // Only y is clamped at 0; x takes the offset as it is.
        o.y = qMax(0, o.y + offset.y());
        t.bands[band].objects << o;
        names << o.name;
    }
    apply(t, tr("Einfügen"));
    return names;
}

void DesignerDocument::removeObjects(const QStringList &names)
{
    core::ReportTemplate t = m_template;
    // Names that match no object are ignored. If none match, apply() sees no change and pushes
    // nothing.
    for (core::ReportBand &band : t.bands)
        band.objects.removeIf(
            [&names](const core::ReportObject &o) { return names.contains(o.name); });
    apply(t, tr("Löschen"));
}

void DesignerDocument::moveObjects(const QStringList &names, QPoint delta, int mergeId)
{
    core::ReportTemplate t = m_template;
    for (const QString &name : names) {
        if (core::ReportObject *o = t.findObject(name)) {
            // Nothing leaves its band at the left or top; a line may run up or left from
            // its start.
            const bool line = o->kind == core::ReportObject::Kind::Line;
            // For a box the floor is 0. For a line with a negative width, the floor is -width.
            // Example: width -300 requires x ≥ 300, so the line's left end stays at 0 or to its
            // right.
            o->x = qMax(line ? qMax(0, -o->width) : 0, o->x + delta.x());
            o->y = qMax(line ? qMax(0, -o->height) : 0, o->y + delta.y());
        }
    }
    apply(t, tr("Verschieben"), mergeId);
}

void DesignerDocument::resizeObjects(const QStringList &names, QPoint delta, int mergeId)
{
    core::ReportTemplate t = m_template;
    for (const QString &name : names) {
        if (core::ReportObject *o = t.findObject(name)) {
            if (o->kind == core::ReportObject::Kind::Line) {
                o->width += delta.x();
                o->height += delta.y();
            } else {
                // Boxes keep at least 10 in each direction. Lines may reach zero or negative
                // sizes, because the sign gives the direction from their start.
                o->width = qMax(10, o->width + delta.x());
                o->height = qMax(10, o->height + delta.y());
            }
        }
    }
    apply(t, tr("Größe ändern"), mergeId);
}

void DesignerDocument::placeObjects(const QList<Placement> &placements, const QString &text)
{
    core::ReportTemplate t = m_template;
    for (const Placement &p : placements) {
        const int from = t.bandOfObject(p.name);
        // Placements naming an unknown object or an invalid target band are skipped silently.
        if (from < 0 || p.band < 0 || p.band >= t.bands.size())
            continue;
        QList<core::ReportObject> &source = t.bands[from].objects;
        const auto it =
            std::find_if(source.begin(), source.end(),
                         [&p](const core::ReportObject &o) { return o.name == p.name; });
        core::ReportObject o = *it;
        o.x = p.rect.x();
        o.y = p.rect.y();
        o.width = p.rect.width();
        o.height = p.rect.height();
        // Within the same band the object is replaced in place, keeping its position in the band's
        // list. Otherwise it is moved to the end of the target band's list.
        if (from == p.band) {
            *it = o;
        } else {
            source.erase(it);
            t.bands[p.band].objects << o;
        }
    }
    apply(t, text);
}

bool DesignerDocument::setObject(const QString &name, const core::ReportObject &object, int mergeId)
{
    core::ReportTemplate t = m_template;
    core::ReportObject *target = t.findObject(name);
    if (!target)
        return false;
    // A rename is refused when the new name is blank or used by another object or a band. Keeping
    // the same name skips this check, because the target itself would match.
    if (object.name != name) {
        if (object.name.trimmed().isEmpty() || t.findObject(object.name)
            || t.findBand(object.name) >= 0)
            return false;
    }
    *target = object;
    // The selection is copied before apply(), because replaceTemplate() drops the old name from
    // m_selection once the object is renamed.
    QStringList selection = m_selection;
    const bool renamedSelected = object.name != name && selection.contains(name);
    apply(t, tr("Eigenschaft von %1").arg(object.name), mergeId);
    // The new name takes the old name's slot, so the renamed object stays selected and keeps its
    // place in the list.
    if (renamedSelected) {
        selection.replace(selection.indexOf(name), object.name);
        setSelection(selection);
    }
    return true;
}

int DesignerDocument::addBand(core::ReportBand::Type type)
{
    core::ReportTemplate t = m_template;
    core::ReportBand band;
    band.type = type;
    band.name = t.uniqueName(core::ReportBand::typeName(type));
    // A MasterData band starts 60 high and every other type starts 100 high.
    band.height = type == core::ReportBand::Type::MasterData ? 60 : 100;
    const int index = t.insertPosition(type);
    t.bands.insert(index, band);
    apply(t, tr("Band %1 einfügen").arg(band.name));
    // This runs after apply(), so the new index already exists when setCurrentBand checks it
    // against the template. It also clears the selection.
    setCurrentBand(index);
    return index;
}

void DesignerDocument::removeBand(int band)
{
    if (band < 0 || band >= m_template.bands.size())
        return;
    core::ReportTemplate t = m_template;
    const QString name = t.bands.at(band).name;
    t.bands.removeAt(band);
    // The current band is cleared before apply(). Otherwise an index would remain that points at
    // the removed band or at a band that has shifted.
    m_currentBand = -1;
    apply(t, tr("Band %1 entfernen").arg(name));
}

void DesignerDocument::setBand(int band, const core::ReportBand &value, int mergeId)
{
    if (band < 0 || band >= m_template.bands.size())
        return;
    core::ReportTemplate t = m_template;
    // The whole band is replaced, objects included.
    t.bands[band] = value;
    apply(t, tr("Eigenschaft von %1").arg(value.name), mergeId);
}

void DesignerDocument::setPage(const core::PageSetup &page)
{
    core::ReportTemplate t = m_template;
    t.page = page;
    apply(t, tr("Seite einrichten"));
}

void DesignerDocument::setReportProperties(const QString &title, const QString &description,
                                           const QString &fontFamily, double fontSize, int mergeId)
{
    core::ReportTemplate t = m_template;
    t.title = title;
    t.description = description;
    t.fontFamily = fontFamily;
    t.fontSize = fontSize;
    apply(t, tr("Eigenschaften des Reports"), mergeId);
}

void DesignerDocument::setSelection(const QStringList &names)
{
    QStringList valid;
    for (const QString &n : names) {
        // Unknown names and duplicates are dropped, and the first occurrence keeps its order.
        if (m_template.findObject(n) && !valid.contains(n))
            valid << n;
    }
    if (!valid.isEmpty())
        m_currentBand = m_template.bandOfObject(valid.first());
    if (valid == m_selection)
        return;
    m_selection = valid;
    emit selectionChanged();
}

void DesignerDocument::setCurrentBand(int band)
{
    // Indexes past the end become -1; negative values are kept as given.
    if (band >= m_template.bands.size())
        band = -1;
    // Calling this with the current band only clears the selection. Handling Escape relies on
    // that.
    if (band == m_currentBand && m_selection.isEmpty())
        return;
    m_currentBand = band;
    m_selection.clear();
    emit selectionChanged();
}

} // namespace korvo::app
