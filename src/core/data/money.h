#pragma once

#include <QString>
#include <QVariant>

#include <cmath>
#include <cstdint>
#include <optional>

namespace korvo::core {

// A price in euro with four decimal places, kept as whole ten-thousandths so that sums
// carry no binary rounding.
class Money final
{
public:
    constexpr Money() = default;
    static constexpr Money fromUnits(std::int64_t tenThousandths) { return Money(tenThousandths); }
    // A value that is not finite or too large for a Money gives 0, as a text that is not a
    // number does.
    static Money fromDouble(double euro);
    // The price of a number as the database stores prices (NUMERIC(15,4)): nothing when it is
    // not finite or its amount exceeds largestPrice().
    static std::optional<Money> fromPrice(double euro);
    static constexpr Money largestPrice() { return Money(999'999'999'999'999); }
    // Accepts a number, a numeric text with '.' or ',' as decimal separator; null and
    // anything else give 0.
    static Money fromVariant(const QVariant &v);

    constexpr std::int64_t units() const { return m_units; }
    double toDouble() const { return double(m_units) / 10000.0; }
    // Plain decimal text with the given number of places (rounded half away from zero).
    QString toString(int places = 2, QChar decimalPoint = QLatin1Char('.')) const;

    constexpr Money operator+(Money o) const { return Money(m_units + o.m_units); }
    constexpr Money operator-(Money o) const { return Money(m_units - o.m_units); }
    Money &operator+=(Money o)
    {
        m_units += o.m_units;
        return *this;
    }
    // Price times a quantity.
    constexpr Money operator*(std::int64_t n) const { return Money(m_units * n); }
    // The same, nothing when the product does not fit.
    std::optional<Money> times(std::int64_t n) const;
    // The sum, nothing when it does not fit.
    std::optional<Money> plus(Money o) const;
    // Price divided by a price unit (PE), rounded to four places.
    Money dividedBy(std::int64_t n) const;
    constexpr auto operator<=>(const Money &) const = default;

private:
    constexpr explicit Money(std::int64_t u)
        : m_units(u)
    { }
    std::int64_t m_units = 0;
};

} // namespace korvo::core
