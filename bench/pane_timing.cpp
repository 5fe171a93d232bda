// The panes of the real main window beside a bare QPlainTextEdit doing the same
// in the same run (panes.sh runs it under Xvfb), typing at the top of a 10 MB
// document among them:
//   pane_timing EXPRESSION_FILE EVAL_SECONDS
// EXPRESSION_FILE holds a one-line expression of about 10 MB; EVAL_SECONDS is
// korvel-eval's time on it, measured by the script. Prints each goal with its
// verdict; the exit status is 1 when one is missed.
#include "document/document_file.h"
#include "program/program.h"
#include "services/qt/pane_text.h"
#include "services/qt/qt_platform.h"
#include "settings/settings_record.h"
#include "text/regional.h"
#include "window/ui/main_window.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGroupBox>
#include <QKeyEvent>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

using namespace korvel;

namespace {

// Looks the pane up by object name among all descendants, as the two helpers below do. A name that
// matches nothing gives null, and the callers dereference the result unchecked, so a renamed
// widget or action must be renamed here too.
QPlainTextEdit* mainPane(const QWidget& w) {
    return w.findChild<QPlainTextEdit*>(QStringLiteral("Text1"));
}
QPlainTextEdit* resultsPane(const QWidget& w) {
    return w.findChild<QPlainTextEdit*>(QStringLiteral("Text2"));
}
QAction* menuItem(const QWidget& w, const char* name) {
    return w.findChild<QAction*>(QLatin1String(name));
}

// Forces the pending layout and painting to happen now, so a timing that ends with this call
// includes them. repaint() paints at once instead of queuing, and the second pass runs whatever
// the painting itself posted.
void settle(QPlainTextEdit* pane) {
    QApplication::processEvents();
    pane->viewport()->repaint();
    QApplication::processEvents();
}

double seconds(const std::function<void()>& work) {
    QElapsedTimer t;
    t.start();
    work();
    return static_cast<double>(t.nsecsElapsed()) / 1e9;
}

// Takes a copy, so the caller's samples keep their order. The list must not be empty; 15 samples
// give the eighth smallest, and an even count gives the upper of the middle two.
double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// CPU time of the whole process, all threads together, so work done by either window counts
// towards it.
double cpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9;
}

// Share of a core the process uses while its event loop idles for `ms`.
double idleCpu(int ms) {
    // Handles what is already queued before the clocks start, so that earlier work is not charged
    // to the idle time.
    QApplication::processEvents();
    const double cpu0 = cpuSeconds();
    QElapsedTimer wall;
    wall.start();
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
    // Divides by the time that really passed, since the loop can run past `ms`. 0.15 s of CPU over
    // 3 s gives 0.05, a twentieth of one core.
    return (cpuSeconds() - cpu0) / (static_cast<double>(wall.nsecsElapsed()) / 1e9);
}

// A results document: answers and solver lines of ordinary length, CR LF ends.
QByteArray documentBytes(qsizetype bytes) {
    QByteArray out;
    // The loop overshoots by one pass at most, an answer line and perhaps a solver line, which the
    // spare 64 bytes take without another allocation.
    out.reserve(bytes + 64);
    for (int i = 1; out.size() < bytes; ++i) {
        // For i = 5 the second number is 5 * 7 % 1000 = 35 and the result 5 + 35 * 3 = 110, so the
        // line reads "5+35*3=110,0".
        out += QByteArray::number(i) + "+" + QByteArray::number(i * 7 % 1000) +
               "*3=" + QByteArray::number(i + i * 7 % 1000 * 3) + ",0\r\n";
        if (i % 5 == 0)
            out += "x1 = -0,5000; x2 = 1,2500\r\n";
    }
    return out;
}

