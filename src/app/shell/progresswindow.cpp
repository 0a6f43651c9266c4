/*
 * A dialog with a label and a progress bar, range 0 to 2000 by default, sized in proportion to the
 * primary screen. setValue processes pending events except user input, so the window repaints
 * while the caller's loop holds the thread, and keys and clicks are not handled meanwhile.
 */
#include "app/shell/progresswindow.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QVBoxLayout>

namespace korvo::app {

namespace {
// Client size of the window as designed for a 640 x 480 screen.
constexpr int kDesignWidth = 300;
constexpr int kDesignHeight = 64;
} // namespace

ProgressWindow::ProgressWindow(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_label(new QLabel(this))
    , m_bar(new QProgressBar(this))
{
    m_bar->setRange(0, 2000);
    m_bar->setValue(0);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_label);
    layout->addWidget(m_bar);
    retranslate();
    fitToScreen();
}

void ProgressWindow::setMaximum(int maximum)
{
    m_bar->setMaximum(maximum);
}

int ProgressWindow::maximum() const
{
    return m_bar->maximum();
}

void ProgressWindow::setValue(int value)
{
    m_bar->setValue(value);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

int ProgressWindow::value() const
{
    return m_bar->value();
}

void ProgressWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void ProgressWindow::retranslate()
{
    setWindowTitle(tr("Bearbeiten von Datensätzen"));
    m_label->setText(tr("Bitte warten, die Datensätze werden bearbeitet..."));
}

void ProgressWindow::fitToScreen()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    // Without a primary screen the window is sized as for 640 x 480.
    const QSize size = screen ? screen->size() : QSize(640, 480);
    if (size == QSize(640, 480)) {
        resize(kDesignWidth, kDesignHeight);
        return;
    }
    // Scaled with integer division after multiplying. On 1280 x 1024 this gives 1280 * 300 / 640 =
    // 600 by 1024 * 64 / 480 = 136.
    resize(size.width() * kDesignWidth / 640, size.height() * kDesignHeight / 480);
}

} // namespace korvo::app
