/*
 * Percent-encodes texts and assembles "mailto:" links, then hands a link to a replaceable
 * LinkOpener. This lets the desktop open the link, or lets a test capture it instead.
 */
#include "core/ordering/mail.h"

#include <QDesktopServices>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace korvo::core {

namespace {

void appendCode(QString &out, uint code)
{
    // The code is padded to at least two digits only. A code above 255, such as 0x20AC, keeps all
    // four.
    out += u'%' + QString::number(code, 16).toUpper().rightJustified(2, u'0');
}

// A value inside the mail link.
QString encodeMailValue(const QString &text)
{
    QString out;
    for (char32_t c : text.toUcs4()) {
        // A non-ASCII character is encoded byte by byte in UTF-8: "ä" gives "%C3%A4".
        if (c > 127) {
            for (char byte : QString::fromUcs4(&c, 1).toUtf8())
                appendCode(out, uchar(byte));
        } else if (c < 33 || c == U'%' || c == U'&' || c == U'#' || c == U'?' || c == U'+') {
            appendCode(out, c);
        } else {
            out += QChar(char16_t(c));
        }
    }
    return out;
}

} // namespace

QString urlEncode(const QString &text)
{
    QString out;
    out.reserve(text.size());
    // toUcs4 yields whole code points, so a surrogate pair becomes one code. 127 itself stays
    // literal.
    for (char32_t c : text.toUcs4()) {
        if (c < 33 || c > 127)
            appendCode(out, c);
        else
            out += QChar(char16_t(c));
    }
    return out;
}

LinkOpener desktopLinkOpener()
{
    return [](const QString &link) {
        // The encoded link is plain ASCII here, so the Latin-1 conversion keeps it whole.
        return QDesktopServices::openUrl(QUrl::fromEncoded(link.toLatin1(), QUrl::TolerantMode));
    };
}

QString mailtoLink(const QString &address, const QString &subject, const QString &body,
                   const QString &attachment)
{
    QString link =
        u"mailto:"_s + encodeMailValue(address) + u"?subject="_s + encodeMailValue(subject);
    if (!body.isEmpty())
        link += u"&body="_s + encodeMailValue(body);
    if (!attachment.isEmpty())
        link += u"&attach=\""_s + encodeMailValue(attachment) + u'"';
    return link;
}

void startMail(const QString &address, const QString &subject, const QString &body,
               const QString &attachment, const LinkOpener &opener)
{
    // With an empty opener, nothing is opened.
    if (opener)
        opener(mailtoLink(address, subject, body, attachment));
}

} // namespace korvo::core
