#include "text/ansi_codec.h"

#include "engine/code_page.h"

namespace korvel {

// The engine's Windows-1251 table is the one the calculator's Chr and Asc use;
// files go through the same one, so both always agree.

// ASCII is the same in both, so the tables are asked only for the rest: documents
// of megabytes are mostly digits and signs.
QByteArray toAnsi(const QString& text) {
    QByteArray out(text.size(), Qt::Uninitialized);
    char* o = out.data();
    const char16_t* p = reinterpret_cast<const char16_t*>(text.constData());
    const char16_t* const end = p + text.size();
    for (; p < end; ++p) {
        char32_t c = *p;
        if (c < 0x80) {
            *o++ = static_cast<char>(c);
            continue;
        }
        if (QChar::isHighSurrogate(c) && p + 1 < end && QChar::isLowSurrogate(p[1])) {
            c = QChar::surrogateToUcs4(static_cast<char16_t>(c), p[1]);
            ++p;
        }
        const int b = engine::unicodeToWindows1251(c);
        *o++ = b < 0 ? '?' : static_cast<char>(b);
    }
    out.truncate(o - out.constData());
    return out;
}

QString fromAnsi(const QByteArray& bytes) {
    QString out(bytes.size(), Qt::Uninitialized);
    char16_t* d = reinterpret_cast<char16_t*>(out.data());
    const unsigned char* p = reinterpret_cast<const unsigned char*>(bytes.constData());
    for (qsizetype i = 0; i < bytes.size(); ++i)
        d[i] = p[i] < 0x80 ? p[i] : engine::windows1251ToUnicode(p[i]);
    return out;
}

bool ansiCanEncode(const QString& text) {
    for (const QChar c : text)
        if (c.unicode() >= 0x80 && engine::unicodeToWindows1251(c.unicode()) < 0)
            return false;
    return true;
}

} // namespace korvel
