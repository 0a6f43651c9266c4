/*
 * Checks how the navigation buttons and the group frame draw themselves by grabbing each widget
 * into an image and reading single pixels, comparing them with the theme's colours or with what
 * the Fusion style draws for a plain group box. The Fusion style is set once, before every test,
 * so the pictures do not depend on the platform's default style. Each button test puts the buttons
 * into a parent filled with the sidebar colour, so any part a button leaves unpainted shows that
 * colour. Data functions supply the button kind, its flags and the colours expected at two sample
 * points.
 */
#include "app/common/groupframe.h"
#include "app/shell/navigationbutton.h"
#include "app/shell/theme.h"

#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QStyleFactory>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace korvo;

namespace {

// Each call grabs the widget anew, so a read after a focus change shows the new state.
QColor pixel(QWidget &widget, QPoint at)
{
    return widget.grab().toImage().pixelColor(at);
}

// Pixels in which two pictures of the same size differ by more than a shade.
int differingPixels(const QImage &a, const QImage &b)
{
    // Assumes b is at least as large as a, because b is read at a's coordinates. Alpha is ignored,
    // and each colour channel may differ by 2: (10,10,10) against (12,12,10) counts as equal,
    // while (10,10,10) against (10,13,10) counts.
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y);
            const QColor q = b.pixelColor(x, y);
            if (std::abs(p.red() - q.red()) > 2 || std::abs(p.green() - q.green()) > 2
                || std::abs(p.blue() - q.blue()) > 2)
                ++count;
        }
    }
    return count;
}

} // namespace

// The widgets of the first window that draw themselves instead of through a style sheet
// or the style's pictures.
class TestNavigationParts : public QObject
{
    Q_OBJECT

private slots:
    // Fixing the style also fixes what the group frame is compared against.
    void initTestCase() { QApplication::setStyle(QStyleFactory::create(u"Fusion"_s)); }

    void buttonLook_data()
    {
        // A true selector makes the button a Kind::Selector, otherwise it is a Kind::Page.
        QTest::addColumn<bool>("selector");
        QTest::addColumn<bool>("current");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<QColor>("stripe");     // at the left edge, halfway down
        QTest::addColumn<QColor>("background"); // right of the text
        const QColor bar = app::theme::kSidebar;
        const QColor hover = app::theme::kSidebarHover;
        const QColor accent = app::theme::kAccent;
        QTest::newRow("plain") << false << false << false << bar << bar;
        // The current page shows the accent only in its stripe; the rest takes the hover colour.
        QTest::newRow("current page") << false << true << false << accent << hover;
        QTest::newRow("checked selector") << true << false << true << accent << accent;
        QTest::newRow("unchecked selector") << true << false << false << bar << bar;
        // Checking means nothing to a page button.
        QTest::newRow("checked page") << false << false << true << bar << bar;
    }

    // The bar's colours show through a plain button; the current page has the highlight
    // with the accent stripe, the checked panel selector the accent.
    void buttonLook()
    {
        QFETCH(bool, selector);
        QFETCH(bool, current);
        QFETCH(bool, checked);
        QFETCH(QColor, stripe);
        QFETCH(QColor, background);
        // The filled parent stands in for the sidebar, so a button that paints no background shows
        // the sidebar colour at both sample points.
        QWidget bar;
        QPalette colours = bar.palette();
        colours.setColor(QPalette::Window, app::theme::kSidebar);
        bar.setPalette(colours);
        bar.setAutoFillBackground(true);
        auto *button = new app::NavigationButton(selector ? app::NavigationButton::Kind::Selector
                                                          : app::NavigationButton::Kind::Page,
                                                 &bar);
        button->setText(u"Übersicht"_s);
        button->setCheckable(true);
        button->setChecked(checked);
        button->setCurrent(current);
        // The current state must also be readable as the "current" property.
        QCOMPARE(button->property("current").toBool(), current);
        auto *layout = new QVBoxLayout(&bar);
        layout->addWidget(button);
        bar.resize(200, 60);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        // The layout has to make the button taller than one line of text; otherwise the middle row
        // could fall outside the painted area.
        QVERIFY(button->height() > button->fontMetrics().height());
        // x = 1 lies in the stripe at the left edge, and width − 10 lies right of the short text
        // in a 200-pixel-wide bar.
        const int middle = button->height() / 2;
        QCOMPARE(pixel(*button, QPoint(1, middle)), stripe);
        QCOMPARE(pixel(*button, QPoint(button->width() - 10, middle)), background);
    }

