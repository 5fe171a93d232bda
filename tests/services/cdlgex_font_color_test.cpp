// Colour and font dialogs: the request built from the properties and the
// properties set from the answer.
#include "fakes/fake_platform.h"
#include "services/cdlgex.h"

#include <QWidget>
#include <gtest/gtest.h>

using namespace korvel;
using korvel::testing::FakePlatform;

// Checks how CdlgEx turns its properties into colour and font requests, and how an answer or a
// cancel changes them. Each test queues answers in a fake platform, shows the dialog and reads the
// recorded request; once the queue is empty, a dialog counts as cancelled. The request is built
// before the answer is applied, so the effect of one answer on the request is seen only in the
// next dialog. Colours pass through as plain numbers in both directions.
TEST(ShowColor, FlagsAreMaskedAndOnlyRgbInitPreselects) {
    struct Row {
        std::int32_t flags;
        bool preselect, fullOpen, preventFullOpen;
    };
    // Only the bits 1, 2 and 4 matter: 7 sets all three results and -1, with every bit set, does
    // the same. 532496 is 0x82010, which has none of the three, and 0x10 adds nothing to 1.
    const Row rows[] = {
        {0, false, false, false},       {1, true, false, false}, {2, false, true, false},
        {4, false, false, true},        {7, true, true, true},   {532496, false, false, false},
        {0x10 | 1, true, false, false}, {-1, true, true, true},
    };
    for (const Row& r : rows) {
        FakePlatform f;
        CdlgEx d(f.platform(), "/p");
        QWidget owner;
        d.owner = &owner;
        d.flags = r.flags;
        d.RGBResult = 0x00336699;
        d.ShowColor();
        ASSERT_EQ(f.dialogs.colorRequests.size(), 1u);
        const ColorRequest& c = f.dialogs.colorRequests[0];
        EXPECT_EQ(c.owner, &owner);
        // The colour is handed over even in the rows where preselect is false; the flag alone
        // tells the dialog whether to use it.
        EXPECT_EQ(c.initial, 0x00336699u);
        EXPECT_EQ(c.preselect, r.preselect) << r.flags;
        EXPECT_EQ(c.fullOpen, r.fullOpen) << r.flags;
        EXPECT_EQ(c.preventFullOpen, r.preventFullOpen) << r.flags;
    }
}

TEST(ShowColor, ChosenColourIsKeptAndCancelFollowsTheConvention) {
    FakePlatform f;
    CdlgEx d(f.platform(), "/p");
    // With CancelError on, a chosen colour must still leave Cancel false.
    d.CancelError = true;
    d.RGBResult = 0x000000FF;
    f.dialogs.colorAnswers.push_back(0x00102030u);
    d.ShowColor();
    EXPECT_FALSE(d.Cancel);
    EXPECT_EQ(d.RGBResult, 0x00102030u);

    // The single queued answer is used up, so both calls in this loop are cancels.
    for (bool cancelError : {false, true}) {
        d.CancelError = cancelError;
        d.RGBResult = 0x00ABCDEF;
        d.ShowColor();
        EXPECT_EQ(d.Cancel, cancelError);
        EXPECT_EQ(d.RGBResult, 0x00ABCDEFu) << "a cancel leaves the caller's colour";
    }
}

TEST(ShowFont, PropertiesMapToTheRequestWhateverTheFlags) {
    FakePlatform f;
    CdlgEx d(f.platform(), "/p");
    QWidget owner;
    d.owner = &owner;
    // The same value without the three low bits as in the colour test; the font properties must
    // reach the request all the same.
    d.flags = 532496;
    d.FontName = "DejaVu Sans";
    d.FontSize = 10;
    d.Bold = true;
    d.Italic = true;
    d.Underline = false;
    d.StrikeThru = true;
    d.RGBResult = 0x00FF0000;
    d.ShowFont();
    ASSERT_EQ(f.dialogs.fontRequests.size(), 1u);
    const FontChoice& r = f.dialogs.fontRequests[0];
    EXPECT_EQ(r.faceName, "DejaVu Sans");
    // The request counts in tenths of a point, so size 10 becomes 100.
    EXPECT_EQ(r.pointSizeTenths, 100);
    EXPECT_TRUE(r.bold);
    EXPECT_TRUE(r.italic);
    EXPECT_FALSE(r.underline);
    EXPECT_TRUE(r.strikeOut);
    EXPECT_EQ(r.color, 0x00FF0000u);
    // The owner is not read from FontChoice; the fake keeps owners in a list of their own, matched
    // by position.
    EXPECT_EQ(f.dialogs.fontOwners[0], &owner);
}

