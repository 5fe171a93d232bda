/*
 * Creates each window on first request and reuses it while it lives. A QPointer turns null when
 * its window is destroyed, so the next request builds a new one. showReference reports the opening
 * to the router, and the reference window's closeEvent reports the end.
 */
#include "reference/ui/reference_windows.h"

#include "program/program.h"
#include "reference/ui/about_window.h"
#include "reference/ui/reference_window.h"

namespace korvel {

ReferenceWindows::ReferenceWindows(Program& program, const PointerSource* pointer)
    : program_(program), pointer_(pointer) {}

ReferenceWindows::~ReferenceWindows() {
    // Null if the window has already deleted itself, and deleting null does nothing.
    // ReferenceWindow's closeEvent does not run here, so the router hears nothing.
    delete reference_.data();
    delete about_.data();
}

ReferenceWindow* ReferenceWindows::reference() const {
    return reference_.data();
}

AboutWindow* ReferenceWindows::about() const {
    return about_.data();
}

void ReferenceWindows::showReference() {
    if (!reference_)
        reference_ = new ReferenceWindow(program_, pointer_);
    reference_->show();
    reference_->raise();
    reference_->activateWindow();
    program_.router().referenceOpenChanged(true);
}

void ReferenceWindows::restoreReference() {
    if (!reference_)
        return;
    // Leaves the minimised as well as the maximised state.
    reference_->showNormal();
    reference_->raise();
    reference_->activateWindow();
}

void ReferenceWindows::closeReference() {
    if (reference_)
        reference_->close();
}

void ReferenceWindows::showAbout() {
    if (!about_)
        about_ = new AboutWindow(program_);
    about_->show();
    about_->raise();
    about_->activateWindow();
}

} // namespace korvel
