// Small helpers for tests that write files into a temporary program folder.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QtEndian>
#include <cstring>

namespace korvel::testing {

// A file that cannot be opened gives an empty array, the same as an empty file.
inline QByteArray fileBytes(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

// Replaces earlier content. The file is closed on return, so it can be read back at once.
inline void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(bytes);
}

// Stores the bit pattern low byte first on any host: 1.0 ends in the bytes F0 3F.
inline QByteArray doubleBytes(double v) {
    QByteArray b(8, '\0');
    quint64 bits = 0;
    std::memcpy(&bits, &v, 8);
    qToLittleEndian<quint64>(bits, b.data());
    return b;
}

// Reverses doubleBytes(); eight bytes must be present from offset on.
inline double doubleAt(const QByteArray& bytes, qsizetype offset) {
    const quint64 bits = qFromLittleEndian<quint64>(bytes.constData() + offset);
    double v = 0;
    std::memcpy(&v, &bits, 8);
    return v;
}

// A 53-byte record with the given parts.
inline QByteArray constantRecord(const QByteArray& name5, double value, const QByteArray& desc40) {
    // The true argument cuts longer names, keeping the value at offset 5.
    QByteArray r = name5.leftJustified(5, ' ', true);
    r += doubleBytes(value);
    r += desc40.leftJustified(40, ' ', true);
    return r;
}

// Same 53-byte layout, 5 + 8 + 40, with the count in the value's place.
inline QByteArray headerRecord(double count) {
    return QByteArray(5, '\0') + doubleBytes(count) + QByteArray(40, '\0');
}

} // namespace korvel::testing
