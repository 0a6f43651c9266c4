#pragma once

#include <QDate>
#include <QHash>
#include <QList>
#include <QStackedWidget>

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace korvo::app {

// The right-hand views of the article editor, one visible at a time: the stock figures
// ("Bestandsführung"), the units ("Mengeneinheit", "Preis pro"), the technical data, the
// memo ("Beschreibung") and the material issue of a lent article. The views hold the
// controls; the editor page binds them to the record.
class ArticleViews final : public QStackedWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ArticleViews)

public:
    enum class View {
        Stock,
        Units,
        TechnicalData,
        Memo,
        Issue
    };

    // The stock figures, in their order on the view.
    static const QStringList &stockFields();

    explicit ArticleViews(QWidget *parent = nullptr);

    void showView(View view);
    View currentView() const;
    // The view a control lies on; Stock for a control of none.
    View viewOf(const QWidget *control) const;

    QLineEdit *stockEdit(const QString &field) const { return m_stockEdits.value(field); }
    QLabel *stockCaption(const QString &field) const { return m_stockCaptions.value(field); }

    QComboBox *unitCombo() const { return m_unitCombo; }
    QGroupBox *priceUnitBox() const { return m_priceUnitBox; }
    QButtonGroup *priceUnits() const { return m_priceUnits; }
    QRadioButton *perPiece() const { return m_perPiece; }
    QRadioButton *perHundred() const { return m_perHundred; }

    QComboBox *dataGroup() const { return m_dataGroup; }
    // i from 0 to 4 for Data1..Data5.
    QLineEdit *dataEdit(int i) const { return m_dataEdits.value(i); }
    QLabel *dataCaption(int i) const { return m_dataCaptions.value(i); }

    QPlainTextEdit *memo() const { return m_memo; }

    // The material issue: the loan fields (Startdatum, ALwer, Enddatum), the buttons that
    // put today's date into either date, and "Schliessen" / "zurück" that close the view.
    QLineEdit *issueEdit(const QString &field) const { return m_issueEdits.value(field); }
    QToolButton *issuedTodayButton() const { return m_issuedToday; }
    QToolButton *returnedTodayButton() const { return m_returnedToday; }
    QPushButton *issueCloseButton() const { return m_issueClose; }
    QPushButton *issueBackButton() const { return m_issueBack; }
    static const QStringList &issueFields();

protected:
    void changeEvent(QEvent *event) override;

private:
    void buildStock();
    void buildUnits();
    void buildTechnicalData();
    void buildMemo();
    void buildIssue();
    void retranslate();

    QGroupBox *m_stockBox = nullptr;
    QHash<QString, QLineEdit *> m_stockEdits;
    QHash<QString, QLabel *> m_stockCaptions;

    QGroupBox *m_unitBox = nullptr;
    QLabel *m_unitLabel = nullptr;
    QComboBox *m_unitCombo = nullptr;
    QGroupBox *m_priceUnitBox = nullptr;
    QButtonGroup *m_priceUnits = nullptr;
    QRadioButton *m_perPiece = nullptr;
    QRadioButton *m_perHundred = nullptr;

    QGroupBox *m_techBox = nullptr;
    QLabel *m_techTitle = nullptr;
    QLabel *m_dataGroupLabel = nullptr;
    QComboBox *m_dataGroup = nullptr;
    QList<QLineEdit *> m_dataEdits;
    QList<QLabel *> m_dataCaptions;

    QGroupBox *m_memoBox = nullptr;
    QPlainTextEdit *m_memo = nullptr;

    QGroupBox *m_issueBox = nullptr;
    QLabel *m_issueStartCaption = nullptr;
    QGroupBox *m_issueNameBox = nullptr;
    QLabel *m_issueEndCaption = nullptr;
    QHash<QString, QLineEdit *> m_issueEdits;
    QToolButton *m_issuedToday = nullptr;
    QToolButton *m_returnedToday = nullptr;
    QPushButton *m_issueClose = nullptr;
    QPushButton *m_issueBack = nullptr;
};

} // namespace korvo::app