// Gathers the verdicts: one miss turns `met` false for good, while later checks still run and
// print. A value equal to its limit passes; a NaN ratio fails, because comparisons with it are
// false.
struct Goal {
    bool met = true;
    void check(const char* what, double value, double limit, bool atMost = true) {
        const bool ok = atMost ? value <= limit : value >= limit;
        std::printf("%-58s %8.3f (%s %.2f): %s\n", what, value, atMost ? "at most" : "at least",
                    limit, ok ? "ok" : "FAILED");
        met = met && ok;
    }
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fputs("usage: pane_timing EXPRESSION_FILE EVAL_SECONDS\n", stderr);
        // Status 2 means the run could not start, which keeps it apart from 1, a missed goal.
        return 2;
    }
    QFile exprFile(QString::fromLocal8Bit(argv[1]));
    if (!exprFile.open(QIODevice::ReadOnly))
        return 2;
    // Trimming drops the line end at the end of the file, so the pane receives a single line.
    const QString expression = QString::fromLatin1(exprFile.readAll()).trimmed();
    // atof gives 0 for text that is not a number; the ratios divided by it then become infinite
    // and their goals fail.
    const double evalSeconds = std::atof(argv[2]);

    // The order of these declarations matters: destruction runs backwards, so the window goes
    // before the program it refers to, and the temporary folder is removed last.
    QTemporaryDir folder;
    QtPlatform services(folder.path());
    Program program(services.platform(), Regional::russian(), folder.path());
    program.SkipExitQuestions = true;
    // A reference, so the assignments below change the program's own settings. They have to come
    // before applySettingsNow().
    SettingsRecord& s = program.settings;
    s.SavedMark = 123;
    s.PaneFontName = QStringLiteral("DejaVu Sans");
    s.PaneFontSize = 10;
    s.PaneBackColor = 0xFFFFFF;
    s.Style3D = toFlag(true);
    s.CenterWindow = toFlag(true);
    s.WindowWidth = 600 * 15;
    s.WindowHeight = 400 * 15;
    MainWindow w(program);
    w.applySettingsNow(); // the settings application shows the window
    QMainWindow bareWindow;
    auto* bare = new QPlainTextEdit(&bareWindow);
    bareWindow.setCentralWidget(bare);
    bareWindow.resize(600, 400);
    bareWindow.move(620, 0);
    bareWindow.show();
    QApplication::processEvents();
    Goal goal;

    // pane_timing FILE SECONDS idle: only the idle part, for a profiler.
    const bool idleOnly = argc > 3 && QByteArray(argv[3]) == "idle";
    // Times the whole path: reading the file, handing the text to the pane and painting it.
    // openBare covers the same steps for the plain widget, which makes the two figures comparable.
    auto openKorvel = [&](const QString& path) {
        return seconds([&] {
            w.setResultsText(openDocumentFile(path));
            settle(resultsPane(w));
        });
    };
    auto openBare = [&](const QString& path) {
        return seconds([&] {
            QFile f(path);
            f.open(QIODevice::ReadOnly);
            bare->setPlainText(QString::fromLatin1(f.readAll()));
            settle(bare);
        });
    };

    // ---- open, save and the close-time check ----
    double open10 = 0, save[2] = {1, 1}, check[2] = {1, 1};
    const int sizes[2] = {10, 30};
    // A third argument skips this loop, so the single-measurement modes below start without the
    // document work.
    for (int k = 0; k < 2 && argc <= 3; ++k) {
        const QString path = folder.filePath(QStringLiteral("doc%1.txt").arg(sizes[k]));
        {
            // The enclosing braces end the life of `f` here, which flushes and closes the file
            // before the runs read it.
            QFile f(path);
            f.open(QIODevice::WriteOnly);
            f.write(documentBytes(qsizetype(sizes[k]) << 20));
        }
        std::vector<double> kt, bt, st, ct;
        // Both widgets open the file in each run, so a change in the machine's load touches both.
        // The median of five ignores up to two slow runs.
        for (int run = 0; run < 5; ++run) {
            bt.push_back(openBare(path));
            kt.push_back(openKorvel(path));
            const QString saved = folder.filePath(QStringLiteral("saved.txt"));
            st.push_back(seconds([&] { writeDocumentFile(saved, w.resultsText()); }));
            // As the close handler asks: a pane of several lines differs at once.
            ct.push_back(seconds([&] {
                // `||` stops at the first true operand, so a pane with a line break costs neither
                // the fetching of its text nor the comparison with the file.
                const bool differs =
                    paneHasLineBreak(resultsPane(w)) ||
                    resultsDifferFromFile(w.resultsText(), documentPathField(saved));
                (void)differs;
            }));
        }
        const double kOpen = median(kt), bOpen = median(bt);
        save[k] = median(st);
        check[k] = median(ct);
        std::printf("open %d MB: Korvel %.3f s, bare setPlainText %.3f s\n", sizes[k], kOpen,
                    bOpen);
        std::printf("save %d MB: %.3f s; close-time check %.6f s\n", sizes[k], save[k], check[k]);
        goal.check(sizes[k] == 10 ? "open 10 MB / bare widget" : "open 30 MB / bare widget",
                   kOpen / bOpen, 1.1);
        // Kept as the divisor for the append goal further down, which is why the 10 MB size has to
        // be measured first.
        if (sizes[k] == 10)
            open10 = kOpen;
        if (sizes[k] == 10) {
            // ---- one answer appended to a pane holding the 10 MB document ----
            w.setResultsText(openDocumentFile(path));
            settle(resultsPane(w));
            std::vector<double> at;
            for (int i = 0; i < 15; ++i) {
                // Showing the main pane and filling it stay outside the timer; only the command
                // and the repainting of the results are measured.
                w.showPane(Pane::Main);
                w.setMainText(QStringLiteral("2+3=5,0"));
                at.push_back(seconds([&] {
                    menuItem(w, "mnucopyvichtowind")->trigger();
                    settle(resultsPane(w));
                }));
            }
            std::printf("one append to the 10 MB document: %.4f s\n", median(at));
            // If opening took 0.4 s, an append may take 0.02 s at most. An append that laid out
            // the whole document again would come close to a ratio of 1.
            goal.check("one append at 10 MB / opening it", median(at) / open10, 0.05);

            // ---- a key at the top of the 10 MB document, beside the bare widget ----
            // The same text, font and size in both: what Qt pays itself, both pay.
            w.setResultsText(openDocumentFile(path));
            QPlainTextEdit* pane = resultsPane(w);
            bare->setFont(pane->font());
            // Equal sizes give both widgets about the same number of visible lines to lay out and
            // paint. The fixed size is lifted again after the comparison.
            bare->setFixedSize(pane->size());
            openBare(path);
            settle(pane);
            // Puts the cursor on the second line before timing, then types 15 characters there.
            // sendEvent delivers each key straight to the widget and returns when it is handled,
            // so keyboard focus plays no part.
            const auto keyAtTop = [](QPlainTextEdit* edit) {
                edit->moveCursor(QTextCursor::Start);
                edit->moveCursor(QTextCursor::Down);
                std::vector<double> t;
                for (int i = 0; i < 15; ++i) {
                    t.push_back(seconds([&] {
                        QKeyEvent press(QEvent::KeyPress, Qt::Key_1, Qt::NoModifier,
                                        QStringLiteral("1"));
                        QApplication::sendEvent(edit, &press);
                        settle(edit);
                    }));
                }
                return median(t);
            };
            // Alternated, so the machine's other load falls on both alike.
            std::vector<double> korvelKey, bareKey;
            // Each round adds 15 characters to the same line in both widgets, so their texts stay
            // alike; the result is the median of three medians.
            for (int round = 0; round < 3; ++round) {
                korvelKey.push_back(keyAtTop(pane));
                bareKey.push_back(keyAtTop(bare));
            }
            std::printf("a key at the top of the 10 MB document: Korvel %.4f s, bare widget "
                        "%.4f s\n",
                        median(korvelKey), median(bareKey));
            goal.check("a key at the top of 10 MB / bare widget",
                       median(korvelKey) / median(bareKey), 1.5);
            // setFixedSize set both the minimum and the maximum, so both must be reset before the
            // bare window can size its widget again.
            bare->setMinimumSize(0, 0);
            bare->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        }
    }
    // Prints its figures and returns 0 without checking a goal.
    if (argc > 3 && QByteArray(argv[3]) == "eval") {
        w.showPane(Pane::Main);
        w.setMainText(expression);
        settle(mainPane(w));
        std::printf("Ctrl+F3: %.3f s\n", seconds([&] {
                        menuItem(w, "mnueval")->trigger();
                        settle(mainPane(w));
                    }));
        w.activateWindow();
        mainPane(w)->setFocus();
        // The result is dropped on purpose: the wait lets work left over from the evaluation
        // finish before the idle share is measured.
        idleCpu(2000);
        std::printf("then idle: %.1f%%\n", idleCpu(3000) * 100);
        return 0;
    }
    if (idleOnly) {
        w.showPane(Pane::Main);
        w.setMainText(expression);
        w.activateWindow();
        mainPane(w)->setFocus();
        settle(mainPane(w));
        std::printf("idle CPU with a 10 MB line: Korvel %.1f%%\n", idleCpu(10000) * 100);
        return 0;
    }
    // Three times the data should take about three times as long; the limit of 4 leaves room for
    // noise, while quadratic growth would give about 9.
    goal.check("Save 30 MB / 10 MB", save[1] / save[0], 4.0);
    // Below a millisecond the ratio would compare timer noise, not growth.
    goal.check("close-time check 30 MB / 10 MB (under 1 ms as 1 ms)",
               std::max(check[1], 1e-3) / std::max(check[0], 1e-3), 4.0);

    // ---- 10,000 appends ----
    w.setResultsText(QStringLiteral("01.01.2024  .  12:00:00\r\n"));
    // Both panes start small, so the first thousand is a fair base for judging how the cost grows.
    bare->setPlainText(QString());
    std::vector<double> korvelK, bareK;
    for (int thousand = 0; thousand < 10; ++thousand) {
        korvelK.push_back(seconds([&] {
            for (int i = 0; i < 1000; ++i) {
                w.showPane(Pane::Main); // Ctrl+M
                // For i = 7 the text is "7+1=8,0", the same line the bare widget gets below.
                w.setMainText(QStringLiteral("%1+1=%2,0").arg(i).arg(i + 1));
                menuItem(w, "mnucopyvichtowind")->trigger(); // Ctrl+F5
                QApplication::processEvents();
            }
        }));
        bareK.push_back(seconds([&] {
            for (int i = 0; i < 1000; ++i) {
                bare->appendPlainText(QStringLiteral("%1+1=%2,0").arg(i).arg(i + 1));
                QApplication::processEvents();
            }
        }));
    }
    std::printf("10,000 appends, seconds per thousand: Korvel first %.3f last %.3f; "
                "bare appendPlainText first %.3f last %.3f\n",
                korvelK.front(), korvelK.back(), bareK.front(), bareK.back());
    // Appends of constant cost keep this ratio near 1. The bare widget's times are printed for
    // comparison and have no goal.
    goal.check("10,000 appends: last thousand / first", korvelK.back() / korvelK.front(), 1.5);

    // ---- Ctrl+F3 on the 10 MB expression ----
    w.showPane(Pane::Main);
    // Setting the text is timed apart, so its cost does not enter the evaluation figure that
    // follows.
    std::printf("main pane set to the 10 MB line: %.3f s\n", seconds([&] {
                    w.setMainText(expression);
                    settle(mainPane(w));
                }));
    const double eval = seconds([&] {
        menuItem(w, "mnueval")->trigger();
        settle(mainPane(w));
    });
    std::printf("Ctrl+F3 on %lld characters: %.3f s; korvel-eval %.3f s\n",
                static_cast<long long>(expression.size()), eval, evalSeconds);
    goal.check("Ctrl+F3 in the window / korvel-eval", eval / evalSeconds, 2.0);

    // ---- idle with a 10 MB line ----
    w.activateWindow();
    // With focus the pane has a blinking cursor, whose repainting is part of the idle cost being
    // measured.
    mainPane(w)->setFocus();
    // The CPU clock covers the whole process, so the bare widget is emptied to keep its work out
    // of Korvel's share.
    bare->setPlainText(QString());
    idleCpu(2000); // what the change left to do settles first: idle means after that
    const double korvelIdle = idleCpu(3000);

    // ---- typing at the end of the 10 MB line, the change handler included ----
    std::vector<double> keys;
    // Moving the cursor is left out of the samples. Each of the 21 keys lengthens the line by one
    // character, which hardly matters at this size.
    mainPane(w)->moveCursor(QTextCursor::End);
    for (int i = 0; i < 21; ++i) {
        keys.push_back(seconds([&] {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_1, Qt::NoModifier, QStringLiteral("1"));
            QApplication::sendEvent(mainPane(w), &press);
            settle(mainPane(w));
        }));
    }
    std::printf("one keystroke in the 10 MB line: %.4f s\n", median(keys));
    goal.check("one keystroke in the 10 MB line / korvel-eval", median(keys) / evalSeconds, 0.1);
    // Now the roles are swapped: Korvel's pane is emptied so that the bare widget's idle share is
    // measured alone.
    w.setMainText(QString());
    bareWindow.activateWindow();
    bare->setWordWrapMode(QTextOption::WrapAnywhere);
    bare->setPlainText(expression);
    bare->setFocus();
    settle(bare);
    idleCpu(2000);
    const double bareIdle = idleCpu(3000);
    std::printf("idle CPU with a 10 MB line: Korvel %.1f%%, bare widget %.1f%%\n", korvelIdle * 100,
                bareIdle * 100);
    // An absolute limit, 5% of one core; the bare widget's share is only printed beside it.
    goal.check("idle share of a core with a 10 MB line (Korvel)", korvelIdle, 0.05);

    std::printf("pane goals: %s\n", goal.met ? "met" : "NOT met");
    return goal.met ? 0 : 1;
}
