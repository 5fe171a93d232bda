// File dialogs: what CdlgEx asks the dialog and what it keeps of the answer.
#include "fakes/fake_platform.h"
#include "services/cdlgex.h"
#include "services/file_filters.h"

#include <QWidget>
#include <gtest/gtest.h>

using namespace korvel;
using korvel::testing::FakePlatform;

namespace {

// Drives the open and save dialogs of CdlgEx against a fake platform, which records each request
// and hands back queued answers. The tests set public properties, call ShowOpen or ShowSave, then
// compare the recorded request and the properties left behind. An empty answer queue means the
// user cancelled, so a test that only looks at the request queues nothing. Folder is passed to the
// constructor and must come back as the starting directory when InitDir is empty.
const QString Folder = QStringLiteral("/opt/korvel");

struct FileDialogs : ::testing::Test {
    FakePlatform fake;
    CdlgEx dlg{fake.platform(), Folder};
};

} // namespace

TEST(FileFilters, BarSeparatedPairsBecomeQtFilters) {
    struct Row {
        QString filter;
        QStringList expected;
    };
    // A semicolon between patterns becomes a space, and a description that already ends with its
    // pattern does not get it twice. A last piece without a partner is dropped, so "Orphan" yields
    // no filter, while an empty description still yields "(*.txt)".
    const Row rows[] = {
        {"Text files|*.txt", {"Text files (*.txt)"}},
        {"", {}},
        {"Text files|*.txt|All files|*.*", {"Text files (*.txt)", "All files (*.*)"}},
        {"Texts|*.txt;*.log", {"Texts (*.txt *.log)"}},
        {"Text (*.txt)|*.txt", {"Text (*.txt)"}},
        {"Текст|*.txt|", {"Текст (*.txt)"}},
        {"Text files|*.txt|Orphan", {"Text files (*.txt)"}},
        {"|*.txt", {"(*.txt)"}},
    };
    for (const Row& r : rows)
        EXPECT_EQ(fileDialogFilters(r.filter), r.expected) << r.filter.toStdString();
}

TEST_F(FileDialogs, PropertiesMapToTheRequest) {
    dlg.Filter = "Text files|*.txt|All files|*.*";
    dlg.FilterIndex = 2;
    dlg.DialogTitle = "Открыть документ";
    dlg.FileName = "/home/u/doc.txt";
    dlg.InitDir = "/home/u/docs";
    dlg.DefaultExt = "txt";
    // The sum is 0x10E2. The request must lose 0x20, 0x40 and 0x80, together 0xE0, and keep the
    // rest, which leaves 0x1002.
    dlg.flags = 0x1000 | 0x20 | 0x40 | 0x80 | 0x2;
    QWidget owner;
    dlg.owner = &owner;
    dlg.ShowOpen();

    ASSERT_EQ(fake.dialogs.openRequests.size(), 1u);
    const FileDialogRequest& r = fake.dialogs.openRequests[0];
    EXPECT_EQ(r.owner, &owner);
    EXPECT_EQ(r.title, "Открыть документ");
    EXPECT_EQ(r.filters, QStringList({"Text files (*.txt)", "All files (*.*)"}));
    // FilterIndex counts from 1 and the request from 0, so 2 selects the second filter as 1.
    EXPECT_EQ(r.filterIndex, 1);
    EXPECT_EQ(r.fileName, "/home/u/doc.txt");
    EXPECT_EQ(r.initialDir, "/home/u/docs");
    EXPECT_EQ(r.defaultExt, "txt");
    EXPECT_EQ(r.flags, 0x1002u) << "hook and template bits are cleared";
}

TEST_F(FileDialogs, EmptyInitDirStartsInTheProgramFolderAndEmptyFilterGivesNone) {
    dlg.ShowSave();
    ASSERT_EQ(fake.dialogs.saveRequests.size(), 1u);
    EXPECT_EQ(fake.dialogs.saveRequests[0].initialDir, Folder);
    EXPECT_TRUE(fake.dialogs.saveRequests[0].filters.isEmpty());
    EXPECT_EQ(fake.dialogs.saveRequests[0].title, QString());
    // An unset FilterIndex of 0 must stay 0 and not become -1 in the shift to counting from 0.
    EXPECT_EQ(fake.dialogs.saveRequests[0].filterIndex, 0);
}

TEST_F(FileDialogs, ChosenFileSetsFileNameAndTitleAndTheNextDialogStartsFromIt) {
    for (bool save : {false, true}) {
        // A fresh platform for each pass keeps the request counts of open and save apart.
        FakePlatform f;
        CdlgEx d(f.platform(), Folder);
        d.FileName = "first.txt";
        auto& answers = save ? f.dialogs.saveAnswers : f.dialogs.openAnswers;
        answers.push_back(QString("/data/notes/итоги.txt"));
        answers.push_back(QString("/data/other.txt"));
        save ? d.ShowSave() : d.ShowOpen();
        EXPECT_FALSE(d.Cancel);
        EXPECT_EQ(d.FileName, "/data/notes/итоги.txt");
        EXPECT_EQ(d.FileTitle, "итоги.txt");
        // The first answer has become FileName by now, so this request must carry it before the
        // second answer replaces it.
        save ? d.ShowSave() : d.ShowOpen();
        const auto& requests = save ? f.dialogs.saveRequests : f.dialogs.openRequests;
        ASSERT_EQ(requests.size(), 2u);
        EXPECT_EQ(requests[0].fileName, "first.txt");
        EXPECT_EQ(requests[1].fileName, "/data/notes/итоги.txt");
        EXPECT_EQ(d.FileName, "/data/other.txt");
    }
}

TEST_F(FileDialogs, CancelConventionForBothFileDialogs) {
    for (bool save : {false, true})
        for (bool cancelError : {false, true}) {
            FakePlatform f;
            CdlgEx d(f.platform(), Folder);
            d.CancelError = cancelError;
            d.FileName = "/keep/me.txt";
            d.FileTitle = "me.txt";
            d.Cancel = !cancelError;            // cleared at the start whatever it was
            save ? d.ShowSave() : d.ShowOpen(); // dry queue: cancelled
            EXPECT_EQ(d.Cancel, cancelError) << save << cancelError;
            EXPECT_EQ(d.FileName, "/keep/me.txt");
            EXPECT_EQ(d.FileTitle, "me.txt");
        }
}

TEST_F(FileDialogs, FileNameOver255CharactersFailsBeforeTheDialogOpens) {
    dlg.FileName = QString(255, 'a');
    dlg.ShowOpen();
    EXPECT_EQ(fake.dialogs.openRequests.size(), 1u);

    dlg.FileName = QString(256, 'a');
    // Set by hand so that the check after the failure shows the call itself cleared it.
    dlg.Cancel = true;
    try {
        dlg.ShowSave();
        FAIL() << "no failure";
    } catch (const Failure& f) {
        EXPECT_EQ(f.number, 5);
        EXPECT_EQ(f.description, "Invalid procedure call or argument");
    }
    // 255 characters pass and 256 fail, and the failing call must not have reached the dialog.
    EXPECT_TRUE(fake.dialogs.saveRequests.empty());
    EXPECT_FALSE(dlg.Cancel) << "Cancel is cleared before the request is prepared";
}
