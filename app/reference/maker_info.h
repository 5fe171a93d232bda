// Who made the program and where to reach them: the About window, the splash
// window and the reference window's note all take these from here.
#pragma once

#include <QString>

namespace korvel::maker {

inline const QString Name = QStringLiteral("Brellow");
// The web page as the About window shows it, and the address its link opens.
inline const QString WebAddress = QStringLiteral("korvel.example.org");
inline const QString WebPage = QStringLiteral("https://korvel.example.org");
inline const QString Mail = QStringLiteral("korvel@example.org");

// The splash window's two notices.
inline const QString SplashNotice1 = QStringLiteral("Свободно распространяемая программа");
inline const QString SplashNotice2 = QStringLiteral("© Brellow, все права защищены");

// The About window's notice under its pages.
inline const QString AboutDisclaimer =
    QStringLiteral("© Brellow. Свободно распространяемая программа; предоставляется "
                   "«как есть», без каких-либо гарантий.");

} // namespace korvel::maker
