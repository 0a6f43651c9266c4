#pragma once

#include <QString>
#include <QStringList>

namespace korvo::core {

// Where report templates are looked for: the program folder (the Korvo home), its
// "Report/" subfolder and the local folder, in this order, and the templates built into
// the program as the last place.
class ReportPlaces final
{
public:
    ReportPlaces(const QString &programFolder, const QString &localFolder);

    // The three folders in search order, each ending with '/'.
    QStringList folders() const;
    QString programFolder() const { return m_program; }
    QString localFolder() const { return m_local; }

    // The resource folder of the built-in templates.
    static QString builtInFolder();
    static QStringList builtInNames();
    // Path of the built-in template of that name (case ignored), or empty.
    static QString builtIn(const QString &name);

    // The file of that name in the folder: the exact name, else a name differing only in
    // letter case (templates copied from a Windows installation); empty when none.
    static QString fileIn(const QString &folder, const QString &name);
    // All *.fr3 files of a folder (extension in any case), sorted by name.
    static QStringList templatesIn(const QString &folder);

private:
    QString m_program;
    QString m_local;
};

} // namespace korvo::core
