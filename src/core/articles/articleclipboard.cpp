#include "core/articles/articleclipboard.h"
#include "core/shell/textfile.h"

#include "core/articles/articlemessages.h"
#include "core/data/cursor.h"
#include "core/data/record.h"
#include "core/shell/config.h"
#include "core/shell/shellmessages.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace korvo::core {

namespace {

QString cellText(const Record &article, QStringView field)
{
    return textfile::tabCell(article.text(field));
}

QString caption(const char *text)
{
    return QCoreApplication::translate("korvo::core::ArticleClipboard", text);
}

} // namespace

ArticleClipboard::Captions ArticleClipboard::Captions::current(const Config &config)
{
    Captions c;
    // The captions of the article editor's labels.
    c.bestand = caption(QT_TRANSLATE_NOOP("korvo::core::ArticleClipboard", "Bestand "));
    c.pe = u"PE"_s;
    c.artikel = caption(QT_TRANSLATE_NOOP("korvo::core::ArticleClipboard", "Artikel:"));
    c.bestellnummer = caption(QT_TRANSLATE_NOOP("korvo::core::ArticleClipboard", "Bestellnummer:"));
    c.lieferant = caption(QT_TRANSLATE_NOOP("korvo::core::ArticleClipboard", "Lieferant:"));
    c.feld9 = messages::fieldCaption(config.Feld9);
    c.feld6 = messages::fieldCaption(config.Feld6);
    c.feld7 = messages::fieldCaption(config.Feld7);
    c.feld8 = messages::fieldCaption(config.Feld8);
    c.feld10 = messages::fieldCaption(config.Feld10);
    c.preis = messages::priceColumn();
    c.wert = messages::valueColumn();
    return c;
}

ArticleClipboard::ArticleClipboard(Captions captions, QString decimalPoint)
    : m_captions(std::move(captions))
    , m_decimalPoint(std::move(decimalPoint))
{ }

QString ArticleClipboard::header() const
{
    const Captions &c = m_captions;
    const QStringList cells = {c.bestand, c.pe,    c.artikel, c.bestellnummer, c.feld9, c.lieferant,
                               c.feld6,   c.feld7, c.feld8,   c.feld10,        c.preis, c.wert};
    return cells.join(u'\t') + u'\r';
}

QString ArticleClipboard::amount(__int128 units) const
{
    // Round to hundredths (1 cent = 100 units), half away from zero.
    const bool negative = units < 0;
    __int128 magnitude = negative ? -units : units;
    const __int128 cents = (magnitude + 50) / 100;
    const qint64 whole = qint64(cents / 100);
    const int fraction = int(cents % 100);
    QString text =
        QString::number(whole) + m_decimalPoint + QString::number(fraction).rightJustified(2, u'0');
    if (negative && cents != 0)
        text.prepend(u'-');
    return text.rightJustified(5, u' ');
}

QString ArticleClipboard::line(const Record &article) const
{
    QString text;
    auto cell = [&text](const QString &value) { text += value + u'\t'; };

    cell(article.isNull(u"Bestand")
             ? u"0"_s
             : QString::number(article.integer(u"Bestand")).rightJustified(3, u' '));
    const qint64 be = article.integer(u"BE");
    cell(be == 1 ? messages::piecesCell() : be == 2 ? messages::metresCell() : QString());
    for (QStringView field : {u"Artikel", u"Bestnr", u"HFirma", u"LFirma", u"Bemerkung",
                              u"Lagerplatz", u"Maschine", u"Identnummer"}) {
        cell(cellText(article, field));
    }
    const bool noPrice = article.isNull(u"Preis");
    const __int128 preis = article.money(u"Preis").units();
    cell(noPrice ? u"0"_s : amount(preis));
    const qint64 pe = article.integer(u"PE");
    if (noPrice || article.isNull(u"Bestand") || article.isNull(u"PE") || pe == 0)
        cell(u"0"_s);
    else
        cell(amount(preis * article.integer(u"Bestand") / pe));
    return text + u'\r';
}

std::optional<QString> ArticleClipboard::text(Cursor &articles) const
{
    if (!articles.isOpen())
        return std::nullopt;
    QString result = header();
    const int n = articles.count();
    for (int i = 0; i < n; ++i) {
        const Record article = articles.recordAt(i);
        if (!article.isValid())
            return std::nullopt;
        result += line(article);
    }
    return result;
}

} // namespace korvo::core
