#pragma once

#include <QHash>
#include <QWidget>

class QAction;
class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QToolBar;
class QToolButton;

namespace korvo::core {
class Cursor;
class Record;
} // namespace korvo::core

namespace korvo::app {

class AddressBook;

// The page "Adress": one address with all its fields, the notes and the category, and the
// tool bar "Speichern", "Abbrechen", "Kopieren", "Notizen löschen", "Alles löschen",
// "Email", "Homepage". The page edits a copy of the values; they reach the table only
// through "Speichern".
class AddressDetailPage final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AddressDetailPage)

public:
    explicit AddressDetailPage(AddressBook &book, QWidget *parent = nullptr);

    // Shows the cursor's current record (the record being edited, when it is).
    void load(const core::Cursor &addresses);
    // The values as they stand on the page, as a record of the address table.
    core::Record values(const core::Cursor &addresses) const;
    // Writes the page's values into the cursor's edit buffer (the cursor must be in edit
    // or insert state). False with the cursor's error when a value is refused.
    bool storeInto(core::Cursor &addresses) const;

    // The field editor of a table field ("Lieferant", "Email" ...), or nullptr.
    QLineEdit *field(const QString &name) const;
    QPlainTextEdit *notes() const { return m_memo; }
    // The category letter chosen ("H", "S", "K", "D"), empty for none.
    QString category() const;
    void setCategory(const QString &letter);
    QToolButton *button(const QString &objectName) const;

    // The page is being shown: fonts, and no control keeps the focus.
    void prepareShow();
    void focusFirma();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QLineEdit *addField(const QString &name);
    QToolButton *addTool(const QString &objectName, const char *icon);
    void setTabChain();
    void retranslate();
    void applyFonts();

    AddressBook &m_book;
    QToolBar *m_toolBar;
    QToolButton *m_backButton;
    QHash<QString, QLineEdit *> m_fields;
    QHash<QString, QToolButton *> m_tools;
    QList<QLabel *> m_labels;
    QLabel *m_firmaLabel;
    QLabel *m_strasseLabel;
    QLabel *m_plzOrtLabel;
    QLabel *m_telLabel;
    QLabel *m_faxLabel;
    QLabel *m_emailLabel;
    QLabel *m_kundennrLabel;
    QLabel *m_ansprechpLabel;
    QLabel *m_mobilLabel;
    QLabel *m_homepageLabel;
    QLabel *m_lieferantNrLabel;
    QGroupBox *m_categoryBox;
    QButtonGroup *m_categoryGroup;
    QGroupBox *m_memoBox;
    QPlainTextEdit *m_memo;
    QAction *m_mailAction = nullptr;
    QAction *m_homepageAction = nullptr;
};

} // namespace korvo::app
