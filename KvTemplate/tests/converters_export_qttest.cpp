// The interpretation-system exports of the map document through the export
// wizard, on a map of the demo database's wells, permits and 2-D lines:
// every format writes its files into its folder with as many records as
// the database has rows, and a folder that cannot be made fails the export
// with no file left.
#include "mapview_env.h"

#include "KvDbDatasetSet.h"
#include "KvDispMapClipper.h"
#include "KvExportPropSheet.h"
#include "KvLayerMgr.h"
#include "KvSettingKeys.h"
#include "KvSettings.h"
#include "KvSettingsManager.h"
#include "template_testenv.h"
#include "wizard_scripts.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>

namespace
{

namespace fs = std::filesystem;
using viewtest::Query;
using viewtest::ViewEnvironment;

const E_Layer kLayers[] = {L_WELLS, L_APDS, L_2D_SHOTPOINTS};

// The wells the layer shows: those with an offshore record and a location
// in the map (the whole Gulf).
const char* const kWells =
    "select count(*) from TAMBRIN.GULF_MEXICO_WELL_HDR h, TAMBRIN.GULF_MEXICO_WELL_OFFSHORE o, "
    "TAMBRIN.GULF_MEXICO_WELL_LOC l where h.refnum = l.refnum and h.refnum = o.refnum and ((surf_lat between 25.5 "
    "and 31.5 and surf_long between -98 and -87.5) or (bott_lat between 25.5 and 31.5 and bott_long between -98 and "
    "-87.5))";

// The lines of the files of a folder whose names contain the word.
std::vector<std::string> LinesOf(const fs::path& folder, const std::string& word)
{
    std::vector<std::string> lines;
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(folder, ignored)) {
        if (entry.path().filename().string().find(word) == std::string::npos)
            continue;
        std::ifstream in(entry.path(), std::ios::binary);
        for (std::string line; std::getline(in, line);) {
            EXPECT_TRUE(!line.empty() && line.back() == '\r') << entry.path() << ": CR LF";
            lines.push_back(line.substr(0, line.size() - 1));
        }
    }
    return lines;
}

// How many lines begin with the text.
int Starting(const std::vector<std::string>& lines, const std::string& start)
{
    int count = 0;
    for (const std::string& line : lines)
        count += line.rfind(start, 0) == 0 ? 1 : 0;
    return count;
}

std::vector<std::string> Names(const fs::path& folder)
{
    std::vector<std::string> names;
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(folder, ignored))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class ConverterExport : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ViewEnvironment::Built()) << ViewEnvironment::Error();
        CKvDbDatasetSet::Clear();
        using S = CKvExportPropSheet;
        S::m_bLMMeta = false;
        S::m_bLMVEL = S::m_bWDT = S::m_bWDTSurf = S::m_bWDTBott = S::m_bWDTOff = S::m_bWDTDir = true;
        S::m_bGQCULT = false;
        S::m_bGQV10 = S::m_bGWHD = S::m_bGWDIR = S::m_bGQID1 = true;
        S::m_bGQDVT = S::m_bGQID2 = false;
        BuildMap();
    }
    void TearDown() override
    {
        CKvExportPropSheet::m_bLMMeta = CKvExportPropSheet::m_bGQCULT = true;
    }
    // The wells, permits and 2-D lines of the Gulf, as the layer manager
    // builds a map.
    void BuildMap()
    {
        CKvSettingsManager* settings = m_doc.GetSettingsMgr();
        CKvMapBounds& bounds = settings->GetMapBounds();
        bounds.SetXYBounded(false);
        bounds.SetLatMin(25.5);
        bounds.SetLatMax(31.5);
        bounds.SetLonMin(-98.0);
        bounds.SetLonMax(-87.5);
        bounds.SetScale(500000);
        bounds.SetPrimeProj(3);
        bounds.SetFeet(true);
        CKvLayerMgr* layers = m_doc.GetLayerManager();
        layers->SetBounds(settings->GetMapBoundsPtr());
        m_doc.GetDispMap()->GetScissors()->CreateLLBounds(bounds);
        for (E_Layer layer : kLayers) {
            settings->GetLayerSettings(layer)->SetBoolean(KVS_ON_OFF, true);
            layers->SetLayerOn(layer, true);
        }
        layers->ExecuteQuery(L_ALL_LAYERS, true, false, false);
        layers->SetActiveMap(true);
    }
    // The format through the wizard into its folder (emptied first unless
    // the test prepared it).
    bool Export(const std::string& format, const std::string& folder, bool clean = true)
    {
        m_folder = ViewEnvironment::Install().UserWork() / folder;
        if (clean)
            fs::remove_all(m_folder);
        if (!m_outsideProgram) {
            m_exportSettings.SetBoolean("EXPORT_API", false);
        }
        m_boxes.Clear();
        temptest::ExportScript script(format);
        return m_doc.Export(false, false, "", &m_exportSettings);
    }
    int Count(const std::string& sql) { return std::stoi(Query(sql).at(0).at(0)); }

    temptest::TempDoc m_doc;
    CKvSettings m_exportSettings;
    bool m_outsideProgram = false; // the test set EXPORT_API itself
    kvui::MessageCapture m_boxes;
    fs::path m_folder;
};

