// Lines typed at a terminal, for korvel-eval: read through libedit with a prompt, line
// editing and a history that a file keeps from one run to the next. Pipes and files
// never come here; InputLines reads them.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdio>
#include <string>
#include <string_view>

struct editline;
struct history;

namespace korvel::cli {

struct Libedit;

class TerminalLines {
public:
    // Whether standard input is a terminal, with a terminal to draw the editing on
    // (standard output, or standard error when the output goes elsewhere).
    static bool available();

    // Reads standard input from now on; the history is loaded from `historyFile` and
    // each line entered is added to it.
    explicit TerminalLines(const QString& historyFile);
    ~TerminalLines();
    TerminalLines(const TerminalLines&) = delete;
    TerminalLines& operator=(const TerminalLines&) = delete;

    // The reader of standard input while one exists, else null (InputLines asks).
    static TerminalLines* current();

    // The next line without its line end, valid until the next call; false at the
    // end of the input (Ctrl+D on an empty line) or when reading failed.
    bool next(std::string_view& line);
    bool failed() const { return failed_; }

private:
    void loadHistory();
    void remember(std::string_view line);

    QByteArray historyFile_;
    const Libedit* lib_ = nullptr;
    editline* editor_ = nullptr;
    history* history_ = nullptr;
    std::FILE* drawOn_ = nullptr;
    std::string line_;
    std::string last_; // the latest history entry, so a repeated line is kept once
    bool failed_ = false;
};

} // namespace korvel::cli
