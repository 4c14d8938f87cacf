// The Landmark display context's files read back by the Landmark overlay:
// the map's four-corner outlines come back as the same quadrilaterals with
// their names, one file or one per layer; what the layout cannot hold is
// counted; a folder that cannot be written clears the export's status.
#include "culture_testutil.h"

#include "KvColor.h"
#include "KvDbExternalLMItem.h"
#include "KvDispCircle.h"
#include "KvDispLM.h"
#include "KvDispPolygon.h"
#include "KvDispText.h"
#include "KvUtRegistry.h"
#include "kvfs.h"
#include "kvmessagebox.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

using itemtest::Drawn;
using itemtest::TestMap;
namespace fs = std::filesystem;

namespace {

const KVCulture kEvery = static_cast<KVCulture>(900);

CKvDispPoint P(double x, double y)
{
    return CKvDispPoint(x, y, 0.0, true);
}

// A drawn map: a block outline and a lease, both four-cornered; a line, a
// text and a circle that the layout cannot hold.
class LandmarkExport : public ::testing::Test
{
protected:
    void SetUp() override
    {
        map.SetUseWaitCursor(false);
        auto* block = new CKvDispPolygon({P(1000, 1000), P(4000, 1200), P(4200, 4000), P(900, 3800), P(1000, 1000)});
        block->SetID("EI 330 BLOCK OUTLINE");
        map.AddItem(block, L_LEASE_BLOCKS, 0, 0, C_CULT_LB_BOUND, false);
        auto* lease = new CKvDispPolygon({P(5000, 5000), P(7000, 5000), P(7000, 7000), P(5000, 7000)});
        lease->SetFill(true);
        lease->SetColor(6, 0);
        map.AddItem(lease, L_LEASES, 0, 0, C_CULT_LEASE_CLR_FILL, false);
        map.AddItem(new CKvDispPolyLine({P(0, 0), P(100, 100), P(200, 0)}), L_PIPELINES, 0, 0, C_CULT_PIPE_LINE,
                    false);
        auto* text = new CKvDispText;
        text->SetLabel("EI 330");
        map.AddItem(text, L_LEASES, 0, 0, C_CULT_LEASE_NUM_TEXT, false);
        map.AddItem(new CKvDispCircle(P(300, 300), 50), L_PLATFORMS, 0, 0, C_CULT_PLAT_STRUC, false);
        folder = itemtest::Root() / "work" / "landmark";
        fs::create_directories(folder);
        const fs::path home = kvfs::NativePath(
            CKvUtRegistry::GetRegistry(CKvUtRegistry::S_GetHomePath(), CKvUtRegistry::S_GetHomeKey(), false));
        fs::create_directories(home / "TAB");
        fs::copy_file(fs::path(std::getenv("TAMBRIN_SOURCE_DIR")) / "home" / "TAB" / "lm_color.tab",
                      home / "TAB" / "lm_color.tab", fs::copy_options::overwrite_existing);
        ASSERT_TRUE(CKvColor::LoadExpColorFile(CKvColor::EXP_LANDMARK, ""));
    }
    void TearDown() override
    {
        CKvColor::ClearExpColorVector();
        fs::remove_all(folder);
    }

    int Export(CKvDispLM& lm, bool oneFile, const fs::path& where, const std::string& name = "gulf map")
    {
        T_KV_STRUC_DISP_INFO info;
        info.m_nStatus = 1;
        lm.SetDispInfo(&info);
        lm.SetOneFileFlag(oneFile);
        lm.SetMapOrigin(P(900, 1000));
        lm.SetMapMame(name);
        lm.SetExportFolder(where.string());
        map.SetContext(&lm);
        map.Draw(L_ALL_LAYERS, 99, 99, kEvery, false);
        map.SetContext(nullptr);
        return info.m_nStatus;
    }
    static std::vector<Drawn> ReadBack(const std::vector<std::string>& files)
    {
        TestMap m;
        m.settings.SetVecString(m.Key("ELM_VEC_FILES"), files);
        CKvDbExternalLMItem item;
        item.SetRefNum("EXTLMDATA");
        item.BuildItem(&m.para);
        m.Draw(L_LANDMARK);
        std::vector<Drawn> outlines;
        for (const Drawn& d : m.Of(C_CULT_EX_LM_COLORFILL, "", L_LANDMARK))
            if (d.record.kind == "polyline")
                outlines.push_back(d);
        names = itemtest::Labels(m.Of(C_CULT_EX_LM_TEXT, "text", L_LANDMARK));
        return outlines;
    }

