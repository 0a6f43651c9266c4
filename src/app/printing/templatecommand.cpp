/*
 * Undo and redo put back the whole template in the document, the snapshot from before or after the
 * edit.
 */
#include "app/printing/templatecommand.h"

#include "app/printing/designerdocument.h"

namespace korvo::app {

TemplateCommand::TemplateCommand(DesignerDocument &document, const core::ReportTemplate &before,
                                 const core::ReportTemplate &after, const QString &text,
                                 int mergeId)
    : m_document(document)
    , m_before(before)
    , m_after(after)
    , m_mergeId(mergeId)
{
    setText(text);
}

void TemplateCommand::undo()
{
    m_document.replaceTemplate(m_before);
}

void TemplateCommand::redo()
{
    m_document.replaceTemplate(m_after);
}

bool TemplateCommand::mergeWith(const QUndoCommand *other)
{
    // A negative id, the default -1, never merges.
    if (other->id() != id() || id() < 0)
        return false;
    // The merged command keeps its own before snapshot and takes the newer after, so one undo goes
    // back past all the merged edits.
    m_after = static_cast<const TemplateCommand *>(other)->m_after;
    return true;
}

} // namespace korvo::app
