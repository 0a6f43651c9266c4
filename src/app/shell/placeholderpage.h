#pragma once

#include <QWidget>

class QLabel;

namespace korvo::app {

// A page of the main window whose content a later version brings. It says so plainly.
class PlaceholderPage final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PlaceholderPage)

public:
    // heading: untranslated source text in the context "korvo::app::PlaceholderPage".
    PlaceholderPage(const char *heading, const QString &iconName, QWidget *parent = nullptr);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    const char *m_heading;
    QLabel *m_icon;
    QLabel *m_headingLabel;
    QLabel *m_text;
};

} // namespace korvo::app
