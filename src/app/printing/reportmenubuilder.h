#pragma once

#include "core/printing/reportmenumodel.h"

#include <functional>

class QMenu;
class QWidget;

namespace korvo::app {

// Builds the pop-up menu "Reportdateien editieren" from its entries: the fixed templates,
// "Abbrechen", the heading "Weitere Reportdateien:" (not selectable) and the found files.
// Choosing a template calls `chosen` with its file name.
class ReportMenuBuilder final
{
public:
    static QMenu *build(const QList<core::ReportMenuModel::Entry> &entries, QWidget *parent,
                        const std::function<void(const QString &templateName)> &chosen);
};

} // namespace korvo::app
