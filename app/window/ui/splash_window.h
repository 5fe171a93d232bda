// The splash window shown at start until the user clicks it or presses Enter,
// Space or Esc.
#pragma once

#include "korvel_version.h"

#include <QDialog>

class QLabel;
class QTimer;

namespace korvel {

inline const QString ProgramVersionText = QStringLiteral("Version " KORVEL_VERSION);

class frmSplash : public QDialog {
    Q_OBJECT
public:
    explicit frmSplash(QWidget* parent = nullptr);

    QLabel* Label1 = nullptr; // "Click to unload", blinking
    QTimer* Timer1 = nullptr;

    void reject() override; // closing is left to the key handler

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    void Timer1_Timer();
    void unload();

    bool clicked_ = false;
};

} // namespace korvel
