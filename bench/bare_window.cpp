// The yardstick for the start-up benchmark: an empty main window holding one
// text box, as small as a Qt Widgets program with a window gets.
#include <QApplication>
#include <QMainWindow>
#include <QPlainTextEdit>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setCentralWidget(new QPlainTextEdit(&window));
    window.resize(600, 400);
    window.show();
    return QApplication::exec();
}
