/*
 * Runs each common dialog modally and converts between the program's request types and Qt's:
 * owners to widgets, colours to and from BGR numbers, paths to and from native separators. A
 * dialog that is not accepted gives no value, or false for the printer, so the caller can keep
 * what it had. Opening and saving share runFileDialog, which leaves the whole set-up to
 * configureFileDialog.
 */
#include "services/qt/qt_system_dialogs.h"

#include "services/qt/colors.h"
#include "services/qt/font_color_dialog.h"
#include "services/qt/qt_printer.h"

#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrintDialog>
#include <QWidget>

namespace korvel {

namespace {

// Bits of the request's flags word; its other bits have no effect in this code.
constexpr std::uint32_t OfnOverwritePrompt = 0x2;
constexpr std::uint32_t OfnFileMustExist = 0x1000;

// A null owner, or one that is no widget, gives null, and the dialog then opens without a parent.
QWidget* widgetOf(QObject* owner) {
    return qobject_cast<QWidget*>(owner);
}

std::optional<QString> runFileDialog(const FileDialogRequest& request, bool save) {
    QFileDialog dialog(widgetOf(request.owner));
    configureFileDialog(dialog, request, save);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return QDir::toNativeSeparators(dialog.selectedFiles().constFirst());
}

} // namespace

void configureFileDialog(QFileDialog& dialog, const FileDialogRequest& r, bool save) {
    dialog.setObjectName(save ? QStringLiteral("saveFileDialog")
                              : QStringLiteral("openFileDialog"));
    if (!r.title.isEmpty())
        dialog.setWindowTitle(r.title);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Open accepts names of files that do not exist yet unless asked otherwise;
    // save asks about an existing file only when asked to.
    dialog.setFileMode(!save && (r.flags & OfnFileMustExist) ? QFileDialog::ExistingFile
                                                             : QFileDialog::AnyFile);
    // Qt's option is the negative of the flag, hence the "!": without the overwrite bit the dialog
    // replaces its question with silence.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !(r.flags & OfnOverwritePrompt));
    if (!r.filters.isEmpty()) {
        dialog.setNameFilters(r.filters);
        // The index counts from 0, and one outside the list falls back to the first filter: with
        // three filters, 2 selects the last and 3 the first.
        dialog.selectNameFilter(r.filters.value(r.filterIndex, r.filters.constFirst()));
    }
    // Qt puts the dot in itself, so "txt" and ".txt" both complete "name" to "name.txt".
    QString ext = r.defaultExt;
    if (ext.startsWith(QLatin1Char('.')))
        ext.remove(0, 1);
    dialog.setDefaultSuffix(ext);

    // A full path in the file name wins over the initial folder, so the next
    // dialog starts where the last one ended.
    const QFileInfo file(QDir::fromNativeSeparators(r.fileName));
    // An absolute name is split: "/data/a.txt" opens "/data" with "a.txt" selected. A bare "a.txt"
    // opens the initial folder and is selected there, which is why the folder is set before the
    // file.
    const bool hasFolder = !r.fileName.isEmpty() && file.isAbsolute();
    dialog.setDirectory(hasFolder ? file.absolutePath() : r.initialDir);
    if (!r.fileName.isEmpty())
        dialog.selectFile(hasFolder ? file.fileName() : r.fileName);
}

std::optional<QString> QtSystemDialogs::openFile(const FileDialogRequest& request) {
    return runFileDialog(request, false);
}

std::optional<QString> QtSystemDialogs::saveFile(const FileDialogRequest& request) {
    return runFileDialog(request, true);
}

std::optional<std::uint32_t> QtSystemDialogs::chooseColor(const ColorRequest& request) {
    // Sixteen white custom colours, made anew each time: the user's custom colours are not kept.
    for (int i = 0; i < QColorDialog::customCount(); ++i)
        QColorDialog::setCustomColor(i, Qt::white);
    QColorDialog dialog(widgetOf(request.owner));
    dialog.setObjectName(QStringLiteral("colorDialog"));
    // The initial colour counts only when preselect is set; otherwise the dialog starts on black,
    // whatever the request holds.
    dialog.setCurrentColor(request.preselect ? fromBgr(request.initial) : QColor(Qt::black));
    if (dialog.exec() != QDialog::Accepted || !dialog.selectedColor().isValid())
        return std::nullopt;
    return toBgr(dialog.selectedColor());
}

// The dialog is loaded with the initial choice before it opens, and its font and colour are read
// back together only after acceptance.
std::optional<FontChoice> QtSystemDialogs::chooseFont(QObject* owner, const FontChoice& initial) {
    FontColorDialog dialog(widgetOf(owner));
    dialog.setChoice(initial);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.choice();
}

bool QtSystemDialogs::choosePrinter(QObject* owner) {
    // Declared before the dialog, which keeps a pointer to it, so that it is destroyed after the
    // dialog. It takes the settings when no printer was given, and they end with this call.
    QPrinter fallback;
    QPrintDialog dialog(printer_ ? &printer_->qprinter() : &fallback, widgetOf(owner));
    dialog.setObjectName(QStringLiteral("printDialog"));
    return dialog.exec() == QDialog::Accepted;
}

std::optional<QString> QtSystemDialogs::chooseFolder(QObject* owner, const QString& prompt,
                                                     const QString& root) {
    // Qt returns an empty string when the user cancels, which becomes no value below. With no root
    // given, browsing starts in the home folder.
    const QString folder = QFileDialog::getExistingDirectory(
        widgetOf(owner), prompt, root.isEmpty() ? QDir::homePath() : root,
        QFileDialog::ShowDirsOnly);
    if (folder.isEmpty())
        return std::nullopt;
    return QDir::toNativeSeparators(folder);
}

} // namespace korvel