TEST_F(ConverterExport, EveryFormatOfTheDemoMapThroughTheWizard)
{
    const int wells = Count(kWells);
    const int apds = Count("select count(*) from TAMBRIN.GULF_MEXICO_WELL_APD");
    const int shots = Count("select count(*) from TAMBRIN.TGSGOM_PTS");
    ASSERT_GT(wells, 0);
    ASSERT_GT(apds, 0);
    ASSERT_GT(shots, 0);
    // The SMT culture drawing, which always goes with the format, is not
    // written, and the final message says so (the GeoQuest one is off).
    const std::string smt = "The SMT culture drawing is not written: no layout of its file is known.";
    const struct
    {
        const char* format;
        const char* folder;
        // file word, line start, expected count
        std::vector<std::tuple<std::string, std::string, int>> records;
        std::string notWritten;
    } cases[] = {
        {"GeoFrame Well File", "GeoFrame Well Files", {{"wellLoc", "", wells}, {"ApdLoc", "", apds}}, ""},
        {"Tambrin Well Export File", "Tambrin Well Export Files", {{"wellLoc", "", wells}}, ""},
        {"Geographix WellBase ASCII4", "Geographix Well Data", {{"wellData", "WH", wells}, {"wellData", "ST", -1}}, ""},
        {"Landmark File", "Landmark Files",
         {{"wellsurf", "", wells}, {"ApdSurf", "", apds}, {"wellboff", "", 2 * wells}, {"ldmarkvel", "Time Depth", 1}},
         ""},
        {"SMT File", "SMT Files", {{"wellbott", "", wells}, {"ApdBott", "", apds}}, smt},
        {"GeoQuest File", "GeoQuest Files", {{"gqswellv10", "WELL-NAME", wells}, {"gqswellv10", "eof", 1}}, ""},
        {"UK00A 2D Shotpoints File", "UK00A Files", {{"shotpoint", "", shots}}, ""},
        {"SEGP1 2D Shotpoints File", "SEGP1 Files", {{"shotpoint", "", shots}}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        ASSERT_TRUE(Export(c.format, c.folder));
        ASSERT_FALSE(m_boxes.Texts().empty());
        // the message names the folder and every file written in it
        const std::string said = m_boxes.Texts().back();
        const std::string opening =
            "Files exported successfully.\n" + (c.notWritten.empty() ? "" : c.notWritten + "\n");
        EXPECT_EQ(said.substr(0, opening.size()), opening);
        EXPECT_NE(said.find("The files are in " + m_folder.string()), std::string::npos) << said;
        // (the first six of them by name, and how many more)
        size_t files = 0, named = 0;
        for (const auto& entry : fs::directory_iterator(m_folder)) {
            ++files;
            named += said.find(entry.path().filename().string()) != std::string::npos;
        }
        EXPECT_EQ(named, std::min<size_t>(files, 6)) << said;
        if (files > 6) {
            EXPECT_NE(said.find(" and " + std::to_string(files - 6) + " more."), std::string::npos) << said;
        }
        for (const auto& [word, start, count] : c.records) {
            const int found = Starting(LinesOf(m_folder, word), start);
            if (count < 0) {
                EXPECT_GT(found, 0) << word << " " << start;
            } else {
                EXPECT_EQ(found, count) << word << " " << start;
            }
        }
        for (const std::string& name : Names(m_folder))
            EXPECT_EQ(name.find(".kvpart"), std::string::npos) << name;
    }
}

TEST_F(ConverterExport, TheLandmarkWellDataOfAnOutsideProgram)
{
    m_outsideProgram = true;
    m_exportSettings.SetBoolean("EXPORT_API", true);
    m_exportSettings.SetVecString(KVS_EXPORT_FILE_TYPE, {"Landmark Well Data"});
    ASSERT_TRUE(Export("Landmark Well Data", "Landmark Well Data"));
    const std::vector<std::string> lines = LinesOf(m_folder, "wellData");
    EXPECT_EQ(Starting(lines, "FF:"), Count(kWells));
    EXPECT_EQ(Starting(lines, "            Well Data Export"), 1);
}

TEST_F(ConverterExport, ALayerThatIsOffOrAFolderThatCannotBeMade)
{
    m_doc.GetSettingsMgr()->GetLayerSettings(L_2D_SHOTPOINTS)->SetBoolean(KVS_ON_OFF, false);
    EXPECT_FALSE(Export("UK00A 2D Shotpoints File", "UK00A Files"));
    EXPECT_EQ(m_boxes.Texts().back(), "2D shotpoints layer is not on.");
    EXPECT_EQ(Names(m_folder), std::vector<std::string>{});

    // A culture drawing alone, which is not written, is no export.
    CKvExportPropSheet::m_bGQCULT = true;
    CKvExportPropSheet::m_bGQV10 = false;
    EXPECT_FALSE(Export("GeoQuest File", "GeoQuest Files"));
    EXPECT_EQ(m_boxes.Texts().back(),
              "The GeoQuest culture drawing is not written: no layout of its file is known.");
    EXPECT_EQ(Names(m_folder), std::vector<std::string>{});
    // With the version 10 wells the export succeeds and still says it.
    CKvExportPropSheet::m_bGQV10 = true;
    EXPECT_TRUE(Export("GeoQuest File", "GeoQuest Files"));
    EXPECT_EQ(m_boxes.Texts().back(), "Files exported successfully.\n"
                                      "The GeoQuest culture drawing is not written: no layout of its file is known.\n"
                                      "The files are in " +
                                          m_folder.string() + ": " + Names(m_folder).front() + ".");

    // A file where the export folder should be.
    const fs::path blocked = ViewEnvironment::Install().UserWork() / "GeoFrame Well Files";
    fs::remove_all(blocked);
    std::ofstream(blocked) << "not a folder";
    EXPECT_FALSE(Export("GeoFrame Well File", "GeoFrame Well Files", false));
    EXPECT_EQ(m_boxes.Texts().back().rfind("File export failed: the folder " + blocked.string(), 0), 0u)
        << m_boxes.Texts().back();
    EXPECT_NE(m_boxes.Texts().back().find(" could not be made: "), std::string::npos) << m_boxes.Texts().back();
    EXPECT_TRUE(fs::is_regular_file(blocked));
    fs::remove(blocked);
}

} // namespace
