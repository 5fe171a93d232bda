// The user constants of the menu "Память" without their window: the entry of a
// new constant, its removal, and the captions of the constants menu.
#pragma once

#include "calc/constants_file.h"
#include "services/failure_report.h"
#include "services/platform.h"
#include "settings/settings_record.h"
#include "text/regional.h"

#include <QStringList>

namespace korvel {

// Asks for the name, the value and the description, each box again until its
// answer is usable: a name and a description that are not blank, a value that is
// not zero. Cancel counts as an empty answer. Name and description come back cut
// or padded to their stored widths. A value past the double range throws
// Failure 6 "Overflow" rather than storing an infinity.
Constant askConstant(Prompts& prompts);

// "NAME = value - description", the caption of a constant's menu item.
QString constantCaption(const Constant& constant, const Regional& regional);

class ConstantsHost : public FailureReporter {
public:
    virtual ~ConstantsHost() = default;
    // The constants menu: its heading row, then one item per caption.
    virtual void showConstants(const QStringList& captions) = 0;
};

class ConstantCommands {
public:
    ConstantCommands(ConstantsHost& host, SettingsRecord& settings, Prompts& prompts,
                     QString folder, const Regional& regional);

    // Reads constants.calc again into the menu and the record's count. Throws Failure.
    void rebuildMenu();
    void addConstant();
    // Asks for a name; zero (in the regional form) asks for nothing to be removed.
    void deleteConstant();

private:
    ConstantsHost& host_;
    SettingsRecord& settings_;
    Prompts& prompts_;
    QString folder_;
    Regional regional_;
};

} // namespace korvel
