// constants.calc: 53-byte records; record 1 is the header whose value field holds
// the count, records 2 to count+1 the user constants in the order they were added.
#pragma once

#include "services/failure.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

class QIODevice;

namespace korvel {

inline constexpr int ConstantRecordSize = 53;
inline constexpr int ConstantNameLength = 5;
inline constexpr int ConstantDescriptionLength = 40;
inline const QString ConstantsFileName = QStringLiteral("constants.calc");
// The header and the most constants a 16-bit count reaches, and the record a
// removal moves up behind the last of them.
inline constexpr qint64 MaxConstantsFileSize = qint64(ConstantRecordSize) * (32767 + 2);

struct Constant {
    QString name; // as stored: 5 characters, padded with spaces
    double value = 0;
    QString description; // as stored: 40 characters
};

// One record's bytes and back (texts cut and padded with spaces on encoding).
QByteArray encodeConstant(const Constant& constant);
Constant decodeConstant(const QByteArray& record);

// The operations on an open random-access device holding constants.calc; the
// ConstantsFile members below open the file and call them. Throw Failure.
int readConstantCount(QIODevice& file);
std::vector<Constant> readConstants(QIODevice& file);
void appendConstant(QIODevice& file, const Constant& constant);
// The file's new bytes without the first constant named `name`, or nothing when no
// constant matches.
std::optional<QByteArray> withoutConstant(QByteArray bytes, const QString& name);

class ConstantsFile {
public:
    explicit ConstantsFile(QString folder);

    QString path() const { return path_; }

    // The header's count (0 for a new or empty file). A header whose value is not a
    // usable count (NaN, out of the 16-bit range, negative) throws Failure.
    int readCount();
    // The constants in file order; a header counting more records than the file holds
    // gives the records that exist. Throws Failure.
    std::vector<Constant> readAll();
    // Adds a constant after the last one. Throws Failure.
    void append(const Constant& constant);
    // Removes the first constant whose stored name, blanks trimmed, equals `name`
    // exactly; the file keeps its length (cut to MaxConstantsFileSize when longer).
    // Throws Failure.
    bool remove(const QString& name);

private:
    QString path_;
};

} // namespace korvel
