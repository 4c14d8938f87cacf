// The export and import wizards and their drivers: the file types offered,
// the remembered type, the folders, the drilling-elevation check, the DXF
// pages' route, the formats this version writes, and the import's choice of
// the post that takes a new file.
#include "template_testenv.h"
#include "wizard_scripts.h"

#include "KvDbInfo.h"
#include "KvExportPropSheet.h"
#include "KvImportPropSheet.h"
#include "KvLayerMgr.h"
#include "KvProjectInfo.h"
#include "KvSettingKeys.h"
#include "KvSettings.h"
#include "KvSettingsManager.h"
#include "KvUtRegistry.h"
#include "kvfs.h"
#include "kvmessagebox.h"
#include "kvregistry.h"

#include <QAbstractButton>
#include <QFocusEvent>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <fstream>
#include <memory>

namespace {

namespace fs = std::filesystem;
using temptest::ExportScript;
using temptest::ImportScript;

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
    // A started sheet with a file type chosen on page 1, then Next.
    std::unique_ptr<CKvExportPropSheet> AfterPage1(const char* type)
    {
        auto sheet = ExportSheet();
        sheet->Start();
        auto* page = static_cast<CKvExportPage1*>(sheet->GetActivePage());
        auto* types = page->Item<QComboBox>(CKvExportPage1::IDC_TYPE);
        // The pages of the types the list no longer offers (SMT, GeoQuest)
        // are reached with the type put on the list.
        if (types->findText(type) < 0)
            types->addItem(type);
        types->setCurrentIndex(types->findText(type));
        page->OnTypeChange();
        EXPECT_TRUE(sheet->Next()) << type;
        return sheet;
    }
    static void Click(kvui::KvDialog* page, int id) { page->Item<QAbstractButton>(id)->click(); }
    static bool Enabled(kvui::KvDialog* page, int id) { return page->GetDlgItem(id)->isEnabled(); }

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
    EXPECT_EQ(types, (std::vector<std::string>{"ESRI Shapefile", "GeoQuest File", "GeoFrame Well File",
                                               "Tambrin Well Export File", "Geographix WellBase ASCII4",
                                               "Landmark File", "SMT File", "DXF File", "UK00A 2D Shotpoints File",
                                               "SEGP1 2D Shotpoints File"}));
    EXPECT_EQ(page->GetDlgItemText(CKvExportPage1::IDC_TYPE), "ESRI Shapefile");
    // the folder as the system writes paths
    static_cast<CKvExportPage1*>(page)->OnTypeChange();
    EXPECT_EQ(page->GetDlgItemText(CKvExportPage1::IDC_FOLDER),
              (install.work / disptest::LoginName() / "ESRI Shapefiles").string() + "/");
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
    // the folder as the system writes paths, not as the settings keep it
    const std::string folder = page->GetDlgItemText(CKvExportPage1::IDC_FOLDER);
    EXPECT_EQ(folder, (install.work / disptest::LoginName() / "MAP Files").string() + "/");
    EXPECT_EQ(folder.find('\\'), std::string::npos) << folder;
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

// Next into a folder that holds files (an earlier export's) asks first, as
// the folder picker does: No stays on page 1 and the files stay; Yes goes
// on and is not asked again after Back.  An empty folder, and the folder of
// a save as DXF, are not asked about.
TEST_F(Wizards, NextIntoAFolderWithFilesAsksBeforeTheExportGoesOn)
{
    const fs::path folder = install.work / disptest::LoginName() / "ESRI Shapefiles";
    const std::string question = folder.string() +
                                 "/\nThis folder contains files already.\nYou could override your existing files. "
                                 "\nDo you still want to export files into this folder?";
    fs::remove_all(folder);
    {
        auto sheet = AfterPage1("ESRI Shapefile");
        EXPECT_EQ(sheet->GetActiveId(), CKvExportFinish::IDD);
        EXPECT_EQ(boxes.Count(), 0u) << "an empty folder";
    }
    std::ofstream(folder / "Leases.shp") << "an earlier export";
    const struct
    {
        int answer;
        int page; // after Next
    } cases[] = {{KV_IDNO, CKvExportPage1::IDD}, {KV_IDYES, CKvExportFinish::IDD}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        boxes.Clear();
        boxes.Answer(c.answer);
        auto sheet = ExportSheet();
        sheet->Start();
        sheet->Next();
        EXPECT_EQ(sheet->GetActiveId(), c.page);
        ASSERT_EQ(boxes.Texts(), std::vector<std::string>{question});
        EXPECT_EQ(boxes.Messages().front().type & 0xF, static_cast<unsigned>(KV_MB_YESNO));
        if (c.answer == KV_IDYES) {
            ASSERT_TRUE(sheet->Back());
            ASSERT_TRUE(sheet->Next());
            EXPECT_EQ(boxes.Count(), 1u) << "asked again after Back";
        }
    }
    std::string kept;
    kvfs::ReadFile((folder / "Leases.shp").string(), kept);
    EXPECT_EQ(kept, "an earlier export");

    boxes.Clear();
    auto sheet = ExportSheet();
    sheet->SetSaveAsDXFFlg(true);
    sheet->SetInitDir(folder.string() + "/");
    sheet->Start();
    EXPECT_TRUE(sheet->Next());
    EXPECT_EQ(boxes.Count(), 0u) << "the folder of a save as DXF";
}

// The first page of an import: type, file path, then the finish page.
TEST_F(Wizards, AFirstImportStartsOnShapefilesInTheWorkFoldersImportFolder)
{
    // The first import of the process: the page's process-wide folder and
    // type as they start, whatever imports ran before.
    CKvImportPage1::m_strInitDir = "Import\\";
    CKvImportPage1::m_bWorkDir = false;
    CKvImportPage1::m_strFileTypeP1 = "ESRI Shapefile";
    CKvImportPropSheet sheet("Import Selection");
    sheet.SetImpSetMngr(&settings);
    sheet.SetLayerMngr(&layers);
    sheet.Start();
    auto* page = static_cast<CKvImportPage1*>(sheet.GetActivePage());
    EXPECT_EQ(page->GetDlgItemText(CKvImportPage1::IDC_TYPE), "ESRI Shapefile");
    const std::string import = (install.work / disptest::LoginName() / "Import").string() + "/";
    EXPECT_EQ(page->GetDlgItemText(CKvImportPage1::IDC_PATH), import);
    EXPECT_TRUE(temptest::Exists(Work() + "Import"));

    // A path typed without "..." is the file name; its title stays empty.
    auto* types = page->Item<QComboBox>(CKvImportPage1::IDC_TYPE);
    types->setCurrentIndex(types->findText("DXF File"));
    EXPECT_EQ(page->GetDlgItemText(CKvImportPage1::IDC_PATH), import) << "the type keeps the text";
    page->SetDlgItemText(CKvImportPage1::IDC_PATH, Work() + "Import\\coast.dxf");
    ASSERT_TRUE(sheet.Next());
    EXPECT_EQ(sheet.GetActiveId(), CKvImportFinish::IDD);
    EXPECT_EQ(sheet.GetFileName(), Work() + "Import\\coast.dxf");
    EXPECT_EQ(sheet.GetFileTitle(), "");
    EXPECT_EQ(sheet.GetActivePage()->GetDlgItemText(CKvImportFinish::IDC_TEXT),
              "Click Import to start importing data to DXF File.");
}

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

TEST_F(Wizards, ADxfExportWritesItsFileAndReportsByItself)
{
    temptest::TempDoc doc;
    doc.GetSettingsMgr()->SetMapName("east gulf");
    {
        ExportScript script("DXF File");
        EXPECT_FALSE(doc.Export(false, false, "", &exportSettings)) << "the DXF writer reports by itself";
    }
    const fs::path written = kvfs::NativePath(Work() + "DXF Files\\east_gulf.dxf");
    EXPECT_EQ(boxes.Texts().back(), "Export to DXF file successfully\nThe file is " + written.string() + ".");
    EXPECT_TRUE(fs::exists(written)) << "the blanks of the name made underscores";
}

// ---------------------------------------------------------------------------
// Format pages

TEST_F(Wizards, TheLandmarkPageNeedsMetafilesVelocitiesOrWellData)
{
    using S = CKvExportPropSheet;
    const struct
    {
        bool meta, velocities, wdt;
        bool passes;
    } cases[] = {{false, true, false, true}, {true, false, false, true}, {false, false, true, true},
                 {false, false, false, false}};
    for (const auto& c : cases) {
        S::m_bLMMeta = S::m_bLMVEL = S::m_bWDT = true;
        auto sheet = AfterPage1("Landmark File");
        ASSERT_EQ(sheet->GetActiveId(), CKvExportPage1A::IDD);
        auto* page = sheet->GetActivePage();
        page->CheckDlgButton(36056, c.meta);
        page->CheckDlgButton(36053, c.velocities);
        page->CheckDlgButton(36039, c.wdt);
        boxes.Clear();
        EXPECT_EQ(sheet->Next(), c.passes);
        EXPECT_EQ(sheet->GetActiveId(), c.passes ? int(CKvExportFinish::IDD) : int(CKvExportPage1A::IDD));
        EXPECT_EQ(boxes.Texts(), c.passes ? std::vector<std::string>{} : std::vector<std::string>{"Please Select an Option."});
        // The choices are stored before the check.
        EXPECT_EQ(S::GetLMMeta(), c.meta);
        EXPECT_EQ(S::GetLMVELFlag(), c.velocities);
        EXPECT_EQ(S::GetWDTFlag(), c.wdt);
    }
}

TEST_F(Wizards, TheLandmarkPagesBoxesEnableTheirParts)
{
    using S = CKvExportPropSheet;
    S::m_bLMMeta = false;
    S::m_bWDT = true;
    S::m_bWDTSurf = S::m_bWDTBott = S::m_bWDTOff = S::m_bWDTDir = true;
    auto sheet = AfterPage1("Landmark File");
    auto* page = sheet->GetActivePage();
    EXPECT_FALSE(Enabled(page, 36000)) << "one file only with metafiles";
    Click(page, 36056);
    EXPECT_TRUE(S::GetLMMeta()) << "stored at once";
    EXPECT_TRUE(Enabled(page, 36000));
    for (int id : {36005, 36006, 36007, 36008})
        EXPECT_TRUE(Enabled(page, id)) << id;
    Click(page, 36039);
    for (int id : {36005, 36006, 36007, 36008})
        EXPECT_FALSE(Enabled(page, id)) << id;
    // WDT off keeps the parts' choices.
    page->CheckDlgButton(36006, false);
    ASSERT_TRUE(sheet->Next());
    EXPECT_FALSE(S::GetWDTFlag());
    EXPECT_TRUE(S::GetWDTBottFlag());
    // Back to the first page, or to the map size page when the caller asks for it.
    EXPECT_TRUE(sheet->Back());
    EXPECT_EQ(sheet->GetActiveId(), CKvExportPage1A::IDD);
    EXPECT_TRUE(sheet->Back());
    EXPECT_EQ(sheet->GetActiveId(), CKvExportPage1::IDD);

    // A programmatic export has no metafile choice.
    exportSettings.SetBoolean("EXPORT_API", true);
    exportSettings.SetVecString(KVS_EXPORT_FILE_TYPE, {"Landmark File"});
    auto api = AfterPage1("Landmark File");
    ASSERT_EQ(api->GetActiveId(), CKvExportPage1A::IDD);
    EXPECT_FALSE(Enabled(api->GetActivePage(), 36056));
    EXPECT_FALSE(Enabled(api->GetActivePage(), 36000));
}

// The last page names the type, and for a zoomed view says that the whole
// map is written, as every writer writes it.
TEST_F(Wizards, TheLastPageSaysAZoomedViewIsExportedAsTheWholeMap)
{
    for (const bool zoomed : {false, true}) {
        auto sheet = ExportSheet();
        sheet->SetZoomedView(zoomed);
        sheet->Start();
        ASSERT_TRUE(sheet->Next());
        ASSERT_EQ(sheet->GetActiveId(), CKvExportFinish::IDD);
        const std::string shown = sheet->GetActivePage()->GetDlgItemText(CKvExportFinish::IDC_TEXT);
        EXPECT_EQ(shown, std::string("Click Export to start exporting data to ESRI Shapefile.") +
                             (zoomed ? "\nThe whole map is exported, not only the part the zoomed view shows." : ""));
    }
}

TEST_F(Wizards, AnSmtExportWithoutWellsIsRememberedByTheNextExport)
{
    using S = CKvExportPropSheet;
    S::m_bWDT = true;
    {
        auto sheet = AfterPage1("SMT File");
        ASSERT_EQ(sheet->GetActiveId(), CKvExportPage1B::IDD);
        auto* page = sheet->GetActivePage();
        EXPECT_TRUE(page->IsDlgButtonChecked(36060));
        page->CheckDlgButton(36060, false);
        page->CheckDlgButton(36003, false);
        ASSERT_TRUE(sheet->Next()) << "the SMT page always goes on";
        EXPECT_EQ(sheet->GetActiveId(), CKvExportFinish::IDD);
        EXPECT_EQ(sheet->GetActivePage()->GetDlgItemText(CKvExportFinish::IDC_TEXT),
                  "Click Export to start exporting data to SMT File.");
    }
    EXPECT_FALSE(S::GetWDTFlag());
    EXPECT_FALSE(S::GetOneFile());
    auto smt = AfterPage1("SMT File");
    EXPECT_FALSE(smt->GetActivePage()->IsDlgButtonChecked(36060));
    EXPECT_FALSE(Enabled(smt->GetActivePage(), 36061));
    auto landmark = AfterPage1("Landmark File");
    EXPECT_FALSE(landmark->GetActivePage()->IsDlgButtonChecked(36039));
}

TEST_F(Wizards, TheGeoQuestPageNeedsCultureOrAVersionTenPart)
{
    using S = CKvExportPropSheet;
    const char* const noOption = "Please select at least one export option [Culture File / GeoQuestV10+ ]";
    const char* const noPart = "Please select at least ONE GeoQuest V10+ export option.";
    const struct
    {
        bool culture, v10, header, directional, dvt;
        const char* message; // null: the finish page
    } cases[] = {
        {false, false, false, false, false, noOption}, {true, false, false, false, false, nullptr},
        {false, true, false, true, false, noPart},     {false, true, false, false, true, nullptr},
        {false, true, true, true, false, nullptr},
    };
    for (const auto& c : cases) {
        auto sheet = AfterPage1("GeoQuest File");
        ASSERT_EQ(sheet->GetActiveId(), CKvExportPage1C::IDD);
        auto* page = sheet->GetActivePage();
        page->CheckDlgButton(36049, c.culture);
        page->CheckDlgButton(36048, c.v10);
        page->CheckDlgButton(36052, c.header);
        page->CheckDlgButton(36051, c.directional);
        page->CheckDlgButton(36038, c.dvt);
        boxes.Clear();
        EXPECT_EQ(sheet->Next(), c.message == nullptr) << c.culture << c.v10 << c.header << c.directional << c.dvt;
        EXPECT_EQ(boxes.Texts(), c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
        EXPECT_EQ(S::GetGQV10Flag(), c.v10);
        EXPECT_EQ(S::GetGQCULTFlag(), c.culture);
    }

    // The well name format, and the header that brings the directional.
    auto sheet = AfterPage1("GeoQuest File");
    auto* page = sheet->GetActivePage();
    EXPECT_TRUE(page->IsDlgButtonChecked(36012)) << "the hidden GeoFrame radio";
    EXPECT_FALSE(Enabled(page, 36012));
    page->CheckDlgButton(36048, true);
    Click(page, 36048);
    Click(page, 36048); // V10+ on again: its parts enabled
    EXPECT_TRUE(Enabled(page, 36052));
    page->CheckDlgButton(36052, false);
    Click(page, 36052);
    EXPECT_TRUE(page->IsDlgButtonChecked(36051));
    EXPECT_TRUE(Enabled(page, 36051));
    Click(page, 36052);
    EXPECT_FALSE(page->IsDlgButtonChecked(36051));
    EXPECT_FALSE(Enabled(page, 36051));
    Click(page, 36052);
    Click(page, 36046);
    ASSERT_TRUE(sheet->Next());
    EXPECT_TRUE(S::GetGQID2Flag());
    EXPECT_FALSE(S::GetGQID1Flag());
    EXPECT_TRUE(S::GetGWHDFlag());
    EXPECT_TRUE(S::GetGWDIRFlag());
}

TEST_F(Wizards, TheDxfLayerNameFileMustNameAFileThatIsThere)
{
    auto sheet = AfterPage1("DXF File");
    ASSERT_EQ(sheet->GetActiveId(), CKvExportPage1D::IDD);
    auto* page = static_cast<CKvExportPage1D*>(sheet->GetActivePage());
    EXPECT_TRUE(page->IsDlgButtonChecked(CKvExportPage1D::IDC_BY_ENTITY)) << "a new user colours by entity";
    EXPECT_FALSE(page->IsDlgButtonChecked(CKvExportPage1D::IDC_SPECIFY));
    EXPECT_FALSE(Enabled(page, CKvExportPage1D::IDC_PATH));
    Click(page, CKvExportPage1D::IDC_SPECIFY);
    EXPECT_TRUE(Enabled(page, CKvExportPage1D::IDC_PATH));
    EXPECT_TRUE(CKvExportPropSheet::GetUserCultDescFlg()) << "taken at once";

    const std::string folder = Work() + "SETTINGS\\DXF\\";
    const std::string missing = folder + "missing.def";
    const struct
    {
        std::string path;
        std::string message;
    } refused[] = {{folder, "Error! File name is empty."},
                   {folder + " ", "Error! File name is empty."},
                   {missing, kvfs::NativePath(missing) + " doesn't exist! Please specify another file."}};
    for (const auto& r : refused) {
        boxes.Clear();
        page->SetDlgItemText(CKvExportPage1D::IDC_PATH, r.path);
        EXPECT_FALSE(sheet->Next()) << r.path;
        EXPECT_EQ(sheet->GetActiveId(), CKvExportPage1D::IDD);
        EXPECT_EQ(boxes.Texts(), std::vector<std::string>{r.message});
    }
    // The choices before the failing check are kept.
    bool flag = false;
    EXPECT_TRUE(global.GetBoolean(UserKey(KVS_EXP_USER_CULT_DESC), flag) && flag);

    const std::string own = folder + "mine.def";
    disptest::WriteAll(kvfs::NativePath(own), "# USER-DEFINED LAYER DESCRIPTIONS\n");
    page->SetDlgItemText(CKvExportPage1D::IDC_PATH, own);
    page->CheckDlgButton(CKvExportPage1D::IDC_BY_ENTITY, false);
    page->CheckDlgButton(CKvExportPage1D::IDC_BY_LAYER, true);
    ASSERT_TRUE(sheet->Next());
    EXPECT_EQ(sheet->GetActiveId(), CKvExportPage1E::IDD);
    std::string stored;
    EXPECT_TRUE(global.GetString(UserKey(KVS_USER_CULT_DESC_FILE), stored));
    EXPECT_EQ(stored, own);
    EXPECT_EQ(sheet->GetUserCultFile(), own);
    EXPECT_TRUE(exportSettings.GetBoolean("EXP_DXF_COLOR_BY_ENTITY", flag));
    EXPECT_FALSE(flag);
    EXPECT_TRUE(global.GetBoolean(UserKey("EXP_DXF_COLOR_BY_ENTITY"), flag));
    EXPECT_FALSE(flag);

    // The next export shows the user's choices again; its user flags start
    // cleared and follow the page.
    auto next = ExportSheet();
    EXPECT_FALSE(CKvExportPropSheet::GetUserCultDescFlg());
    next->Start();
    auto* types = next->GetActivePage()->Item<QComboBox>(CKvExportPage1::IDC_TYPE);
    EXPECT_EQ(types->currentText().toStdString(), "DXF File");
    ASSERT_TRUE(next->Next());
    auto* again = next->GetActivePage();
    EXPECT_TRUE(again->IsDlgButtonChecked(CKvExportPage1D::IDC_SPECIFY));
    EXPECT_TRUE(again->IsDlgButtonChecked(CKvExportPage1D::IDC_BY_LAYER));
    EXPECT_EQ(again->GetDlgItemText(CKvExportPage1D::IDC_PATH), kvfs::NativePath(own));
    EXPECT_TRUE(CKvExportPropSheet::GetUserCultDescFlg());
}

TEST_F(Wizards, CreatingTheLayerNameFileAsksBeforeItReplacesOne)
{
    auto sheet = AfterPage1("DXF File");
    auto* page = static_cast<CKvExportPage1D*>(sheet->GetActivePage());
    const std::string target = Work() + "SETTINGS\\DXF\\DxfLayerName.def";
    page->OnCreate();
    ASSERT_TRUE(temptest::Exists(target));
    // The success, then the content writer's warnings of the nine default
    // descriptions longer than 26 letters.
    ASSERT_EQ(boxes.Count(), 10u);
    EXPECT_EQ(boxes.Texts()[0], "Layer Description File has been created successfully at " + kvfs::NativePath(target));
    const std::string written = disptest::ReadAll(kvfs::NativePath(target));
    EXPECT_EQ(written.rfind("# USER-DEFINED LAYER DESCRIPTIONS", 0), 0u) << written.substr(0, 80);

    disptest::WriteAll(kvfs::NativePath(target), "edited by the user\n");
    boxes.Clear();
    boxes.Answer(KV_IDNO);
    page->OnCreate();
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes.Texts()[0],
              "Layer Description File already exists.Do you want to overwrite it?" + kvfs::NativePath(target));
    EXPECT_EQ(boxes.Messages()[0].type & 0xF, static_cast<unsigned>(KV_MB_YESNO));
    EXPECT_EQ(disptest::ReadAll(kvfs::NativePath(target)), "edited by the user\n");
    boxes.Clear();
    boxes.Answer(KV_IDYES);
    page->OnCreate();
    EXPECT_EQ(boxes.Count(), 11u);
    EXPECT_EQ(disptest::ReadAll(kvfs::NativePath(target)), written);
    EXPECT_FALSE(page->IsDlgButtonChecked(CKvExportPage1D::IDC_SPECIFY)) << "the page is not changed";
}

TEST_F(Wizards, TheUsersColourTableIsACopyOfTheDefaultOne)
{
    auto sheet = AfterPage1("DXF File");
    ASSERT_TRUE(sheet->Next());
    ASSERT_EQ(sheet->GetActiveId(), CKvExportPage1E::IDD);
    auto* page = static_cast<CKvExportPage1E*>(sheet->GetActivePage());
    const std::string target = Work() + "SETTINGS\\DXF\\dxf_user_color.tab";
    page->OnCreate();
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Can't copy files."}) << "no default table";
    EXPECT_FALSE(temptest::Exists(target));

    install.CopyFromSourceHome("TAB/dxf_color.tab");
    boxes.Clear();
    page->OnCreate();
    EXPECT_EQ(boxes.Texts(),
              std::vector<std::string>{"User-defined Color File has been created successfully at " +
                                       kvfs::NativePath(target)});
    EXPECT_EQ(disptest::ReadAll(kvfs::NativePath(target)), disptest::ReadAll(install.home / "TAB" / "dxf_color.tab"));

    // The table chosen is handed over in the sheet.
    Click(page, CKvExportPage1E::IDC_SPECIFY);
    EXPECT_TRUE(CKvExportPropSheet::GetUserDXFColorFlg());
    page->SetDlgItemText(CKvExportPage1E::IDC_PATH, Work() + "SETTINGS\\DXF\\");
    boxes.Clear();
    EXPECT_FALSE(sheet->Next());
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Error! File name is empty."});
    page->SetDlgItemText(CKvExportPage1E::IDC_PATH, target);
    ASSERT_TRUE(sheet->Next());
    EXPECT_EQ(sheet->GetActiveId(), CKvExportFinish::IDD);
    EXPECT_EQ(sheet->GetUserDXFColorFile(), target);
    std::string stored;
    EXPECT_TRUE(global.GetString(UserKey(KVS_USER_DXF_COLOR_FILE), stored));
    EXPECT_EQ(stored, target);
    ASSERT_TRUE(sheet->Back());
    EXPECT_EQ(sheet->GetActiveId(), CKvExportPage1E::IDD);
    ASSERT_TRUE(sheet->Back());
    EXPECT_EQ(sheet->GetActiveId(), CKvExportPage1D::IDD);
}

TEST_F(Wizards, TheMapSizePageComesFirstWhenAskedAndStoresWhatIsTyped)
{
    exportSettings.SetBoolean("EXPORT_PAGE1F", true);
    exportSettings.SetBoolean("EXPORT_ABE", true);
    exportSettings.SetInteger("EXPORT_PROJ", 116);
    auto sheet = AfterPage1("DXF File");
    ASSERT_EQ(sheet->GetActiveId(), CKvExportPage1F::IDD);
    auto* page = sheet->GetActivePage();
    auto* width = page->Item<QComboBox>(CKvExportPage1F::IDC_WIDTH);
    ASSERT_EQ(width->count(), 14);
    EXPECT_EQ(width->itemText(9).toStdString(), "10");
    EXPECT_EQ(width->itemText(13).toStdString(), "50");
    EXPECT_EQ(width->currentText().toStdString(), "1");
    EXPECT_EQ(page->GetDlgItemText(CKvExportPage1F::IDC_PROJECTION), "116 UTM");

    // Out of range: said when the focus leaves, stored all the same.
    width->setEditText("75");
    QFocusEvent leave(QEvent::FocusOut);
    boxes.Clear();
    QCoreApplication::sendEvent(width, &leave);
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"The width is out of range (1 - 50)."});
    auto* height = page->Item<QComboBox>(CKvExportPage1F::IDC_HEIGHT);
    height->setEditText("abc");
    QCoreApplication::sendEvent(height, &leave);
    EXPECT_EQ(boxes.Texts().back(), "The height is out of range (1 - 50).");
    ASSERT_TRUE(sheet->Next());
    EXPECT_EQ(sheet->GetActiveId(), CKvExportPage1D::IDD) << "then the format's page";
    int value = -1;
    EXPECT_TRUE(exportSettings.GetInteger("EXPORT_WIDTH", value));
    EXPECT_EQ(value, 75);
    EXPECT_TRUE(exportSettings.GetInteger("EXPORT_HEIGHT", value));
    EXPECT_EQ(value, 0);
    EXPECT_TRUE(exportSettings.GetInteger("EXPORT_PROJ", value));
    EXPECT_EQ(value, 116);
    ASSERT_TRUE(sheet->Back());
    EXPECT_EQ(sheet->GetActiveId(), CKvExportPage1F::IDD) << "the format page goes back to the map size";
    ASSERT_TRUE(sheet->Back());
    EXPECT_EQ(sheet->GetActiveId(), CKvExportPage1::IDD);

    // Without block sizes only the projection is written.
    CKvSettings fresh;
    fresh.SetBoolean("EXPORT_PAGE1F", true);
    auto plain = ExportSheet();
    plain->SetExpSettings(&fresh);
    plain->Start();
    ASSERT_TRUE(plain->Next());
    ASSERT_EQ(plain->GetActiveId(), CKvExportPage1F::IDD);
    EXPECT_FALSE(Enabled(plain->GetActivePage(), CKvExportPage1F::IDC_WIDTH));
    EXPECT_EQ(plain->GetActivePage()->Item<QComboBox>(CKvExportPage1F::IDC_WIDTH)->count(), 0);
    ASSERT_TRUE(plain->Next());
    EXPECT_FALSE(fresh.GetInteger("EXPORT_WIDTH", value));
    EXPECT_TRUE(fresh.GetInteger("EXPORT_PROJ", value));
    EXPECT_EQ(value, 115);
}

// Without a work folder page 1 offers no folder of the type's: Next asks
// for one and says why none is offered, in the sentence of the work folder.
TEST_F(Wizards, WithoutAWorkFolderNextAsksForAFolderAndSaysThatNoneIsSet)
{
    ASSERT_TRUE(kvreg::SetValue(CKvUtRegistry::S_GetWorkPath(), CKvUtRegistry::S_GetWorkKey(), ""));
    ASSERT_EQ(CKvUtRegistry::S_GetUserWorkFolder(), "");
    auto sheet = ExportSheet();
    sheet->Start();
    auto* page = static_cast<CKvExportPage1*>(sheet->GetActivePage());
    EXPECT_EQ(page->GetDlgItemText(CKvExportPage1::IDC_FOLDER), "");
    boxes.Clear();
    EXPECT_EQ(page->OnWizardNext(), -1);
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Please choose a directory to export files.\n" +
                                                      CKvUtRegistry::S_WorkFolderNotSet()});
    EXPECT_EQ(sheet->GetActiveId(), CKvExportPage1::IDD);
}

} // namespace
