// A logic file that includes a widget header by its short name.
#include <QWidget>

QWidget* probeWidget() {
    return nullptr;
}
