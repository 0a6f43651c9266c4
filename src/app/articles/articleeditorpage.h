#pragma once

#include "app/articles/articleviews.h"
#include "core/articles/articleeditor.h"
#include "core/shell/page.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class QAction;
class QComboBox;
class QGridLayout;
class QKeyEvent;
class QLayout;
class QMouseEvent;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QToolBar;
class QToolButton;

namespace korvo::core {
class Installation;
class Session;
class UserInterface;
} // namespace korvo::core

namespace korvo::app {

class AddressBook;
class FieldBinder;
class InformationWindow;
class OrderBox;
class PageHost;
class PickListPanel;

// The article editor: one article of the article cursor with its fields, the toolbar, the
// right-hand views (stock figures, units, technical data, memo, material issue), the pick
// lists, the supplier pick and lookup through the address pages, the link, the order box
// and the status line. The rules live in core::ArticleEditor; the page shows the record and
// passes the user's typing and commands on. The page is built in articleeditorpage.cpp,
// shows a record in articleeditordisplay.cpp and carries out its commands in
// articleeditorcommands.cpp; a FieldBinder ties the editors to the record's fields.
//
// Typing marks a field; its text reaches the record when the field is left and before any
// command, so that a text the field cannot take (letters in a number) is reported once, at
// Save, with the cursor put back into it.
class ArticleEditorPage final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ArticleEditorPage)

