// A window that shows a Pennic icon in the notification area and a Skimmet over
// a patch of colour, and logs every event both raise.
//   pennic_demo            create the icon at start
//   pennic_demo --quit N   end after N seconds
#include <pennic.h>
#include <skimmet.h>

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <cstdio>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Pennic demo"));
    auto* layout = new QVBoxLayout(&window);

    auto* log = new QPlainTextEdit(&window);
    log->setReadOnly(true);
    // The lambda copies the log pointer, so the handlers below can copy it freely. Flushing after
    // each line makes it appear at once even when standard output is a pipe or a file.
    const auto say = [log](const QString& line) {
        log->appendPlainText(line);
        std::printf("%s\n", qPrintable(line));
        std::fflush(stdout);
    };

    auto* tray = new korvel::Pennic(&window);
    tray->setTextToolTip(QStringLiteral("Pennic demo: right click for the menu"));
    // The control starts with this off. With it on, a failed Create or Modify also opens the
    // failure message box.
    tray->setErrorMessage(true);

    auto* patch = new QLabel(QStringLiteral("Skimmet watches this patch"), &window);
    patch->setAlignment(Qt::AlignCenter);
    patch->setMinimumHeight(80);
    patch->setStyleSheet(QStringLiteral("background: #cfe3f7"));
    auto* watcher = new korvel::Skimmet(patch);
    watcher->setTestimer(50);

    auto* buttons = new QHBoxLayout;
    // The buttons go through late binding instead of calling the methods. A second Create while
    // the icon shows logs "Create -> 0" after the message box closes; About logs nothing behind
    // the arrow, as its result is an invalid QVariant.
    for (const auto& [text, dispid] : {std::pair{"Create", korvel::pennic_dispid::Create},
                                       std::pair{"Modify", korvel::pennic_dispid::Modify},
                                       std::pair{"Destroy", korvel::pennic_dispid::Destroy},
                                       std::pair{"About", korvel::pennic_dispid::ShowAbout}}) {
        auto* button = new QPushButton(QString::fromLatin1(text), &window);
        QObject::connect(button, &QPushButton::clicked, tray, [=] {
            say(QStringLiteral("%1 -> %2").arg(text, tray->invoke(dispid).toString()));
        });
        buttons->addWidget(button);
    }
    layout->addWidget(tray);
    layout->addLayout(buttons);
    layout->addWidget(patch);
    layout->addWidget(log);

    QMenu menu;
    menu.addAction(QStringLiteral("Show window"), &window, [&] {
        window.showNormal();
        window.raise();
    });
    menu.addAction(QStringLiteral("About"), tray, &korvel::Pennic::ShowAbout);
    menu.addAction(QStringLiteral("Exit"), &app, &QApplication::quit);
    // A StatusNotifierItem tray shows this menu itself and reports no right click.
    tray->setTrayMenu(&menu);

    QObject::connect(tray, &korvel::Pennic::LeftClick, [&] { say("LeftClick"); });
    QObject::connect(tray, &korvel::Pennic::LeftDblClick, [&] {
        say("LeftDblClick");
        window.showNormal();
        window.raise();
    });
    // The menu runs its own event loop inside this handler, and the control stays busy meanwhile.
    // Further clicks then arrive as MouseMsg alone, and the MouseMsg 0x204 of this click is logged
    // after the menu has closed.
    QObject::connect(tray, &korvel::Pennic::RightClick, [&] {
        say("RightClick");
        menu.exec(QCursor::pos());
    });
    QObject::connect(tray, &korvel::Pennic::RightDblClick, [&] { say("RightDblClick"); });
    QObject::connect(tray, &korvel::Pennic::MouseMsg,
                     [&](int msg) { say(QStringLiteral("MouseMsg 0x%1").arg(msg, 0, 16)); });
    QObject::connect(watcher, &korvel::Skimmet::MouseOver, [&] { say("MouseOver"); });
    QObject::connect(watcher, &korvel::Skimmet::MouseOut, [&] { say("MouseOut"); });

    // The patch gets its size from the layout, so its rectangle is read once the event loop runs,
    // after the window is shown.
    QTimer::singleShot(0, watcher, [=] { watcher->setGeometry(patch->rect()); });
    window.resize(520, 360);
    window.show();
    say(QStringLiteral("Create -> %1").arg(tray->Create()));

    const QStringList args = app.arguments();
    // "--quit 5" ends the program after 5000 ms. Without a value behind it the option is ignored;
    // a value that is not a number counts as 0 and quits as soon as the loop runs.
    const qsizetype quit = args.indexOf(QStringLiteral("--quit"));
    if (quit >= 0 && quit + 1 < args.size())
        QTimer::singleShot(args.at(quit + 1).toInt() * 1000, &app, &QApplication::quit);
    return app.exec();
}
