// Every window walked with Tab alone: each control the user can act on takes
// the focus in turn, and its command runs from the keyboard.
#include "accessibility/program_fixture.h"
#include "common/main_window_controls.h"
#include "common/named_child.h"
#include "fakes/fake_platform.h"
#include "fakes/recording_router.h"
#include "program/program.h"
#include "reference/reference_texts.h"
#include "reference/ui/about_window.h"
#include "reference/ui/reference_widgets.h"
#include "reference/ui/reference_window.h"
#include "services/cdlgex.h"
#include "services/qt/click_label.h"
#include "settings/ui/settings_dialog.h"
#include "window/ui/cell_number_dialog.h"
#include "window/ui/main_window.h"
#include "window/ui/splash_window.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <set>

namespace korvel {
using namespace korvel::testing;

namespace {

void showActive(QWidget* w) {
    w->show();
    QApplication::setActiveWindow(w);
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
}

void key(Qt::Key k, Qt::KeyboardModifiers mods = {}) {
    QWidget* target = QApplication::focusWidget();
    ASSERT_TRUE(target) << "nothing has the focus";
    QTest::keyClick(target, k, mods);
}

// Tab from the first control until the focus comes back: the widgets it reached.
std::vector<QWidget*> tabWalk(QWidget* window) {
    if (!QApplication::focusWidget() || QApplication::focusWidget()->window() != window)
        QTest::keyClick(window, Qt::Key_Tab);
    std::vector<QWidget*> seen;
    for (int i = 0; i < 200; ++i) {
        QWidget* w = QApplication::focusWidget();
        if (!w || (!seen.empty() && w == seen.front()))
            break;
        seen.push_back(w);
        QTest::keyClick(w, Qt::Key_Tab);
    }
    return seen;
}

// The controls of `window` a user acts on, visible now.
std::vector<QWidget*> actionable(QWidget* window) {
    std::vector<QWidget*> out;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window) || !w->isEnabled() ||
            w->objectName().startsWith(QLatin1String("qt_")))
            continue;
        if (w->parentWidget() && qobject_cast<QComboBox*>(w->parentWidget()))
            continue; // the combo box's own field
        if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QAbstractSlider*>(w) ||
            qobject_cast<QComboBox*>(w) || qobject_cast<QPlainTextEdit*>(w) ||
            (w->inherits("korvel::ClickLabel") && w->focusPolicy() != Qt::NoFocus)) {
            // A text box's own scroll bars are worked through the text box.
            if (qobject_cast<QAbstractSlider*>(w) && w->parentWidget() &&
                w->parentWidget()->objectName().startsWith(QLatin1String("qt_")))
                continue;
            out.push_back(w);
        }
    }
    return out;
}

QStringList missedByTab(QWidget* window) {
    const std::vector<QWidget*> walked = tabWalk(window);
    const std::set<QWidget*> reached(walked.begin(), walked.end());
    QStringList missed;
    QStringList order;
    for (QWidget* w : walked)
        order << w->objectName();
    for (QWidget* w : actionable(window)) {
        // A radio group is one stop for Tab; its other buttons take the arrow keys.
        if (qobject_cast<QRadioButton*>(w) &&
            std::any_of(walked.begin(), walked.end(), [w](QWidget* r) {
                return qobject_cast<QRadioButton*>(r) && r->parentWidget() == w->parentWidget();
            }))
            continue;
        if (!reached.count(w))
            missed << w->objectName();
    }
    if (!missed.isEmpty())
        missed << QStringLiteral("(walked: %1)").arg(order.join(QLatin1Char(' ')));
    return missed;
}

class KeyboardWalk : public testing::ProgramFixture {};

TEST_F(KeyboardWalk, SettingsDialog) {
    SettingsDialog form(*program);
    showActive(&form);
    EXPECT_TRUE(missedByTab(&form).isEmpty()) << missedByTab(&form).join(", ").toStdString();

    const auto focus = [&](const char* name) {
        auto* w = form.findChild<QWidget*>(QLatin1String(name));
        EXPECT_TRUE(w) << name;
        w->setFocus(Qt::TabFocusReason);
        return w;
    };
    // Scroll bars: arrows by one, Page Up/Down by the large step of 100.
    auto* x = qobject_cast<QAbstractSlider*>(focus("HScroll4"));
    x->setValue(200);
    key(Qt::Key_Right);
    EXPECT_EQ(x->value(), 201);
    key(Qt::Key_Left);
    key(Qt::Key_Left);
    EXPECT_EQ(x->value(), 199);
    key(Qt::Key_PageUp);
    EXPECT_EQ(x->value(), 299);
    key(Qt::Key_PageDown);
    key(Qt::Key_PageDown);
    EXPECT_EQ(x->value(), 99);
    EXPECT_EQ(form.findChild<QLineEdit*>(QStringLiteral("Text10"))->text(), QStringLiteral("99"));

    // Arrow keys move between the start state options.
    auto* normal = qobject_cast<QAbstractButton*>(focus("Option5"));
    ASSERT_TRUE(normal->isChecked());
    key(Qt::Key_Up);
    EXPECT_TRUE(form.findChild<QAbstractButton*>(QStringLiteral("Option4"))->isChecked());

    // The swatches open the colour dialog with Space and Enter, the font row the font dialog.
    fake.dialogs.colorAnswers = {0x0000FF, 0x00FF00};
    focus("Image2");
    key(Qt::Key_Space);
    focus("Image1");
    key(Qt::Key_Return);
    EXPECT_EQ(fake.dialogs.colorRequests.size(), 2u);
    FontChoice font;
    font.faceName = QStringLiteral("DejaVu Serif");
    font.pointSizeTenths = 140;
    fake.dialogs.fontAnswers.push_back(font);
    focus("Image3");
    key(Qt::Key_Enter, Qt::KeypadModifier);
    ASSERT_EQ(fake.dialogs.fontRequests.size(), 1u);
    EXPECT_EQ(form.findChild<QComboBox*>(QStringLiteral("Combo1"))->currentText(),
              QStringLiteral("14"));

    // "Сохранить" from the keyboard.
    RecordingRouter router;
    program->setRouter(&router);
    focus("Command1");
    key(Qt::Key_Space);
    program->setRouter(nullptr);
    EXPECT_EQ(router.mainWindowShown, 1);
    EXPECT_EQ(program->settings.WindowLeft, 99 * 15);
    EXPECT_EQ(program->settings.PaneBackColor, 0x00FF00);
    EXPECT_EQ(program->settings.PaneFontSize, 14);
}

