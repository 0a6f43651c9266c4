#pragma once

#include <QWidget>

#include <array>

class QComboBox;
class QLabel;

namespace korvo::core {
class Database;
}

namespace korvo::app {

// The technical-data page of the search dialog: a technical-data group ("Auswahl:"), the
// captions TD1..TD5 of that group and five value lists. Each list offers the values of
// Data1..Data5 among the group's articles that also carry the values already chosen in
// the other lists, so the lists narrow each other down.
class TechnicalSearchPage final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TechnicalSearchPage)

public:
    explicit TechnicalSearchPage(core::Database &db, QWidget *parent = nullptr);

    QComboBox *groupList() const { return m_group; }
    QComboBox *valueList(int i) const { return m_values.at(i - 1); } // 1..5
    QLabel *caption(int i) const { return m_captions.at(i - 1); }

    // Fills the group list from tdata (no group chosen).
    void fillGroups();
    // Empties the five value lists and their captions.
    void clearValues();
    // The chosen values, "" where none is chosen.
    std::array<QString, 5> values() const;

    // Choosing a group: captions from tdata, each list refilled with the group's values.
    void chooseGroup(const QString &group);
    // A list changed: every list without a choice is refilled with the values that go
    // together with the chosen ones.
    void refillOpenLists();

signals:
    // A database statement failed (the engine's text).
    void failed(const QString &text);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    void fill(int i, const QStringList &values);

    core::Database &m_db;
    QLabel *m_header;
    QLabel *m_groupLabel;
    QComboBox *m_group;
    std::array<QLabel *, 5> m_captions;
    std::array<QComboBox *, 5> m_values;
    QString m_currentGroup;
};

} // namespace korvo::app
