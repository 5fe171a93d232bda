/*
 * Takes over the program's starting values and creates the shared dialogs object when it is first
 * asked for.
 */
#include "window/program.h"

#include "services/qt/cdlgex.h"

namespace korvel {

Program::Program(Platform platform, Regional regional, QString folder)
    : platform(platform), regional(std::move(regional)), folder(std::move(folder)) {}

// Defined here, where CdlgEx is a complete type, as the unique_ptr needs to delete it.
Program::~Program() = default;

CdlgEx& Program::dialogs() {
    if (!dialogs_)
        dialogs_ = std::make_unique<CdlgEx>(platform, folder);
    return *dialogs_;
}

} // namespace korvel
