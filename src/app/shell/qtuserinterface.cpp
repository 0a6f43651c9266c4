/*
 * Implements core::UserInterface with Qt. Messages, yes/no questions and text input run as modal
 * dialogs over dialogParent(). Notices go to a RollupWindow made on first use. setBusy nests wait
 * cursors, counted in m_busyDepth. The destructor restores any wait cursors still pushed, so an
 * unbalanced setBusy(true) does not outlive the object.
 */
#include "app/shell/qtuserinterface.h"

#include "app/shell/rollupwindow.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>

namespace korvo::app {

namespace {

QMessageBox::Icon boxIcon(core::UserInterface::Icon icon)
{
    switch (icon) {
    case core::UserInterface::Icon::Information:
        return QMessageBox::Information;
    case core::UserInterface::Icon::Warning:
        return QMessageBox::Warning;
    case core::UserInterface::Icon::Critical:
        return QMessageBox::Critical;
    case core::UserInterface::Icon::Question:
        return QMessageBox::Question;
    case core::UserInterface::Icon::None:
        break;
    }
    // Icon::None, and any value not listed, gets no icon.
    return QMessageBox::NoIcon;
}

} // namespace

QWidget *QtUserInterface::dialogParent() const
{
    // Above the modal window the user works in, so that it stays in view behind the box.
    if (QWidget *modal = QApplication::activeModalWidget(); modal && modal->isVisible())
        return modal;
    return m_window;
}

QtUserInterface::QtUserInterface(QWidget *window)
    : m_window(window)
{ }

QtUserInterface::~QtUserInterface()
{
    while (m_busyDepth > 0) {
        QApplication::restoreOverrideCursor();
        --m_busyDepth;
    }
}

void QtUserInterface::showMessage(const QString &caption, const QString &text, Icon icon)
{
    QMessageBox box(boxIcon(icon), caption, text, QMessageBox::Ok, dialogParent());
    box.exec();
}

bool QtUserInterface::askYesNo(const QString &caption, const QString &text,
                               DefaultAnswer defaultAnswer)
{
    QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::Yes | QMessageBox::No,
                    dialogParent());
    box.setDefaultButton(defaultAnswer == DefaultAnswer::No ? QMessageBox::No : QMessageBox::Yes);
    // Any result other than Yes, such as closing the box, counts as no.
    return box.exec() == QMessageBox::Yes;
}

std::optional<QString> QtUserInterface::askText(const QString &caption, const QString &prompt,
                                                const QString &initial, bool password)
{
    QInputDialog dialog(dialogParent());
    dialog.setWindowTitle(caption);
    dialog.setLabelText(prompt);
    dialog.setTextEchoMode(password ? QLineEdit::Password : QLineEdit::Normal);
    if (password) // every typed character shows as '*'
        dialog.setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));
    dialog.setTextValue(initial);
    // The given text is selected, so typing replaces it.
    QTimer::singleShot(0, &dialog, [&dialog] {
        if (auto *edit = dialog.findChild<QLineEdit *>())
            edit->selectAll();
    });
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

void QtUserInterface::showNotice(const core::Notice &notice)
{
    rollup().showNotice(notice);
}

void QtUserInterface::hideNotice()
{
    // Nothing to hide until a notice has created the rollup.
    if (m_rollup)
        m_rollup->hideRollup();
}

void QtUserInterface::setBusy(bool busy)
{
    if (busy) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        ++m_busyDepth;
    } else if (m_busyDepth > 0) {
        QApplication::restoreOverrideCursor();
        --m_busyDepth;
    }
}

RollupWindow &QtUserInterface::rollup()
{
    // Owned here through the unique_ptr, with no parent widget.
    if (!m_rollup)
        m_rollup = std::make_unique<RollupWindow>();
    return *m_rollup;
}

} // namespace korvo::app
