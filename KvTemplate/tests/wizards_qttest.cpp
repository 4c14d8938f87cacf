// The export and import wizards and their drivers: the file types offered,
// the remembered type, the folders, the drilling-elevation check, the DXF
// pages' route, the formats this version writes, and the import's choice of
// the post that takes a new file.
#include "template_testenv.h"

#include "KvDbInfo.h"
#include "KvExportPropSheet.h"
#include "KvImportPropSheet.h"
#include "KvLayerMgr.h"
#include "KvProjectInfo.h"
#include "KvSettingKeys.h"
#include "KvSettings.h"
#include "KvSettingsManager.h"
#include "kvmessagebox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <memory>

namespace {

namespace fs = std::filesystem;

std::string UserKey(const std::string& key)
{
    return CKvDbInfo::GetUsername() + "\\" + key;
}

class Wizards : public ::testing::Test
{
protected:
    Wizards()
    {
        kvui::TestApplication();
        layers.SetGlobalSettings(&global);
        layers.SetSettingsManager(&settings);
    }
    // The user's work folder as the wizards name it.
    std::string Work() const { return install.work.string() + "\\" + disptest::LoginName() + "\\"; }
    std::vector<std::string> Types(kvui::KvDialog* page, int id)
    {
        auto* combo = page->Item<QComboBox>(id);
        std::vector<std::string> texts;
        for (int i = 0; i < combo->count(); ++i)
            texts.push_back(combo->itemText(i).toStdString());
        return texts;
    }
    std::unique_ptr<CKvExportPropSheet> ExportSheet()
    {
        auto sheet = std::make_unique<CKvExportPropSheet>("Export Selection");
        sheet->SetExpSetMngr(&settings);
        sheet->SetLayerMngr(&layers);
        sheet->SetExpSettings(&exportSettings);
        sheet->SetProjInfo(&project);
        return sheet;
    }

