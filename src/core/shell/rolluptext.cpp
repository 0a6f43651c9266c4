/*
 * Builds the HTML text of the notification pop-up: compose turns one Notice into its lines
 * according to its kind, and html puts the icon and the heading in front. The heading opens a <B>
 * that compose closes in the Text, DatabaseUpdateRunning and ReportNotFound cases.
 */
#include "core/shell/rolluptext.h"

#include "core/shell/shellmessages.h"

namespace korvo::core::rolluptext {

QString compose(const Notice &notice)
{
    const QString blue = QStringLiteral("<FONT color=\"#0000FF\">");
    const QString red = QStringLiteral("<FONT color=\"#FF0000\">");
    const QString end = QStringLiteral("</FONT>");
    const QString br = QStringLiteral("<BR>");

    switch (notice.kind) {
    case Notice::Kind::Text:
        // The text goes in unescaped, so markup in it takes effect.
        return notice.text + QStringLiteral("</B>") + br;
    case Notice::Kind::DatabaseUpdateRunning:
        return messages::databaseUpdateRunning(blue, end) + QStringLiteral("</B>") + br + br
            + messages::pleaseWait();
    case Notice::Kind::ReportNotFound:
        // The template name is inserted unescaped, in blue.
        return QStringLiteral("Report ") + blue + notice.text + end + QLatin1Char(' ')
            + messages::notFound() + QStringLiteral("</B>") + br;
    case Notice::Kind::UpdateAvailable:
        return messages::updateAvailable() + br + br + br
            + messages::yourVersion(red + notice.text + end) + br + br
            + messages::currentVersion(blue + notice.otherVersion + end) + br + br;
    case Notice::Kind::VersionIsCurrent:
        return QStringLiteral("Update check:") + br + br
            + messages::versionIsCurrent(blue + notice.text + QLatin1Char(' ') + end) + br + br;
    case Notice::Kind::UpdateCheckFailed:
        // The failed check has no text of its own: the red line stays empty.
        return QStringLiteral("Update check:") + br + br + red + end + br + br;
    }
    // Reached only for a kind value outside the enum.
    return QString();
}

QString html(const QString &iconSource, const Notice &notice)
{
    // Only the icon source is HTML-escaped, as it sits inside an attribute.
    return QStringLiteral("<IMG src=\"") + iconSource.toHtmlEscaped()
        + QStringLiteral("\" align=\"middle\"> <B><FONT color=\"#FF0000\">Korvo</FONT> Info")
        + QStringLiteral("<BR><BR>") + compose(notice) + QStringLiteral("<BR><BR>");
}

} // namespace korvo::core::rolluptext
