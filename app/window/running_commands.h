// The commands of one window that are running. A command that opens a modal (a
// dialog, a message box, the factorization's event pump) stays on the stack while
// that modal dispatches further events, so a close asked for meanwhile must wait
// until it has returned: the window would otherwise be destroyed under its own
// running code.
#pragma once

namespace korvel {

class RunningCommands {
public:
    // One command, for as long as it runs.
    class Scope {
    public:
        explicit Scope(RunningCommands& commands) : commands_(commands) { ++commands_.depth_; }
        ~Scope() { --commands_.depth_; }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        RunningCommands& commands_;
    };

    // The close handler's first question: true while a command runs; the close
    // is then owed until the last command has returned.
    bool postponeClose() {
        if (depth_ == 0)
            return false;
        closeOwed_ = true;
        return true;
    }
    // True once, when no command runs any more and a close is owed.
    bool takeOwedClose() {
        if (depth_ > 0 || !closeOwed_)
            return false;
        closeOwed_ = false;
        return true;
    }

private:
    int depth_ = 0;
    bool closeOwed_ = false;
};

} // namespace korvel
