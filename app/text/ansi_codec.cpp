#include "text/ansi_codec.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace korvel {

namespace {
constexpr const char* CodePage = "windows-1251";

bool isPlainAscii(const QString& text) {
    for (QChar c : text)
        if (c.unicode() >= 0x80)
            return false;
    return true;
}
} // namespace

QByteArray toAnsi(const QString& text) {
    if (isPlainAscii(text))
        return text.toLatin1();
    QStringEncoder encoder(CodePage);
    QByteArray whole = encoder.encode(text);
    if (!encoder.hasError())
        return whole;
    // Some character is missing from the code page: encode one code point at a time.
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        qsizetype len =
            (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
                ? 2
                : 1;
        const QStringView piece = QStringView(text).mid(i, len);
        QStringEncoder one(CodePage);
        QByteArray b = one.encode(piece);
        if (one.hasError() || b.size() != 1)
            out.append('?');
        else
            out.append(b);
        i += len - 1;
    }
    return out;
}

QString fromAnsi(const QByteArray& bytes) {
    QStringDecoder decoder(CodePage);
    QString s = decoder.decode(bytes);
    if (!decoder.hasError() && s.size() == bytes.size())
        return s;
    // Keep one character per byte whatever happens.
    QString out;
    out.reserve(bytes.size());
    for (char b : bytes) {
        QStringDecoder one(CodePage);
        QString c = one.decode(QByteArrayView(&b, 1));
        out.append(c.size() == 1 ? c.at(0) : QChar(static_cast<unsigned char>(b)));
    }
    return out;
}

bool ansiCanEncode(const QString& text) {
    if (isPlainAscii(text))
        return true;
    QStringEncoder encoder(CodePage);
    QByteArray b = encoder.encode(text);
    return !encoder.hasError();
}

} // namespace korvel
