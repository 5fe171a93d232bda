// What a screen reader learns of each window: every control has a name, the
// controls the windows draw themselves are push buttons, page tabs or links
// with a press action, and what is out of sight is not reported as showing.
#include "accessibility/program_fixture.h"
#include "common/main_window_controls.h"
#include "common/named_child.h"
#include "fakes/fake_platform.h"
#include "fakes/recording_router.h"
#include "program/program.h"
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
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace korvel {
using namespace korvel::testing;

namespace {

// Null when Qt has no interface for the object. spokenName and expectPushButtonWithPress check for
// that, while press and the direct state and role checks need a real one. Qt owns the interface,
// so no caller deletes it.
QAccessibleInterface* accessible(QObject* o) {
    return QAccessible::queryAccessibleInterface(o);
}

// An object without an interface yields an empty name, so unnamedControls reports it like a
// control whose name is blank.
QString spokenName(QObject* o) {
    QAccessibleInterface* iface = accessible(o);
    return iface ? iface->text(QAccessible::Name) : QString();
}

// The controls a user can reach: what must be named.
bool isControl(QWidget* w) {
    // Qt gives this prefix to helper widgets it creates inside its own controls, such as a text
    // box's viewport.
    if (w->objectName().startsWith(QLatin1String("qt_")))
        return false;
    // Matched through the meta-object by its full class name, so renaming the class or its
    // namespace would drop these labels from the check without a compile error. A label that
    // refuses the focus counts as plain text and needs no name here.
    if (w->inherits("korvel::ClickLabel"))
        return w->focusPolicy() != Qt::NoFocus;
    return qobject_cast<QAbstractButton*>(w) || qobject_cast<QPlainTextEdit*>(w) ||
           qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) ||
           qobject_cast<QAbstractSlider*>(w);
}

// Returns one "objectName (class)" entry per control without a name, so an empty list is a pass.
// The tests call it a second time inside the failure message, which gtest evaluates only when the
// expectation fails.
QStringList unnamedControls(QWidget* window) {
    // The window stays shown after the return. Later checks lean on this: a child's isVisible() is
    // false while its window is hidden.
    window->show();
    QStringList missing;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        // Scroll bars and the line edit inside a composite control belong to it.
        if (w->parentWidget() &&
            (w->parentWidget()->objectName().startsWith(QLatin1String("qt_")) ||
             qobject_cast<QComboBox*>(w->parentWidget())))
            continue;
        // Trimming makes a name of nothing but spaces count as missing.
        if (isControl(w) && spokenName(w).trimmed().isEmpty())
            missing << QStringLiteral("%1 (%2)").arg(w->objectName(), w->metaObject()->className());
    }
    return missing;
}

// The ASSERT lines leave only this helper, not the calling test, which goes on to its next check.
// `what` tells the failures apart when a loop calls this for several controls.
void expectPushButtonWithPress(QObject* o, const char* what) {
    QAccessibleInterface* iface = accessible(o);
    ASSERT_TRUE(iface) << what;
    EXPECT_EQ(iface->role(), QAccessible::Button) << what;
    ASSERT_TRUE(iface->actionInterface()) << what;
    EXPECT_TRUE(
        iface->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()))
        << what;
    EXPECT_TRUE(iface->state().focusable) << what;
}

// Works the control through its accessibility action rather than a mouse event, so it proves that
// the advertised action really does something. The wait keeps the event loop running, so the
// effects can be checked as soon as this returns.
void press(QObject* o) {
    accessible(o)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // A button's press action clicks after a short animation.
    QTest::qWait(250);
}

// Each test gets a new program, fake platform and temporary folder, so request counts start from
// zero and a saved path does not carry over.
class ScreenReader : public testing::ProgramFixture {};

