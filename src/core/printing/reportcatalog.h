#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace korvo::core {

// The data sets and variables Korvo offers to templates, by the names templates use. The
// designer lists them in its data tree even when no data are attached.
class ReportCatalog final
{
public:
    struct DataSet
    {
        QString name;
        QString description;
        QStringList fields;
    };

    static QList<DataSet> dataSets();
    // The article fields of frxDBDataset1 and frxDBDataset2.
    static QStringList articleFields();
    static QStringList addressFields();
    static QStringList instantReportFields();
    // The user data set "frxUserDataSet1" and its eight variables.
    static QString userDataSetName();
    static QStringList userVariables();
    // Variables every report knows.
    static QStringList systemVariables();
};

} // namespace korvo::core
