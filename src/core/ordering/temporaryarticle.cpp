#include "core/ordering/temporaryarticle.h"

#include "core/data/database.h"

using namespace Qt::StringLiterals;

namespace korvo::core {

namespace {

// Text cut to the width of a bank1 field, so that a long entry is stored rather than refused.
QString cut(Database &db, const QString &field, const QString &text)
{
    for (const FieldInfo &f : db.fields(u"bank1"_s)) {
        if (f.name.compare(field, Qt::CaseInsensitive) == 0)
            return f.width > 0 ? text.left(f.width) : text;
    }
    return text;
}

QVariant textOrNull(const QString &text)
{
    return text.isEmpty() ? QVariant() : QVariant(text);
}

} // namespace

TemporaryArticle parseTemporaryArticle(const TemporaryArticleInput &input)
{
    TemporaryArticle a;
    bool ok = false;
    const qint64 quantity = input.quantity.trimmed().toLongLong(&ok);
    a.quantity = ok ? quantity : 1;
    a.article = input.article;
    a.partNumber = input.partNumber;
    QString price = input.price.trimmed();
    price.replace(u',', u'.');
    const double value = price.toDouble(&ok);
    a.price = ok ? Money::fromDouble(value) : Money();
    a.quantityUnit = input.metres ? 2 : 1;
    a.priceUnit = input.perHundred ? 100 : 1;
    return a;
}

std::optional<bool> addTemporaryArticle(Database &db, const TemporaryArticle &article,
                                        const QString &supplier, const QDate &today)
{
    if (article.article.isEmpty())
        return false;
    const QString date = today.toString(Qt::ISODate);
    auto added = db.execChange(
        u"INSERT INTO bank1 (Menge, Auftrag, Bdatum, LDatum, Artikel, Bestnr, Preis,"
        " LFirma, BE, PE, VPE, LMenge, Nmenge, Mindest, Bestand)"
        " VALUES (?, 'xx', ?, ?, ?, ?, ?, ?, ?, ?, 1, 0, 0, 0, 0)"_s,
        {article.quantity, date, date, cut(db, u"Artikel"_s, article.article),
         textOrNull(cut(db, u"Bestnr"_s, article.partNumber)), article.price.toDouble(),
         textOrNull(cut(db, u"LFirma"_s, supplier)), article.quantityUnit, article.priceUnit});
    if (!added)
        return std::nullopt;
    return *added > 0;
}

} // namespace korvo::core
