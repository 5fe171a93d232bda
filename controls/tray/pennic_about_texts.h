// The About box's texts, kept together so the author details live in one place.
#pragma once

#include <QString>

namespace korvel::pennic_about {

// Inline, so the source files that include this header share one object. It is built during
// program start-up, so a global in another source file must not rely on it in its own initialiser;
// the dialog reads it when constructed.
inline const QString Caption = QStringLiteral("About me:");
// Shown twice, in two overlapping labels 370 pixels wide and 20 high. They do not wrap, so a
// longer text would be cut off.
inline const QString AuthorLine = QStringLiteral("The Korvel developers, Russia, 2024");
// Serves both as the visible link and, after "mailto:", as the URL to open, so it has to stay a
// bare address without a scheme or display name.
inline const QString AuthorMail = QStringLiteral("pennic@example.org");

// A sample MouseMsg handler for the host's window.
inline const QString SampleHandler =
    QStringLiteral("// Пример обработчика события MouseMsg\n"
                   "connect(pennic, &korvel::Pennic::MouseMsg, this, [this](int msg) {\n"
                   "    switch (msg) {\n"
                   "    case korvel::Pennic::WM_LBUTTONDBLCLK: // левая кнопка: двойной щелчок\n"
                   "        setWindowTitle(\"WM_LBUTTONDBLCLK\");\n"
                   "        break;\n"
                   "    case korvel::Pennic::WM_LBUTTONDOWN: // левая кнопка: нажата\n"
                   "        setWindowTitle(\"WM_LBUTTONDOWN\");\n"
                   "        break;\n"
                   "    case korvel::Pennic::WM_LBUTTONUP: // левая кнопка: отпущена\n"
                   "        setWindowTitle(\"WM_LBUTTONUP\");\n"
                   "        break;\n"
                   "    case korvel::Pennic::WM_RBUTTONDBLCLK: // правая кнопка: двойной щелчок\n"
                   "        setWindowTitle(\"WM_RBUTTONDBLCLK\");\n"
                   "        break;\n"
                   "    case korvel::Pennic::WM_RBUTTONDOWN: // правая кнопка: нажата\n"
                   "        setWindowTitle(\"WM_RBUTTONDOWN\");\n"
                   "        break;\n"
                   "    case korvel::Pennic::WM_RBUTTONUP: // правая кнопка: отпущена\n"
                   "        setWindowTitle(\"WM_RBUTTONUP\");\n"
                   "        break;\n"
                   "    }\n"
                   "});\n");

} // namespace korvel::pennic_about
