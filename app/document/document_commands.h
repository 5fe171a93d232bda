// The commands of the menus "Файл" (document) and "Правка" (editing), and the clock tick.
#pragma once

#include "document/document_host.h"
#include "services/platform.h"
#include "text/regional.h"

#include <QString>

namespace korvel {

class DocumentCommands {
public:
    DocumentCommands(DocumentHost& host, const Platform& platform, const Regional& regional,
                     QString programFolder);

    void mnunew_click();
    void mnuopen_click();
    void mnusave_click();
    void mnusaveas_click();
    void mnuprint_click();

    void mnucut_click();
    void mnucopy_click();
    void mnupaste_click();
    void mnuclearbuf_click();
    void mnurefresh_click();
    void mnutime_click();
    void mnudate_click();

    // Timer3: menu captions (and, through the clock face, the hands).
    void timer3_tick();

private:
    DocumentHost& host_;
    Platform platform_;
    Regional regional_;
    QString folder_;
};

} // namespace korvel
