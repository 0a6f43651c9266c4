#pragma once

#include "core/data/money.h"
#include "core/shell/accesslevel.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <array>
#include <optional>

namespace korvo::core {

class Cursor;
class Record;

// The rules of the article editor that need no window: the checks of Save, the price
// plausibility warning, the order-quantity keys, the status line, the rights and the
// remembered record of "Copy".
namespace articlerules {

// --- Save checks ----------------------------------------------------------------------------

// The check on the typed text of Artikel or LFirma before anything is posted: empty or a
// single blank counts as missing (the record stays in edit).
bool isMissingText(const QString &text);
// The check on the stored value at posting: null or only blanks counts as missing. (Two
// blanks pass the text check and are caught here; so is any longer run of blanks, which
// would otherwise store an article without a name.)
bool isBlankValue(const QVariant &value);
// A supplier text naming several companies is never looked up in the address table.
bool namesSeveralSuppliers(const QString &supplierText);

// --- Price plausibility ----------------------------------------------------------------------

// Whether Save warns that the price may have been meant per 100 pieces. typedPrice and
// typedPackingUnit are the texts of the edits (an empty or unreadable price counts as 0, a
// VPE that is not a whole number as 1). Only for PE 1: VPE of 50 or more always warns;
// VPE 11..49 warns when Preis x VPE exceeds 5000; any VPE warns when Preis x VPE exceeds
// 9999.
bool priceNeedsWarning(const QString &typedPrice, const QString &typedPackingUnit,
                       qint64 priceUnit);
// A typed price within the range of a currency value (about 9 x 10^14 euro); an empty or
// unreadable text counts as in range (the field itself refuses letters).
bool isPriceInRange(const QString &typedPrice);
// The warning's title ("Eingabekontrolle") and lines, in the active language.
QString priceWarningTitle();
QStringList priceWarningLines();

// --- Order quantity --------------------------------------------------------------------------

enum class OrderEnter {
    Save,     // a typed quantity: Enter saves
    Withdraw, // 6 or more characters: a scanned code; reset the text, run the withdrawal
};
OrderEnter orderQuantityEnter(const QString &text);
// The scan rule's threshold.
inline constexpr int kScanLength = 6;

// The positions of the sliding order box: how far above its normal top it stands after
// each step. Steps of 21 pixels, each one pixel smaller down to 4, until the top is 2.3
// times the normal height above the normal top (the last step stops there exactly). The
// box grows by the same amount, so its bottom stays.
QList<int> orderBoxSlideOffsets(int normalHeight);

// --- Status line ------------------------------------------------------------------------------

// The article still waits for an open order: LDatum later than 30.11.1999 and Bdatum later
// than today minus 365 days. Null dates never count.
bool isInBacklog(const QDate &ldatum, const QDate &bdatum, const QDate &today);

struct StatusLine
{
    bool backlog = false; // red line, centred " Artikel noch im Rückstand ! "
    QString text;         // the line
    QString lastOrder;    // the value beside "Letzte Bestellung:"
};

// The status line and "Letzte Bestellung:" of an article. Outside the backlog the line
// reads "Letzte Lieferzeit:    " followed by Auftrag and "  Tag(e)" (" ?" and six blanks
// when Auftrag is null), the appended text cut to 25 characters. The date of the last
// order is shown in both cases (short date, "unbekannt" when null).
StatusLine statusLine(const Record &article, const QDate &today);

// --- Captions and units ----------------------------------------------------------------------

// The caption of the price for a price unit: "Preis / Stk." for 1, " Preis / 100" for
// 100; none for any other value (the caption stays as it was).
std::optional<QString> priceCaption(qint64 priceUnit);
// The price as the edit shows it: two decimals, or up to four when the price has them;
// empty for null.
QString priceText(const QVariant &price, QChar decimalPoint);
// The unit list entry of a BE code (1..10 are entries 0..9); -1 for any other value.
int unitIndex(const QVariant &unitCode);

// Toolbar font: the base size, 9 points on a page wider than 950 pixels, 10 when wider
// than 1200. Gap between the fields and the toolbar: height / 55, within 8..20.
int toolbarFontSize(int smallFontSize, int pageWidth);
int toolbarGap(int pageHeight);

// Picture files the editor shows (by the upper-cased extension): BMP, PNG, WMF, JPG.
bool isShownPicture(const QString &fileName);

// --- Rights ------------------------------------------------------------------------------------

// With access control on and a level below Maintenance, the article's data fields are
// read-only and the changing commands disabled; the order box stays editable.
bool isReadOnly(bool accessControlEnabled, AccessLevel level);
// The unit caption beside the order quantity opens the unit view only for users who may
// change the article.
inline bool unitCaptionToggles(bool accessControlEnabled, AccessLevel level)
{
    return !isReadOnly(accessControlEnabled, level);
}

// --- Remembered record for "Copy" ----------------------------------------------------------

// The fields "Copy" writes, in the order the remembered texts hold them.
inline const std::array<const char16_t *, 9> kCopiedTexts = {
    u"Artikel",   u"Gruppe",     u"Bestnr",   u"HFirma",      u"LFirma",
    u"Bemerkung", u"Lagerplatz", u"Maschine", u"Identnummer",
};

// The record remembered by Save for "Copy": nine texts of at most 50 characters (empty for
// null), the price (0 for null) and VPE, PE, BE (1 for null). Starts empty.
struct RememberedArticle
{
    static constexpr int kTextWidth = 50;

    std::array<QString, 9> texts;
    Money price;
    qint64 packingUnit = 0;
    qint64 priceUnit = 0;
    qint64 quantityUnit = 0;
    bool filled = false; // nothing is remembered before the first Save

    static RememberedArticle fromRecord(const Record &article);
    // Writes the texts and numbers into the record being edited or inserted; the stock
    // figures, the order box and all other fields stay. False (lastError of the cursor)
    // when the record is not being edited or a field cannot take its value.
    bool writeInto(Cursor &articles) const;
};

} // namespace articlerules
} // namespace korvo::core
