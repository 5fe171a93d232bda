/*
 * Packs the settings record into fixed byte offsets, numbers little-endian and texts in ANSI, and
 * unpacks it again. Reading goes through RecordFile to decodeSettings; writing encodes the whole
 * record in memory and then hands it to RecordFile to replace the contents. The offsets in
 * encodeSettings and decodeSettings are the file format itself, so a change in one needs the same
 * change in the other.
 */
#include "settings/settings_file.h"

#include "services/record_file.h"
#include "text/ansi_codec.h"
#include "text/program_folder.h"

#include <QtEndian>

namespace korvel {

namespace {

// Starts as a full record of zero bytes, which the setters overwrite in place. They do not check
// offsets, so each field must end within the record.
class Writer {
public:
    QByteArray bytes = QByteArray(SettingsRecordSize, '\0');
    void i16(int offset, std::int16_t v) {
        qToLittleEndian<std::int16_t>(v, bytes.data() + offset);
    }
    void i32(int offset, std::int32_t v) {
        qToLittleEndian<std::int32_t>(v, bytes.data() + offset);
    }
    void u8(int offset, std::uint8_t v) { bytes[offset] = static_cast<char>(v); }
    // Cut to the field, padded with spaces.
    void text(int offset, int width, const QString& t) {
        // The first cut counts characters and the second counts encoded bytes, so the field cannot
        // overflow whatever length the codec returns.
        QByteArray b = toAnsi(t.left(width)).left(width);
        if (b.size() < width)
            b.append(QByteArray(width - b.size(), ' '));
        // Here b is exactly width bytes long, so the array keeps its size and later fields stay at
        // their offsets.
        bytes.replace(offset, width, b);
    }
};

class Reader {
public:
    explicit Reader(QByteArray b) : bytes(std::move(b)) {
        // Padding up front lets the getters read any field of the record without a length check of
        // their own.
        if (bytes.size() < SettingsRecordSize)
            bytes.append(QByteArray(SettingsRecordSize - bytes.size(), '\0'));
    }
    QByteArray bytes;
    std::int16_t i16(int offset) const {
        return qFromLittleEndian<std::int16_t>(bytes.constData() + offset);
    }
    std::int32_t i32(int offset) const {
        return qFromLittleEndian<std::int32_t>(bytes.constData() + offset);
    }
    std::uint8_t u8(int offset) const { return static_cast<std::uint8_t>(bytes.at(offset)); }
    // The whole field goes to the codec, padding and zero bytes included.
    QString text(int offset, int width) const { return fromAnsi(bytes.mid(offset, width)); }
};

} // namespace

// Fields follow each other without gaps: the text at 4 takes 50 bytes and the next field starts at
// 54. The single byte at 314 puts later numbers on odd offsets, so they are written bytewise, not
// through typed pointers. The last byte, at 361, completes the 362.
QByteArray encodeSettings(const SettingsRecord& r) {
    Writer w;
    w.i16(0, r.SaveGeometry);
    w.i16(2, r.ConstantCount);
    w.text(4, 50, r.PaneFontName);
    w.i16(54, r.AutosavePeriod);
    w.i16(56, r.AutosaveTicks);
    w.text(58, 256, r.DocumentPath);
    w.u8(314, r.FilledCount);
    // Nine two-byte flags fill 315 to 332, right up to AngleMeasure at 333.
    for (int k = 0; k < 9; ++k)
        w.i16(315 + 2 * k, r.FilledFlags[static_cast<std::size_t>(k)]);
    w.i16(333, r.AngleMeasure);
    w.i16(335, r.WindowHeight);
    w.i16(337, r.WindowWidth);
    w.i16(339, r.CenterWindow);
    w.i32(341, r.PaneBackColor);
    w.i32(345, r.PaneTextColor);
    w.i16(349, r.Style3D);
    w.i16(351, r.AutosaveOn);
    w.u8(353, r.SavedMark);
    w.i16(354, r.WindowLeft);
    w.i16(356, r.WindowTop);
    w.u8(358, r.PaneFontSize);
    w.i16(359, r.AlwaysTray);
    w.u8(361, r.StartState);
    return w.bytes;
}

SettingsRecord decodeSettings(const QByteArray& bytes) {
    // Bytes past the record are dropped here and missing ones are zeroed by Reader, so input of
    // any length decodes.
    const Reader rd(bytes.left(SettingsRecordSize));
    SettingsRecord r;
    r.SaveGeometry = rd.i16(0);
    r.ConstantCount = rd.i16(2);
    r.PaneFontName = rd.text(4, 50);
    r.AutosavePeriod = rd.i16(54);
    r.AutosaveTicks = rd.i16(56);
    r.DocumentPath = rd.text(58, 256);
    r.FilledCount = rd.u8(314);
    for (int k = 0; k < 9; ++k)
        r.FilledFlags[static_cast<std::size_t>(k)] = rd.i16(315 + 2 * k);
    r.AngleMeasure = rd.i16(333);
    r.WindowHeight = rd.i16(335);
    r.WindowWidth = rd.i16(337);
    r.CenterWindow = rd.i16(339);
    r.PaneBackColor = rd.i32(341);
    r.PaneTextColor = rd.i32(345);
    r.Style3D = rd.i16(349);
    r.AutosaveOn = rd.i16(351);
    r.SavedMark = rd.u8(353);
    r.WindowLeft = rd.i16(354);
    r.WindowTop = rd.i16(356);
    r.PaneFontSize = rd.u8(358);
    r.AlwaysTray = rd.i16(359);
    r.StartState = rd.u8(361);
    return r;
}

SettingsRecord readSettings(const QString& folder) {
    RecordFile file(programPath(folder, SettingsFileName), SettingsRecordSize);
    // The local RecordFile stays alive until the device overload has returned.
    return readSettings(file.device());
}

SettingsRecord readSettings(QIODevice& file) {
    RecordFile records(file, SettingsRecordSize);
    return decodeSettings(records.read(1));
}

void writeSettings(const QString& folder, const SettingsRecord& record) {
    RecordFile::replaceWhole(programPath(folder, SettingsFileName), encodeSettings(record));
}

void writeSettings(FileReplacement& out, const SettingsRecord& record) {
    RecordFile::replaceWhole(out, encodeSettings(record));
}

} // namespace korvel
