#pragma once

#include "core/data/money.h"

#include <QDate>
#include <QString>

#include <optional>

namespace korvo::core {

class Database;

// What the dialog "Artikel ohne Datenbank bestellen" was given, as typed.
struct TemporaryArticleInput
{
    QString quantity;
    QString article;
    QString partNumber;
    QString price;
    bool metres = false;     // unit "m" instead of "Stk"
    bool perHundred = false; // price "/100" instead of "/Stk"
};

// An article without a record for one order: the "xx" record of bank1.
struct TemporaryArticle
{
    qint64 quantity = 1; // Menge: 1 when the text is not a whole number
    QString article;
    QString partNumber;
    Money price;             // Preis: commas read as points, 0 when not a number
    qint64 quantityUnit = 1; // BE: 2 for metres
    qint64 priceUnit = 1;    // PE: 100 for a price per hundred
};

TemporaryArticle parseTemporaryArticle(const TemporaryArticleInput &input);
// Why the dialog cannot take the input: a whole-number quantity outside 1 … the largest
// stored quantity, or a price beyond what the database stores. Nothing when it can (a text
// that is not a number is no problem: it is read as the rule says).
std::optional<QString> temporaryArticleProblem(const TemporaryArticleInput &input);

// Appends the "xx" record for the supplier of the order: true when added, false when the
// article text is empty (nothing is added), nothing (Database::lastError) when it cannot be
// written. The next executed order, at whatever supplier, deletes it.
std::optional<bool> addTemporaryArticle(Database &db, const TemporaryArticle &article,
                                        const QString &supplier, const QDate &today);

} // namespace korvo::core
