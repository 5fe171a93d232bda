#include "calc/constants_file.h"
#include "text/space_trim.h"

#include "services/record_file.h"
#include "text/ansi_codec.h"
#include "text/program_folder.h"

#include <QBuffer>
#include <QtEndian>
#include <cmath>
#include <cstring>

namespace korvel {

namespace {

// Returns exactly width bytes, which the memcpy calls in encodeConstant rely on. The text is cut
// by characters and then again by bytes, in case the ANSI form is longer than the text. With a
// width of 5, "pi" gets three blanks.
QByteArray fixedText(const QString& text, int width) {
    QByteArray bytes = toAnsi(text.left(width));
    if (bytes.size() > width)
        bytes.truncate(width);
    if (bytes.size() < width)
        bytes.append(QByteArray(width - bytes.size(), ' '));
    return bytes;
}

// Going through a 64-bit integer fixes the byte order in the file whatever the machine uses, and
// the copy avoids reading a double from an unaligned address. The record must reach at least eight
// bytes past the name.
double valueAt(const char* record) {
    double v = 0;
    const quint64 bits = qFromLittleEndian<quint64>(record + ConstantNameLength);
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

double valueField(const QByteArray& record) {
    return valueAt(record.constData());
}

void setValueField(QByteArray& record, double value) {
    quint64 bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    qToLittleEndian<quint64>(bits, record.data() + ConstantNameLength);
}

// The header's value as a count: rounded half to even like a 16-bit conversion.
int countOf(double value) {
    if (std::isnan(value) || value < -32768.5 || value >= 32767.5)
        throw Failure(FailureKind::Overflow);
    const double rounded = std::nearbyint(value);
    if (rounded < -32768 || rounded > 32767)
        throw Failure(FailureKind::Overflow);
    if (rounded < 0)
        throw Failure(FailureKind::InvalidFileFormat);
    return static_cast<int>(rounded);
}

// A file shorter than one record holds no header: it reads as zero bytes.
QByteArray headerOf(RecordFile& file) {
    // Zero bytes decode to the value 0.0, so an empty file counts no constants and appendConstant
    // can build its first header from them.
    if (file.size() < ConstantRecordSize)
        return QByteArray(ConstantRecordSize, '\0');
    return file.read(1);
}

// The count, limited to the constant records the file really holds.
int usableCount(RecordFile& file) {
    const int count = countOf(valueField(headerOf(file)));
    // One record is taken off for the header: a count of 10 in a file of 4 records gives 3
    // constants.
    const qint64 present = std::max<qint64>(0, file.recordCount() - 1);
    return static_cast<int>(std::min<qint64>(count, present));
}

} // namespace

QByteArray encodeConstant(const Constant& constant) {
    QByteArray record(ConstantRecordSize, '\0');
    const QByteArray name = fixedText(constant.name, ConstantNameLength);
    std::memcpy(record.data(), name.constData(), ConstantNameLength);
    setValueField(record, constant.value);
    const QByteArray description = fixedText(constant.description, ConstantDescriptionLength);
    // Offset 13 is also written out in decodeConstant and readConstants, so a change of layout
    // must reach all three.
    std::memcpy(record.data() + 13, description.constData(), ConstantDescriptionLength);
    return record;
}

Constant decodeConstant(const QByteArray& record) {
    QByteArray r = record.left(ConstantRecordSize);
    if (r.size() < ConstantRecordSize)
        r.append(QByteArray(ConstantRecordSize - r.size(), '\0'));
    Constant c;
    // The name keeps its padding blanks, which is why withoutConstant trims it before comparing.
    c.name = fromAnsi(r.left(ConstantNameLength));
    c.value = valueField(r);
    c.description = fromAnsi(r.mid(13, ConstantDescriptionLength));
    return c;
}

ConstantsFile::ConstantsFile(QString folder) : path_(programPath(folder, ConstantsFileName)) {}

int ConstantsFile::readCount() {
    RecordFile file(path_, ConstantRecordSize);
    return readConstantCount(file.device());
}

// Returns the count as the header states it, even when fewer records are present.
int readConstantCount(QIODevice& device) {
    RecordFile file(device, ConstantRecordSize);
    return countOf(valueField(headerOf(file)));
}

std::vector<Constant> ConstantsFile::readAll() {
    RecordFile file(path_, ConstantRecordSize);
    return readConstants(file.device());
}

std::vector<Constant> readConstants(QIODevice& device) {
    RecordFile file(device, ConstantRecordSize);
    const int count = usableCount(file);
    std::vector<Constant> out;
    out.reserve(static_cast<std::size_t>(count));
    if (count == 0)
        return out;
    // One read and one decoding for all records: the evaluation reads every
    // constant each time, and there may be 32,767 of them. Only the records the
    // count reaches are read, whatever the file's length.
    if (!device.seek(0))
        throw deviceFailure(device, QFileDevice::PositionError);
    const QByteArray bytes =
        RecordFile::readUpTo(device, ConstantRecordSize * (static_cast<qint64>(count) + 1));
    const qsizetype span = static_cast<qsizetype>(count) * ConstantRecordSize;
    if (bytes.size() < ConstantRecordSize + span) {
        for (int k = 2; k <= count + 1; ++k)
            out.push_back(decodeConstant(file.read(k)));
        return out;
    }
    const QByteArray records = bytes.mid(ConstantRecordSize, span);
    const QString text = fromAnsi(records);
    for (int k = 0; k < count; ++k) {
        const qsizetype at = static_cast<qsizetype>(k) * ConstantRecordSize;
        Constant c;
        c.name = text.mid(at, ConstantNameLength);
        c.value = valueAt(records.constData() + at);
        c.description = text.mid(at + 13, ConstantDescriptionLength);
        out.push_back(std::move(c));
    }
    return out;
}

void ConstantsFile::append(const Constant& constant) {
    RecordFile file(path_, ConstantRecordSize);
    appendConstant(file.device(), constant);
}

void appendConstant(QIODevice& device, const Constant& constant) {
    RecordFile file(device, ConstantRecordSize);
    QByteArray header = headerOf(file);
    // Counting from the usable records also corrects a header that claimed too many. With three
    // constants present, count becomes 4 and the new one goes into record 5.
    const int count = usableCount(file) + 1;
    // The record goes first: a failure in between leaves an ignored record behind,
    // never a header that counts a record that is not there.
    file.write(count + 1, encodeConstant(constant));
    // Only the value field changes; the other header bytes are written back as they were read.
    setValueField(header, count);
    file.write(1, header);
}

bool ConstantsFile::remove(const QString& name) {
    QByteArray bytes;
    {
        // Opening creates a missing file, as every operation does. The file keeps
        // its length up to the last record a count can reach; bytes past that are
        // no record of any reader's, and a sparse file of gigabytes is not copied.
        RecordFile file(path_, ConstantRecordSize);
        bytes = RecordFile::readUpTo(file.device(), MaxConstantsFileSize);
    }
    const std::optional<QByteArray> changed = withoutConstant(std::move(bytes), name);
    if (!changed)
        return false;
    RecordFile::replaceWhole(path_, *changed);
    return true;
}

std::optional<QByteArray> withoutConstant(QByteArray bytes, const QString& name) {
    int count = 0;
    {
        // The buffer refers to bytes itself, so it is kept to this block and is gone before putAt
        // changes the array.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        RecordFile file(buffer, ConstantRecordSize);
        count = usableCount(file);
    }
    auto recordAt = [&](int k) {
        QByteArray r =
            bytes.mid(static_cast<qsizetype>(k - 1) * ConstantRecordSize, ConstantRecordSize);
        if (r.size() < ConstantRecordSize)
            r.append(QByteArray(ConstantRecordSize - r.size(), '\0'));
        return r;
    };
    auto putAt = [&](int k, const QByteArray& r) {
        const qsizetype offset = static_cast<qsizetype>(k - 1) * ConstantRecordSize;
        // A partial last record is overwritten only as far as it exists, and nothing is written
        // past the end, so the array keeps its size.
        const qsizetype width = std::min<qsizetype>(ConstantRecordSize, bytes.size() - offset);
        if (width > 0)
            std::memcpy(bytes.data() + offset, r.constData(), static_cast<std::size_t>(width));
    };
    int match = 0;
    for (int k = 2; k <= count + 1; ++k) {
        // The match is case-sensitive and name is compared as given, so outer blanks in it would
        // prevent a match. The first of several equal names is taken.
        if (trimSpaces(decodeConstant(recordAt(k)).name) == name) {
            match = k;
            break;
        }
    }
    if (match == 0)
        return std::nullopt;
    // Moves each later record down one place; ascending order reads a record before it is
    // overwritten. With constants in records 2 to 4 and a match at 3, record 3 takes record 4, and
    // record 4 takes what follows it, or zeros at the end.
    for (int k = match; k <= count + 1; ++k)
        putAt(k, recordAt(k + 1));
    QByteArray header = recordAt(1);
    // The lowered count is what retires the last slot, since the length does not change. The next
    // appendConstant writes into that slot.
    setValueField(header, count - 1);
    putAt(1, header);
    return bytes;
}

} // namespace korvel
