#pragma once

#include <QFont>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

class QPainter;
class QColor;

namespace korvo::core {

// A barcode encoded by libzint into vector shapes, drawn into any QPainter. Data the
// symbology cannot encode gives an invalid symbol with libzint's error text; the report
// then draws a visible error box instead of bars.
class BarcodeSymbol final
{
public:
    // Names as templates write them: Code128, EAN13, EAN8, UPCA, Code39, I2of5, QR, DataMatrix.
    static QStringList typeNames();
    static bool isKnownType(const QString &type);
    static bool isTwoDimensional(const QString &type);

    static BarcodeSymbol encode(const QString &type, const QString &data, bool showText);

    bool isValid() const { return m_error.isEmpty(); }
    QString error() const { return m_error; }
    QSizeF size() const { return m_size; }

    // The symbol scaled into a target rectangle: filled bars and dots, and texts with the
    // left end of their baseline and their font (point size as designed).
    struct Shapes
    {
        struct Text
        {
            QPointF baseline;
            QFont font;
            QString text;
        };
        QList<QRectF> bars;
        QList<QRectF> dots; // bounding rectangles of filled circles
        QList<Text> texts;
    };
    // Linear codes fill `target`, two-dimensional codes keep their square modules and are
    // centred.
    Shapes shapesIn(const QRectF &target, const QString &fontFamily) const;

    // Paints the shapes of `shapesIn`.
    void paint(QPainter &painter, const QRectF &target, const QColor &color,
               const QString &fontFamily) const;

private:
    struct Text
    {
        QPointF pos;     // baseline position, symbol units
        double size = 0; // font size, symbol units
        double width = 0;
        int halign = 0; // 0 centre, 1 left, 2 right
        QString text;
    };
    QString m_error;
    QSizeF m_size;
    bool m_twoDimensional = false;
    QList<QRectF> m_rects;
    QList<QRectF> m_dots; // circles (e.g. DotCode), bounding rectangles
    QList<Text> m_texts;
    QString m_caption; // readable line drawn by Korvo below linear codes
};

} // namespace korvo::core