public:
    using View = ArticleViews::View;

    ArticleEditorPage(core::Installation &installation, core::Session &session,
                      core::UserInterface &ui, PageHost &host, QWidget *parent = nullptr);
    ~ArticleEditorPage() override;

    core::ArticleEditor &editor() { return *m_editor; }

    // The address pages for the supplier pick and lookup; without them both
    // are disabled.
    void setAddressBook(AddressBook *book);
    // "Drucken": prints the current article (the pending typing is written into the record
    // first). The command is enabled while a handler is set; an empty one disables it.
    void setPrintHandler(std::function<void()> handler);
    // "Entnahme" (and a code scanned into the order quantity) on an article with stock:
    // opens the withdrawal. Without a handler the toolbar command is disabled and a scanned
    // code is answered with a notice that withdrawal is not available yet.
    void setWithdrawalHandler(std::function<void()> handler);
    // "M-Liste": the loan history of the current article. Without a handler the command is
    // disabled.
    void setLoanHistoryHandler(std::function<void()> handler);
    // Opens the link text (the operating system's open action by default).
    void setLinkOpener(std::function<bool(const QString &)> opener)
    {
        m_openLink = std::move(opener);
    }
    // The information window for the price warning (a window of the page's own otherwise).
    void setInformationWindow(InformationWindow *window);

    // The host shows a page; showing this one fills it from the article cursor.
    void pageShown(core::Page page);

    // --- commands ------------------------------------------------------------------------
    void save();
    void cancel();
    void remove();
    void copyRemembered();
    void toggleUnits();
    void toggleTechnicalData();
    void toggleMemo();
    void print();
    void withdraw();
    // "M-Ausgabe", "Schliessen" and "zurück" of the material issue: a returned loan (both
    // dates filled) first goes into the history and the loan fields are emptied; then the
    // view opens or closes.
    void toggleIssue();
    // "Heutiges Datum einfügen" beside a loan date (Startdatum also empties Enddatum).
    void insertToday(const QString &field);
    void showLoanHistory();
    // The article was changed outside the editor (a withdrawal): its figures shown anew.
    void recordChangedOutside();
    void pickSupplier();
    void showSupplier();
    void openPickList(const QString &field);

    // --- for the window's tests and the main window ----------------------------------------
    View currentView() const;
    // The editor of a field by its name ("Artikel", "Preis", "Menge", "Memo", "Gruppe" ...).
    QWidget *fieldWidget(const QString &field) const;
    QLineEdit *lineEdit(const QString &field) const;
    QLabel *caption(const QString &field) const;
    QToolButton *command(const QString &name) const;
    QAction *pickButton(const QString &field) const;
    QAction *supplierPickButton() const { return m_supplierPick; }
    QToolButton *supplierIcon() const { return m_supplierIcon; }
    QPushButton *unitsButton() const { return m_unitsButton; }
    QLabel *statusLine() const { return m_status; }
    QLabel *lastOrderLabel() const { return m_lastOrder; }
    QLabel *priceCaption() const { return m_priceCaption; }
    QLabel *linkLabel() const { return m_link; }
    QLineEdit *linkEdit() const { return m_linkEdit; }
    QLabel *pictureLabel() const { return m_picture; }
    ArticleViews *views() const { return m_views; }
    OrderBox *orderBox() const { return m_orderBox; }
    PickListPanel *pickList() const { return m_pickList; }
    bool nextUnitsShown() const { return m_unitsNext; }
    QScrollArea *scrollArea() const { return m_scroll; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // Building the page (articleeditorpage.cpp).
    void buildToolBar();
    void buildFields(QGridLayout *grid);
    void buildViews();
    void buildScrolledForm();
    QLineEdit *addLineEdit(const QString &field, int maxLength = 0);
    void bindField(const QString &field, QLineEdit *edit);
    void bindField(const QString &field, QComboBox *combo);
    void bindField(const QString &field, QPlainTextEdit *memo);
    QToolButton *addCommand(const QString &name, const char *icon, bool later);
    bool handleKey(QObject *watched, const QKeyEvent *key);
    bool handleClick(QObject *watched, const QMouseEvent *mouse);
    void retranslate();

    // Showing the record (articleeditordisplay.cpp).
    void showRecord();
    void enableRecordCommands();
    void showStockOrIssue();
    void showNewOrStoredArticle();
    void fillMainGroups();
    void locateSupplierAddress();
    void placeCursor();
    void placeOrderBox();
    void loadFields();
    void applyRights();
    void applyCaptions();
    void applyLayout();
    void updatePriceCaption();
    void updateUnits();
    void updateStatusLine();
    void updateLink();
    void updatePicture();
    void updatePickButtons();
    void updateCopy();
    void updateWithdrawal();
    void labelDataEdits();
    void fillDataGroups();
    void clearPage();
    QString displayText(const QString &field) const;
    static QString storedText(const QString &field, const QString &text);
    void focusField(const QString &field);

    // Carrying out the commands (articleeditorcommands.cpp).
    // Writes every marked field; the first refusal is shown and gets the cursor.
    bool flush();
    // Shows a value as typed into a field and writes it; a refusal is shown.
    void putValue(const QString &field, const QString &value);
    void apply(const core::ArticleEditor::Outcome &outcome);
    void go(core::ArticleEditor::Next next);
    void orderEnter();
    void linkEntered();
    void pickEntry(const QString &field, const QString &value);
    void chooseDataGroup();
    void chooseQuantityUnit(int index);
    void choosePriceUnit(int priceUnit);

    core::Installation &m_installation;
    core::Session &m_session;
    core::UserInterface &m_ui;
    PageHost &m_host;
    std::unique_ptr<core::ArticleEditor> m_editor;
    QPointer<AddressBook> m_book;
    std::function<void()> m_print;
    std::function<void()> m_withdraw;
    std::function<void()> m_loanHistory;
    std::function<bool(const QString &)> m_openLink;
    QPointer<InformationWindow> m_information;
    InformationWindow *m_ownInformation = nullptr;

    QHash<QString, QLabel *> m_captions;
    QHash<QString, QToolButton *> m_commands;
    QHash<QString, QAction *> m_pickButtons;
    QToolBar *m_toolBar;
    QWidget *m_gap;
    QWidget *m_fieldArea;
    FieldBinder *m_fields;
    QScrollArea *m_scroll = nullptr;
    QAction *m_supplierPick = nullptr;
    QToolButton *m_supplierIcon = nullptr;
    QLabel *m_priceCaption = nullptr;
    QLabel *m_linkCaption = nullptr;
    QLabel *m_link = nullptr;
    QLineEdit *m_linkEdit = nullptr;
    QPushButton *m_unitsButton = nullptr;
    ArticleViews *m_views = nullptr;
    QLabel *m_lastOrderCaption = nullptr;
    QLabel *m_lastOrder = nullptr;
    QLabel *m_status = nullptr;
    QLabel *m_picture = nullptr;
    QWidget *m_orderPlace = nullptr;
    OrderBox *m_orderBox = nullptr;
    QPushButton *m_saveButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
    PickListPanel *m_pickList = nullptr;
    // The units command alternates: the units view next, or back to the stock figures.
    bool m_unitsNext = true;
    bool m_shown = false;
    // A loan went into the history while other changes were pending (see cancel()).
    bool m_loanEndedUnsaved = false;
};

} // namespace korvo::app
