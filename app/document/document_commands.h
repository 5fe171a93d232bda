// The commands of the menus "Файл" (document) and "Правка" (editing), and the clock tick.
#pragma once

#include "document/document_host.h"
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

    // "Сохранить" and "Сохранить как" say how they ended, for callers that must not
    // go on after a failed write (the close handler, "Новый"): the pane would
    // otherwise be lost. Failures are already reported through writeerror.
    enum class SaveOutcome { Saved, Cancelled, Failed };

    void newDocument();
    void openDocument();
    SaveOutcome saveDocument();
    SaveOutcome saveDocumentAs();
    void printDocument();

    void cutSelection();
    void copySelection();
    void pasteClipboard();
    void clearClipboard();
    void clearCurrentPane();
    void appendTime();
    void appendDate();

    // Each tick of the clock timer: menu captions (and, through the clock face, the hands).
    void clockTick();

private:
    void prepareFileDialog(const QString& title);
    void setDocumentPath(const QString& path);
    QDateTime now() const;

    DocumentHost& host_;
    Platform platform_;
    Regional regional_;
    QString folder_;
};

} // namespace korvel
