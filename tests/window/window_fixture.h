// Shared set-up of the main window tests: a fake platform, a temporary program
// folder, a program with Russian regional settings, and helpers to act on modal
// windows while they are open.
#pragma once

#include "common/main_window_controls.h"
#include "common/usable_settings.h"
#include "common/when_modal.h"
#include "document/ui/clock_face.h"
#include "fakes/fake_platform.h"
#include "program/program.h"
#include "services/cdlgex.h"
#include "settings/settings_file.h"
#include "window/ui/main_window.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace korvel::testing {

inline QAction* action(QWidget* window, const char* name) {
    auto* a = window->findChild<QAction*>(QLatin1String(name));
    EXPECT_NE(a, nullptr) << name;
    return a;
}

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        folder = home.path();
        program = std::make_unique<Program>(fake.platform(), Regional::russian(), folder);
    }

    // A main window as the start routine leaves it after its first settings
    // application: shown, timers still.
    MainWindow& mainWindow(const SettingsRecord& settings = usableSettings()) {
        program->settings = settings;
        form = std::make_unique<MainWindow>(*program);
        settingsTimer(*form)->stop();
        autosaveTimer(*form)->stop();
        clockTimer(*form)->stop();
        form->applySettingsNow();
        return *form;
    }

    void trigger(const char* name) {
        QAction* a = action(form.get(), name);
        ASSERT_NE(a, nullptr);
        a->trigger();
    }

    // A titled document whose file holds `bytes`.
    QString document(const QByteArray& bytes) {
        const QString path = QDir(folder).filePath(QStringLiteral("doc.txt"));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        program->settings.DocumentPath = path.leftJustified(256);
        return path;
    }

    QByteArray fileBytes(const QString& name) const {
        QFile f(QDir(folder).filePath(name));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return f.readAll();
    }

    FakePlatform fake;
    QTemporaryDir home;
    QString folder;
    std::unique_ptr<Program> program;
    std::unique_ptr<MainWindow> form;
};

} // namespace korvel::testing
