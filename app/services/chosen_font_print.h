// Printing a text with a font the user chooses, shared by "Печать" and the
// reference window's print button.
#pragma once

#include "services/platform.h"

#include <QString>

class QObject;

namespace korvel {

class CdlgEx;

inline const QString PrintFontDialogTitle = QStringLiteral("Выберите настройки шрифта для печати");
inline const QString PdfDialogTitle = QStringLiteral("Сохранить в файл PDF");

// Shows the font dialog of `dialogs` over `owner`, then prints `text` with the
// chosen font name, bold flag, size and colour and ends the document. With no
// printer on the system the job goes to a PDF file the user names in a save
// dialog of the same object (".pdf" is added when missing; an existing file is
// replaced only after asking). The object's file-dialog settings are kept for
// its text-file dialogs. Throws Failure: 32755 when a dialog is cancelled,
// 482 when printing fails, 75 when the PDF file cannot be written.
void printWithChosenFont(CdlgEx& dialogs, const Platform& platform, QObject* owner,
                         const QString& text);

} // namespace korvel
