#include "core/articles/pricecheck.h"

#include "core/data/sqlitestatement.h"

#include <sqlite3.h>

#include <limits>

namespace korvo::core {

bool priceNeedsCheck(std::int64_t priceUnits, std::int64_t quantity, std::int64_t priceUnit,
                     std::int64_t packing, int filterM, int filter100)
{
    const std::int64_t q = quantity == 0 ? 1 : quantity;
    const std::int64_t pe = priceUnit < 1 ? 1 : priceUnit;
    // Preis x q / PE > FilterM, compared exactly in ten-thousandths.
    if (__int128(priceUnits) * q > __int128(filterM) * 10000 * pe)
        return true;
    return packing >= filter100 && pe == 1 && priceUnits > 9 * 10000;
}

bool keepsOrderMarker(QAnyStringView auftrag)
{
    return auftrag == QLatin1StringView("xx") || auftrag == QLatin1StringView("xxx")
        || auftrag == QLatin1StringView("n");
}

namespace {

constexpr std::int64_t kMaxInteger = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMinInteger = std::numeric_limits<std::int64_t>::min();

// CAST(round(r) AS INTEGER) as SQLite computes it: half away from zero, values beyond 2^52
// are whole already, the cast saturates.
std::int64_t roundedInteger(double r)
{
    if (r >= -4503599627370496.0 && r <= 4503599627370496.0)
        r = double(std::int64_t(r + (r < 0 ? -0.5 : 0.5)));
    if (r <= double(kMinInteger))
        return kMinInteger;
    if (r >= double(kMaxInteger))
        return kMaxInteger;
    return std::int64_t(r);
}

// A whole-number field as the SQL form reads it (null as 0, a fraction rounded); false for
// a value stored as text or blob.
bool wholeNumber(sqlite3_value *v, std::int64_t &out)
{
    switch (sqlite3_value_type(v)) {
    case SQLITE_NULL:
        out = 0;
        return true;
    case SQLITE_INTEGER:
        out = sqlite3_value_int64(v);
        return true;
    case SQLITE_FLOAT:
        out = roundedInteger(sqlite3_value_double(v));
        return true;
    default:
        return false;
    }
}

// Preis in ten-thousandths as the SQL form reads it; false for text or blob.
bool priceUnits(sqlite3_value *v, std::int64_t &out)
{
    if (sqlite3_value_type(v) == SQLITE_INTEGER) {
        const std::int64_t p = sqlite3_value_int64(v);
        std::int64_t product = 0;
        // An integer product that overflows becomes a real in SQL.
        out = __builtin_mul_overflow(p, std::int64_t(10000), &product)
            ? roundedInteger(double(p) * 10000.0)
            : roundedInteger(double(product));
        return true;
    }
    if (sqlite3_value_type(v) == SQLITE_FLOAT) {
        out = roundedInteger(sqlite3_value_double(v) * 10000.0);
        return true;
    }
    return false;
}

void priceCheck(sqlite3_context *context, int, sqlite3_value **argv)
{
    sqlite3_value *preis = argv[0];
    sqlite3_value *auftrag = argv[4];
    if (sqlite3_value_type(preis) == SQLITE_NULL) {
        sqlite3_result_int(context, 0);
        return;
    }
    if (sqlite3_value_type(auftrag) == SQLITE_BLOB) {
        sqlite3_result_null(context);
        return;
    }
    if (sqlite3_value_type(auftrag) == SQLITE_TEXT) {
        const auto *text = reinterpret_cast<const char *>(sqlite3_value_text(auftrag));
        if (keepsOrderMarker(QUtf8StringView(text, sqlite3_value_bytes(auftrag)))) {
            sqlite3_result_int(context, 0);
            return;
        }
    }
    std::int64_t units = 0, menge = 0, pe = 0, vpe = 0;
    if (!priceUnits(preis, units) || !wholeNumber(argv[1], menge) || !wholeNumber(argv[2], pe)
        || !wholeNumber(argv[3], vpe)) {
        sqlite3_result_null(context);
        return;
    }
    const int filterM = sqlite3_value_int(argv[5]);
    const int filter100 = sqlite3_value_int(argv[6]);
    sqlite3_result_int(context, priceNeedsCheck(units, menge, pe, vpe, filterM, filter100));
}

} // namespace

bool addPriceCheckFunction(Database &db)
{
    sqlite3 *handle = SqliteStatement::handle(db);
    return handle
        && sqlite3_create_function_v2(handle, "korvo_price_check", 7,
                                      SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS,
                                      nullptr, priceCheck, nullptr, nullptr, nullptr)
        == SQLITE_OK;
}

} // namespace korvo::core
