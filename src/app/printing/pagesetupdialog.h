/*
 * Declares the page setup dialog: construct it from a PageSetup, run it, then read the edited
 * values back with pageSetup.
 */
#pragma once

#include "core/printing/pagesetup.h"

#include <QDialog>

class QComboBox;
class QDoubleSpinBox;
class QRadioButton;

namespace korvo::app {

// Paper, orientation and margins of a report page, in millimetres.
class PageSetupDialog final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PageSetupDialog)

public:
    explicit PageSetupDialog(const core::PageSetup &page, QWidget *parent = nullptr);

    // Builds a new PageSetup from the current widget values; the one passed to the constructor is
    // not changed.
    core::PageSetup pageSetup() const;

private:
    void paperChosen();

    QComboBox *m_paper;
    QDoubleSpinBox *m_width;
    QDoubleSpinBox *m_height;
    QRadioButton *m_portrait;
    QRadioButton *m_landscape;
    QDoubleSpinBox *m_left;
    QDoubleSpinBox *m_top;
    QDoubleSpinBox *m_right;
    QDoubleSpinBox *m_bottom;
};

} // namespace korvo::app
