/*
 * Holds a euro amount as a signed 64-bit count of ten-thousandths and converts it from doubles,
 * variants and prices. Conversions round to the nearest unit. times and plus report overflow as
 * nothing, while the operators do not check. toString and dividedBy round half away from zero on
 * whole units.
 */
#include "core/data/money.h"

#include <cmath>
#include <cstdlib>

namespace korvo::core {

Money Money::fromDouble(double euro)
{
    const double units = euro * 10000.0;
    // Beyond this llround's result is undefined.
    if (!std::isfinite(units) || std::abs(units) >= 9.2e18)
        return Money();
    return Money(std::llround(units));
}

std::optional<Money> Money::fromPrice(double euro)
{
    // The bound is 15 digits of ten-thousandths, so a price above it gives nothing instead of a
    // wrapped amount.
    if (!std::isfinite(euro) || std::abs(euro) * 10000.0 > double(largestPrice().units()))
        return std::nullopt;
    return Money(std::llround(euro * 10000.0));
}

std::optional<Money> Money::times(std::int64_t n) const
{
    std::int64_t product = 0;
    // The GCC/Clang builtin reports whether the exact product fits in 64 bits.
    if (__builtin_mul_overflow(m_units, n, &product))
        return std::nullopt;
    return Money(product);
}

std::optional<Money> Money::plus(Money o) const
{
    std::int64_t sum = 0;
    if (__builtin_add_overflow(m_units, o.m_units, &sum))
        return std::nullopt;
    return Money(sum);
}

Money Money::fromVariant(const QVariant &v)
{
    if (!v.isValid() || v.isNull())
        return Money();
    bool ok = false;
    if (v.typeId() == QMetaType::QString) {
        QString s = v.toString().trimmed();
        // A decimal comma is accepted, as in FieldInfo::normalize; a text that does not parse
        // gives 0.
        s.replace(QLatin1Char(','), QLatin1Char('.'));
        const double d = s.toDouble(&ok);
        return ok ? fromDouble(d) : Money();
    }
    const double d = v.toDouble(&ok);
    return ok ? fromDouble(d) : Money();
}

QString Money::toString(int places, QChar decimalPoint) const
{
    // Places are clamped to 0..4. For 12345 units with 2 places, div is 100, v becomes
    // (12345+50)/100 = 123 and scale is 100, giving "1.23".
    places = std::clamp(places, 0, 4);
    std::int64_t div = 1;
    for (int i = places; i < 4; ++i)
        div *= 10;
    std::int64_t v = m_units;
    const bool negative = v < 0;
    v = std::llabs(v);
    v = (v + div / 2) / div;
    std::int64_t scale = 1;
    for (int i = 0; i < places; ++i)
        scale *= 10;
    QString text = QString::number(v / scale);
    if (places > 0)
        text += decimalPoint + QStringLiteral("%1").arg(v % scale, places, 10, QLatin1Char('0'));
    // No minus for a value that rounds to zero: -49 units with 2 places gives "0.00".
    return negative && v != 0 ? QLatin1Char('-') + text : text;
}

Money Money::dividedBy(std::int64_t n) const
{
    // Dividing by 0 returns the amount unchanged.
    if (n == 0)
        return *this;
    const std::int64_t q = m_units / n;
    const std::int64_t r = m_units % n;
    // round half away from zero
    if (std::llabs(r) * 2 >= std::llabs(n))
        return Money(q + ((m_units < 0) != (n < 0) ? -1 : 1));
    return Money(q);
}

} // namespace korvo::core
