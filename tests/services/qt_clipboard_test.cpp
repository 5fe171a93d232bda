// The system clipboard as the program speaks it: LF out, CR LF in.
#include "services/qt/qt_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

#include <gtest/gtest.h>

namespace korvel::testing {
namespace {

TEST(QtClipboardTest, OthersGetLfAndTheProgramCrLf) {
    QtClipboard clipboard;
    const struct {
        QString program, desktop;
    } copies[] = {
        {QStringLiteral("a\r\nb\r\n"), QStringLiteral("a\nb\n")},
        {QStringLiteral("2+2=4"), QStringLiteral("2+2=4")},
        {QString(), QString()},
    };
    for (const auto& c : copies) {
        clipboard.setText(c.program);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), c.desktop);
        EXPECT_EQ(clipboard.text(), c.program);
    }
    // Pasted text of any kind of line ends comes with CR LF.
    QGuiApplication::clipboard()->setText(QStringLiteral("a\nb\r\nc\rd\n\n"));
    EXPECT_EQ(clipboard.text(), QStringLiteral("a\r\nb\r\nc\r\nd\r\n\r\n"));
}

} // namespace
} // namespace korvel::testing
