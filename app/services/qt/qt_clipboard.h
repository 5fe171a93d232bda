// The system clipboard, text only.
#pragma once

#include "services/platform.h"

namespace korvel {

class QtClipboard : public Clipboard {
public:
    QString text() const override;
    void setText(const QString& text) override;
    void clear() override;
};

} // namespace korvel
