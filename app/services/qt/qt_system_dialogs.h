// The common dialogs on Qt: file, colour, font with colour, printer, folder.
#pragma once

#include "services/platform.h"

class QFileDialog;

namespace korvel {

class QtPrinter;
class FontColorDialog;

class QtSystemDialogs : public SystemDialogs {
public:
    // The print dialog configures this printer, which then prints the next job.
    explicit QtSystemDialogs(QtPrinter* printer = nullptr) : printer_(printer) {}

    std::optional<QString> openFile(const FileDialogRequest& request) override;
    std::optional<QString> saveFile(const FileDialogRequest& request) override;
    std::optional<std::uint32_t> chooseColor(const ColorRequest& request) override;
    std::optional<FontChoice> chooseFont(QObject* owner, const FontChoice& initial) override;
    bool choosePrinter(QObject* owner) override;
    std::optional<QString> chooseFolder(QObject* owner, const QString& prompt,
                                        const QString& root) override;

private:
    QtPrinter* printer_;
};

// Sets a file dialog up from a request; kept apart so the set-up can be checked
// without opening the dialog.
void configureFileDialog(QFileDialog& dialog, const FileDialogRequest& request, bool save);

} // namespace korvel
