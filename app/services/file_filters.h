// The file dialogs' filter text ("Text files|*.txt|All|*.*") in the form Qt's
// file dialogs take ("Text files (*.txt)", "All (*.*)").
#pragma once

#include <QString>
#include <QStringList>

namespace korvel {

// Description and pattern alternate between the bars; patterns separated by
// ";" become Qt's space-separated lists. A description without its pattern is
// dropped, as the system's dialogs ignore it.
QStringList fileDialogFilters(const QString& filter);

} // namespace korvel