TEST(ShowFont, AnswerSetsPropertiesWithWholePointSizes) {
    struct Row {
        int tenths;
        int size;
    };
    // Tenths are cut, not rounded: 119 / 10 gives 11, and 5 / 10 gives 0.
    for (const Row& r : {Row{105, 10}, Row{100, 10}, Row{119, 11}, Row{80, 8}, Row{5, 0}}) {
        FakePlatform f;
        CdlgEx d(f.platform(), "/p");
        // Bold and underline are on, italic and strikeout off, so a mix-up between neighbouring
        // fields shows in the checks below.
        FontChoice answer{"Liberation Serif", r.tenths, true, false, true, false, 0x0000FF00};
        f.dialogs.fontAnswers.push_back(answer);
        d.ShowFont();
        EXPECT_EQ(d.FontSize, r.size) << r.tenths;
        EXPECT_EQ(d.FontName, "Liberation Serif");
        EXPECT_TRUE(d.Bold);
        EXPECT_FALSE(d.Italic);
        EXPECT_TRUE(d.Underline);
        EXPECT_FALSE(d.StrikeThru);
        EXPECT_EQ(d.RGBResult, 0x0000FF00u);
    }
}

TEST(ShowFont, NextDialogStartsFromTheLastFontAndAnEmptyFaceKeepsTheName) {
    FakePlatform f;
    CdlgEx d(f.platform(), "/p");
    // Nothing is queued, so this dialog is cancelled; its request is still recorded as number 0
    // and shows the starting values.
    d.ShowFont();
    EXPECT_EQ(f.dialogs.fontRequests[0].faceName, QString()) << "no font at first use";
    EXPECT_EQ(f.dialogs.fontRequests[0].pointSizeTenths, 0);

    f.dialogs.fontAnswers.push_back(
        FontChoice{"DejaVu Serif", 140, false, true, false, true, 0x123456});
    d.ShowFont();
    // An empty face must not wipe FontName, while the rest of the answer still applies: 120 tenths
    // set FontSize to 12.
    f.dialogs.fontAnswers.push_back(FontChoice{"", 120, false, false, false, false, 0});
    d.ShowFont();
    // Request 2 was built before the third answer arrived, so it holds the values of the second
    // answer, 140 tenths included.
    EXPECT_EQ(f.dialogs.fontRequests[2].faceName, "DejaVu Serif");
    EXPECT_EQ(f.dialogs.fontRequests[2].pointSizeTenths, 140);
    EXPECT_TRUE(f.dialogs.fontRequests[2].italic);
    EXPECT_TRUE(f.dialogs.fontRequests[2].strikeOut);
    EXPECT_EQ(f.dialogs.fontRequests[2].color, 0x123456u);
    EXPECT_EQ(d.FontName, "DejaVu Serif");
    EXPECT_EQ(d.FontSize, 12);
}

TEST(ShowFont, CancelConventionLeavesEveryProperty) {
    for (bool cancelError : {false, true}) {
        FakePlatform f;
        CdlgEx d(f.platform(), "/p");
        d.CancelError = cancelError;
        // Values other than the defaults, so that a cancel which reset any of them would show.
        d.FontName = "Old";
        d.FontSize = 9;
        d.Bold = true;
        d.RGBResult = 0x00AA00;
        d.ShowFont();
        EXPECT_EQ(d.Cancel, cancelError);
        EXPECT_EQ(d.FontName, "Old");
        EXPECT_EQ(d.FontSize, 9);
        EXPECT_TRUE(d.Bold);
        EXPECT_EQ(d.RGBResult, 0x00AA00u);
    }
}

TEST(ShowFont, FaceNameOver32CharactersFailsBeforeTheDialogOpens) {
    FakePlatform f;
    CdlgEx d(f.platform(), "/p");
    // 32 characters are the longest face name accepted; this call reaches the dialog and is
    // cancelled, which leaves the name alone.
    d.FontName = QString(32, 'x');
    d.ShowFont();
    EXPECT_EQ(f.dialogs.fontRequests.size(), 1u);
    d.FontName = QString(33, 'x');
    try {
        d.ShowFont();
        FAIL() << "no failure";
    } catch (const Failure& e) {
        EXPECT_EQ(e.number, 9);
        EXPECT_EQ(e.description, "Subscript out of range");
    }
    // Still the one request from the 32-character name, so the failing call stopped before the
    // dialog.
    EXPECT_EQ(f.dialogs.fontRequests.size(), 1u);
}
