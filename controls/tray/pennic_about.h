// The control's About box (frmAbout): the icon, the author line, the mail link
// and a sample MouseMsg handler.
#pragma once

#include "pennic_export.h"

#include <QDialog>
#include <functional>

class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QUrl;

namespace korvel {

class PENNIC_EXPORT PennicAbout : public QDialog {
    Q_OBJECT
public:
    using UrlOpener = std::function<void(const QUrl&)>;

    PennicAbout(UrlOpener openUrl, QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void setMailColor(const QColor& color);

    UrlOpener openUrl_;
    QGroupBox* frame1_ = nullptr;
    QLabel* lblMail_ = nullptr;
};

} // namespace korvel
