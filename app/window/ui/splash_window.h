// The splash window shown at start until the user clicks it or presses Enter,
// Space or Esc.
#pragma once

#include <QDialog>

class QLabel;
class QTimer;

namespace korvel {

class SplashWindow : public QDialog {
    Q_OBJECT
public:
    explicit SplashWindow(QWidget* parent = nullptr);

    void reject() override; // closing is left to the key handler

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void load();
    void blink(); // the notice between black and red
    void unload();

    bool clicked_ = false;
    QLabel* notice_ = nullptr; // "Click to unload" (object name Label1)
    QTimer* blinkTimer_ = nullptr;
};

} // namespace korvel
