// The report layouter's band building: the printed items of one band for the current row,
// with their formatted values, pictures and barcodes.
#include "core/printing/report.h"
#include "core/printing/reportdataset.h"
#include "core/printing/reportlayouter.h"
#include "core/printing/reportlog.h"
#include "core/printing/valueformatter.h"
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QTime>
#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace korvo::core {

namespace {

using Type = ReportBand::Type;

} // namespace

// All value formatting of a band goes through here, so every object's text uses the report's
// locale together with that object's own format settings.
QString ReportLayouter::formatValue(const QVariant &value, const ReportObject &object) const
{
    return ValueFormatter::format(value, object, m_report.locale());
}

// Builds the printed items of one band for the data rows in scope: every compiled object becomes
// exactly one item, in the same order, which the height stretching further down relies on when it
// pairs items with cb.objects by index. Texts that grow push lower objects down, and an autoHeight
// band then grows to its lowest item.
PreparedBand ReportLayouter::buildBand(int bandIndex, const RowList *scope)
{
    m_scope = scope;
    const CompiledBand &cb = m_bands.at(bandIndex);
    const ReportBand &band = *cb.band;
    PreparedBand out;
    out.type = band.type;
    out.name = band.name;
    // While counting, only the band's height matters, so measureBand() gives it without laying out
    // any item, picture or barcode.
    if (m_counting) {
        out.rect = QRectF(0, 0, m_page.contentWidth(), measureBand(bandIndex));
        return out;
    }
    // Only a master band records its data set and that set's current row; an unknown data set name
    // leaves the row unset.
    if (band.type == Type::MasterData) {
        out.dataSet = band.dataSet;
        if (ReportDataSet *ds = findDataSet(band.dataSet))
            out.row = ds->currentRow();
    }

    struct Growth
    {
        double top;
        double bottom; // designed bottom
        double grow;
    };
    QList<Growth> growths;
    out.items.reserve(cb.objects.size());

    for (const CompiledObject &co : cb.objects) {
        const ReportObject &o = *co.object;
        PreparedItem item = PreparedItem::styledLike(o);
        item.rect.moveTo(o.x, o.y);
        const auto format = [this, &o](const QVariant &v) { return formatValue(v, o); };

        switch (o.kind) {
        case ReportObject::Kind::Text: {
            item.kind = PreparedItem::Kind::Text;
            item.font = co.font;
            item.measure = co.measure;
            item.text = co.text.isConstant() ? o.text : co.text.evaluate(*this, format);
            // The usable width is the object width less padding on both sides, at least 1, so a
            // padding wider than the object still gives a positive width to lay out.
            const double inner = qMax(1.0, double(o.width - 2 * o.padding));
            const ReportFonts::Lines lines = co.measure->layout(item.text, inner, o.wordWrap);
            item.lines = lines.lines;
            item.lineWidths = lines.widths;
            item.lineHeight = lines.lineHeight;
            item.ascent = lines.ascent;
            if (o.autoHeight) {
                // Example: 3 lines of 42.3 with padding 10 need ceil(3 × 42.3 + 20) = 147; a
                // designed height of 120 then grows by 27, a height of 150 stays.
                const double needed =
                    std::ceil(lines.lines.size() * lines.lineHeight + 2 * o.padding);
                if (needed > o.height) {
                    // The designed bottom, not the grown one, is recorded, because the objects to
                    // shift are found by their designed positions.
                    growths.append({double(o.y), double(o.y + o.height), needed - o.height});
                    item.rect.setHeight(needed);
                }
            }
            break;
        }
        case ReportObject::Kind::Line:
            item.kind = PreparedItem::Kind::Line;
            item.line = QLineF(o.x, o.y, o.x + o.width, o.y + o.height);
            item.arrow = o.arrow;
            break;
        case ReportObject::Kind::Rectangle:
            item.kind = PreparedItem::Kind::Rectangle;
            item.frame = ReportObject::FrameAll;
            break;
        case ReportObject::Kind::Picture: {
            item.kind = PreparedItem::Kind::Picture;
            item.keepAspect = o.keepAspect;
            // The file expression is tried first; when it yields nothing, the text expression
            // names the picture, and with neither the item stays without an image.
            QString file = co.file.evaluate(*this, format).trimmed();
            if (file.isEmpty())
                file = co.text.evaluate(*this, format).trimmed();
            item.text = file;
            if (!file.isEmpty())
                item.image = loadPicture(file, item.rect.size());
            break;
        }
        case ReportObject::Kind::Barcode: {
            const QString data = co.text.evaluate(*this, format).trimmed();
            item.text = data;
            item.font = co.font;
            item.kind = PreparedItem::Kind::Barcode;
            if (data.isEmpty())
                break; // nothing to encode: an empty place, not an error
            // Symbols are cached by barcode(), so the same data in every row is encoded once; an
            // invalid one becomes an error box that shows the type and the encoder's message.
            auto symbol = barcode(o.barcodeType, data, o.showText);
            if (symbol->isValid()) {
                item.kind = PreparedItem::Kind::Barcode;
                item.barcode = symbol;
            } else {
                item.kind = PreparedItem::Kind::ErrorBox;
                item.text = u"%1: %2"_s.arg(o.barcodeType, symbol->error());
                warnOnce(
                    u"barcode %1 cannot encode \"%2\": %3"_s.arg(o.name, data, symbol->error()));
            }
            break;
        }
        }
        out.items << std::move(item);
    }

    // Objects below an object that grew move down with it.
    if (!growths.isEmpty()) {
        // Each item moves down by the largest growth among the grown texts whose designed bottom
        // is at or above its top; growths do not add up. Example: a text at y 100, height 50,
        // grows by 30; an item at y 150 moves to 180, one at y 140 stays.
        for (PreparedItem &item : out.items) {
            const double top = item.kind == PreparedItem::Kind::Line
                ? qMin(item.line.y1(), item.line.y2())
                : item.rect.top();
            double shift = 0;
            for (const Growth &g : growths) {
                // The 0.01 allows for rounding, so an item that starts exactly at a grown text's
                // bottom still moves.
                if (g.bottom <= top + 0.01)
                    shift = qMax(shift, g.grow);
            }
            if (shift > 0) {
                item.rect.translate(0, shift);
                item.line.translate(0, shift);
            }
        }
    }

    double height = band.height;
    // An autoHeight band is as tall as its lowest item, rounded up, but never below its designed
    // height.
    if (band.autoHeight) {
        for (const PreparedItem &item : out.items) {
            const double bottom = item.kind == PreparedItem::Kind::Line
                ? qMax(item.line.y1(), item.line.y2())
                : item.rect.bottom();
            height = qMax(height, std::ceil(bottom));
        }
        // Cells that reach the bottom of the designed band reach the bottom of the grown one,
        // so the frames of a table row stay even.
        if (height > band.height) {
            for (int i = 0; i < out.items.size(); ++i) {
                const ReportObject &o = *cb.objects.at(i).object;
                PreparedItem &item = out.items[i];
                // Only objects whose designed bottom is at or below the designed band bottom are
                // stretched; lines of zero width, which are vertical, get their end moved to the
                // new bottom, and grown texts and rectangles get their rect bottom set to it.
                if (o.y + o.height < band.height)
                    continue;
                if (item.kind == PreparedItem::Kind::Line) {
                    if (o.width == 0)
                        item.line.setP2(QPointF(item.line.x2(), height));
                } else if (o.autoHeight || o.kind == ReportObject::Kind::Rectangle) {
                    item.rect.setBottom(height);
                }
            }
        }
    }
    out.rect = QRectF(0, 0, m_page.contentWidth(), height);
    return out;
}

