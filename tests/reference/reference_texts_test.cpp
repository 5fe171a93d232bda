// The fixed texts: their structure, and the shortcut list against the real
// shortcuts of the main window's menu.
#include "common/usable_settings.h"
#include "fakes/fake_platform.h"
#include "program/program.h"
#include "reference/maker_info.h"
#include "reference/reference_texts.h"
#include "text/regional.h"
#include "window/ui/main_window.h"

#include <QAction>
#include <QKeySequence>
#include <QRegularExpression>
#include <QStringEncoder>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace korvel {
namespace {

QStringList linesOf(const QString& text) {
    return text.split(QStringLiteral("\r\n"));
}

const QString Description = QStringLiteral(
    "Данная программа предназначена для вычисления числовых выражений неограниченной длины с "
    "возможностью последующего редактирования и сохранения в файл. В программе осуществляется "
    "работа с ячейками памяти, в которые можно \"запомнить\" значние выражения, строку. Кроме того "
    "можно добавлять константы, значения которых будут автоматически подставляться при вычислении "
    "значения выражения. Программа является свободно распространяемой.");

const QString NoteStart =
    QStringLiteral("К сожалению у меня не хватает времени, чтобы написать достаточное количество "
                   "справочной информации. Если вы за существование более совершенных версий "
                   "программы и большее количество информации, то пишите на ");

// Each section: a title, a blank line, then its formulas; nothing after the
// last line. Only the two sections exist.
TEST(ReferenceTexts, SectionsHaveATitleAndFormulas) {
    const struct {
        QString text;
        const char* title;
    } sections[] = {
        {trigonometricIdentitiesText(), "Тригонометрические тождества"},
        {derivativesText(), "Правила нахождения производных (v,u - функции, c - константа)"},
    };
    for (const auto& [text, title] : sections) {
        SCOPED_TRACE(title);
        const QStringList lines = linesOf(text);
        ASSERT_GE(lines.size(), 3);
        EXPECT_EQ(lines[0], QString::fromUtf8(title));
        EXPECT_TRUE(lines[1].isEmpty());
        EXPECT_FALSE(lines.last().isEmpty()) << "a line break after the last line";
        int formulas = 0;
        for (const QString& line : lines.mid(2))
            if (line.contains(QLatin1Char('=')) || line.contains(QStringLiteral("-->")))
                ++formulas;
        EXPECT_GE(formulas, 10);
    }
    // Every identity states an equality.
    for (const QString& line : linesOf(trigonometricIdentitiesText()).mid(2)) {
        if (!line.isEmpty()) {
            EXPECT_TRUE(line.contains(QLatin1Char('='))) << line.toStdString();
        }
    }
    EXPECT_EQ(referenceSectionText(0), trigonometricIdentitiesText());
    EXPECT_EQ(referenceSectionText(1), derivativesText());
    EXPECT_TRUE(referenceSectionText(2).isEmpty());
    EXPECT_TRUE(referenceSectionText(-1).isEmpty());
}

// Only CR LF pairs: no lone CR or LF slipped into a line.
TEST(ReferenceTexts, LineBreaksAreCrLfPairsOnly) {
    for (const QString& text :
         {trigonometricIdentitiesText(), derivativesText(), aboutFunctionsText(),
          aboutShortcutsText(), referenceInitialNote()}) {
        QString rest = text;
        rest.replace(QStringLiteral("\r\n"), QString());
        EXPECT_FALSE(rest.contains(QLatin1Char('\r')) || rest.contains(QLatin1Char('\n')));
    }
}

// The element-of sign of the derivative table is the Cyrillic є, code 186 in
// the ANSI code page.
TEST(ReferenceTexts, DerivativeTableUsesUkrainianIe) {
    const QString line = derivativesText().split(QStringLiteral("\r\n")).at(12);
    ASSERT_EQ(line.at(5), QChar(0x0454));
    QStringEncoder ansi("windows-1251");
    const QByteArray bytes = ansi.encode(line);
    ASSERT_FALSE(ansi.hasError());
    EXPECT_EQ(static_cast<unsigned char>(bytes.at(5)), 186);
}

// Both lists: every entry a key or function, a gap, then what it does, and a
// CR LF after every line, the last one too.
TEST(AboutTexts, ListsPairAnEntryWithItsMeaning) {
    const QRegularExpression entry(QStringLiteral("^(\\S.*?\\S|\\S) {2,}(\\S.*)$"));
    for (const QString& text : {aboutFunctionsText(), aboutShortcutsText()}) {
        ASSERT_TRUE(text.endsWith(QStringLiteral("\r\n")));
        const QStringList lines = linesOf(text.chopped(2));
        EXPECT_GE(lines.size(), 10);
        for (const QString& line : lines) {
            // Blank lines and headings ("...:") part the functions list.
            if (line.isEmpty() || line.endsWith(QLatin1Char(':')))
                continue;
            EXPECT_TRUE(entry.match(line).hasMatch()) << line.toStdString();
        }
    }
}

// The shortcut written in a line of the list, as a key sequence.
QKeySequence listedShortcut(const QString& line) {
    QString keys = line.section(QLatin1Char(' '), 0, 0);
    keys.replace(QStringLiteral("bksp"), QStringLiteral("Backspace"));
    keys.replace(QStringLiteral("del"), QStringLiteral("Del"));
    return QKeySequence::fromString(keys, QKeySequence::PortableText);
}

// A user reads the shortcut list in the About window and presses the key in
// the main window: each key named there is the shortcut of a menu item.
TEST(AboutTexts, EveryListedShortcutIsAMenuShortcutOfTheMainWindow) {
    testing::FakePlatform fake;
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    Program program(fake.platform(), Regional::russian(), home.path());
    program.settings = testing::usableSettings();
    MainWindow main(program);
    for (QTimer* t : main.findChildren<QTimer*>())
        t->stop();

    QList<QKeySequence> menuShortcuts;
    for (const QAction* a : main.findChildren<QAction*>())
        if (!a->objectName().isEmpty())
            menuShortcuts << a->shortcuts();
    // The list's text is kept as written; this one line names Ctrl where the
    // menu item "Очистить текущее окно" answers Shift+Del.
    const QKeySequence writtenCtrlDel(Qt::CTRL | Qt::Key_Delete);
    auto* clear = main.findChild<QAction*>(QStringLiteral("mnurefresh"));
    ASSERT_NE(clear, nullptr);
    EXPECT_EQ(clear->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_Delete));

