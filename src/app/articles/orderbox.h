#pragma once

#include <QFrame>
#include <QList>
#include <QRect>
#include <QTimer>

class QLabel;
class QLineEdit;

namespace korvo::app {

// The order box of the article editor: "Bestellmenge" with the unit caption, "Besteller:"
// and "KST:". Its normal place shows only the quantity row; it can slide up over the
// fields above it (growing as it goes, its bottom fixed) to show orderer and cost centre,
// and slide back. The page places it over a placeholder of its layout.
class OrderBox final : public QFrame
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(OrderBox)

public:
    static constexpr int kStepMs = 12;

    explicit OrderBox(QWidget *parent);

    QLineEdit *quantity() const { return m_quantity; }
    QLineEdit *orderer() const { return m_orderer; }
    QLineEdit *costCentre() const { return m_costCentre; }
    QLabel *unitCaption() const { return m_unit; }

    // The height that shows the quantity row alone, and the height of the open box.
    int normalHeight() const;
    int openHeight() const;
    // Where the closed box sits (its bottom stays there while it slides).
    void setNormalGeometry(const QRect &rect);
    QRect normalGeometry() const { return m_normal; }

    // No sliding: the page gives the box its open height from the start (used without
    // access control).
    void setAlwaysOpen(bool open);
    bool alwaysOpen() const { return m_alwaysOpen; }

    // Slides up step by step (nothing when already open or sliding).
    void slideOpen();
    // Back to the normal place and height at once.
    void restore();
    // How far the top stands above its normal top.
    int offset() const { return m_offset; }
    bool isSliding() const { return m_timer.isActive(); }

signals:
    void unitCaptionClicked();

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void applyOffset(int offset);
    int fullOffset() const;
    void nextStep();
    void retranslate();

    QWidget *m_content;
    QLabel *m_quantityLabel;
    QLabel *m_ordererLabel;
    QLabel *m_costCentreLabel;
    QLineEdit *m_quantity;
    QLineEdit *m_orderer;
    QLineEdit *m_costCentre;
    QLabel *m_unit;
    QRect m_normal;
    QList<int> m_steps;
    int m_step = 0;
    int m_offset = 0;
    bool m_alwaysOpen = false;
    QTimer m_timer;
};

} // namespace korvo::app
