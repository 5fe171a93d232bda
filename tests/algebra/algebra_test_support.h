// Shared helpers of the algebra tests: a results pane, a recording busy indicator and the
// expected boxes of a scripted run.
#pragma once

#include "algebra/busy_indicator.h"
#include "algebra/results_sink.h"
#include "fakes/fake_platform.h"
#include "text/regional.h"

#include <QStringList>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
QT_END_NAMESPACE

namespace korvel::algebra::testing {

using korvel::testing::FakePrompts;
using korvel::testing::ShownBox;

class TextSink : public ResultsSink {
public:
    explicit TextSink(QString initial = {}) : content(std::move(initial)) {}
    QString text() const override { return content; }
    void setText(const QString& t) override {
        content = t;
        ++writes;
    }
    QString content;
    int writes = 0;
};

class RecordingBusy : public BusyIndicator {
public:
    std::vector<QString> events;
    bool waiting = false;
    int polls = 0;
    std::function<void()> onProcessEvents;

    void showBanner(const QString& text) override { events.push_back("banner " + text); }
    void hideBanner() override { events.push_back("hide banner"); }
    void setWaitCursor(bool on) override {
        events.push_back(on ? "wait cursor" : "default cursor");
    }
    bool inputWaiting() override {
        ++polls;
        return waiting;
    }
    void processEvents() override {
        events.push_back("pump");
        if (onProcessEvents)
            onProcessEvents();
    }
};

enum class Separator { Comma, Point };

inline Regional regionalFor(Separator s) {
    return s == Separator::Comma ? Regional::russian() : Regional::english();
}

inline const char* separatorName(Separator s) {
    return s == Separator::Comma ? "Comma" : "Point";
}

// Lines joined by CR LF, the solvers' line break.
inline QString lines(const QStringList& list) {
    return list.join(QStringLiteral("\r\n"));
}

// Writes the decimal points of an expected text as the regional separator.
inline QString withSeparator(QString text, Separator s) {
    if (s == Separator::Comma)
        text.replace(QLatin1Char('.'), QLatin1Char(','));
    return text;
}

struct ExpectedBox {
    ShownBox::Kind kind;
    QString text;
    MsgButtons buttons = MsgButtons::Ok;
    QString defaultText; // input boxes only
};

inline ExpectedBox input(const QString& prompt, const QString& defaultText = {}) {
    return {ShownBox::Input, prompt, MsgButtons::OkCancel, defaultText};
}
inline ExpectedBox message(const QString& text) {
    return {ShownBox::Message, text, MsgButtons::Ok, {}};
}
inline ExpectedBox question(const QString& text) {
    return {ShownBox::Message, text, MsgButtons::YesNo, {}};
}

inline const QString NegativeD = QStringLiteral("D меньше нуля");

// Every box shown, in order: kind, text, the program's title as caption, buttons, no icon,
// the first button as default and the entry field's starting text.
inline void expectBoxes(const FakePrompts& prompts, const std::vector<ExpectedBox>& expected) {
    ASSERT_EQ(prompts.shown.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("box " + std::to_string(i));
        const ShownBox& shown = prompts.shown[i];
        EXPECT_EQ(shown.kind, expected[i].kind);
        EXPECT_EQ(shown.text, expected[i].text);
        EXPECT_EQ(shown.caption, QStringLiteral("Korvel"));
        EXPECT_EQ(shown.buttons, expected[i].buttons);
        EXPECT_EQ(shown.icon, MsgIcon::None);
        EXPECT_EQ(shown.defaultButton, 0);
        EXPECT_EQ(shown.defaultText, expected[i].defaultText);
    }
}

// One scripted run of a solver: the entries typed (std::nullopt = Cancel), the answers to
// message boxes, every box expected and the block expected after the pane's line break.
struct SolverCase {
    std::string name;
    Separator separator;
    std::vector<std::optional<QString>> entries;
    std::vector<MsgResult> answers;
    std::vector<ExpectedBox> boxes;
    QString block;
};

inline void PrintTo(const SolverCase& c, std::ostream* os) {
    *os << c.name << "_" << separatorName(c.separator);
}

inline std::string caseName(const ::testing::TestParamInfo<SolverCase>& info) {
    return info.param.name + "_" + separatorName(info.param.separator);
}

// The same run under both separators; decimal points of the expected block follow them.
inline void addBoth(std::vector<SolverCase>& cases, SolverCase c) {
    for (Separator s : {Separator::Point, Separator::Comma}) {
        SolverCase copy = c;
        copy.separator = s;
        copy.block = withSeparator(c.block, s);
        cases.push_back(copy);
    }
}

using Solver = void (*)(Prompts&, ResultsSink&, const Regional&);

// Runs the solver on a pane holding a line of earlier text and checks every box and the text.
inline void runCase(Solver solver, const SolverCase& c) {
    FakePrompts prompts;
    prompts.inputAnswers.assign(c.entries.begin(), c.entries.end());
    prompts.messageAnswers.assign(c.answers.begin(), c.answers.end());
    const QString before = QStringLiteral("Ранее: 2+2=4");
    TextSink results(before);
    solver(prompts, results, regionalFor(c.separator));
    expectBoxes(prompts, c.boxes);
    EXPECT_TRUE(prompts.inputAnswers.empty()) << "entries left unused";
    EXPECT_EQ(results.content, before + QStringLiteral("\r\n") + c.block);
    EXPECT_EQ(results.writes, 1);
}

} // namespace korvel::algebra::testing
