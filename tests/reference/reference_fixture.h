// Shared set-up of the reference and About window tests: a fake platform, a
// temporary program folder, a program whose window requests are recorded, and a pointer the hover
// detectors read.
#pragma once

#include "fakes/fake_platform.h"
#include "fakes/recording_router.h"
#include "pointer_source.h"
#include "program/program.h"
#include "reference/ui/reference_windows.h"
#include "services/cdlgex.h"
#include "services/qt/click_label.h"
#include "text/regional.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace korvel::testing {

class FakePointer : public PointerSource {
public:
    QPoint at{-1000, -1000};
    Qt::MouseButtons pressed;
    QPoint position() const override { return at; }
    Qt::MouseButtons buttons() const override { return pressed; }
};

class ReferenceTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        program = std::make_unique<Program>(fake.platform(), Regional::russian(), home.path());
        program->dialogs().CancelError = true; // as the start routine leaves it
        program->setRouter(&router);
        windows = std::make_unique<ReferenceWindows>(*program, &pointer);
    }
    void TearDown() override {
        windows.reset();
        program.reset();
    }

    // Lets closed windows go (they delete themselves later).
    static void settle() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }

    FakePlatform fake;
    QTemporaryDir home;
    RecordingRouter router; // what the windows asked of the main window
    std::unique_ptr<Program> program;
    FakePointer pointer;
    std::unique_ptr<ReferenceWindows> windows;

    // A control of a window, by its object name.
    template <class T = QWidget> static T* part(const QWidget& window, const QString& name) {
        T* w = window.findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
};

} // namespace korvel::testing
