/*
 * Builds the order box's three rows inside a content widget, then moves the whole box by changing
 * its geometry. The box's rectangle is the normal rectangle with its top raised by an offset, so
 * the box grows upward while its bottom stays fixed, and the content stays bottom-aligned inside
 * it. Sliding open steps through the offsets from core::articlerules::orderBoxSlideOffsets, one
 * per timer tick. restore and setAlwaysOpen jump straight back to offset zero. No offset shows
 * until the page has called setNormalGeometry.
 */
#include "app/articles/orderbox.h"

#include "core/articles/articlerules.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace korvo::app {

namespace {
// Padding on every side of the grid; normalHeight counts it twice, once for the top and once for
// the bottom.
constexpr int kMargin = 6;
}

OrderBox::OrderBox(QWidget *parent)
    : QFrame(parent)
    , m_content(new QWidget(this))
    , m_quantityLabel(new QLabel(m_content))
    , m_ordererLabel(new QLabel(m_content))
    , m_costCentreLabel(new QLabel(m_content))
    , m_quantity(new QLineEdit(m_content))
    , m_orderer(new QLineEdit(m_content))
    , m_costCentre(new QLineEdit(m_content))
    , m_unit(new QLabel(m_content))
{
    setObjectName(u"orderBox"_s);
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    setStyleSheet(
        u"#orderBox { background: #fff8e1; border: 1px solid #e0c97f; border-radius: 4px; }"_s);

    m_quantity->setObjectName(u"Menge"_s);
    m_orderer->setObjectName(u"Besteller"_s);
    m_costCentre->setObjectName(u"KST"_s);
    m_unit->setObjectName(u"unitCaption"_s);
    m_unit->setCursor(Qt::PointingHandCursor);
    // The filter turns a left-button release on the caption into unitCaptionClicked.
    m_unit->installEventFilter(this);
    m_quantity->setMaximumWidth(140);

    // The quantity row is the last, so that it is the one the closed box shows.
    auto *grid = new QGridLayout(m_content);
    grid->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    grid->addWidget(m_ordererLabel, 0, 0);
    grid->addWidget(m_orderer, 0, 1, 1, 2);
    grid->addWidget(m_costCentreLabel, 1, 0);
    grid->addWidget(m_costCentre, 1, 1, 1, 2);
    grid->addWidget(m_quantityLabel, 2, 0);
    grid->addWidget(m_quantity, 2, 1);
    grid->addWidget(m_unit, 2, 2);
    grid->setColumnStretch(2, 1);

    // The timer only drives nextStep; it runs from slideOpen until the last offset has been
    // applied.
    m_timer.setInterval(kStepMs);
    connect(&m_timer, &QTimer::timeout, this, &OrderBox::nextStep);
    retranslate();
}

int OrderBox::normalHeight() const
{
    // The quantity edit's height plus the top and bottom margins, e.g. 24 + 2 × 6 = 36, which is
    // just enough for the bottom row.
    return m_quantity->sizeHint().height() + 2 * kMargin;
}

void OrderBox::setNormalGeometry(const QRect &rect)
{
    m_normal = rect;
    applyOffset(m_offset);
}

int OrderBox::fullOffset() const
{
    const QList<int> steps = core::articlerules::orderBoxSlideOffsets(normalHeight());
    // The last offset is the full rise; an empty step list gives 0, so openHeight falls back to
    // normalHeight.
    return steps.isEmpty() ? 0 : steps.last();
}

int OrderBox::openHeight() const
{
    return normalHeight() + fullOffset();
}

void OrderBox::setAlwaysOpen(bool open)
{
    m_alwaysOpen = open;
    m_timer.stop();
    applyOffset(0);
}

void OrderBox::slideOpen()
{
    // Returns while already sliding or raised, so a repeated call never restarts the slide from
    // the bottom.
    if (m_alwaysOpen || m_timer.isActive() || m_offset > 0)
        return;
    m_steps = core::articlerules::orderBoxSlideOffsets(normalHeight());
    m_step = 0;
    if (!m_steps.isEmpty())
        m_timer.start();
}

void OrderBox::nextStep()
{
    // Guards against a tick that arrives after the list has run out.
    if (m_step >= m_steps.size()) {
        m_timer.stop();
        return;
    }
    applyOffset(m_steps.at(m_step++));
    // Stops right after the last offset, so isSliding turns false as soon as the box is fully
    // open.
    if (m_step >= m_steps.size())
        m_timer.stop();
}

void OrderBox::restore()
{
    if (m_alwaysOpen)
        return;
    m_timer.stop();
    applyOffset(0);
}

void OrderBox::applyOffset(int offset)
{
    m_offset = offset;
    // The offset is stored even without a normal rectangle, so setNormalGeometry can apply it
    // later.
    if (m_normal.isNull())
        return;
    setGeometry(m_normal.adjusted(0, -offset, 0, 0));
    // Raised so the grown box covers the fields it slides over.
    raise();
}

void OrderBox::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    // The contents keep their full height and stay at the bottom; the box shows as much
    // of them as its height allows.
    const int contentHeight = std::max(m_content->sizeHint().height(), height());
    // With a content hint of 100 and a box height of 36, the content sits at y = 36 - 100 = -64.
    // The two upper rows then lie above the visible area and only the quantity row shows.
    m_content->setGeometry(0, height() - contentHeight, width(), contentHeight);
}

bool OrderBox::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_unit && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        emit unitCaptionClicked();
        // Consumed so the label does nothing more with the release.
        return true;
    }
    return QFrame::eventFilter(watched, event);
}

void OrderBox::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QFrame::changeEvent(event);
}

void OrderBox::retranslate()
{
    m_quantityLabel->setText(tr("Bestellmenge"));
    m_ordererLabel->setText(tr("Besteller:"));
    m_costCentreLabel->setText(tr("KST:"));
    m_unit->setToolTip(tr("Einheiten"));
}

} // namespace korvo::app
