#pragma once

#include <QAbstractTableModel>
#include <QString>

namespace korvo::core {
class Config;
class Cursor;
} // namespace korvo::core

namespace korvo::app {

// The article grid of the hit list: the records of the article cursor (its order and
// filter), read on demand, in 14 columns: the indicator column (the cursor's current
// record) and Artikel, Bestnr, Gruppe, HFirma, LFirma, Bemerkung, Lagerplatz, Maschine,
// Identnummer, Preis (two decimals), Bestand, Besteller, Barcode. The headers of HFirma,
// Bemerkung, Lagerplatz, Maschine and Identnummer are the field captions of the settings.
class ArticleGridModel final : public QAbstractTableModel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ArticleGridModel)

public:
    enum Column {
        Indicator,
        Artikel,
        Bestnr,
        Gruppe,
        HFirma,
        LFirma,
        Bemerkung,
        Lagerplatz,
        Maschine,
        Identnummer,
        Preis,
        Bestand,
        Besteller,
        Barcode,
        ColumnCount
    };

    ArticleGridModel(core::Cursor &articles, const core::Config &config, QObject *parent = nullptr);

    static QString fieldName(int column);

    // Reads the cursor's set again (a new search, a refreshed list).
    void reload();
    // The settings' captions changed (or the language): the headers are read again.
    void refreshHeaders();
    // The cursor's current record moved: the indicator follows.
    void currentChanged();

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    core::Cursor &m_articles;
    const core::Config &m_config;
    int m_rows = 0;
    int m_indicatorRow = -1;
};

} // namespace korvo::app