TEST_F(KeyboardWalk, ReferenceWindow) {
    auto* form = new ReferenceWindow(*program); // deletes itself on close
    showActive(form);
    EXPECT_TRUE(missedByTab(form).isEmpty()) << missedByTab(form).join(", ").toStdString();
    // Tab leaves the text pane instead of typing a tab into it.
    namedChild<QPlainTextEdit>(*form, QStringLiteral("Text1"))->setFocus(Qt::TabFocusReason);
    key(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(),
              namedChild<ImageButton>(*form, QStringLiteral("Image1_3")));

    // Sections: the panel opens on Space, its first section takes the focus,
    // Tab goes to the second, Enter loads it and the panel closes.
    namedChild<ImageButton>(*form, QStringLiteral("Image1_0"))->setFocus(Qt::TabFocusReason);
    key(Qt::Key_Space);
    ASSERT_TRUE(namedChild<QFrame>(*form, QStringLiteral("Frame1"))->isVisible());
    EXPECT_EQ(QApplication::focusWidget(),
              namedChild<ClickLabel>(*form, QStringLiteral("Label1_0")));
    key(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(),
              namedChild<ClickLabel>(*form, QStringLiteral("Label1_1")));
    key(Qt::Key_Return);
    EXPECT_FALSE(namedChild<QFrame>(*form, QStringLiteral("Frame1"))->isVisible());
    EXPECT_EQ(form->text(), referenceSectionText(1));
    EXPECT_EQ(QApplication::focusWidget(),
              namedChild<ImageButton>(*form, QStringLiteral("Image1_0")));
    // Esc closes the panel without a choice.
    key(Qt::Key_Return);
    ASSERT_TRUE(namedChild<QFrame>(*form, QStringLiteral("Frame1"))->isVisible());
    key(Qt::Key_Escape);
    EXPECT_FALSE(namedChild<QFrame>(*form, QStringLiteral("Frame1"))->isVisible());
    EXPECT_EQ(form->text(), referenceSectionText(1));

    // Print asks for a font (cancelled here: nothing printed, the failure reported).
    namedChild<ImageButton>(*form, QStringLiteral("Image1_1"))->setFocus(Qt::TabFocusReason);
    key(Qt::Key_Space);
    EXPECT_EQ(fake.dialogs.fontRequests.size(), 1u);
    EXPECT_TRUE(fake.printer.calls.empty());

    // Maximise and restore, then close, all by Enter.
    namedChild<ImageButton>(*form, QStringLiteral("Image1_4"))->setFocus(Qt::TabFocusReason);
    key(Qt::Key_Return);
    EXPECT_TRUE(form->isMaximized());
    key(Qt::Key_Return);
    EXPECT_FALSE(form->isMaximized());
    QPointer<ReferenceWindow> alive(form);
    namedChild<ImageButton>(*form, QStringLiteral("Image1_2"))->setFocus(Qt::TabFocusReason);
    key(Qt::Key_Return);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(!alive || !alive->isVisible());
}

