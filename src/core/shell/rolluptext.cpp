#include "core/shell/rolluptext.h"

#include "core/shell/shellmessages.h"

namespace korvo::core::rolluptext {

QString compose(int meldung, const QString &varText1, const QString &varText2)
{
    const QString blue = QStringLiteral("<FONT color=\"#0000FF\">");
    const QString red = QStringLiteral("<FONT color=\"#FF0000\">");
    const QString end = QStringLiteral("</FONT>");
    const QString br = QStringLiteral("<BR>");

    switch (meldung) {
    case 0:
        return varText1 + QStringLiteral("</B>") + br;
    case 1:
        return messages::databaseUpdateRunning(blue, end) + QStringLiteral("</B>") + br + br
               + messages::pleaseWait();
    case 2:
        return QStringLiteral("Report ") + blue + varText1 + end + QLatin1Char(' ') + messages::notFound()
               + QStringLiteral("</B>") + br;
    case 4:
        return messages::updateAvailable() + br + br + br
               + messages::yourVersion(red + varText1 + end) + br + br
               + messages::currentVersion(blue + varText2 + end) + br + br;
    case 5:
        return QStringLiteral("Update check:") + br + br
               + messages::versionIsCurrent(blue + varText1 + QLatin1Char(' ') + end) + br + br;
    case 6:
        // The failed check has no text of its own: the red line stays empty.
        return QStringLiteral("Update check:") + br + br + red + end + br + br;
    default:
        return QString();
    }
}

QString html(const QString &iconSource, int meldung, const QString &varText1,
             const QString &varText2)
{
    return QStringLiteral("<IMG src=\"") + iconSource.toHtmlEscaped()
           + QStringLiteral("\" align=\"middle\"> <B><FONT color=\"#FF0000\">Korvo</FONT> Info")
           + QStringLiteral("<BR><BR>") + compose(meldung, varText1, varText2)
           + QStringLiteral("<BR><BR>");
}

} // namespace korvo::core::rolluptext
