/*
 * Maps object kinds to the names written in template files and back, and to the prefix of the
 * names new objects get.
 */
#include "core/printing/reportobject.h"

using namespace Qt::StringLiterals;

namespace korvo::core {

QString ReportObject::kindName(Kind kind)
{
    switch (kind) {
    case Kind::Text:
        return u"text"_s;
    case Kind::Line:
        return u"line"_s;
    case Kind::Rectangle:
        return u"rect"_s;
    case Kind::Picture:
        return u"picture"_s;
    case Kind::Barcode:
        return u"barcode"_s;
    }
    // Reached only for a value outside the enumerators; the empty name matches no kind in
    // kindFromName().
    return {};
}

bool ReportObject::kindFromName(const QString &name, Kind *kind)
{
    // The match is case-sensitive; for an unknown name the function returns false and leaves *kind
    // unchanged.
    for (Kind k : {Kind::Text, Kind::Line, Kind::Rectangle, Kind::Picture, Kind::Barcode}) {
        if (kindName(k) == name) {
            *kind = k;
            return true;
        }
    }
    return false;
}

QString ReportObject::namePrefix(Kind kind)
{
    switch (kind) {
    case Kind::Text:
        return u"Memo"_s;
    case Kind::Line:
        return u"Line"_s;
    case Kind::Rectangle:
        return u"Shape"_s;
    case Kind::Picture:
        return u"Picture"_s;
    case Kind::Barcode:
        return u"Barcode"_s;
    }
    return u"Object"_s;
}

} // namespace korvo::core