TEST_F(ScreenReader, MainWindowPanesMenuItemsAndCaption) {
    MainWindow form(*program);
    EXPECT_TRUE(unnamedControls(&form).isEmpty())
        << unnamedControls(&form).join(", ").toStdString();
    auto* text1 = form.findChild<QPlainTextEdit*>(QStringLiteral("Text1"));
    auto* text2 = form.findChild<QPlainTextEdit*>(QStringLiteral("Text2"));
    ASSERT_TRUE(text1 && text2);
    EXPECT_EQ(spokenName(text1), QStringLiteral("Главное окно"));
    EXPECT_EQ(spokenName(text2), QStringLiteral("Окно результатов вычислений"));

    // The date item is captioned by the first clock tick.
    if (auto* timer3 = form.findChild<QTimer*>(QStringLiteral("Timer3")))
        QMetaObject::invokeMethod(timer3, "timeout");
    // Collected first and checked once, so a failure lists every uncaptioned item instead of
    // stopping at one.
    QStringList unnamed;
    for (QAction* a : form.findChildren<QAction*>()) {
        // Separators carry no command, and an action with a menu only opens its submenu, so
        // neither is checked.
        if (a->isSeparator() || a->menu())
            continue;
        if (a->text().trimmed().isEmpty())
            unnamed << a->objectName();
    }
    EXPECT_TRUE(unnamed.isEmpty()) << unnamed.join(", ").toStdString();

    // The autosave banner waits hidden, not merely covered.
    ASSERT_TRUE(savingBanner(form));
    // The form itself is already shown by unnamedControls, so this state comes from the banner and
    // not from a hidden window.
    EXPECT_TRUE(accessible(savingBanner(form))->state().invisible);

    // The window's name follows its caption after "Сохранить как", and neither
    // reads out the padding of the stored path field.
    EXPECT_EQ(spokenName(&form), QStringLiteral("Калькулятор - без названия"));
    const QString file = QDir(dir.path()).filePath(QStringLiteral("итоги.txt"));
    // The answer has to be queued before the trigger, because trigger() runs the command at once
    // and the fake dialog takes its reply from this list.
    fake.dialogs.saveAnswers.push_back(file);
    auto* saveAs = form.findChild<QAction*>(QStringLiteral("mnusaveas"));
    ASSERT_TRUE(saveAs);
    saveAs->trigger();
    // The caption holds the full path, not just the file name.
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Калькулятор - ") + file);
    EXPECT_EQ(spokenName(&form), form.windowTitle());
}

TEST_F(ScreenReader, SettingsDialogNamesItsControlsAndItsButtonsPress) {
    SettingsDialog settings(*program);
    EXPECT_TRUE(unnamedControls(&settings).isEmpty())
        << unnamedControls(&settings).join(", ").toStdString();
    // A value box and its scroll bar share one caption, as Text1 and HScroll1 do, so either one
    // tells the user which setting it changes.
    const std::pair<const char*, const char*> names[] = {
        {"Text1", "Высота основного окна в пикселах"},
        {"HScroll1", "Высота основного окна в пикселах"},
        {"Text2", "Ширина экрана в пикселах"},
        {"HScroll2", "Ширина экрана в пикселах"},
        {"HScroll4", "Координаты верхнего правого угла окна: X"},
        {"HScroll3", "Координаты верхнего правого угла окна: Y"},
        {"HScroll5", "Автосохранение каждые"},
        {"Image1", "Цвет текстового поля"},
        {"Image2", "Цвет текста"},
        {"Image3", "Шрифт текстового поля"},
        {"Text3", "Шрифт текстового поля"},
    };
    for (const auto& [object, name] : names) {
        auto* w = settings.findChild<QWidget*>(QLatin1String(object));
        ASSERT_TRUE(w) << object;
        // The expected names are UTF-8 bytes and must be decoded as such; Latin-1, enough for the
        // ASCII object names, would garble the Cyrillic.
        EXPECT_EQ(spokenName(w), QString::fromUtf8(name)) << object;
    }
    // The font size field: its typing field is named, and the box is labelled.
    auto* combo = settings.findChild<QComboBox*>(QStringLiteral("Combo1"));
    // unnamedControls skips children of a combo box, so its line edit is checked here by hand.
    EXPECT_EQ(spokenName(combo->lineEdit()), QStringLiteral("Размер шрифта"));
    bool labelled = false;
    // The box may have several label relations; one with the right text is enough.
    for (const auto& [other, relation] : accessible(combo)->relations(QAccessible::Label))
        labelled = labelled || other->text(QAccessible::Name) == QStringLiteral("Размер шрифта");
    EXPECT_TRUE(labelled);
    // Labels lead to their controls.
    EXPECT_EQ(settings.findChild<QLabel*>(QStringLiteral("Label12"))->buddy(),
              settings.findChild<QWidget*>(QStringLiteral("Combo1")));
    EXPECT_EQ(settings.findChild<QLabel*>(QStringLiteral("Label8"))->buddy(),
              settings.findChild<QWidget*>(QStringLiteral("Image2")));

    for (const char* swatch : {"Image1", "Image2", "Image3"})
        expectPushButtonWithPress(settings.findChild<QWidget*>(QLatin1String(swatch)), swatch);
    // No colour answer is queued: the test counts the request only, not a changed colour.
    press(settings.findChild<QWidget*>(QStringLiteral("Image2")));
    EXPECT_EQ(fake.dialogs.colorRequests.size(), 1u);
    press(settings.findChild<QWidget*>(QStringLiteral("Image3")));
    EXPECT_EQ(fake.dialogs.fontRequests.size(), 1u);
    // A scroll bar reports its value.
    auto* bar = settings.findChild<QAbstractSlider*>(QStringLiteral("HScroll4"));
    // setValue clamps to the bar's range, so 120 has to lie within it for the comparison below to
    // hold.
    bar->setValue(120);
    ASSERT_TRUE(accessible(bar)->valueInterface());
    EXPECT_EQ(accessible(bar)->valueInterface()->currentValue().toInt(), 120);
}

