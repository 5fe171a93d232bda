// The commands of the menus "Файл" (document) and "Правка" (editing), and the clock tick.
#pragma once

#include "document/ui/document_host.h"
#include "services/platform.h"
#include "text/regional.h"

#include <QDateTime>
#include <QString>

namespace korvel {

// The date line the results pane starts with: short date, "  .  ", long time, CR LF.
QString documentDateLine(const QDateTime& now, const Regional& regional);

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

    // Each tick of the clock timer: menu captions (and, through the clock face, the hands).
    void timer3_tick();

    // "Сохранить" with its outcome, for callers that must not go on after a failed
    // write (the close handler, "Новый"): the pane would otherwise be lost.
    // Failures are already reported through writeerror when this returns.
    enum class SaveOutcome { Saved, Cancelled, Failed };
    SaveOutcome saveDocument();

private:
    SaveOutcome saveDocumentAs();
    void prepareFileDialog(const QString& title);
    void setDocumentPath(const QString& path);
    QDateTime now() const;

    DocumentHost& host_;
    Platform platform_;
    Regional regional_;
    QString folder_;
};

} // namespace korvel