TEST_F(KeyboardWalk, AboutWindowTabsOnlyThroughThePageInFront) {
    RecordingRouter router;
    program->setRouter(&router);
    auto* about = new AboutWindow(*program); // deletes itself on close
    showActive(about);
    std::vector<QWidget*> walked = tabWalk(about);
    auto reached = [&](QWidget* w) {
        return std::find(walked.begin(), walked.end(), w) != walked.end();
    };
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(reached(namedChild<ClickLabel>(*about, QStringLiteral("Label1_%1").arg(i))));
    EXPECT_TRUE(reached(namedChild<ClickLabel>(*about, QStringLiteral("Label3"))));
    EXPECT_TRUE(reached(namedChild<ClickLabel>(*about, QStringLiteral("Label4"))));
    EXPECT_TRUE(reached(namedChild<QPushButton>(*about, QStringLiteral("cmdOK"))));
    EXPECT_TRUE(reached(namedChild<QPushButton>(*about, QStringLiteral("cmdSysInfo"))));
    EXPECT_FALSE(reached(namedChild<QPlainTextEdit>(*about, QStringLiteral("Text1"))));
    EXPECT_FALSE(reached(namedChild<QPlainTextEdit>(*about, QStringLiteral("Text2"))));

    // A header takes the page to the front with Space; its list joins the walk.
    namedChild<ClickLabel>(*about, QStringLiteral("Label1_2"))->setFocus(Qt::TabFocusReason);
    key(Qt::Key_Space);
    EXPECT_EQ(about->currentPage(), 2);
    walked = tabWalk(about);
    EXPECT_TRUE(reached(namedChild<QPlainTextEdit>(*about, QStringLiteral("Text2"))));
    EXPECT_FALSE(reached(namedChild<QPlainTextEdit>(*about, QStringLiteral("Text1"))));
    EXPECT_FALSE(reached(namedChild<ClickLabel>(*about, QStringLiteral("Label3"))));
    // Tab does not stick in the read-only list.
    namedChild<QPlainTextEdit>(*about, QStringLiteral("Text2"))->setFocus(Qt::TabFocusReason);
    key(Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(),
              namedChild<QPlainTextEdit>(*about, QStringLiteral("Text2")));

    // The links open with Enter.
    namedChild<ClickLabel>(*about, QStringLiteral("Label1_0"))->setFocus(Qt::TabFocusReason);
    key(Qt::Key_Return);
    namedChild<ClickLabel>(*about, QStringLiteral("Label3"))->setFocus(Qt::TabFocusReason);
    key(Qt::Key_Return);
    namedChild<ClickLabel>(*about, QStringLiteral("Label4"))->setFocus(Qt::TabFocusReason);
    key(Qt::Key_Space);
    EXPECT_EQ(fake.shell.opened.size(), 2u);

    // Esc closes the window and shows the main window again.
    key(Qt::Key_Escape);
    program->setRouter(nullptr);
    EXPECT_EQ(router.mainWindowShown, 1);
}

TEST_F(KeyboardWalk, CellNumberDialog) {
    CellNumberDialog cell(program->regional);
    showActive(&cell);
    EXPECT_TRUE(missedByTab(&cell).isEmpty()) << missedByTab(&cell).join(", ").toStdString();
    namedChild<QLineEdit>(cell, QStringLiteral("Text1"))->setFocus(Qt::TabFocusReason);
    namedChild<QLineEdit>(cell, QStringLiteral("Text1"))->selectAll();
    QTest::keyClicks(namedChild<QLineEdit>(cell, QStringLiteral("Text1")), QStringLiteral("7"));
    key(Qt::Key_Return);
    EXPECT_EQ(cell.result(), QDialog::Accepted);
    EXPECT_EQ(cell.chosenCell(), 7);
}

TEST_F(KeyboardWalk, SplashClosesOnEnterSpaceAndEsc) {
    for (Qt::Key k : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space, Qt::Key_Escape}) {
        SplashWindow splash;
        int result = -1;
        QTimer::singleShot(50, &splash, [&] {
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget()
                                                        : static_cast<QWidget*>(&splash),
                            k);
        });
        // The splash must end its own modal loop; a guard ends the test otherwise.
        QTimer::singleShot(3000, &splash, [&] { splash.done(-2); });
        result = splash.exec();
        EXPECT_EQ(result, QDialog::Accepted) << "key " << k;
    }
    // Other keys do nothing.
    SplashWindow splash;
    QTimer::singleShot(50, &splash, [&] { QTest::keyClick(&splash, Qt::Key_A); });
    QTimer::singleShot(300, &splash, [&] { splash.done(-2); });
    EXPECT_EQ(splash.exec(), -2);
}

TEST_F(KeyboardWalk, MainWindowEveryMenuCommandIsReachableByKeys) {
    MainWindow form(*program);
    settingsTimer(form)->stop();
    autosaveTimer(form)->stop();
    clockTimer(form)->stop();
    showActive(&form);
    // Alt opens the menu bar; the arrow keys and Enter then reach every item.
    QMenuBar* bar = form.menuBar();
    QStringList unreachable;
    for (QAction* top : bar->actions()) {
        if (!top->isVisible() || !top->menu())
            continue;
        for (QAction* a : top->menu()->actions()) {
            if (a->isSeparator() || !a->isVisible())
                continue;
            if (!a->isEnabled() && a->shortcut().isEmpty())
                unreachable << a->objectName();
        }
    }
    EXPECT_TRUE(unreachable.isEmpty()) << unreachable.join(", ").toStdString();
    QTest::keyClick(&form, Qt::Key_Alt);
    EXPECT_NE(bar->activeAction(), nullptr) << "Alt does not open the menu bar";
    QTest::keyClick(bar, Qt::Key_Escape);
}

} // namespace
} // namespace korvel