    const QStringList lines = linesOf(aboutShortcutsText().chopped(2));
    for (const QString& line : lines) {
        const QKeySequence keys = listedShortcut(line);
        ASSERT_FALSE(keys.isEmpty()) << line.toStdString();
        if (keys == writtenCtrlDel)
            continue;
        EXPECT_TRUE(menuShortcuts.contains(keys))
            << line.toStdString() << " -> " << keys.toString().toStdString();
    }
}

// Their spelling is the texts' own: kept, not corrected.
TEST(AboutTexts, ListsKeepTheirSpelling) {
    EXPECT_TRUE(aboutFunctionsText().contains(QStringLiteral("квадрвтного")));
    EXPECT_TRUE(aboutShortcutsText().contains(QStringLiteral("ячейки пвмяти")));
    EXPECT_TRUE(aboutFunctionsText().contains(QStringLiteral("A\\B ")));
    EXPECT_TRUE(aboutFunctionsText().contains(QStringLiteral("Сложение A и B \r\n")));
}

TEST(AboutTexts, DescriptionIsExact) {
    EXPECT_EQ(aboutDescriptionText(), Description);
    EXPECT_TRUE(aboutDescriptionText().contains(QStringLiteral("\"запомнить\" значние")));
}

TEST(ReferenceTexts, InitialNoteEndsWithTheMakersMail) {
    EXPECT_EQ(referenceInitialNote(), NoteStart + maker::Mail + QStringLiteral("\r\n"));
    EXPECT_FALSE(maker::Mail.isEmpty());
}

} // namespace
} // namespace korvel
