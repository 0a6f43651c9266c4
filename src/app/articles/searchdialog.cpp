/*
 * Runs the article search dialog over two stacked pages: a text page with one or two terms, and a
 * TechnicalSearchPage. The search itself is handed to core::ArticleSearch. Every showing goes
 * through prepare, which resets the session filter's technicalSearch flag, the boxes and the page.
 * toggleTechnicalPage switches the flag together with the page, and startSearch calls the text or
 * the technical search depending on which page is shown. Since no button is a default, the event
 * filter handles Enter and Escape in the term boxes. Failures are passed to
 * core::UserInterface::showWarning.
 */
#include "app/articles/searchdialog.h"

#include "app/articles/technicalsearchpage.h"
#include "core/articles/articlesearch.h"
#include "core/shell/session.h"
#include "core/shell/userinterface.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace korvo::app {

SearchDialog::SearchDialog(core::ArticleSearch &search, core::Database &db, core::UserInterface &ui,
                           QWidget *parent)
    : QDialog(parent)
    , m_search(search)
    , m_ui(ui)
    , m_pages(new QStackedWidget(this))
    , m_textHeader(new QLabel(this))
    , m_firstLabel(new QLabel(this))
    , m_first(new QLineEdit(this))
    , m_andButton(new QToolButton(this))
    , m_secondLabel(new QLabel(this))
    , m_second(new QLineEdit(this))
    , m_technical(new TechnicalSearchPage(db, this))
    , m_busy(new QLabel(this))
    , m_searchButton(new QPushButton(this))
    , m_cancelButton(new QPushButton(this))
    , m_technicalButton(new QPushButton(this))
{
    setObjectName(u"searchDialog"_s);
    setModal(true);

    QFont headerFont = m_textHeader->font();
    headerFont.setBold(true);
    headerFont.setPointSize(headerFont.pointSize() + 2);
    m_textHeader->setFont(headerFont);
    m_first->setObjectName(u"firstTerm"_s);
    m_second->setObjectName(u"secondTerm"_s);
    m_first->setMinimumWidth(320);
    m_andButton->setObjectName(u"andButton"_s);
    // In a button text each doubled ampersand is a literal ampersand rather than a shortcut
    // marker, hence four characters for two.
    m_andButton->setText(u"&&&&"_s); // shows "&&"
    // The filter on both term boxes handles Enter and Escape.
    m_first->installEventFilter(this);
    m_second->installEventFilter(this);

    auto *textPage = new QWidget(this);
    auto *grid = new QGridLayout(textPage);
    grid->addWidget(m_textHeader, 0, 0, 1, 3);
    grid->addWidget(m_firstLabel, 1, 0);
    grid->addWidget(m_first, 1, 1);
    grid->addWidget(m_andButton, 1, 2);
    grid->addWidget(m_secondLabel, 2, 0);
    grid->addWidget(m_second, 2, 1);
    // Row 3 takes the spare height, which keeps the term rows at the top.
    grid->setRowStretch(3, 1);
    // The second term keeps its room while hidden: showing it must not move the dialog.
    for (QWidget *w : {static_cast<QWidget *>(m_secondLabel), static_cast<QWidget *>(m_second)}) {
        QSizePolicy policy = w->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        w->setSizePolicy(policy);
    }
    m_pages->addWidget(textPage);
    m_pages->addWidget(m_technical);

    QFont busyFont = m_busy->font();
    busyFont.setBold(true);
    m_busy->setFont(busyFont);
    m_busy->setStyleSheet(u"color: #c0392b;"_s);

    // Enter is handled by the boxes themselves, never by a default button.
    for (QPushButton *b : {m_searchButton, m_cancelButton, m_technicalButton}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    m_searchButton->setObjectName(u"searchButton"_s);
    m_cancelButton->setObjectName(u"cancelButton"_s);
    m_technicalButton->setObjectName(u"technicalButton"_s);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_busy);
    buttons->addStretch();
    buttons->addWidget(m_technicalButton);
    buttons->addWidget(m_searchButton);
    buttons->addWidget(m_cancelButton);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_pages, 1);
    layout->addLayout(buttons);

    // Tab follows the screen: the terms, the technical data, then the buttons left to right.
    setTabOrder(m_first, m_andButton);
    setTabOrder(m_andButton, m_second);
    // The technical page's five value lists follow its group list, numbered 1 to 5 the way
    // valueList takes them.
    setTabOrder(m_second, m_technical->groupList());
    QWidget *previous = m_technical->groupList();
    for (int i = 1; i <= 5; ++i) {
        setTabOrder(previous, m_technical->valueList(i));
        previous = m_technical->valueList(i);
    }
    setTabOrder(previous, m_technicalButton);
    setTabOrder(m_technicalButton, m_searchButton);
    setTabOrder(m_searchButton, m_cancelButton);

    connect(m_andButton, &QToolButton::clicked, this, &SearchDialog::toggleSecondTerm);
    connect(m_searchButton, &QPushButton::clicked, this, &SearchDialog::startSearch);
    connect(m_cancelButton, &QPushButton::clicked, this, &SearchDialog::reject);
    connect(m_technicalButton, &QPushButton::clicked, this, &SearchDialog::toggleTechnicalPage);
    // Read errors from the technical page become warnings without closing the dialog.
    connect(m_technical, &TechnicalSearchPage::failed, this,
            [this](const QString &text) { m_ui.showWarning(text); });

    retranslate();
}

bool SearchDialog::secondTermVisible() const
{
    // Uses isHidden rather than isVisible, so the answer holds even before the dialog itself is
    // shown.
    return !m_second->isHidden();
}

