/*
 * Builds the fixed texts that the reference and About windows show, each as a new QString on every
 * call. Texts made of lines go through one of two helpers, which differ only in whether a break
 * follows the last line. One function picks a formula sheet by number; the notes and lists are
 * fetched directly. Nothing is changed between calls, so the functions can be called in any order
 * and as often as needed.
 */
#include "reference/reference_texts.h"

#include "reference/maker_info.h"

#include <QStringList>

namespace korvel {

namespace {

// Two characters, so each line end in these texts counts for two positions. It is a global with a
// constructor, and C++ fixes no order of initialisation between source files: don't ask for a text
// from another file's static initialiser, because this string may not exist yet.
const QString CrLf = QStringLiteral("\r\n");

// Lines joined, nothing after the last one.
QString joined(const QStringList& lines) {
    // The separator goes only between entries, so three lines get two breaks. An empty entry
    // becomes a blank line, because the breaks on both sides of it meet: "a", "", "b" gives
    // "a\r\n\r\nb". An empty list gives an empty string.
    return lines.join(CrLf);
}

// Every line ended, the last one too.
QString ended(const QStringList& lines) {
    // The entries "a", "b" give "a\r\nb\r\n". An empty list would give a lone CR LF here, not an
    // empty text; both callers pass fixed lists that have entries.
    return joined(lines) + CrLf;
}

} // namespace

// The empty entries are the blank lines that set the groups of formulas apart. The comma after the
// last formula adds no entry, so the text ends with that formula's closing bracket.
QString trigonometricIdentitiesText() {
    return joined({
        QStringLiteral("Тригонометрические тождества"),
        QString(),
        QStringLiteral("sin^2(a) + cos^2(a)=1"),
        QStringLiteral("tg^2(a)+1=1/cos^2(a)"),
        QStringLiteral("ctg^2(a)+1=1/sin^2(a)"),
        QStringLiteral("tg(a)=sin(a)/cos(a)"),
        QStringLiteral("ctg(a)=cos(a)/sin(a)"),
        QStringLiteral("tg(a)*ctg(a)=1"),
        QString(),
        QStringLiteral("sin(a+b)=sin(a)*cos(b)+cos(a)*sin(b)"),
        QStringLiteral("sin(a-b)=sin(a)*cos(b)-cos(a)*sin(b)"),
        QStringLiteral("cos(a+b)=cos(a)*cos(b)-sin(a)*sin(b)"),
        QStringLiteral("cos(a-b)=cos(a)*cos(b)+sin(a)*sin(b)"),
        QStringLiteral("tg(a+b)=(tg(a)+tg(b))/(1-tg(a)*tg(b))"),
        QStringLiteral("tg(a-b)=(tg(a)-tg(b))/(1+tg(a)*tg(b))"),
        QString(),
        QStringLiteral("sin(2*a)=2*sin(a)*cos(a)"),
        QStringLiteral("cos(2*a)=2*cos^2(a)-1=1-2*sin^2(a)"),
        QStringLiteral("tg(2*a)=2*tg(a)/(1-tg^2(a))"),
        QString(),
        QStringLiteral("sin^2(a/2)=(1-cos(a))/2"),
        QStringLiteral("cos^2(a/2)=(1+cos(a))/2"),
        QStringLiteral("tg(a/2)=sin(a)/(1+cos(a))"),
        QString(),
        QStringLiteral("sin(a)+sin(b)=2*sin((a+b)/2)*cos((a-b)/2)"),
        QStringLiteral("sin(a)-sin(b)=2*cos((a+b)/2)*sin((a-b)/2)"),
        QStringLiteral("cos(a)+cos(b)=2*cos((a+b)/2)*cos((a-b)/2)"),
        QStringLiteral("cos(a)-cos(b)=-2*sin((a+b)/2)*sin((a-b)/2)"),
        QStringLiteral("tg(a)+tg(b)=sin(a+b)/(cos(a)*cos(b))"),
        QStringLiteral("tg(a)-tg(b)=sin(a-b)/(cos(a)*cos(b))"),
        QString(),
        QStringLiteral("sin(a)*sin(b)=1/2*(cos(a-b)-cos(a+b))"),
        QStringLiteral("cos(a)*cos(b)=1/2*(cos(a-b)+cos(a+b))"),
        QStringLiteral("sin(a)*cos(b)=1/2*(sin(a-b)+sin(a+b))"),
    });
}

// The table part is aligned by character count: the left column is padded to 11 characters before
// the arrow. "f(x)" takes seven spaces and "log(a)(x)" two. A new row needs the same padding, and
// the columns meet only in a fixed-pitch font.
QString derivativesText() {
    return joined({
        QStringLiteral("Правила нахождения производных (v,u - функции, c - константа)"),
        QString(),
        QStringLiteral("(c*u)'=c*u'"),
        QStringLiteral("(u+v)'=u'+v'"),
        QStringLiteral("(u*v)'=u'*v+u*v'"),
        QStringLiteral("(u/v)'=(u'*v-u*v')/v^2"),
        QStringLiteral("(g(f(x)))'=g'(f(x))*f'(x), где g(f(x)) - сложная функция"),
        QString(),
        QStringLiteral("Таблица производных (a,b - постоянные)"),
        QString(),
        QStringLiteral("f(x)       -->   f'(x)"),
        QStringLiteral("a          -->   0"),
        QStringLiteral("x^p,pєZ    -->   p*x^(p-1)"),
        QStringLiteral("a^x        -->   a^x*ln(a)"),
        QStringLiteral("e^x        -->   e^x"),
        QStringLiteral("ln(x)      -->   1/x"),
        QStringLiteral("log(a)(x)  -->   1/(x*ln(a))"),
        QStringLiteral("1/x        -->   -1/x^2"),
        QStringLiteral("sin(x)     -->   cos(x)"),
        QStringLiteral("cos(x)     -->   -sin(x)"),
        QStringLiteral("tg(x)      -->   1/cos^2(x)"),
        QStringLiteral("ctg(x)     -->   -1/sin^2(x)"),
    });
}

// Sections are numbered from zero, and each call builds the chosen sheet anew. A further sheet
// needs its own case here, or its number falls through to the empty text.
QString referenceSectionText(int section) {
    switch (section) {
    case 0:
        return trigonometricIdentitiesText();
    case 1:
        return derivativesText();
    default:
        // Reached for 2 or -1, for example. A default-constructed QString is both null and empty,
        // so a caller can test it either way.
        return {};
    }
}

// QStringLiteral takes only literals, so the mail address is appended at run time, and a change in
// maker_info.h reaches this note too. The last literal ends with a space to keep the address apart
// from the word before it. Unlike the formula sheets, the note ends with a line break.
QString referenceInitialNote() {
    return QStringLiteral("К сожалению у меня не хватает времени, чтобы написать достаточное "
                          "количество справочной информации. Если вы за существование более "
                          "совершенных версий программы и большее количество информации, то "
                          "пишите на ") +
           maker::Mail + CrLf;
}

// One paragraph without line breaks; the label that shows it has to wrap it. Adjacent literals are
// joined with nothing between them, so every piece but the last must keep its trailing space, or
// two words would run together.
QString aboutDescriptionText() {
    return QStringLiteral(
        "Данная программа предназначена для вычисления числовых выражений неограниченной длины "
        "с возможностью последующего редактирования и сохранения в файл. В программе "
        "осуществляется работа с ячейками памяти, в которые можно \"запомнить\" значние "
        "выражения, строку. Кроме того можно добавлять константы, значения которых будут "
        "автоматически подставляться при вычислении значения выражения. Программа является "
        "свободно распространяемой.");
}

// The gaps before the descriptions are not equal in characters: "A-B" is followed by one more
// space than "A+B". Evening them out by count would shift the columns in a proportional font. The
// doubled backslash in the source is a single one in the text.
QString aboutFunctionsText() {
    return ended({
        QStringLiteral("Основные математические функции программы:"),
        QString(),
        QStringLiteral(
            "Под A,B подразумеваются числа или выражения состоящие из следующих операций:"),
        QStringLiteral("(  ) Скобки"),
        QStringLiteral("A+B             Сложение A и B "),
        QStringLiteral("A-B              Вычитание B из A"),
        QStringLiteral("A/B              Деление A на B"),
        QStringLiteral("A\\B              Целочисленное деление A на B"),
        QStringLiteral("A mod B       Остаток от деления A на B"),
        QStringLiteral("sqr(A)           Извлечение квадрвтного корня A"),
        QStringLiteral("A^B              Возведение A в степень B"),
        QStringLiteral("(A)!               A факториал (A обязательно число до 250!!!!)"),
        QStringLiteral("sin(A)           Синус A"),
        QStringLiteral("cos(A)          Косинус A"),
        QStringLiteral("tg(A)             Тангенс A"),
        QStringLiteral("rnd                Возвращает случайное значение от 0 до 1"),
    });
}

// This is display text only and binds no keys, so a changed shortcut has to be edited here by hand
// as well. Since the last line is ended too, splitting the text at CR LF gives an empty final
// item.
QString aboutShortcutsText() {
    return ended({
        QStringLiteral("F1                     Справка"),
        QStringLiteral("F9                     Добавить константу"),
        QStringLiteral("F11                    Удалить константу"),
        QStringLiteral("F12                   Сохранить как"),
        QStringLiteral("ctrl+A                Радианы"),
        QStringLiteral("ctrl+C               Копировать"),
        QStringLiteral("ctrl+D                Градусы"),
        QStringLiteral("ctrl+f                Завершение работы Windows"),
        QStringLiteral("ctrl+M               Основное окно"),
        QStringLiteral("ctrl+N                Новый файл"),
        QStringLiteral("ctrl+O               Открыть файл"),
        QStringLiteral("ctrl+P                Печать"),
        QStringLiteral("ctrl+Q               Выход"),
        QStringLiteral("ctrl+R               Окно результатов вычислений"),
        QStringLiteral("ctrl+S                Сохранить в файл окно результатов вычислений"),
        QStringLiteral("ctrl+V                Вставить из буфера обмена"),
        QStringLiteral("ctrl+W               Показать часы"),
        QStringLiteral("ctrl+X                Вырезать выделенный текст"),
        QStringLiteral("ctrl+F3               Вычислить"),
        QStringLiteral("ctrl+F4              Скопировать в буфер обмена"),
        QStringLiteral("ctrl+F5              Скопировать в окно результатов вычислений"),
        QStringLiteral("ctrl+F6              Настройки"),
        QStringLiteral("ctrl+F7              Добавить выделенный текст в следующую ячейку памяти"),
        QStringLiteral("ctrl+F8              Вставить текст из ячейки пвмяти в текущее окно"),
        QStringLiteral("ctrl+F9              Удалить текст из ячейки"),
        QStringLiteral("shift+ctrl+F1     Вставить текст в текущее окно из ячейки 1"),
        QStringLiteral("shift+ctrl+F2     Вставить текст в текущее окно из ячейки 2"),
        QStringLiteral("shift+ctrl+F3     Вставить текст в текущее окно из ячейки 3"),
        QStringLiteral("shift+ctrl+F4     Вставить текст в текущее окно из ячейки 4"),
        QStringLiteral("shift+ctrl+F5     Вставить текст в текущее окно из ячейки 5"),
        QStringLiteral("shift+ctrl+F6     Вставить текст в текущее окно из ячейки 6"),
        QStringLiteral("shift+ctrl+F7     Вставить текст в текущее окно из ячейки 7"),
        QStringLiteral("shift+ctrl+F8     Вставить текст в текущее окно из ячейки 8"),
        QStringLiteral("shift+ctrl+F9     Вставить текст в текущее окно из ячейки 9"),
        QStringLiteral("alt+bksp            Очистить буфер обмена"),
        QStringLiteral("ctrl+del             Очистить текущее окно"),
    });
}

} // namespace korvel
