#pragma once

#include "core/data/keyedresult.h"

#include <QAbstractTableModel>
#include <QString>

namespace korvo::core {
class Config;
class Cursor;
} // namespace korvo::core

namespace korvo::app {

// The article grid of the hit list: the articles of a search result (rows = its keys, in
// its order), their records read by key as rows are shown, in 14 columns: the indicator
// column (the article cursor's current record) and Artikel, Bestnr, Gruppe, HFirma,
// LFirma, Bemerkung, Lagerplatz, Maschine, Identnummer, Preis (two decimals), Bestand,
// Besteller, Barcode. The headers of HFirma, Bemerkung, Lagerplatz, Maschine and
// Identnummer are the field captions of the settings. The issue list has two columns more,
// the borrower (ALwer) and the issue date (Startdatum); the stored layout never holds them.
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
        ColumnCount,
        // The issue list's own columns.
        ALwer = ColumnCount,
        Startdatum,
        IssueListColumnCount
    };

    ArticleGridModel(core::Cursor &articles, const core::Config &config, QObject *parent = nullptr);

    static QString fieldName(int column);

    // The list to show (a new search); a failed one shows no rows. The issue list adds the
    // borrower's and the issue date's columns.
    void setResult(core::KeyedResult result, bool issueList = false);
    bool isIssueList() const { return m_issueList; }
    const core::KeyedResult &result() const { return m_records.result(); }
    // The key of a row (-1 when there is none) and the row of a key (-1 when not listed).
    qint64 keyAt(int row) const { return m_records.keyAt(row); }
    int rowOf(qint64 key) const { return m_records.rowOf(key); }
    // The records are read again (they may have been edited); the rows stay.
    void reload();
    // What the grid says when it has no rows: why the list failed, or that the search found
    // nothing. Empty while there are rows.
    QString emptyText() const;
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
    mutable core::KeyedRecords m_records;
    int m_indicatorRow = -1;
    bool m_issueList = false;
};

} // namespace korvo::app
