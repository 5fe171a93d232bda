#include "text/ansi_codec.h"

#include "engine/code_page.h"

namespace korvel {

// The engine's Windows-1251 table is the one the calculator's Chr and Asc use;
// files go through the same one, so both always agree.

QByteArray toAnsi(const QString& text) {
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text.at(i).unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
            ++i;
        }
        const int b = engine::unicodeToWindows1251(c);
        out.append(b < 0 ? '?' : static_cast<char>(b));
    }
    return out;
}

QString fromAnsi(const QByteArray& bytes) {
    QString out(bytes.size(), Qt::Uninitialized);
    QChar* d = out.data();
    for (qsizetype i = 0; i < bytes.size(); ++i)
        d[i] = QChar(engine::windows1251ToUnicode(static_cast<unsigned char>(bytes.at(i))));
    return out;
}

bool ansiCanEncode(const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i)
        if (engine::unicodeToWindows1251(text.at(i).unicode()) < 0)
            return false;
    return true;
}

} // namespace korvel
