// The ANSI code page of the stored files: Windows-1251, one byte per character.
#pragma once

#include <QByteArray>
#include <QString>

namespace korvel {

// Characters the code page lacks become '?'.
QByteArray toAnsi(const QString& text);
// Every byte becomes one character; zero bytes become QChar(0).
QString fromAnsi(const QByteArray& bytes);
bool ansiCanEncode(const QString& text);

} // namespace korvel
