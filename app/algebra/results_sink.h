// The results pane as the algebra tools see it: its text, read and replaced whole.
#pragma once

#include <QString>

namespace korvel::algebra {

class ResultsSink {
public:
    virtual ~ResultsSink() = default;
    virtual QString text() const = 0;
    virtual void setText(const QString&) = 0;
};

} // namespace korvel::algebra
