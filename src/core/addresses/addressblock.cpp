#include "core/addresses/addressblock.h"

#include "core/data/fieldinfo.h"
#include "core/data/record.h"

using namespace Qt::StringLiterals;

namespace korvo::core {

namespace {

constexpr int kPartWidth = 50;

QString part(const Record &address, QStringView field, const QString &end)
{
    const QString value = address.text(field);
    if (value.isEmpty())
        return QString();
    // The field is cut, never its line ends: a long name must not run into the next line.
    return FieldInfo::cut(value, kPartWidth) + end;
}

} // namespace

QString addressBlock(const Record &address)
{
    const QString cr = u"\r"_s;
    const QString crcr = u"\r\r"_s;
    return part(address, u"Lieferant", cr) + part(address, u"Ansprechp", cr)
        + part(address, u"Strasse", crcr) + part(address, u"PLZ", u" "_s)
        + part(address, u"Ort", crcr) + part(address, u"Email", cr);
}

} // namespace korvo::core
