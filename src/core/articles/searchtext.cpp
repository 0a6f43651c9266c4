/*
 * Builds the normalised text in one pass: the result is sized to the input, each kept character is
 * written to the next free slot, and the unused tail is cut off at the end.
 */
#include "core/articles/searchtext.h"

namespace korvo::core {

namespace {

bool isSpecial(char16_t c)
{
    switch (c) {
    case u',':
    case u'-':
    case u'.':
    case u'/':
    case u':':
    case u';':
    case u'_':
        return true;
    default:
        return false;
    }
}

} // namespace

QString normalizedSearchText(QStringView text, bool withoutSpecials)
{
    QString result;
    result.resize(text.size());
    QChar *out = result.data();
    qsizetype n = 0;
    for (const QChar qc : text) {
        char16_t c = qc.unicode();
        if (c == u' ' || (withoutSpecials && isSpecial(c)))
            continue;
        if (c >= u'a' && c <= u'z')
            c = char16_t(c - (u'a' - u'A'));
        else if (c == u'ä')
            c = u'Ä';
        else if (c == u'ö')
            c = u'Ö';
        else if (c == u'ü')
            c = u'Ü';
        out[n++] = QChar(c);
    }
    // n counts only the kept characters, so for "a b" the three slots end as "AB".
    result.truncate(n);
    return result;
}

} // namespace korvo::core