// Used while counting to get a band's height without building items: only texts that can grow are
// evaluated and laid out, and a band without autoHeight keeps its designed height whatever its
// objects hold.
double ReportLayouter::measureBand(int bandIndex)
{
    const CompiledBand &cb = m_bands.at(bandIndex);
    const ReportBand &band = *cb.band;
    if (!band.autoHeight)
        return band.height;
    // As buildBand(): texts that grow push the objects below them down.
    struct Growth
    {
        double bottom; // designed bottom
        double grow;
    };
    QList<Growth> growths;
    QList<double> heights(cb.objects.size());
    for (int i = 0; i < cb.objects.size(); ++i) {
        const CompiledObject &co = cb.objects.at(i);
        const ReportObject &o = *co.object;
        heights[i] = o.height;
        if (o.kind != ReportObject::Kind::Text || !o.autoHeight)
            continue;
        const auto format = [this, &o](const QVariant &v) { return formatValue(v, o); };
        const QString text = co.text.isConstant() ? o.text : co.text.evaluate(*this, format);
        const double inner = qMax(1.0, double(o.width - 2 * o.padding));
        const ReportFonts::Lines lines = co.measure->layout(text, inner, o.wordWrap);
        const double needed = std::ceil(lines.lines.size() * lines.lineHeight + 2 * o.padding);
        if (needed > o.height) {
            growths.append({double(o.y + o.height), needed - o.height});
            heights[i] = needed;
        }
    }
    double height = band.height;
    for (int i = 0; i < cb.objects.size(); ++i) {
        const ReportObject &o = *cb.objects.at(i).object;
        const bool line = o.kind == ReportObject::Kind::Line;
        // A line's height may be negative when it rises from its start point, so its top and
        // bottom are the smaller and larger of its two end ys.
        const double top = line ? o.y + qMin(0, o.height) : o.y;
        const double bottom = line ? o.y + qMax(0, o.height) : o.y + heights.at(i);
        double shift = 0;
        for (const Growth &g : growths) {
            if (g.bottom <= top + 0.01)
                shift = qMax(shift, g.grow);
        }
        // The band height is the largest shifted bottom, rounded up, never below the designed
        // height it starts from.
        height = qMax(height, std::ceil(bottom + shift));
    }
    return height;
}

