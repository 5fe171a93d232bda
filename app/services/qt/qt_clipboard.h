// The system clipboard, text only. The program's texts break lines with CR LF;
// the desktop's programs expect LF, so the clipboard gets LF, and what comes
// from it, with LF, CR LF or CR, reaches the program with CR LF.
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
