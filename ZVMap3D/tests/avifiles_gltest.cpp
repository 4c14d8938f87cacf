// Where a recording of the 3-D view puts its film, in the ZV host on the
// demo database: the work folder's AVI folder at first, a map title holding
// path separators still names one file in the AVI folder, and no
// recording, whether it ends well, is stopped or fails, moves the
// process's current folder.
#include "map3d_env.h"

#include "ZV3DAVISheet.h"

#include "KvSettings.h"
#include "KvUtRegistry.h"
#include "kvfs.h"
#include "kvtestprocess.h"
#include "ora_cursor.h"
#include "ora_session.h"

#include <QTemporaryDir>

#include <filesystem>
#include <fstream>

namespace {

using namespace viewtest;
namespace fs = std::filesystem;

// Eugene Island's abbreviation (two letters at most) while the test runs:
// both separators.
const char* const kSlashedArea = "/\\";

void SetAreaAbbreviation(const std::string& abbreviation)
{
    kvora::Error error;
    auto session = kvora::Session::Logon("TAMBRIN", demodb::kDefaultTambrinPassword, "DEMO", error);
    ASSERT_NE(session, nullptr) << error.text;
    kvora::Cursor c(*session);
    c.Parse("update TAMBRIN.GULF_MEXICO_CONNAM2 set area_abbr = '" + abbreviation + "' where stcode = '17709'");
    c.Execute();
    ASSERT_TRUE(session->Commit(error)) << error.text;
}

class Map3DAviFiles : public map3dtest::BuiltMap3D
{
protected:
    void SetUp() override
    {
        map3dtest::BuiltMap3D::SetUp();
        if (HasFatalFailure())
            return;
        title = frame->GetDocument()->GetTitle();
        films = films_dir.path().toStdString() + "/";
        view->GetAviSettings()->GetString(ZV3DAviKey("AVI_FILE_PATH"), defaultFolder);
        view->GetAviSettings()->SetString(ZV3DAviKey("AVI_FILE_PATH"), films);
        view->GetAviSettings()->SetInteger(ZV3DAviKey("AVI_ROTATE_ANGLE"), 30);
        map3dtest::FinishAviWizardAtOnce();
        start = fs::current_path();
        fs::current_path(elsewhere.path().toStdString());
    }
    void TearDown() override
    {
        CZV3DView::S_SetAviWizardRunner(nullptr);
        if (!start.empty())
            fs::current_path(start);
        map3dtest::BuiltMap3D::TearDown();
    }
    // Ticks until the recording ends (a stop after `stopAfter` ticks).
    void Record(int stopAfter = -1)
    {
        view->OnCommand(CZV3DView::ID_AVI);
        for (int tick = 0; view->IsRecording() && tick < 100; ++tick) {
            if (tick == stopAfter)
                view->OnCommand(CZV3DView::ID_AVI_STOP);
            view->ZV3DCreateAVI();
        }
        if (view->HasAviWriter())
            view->ZV3DCreateAVI();
    }
    std::vector<std::string> FolderNames() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(films))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    std::string title, films, defaultFolder;
    fs::path start;
    QTemporaryDir films_dir, elsewhere;
};

// With the slashed abbreviation, set before the first area lookup of the
// process: the area names are read once per process, so the test runs in a
// process of its own.
class Map3DAviSlashedTitle : public Map3DAviFiles
{
protected:
    void SetUp() override
    {
        if (!kvtest::InOwnProcess())
            return;
        here = true;
        Map3DAviFiles::SetUp();
    }
    void BeforeBuild() override
    {
        abbreviation = Query("select area_abbr from TAMBRIN.GULF_MEXICO_CONNAM2 where stcode = '17709'").at(0).at(0);
        SetAreaAbbreviation(kSlashedArea);
    }
    void TearDown() override
    {
        Map3DAviFiles::TearDown();
        if (!abbreviation.empty())
            SetAreaAbbreviation(abbreviation);
    }

    bool here = false; // the test runs in this process
    std::string abbreviation;
};

TEST_F(Map3DAviSlashedTitle, SeparatorsInTheTitleBecomeUnderscoresOfOneFileInTheFolder)
{
    if (!here)
        return;
    ASSERT_EQ(title.rfind(kSlashedArea, 0), 0u) << title;
    Record();
    EXPECT_EQ(boxes->Texts(), std::vector<std::string>{"AVI file is created successfully."});
    std::string expected = title.substr(0, title.find_last_not_of(' ') + 1) + ".avi";
    std::replace(expected.begin(), expected.end(), '/', '_');
    std::replace(expected.begin(), expected.end(), '\\', '_');
    EXPECT_EQ(expected.rfind("__20", 0), 0u) << expected;
    EXPECT_EQ(FolderNames(), (std::vector<std::string>{expected, "avi.bmp"}));
    std::string stored;
    EXPECT_TRUE(view->GetAviSettings()->GetString(ZV3DAviKey("AVI_FILE_NAME"), stored));
    EXPECT_EQ(stored, expected);
    EXPECT_EQ(fs::current_path(), fs::path(elsewhere.path().toStdString()));
}

// The wizard's first folder, shown with the file name: 3DAVI in the user's
// work folder, named natively.
TEST_F(Map3DAviFiles, TheDefaultFolderIsTheWorkFoldersAviFolder)
{
    const std::string work =
        CKvUtRegistry::GetRegistry(CKvUtRegistry::S_GetWorkPath(), CKvUtRegistry::S_GetWorkKey(), true);
    EXPECT_EQ(defaultFolder.find('\\'), std::string::npos) << defaultFolder;
    ASSERT_FALSE(defaultFolder.empty());
    EXPECT_EQ(defaultFolder.back(), '/');
    EXPECT_TRUE(fs::equivalent(defaultFolder, fs::path(kvfs::NativePath(work)) / "3DAVI")) << defaultFolder;
}

TEST_F(Map3DAviFiles, NoEndingOfARecordingMovesTheCurrentFolder)
{
    const fs::path here = fs::current_path();
    const struct
    {
        const char* name;
        std::string folder;
        int stopAfter;
        const char* box;
    } cases[] = {
        {"finished", films, -1, "AVI file is created successfully."},
        {"stopped", films, 1, "AVI file creating process is stopped."},
        {"folder not made", films + "taken/", -1,
         "The AVI file may be opened in another application.\nIf so, you need close the AVI file in that "
         "application and restart AVI wizard."},
    };
    std::ofstream(films + "taken") << "a file where the folder would be";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        view->GetAviSettings()->SetString(ZV3DAviKey("AVI_FILE_PATH"), c.folder);
        // the film before is no question here: a film of that name asks first
        for (const auto& entry : fs::directory_iterator(films))
            if (entry.path().extension() == ".avi")
                fs::remove(entry.path());
        boxes->Clear();
        Record(c.stopAfter);
        EXPECT_EQ(boxes->Texts(), std::vector<std::string>{c.box});
        EXPECT_FALSE(view->IsRecording());
        EXPECT_EQ(fs::current_path(), here);
    }
    // Nothing was written into the current folder.
    EXPECT_TRUE(fs::is_empty(here));
}

} // namespace