// Loads a picture scaled down to at most 300 dpi at its printed size and caches the result, a
// failed load as a null image, per file and size, so each row showing the same picture reads the
// file once.
QImage ReportLayouter::loadPicture(const QString &fileName, const QSizeF &size)
{
    QString file = fileName;
    file.replace(u'\\', u'/');
    // Backslashes become slashes first so both spellings of a path share a cache entry; the size
    // is in the key because the scale depends on it.
    const QString key =
        file + u'|' + QString::number(size.width()) + u'x' + QString::number(size.height());
    auto it = m_pictures.constFind(key);
    if (it != m_pictures.constEnd())
        return it.value();

    QStringList candidates{file};
    // A relative name is looked up in the current folder and then next to the template file; a
    // template path starting with ':' is a Qt resource, which has no folder to look in.
    if (QFileInfo(file).isRelative()) {
        candidates = {QDir::current().filePath(file)};
        const QString templateFile = m_report.fileName();
        if (!templateFile.isEmpty() && !templateFile.startsWith(u':'))
            candidates << QFileInfo(templateFile).absoluteDir().filePath(file);
    }
    QImage image;
    for (const QString &c : candidates) {
        QImageReader reader(c);
        reader.setAutoTransform(true);
        if (!reader.canRead())
            continue;
        // At most 300 dpi at the printed size: a camera photo would bloat every PDF.
        const QSize full = reader.size();
        // Sizes are in tenths of a millimetre and 254 of them make an inch. Example: 500 wide
        // gives 500 / 254 × 300 = 590 pixels; the limit never goes below 16.
        const QSize limit(qMax(16, int(size.width() / 254.0 * 300)),
                          qMax(16, int(size.height() / 254.0 * 300)));
        if (full.isValid() && (full.width() > limit.width() || full.height() > limit.height()))
            reader.setScaledSize(full.scaled(limit, Qt::KeepAspectRatio));
        image = reader.read();
        if (!image.isNull())
            break;
    }
    if (image.isNull())
        warnOnce(u"picture \"%1\" not found or not readable"_s.arg(fileName));
    // A null image is cached too, so an unreadable picture is not tried again for later rows.
    m_pictures.insert(key, image);
    return image;
}

std::shared_ptr<const BarcodeSymbol> ReportLayouter::barcode(const QString &type,
                                                             const QString &data, bool showText)
{
    // The unit separator keeps type and data apart in the key, and the showText flag is part of it
    // because it changes the symbol.
    const QString key = type + u'\x1f' + data + (showText ? u"1"_s : u"0"_s);
    auto it = m_barcodes.constFind(key);
    if (it != m_barcodes.constEnd())
        return it.value();
    auto symbol =
        std::make_shared<const BarcodeSymbol>(BarcodeSymbol::encode(type, data, showText));
    m_barcodes.insert(key, symbol);
    return symbol;
}

} // namespace korvo::core
