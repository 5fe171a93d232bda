// Standard input for korvel-eval, read in bulk and handed out line by line:
// a line ends at LF, and a CR before the LF is dropped. (Reading through std::getline on streams
// synchronised with stdio went a character at a time and took more than the evaluation.) Standard
// input typed at a terminal comes through the line editor instead, when korvel-eval made one
// (terminal_lines.h).
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace korvel::cli {

class TerminalLines;

class InputLines {
public:
    explicit InputLines(int fd);
    ~InputLines();
    InputLines(const InputLines&) = delete;
    InputLines& operator=(const InputLines&) = delete;
    // The next line without its line end, valid until the next call; false
    // once the input is used up.
    bool next(std::string_view& line);
    // Gives back the memory of the lines handed out so far; the last line's
    // view is no longer valid afterwards. A caller that has copied the line
    // calls it, so a huge line is not held twice.
    void discardHandedOut();
    // The same for a mapped file's bytes before `at`, inside the last line,
    // so a line can be given back while it is being copied.
    void discardBefore(const char* at);
    // Whether reading failed (not the end of the input).
    bool failed() const;

private:
    bool fill();

    int fd_;
    TerminalLines* terminal_ = nullptr;
    const char* data_ = nullptr; // the mapped file or buffer_
    const char* mapped_ = nullptr;
    std::size_t mappedSize_ = 0;
    std::size_t discarded_ = 0; // mapped bytes already given back
    std::unique_ptr<char[]> buffer_;
    std::size_t capacity_ = 0;
    std::size_t start_ = 0; // first byte not yet handed out
    std::size_t end_ = 0;   // end of the bytes read
    bool eof_ = false;
    bool failed_ = false;
};

// Whether the text is plain ASCII, so its UTF-8 bytes are its characters.
bool isAscii(std::string_view text);

} // namespace korvel::cli
