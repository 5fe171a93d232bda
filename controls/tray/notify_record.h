// The notification record that every add, modify and delete of the icon carries:
// the fields of the first-version icon-data block, in their order.
#pragma once

#include "pennic_export.h"

#include <QIcon>
#include <QString>
#include <QtGlobal>

class QWidget;

namespace korvel {

struct NotifyRecord {
    static constexpr quint32 Size = 88;
    static constexpr quint32 NifMessage = 1;
    static constexpr quint32 NifIcon = 2;
    static constexpr quint32 NifTip = 4;
    static constexpr quint32 CallbackMessage = 0x200;
    static constexpr int TipField = 64; // characters, the closing NUL included

    quint32 size = Size;
    QWidget* window = nullptr; // receives the icon's mouse notifications
    quint32 id = 1;
    quint32 flags = NifMessage | NifIcon | NifTip;
    quint32 callbackMessage = CallbackMessage;
    QIcon icon;
    QString tip; // never longer than TipField - 1 characters
};

// The tooltip as it fits the record's field: at most 63 characters, and never
// half of a surrogate pair at the cut.
PENNIC_EXPORT QString fitTip(const QString& text);

} // namespace korvel
