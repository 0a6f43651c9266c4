#pragma once

#include "core/printing/reportobject.h"

#include <QList>
#include <QString>

namespace korvo::core {

// A horizontal strip of a report page with its objects. The type decides where and how
// often the band is printed; height and object positions are in tenths of a millimetre.
struct ReportBand
{
    enum class Type {
        ReportTitle,   // once, at the top of the first page
        PageHeader,    // top of every page
        ColumnHeader,  // above the data rows on every page
        GroupHeader,   // when the value of `condition` changes between master rows
        MasterData,    // once per row of `dataSet`
        GroupFooter,   // closes a group
        ColumnFooter,  // below the data rows on every page
        ReportSummary, // once, after the last row
        PageFooter,    // bottom of every page
    };

    Type type = Type::MasterData;
    QString name;
    int height = 100;
    QString dataSet;               // MasterData: the data set whose rows it prints
    bool currentRowOnly = false;   // MasterData: only the data set's current row
    QString condition;             // GroupHeader: group expression; others: print only when
                                   // it evaluates to a non-empty, non-zero value
    bool autoHeight = false;       // grows to fit objects that grow with their text
    bool keepTogether = false;     // GroupHeader: keep the group on one page when it fits;
                                   // others: never leave the band alone at a page end
    bool reprintOnNewPage = false; // GroupHeader: repeat at the top of a continued page
    bool startNewPage = false;     // begin a new page before the band (not the first)
    bool printOnFirstPage = true;  // PageHeader, PageFooter
    QList<ReportObject> objects;

    static QString typeName(Type type);
    static bool typeFromName(const QString &name, Type *type);
    // All types in their printing order, for menus.
    static QList<Type> allTypes();

    bool operator==(const ReportBand &other) const = default;
};

} // namespace korvo::core
