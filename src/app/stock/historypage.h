#pragma once

#include <QDate>
#include <QList>
#include <QWidget>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace korvo::app {

// The page "Historie": the loans of one article that have ended (historie), with the
// article's name and manufacturer above them; "zurück" returns to the article editor.
class HistoryPage final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HistoryPage)

public:
    struct Loan
    {
        QDate issued;   // Startdatum
        QDate returned; // Enddatum
        QString person; // Name
    };

    explicit HistoryPage(QWidget *parent = nullptr);

    void setArticle(const QString &name, const QString &manufacturer);
    void setLoans(const QList<Loan> &loans);

    QLineEdit *articleEdit() const { return m_article; }
    QLineEdit *manufacturerEdit() const { return m_manufacturer; }
    QTableWidget *grid() const { return m_grid; }
    QPushButton *backButton() const { return m_back; }

signals:
    void backRequested();

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    QLabel *m_articleCaption;
    QLineEdit *m_article;
    QLineEdit *m_manufacturer;
    QGroupBox *m_group;
    QTableWidget *m_grid;
    QPushButton *m_back;
};

} // namespace korvo::app
