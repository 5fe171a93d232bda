// The real message and input boxes: title, Russian buttons, icon, default
// button and the answer of each button.
#include "common/when_modal.h"
#include "services/qt/qt_prompts.h"

#include <QAbstractButton>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <vector>

using namespace korvel;
using korvel::testing::whenModal;

namespace {

// The order of box->buttons() is not part of what is tested, so the texts are sorted and compared
// with rows that are sorted as well.
QStringList buttonTexts(QMessageBox* box) {
    QStringList out;
    for (QAbstractButton* b : box->buttons())
        out << b->text();
    out.sort();
    return out;
}

// The text must match in full, with the "&" of the shortcut: "&Да", not "Да". Without a match the
// result is null, which the caller checks before clicking.
QAbstractButton* buttonNamed(QMessageBox* box, const QString& text) {
    for (QAbstractButton* b : box->buttons())
        if (b->text() == text)
            return b;
    return nullptr;
}

} // namespace

TEST(QtPrompts, ButtonsIconsTitleAndAnswers) {
    struct Row {
        MsgButtons buttons;
        MsgIcon icon;
        // Counts from zero in the order of the set's name: 1 in OkCancel is "Отмена", 1 in YesNo
        // is "&Нет", 2 in YesNoCancel is "Отмена".
        int defaultButton;
        QStringList texts;   // sorted
        QString defaultText; // the button Enter presses
        QString click;       // empty: close with Escape
        MsgResult expected;
    };
    // Closing without a button answers Ok when OK is the only button, and Cancel where the box has
    // "Отмена". Several rows click a button other than the default one, so an answer taken from
    // the default would show up.
    const Row rows[] = {
        {MsgButtons::Ok, MsgIcon::Critical, 0, {"OK"}, "OK", "OK", MsgResult::Ok},
        {MsgButtons::Ok, MsgIcon::None, 0, {"OK"}, "OK", "", MsgResult::Ok},
        {MsgButtons::OkCancel,
         MsgIcon::Exclamation,
         1,
         {"OK", "Отмена"},
         "Отмена",
         "OK",
         MsgResult::Ok},
        {MsgButtons::OkCancel,
         MsgIcon::Information,
         0,
         {"OK", "Отмена"},
         "OK",
         "",
         MsgResult::Cancel},
        {MsgButtons::YesNo, MsgIcon::Question, 0, {"&Да", "&Нет"}, "&Да", "&Нет", MsgResult::No},
        {MsgButtons::YesNo, MsgIcon::Question, 1, {"&Да", "&Нет"}, "&Нет", "&Да", MsgResult::Yes},
        {MsgButtons::YesNoCancel,
         MsgIcon::Exclamation,
         2,
         {"&Да", "&Нет", "Отмена"},
         "Отмена",
         "&Нет",
         MsgResult::No},
        {MsgButtons::YesNoCancel,
         MsgIcon::Question,
         0,
         {"&Да", "&Нет", "Отмена"},
         "&Да",
         "",
         MsgResult::Cancel},
    };
    // Two names differ between the sides: Exclamation is Qt's Warning. at() throws for an icon
    // without an entry, so a new icon in the rows needs one here.
    const std::map<MsgIcon, QMessageBox::Icon> icons = {
        {MsgIcon::None, QMessageBox::NoIcon},
        {MsgIcon::Critical, QMessageBox::Critical},
        {MsgIcon::Question, QMessageBox::Question},
        {MsgIcon::Exclamation, QMessageBox::Warning},
        {MsgIcon::Information, QMessageBox::Information}};
    QtPrompts prompts;
    for (const Row& r : rows) {
        // The handler has to be set before messageBox() is called, because that call returns its
        // answer only after the box has closed, and closing it is the handler's work.
        whenModal<QMessageBox>([&](QMessageBox* box) {
            EXPECT_EQ(box->windowTitle(), ProgramTitle);
            // The text is passed with CR LF below and must reach the box with a plain LF.
            EXPECT_EQ(box->text(), "Первая строка\nвторая");
            EXPECT_EQ(box->icon(), icons.at(r.icon));
            EXPECT_EQ(buttonTexts(box), r.texts);
            ASSERT_NE(box->defaultButton(), nullptr);
            EXPECT_EQ(box->defaultButton()->text(), r.defaultText);
            if (r.click.isEmpty()) {
                box->reject(); // Escape or the close box
            } else {
                QAbstractButton* b = buttonNamed(box, r.click);
                ASSERT_NE(b, nullptr);
                b->click();
            }
        });
        // The empty caption asks for the program's own title, which the handler compares with
        // ProgramTitle.
        EXPECT_EQ(
            prompts.messageBox("Первая строка\r\nвторая", r.buttons, r.icon, {}, r.defaultButton),
            r.expected)
            << r.defaultText.toStdString() << " " << r.click.toStdString();
    }
}

