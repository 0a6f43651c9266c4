/*
 * Builds the tab-separated export of the address book. header() turns the address page's captions
 * into the first line, line() turns one record into six tab-terminated cells, and text() joins the
 * header with one line per record of the cursor's set. run() wraps text() with opening the table,
 * the busy indicator and an optional close, and reports a read failure as a warning.
 */
#include "core/addresses/addressexport.h"
#include "core/shell/textfile.h"

#include "core/data/cursor.h"
#include "core/data/record.h"
#include "core/shell/opening.h"
#include "core/shell/userinterface.h"

using namespace Qt::StringLiterals;

namespace korvo::core::addressexport {

namespace {

bool isSeparator(QChar c)
{
    return c == u' ' || c == u',' || c == u'/' || c == u';';
}

} // namespace

QStringList splitPostcodeAndTown(const QString &caption)
{
    qsizetype at = -1;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (isSeparator(caption.at(i))) {
            at = i;
            break;
        }
    }
    if (at < 0)
        return {u"Plz"_s, u"Ort:"_s};
    QString second;
    // Every separator after the first is dropped, not only the leading ones. For "Plz, Ort:" the
    // split is at the comma (index 3), and the rest " Ort:" loses its blank, giving "Plz" and
    // "Ort:". "A B C" gives "A" and "BC".
    for (QChar c : QStringView(caption).mid(at + 1)) {
        if (!isSeparator(c))
            second += c;
    }
    return {caption.left(at), second};
}

QString header(const AddressCaptions &captions)
{
    const QStringList plzOrt = splitPostcodeAndTown(captions.postcodeTown);
    // splitPostcodeAndTown returns two entries on both of its paths, so at(0) and at(1) exist. The
    // header has five cells against six in each line, because LieferantNr has no caption.
    return captions.company + u'\t' + captions.street + u'\t' + plzOrt.at(0) + u'\t' + plzOrt.at(1)
        + u'\t' + captions.customerNumber + u'\t' + u'\r';
}

QString line(const Record &address)
{
    static constexpr QStringView kFields[] = {u"Lieferant", u"Strasse",  u"PLZ",
                                              u"Ort",       u"Kundennr", u"LieferantNr"};
    QString text;
    for (QStringView field : kFields)
        text += textfile::tabCell(address.text(field)) + u'\t';
    return text + u'\r';
}

std::optional<QString> text(Cursor &addresses, const AddressCaptions &captions)
{
    QString result = header(captions);
    // The callback returns true so every record is visited. A false result from forEach throws the
    // partly built text away.
    const bool ok = addresses.forEach([&](const Record &r) {
        result += line(r);
        return true;
    });
    if (!ok)
        return std::nullopt;
    return result;
}

std::optional<QString> run(Cursor &addresses, UserInterface &ui, const AddressCaptions &captions,
                           bool closeAfterwards)
{
    if (!openAddressTable(addresses, ui))
        return std::nullopt;
    // The busy indicator is reset whatever text() returns.
    ui.setBusy(true);
    std::optional<QString> result = text(addresses, captions);
    ui.setBusy(false);
    if (!result)
        ui.showWarning(addresses.lastError());
    // The table is closed even after a failed read, but not when opening it failed, since that
    // returns before.
    if (closeAfterwards)
        addresses.close();
    return result;
}

} // namespace korvo::core::addressexport
