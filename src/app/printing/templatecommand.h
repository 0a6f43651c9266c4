#pragma once

#include "core/printing/reporttemplate.h"

#include <QUndoCommand>

namespace korvo::app {

class DesignerDocument;

// One edit of a template, kept as the template before and after it. Templates are small,
// so whole snapshots make every edit undoable in the same, simple way. Consecutive edits
// with the same merge id (typing into one field, moving with the arrow keys) undo as one.
class TemplateCommand final : public QUndoCommand
{
public:
    TemplateCommand(DesignerDocument &document, const core::ReportTemplate &before,
                    const core::ReportTemplate &after, const QString &text, int mergeId = -1);

    void undo() override;
    void redo() override;
    int id() const override { return m_mergeId; }
    bool mergeWith(const QUndoCommand *other) override;

private:
    DesignerDocument &m_document;
    core::ReportTemplate m_before;
    core::ReportTemplate m_after;
    int m_mergeId;
};

} // namespace korvo::app
