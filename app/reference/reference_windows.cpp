/*
 * Creates the two windows on demand and gives the program callbacks that lead to them. Each
 * QPointer turns null when its window is destroyed, so the next request builds a new one. The
 * callbacks capture this object's address, which is why they are removed before it goes.
 */
#include "reference/reference_windows.h"

#include "reference/form3.h"
#include "reference/frm_about.h"
#include "window/program.h"

namespace korvel {

ReferenceWindows::ReferenceWindows(Program& program, const PointerSource* pointer)
    : program_(program), pointer_(pointer) {
    program_.showReference = [this] { showReference(); };
    program_.restoreReference = [this] { restoreReference(); };
    program_.closeReference = [this] { closeReference(); };
    program_.showAbout = [this] { showAbout(); };
}

ReferenceWindows::~ReferenceWindows() {
    program_.showReference = nullptr;
    program_.restoreReference = nullptr;
    program_.closeReference = nullptr;
    program_.showAbout = nullptr;
    // By now the hooks are cleared, so nothing that runs while a window is destroyed can call back
    // through them. Deleting a null pointer does nothing.
    delete form3_.data();
    delete about_.data();
}

Form3* ReferenceWindows::form3() const {
    return form3_.data();
}

frmAbout* ReferenceWindows::about() const {
    return about_.data();
}

void ReferenceWindows::showReference() {
    if (!form3_)
        form3_ = new Form3(program_, pointer_);
    form3_->show();
    form3_->raise();
    form3_->activateWindow();
    if (program_.referenceOpenChanged)
        program_.referenceOpenChanged(true);
}

void ReferenceWindows::restoreReference() {
    if (!form3_)
        return;
    form3_->showNormal();
    form3_->raise();
    form3_->activateWindow();
}

void ReferenceWindows::closeReference() {
    if (form3_)
        form3_->close();
}

void ReferenceWindows::showAbout() {
    if (!about_)
        about_ = new frmAbout(program_);
    about_->show();
    about_->raise();
    about_->activateWindow();
}

} // namespace korvel