    disptest::TempInstall install;
    kvui::MessageCapture boxes;
    CKvSettings global;
    CKvSettings exportSettings;
    CKvSettingsManager settings{true, nullptr, std::string()};
    CKvLayerMgr layers;
    CKvProjectInfo project;
};

TEST_F(Wizards, AGisProjectIsNotOfferedShapefilesAndFallsBackToTheFirstType)
{
    project.SetISGIS(true);
    global.SetString(UserKey(KVS_EXPORT_FILE_TYPE), "ESRI Shapefile");
    auto sheet = ExportSheet();
    sheet->Start();
    auto* page = sheet->GetActivePage();
    ASSERT_EQ(sheet->GetActiveId(), CKvExportPage1::IDD);
    // The nine types after "ESRI Shapefile" in the list.
    const std::vector<std::string> types = Types(page, CKvExportPage1::IDC_TYPE);
    EXPECT_EQ(types.size(), 9u);
    EXPECT_EQ(std::count(types.begin(), types.end(), "ESRI Shapefile"), 0);
    EXPECT_EQ(page->GetDlgItemText(CKvExportPage1::IDC_TYPE), "GeoQuest File");
}

TEST_F(Wizards, ANewUserStartsOnShapefilesWhateverTheDriverSet)
{
    auto sheet = ExportSheet();
    sheet->SetFileType("DXF File");
    sheet->Start();
    auto* page = sheet->GetActivePage();
    const std::vector<std::string> types = Types(page, CKvExportPage1::IDC_TYPE);
    EXPECT_EQ(types.size(), 10u);
    EXPECT_EQ(types.front(), "ESRI Shapefile");
    EXPECT_EQ(page->GetDlgItemText(CKvExportPage1::IDC_TYPE), "ESRI Shapefile");
}

TEST_F(Wizards, AnApiExportOffersTheTypesItIsGivenWithTheirFolder)
{
    exportSettings.SetBoolean("EXPORT_API", true);
    exportSettings.SetVecString(KVS_EXPORT_FILE_TYPE, {"MAP File"});
    auto sheet = ExportSheet();
    sheet->Start();
    auto* page = static_cast<CKvExportPage1*>(sheet->GetActivePage());
    EXPECT_EQ(Types(page, CKvExportPage1::IDC_TYPE), std::vector<std::string>{"MAP File"});
    EXPECT_EQ(page->GetDlgItemText(CKvExportPage1::IDC_TYPE), "MAP File");
    page->OnTypeChange();
    EXPECT_EQ(page->GetDlgItemText(CKvExportPage1::IDC_FOLDER), Work() + "MAP Files\\");
    EXPECT_TRUE(temptest::Exists(Work() + "MAP Files"));
}

TEST_F(Wizards, TheSubstituteDrillingElevationHasAtMostFourCharacters)
{
    auto sheet = ExportSheet();
    sheet->Start();
    auto* page = static_cast<CKvExportPage1*>(sheet->GetActivePage());
    auto* types = page->Item<QComboBox>(CKvExportPage1::IDC_TYPE);
    types->setCurrentIndex(types->findText("Tambrin Well Export File"));
    page->OnTypeChange();
    page->CheckDlgButton(CKvExportPage1::IDC_ELEV_FLAG, true);
    const struct
    {
        const char* text;
        bool passes;
    } cases[] = {{"12345", false}, {"1234", true}, {"abcd", true}};
    for (const auto& c : cases) {
        boxes.Clear();
        page->SetDlgItemText(CKvExportPage1::IDC_ELEV, c.text);
        EXPECT_EQ(page->OnWizardNext() != -1, c.passes) << c.text;
        EXPECT_EQ(boxes.Count(), c.passes ? 0u : 1u) << c.text;
    }
    EXPECT_EQ(boxes.Count(), 0u);
    bool flag = false;
    EXPECT_TRUE(exportSettings.GetBoolean("USER_DRILLING_ELEVATION_FLAG", flag) && flag);
}

TEST_F(Wizards, TheDxfPagesLeadToTheFinishAndBackToTheColours)
{
    auto sheet = ExportSheet();
    sheet->Start();
    auto* types = sheet->GetActivePage()->Item<QComboBox>(CKvExportPage1::IDC_TYPE);
    types->setCurrentIndex(types->findText("DXF File"));
    static_cast<CKvExportPage1*>(sheet->GetActivePage())->OnTypeChange();
    ASSERT_TRUE(sheet->Next());
    EXPECT_EQ(sheet->GetActiveId(), CKvExportPage1D::IDD);
    ASSERT_TRUE(sheet->Next());
    EXPECT_EQ(sheet->GetActiveId(), CKvExportPage1E::IDD);
    ASSERT_TRUE(sheet->Next());
    EXPECT_EQ(sheet->GetActiveId(), CKvExportFinish::IDD);
    ASSERT_TRUE(sheet->Back());
    EXPECT_EQ(sheet->GetActiveId(), CKvExportPage1E::IDD);
    EXPECT_EQ(sheet->GetFileType(), "DXF File");
    std::string remembered;
    EXPECT_TRUE(global.GetString(UserKey(KVS_EXPORT_FILE_TYPE), remembered));
    EXPECT_EQ(remembered, "DXF File");
}

// The first page of an import: type, file path, then the finish page.
TEST_F(Wizards, AFirstImportStartsOnShapefilesInTheWorkFoldersImportFolder)
{
    CKvImportPropSheet sheet("Import Selection");
    sheet.SetImpSetMngr(&settings);
    sheet.SetLayerMngr(&layers);
    sheet.Start();
    auto* page = static_cast<CKvImportPage1*>(sheet.GetActivePage());
    EXPECT_EQ(page->GetDlgItemText(CKvImportPage1::IDC_TYPE), "ESRI Shapefile");
    EXPECT_EQ(page->GetDlgItemText(CKvImportPage1::IDC_PATH), Work() + "Import\\");
    EXPECT_TRUE(temptest::Exists(Work() + "Import"));

    // A path typed without "..." is the file name; its title stays empty.
    auto* types = page->Item<QComboBox>(CKvImportPage1::IDC_TYPE);
    types->setCurrentIndex(types->findText("DXF File"));
    EXPECT_EQ(page->GetDlgItemText(CKvImportPage1::IDC_PATH), Work() + "Import\\") << "the type keeps the text";
    page->SetDlgItemText(CKvImportPage1::IDC_PATH, Work() + "Import\\coast.dxf");
    ASSERT_TRUE(sheet.Next());
    EXPECT_EQ(sheet.GetActiveId(), CKvImportFinish::IDD);
    EXPECT_EQ(sheet.GetFileName(), Work() + "Import\\coast.dxf");
    EXPECT_EQ(sheet.GetFileTitle(), "");
    EXPECT_EQ(sheet.GetActivePage()->GetDlgItemText(CKvImportFinish::IDC_TEXT),
              "Click Import to start importing data to DXF File.");
}

// Drives the modal import wizard of the driver: a type and a chosen file,
// then Import.
class ImportScript
{
public:
    ImportScript(const std::string& type, const std::string& path)
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this, type, path] {
            auto* sheet = dynamic_cast<CKvImportPropSheet*>(QApplication::activeModalWidget());
            if (!sheet || !sheet->isVisible())
                return;
            m_timer.stop();
            auto* page = static_cast<CKvImportPage1*>(sheet->GetActivePage());
            auto* types = page->Item<QComboBox>(CKvImportPage1::IDC_TYPE);
            types->setCurrentIndex(types->findText(QString::fromStdString(type)));
            page->ChooseFile(path);
            if (sheet->Next())
                sheet->Finish();
            else
                sheet->Cancel();
        });
        m_timer.start();
    }

