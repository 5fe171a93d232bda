// What the control shows or opens outside itself: its failure message box, its
// About box run modally, and the author's mail link. Tests record these instead.
#pragma once

#include "pennic_export.h"

#include <QString>
#include <QUrl>

class QDialog;
class QWidget;

namespace korvel {

class PENNIC_EXPORT PennicPrompts {
public:
    virtual ~PennicPrompts();
    // A message box with the critical icon and a single OK button.
    virtual void critical(QWidget* parent, const QString& text, const QString& caption) = 0;
    virtual void runModal(QDialog& dialog) = 0;
    virtual void openUrl(const QUrl& url) = 0;
};

// QMessageBox, QDialog::exec and QDesktopServices.
class PENNIC_EXPORT QtPennicPrompts : public PennicPrompts {
public:
    void critical(QWidget* parent, const QString& text, const QString& caption) override;
    void runModal(QDialog& dialog) override;
    void openUrl(const QUrl& url) override;
};

} // namespace korvel
