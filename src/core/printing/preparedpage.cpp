#include "core/printing/preparedpage.h"

namespace korvo::core {

QStringList PreparedPage::texts() const
{
    QStringList out;
    for (const PreparedBand &band : bands) {
        for (const PreparedItem &item : band.items) {
            if (item.kind == PreparedItem::Kind::Text)
                out << item.lines;
        }
    }
    return out;
}

} // namespace korvo::core