bool SearchDialog::technicalPageShown() const
{
    return m_pages->currentWidget() == m_technical;
}

void SearchDialog::prepare()
{
    // Each opening starts as a text search, matching the text page shown below.
    m_search.session().filter().technicalSearch = false;
    setWindowTitle(m_search.session().programName());
    m_busy->hide();
    m_secondLabel->hide();
    m_second->hide();
    m_first->clear();
    m_second->clear();
    m_technical->clearValues();
    showPage(0);
    m_technicalButton->setText(tr("Technische Daten"));
    m_first->setFocus(Qt::OtherFocusReason);
    // Centres the dialog on the primary screen's free area; with no screen the dialog stays where
    // it is.
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - rect().center());
    }
}

void SearchDialog::showPage(int index)
{
    // The dialog is as large as the page it shows, not as the largest page.
    for (int i = 0; i < m_pages->count(); ++i) {
        // Ignored pages add nothing to the stack's size hint. For example, going back from the
        // taller technical page lets resize(sizeHint()) shrink the dialog.
        const QSizePolicy::Policy policy =
            i == index ? QSizePolicy::Preferred : QSizePolicy::Ignored;
        m_pages->widget(i)->setSizePolicy(policy, policy);
    }
    m_pages->setCurrentIndex(index);
    m_pages->updateGeometry();
    // The layout is activated first so that sizeHint already reflects the new page.
    layout()->activate();
    resize(sizeHint());
}

void SearchDialog::showEvent(QShowEvent *event)
{
    // prepare runs on every showing, so a reopened dialog never keeps the last terms or the last
    // page.
    prepare();
    QDialog::showEvent(event);
}

void SearchDialog::toggleSecondTerm()
{
    const bool show = !secondTermVisible();
    m_secondLabel->setVisible(show);
    m_second->setVisible(show);
    if (show) {
        // With the first box still empty the cursor goes there, matching the Enter rule of the
        // second box.
        if (m_first->text().isEmpty())
            m_first->setFocus(Qt::OtherFocusReason);
        else
            m_second->setFocus(Qt::OtherFocusReason);
    }
}

void SearchDialog::toggleTechnicalPage()
{
    if (technicalPageShown()) {
        // The text page searches the text again.
        m_search.session().filter().technicalSearch = false;
        showPage(0);
        m_technicalButton->setText(tr("Technische Daten"));
        m_first->setFocus(Qt::OtherFocusReason);
        return;
    }
    m_search.session().filter().technicalSearch = true;
    // On each switch the groups are read anew and the value lists emptied; fillGroups leaves no
    // group chosen.
    m_technical->fillGroups();
    m_technical->clearValues();
    showPage(m_pages->indexOf(m_technical));
    m_technicalButton->setText(tr("Textsuche"));
    m_technical->groupList()->setFocus(Qt::OtherFocusReason);
}

void SearchDialog::startSearch()
{
    m_busy->show();
    // The search runs synchronously inside this call, so repaint paints the label at once; a
    // queued update would only appear after the search.
    m_busy->repaint();
    if (technicalPageShown()) {
        // A failed technical search still closes the dialog once the warning is shown.
        if (!m_search.technicalSearch(m_technical->values()))
            m_ui.showWarning(m_search.lastError());
        accept();
        return;
    }
    // The second term is passed even while its box is hidden.
    const auto result = m_search.textSearch(m_first->text(), m_second->text());
    // A failure shows a warning and then closes the dialog, just as a success does.
    if (result == core::ArticleSearch::Terms::Failed) {
        m_ui.showWarning(m_search.lastError());
        accept();
        return;
    }
    // Only this outcome keeps the dialog open: the busy label goes away and the cursor returns to
    // the first term.
    if (result == core::ArticleSearch::Terms::OnlySpecials) {
        m_busy->hide();
        m_ui.showWarning(core::ArticleSearch::onlySpecialsMessage());
        m_first->setFocus(Qt::OtherFocusReason);
        return;
    }
    accept();
}

void SearchDialog::reject()
{
    // Cancel, Escape in a term box and closing the window all come here, so the search is marked
    // cancelled before the dialog closes.
    m_search.cancel();
    QDialog::reject();
}

bool SearchDialog::eventFilter(QObject *watched, QEvent *event)
{
    if ((watched == m_first || watched == m_second) && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Escape) {
            reject();
            return true;
        }
        // Enter is always consumed here, even when the first box has a filled second box beside it
        // and does nothing.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched == m_first) {
                if (!secondTermVisible())
                    startSearch();
                else if (m_second->text().isEmpty())
                    m_second->setFocus(Qt::OtherFocusReason);
            } else if (!m_first->text().isEmpty()) {
                startSearch();
            } else {
                m_first->setFocus(Qt::OtherFocusReason);
            }
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void SearchDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void SearchDialog::retranslate()
{
    m_textHeader->setText(tr(" Artikel suchen"));
    m_firstLabel->setText(tr("Suchbegriff"));
    m_secondLabel->setText(tr("2. Suchbegriff"));
    m_andButton->setToolTip(tr("2. Suchwort eingeben ( & Bedingung)"));
    m_busy->setText(tr("Suche läuft..."));
    m_searchButton->setText(tr("Suchen"));
    m_cancelButton->setText(tr("Abbrechen"));
    // The technical button's text follows the page shown, so a language change keeps it correct.
    m_technicalButton->setText(technicalPageShown() ? tr("Textsuche") : tr("Technische Daten"));
}

} // namespace korvo::app
