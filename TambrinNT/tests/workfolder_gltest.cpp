// Change Working Folder: the refused choices, the question, the files
// copied before the registry names the new folder, and a failed copy that
// leaves the user in the old folder, and a first folder set without a copy.
#include "tambrin_testenv.h"

#include "DirDialog.h"
#include "KvSettingsManager.h"
#include "KvUtRegistry.h"
#include "TambrinPCDoc.h"
#include "TambrinPCFrame.h"
#include "TambrinPCIds.h"
#include "kvfs.h"
#include "kvregistry.h"

#include <fstream>

using namespace tambrintest;
using namespace tambrin;

namespace {

class WorkFolder : public TambrinApp
{
protected:
    void Choose(const fs::path& folder)
    {
        const std::string text = folder.string();
        OnModal<CDirDialog>([text](CDirDialog& dlg) {
            if (!dlg.ValidatePath(text))
                dlg.reject();
        });
        Frame()->OnCommand(ID_CHANGE_WORK_FOLDER);
    }
    static std::string Registered()
    {
        return CKvUtRegistry::GetRegistry(CKvUtRegistry::S_GetWorkPath(), CKvUtRegistry::S_GetWorkKey(), false);
    }
    static void Touch(const fs::path& file)
    {
        fs::create_directories(file.parent_path());
        std::ofstream(file) << "x";
    }
};

} // namespace

TEST_F(WorkFolder, RefusedChoicesChangeNothing)
{
    ASSERT_EQ(StartApp(), CTambrinPCApp::Start::Ready);
    const std::string old = Registered();
    fs::create_directories(old + "2");
    struct Case
    {
        fs::path folder;
        const char* message;
    };
    const Case cases[] = {
        {fs::path(old + "/"), "You have selected the same folder! No changes will be made."},
        {fs::path(old + "2"), "Can't use a sub folder of the current folder."},
        {fs::path("/"), "Can't select root as working folder."},
    };
    for (const Case& c : cases) {
        m_boxes->Clear();
        Choose(c.folder);
        ASSERT_FALSE(m_boxes->Texts().empty()) << c.folder;
        EXPECT_EQ(m_boxes->Texts().back(), c.message) << c.folder;
        EXPECT_EQ(Registered(), old);
    }
    // No to the question
    m_boxes->Clear();
    m_boxes->Answer(KV_IDNO);
    Choose(Root() / "elsewhere");
    ASSERT_EQ(m_boxes->Count(), 1u);
    EXPECT_EQ(m_boxes->Texts()[0], "Do you really want to change your working folder to " +
                                       (Root() / "elsewhere").string() +
                                       "? It may take a few minutes to copy the files.");
    EXPECT_EQ(Registered(), old);
    fs::remove_all(old + "2");
    fs::remove_all(Root() / "elsewhere");
}

TEST_F(WorkFolder, FilesAreCopiedThenTheFolderChanges)
{
    ASSERT_EQ(StartApp(), CTambrinPCApp::Start::Ready);
    const fs::path old = Registered();
    Touch(UserWork() / "SETTINGS" / "mine.tsf");
    Touch(UserWork() / "savefiles" / "a.map");
    fs::create_directories(UserWork() / "empty");
    const fs::path target = Root() / ("moved_" + std::to_string(::getpid()));
    fs::remove_all(target);
    m_boxes->Answer(KV_IDYES);
    Choose(target);
    EXPECT_EQ(Registered(), target.string());
    const fs::path user = target / UserWork().filename();
    EXPECT_TRUE(fs::exists(user / "SETTINGS" / "mine.tsf"));
    EXPECT_TRUE(fs::exists(user / "savefiles" / "a.map"));
    EXPECT_FALSE(fs::exists(user / "empty"));
    // the old folder stays as it was
    EXPECT_TRUE(fs::exists(old / UserWork().filename() / "savefiles" / "a.map"));
    // the map folder ("Savefiles", found whatever its case) lies in the new folder
    EXPECT_TRUE(fs::equivalent(kvfs::NativePath(Doc()->GetSettingsManager()->GetPathName()), user / "savefiles"));
    EXPECT_EQ(m_boxes->Texts().back(), "Your working folder has been changed to " + target.string() +
                                           "\nThe files from the old folder have been copied to the new folder.");
    fs::remove_all(target);
}

TEST_F(WorkFolder, AFailedCopyLeavesTheUserInTheOldFolder)
{
    ASSERT_EQ(StartApp(), CTambrinPCApp::Start::Ready);
    const std::string old = Registered();
    const std::string map = Doc()->GetSettingsManager()->GetPathName();
    Touch(UserWork() / "clash");
    const fs::path target = Root() / ("clash_" + std::to_string(::getpid()));
    fs::remove_all(target);
    // a folder where the copy puts a file
    fs::create_directories(target / UserWork().filename() / "clash");
    m_boxes->Answer(KV_IDYES);
    Choose(target);
    EXPECT_EQ(m_boxes->Texts().back(), "Can't copy files.");
    EXPECT_EQ(Registered(), old);
    EXPECT_EQ(Doc()->GetSettingsManager()->GetPathName(), map);
    fs::remove_all(target);
}

TEST_F(WorkFolder, WithNoFolderSetTheChoiceIsSetWithoutCopying)
{
    ASSERT_EQ(StartApp(), CTambrinPCApp::Start::Ready);
    Touch(UserWork() / "savefiles" / "a.map");
    ASSERT_TRUE(kvreg::DeleteValue(CKvUtRegistry::S_GetWorkPath(), CKvUtRegistry::S_GetWorkKey()));
    ASSERT_EQ(Registered(), CKvUtRegistry::NO_VALUE);
    const fs::path target = Root() / ("first_" + std::to_string(::getpid()));
    fs::remove_all(target);
    m_boxes->Answer(KV_IDYES);
    Choose(target);
    EXPECT_EQ(Registered(), target.string());
    ASSERT_FALSE(m_boxes->Texts().empty());
    EXPECT_EQ(m_boxes->Texts().back(), "Your working folder has been changed to " + target.string());
    const fs::path user = target / UserWork().filename();
    EXPECT_TRUE(fs::equivalent(kvfs::NativePath(Doc()->GetSettingsManager()->GetPathName()), user / "Savefiles"));
    EXPECT_FALSE(fs::exists(user / "savefiles" / "a.map"));
    fs::remove_all(target);
}