    // Reached with the keyboard, a button shows a light frame; without the focus none.
    void buttonFocusFrame()
    {
        QWidget bar;
        QPalette colours = bar.palette();
        colours.setColor(QPalette::Window, app::theme::kSidebar);
        bar.setPalette(colours);
        bar.setAutoFillBackground(true);
        auto *layout = new QVBoxLayout(&bar);
        auto *first = new app::NavigationButton(app::NavigationButton::Kind::Page, &bar);
        auto *second = new app::NavigationButton(app::NavigationButton::Kind::Page, &bar);
        first->setText(u"Artikel suchen"_s);
        second->setText(u"neuer Artikel"_s);
        layout->addWidget(first);
        layout->addWidget(second);
        bar.resize(200, 100);
        bar.show();
        // Keyboard focus needs an active window, so this waits for activation and not just for
        // exposure.
        QVERIFY(QTest::qWaitForWindowActive(&bar));
        // TabFocusReason makes the focus count as reached by the keyboard, which is when the frame
        // is drawn on the top row.
        first->setFocus(Qt::TabFocusReason);
        QVERIFY(first->hasFocus());
        const QPoint topMiddle(first->width() / 2, 0);
        QCOMPARE(pixel(*first, topMiddle), QColor(0x7f, 0xb6, 0xea));
        QCOMPARE(pixel(*second, topMiddle), app::theme::kSidebar);
        // Tab moves the focus, so the frame has to leave the first button and appear on the
        // second.
        QTest::keyClick(&bar, Qt::Key_Tab);
        QVERIFY(second->hasFocus());
        QCOMPARE(pixel(*first, topMiddle), app::theme::kSidebar);
        QCOMPARE(pixel(*second, topMiddle), QColor(0x7f, 0xb6, 0xea));
    }

    // Enter presses a button as Space does, for the panel selectors as for the commands.
    void buttonTakesEnterAsSpace_data()
    {
        // Key and modifiers are stored as ints and cast back to their Qt types in the test.
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("clicks");
        QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier) << 1;
        QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier) << 1;
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << 1;
        // Return with Ctrl held must not press the button.
        QTest::newRow("Ctrl+Return is not") << int(Qt::Key_Return) << int(Qt::ControlModifier) << 0;
    }
    void buttonTakesEnterAsSpace()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, clicks);
        for (const auto kind :
             {app::NavigationButton::Kind::Page, app::NavigationButton::Kind::Selector}) {
            // Each kind is shown as its own top-level window, so the button itself gets focus and
            // the keys.
            app::NavigationButton button(kind);
            button.setText(u"Artikel suchen"_s);
            int clicked = 0;
            // Counts emissions of clicked; with the button as context the connection ends with it.
            connect(&button, &QToolButton::clicked, &button, [&clicked] { ++clicked; });
            button.show();
            QVERIFY(QTest::qWaitForWindowActive(&button));
            button.setFocus(Qt::TabFocusReason);
            QTest::keyClick(&button, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
            QCOMPARE(clicked, clicks);
        }
    }

    // The group frame draws what the Fusion style draws from its picture.
    void groupFrameLooksLikeFusion()
    {
        // The two boxes get the same title, content and fixed size, so their grabs can be compared
        // pixel by pixel.
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *fusion = new QGroupBox(u"zu bestellen:"_s, &window);
        auto *own = new app::GroupFrame(&window);
        own->setTitle(u"zu bestellen:"_s);
        // The cast gives the initializer list a single element type.
        for (QGroupBox *box : {fusion, static_cast<QGroupBox *>(own)}) {
            auto *inner = new QVBoxLayout(box);
            inner->addWidget(new QLabel(u"Inhalt"_s, box));
            box->setFixedSize(220, 120);
            layout->addWidget(box);
        }
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Both grabs are converted to one format, so the pixel comparison sees the same kind of
        // colour values.
        const QImage expected = fusion->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage drawn = own->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // Equal sizes are needed first, because differingPixels reads the second image at the
        // first one's coordinates.
        QCOMPARE(drawn.size(), expected.size());
        // Only the shading of the corners may differ: at most 3 × 3 pixels at each.
        QVERIFY2(differingPixels(drawn, expected) <= 4 * 9,
                 qPrintable(QString::number(differingPixels(drawn, expected))));
    }
};

// Creates the QApplication that the widget tests need and runs every private slot.
QTEST_MAIN(TestNavigationParts)
#include "tst_navigationparts.moc"
