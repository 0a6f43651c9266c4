#pragma once

#include <QString>

#include <functional>

namespace korvo::core {

// Every character whose code is below 33 or above 127 becomes "%" and its code
// in upper-case hexadecimal with at least two digits (blank "%20", carriage return "%0D",
// "ä" "%E4", the euro sign "%20AC"); all others stay, so "?", "&", "=", "/" and ":" of a
// link keep their meaning.
QString urlEncode(const QString &text);

// Hands a link to the desktop (the default mail program for "mailto:"). True when the
// desktop took it.
using LinkOpener = std::function<bool(const QString &link)>;
// The desktop's own opener (QDesktopServices).
LinkOpener desktopLinkOpener();

// The "mailto:" link of startMail(): "mailto:" + address + "?subject=" + subject, then
// "&body=" + body when there is one, then "&attach=" and the attachment in quotation
// marks when there is one. Each value is encoded as urlEncode() does, except that characters
// above 127 are written as their UTF-8 bytes ("ä" gives "%C3%A4"), which is what mail
// programs read, and that "%", "&", "#", "?" and "+" inside a value are encoded too, so
// that a text like "Müller & Co" arrives whole.
QString mailtoLink(const QString &address, const QString &subject, const QString &body,
                   const QString &attachment);

// Starts a new message in the default mail program. The user sends it there;
// nothing is reported back.
void startMail(const QString &address, const QString &subject, const QString &body,
               const QString &attachment, const LinkOpener &opener = desktopLinkOpener());

} // namespace korvo::core
