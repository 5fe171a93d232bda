// Gives every control a name a screen reader can speak: buttons by their caption,
// text boxes and scroll bars by the label beside them or the frame around them,
// picture buttons by their tooltip. Names set by a window itself are kept.
#pragma once

#include <QObject>

class QApplication;
class QWidget;

namespace korvel {

// Names `root` and every widget below it that has no accessible name yet.
void nameForAccessibility(QWidget* root);

// Names each window of the application as it is first shown.
class AccessibleNamer : public QObject {
public:
    explicit AccessibleNamer(QApplication& app);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace korvel
