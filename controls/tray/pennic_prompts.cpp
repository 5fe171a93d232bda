/*
 * Runs the message box and the given dialog in Qt's modal loop, so each call returns only once its
 * window closes, and passes links to the desktop's handler.
 */
#include "pennic_prompts.h"

#include <QDesktopServices>
#include <QDialog>
#include <QMessageBox>

namespace korvel {

PennicPrompts::~PennicPrompts() = default;

void QtPennicPrompts::critical(QWidget* parent, const QString& text, const QString& caption) {
    QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok, parent);
    box.exec();
}

void QtPennicPrompts::runModal(QDialog& dialog) {
    dialog.exec();
}

void QtPennicPrompts::openUrl(const QUrl& url) {
    QDesktopServices::openUrl(url);
}

} // namespace korvel
