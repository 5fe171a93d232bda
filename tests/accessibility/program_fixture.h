// A program with usable settings over the fake platform, for walking its windows.
#pragma once

#include "common/usable_settings.h"
#include "fakes/fake_platform.h"
#include "program/program.h"
#include "services/cdlgex.h"
#include "text/regional.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace korvel::testing {

class ProgramFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        program = std::make_unique<Program>(fake.platform(), Regional::russian(), dir.path());
        program->settings = usableSettings();
        program->dialogs().CancelError = true;
    }

    QTemporaryDir dir;
    FakePlatform fake;
    std::unique_ptr<Program> program;
};

} // namespace korvel::testing
