// Recording fakes of the platform services, shared by every test folder.
// A test scripts the answers; every box shown is recorded for assertions.
#pragma once

#include "services/failure.h"
#include "services/platform.h"

#include <deque>
#include <functional>
#include <vector>

namespace korvel::testing {

// Stands in for the platform services in memory: each fake records what it was asked and answers
// from values the test has set. A typical call records its request, runs a hook if there is one,
// then takes the front of an answer queue, so answers must be queued in the order the program will
// ask. Prompts and dialogs use such queues, while the clipboard, clock, printer and shell use
// plain fields that keep their value until changed. FakePlatform owns one of each and hands out
// their addresses as a Platform.
struct ShownBox {
    enum Kind { Message, Input } kind = Message;
    QString text; // message text or input prompt
    QString caption;
    MsgButtons buttons = MsgButtons::Ok;
    MsgIcon icon = MsgIcon::None;
    int defaultButton = 0;
    QString defaultText;
};

class FakePrompts : public Prompts {
public:
    // Scripted answers, consumed in order. When a queue runs dry, message boxes
    // answer with their first button and input boxes with Cancel.
    std::deque<MsgResult> messageAnswers;
    // A std::nullopt in this queue is a scripted Cancel.
    std::deque<std::optional<QString>> inputAnswers;
    std::vector<ShownBox> shown;
    // Called after a box is recorded; lets a test act "while the box is open".
    std::function<void(const ShownBox&)> onShow;

    MsgResult messageBox(const QString& text, MsgButtons buttons, MsgIcon icon,
                         const QString& caption, int defaultButton) override {
        // An empty caption is recorded as ProgramTitle, so tests compare the resolved title and
        // can't tell whether the caller passed it or left it out.
        ShownBox b{
            ShownBox::Message, text, caption.isEmpty() ? ProgramTitle : caption, buttons, icon,
            defaultButton,     {}};
        shown.push_back(b);
        // Runs after recording but before an answer is taken, so the hook can still queue the
        // answer to this very box. It gets the local copy, which stays valid if a nested box makes
        // the vector grow.
        if (onShow)
            onShow(b);
        if (!messageAnswers.empty()) {
            auto r = messageAnswers.front();
            messageAnswers.pop_front();
            return r;
        }
        // The unscripted answer is the affirmative button: Ok for the first two sets, Yes for the
        // other two. A test of a refusal has to queue its answer.
        switch (buttons) {
        case MsgButtons::Ok:
        case MsgButtons::OkCancel:
            return MsgResult::Ok;
        case MsgButtons::YesNo:
        case MsgButtons::YesNoCancel:
            return MsgResult::Yes;
        }
        return MsgResult::Ok;
    }

    std::optional<QString> inputBox(const QString& prompt, const QString& caption,
                                    const QString& defaultText) override {
        // Input boxes are recorded with fixed buttons, icon and default button; only the texts
        // vary.
        ShownBox b{ShownBox::Input,      prompt,        caption.isEmpty() ? ProgramTitle : caption,
                   MsgButtons::OkCancel, MsgIcon::None, 0,
                   defaultText};
        shown.push_back(b);
        if (onShow)
            onShow(b);
        // An input box needs a scripted answer: an empty queue throws, after the box was recorded
        // and onShow has run. Queue std::nullopt to stand for Cancel.
        if (inputAnswers.empty())
            throw std::runtime_error("FakePrompts: input box shown with no scripted answer");
        auto r = inputAnswers.front();
        inputAnswers.pop_front();
        return r;
    }

    // Returns copies of the message boxes in the order shown, leaving out input boxes. Boxes shown
    // later don't appear in a list already taken.
    std::vector<ShownBox> messages() const {
        std::vector<ShownBox> out;
        for (const auto& b : shown)
            if (b.kind == ShownBox::Message)
                out.push_back(b);
        return out;
    }
};

class FakeClipboard : public Clipboard {
public:
    QString content;
    // Counts calls of clear() only; setting an empty text leaves it unchanged.
    int clears = 0;
    QString text() const override { return content; }
    void setText(const QString& t) override { content = t; }
    void clear() override {
        content.clear();
        ++clears;
    }
};

class FakeClock : public Clock {
public:
    // Time stands still until a test assigns a new value, so texts built from the clock are
    // repeatable.
    QDateTime current = QDateTime(QDate(2004, 3, 5), QTime(14, 7, 31));
    QDateTime now() const override { return current; }
};

class FakePrinter : public Printer {
public:
    struct Call {
        QString what;
        QString text;
    };
    std::vector<Call> calls;
    bool fail = false; // every call throws 482
    QString fontName;
    bool bold = false;
    double fontSize = 0;
    std::uint32_t color = 0;
    QString printed; // all printed texts of the current document
    std::vector<QString> documents;
    bool printerInstalled = true;
    QString outputFile;               // the PDF file of the next job, empty: the printer
    std::vector<QString> outputFiles; // where each ended document went