private:
    QTimer m_timer;
};

TEST_F(Wizards, AnImportTakesTheFirstPostWithoutAFile)
{
    temptest::TempDoc doc;
    const fs::path drawing = install.work / "coast.drw";
    disptest::WriteAll(drawing, "0\n");
    CKvSettings* store = doc.GetSettingsMgr()->GetLayerSettings(L_KV_DRAWING);
    store->SetVecString(KVS_POST_LIST, {});

    {
        ImportScript script("Korvane DRW File", drawing.string());
        ASSERT_TRUE(doc.Import());
    }
    std::vector<std::string> posts;
    store->GetVecString(KVS_POST_LIST, posts);
    EXPECT_EQ(posts, std::vector<std::string>{"Post#1"});
    std::string file;
    EXPECT_TRUE(store->GetString("Post#1\\USET#0\\" + KVS_IMPORTED_FILES, file));
    EXPECT_EQ(file, drawing.string());
    bool clip = false;
    EXPECT_TRUE(store->GetBoolean("Post#1\\USET#0\\" + KVS_CLIP, clip) && clip) << "a drawing file is clipped";

    // Post 2 lost its file: the next import fills it again.
    store->SetVecString(KVS_POST_LIST, {"Post#1", "Post#2"});
    store->SetString("Post#2\\USET#0\\" + KVS_IMPORTED_FILES, "");
    {
        ImportScript script("Korvane DRW File", drawing.string());
        ASSERT_TRUE(doc.Import());
    }
    store->GetVecString(KVS_POST_LIST, posts);
    EXPECT_EQ(posts, (std::vector<std::string>{"Post#1", "Post#2"}));
    EXPECT_TRUE(store->GetString("Post#2\\USET#0\\" + KVS_IMPORTED_FILES, file));
    EXPECT_EQ(file, drawing.string());

    // A shapefile is not clipped.
    const fs::path shapes = install.work / "coast.shp";
    disptest::WriteAll(shapes, "shp");
    CKvSettings* shape = doc.GetSettingsMgr()->GetLayerSettings(L_SHAPE);
    shape->SetVecString(KVS_POST_LIST, {});
    {
        ImportScript script("ESRI Shapefile", shapes.string());
        ASSERT_TRUE(doc.Import());
    }
    EXPECT_FALSE(shape->GetBoolean("Post#1\\USET#0\\" + KVS_CLIP, clip));
}

// Drives the modal export wizard: a type, then Next until Export.
class ExportScript
{
public:
    explicit ExportScript(const std::string& type)
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this, type] {
            auto* sheet = dynamic_cast<CKvExportPropSheet*>(QApplication::activeModalWidget());
            if (!sheet || !sheet->isVisible())
                return;
            m_timer.stop();
            auto* page = static_cast<CKvExportPage1*>(sheet->GetActivePage());
            auto* types = page->Item<QComboBox>(CKvExportPage1::IDC_TYPE);
            types->setCurrentIndex(types->findText(QString::fromStdString(type)));
            page->OnTypeChange();
            for (int i = 0; i < 6 && sheet->GetActiveId() != CKvExportFinish::IDD; ++i)
                sheet->Next();
            sheet->Finish();
        });
        m_timer.start();
    }

private:
    QTimer m_timer;
};

TEST_F(Wizards, FormatsOfTheExporterLibrariesSayTheyAreNotInThisVersion)
{
    temptest::TempDoc doc;
    {
        ExportScript script("GeoQuest File");
        EXPECT_FALSE(doc.Export(false, false, "", &exportSettings));
    }
    EXPECT_EQ(boxes.Texts().back(), "Exporting to \"GeoQuest File\" is not in this version.");
}

} // namespace
