/*
 * Holds the program-wide state and hands out a dialogs object, built on first request and then
 * kept, and a window router that callers need not test for null.
 */
#include "program/program.h"

#include "services/cdlgex.h"

namespace korvel {

namespace {

class NoWindows final : public WindowRouter {
public:
    void showMainWindow() override {}
    void startSettingsApplication() override {}
    void quit() override {}
    void showAbout() override {}
    void referenceOpenChanged(bool) override {}
    void showReference() override {}
    void restoreReference() override {}
    void closeReference() override {}
};

} // namespace

Program::Program(Platform platform, Regional regional, QString folder)
    : platform(platform), regional(std::move(regional)), folder(std::move(folder)) {}

// Defined here because unique_ptr can delete CdlgEx only where its full type is known; the header
// just forward-declares it.
Program::~Program() = default;

CdlgEx& Program::dialogs() {
    if (!dialogs_)
        dialogs_ = std::make_unique<CdlgEx>(platform, folder);
    return *dialogs_;
}

WindowRouter& Program::router() {
    // One instance can serve every Program, since it holds no state.
    static NoWindows none;
    return router_ ? *router_ : none;
}

} // namespace korvel
