// Every pane, button, field and menu item of every window has a name a screen
// reader can speak.
#include "common/usable_settings.h"
#include "fakes/fake_platform.h"
#include "reference/form3.h"
#include "reference/frm_about.h"
#include "services/qt/accessible_names.h"
#include "settings/dialog/form2.h"
#include "window/cell_number_dialog.h"
#include "window/form1.h"
#include "window/frm_splash.h"
#include "window/program.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace korvel {
namespace {

QString spokenName(QWidget* w) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    return iface ? iface->text(QAccessible::Name) : QString();
}

// The controls a user can reach: what must be named.
bool isControl(QWidget* w) {
    if (w->objectName().startsWith(QLatin1String("qt_")))
        return false;
    // The picture buttons and click areas the windows draw themselves.
    if (w->inherits("korvel::ImageButton") || w->inherits("korvel::ClickArea"))
        return true;
    return qobject_cast<QAbstractButton*>(w) || qobject_cast<QPlainTextEdit*>(w) ||
           qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) ||
           qobject_cast<QAbstractSlider*>(w);
}

QStringList unnamedControls(QWidget* window) {
    // Named as the running program names them: once laid out and shown.
    window->show();
    nameForAccessibility(window);
    QStringList missing;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        // Scroll bars inside a text box belong to it.
        if (qobject_cast<QAbstractSlider*>(w) && w->parentWidget() &&
            w->parentWidget()->objectName().startsWith(QLatin1String("qt_")))
            continue;
        if (isControl(w) && spokenName(w).trimmed().isEmpty())
            missing << QStringLiteral("%1 (%2)").arg(w->objectName(), w->metaObject()->className());
    }
    return missing;
}

class Accessibility : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        program = std::make_unique<Program>(fake.platform(), Regional::russian(), dir.path());
        program->settings = testing::usableSettings();
    }

    QTemporaryDir dir;
    testing::FakePlatform fake;
    std::unique_ptr<Program> program;
};

TEST_F(Accessibility, MainWindowPanesAndMenuItemsAreNamed) {
    Form1 form(*program);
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
    QStringList unnamed;
    for (QAction* a : form.findChildren<QAction*>()) {
        if (a->isSeparator() || a->menu())
            continue;
        if (a->text().trimmed().isEmpty())
            unnamed << a->objectName();
    }
    EXPECT_TRUE(unnamed.isEmpty()) << unnamed.join(", ").toStdString();
}

TEST_F(Accessibility, DialogsAndSecondaryWindowsAreNamed) {
    Form2 settings(*program);
    EXPECT_TRUE(unnamedControls(&settings).isEmpty())
        << unnamedControls(&settings).join(", ").toStdString();
    // A read-only value box is named by the label beside it.
    // Fields are named by the caption beside, under or above them.
    const std::pair<const char*, const char*> settingsNames[] = {
        {"Text1", "Высота основного окна в пикселах"},
        {"Text2", "Ширина экрана в пикселах"},
        {"HScroll5", "Автосохранение каждые"},
        {"Image1", "Цвет текстового поля"},
        {"Image2", "Цвет текста"},
        {"Image3", "Шрифт текстового поля"},
    };
    for (const auto& [object, name] : settingsNames) {
        auto* w = settings.findChild<QWidget*>(QLatin1String(object));
        ASSERT_TRUE(w) << object;
        EXPECT_EQ(spokenName(w), QString::fromUtf8(name)) << object;
    }

    Form3 reference(*program);
    EXPECT_TRUE(unnamedControls(&reference).isEmpty())
        << unnamedControls(&reference).join(", ").toStdString();

    frmAbout about(*program);
    EXPECT_TRUE(unnamedControls(&about).isEmpty())
        << unnamedControls(&about).join(", ").toStdString();

    Dialog cell(program->regional);
    EXPECT_TRUE(unnamedControls(&cell).isEmpty())
        << unnamedControls(&cell).join(", ").toStdString();
    EXPECT_EQ(spokenName(cell.Text1), QStringLiteral("Введите номер ячейки (1-9)"));

    frmSplash splash;
    EXPECT_TRUE(unnamedControls(&splash).isEmpty())
        << unnamedControls(&splash).join(", ").toStdString();
}

} // namespace
} // namespace korvel
