// A test's hands inside the real program, for desktops where no outside tool
// can type or read the window (weston's headless output has no virtual
// keyboard). Loaded as a Qt generic plugin: QT_PLUGIN_PATH names the folder
// above generic/, QT_QPA_GENERIC_PLUGINS=korveldriver.
//
// The test appends commands, one a line, to $KORVEL_DRIVER_DIR/in; each gets
// one line in $KORVEL_DRIVER_DIR/out: "<number> <reply>", the number counting
// the commands from 1, the reply "ok" or "ok <text>" (line breaks as \n) or
// "error <why>".
//   keys <sequence>  each key of a QKeySequence text ("Ctrl+F3", "Return")
//   type <text>      the characters, one key each
//   trigger <name>   the QAction of that object name, as a click on it would
//   text <name>      the plain text of the widget of that object name
//   windows          the titles of the visible windows, modal ones marked "*"
// Keys go to the modal window in front, else the active window, else the
// first visible main window, through Qt's own input path (shortcuts too).
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QGenericPlugin>
#include <QKeySequence>
#include <QMainWindow>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

QWidget* keyTarget() {
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    if (QWidget* active = QApplication::activeWindow())
        return active;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && qobject_cast<QMainWindow*>(w))
            return w;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowHandle())
            return w;
    return nullptr;
}

QObject* named(const QString& name) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == name)
            return w;
        if (QObject* found = w->findChild<QObject*>(name))
            return found;
    }
    return nullptr;
}

class Driver : public QObject {
public:
    explicit Driver(const QString& folder) : in_(folder + "/in"), out_(folder + "/out") {
        auto* timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, &Driver::readCommands);
        timer->start(50);
    }

private:
    void readCommands() {
        if (busy_)
            return; // a key that opened a modal loop comes back here later
        QFile file(in_);
        if (!file.open(QIODevice::ReadOnly))
            return;
        file.seek(read_);
        const QByteArray waiting = file.readAll();
        const qsizetype end = waiting.indexOf('\n');
        if (end >= 0) {
            const QByteArray line = waiting.left(end);
            read_ += end + 1;
            const QString command = QString::fromUtf8(line);
            const int number = ++count_;
            busy_ = true;
            // Run from the event loop: a key may open a modal window whose loop
            // runs inside; the reply goes out before that.
            QTimer::singleShot(0, this, [this, command, number] { run(command, number); });
            return;
        }
    }

    void reply(int number, const QString& text) {
        QFile file(out_);
        if (file.open(QIODevice::Append)) {
            QString flat = text;
            flat.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
            flat.replace(QLatin1Char('\n'), QLatin1String("\\n"));
            flat.replace(QLatin1Char('\r'), QLatin1String("\\r"));
            file.write(QString::number(number).toUtf8() + ' ' + flat.toUtf8() + '\n');
        }
    }

    void run(const QString& command, int number) {
        busy_ = false;
        const QString verb = command.section(QLatin1Char(' '), 0, 0);
        const QString arg = command.section(QLatin1Char(' '), 1);
        if (verb == QLatin1String("windows")) {
            QStringList titles;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->isVisible() && !w->windowTitle().isEmpty())
                    titles << (w->isModal() ? QLatin1String("*") : QString()) + w->windowTitle();
            reply(number, QLatin1String("ok ") + titles.join(QLatin1Char('|')));
            return;
        }
        if (verb == QLatin1String("text")) {
            QObject* o = named(arg);
            if (!o) {
                reply(number, QLatin1String("error no ") + arg);
                return;
            }
            reply(number, QLatin1String("ok ") + o->property("plainText").toString());
            return;
        }
        if (verb == QLatin1String("trigger")) {
            auto* action = qobject_cast<QAction*>(named(arg));
            if (!action) {
                reply(number, QLatin1String("error no action ") + arg);
                return;
            }
            reply(number, QLatin1String("ok"));
            action->trigger();
            return;
        }
        QWidget* target = keyTarget();
        if (!target || !target->windowHandle()) {
            reply(number, QLatin1String("error no window for keys"));
            return;
        }
        // Without a seat keyboard the compositor activates nothing; shortcuts
        // of a window count only while it is the active one.
        if (QApplication::activeWindow() != target)
            QApplication::setActiveWindow(target);
        QWindow* window = target->windowHandle();
        if (verb == QLatin1String("keys")) {
            const QKeySequence keys(arg);
            if (keys.isEmpty()) {
                reply(number, QLatin1String("error bad keys ") + arg);
                return;
            }
            reply(number, QLatin1String("ok"));
            for (int i = 0; i < keys.count(); ++i)
                QTest::keyClick(window, keys[i].key(), keys[i].keyboardModifiers());
            return;
        }
        if (verb == QLatin1String("type")) {
            reply(number, QLatin1String("ok"));
            for (QChar c : arg)
                QTest::keyClick(window, c.toLatin1());
            return;
        }
        reply(number, QLatin1String("error unknown command ") + verb);
    }

    QString in_;
    QString out_;
    qint64 read_ = 0;
    int count_ = 0;
    bool busy_ = false;
};

class DriverPlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "driver_plugin.json")
public:
    QObject* create(const QString& key, const QString&) override {
        const QString folder = qEnvironmentVariable("KORVEL_DRIVER_DIR");
        if (key.compare(QLatin1String("korveldriver"), Qt::CaseInsensitive) != 0 ||
            folder.isEmpty())
            return nullptr;
        return new Driver(folder);
    }
};

} // namespace

#include "driver_plugin.moc"
