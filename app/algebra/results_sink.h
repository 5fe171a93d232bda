// The results pane as the algebra tools see it: its text, read and replaced
// whole, or added to at the end.
#pragma once

#include <QString>

namespace korvel::algebra {

class ResultsSink {
public:
    virtual ~ResultsSink() = default;
    virtual QString text() const = 0;
    virtual void setText(const QString&) = 0;
    // The text := the text followed by `more`; a pane adds it at its end.
    virtual void append(const QString& more) { setText(text() + more); }
};

} // namespace korvel::algebra
