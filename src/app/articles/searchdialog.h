#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QToolButton;

namespace korvo::core {
class ArticleSearch;
class Database;
class UserInterface;
} // namespace korvo::core

namespace korvo::app {

class TechnicalSearchPage;

// The article search dialog: the text page with the search term and, behind "&&", a second
// term that must occur as well, and the technical-data page. "Suchen" sets the session's
// filter state through ArticleSearch and closes the dialog; "Abbrechen", Escape and
// closing the window mark the search cancelled.
//
// Keys: Enter in the first box searches while the second box is hidden; with the second
// box shown it moves there when that box is empty (and does nothing when it is filled).
// Enter in the second box searches when the first box holds text, else goes to the first.
class SearchDialog final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SearchDialog)

public:
    SearchDialog(core::ArticleSearch &search, core::Database &db, core::UserInterface &ui,
                 QWidget *parent = nullptr);

    QLineEdit *firstTerm() const { return m_first; }
    QLineEdit *secondTerm() const { return m_second; }
    QToolButton *andButton() const { return m_andButton; }
    QPushButton *searchButton() const { return m_searchButton; }
    QPushButton *cancelButton() const { return m_cancelButton; }
    QPushButton *technicalButton() const { return m_technicalButton; }
    TechnicalSearchPage *technicalPage() const { return m_technical; }
    QLabel *busyLabel() const { return m_busy; }
    bool secondTermVisible() const;
    bool technicalPageShown() const;

    // What each opening starts with: text page, both boxes and the value lists empty,
    // the second box hidden, the cursor in the first box. Done when the dialog is shown.
    void prepare();
    // "&&": shows or hides the second box (hiding keeps its text, which still counts).
    void toggleSecondTerm();
    // "Technische Daten": to the technical-data page (its groups read anew), or back.
    void toggleTechnicalPage();
    // "Suchen". A term that normalises to nothing is refused with a message and the
    // dialog stays open.
    void startSearch();

    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    void showPage(int index);

    core::ArticleSearch &m_search;
    core::UserInterface &m_ui;
    QStackedWidget *m_pages;
    QLabel *m_textHeader;
    QLabel *m_firstLabel;
    QLineEdit *m_first;
    QToolButton *m_andButton;
    QLabel *m_secondLabel;
    QLineEdit *m_second;
    TechnicalSearchPage *m_technical;
    QLabel *m_busy;
    QPushButton *m_searchButton;
    QPushButton *m_cancelButton;
    QPushButton *m_technicalButton;
};

} // namespace korvo::app
