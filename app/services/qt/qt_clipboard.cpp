/*
 * Each call fetches the application's clipboard afresh and keeps no pointer to it, so a
 * QGuiApplication must exist first.
 */
#include "services/qt/qt_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace korvel {

QString QtClipboard::text() const {
    return QGuiApplication::clipboard()->text();
}
void QtClipboard::setText(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
}
void QtClipboard::clear() {
    QGuiApplication::clipboard()->clear();
}

} // namespace korvel