TEST_F(ScreenReader, ReferenceWindowPictureButtonsArePushButtons) {
    ReferenceWindow reference(*program);
    EXPECT_TRUE(unnamedControls(&reference).isEmpty())
        << unnamedControls(&reference).join(", ").toStdString();
    // The order follows the button indexes: Image1_2, for example, must speak the third entry. The
    // loop bound of 5 has to match the length of this table.
    const char* tips[] = {"Разделы справки", "Печать текущего содержания текстового поля",
                          "Закрыть окно", "Свернуть окно", "Изменение размеров окна"};
    for (int i = 0; i < 5; ++i) {
        ImageButton* b = namedChild<ImageButton>(reference, QStringLiteral("Image1_%1").arg(i));
        expectPushButtonWithPress(b, tips[i]);
        EXPECT_EQ(spokenName(b), QString::fromUtf8(tips[i]));
    }
    // Opens the section panel, which holds the label pressed next.
    press(namedChild<ImageButton>(reference, QStringLiteral("Image1_0")));
    EXPECT_TRUE(namedChild<QFrame>(reference, QStringLiteral("Frame1"))->isVisible());
    // The same label class reports a different role in the about window, where it serves as a page
    // tab or a link.
    expectPushButtonWithPress(namedChild<ClickLabel>(reference, QStringLiteral("Label1_1")),
                              "section 1");
    EXPECT_EQ(spokenName(namedChild<ClickLabel>(reference, QStringLiteral("Label1_1"))),
              QStringLiteral("Ф-лы дифференцирования"));
    // Choosing section 1 does two things, both checked below: it hides the panel and loads that
    // section's text.
    press(namedChild<ClickLabel>(reference, QStringLiteral("Label1_1")));
    EXPECT_FALSE(namedChild<QFrame>(reference, QStringLiteral("Frame1"))->isVisible());
    EXPECT_TRUE(reference.text().startsWith(QStringLiteral("Правила")));
}

TEST_F(ScreenReader, AboutWindowHeadersArePageTabsAndLinksAreLinks) {
    auto* about = new AboutWindow(*program); // deletes itself on close
    EXPECT_TRUE(unnamedControls(about).isEmpty())
        << unnamedControls(about).join(", ").toStdString();
    for (int i = 0; i < 3; ++i) {
        QAccessibleInterface* header =
            accessible(namedChild<ClickLabel>(*about, QStringLiteral("Label1_%1").arg(i)));
        EXPECT_EQ(header->role(), QAccessible::PageTab);
        // Only header 0 is selected at first, since its page starts in front.
        EXPECT_EQ(header->state().selected, i == 0);
        EXPECT_TRUE(header->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::pressAction()));
    }
    EXPECT_EQ(accessible(namedChild<ClickLabel>(*about, QStringLiteral("Label3")))->role(),
              QAccessible::Link);
    EXPECT_EQ(accessible(namedChild<ClickLabel>(*about, QStringLiteral("Label4")))->role(),
              QAccessible::Link);
    // Pressing the third header brings page 2 forward. The states below are queried again
    // afterwards, because the ones read in the loop describe the window before the press.
    press(namedChild<ClickLabel>(*about, QStringLiteral("Label1_2")));
    EXPECT_EQ(about->currentPage(), 2);
    EXPECT_TRUE(
        accessible(namedChild<ClickLabel>(*about, QStringLiteral("Label1_2")))->state().selected);
    // The pages behind are not reported as showing.
    EXPECT_TRUE(
        accessible(namedChild<QPlainTextEdit>(*about, QStringLiteral("Text1")))->state().invisible);
    // The visible counterpart of the check above: without it, a window that reported all its lists
    // as invisible would pass.
    EXPECT_FALSE(
        accessible(namedChild<QPlainTextEdit>(*about, QStringLiteral("Text2")))->state().invisible);
    // Kept last, since the window may be gone once it closes and `about` must not be used after
    // that.
    about->close();
}

TEST_F(ScreenReader, CellNumberDialogAndSplashHaveNames) {
    CellNumberDialog cell(program->regional);
    EXPECT_TRUE(unnamedControls(&cell).isEmpty())
        << unnamedControls(&cell).join(", ").toStdString();
    // The dialog's own name is checked separately, because unnamedControls looks only at the
    // widgets inside a window.
    EXPECT_EQ(spokenName(&cell), QStringLiteral("Номер ячейки памяти"));
    EXPECT_EQ(spokenName(namedChild<QLineEdit>(cell, QStringLiteral("Text1"))),
              QStringLiteral("Введите номер ячейки (1-9)"));

    // Shown by unnamedControls with show() rather than exec(), so no modal loop holds up the test.
    SplashWindow splash;
    EXPECT_TRUE(unnamedControls(&splash).isEmpty())
        << unnamedControls(&splash).join(", ").toStdString();
    EXPECT_EQ(spokenName(&splash), QStringLiteral("Korvel"));
}

} // namespace
} // namespace korvel