    CKvDispMap map{nullptr};
    fs::path folder;
    kvui::MessageCapture boxes;
    itemtest::LogMark log;
    static std::string names;
};

std::string LandmarkExport::names;

} // namespace

TEST_F(LandmarkExport, TheOverlayReadsBackTheMapsOutlines)
{
    CKvDispLM lm;
    ASSERT_EQ(Export(lm, true, folder), 1) << lm.Error();
    const fs::path file = folder / "gulf map.txt";
    ASSERT_TRUE(fs::exists(file));
    EXPECT_EQ(lm.GetLeftOut(), 3) << "the line, the text and the circle";
    EXPECT_EQ(log.Count("Landmark export - 3 items of the map are no four-corner outlines and were left out."), 1u);
    const std::string text = itemtest::ReadAll(file);
    EXPECT_NE(text.find("ORIGIN 900.000 1000.000\r\n"), std::string::npos);
    EXPECT_NE(text.find("LE_1 " + CKvColor::GetEXPColor(6, CKvColor::EXP_LANDMARK) + "\r\n"), std::string::npos);

    const std::vector<Drawn> outlines = ReadBack({file.string()});
    EXPECT_EQ(boxes.Count(), 0u);
    ASSERT_EQ(outlines.size(), 2u);
    // In the file's order: the block (drawn first), then the lease.
    EXPECT_EQ(culturetest::XY(outlines[0].record.points),
              "(1000.00,1000.00)(4000.00,1200.00)(4200.00,4000.00)(900.00,3800.00)(1000.00,1000.00)");
    EXPECT_EQ(culturetest::XY(outlines[1].record.points),
              "(5000.00,5000.00)(7000.00,5000.00)(7000.00,7000.00)(5000.00,7000.00)(5000.00,5000.00)");
    EXPECT_EQ(names, "EI_330_BLOC|LE_1") << "one word of at most 11 letters";
}

TEST_F(LandmarkExport, OneFilePerLayer)
{
    CKvDispLM lm;
    ASSERT_EQ(Export(lm, false, folder), 1) << lm.Error();
    ASSERT_TRUE(fs::exists(folder / "gulf map_LB.txt"));
    ASSERT_TRUE(fs::exists(folder / "gulf map_LE.txt"));
    EXPECT_EQ(ReadBack({(folder / "gulf map_LB.txt").string()}).size(), 1u);
    EXPECT_EQ(names, "EI_330_BLOC");
}

TEST_F(LandmarkExport, ANameOfManyByteCharactersIsCutBetweenCharacters)
{
    auto* block = new CKvDispPolygon({P(8000, 1000), P(9000, 1000), P(9000, 2000), P(8000, 2000), P(8000, 1000)});
    block->SetID("\xC3\x91\xC3\x91\xC3\x91\xC3\x91\xC3\x91\xC3\x91"); // six N tildes: twelve bytes
    map.AddItem(block, L_LEASE_BLOCKS, 0, 0, C_CULT_LB_BOUND, false);
    CKvDispLM lm;
    ASSERT_EQ(Export(lm, true, folder), 1) << lm.Error();
    ReadBack({(folder / "gulf map.txt").string()});
    EXPECT_EQ(names, "EI_330_BLOC|\xC3\x91\xC3\x91\xC3\x91\xC3\x91\xC3\x91|LE_1") << "five whole characters in 11 bytes";
}

TEST_F(LandmarkExport, AUsersNameIsCleanedAndStaysInTheFolder)
{
    CKvDispLM lm;
    ASSERT_EQ(Export(lm, false, folder, "../up/gulf:map"), 1) << lm.Error();
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(folder))
        files.push_back(entry.path().filename().string());
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<std::string>{".._up_gulf_map_LB.txt", ".._up_gulf_map_LE.txt"}));
    EXPECT_FALSE(fs::exists(folder.parent_path() / "up"));
}

TEST_F(LandmarkExport, AFolderThatCannotHoldTheFilesClearsTheStatus)
{
    ASSERT_TRUE(kvfs::WriteFileAtomic((folder / "plain").string(), "x"));
    CKvDispLM lm;
    EXPECT_EQ(Export(lm, true, folder / "plain"), 0);
    EXPECT_NE(lm.Error().find("gulf map.txt"), std::string::npos) << lm.Error();
}
