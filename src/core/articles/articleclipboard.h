#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace korvo::core {

class Config;
class Cursor;
class Record;

// "In Zwischenablage kopieren": the articles of the current list as tab-separated text for
// a spreadsheet. Lines end with a carriage return alone; every cell of an article line is
// followed by a tab, the header's last cell directly by the carriage return.
//
// Header: "Bestand ", "PE", "Artikel:", "Bestellnummer:", Feld9, "Lieferant:", Feld6,
// Feld7, Feld8, Feld10, "Preis", "Wert" (in the current language).
// Article line: Bestand right-aligned in 3, the unit (" Stk" for BE 1, " m  " for BE 2,
// else empty), Artikel, Bestnr, HFirma, LFirma, Bemerkung, Lagerplatz, Maschine,
// Identnummer, Preis and the stock value Bestand x Preis / PE with two decimals
// right-aligned in 5 and the given decimal separator.
class ArticleClipboard final
{
public:
    struct Captions
    {
        QString bestand, pe, artikel, bestellnummer, feld9, lieferant, feld6, feld7, feld8, feld10,
            preis, wert;

        // The captions of the article editor and the settings, in the current language.
        static Captions current(const Config &config);
    };

    ArticleClipboard(Captions captions, QString decimalPoint);

    QString header() const;
    QString line(const Record &article) const;
    // The header and one line per article of the cursor's set, in its order. nullopt when
    // the cursor is closed or its records cannot be read.
    std::optional<QString> text(Cursor &articles) const;
    // The same for a set nobody changes meanwhile (a batch run), handed to `out` in pieces
    // as it is made: an unfiltered set is read in one forward pass in the cursor's order, not
    // by the keys the cursor holds. False when the cursor is closed or its records cannot
    // be read (what was handed on before stays handed on).
    bool writeInOnePass(Cursor &articles, const std::function<void(const QString &)> &out) const;

    // Two decimals of a value given in ten-thousandths, rounded half away from zero,
    // right-aligned in five characters (wider values in full).
    QString amount(__int128 tenThousandths) const;

private:
    // The positions of the fields a line shows, looked up once per layout.
    struct Columns
    {
        int bestand, be, pe, preis;
        int cells[8]; // Artikel ... Identnummer
        static Columns of(const Record &article);
    };
    QString line(const Record &article, const Columns &at) const;
    void appendLine(QString &text, const Record &article, const Columns &at) const;

    Captions m_captions;
    QString m_decimalPoint;
};

} // namespace korvo::core
