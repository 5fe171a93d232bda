// options.calc: the Settings record as one 362-byte record.
#pragma once

#include "settings/settings_record.h"

#include <QByteArray>
#include <QString>
#include <cstdint>

class QIODevice;

namespace korvel {

class FileReplacement;

inline const QString SettingsFileName = QStringLiteral("options.calc");

// Reads record 1 (a missing file is created empty; a short file reads zero bytes
// past its end). Throws Failure.
SettingsRecord readSettings(const QString& folder);
// Replaces the file by the 362 bytes of the record, at once. A longer file is cut
// to the record: nothing reads past it, and a sparse file of gigabytes would
// otherwise be copied whole at every save. Throws Failure.
void writeSettings(const QString& folder, const SettingsRecord& record);

// The same on devices: record 1 of an open random-access device, and the new
// contents of the file. Throw Failure.
SettingsRecord readSettings(QIODevice& file);
void writeSettings(FileReplacement& out, const SettingsRecord& record);

QByteArray encodeSettings(const SettingsRecord& record); // exactly 362 bytes
SettingsRecord decodeSettings(const QByteArray& bytes);  // zero-filled when shorter

// 16-bit fields keep their previous value when a new one does not fit.
inline bool fitsInt16(long long value) {
    return value >= -32768 && value <= 32767;
}
inline bool setInt16Checked(std::int16_t& field, long long value) {
    if (!fitsInt16(value))
        return false;
    field = static_cast<std::int16_t>(value);
    return true;
}

} // namespace korvel