    // Called first in each font, color, print and end call, so a failing call throws before it
    // changes a field or adds to the log.
    void check() {
        if (fail)
            throw Failure(failures::PrinterError, QStringLiteral("Printer error"));
    }
    void setFontName(const QString& n) override {
        check();
        fontName = n;
        calls.push_back({"font", n});
    }
    void setBold(bool b) override {
        check();
        bold = b;
        calls.push_back({"bold", b ? "1" : "0"});
    }
    void setFontSize(double s) override {
        check();
        fontSize = s;
        calls.push_back({"size", QString::number(s)});
    }
    void setColor(std::uint32_t c) override {
        check();
        color = c;
        calls.push_back({"color", QString::number(c)});
    }
    void printText(const QString& t) override {
        check();
        printed += t;
        calls.push_back({"print", t});
    }
    // Closes the current document: its text and output file are stored at the same index of
    // documents and outputFiles, and printed starts empty again. Font, color and outputFile carry
    // over to the next document.
    void endDoc() override {
        check();
        documents.push_back(printed);
        outputFiles.push_back(outputFile);
        printed.clear();
        calls.push_back({"end", {}});
    }
    // This and setOutputFile skip check() and the call log, so they work even while fail is set.
    bool hasPrinter() const override { return printerInstalled; }
    void setOutputFile(const QString& pdf) override { outputFile = pdf; }
};

class FakeSystemDialogs : public SystemDialogs {
public:
    // Scripted answers; std::nullopt = the user cancelled. Dry queues cancel.
    std::deque<std::optional<QString>> openAnswers, saveAnswers, folderAnswers;
    std::deque<std::optional<std::uint32_t>> colorAnswers;
    std::deque<std::optional<FontChoice>> fontAnswers;
    // One lasting answer for every printer dialog, not a queue.
    bool printerAnswer = false;

    std::vector<FileDialogRequest> openRequests, saveRequests;
    std::vector<ColorRequest> colorRequests;
    std::vector<FontChoice> fontRequests;
    struct FolderRequest {
        QObject* owner;
        QString prompt;
        QString root;
    };
    std::vector<FolderRequest> folderRequests;
    std::vector<QObject*> fontOwners, printerOwners;
    // Called after a save request is recorded; lets a test act while the dialog is open.
    std::function<void(const FileDialogRequest&)> onSaveRequest;

    // GCC 12 at -O2 wrongly warns that a moved-from optional QString may be uninitialized.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
    // Takes the front answer, or a default-constructed one when the queue is empty. The queues
    // hold optionals, so that default is std::nullopt, and a dry queue looks just like a scripted
    // cancel.
    template <class Q> static auto pop(Q& q) -> typename Q::value_type {
        typename Q::value_type v;
        if (!q.empty()) {
            v = std::move(q.front());
            q.pop_front();
        }
        return v;
    }
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
    std::optional<QString> openFile(const FileDialogRequest& r) override {
        openRequests.push_back(r);
        return pop(openAnswers);
    }
    std::optional<QString> saveFile(const FileDialogRequest& r) override {
        saveRequests.push_back(r);
        // Runs before the answer is popped, so the hook may push the answer for this request.
        if (onSaveRequest)
            onSaveRequest(r);
        return pop(saveAnswers);
    }
    std::optional<std::uint32_t> chooseColor(const ColorRequest& r) override {
        colorRequests.push_back(r);
        return pop(colorAnswers);
    }
    // The initial font and its owner go to parallel lists: the same index in fontRequests and
    // fontOwners means the same call.
    std::optional<FontChoice> chooseFont(QObject* owner, const FontChoice& initial) override {
        fontRequests.push_back(initial);
        fontOwners.push_back(owner);
        return pop(fontAnswers);
    }
    bool choosePrinter(QObject* owner) override {
        printerOwners.push_back(owner);
        return printerAnswer;
    }
    std::optional<QString> chooseFolder(QObject* owner, const QString& prompt,
                                        const QString& root) override {
        folderRequests.push_back({owner, prompt, root});
        return pop(folderAnswers);
    }
};

class FakeShell : public Shell {
public:
    std::vector<QString> opened;
    std::vector<std::uint32_t> beeps;
    int shutDownRequests = 0;
    int systemInfoRequests = 0;
    int findFilesRequests = 0;
    std::vector<std::pair<int, int>> sounds; // frequency, duration
    // Shared result of the four calls that return bool. They record the request even when it is
    // false; beeps ignore it.
    bool available = true;
    bool openUrl(const QString& url) override {
        opened.push_back(url);
        return available;
    }
    bool showShutDownDialog() override {
        ++shutDownRequests;
        return available;
    }
    bool startSystemInformation() override {
        ++systemInfoRequests;
        return available;
    }
    bool showFindFiles() override {
        ++findFilesRequests;
        return available;
    }
    void messageBeep(std::uint32_t type) override { beeps.push_back(type); }
    void beep(int frequencyHz, int durationMs) override {
        sounds.emplace_back(frequencyHz, durationMs);
    }
};

// A complete fake Platform; members are public so a test can script them.
struct FakePlatform {
    FakePrompts prompts;
    FakeClipboard clipboard;
    FakeClock clock;
    FakePrinter printer;
    FakeSystemDialogs dialogs;
    FakeShell shell;
    // The result points into this object, so the FakePlatform has to outlive its users and stay
    // where it is. Repeated calls refer to the same fakes.
    Platform platform() {
        return Platform{&prompts, &clipboard, &clock, &printer, &dialogs, &shell};
    }
};

} // namespace korvel::testing
