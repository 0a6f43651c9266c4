#pragma once

#include <QString>

namespace korvo::core {

// A message for the notification pop-up: what it says, how it goes away again and whether
// it beeps when it appears.
struct Notice
{
    enum class Kind {
        Text,                  // text: shown as given (simple HTML)
        DatabaseUpdateRunning, // the schema upgrade is running
        ReportNotFound,        // text: the template's file name
        UpdateAvailable,       // text: the running version; otherVersion: the current one
        VersionIsCurrent,      // text: the running version
        UpdateCheckFailed,
    };
    enum class Closing {
        Stays,     // until clicked or hidden by the program
        SlidesOut, // after a few seconds
        FadesOut,  // after a few seconds
    };

    Kind kind = Kind::Text;
    QString text;
    QString otherVersion;
    Closing closing = Closing::Stays;
    bool beep = false;

    static Notice databaseUpdateRunning()
    {
        return {Kind::DatabaseUpdateRunning, {}, {}, Closing::FadesOut, false};
    }
    static Notice reportNotFound(const QString &templateName)
    {
        return {Kind::ReportNotFound, templateName, {}, Closing::SlidesOut, true};
    }
};

} // namespace korvo::core