TEST(QtPrompts, OwnCaptionReplacesTheTitle) {
    QtPrompts prompts;
    whenModal<QMessageBox>([](QMessageBox* box) {
        EXPECT_EQ(box->windowTitle(), "Printer Error");
        box->accept();
    });
    prompts.messageBox("x", MsgButtons::Ok, MsgIcon::Exclamation, "Printer Error");
}

TEST(QtPrompts, InputBoxReturnsTheTextOrNothingOnCancel) {
    QtPrompts prompts;
    whenModal<QInputDialog>([](QInputDialog* d) {
        EXPECT_EQ(d->windowTitle(), ProgramTitle);
        EXPECT_EQ(d->labelText(), "Введите коэффициент a");
        EXPECT_EQ(d->textValue(), "1");
        EXPECT_EQ(d->okButtonText(), "OK");
        EXPECT_EQ(d->cancelButtonText(), "Отмена");
        // A decimal comma comes back as typed: the input box returns text and leaves reading it as
        // a number to the caller.
        d->setTextValue("2,5");
        d->accept();
    });
    EXPECT_EQ(prompts.inputBox("Введите коэффициент a", {}, "1"), std::optional<QString>("2,5"));

    whenModal<QInputDialog>([](QInputDialog* d) {
        EXPECT_EQ(d->windowTitle(), "Уравнение");
        // Text typed before cancelling must not come back; the answer is nullopt and not "7".
        d->setTextValue("7");
        d->reject();
    });
    EXPECT_EQ(prompts.inputBox("b", "Уравнение"), std::nullopt);

    // OK on an untouched box gives an empty string inside the optional, so a caller can tell it
    // from a cancelled box, which gives no value at all.
    whenModal<QInputDialog>([](QInputDialog* d) { d->accept(); });
    EXPECT_EQ(prompts.inputBox("c"), std::optional<QString>(QString()));
}

// Two questions in a row (leaving, then saving): when the first box has closed, the
// window manager hands the activation back to the window only a moment later, and
// the second box must still go over that window, not to the screen's centre.
TEST(QtPrompts, TheNextBoxGoesOverTheWindowWhileNoneIsActive) {
    QWidget window;
    window.setWindowTitle(QStringLiteral("Калькулятор"));
    window.resize(300, 200);
    window.show();
    window.activateWindow();
    // The window must really be active before the first question, so that the first box has an
    // active window to take as its owner.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    QtPrompts prompts;
    std::vector<QWidget*> owners;
    // Notes the owner while the box is still open, then closes it; the parent is kept only as an
    // address to compare.
    const auto answer = [&owners](QMessageBox* box) {
        owners.push_back(box->parentWidget());
        box->accept();
    };
    whenModal<QMessageBox>(answer);
    prompts.messageBox("Вы действительно хотите выйти из программы?", MsgButtons::YesNo);
    // What the window manager leaves in between: no active window at all.
    QApplication::setActiveWindow(nullptr);
    ASSERT_EQ(QApplication::activeWindow(), nullptr);
    whenModal<QMessageBox>(answer);
    prompts.messageBox("Файл не сохранён, сохранить?", MsgButtons::YesNoCancel);
    // The input box follows the same rule as the message box, so it is asked with no active window
    // too.
    whenModal<QInputDialog>([&owners](QInputDialog* d) {
        owners.push_back(d->parentWidget());
        d->reject();
    });
    QApplication::setActiveWindow(nullptr);
    prompts.inputBox("a");
    // Only the first box could find its owner through the active window. The other two were opened
    // while there was none and must still get the same one.
    EXPECT_EQ(owners, (std::vector<QWidget*>{&window, &window, &window}));

    // A window that is gone or hidden is no owner: the box stands on its own.
    window.hide();
    QApplication::setActiveWindow(nullptr);
    whenModal<QMessageBox>(answer);
    prompts.messageBox("x");
    // Four entries prove that the last handler ran; without it back() would still be the owner of
    // an earlier box.
    ASSERT_EQ(owners.size(), 4u);
    EXPECT_EQ(owners.back(), nullptr);
}
