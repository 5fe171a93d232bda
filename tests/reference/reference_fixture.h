// Shared set-up of the reference and About window tests: a fake platform, a
// temporary program folder, a program with the hooks the main window would
// install, and a pointer the hover detectors read.
#pragma once

#include "fakes/fake_platform.h"
#include "pointer_source.h"
#include "reference/reference_windows.h"
#include "services/qt/cdlgex.h"
#include "text/regional.h"
#include "window/program.h"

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
        program->referenceOpenChanged = [this](bool open) { checkMarks.push_back(open); };
        program->showMainWindow = [this] { ++mainWindowShown; };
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
    std::unique_ptr<Program> program;
    FakePointer pointer;
    std::unique_ptr<ReferenceWindows> windows;
    std::vector<bool> checkMarks; // every check or uncheck of "Справочный материал"
    int mainWindowShown = 0;
};

} // namespace korvel::testing
