#include "cli/terminal_lines.h"

#include <QFile>
#include <cerrno>
#include <clocale>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <histedit.h>
#include <langinfo.h>
#include <unistd.h>
#include <vector>

namespace korvel::cli {

// libedit is loaded only when a terminal is read, so piped input starts without it and
// the four libraries it brings.
struct Libedit {
    decltype(&el_init) init;
    decltype(&el_end) end;
    decltype(&el_set) set;
    decltype(&el_source) source;
    decltype(&el_gets) gets;
    decltype(&history_init) historyInit;
    decltype(&history_end) historyEnd;
    decltype(&::history) historyOp;
};

namespace {

// Entries kept in the editor; the file is cut back to them once it holds twice as many.
constexpr int HistorySize = 1000;

TerminalLines* reader = nullptr;

template <typename F> bool find(void* library, const char* name, F& function) {
    function = reinterpret_cast<F>(::dlsym(library, name));
    return function != nullptr;
}

// Null when the library cannot be loaded: the terminal is then read as a pipe is.
const Libedit* libedit() {
    static const Libedit* loaded = []() -> const Libedit* {
        void* library = ::dlopen("libedit.so.2", RTLD_NOW | RTLD_LOCAL);
        if (!library)
            return nullptr;
        static Libedit l;
        const bool all =
            find(library, "el_init", l.init) && find(library, "el_end", l.end) &&
            find(library, "el_set", l.set) && find(library, "el_source", l.source) &&
            find(library, "el_gets", l.gets) && find(library, "history_init", l.historyInit) &&
            find(library, "history_end", l.historyEnd) && find(library, "history", l.historyOp);
        return all ? &l : nullptr;
    }();
    return loaded;
}

char* prompt(EditLine*) {
    static char text[] = "> ";
    return text;
}

bool writeAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t put = ::write(fd, data, size);
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return false;
        data += put;
        size -= static_cast<std::size_t>(put);
    }
    return true;
}

// The history holds what the user typed: only the owner may read it.
int openHistory(const QByteArray& path, int flags) {
    int fd;
    do
        fd = ::open(path.constData(), flags | O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    while (fd < 0 && errno == EINTR);
    return fd;
}

// Writes the newest entries to a new file beside the history and puts it in its place,
// so a failure leaves the old history whole (and two runs starting together do not
// write into one new file).
void rewriteHistory(const QByteArray& path, const std::vector<QByteArray>& lines) {
    const QByteArray temporary = path + '.' + QByteArray::number(::getpid()) + ".new";
    const int fd = openHistory(temporary, O_TRUNC);
    if (fd < 0)
        return;
    bool ok = true;
    for (const QByteArray& l : lines)
        ok = ok && writeAll(fd, l.constData(), static_cast<std::size_t>(l.size())) &&
             writeAll(fd, "\n", 1);
    ok = ::close(fd) == 0 && ok;
    if (!ok || ::rename(temporary.constData(), path.constData()) != 0)
        ::unlink(temporary.constData());
}

} // namespace

bool TerminalLines::available() {
    return isatty(STDIN_FILENO) && (isatty(STDOUT_FILENO) || isatty(STDERR_FILENO));
}

TerminalLines::TerminalLines(const QString& historyFile)
    : historyFile_(QFile::encodeName(historyFile)) {
    // Drawn where the user looks: the prompt and the editing never go into a file
    // that standard output is sent to.
    drawOn_ = isatty(STDOUT_FILENO) ? stdout : stderr;
    // Input is read as UTF-8 whatever the locale says. In the plain C locale (no LANG)
    // the editor would take the bytes of a Cyrillic letter for characters it cannot
    // show and drop them.
    if (std::strcmp(nl_langinfo(CODESET), "ANSI_X3.4-1968") == 0)
        std::setlocale(LC_CTYPE, "C.UTF-8");
    // Without an editor InputLines reads the terminal as it reads a pipe.
    lib_ = libedit();
    if (!lib_)
        return;
    editor_ = lib_->init("korvel-eval", stdin, drawOn_, stderr);
    history_ = lib_->historyInit();
    if (!editor_ || !history_)
        return;
    HistEvent event;
    lib_->historyOp(history_, &event, H_SETSIZE, HistorySize);
    lib_->historyOp(history_, &event, H_SETUNIQUE, 1);
    lib_->set(editor_, EL_EDITOR, "emacs");
    // Ctrl+C and the like leave the terminal as it was found.
    lib_->set(editor_, EL_SIGNAL, 1);
    lib_->set(editor_, EL_PROMPT, &prompt);
    lib_->set(editor_, EL_HIST, lib_->historyOp, history_);
    // The user's own key bindings (~/.editrc), as every libedit program reads them.
    lib_->source(editor_, nullptr);
    loadHistory();
    reader = this;
}

TerminalLines::~TerminalLines() {
    if (reader == this)
        reader = nullptr;
    if (editor_)
        lib_->end(editor_);
    if (history_)
        lib_->historyEnd(history_);
}

TerminalLines* TerminalLines::current() {
    return reader;
}

void TerminalLines::loadHistory() {
    QFile file(QFile::decodeName(historyFile_));
    if (!file.open(QIODevice::ReadOnly))
        return;
    std::vector<QByteArray> lines;
    for (const QByteArray& l : file.readAll().split('\n'))
        if (!l.isEmpty())
            lines.push_back(l);
    file.close();
    if (lines.size() > 2 * static_cast<std::size_t>(HistorySize)) {
        lines.erase(lines.begin(), lines.end() - HistorySize);
        rewriteHistory(historyFile_, lines);
    }
    HistEvent event;
    for (const QByteArray& l : lines)
        lib_->historyOp(history_, &event, H_ENTER, l.constData());
    if (!lines.empty())
        last_ = lines.back().toStdString();
}

void TerminalLines::remember(std::string_view line) {
    if (line.find_first_not_of(" \t") == std::string_view::npos || line == last_)
        return;
    last_ = line;
    HistEvent event;
    lib_->historyOp(history_, &event, H_ENTER, last_.c_str());
    // Appended at once, so a run that is killed keeps what was typed; a history that
    // cannot be written leaves the editing as it is.
    const int fd = openHistory(historyFile_, O_APPEND);
    if (fd < 0)
        return;
    const std::string entry = last_ + '\n';
    writeAll(fd, entry.data(), entry.size());
    ::close(fd);
}

bool TerminalLines::next(std::string_view& line) {
    int count = 0;
    const char* got = lib_->gets(editor_, &count);
    if (!got || count <= 0) {
        failed_ = count < 0;
        // Ctrl+D leaves the cursor after the prompt; the shell's prompt goes below it.
        std::fputc('\n', drawOn_);
        std::fflush(drawOn_);
        return false;
    }
    line_.assign(got, static_cast<std::size_t>(count));
    if (!line_.empty() && line_.back() == '\n')
        line_.pop_back();
    if (!line_.empty() && line_.back() == '\r')
        line_.pop_back();
    remember(line_);
    line = line_;
    return true;
}

} // namespace korvel::cli
