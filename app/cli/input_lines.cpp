#include "cli/input_lines.h"

#include "cli/terminal_lines.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace korvel::cli {

namespace {

constexpr std::size_t ReadSize = 1 << 20;

} // namespace

InputLines::InputLines(int fd) : fd_(fd) {
    if (fd_ == STDIN_FILENO && (terminal_ = TerminalLines::current()))
        return;
    // A file is mapped, not copied: the lines are read where the file is cached.
    struct stat st;
    if (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size <= 0)
        return;
    const off_t at = ::lseek(fd_, 0, SEEK_CUR);
    if (at < 0 || at >= st.st_size)
        return;
    void* map =
        ::mmap(nullptr, static_cast<std::size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd_, 0);
    if (map == MAP_FAILED)
        return;
    mapped_ = static_cast<const char*>(map);
    mappedSize_ = static_cast<std::size_t>(st.st_size);
    data_ = mapped_;
    start_ = static_cast<std::size_t>(at);
    end_ = mappedSize_;
    eof_ = true;
}

InputLines::~InputLines() {
    if (mapped_)
        ::munmap(const_cast<char*>(mapped_), mappedSize_);
}

bool InputLines::fill() {
    if (eof_)
        return false;
    // Keep the unfinished line, drop what has been handed out.
    if (start_ > 0) {
        std::memmove(buffer_.get(), buffer_.get() + start_, end_ - start_);
        end_ -= start_;
        start_ = 0;
    }
    if (capacity_ < end_ + ReadSize) {
        // A file says how long it is: one buffer for all of it, never moved.
        std::size_t wanted = std::max(2 * capacity_, end_ + ReadSize);
        struct stat st;
        if (capacity_ == 0 && ::fstat(fd_, &st) == 0 && S_ISREG(st.st_mode))
            wanted = std::max(wanted, static_cast<std::size_t>(st.st_size) + ReadSize);
        // Left uninitialised: read(2) fills it.
        std::unique_ptr<char[]> grown(new char[wanted]);
        if (end_ > 0)
            std::memcpy(grown.get(), buffer_.get(), end_);
        buffer_ = std::move(grown);
        capacity_ = wanted;
        data_ = buffer_.get();
    }
    // read(2), not fread: it returns what has come, so a line typed at a
    // terminal is answered at once.
    ssize_t got;
    do
        got = ::read(fd_, buffer_.get() + end_, ReadSize);
    while (got < 0 && errno == EINTR);
    if (got <= 0) {
        eof_ = true;
        failed_ = got < 0;
        return false;
    }
    end_ += static_cast<std::size_t>(got);
    return true;
}

void InputLines::discardBefore(const char* at) {
    if (!mapped_ || at < mapped_ || at > mapped_ + mappedSize_)
        return;
    const std::size_t page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    const std::size_t upTo = static_cast<std::size_t>(at - mapped_) / page * page;
    if (upTo > discarded_) {
        // The pages stay readable; they are only dropped from memory.
        ::madvise(const_cast<char*>(mapped_) + discarded_, upTo - discarded_, MADV_DONTNEED);
        discarded_ = upTo;
    }
}

void InputLines::discardHandedOut() {
    if (mapped_) {
        discardBefore(mapped_ + start_);
        return;
    }
    if (start_ == end_ && capacity_ > 4 * ReadSize) {
        buffer_.reset();
        data_ = nullptr;
        capacity_ = 0;
        start_ = end_ = 0;
    }
}

bool InputLines::failed() const {
    return terminal_ ? terminal_->failed() : failed_;
}

bool InputLines::next(std::string_view& line) {
    if (terminal_)
        return terminal_->next(line);
    // Bytes after start_ already searched for a line end.
    std::size_t searched = 0;
    for (;;) {
        const char* from = data_ + start_ + searched;
        const std::size_t left = end_ - start_ - searched;
        // memchr must not see the null of a buffer not yet made.
        const void* lf = left > 0 ? std::memchr(from, '\n', left) : nullptr;
        if (lf) {
            const char* first = data_ + start_;
            line = std::string_view(first, static_cast<const char*>(lf) - first);
            start_ += line.size() + 1;
            break;
        }
        searched = end_ - start_;
        if (!fill()) {
            // The last line, when the input does not end with a line break.
            if (start_ == end_)
                return false;
            line = std::string_view(data_ + start_, end_ - start_);
            start_ = end_;
            break;
        }
    }
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    return true;
}

bool isAscii(std::string_view text) {
    // A plain loop the compiler turns into vector code.
    unsigned char high = 0;
    for (const char c : text)
        high |= static_cast<unsigned char>(c);
    return high < 0x80;
}

} // namespace korvel::cli
