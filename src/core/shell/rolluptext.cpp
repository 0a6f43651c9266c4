#include "core/shell/rolluptext.h"

#include "core/shell/messages.h"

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
        return blue + mainMsg(51) + end + mainMsg(53) + QStringLiteral("</B>") + br + br
               + mainMsg(55);
    case 2:
        return QStringLiteral("Report ") + blue + varText1 + end + QLatin1Char(' ') + mainMsg(58)
               + QStringLiteral("</B>") + br;
    case 4:
        return mainMsg(60) + br + br + br + mainMsg(61) + QLatin1Char(' ') + red + varText1 + end
               + br + br + mainMsg(62) + QLatin1Char(' ') + blue + varText2 + end + br + br;
    case 5:
        return QStringLiteral("Update check:") + br + br + mainMsg(61) + QLatin1Char(' ') + blue
               + varText1 + QLatin1Char(' ') + end + mainMsg(63) + br + br;
    case 6:
        // The main window's table has no message 64: the red line stays empty.
        return QStringLiteral("Update check:") + br + br + red + mainMsg(64) + end + br + br;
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
