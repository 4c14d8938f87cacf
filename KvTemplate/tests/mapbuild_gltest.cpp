// The road of one map build on the demo database: the Western and Central
// Gulf template, a pick of Eugene Island on it, three of its blocks picked
// on the area template in multiple-pick mode, the map builder accepted,
// and the layers of the built map (lease blocks, wells, the coast's lines
// and the concession outline) counted against the database.
#include "mapview_env.h"

#include "KvCgmGenerator.h"
#include "KvGenericReportBuilder.h"
#include "KvGuiQuickOffBldDlg.h"
#include "KvGuiSizingDlg.h"
#include "cgm_decoder.h"
#include "kvfs.h"
#include "KvLayerMgr.h"
#include "KvMapBounds.h"
#include "KvReportBuilderRegistry.h"
#include "KvReportRequests.h"
#include "reportfetch.h"
#include "KvSettingKeys.h"
#include "KvSettings.h"
#include "KvSettingsManager.h"

#include <algorithm>
#include <cstdio>

namespace {

using namespace viewtest;

// What the Map Report of the test's wells builder was given.
std::vector<std::string> g_mapBuildReportIds;
std::string g_mapBuildReportFormat, g_mapBuildReportText;

class MapBuildReportProbe : public CKvGenericReportBuilder
{
public:
    explicit MapBuildReportProbe(E_Layer layer)
        : CKvGenericReportBuilder(layer)
    {
    }
    bool V_RunReport(std::string) override { return true; }
    void V_RunReportForIDs(std::vector<std::string>& ids, std::string text) override
    {
        g_mapBuildReportIds = ids;
        g_mapBuildReportFormat = V_GetSelectedFormat();
        g_mapBuildReportText = text;
    }
};

class MapBuild : public MapView
{
protected:
    MapBuild() : MapView(true)
    {
        // The maps earlier tests built and saved are no map of this window's.
        std::error_code ignored;
        fs::remove_all(ViewEnvironment::Install().UserWork() / "Savefiles", ignored);
    }

    // A pixel whose template pick answers `id`, searched around the item's
    // grid point; (-1, -1) when there is none.
    QPoint FindPick(const std::string& id, double x, double y)
    {
        CKvDispPoint ll, ur;
        ViewPort(ll, ur);
        const CRect client = view->GetClientRect();
        const int px = static_cast<int>((x - ll.GetX()) / (ur.GetX() - ll.GetX()) * client.Width());
        const int py = static_cast<int>((ur.GetY() - y) / (ur.GetY() - ll.GetY()) * client.Height());
        for (int r = 0; r <= 12; ++r)
            for (int dy = -r; dy <= r; ++dy)
                for (int dx = -r; dx <= r; ++dx) {
                    if (std::max(std::abs(dx), std::abs(dy)) != r)
                        continue;
                    std::string label;
                    if (view->GetPickString({px + dx, py + dy}, label) == 1 && label == id)
                        return {px + dx, py + dy};
                }
        return {-1, -1};
    }
    // The Western and Central Gulf template, Eugene Island picked on it, its
    // blocks 20, 21 and 27 picked on the area template, the builder
    // accepted; `name` gets the map's name.
    void BuildThreeBlocks(std::string& name)
    {
        ASSERT_EQ(doc->GetTitle(), "Western and Central Gulf");
        // The area template of Eugene Island, as a pick on the region template
        // loads it.
        doc->AddTemplate("17709");
        doc->LoadTemplates();
        ASSERT_EQ(doc->GetState(), CKvDispDoc::STATE_AREA_TEMPLATES);
        Settle();

        // Block labels of the shipped template: block 20 at (2255364.55,
        // 10574307.27), 21 at (2271203.02, 10574530.55), 27 at (2255587.74,
        // 10558469.07).
        const struct
        {
            const char* id;
            double x, y;
        } blocks[] = {{"17709#20", 2255364.55, 10574307.27},
                      {"17709#21", 2271203.02, 10574530.55},
                      {"17709#27", 2255587.74, 10558469.07}};
        std::vector<QPoint> pixels;
        for (const auto& b : blocks) {
            pixels.push_back(FindPick(b.id, b.x, b.y));
            ASSERT_NE(pixels.back().x(), -1) << b.id;
        }
        doc->OnPickMultiple();
        for (const QPoint& p : pixels)
            Click(p);
        EXPECT_EQ(doc->GetPickList(), (std::vector<std::string>{"17709#20", "17709#21", "17709#27"}));
        EXPECT_EQ(view->GetAreaMessages(), (std::vector<std::string>{"17709#20", "17709#21", "17709#27"}));

        temptest::DialogScript accept(
            [&name](kvui::KvDialog& d) {
                name = d.GetDlgItemText(CKvGuiQuickOffBldDlg::IDC_MAP_NAME);
                temptest::DialogScript::Press(d, kvui::IDOK);
            },
            CKvGuiQuickOffBldDlg::IDD);
        doc->OnPickFinished();
        ASSERT_EQ(accept.Runs(), 1);
        EXPECT_EQ(doc->GetState(), CKvDispDoc::STATE_MAP_BUILT);
        EXPECT_TRUE(doc->GetPickList().empty());
        EXPECT_EQ(doc->GetTitle(), name);
        for (const std::string& text : boxes->Texts())
            ADD_FAILURE() << "message: " << text;
    }
    // Items of a layer in the display map, by culture.
    std::map<int, int> Counts(E_Layer layer) { return LayerCounts(doc->GetDispMap(), layer); }
};

TEST_F(MapBuild, ThreeBlocksPickedOnTheAreaTemplateBuildTheirMap)
{
    std::string name;
    BuildThreeBlocks(name);
    if (HasFatalFailure())
        return;
    // The map is the union of the three blocks (no margin) in the area's
    // own projection, Louisiana South.
    const CKvMapBounds* bounds = doc->GetMapBoundPtr();
    EXPECT_EQ(bounds->GetPrimeProj(), 3);
    const Rows box = Query("select min(v.lat), max(v.lat), min(v.lon), max(v.lon) from TAMBRIN.GULF_MEXICO_LBI i, "
                           "TAMBRIN.GULF_MEXICO_LBV v where i.refnum = v.refnum and i.areacode = '17709' and "
                           "i.lbnum in (20, 21, 27)");
    ASSERT_EQ(box.size(), 1u);
    const double latMin = std::stod(box[0][0]), latMax = std::stod(box[0][1]);
    const double lonMin = std::stod(box[0][2]), lonMax = std::stod(box[0][3]);
    EXPECT_NEAR(bounds->GetLatMin(), latMin, 1e-3);
    EXPECT_NEAR(bounds->GetLatMax(), latMax, 1e-3);
    EXPECT_NEAR(bounds->GetLonMin(), lonMin, 1e-3);
    EXPECT_NEAR(bounds->GetLonMax(), lonMax, 1e-3);

    // Lease Blocks: one outline for every block with a corner on the map,
    // that is the three and the blocks that touch them.
    auto degrees = [](double v) {
        char text[32];
        std::snprintf(text, sizeof text, "%.6f", v);
        return std::string(text);
    };
    const Rows touching = Query("select count(distinct refnum) from TAMBRIN.GULF_MEXICO_LBV where lat between " +
                                degrees(latMin - 0.001) + " and " + degrees(latMax + 0.001) + " and lon between " +
                                degrees(lonMin - 0.001) + " and " + degrees(lonMax + 0.001));
    ASSERT_EQ(touching.size(), 1u);
    const int outlines = std::stoi(touching[0][0]);
    EXPECT_GE(outlines, 8);
    std::map<int, int> drawn = Counts(L_LEASE_BLOCKS);
    EXPECT_EQ(drawn[C_CULT_LB_BOUND], outlines);
    EXPECT_GE(drawn[C_CULT_LB_TEXT], 3);
    EXPECT_LE(drawn[C_CULT_LB_TEXT], outlines);
    // Wells: one bottom symbol for every demo well whose bottom lies on the
    // map.
    const Rows wells = Query("select count(distinct refnum) from TAMBRIN.GULF_MEXICO_WELL_LOC where bott_lat between " +
                             degrees(latMin) + " and " + degrees(latMax) + " and bott_long between " +
                             degrees(lonMin) + " and " + degrees(lonMax));
    ASSERT_EQ(wells.size(), 1u);
    EXPECT_EQ(Counts(L_WELLS)[C_CULT_WELL_BOTTOM], std::stoi(wells[0][0]));
    // The 3 Mile Line of the coast and the area's concession outline.
    EXPECT_GE(Counts(L_3MILE_LINES)[C_CULT_3M_LINE], 1);
    EXPECT_FALSE(Counts(L_CONCESSIONS).empty());
    EXPECT_EQ(log->Count("Map Name: " + name + "\n") + log->Count("Map Name: " + name), 1u);
    EXPECT_EQ(log->CountStarting("Cancelled Map Build"), 0u);
    EXPECT_EQ(log->CountStarting("Ending Map Build"), 1u);
}

TEST_F(MapBuild, ClosingTheBuilderAfterBlockPicksBuildsNothing)
{
    doc->AddTemplate("17709");
    doc->LoadTemplates();
    Settle();
    const QPoint pixel = FindPick("17709#20", 2255364.55, 10574307.27);
    ASSERT_NE(pixel.x(), -1);
    const std::string title = doc->GetTitle();
    temptest::DialogScript close([](kvui::KvDialog& d) { d.EndDialog(kvui::IDCANCEL); },
                                 CKvGuiQuickOffBldDlg::IDD);
    Click(pixel); // pick one: the builder opens at once
    EXPECT_EQ(close.Runs(), 1);
    EXPECT_EQ(doc->GetState(), CKvDispDoc::STATE_AREA_TEMPLATES);
    EXPECT_TRUE(doc->GetPickList().empty());
    EXPECT_EQ(doc->GetTitle(), title);
    EXPECT_TRUE(doc->IsPickOne());
    EXPECT_EQ(log->CountStarting("Beginning Map Build"), 0u);
    EXPECT_TRUE(Counts(L_LEASE_BLOCKS).empty());
}

TEST_F(MapBuild, TheMapReportOfALayerListsTheIdsOfItsItemFiles)
{
    std::string name;
    BuildThreeBlocks(name);
    if (HasFatalFailure())
        return;
    // the wells on the map, by the database: their bottoms inside the bounds
    const CKvMapBounds* bounds = doc->GetMapBoundPtr();
    auto degrees = [](double v) {
        char text[32];
        std::snprintf(text, sizeof text, "%.6f", v);
        return std::string(text);
    };
    std::vector<std::string> expected;
    for (const auto& row : Query("select distinct h.well_id from TAMBRIN.GULF_MEXICO_WELL_LOC l, "
                                 "TAMBRIN.GULF_MEXICO_WELL_HDR h where h.refnum = l.refnum and l.bott_lat between " +
                                 degrees(bounds->GetLatMin()) + " and " + degrees(bounds->GetLatMax()) +
                                 " and l.bott_long between " + degrees(bounds->GetLonMin()) + " and " +
                                 degrees(bounds->GetLonMax())))
        expected.push_back(row[0]);
    ASSERT_FALSE(expected.empty());
    std::sort(expected.begin(), expected.end());

    // the test's builder of the wells, in place of the library's
    KvReportBuilderEntry saved{};
    const bool had = KvFindReportBuilder(L_WELLS, saved);
    KvRegisterReportBuilder(L_WELLS, "MapBuildReportProbe", L_WELLS,
                            [](E_Layer made) -> CKvGenericReportBuilder* { return new MapBuildReportProbe(made); });
    CKvSettings* wells = doc->GetSettingsMgr()->GetLayerSettings(L_WELLS);
    wells->SetString("Post#1\\RPT_FORMAT", "Detail");
    view->V_RunReportForMap(L_WELLS, "", "", 0, 0);
    std::string format;
    wells->GetString("Post#1\\RPT_FORMAT", format);
    if (had)
        KvRegisterReportBuilder(L_WELLS, saved.className.c_str(), saved.code, saved.make);
    else
        KvUnregisterReportBuilder(L_WELLS);

    std::vector<std::string> reported = g_mapBuildReportIds;
    std::sort(reported.begin(), reported.end());
    reported.erase(std::unique(reported.begin(), reported.end()), reported.end());
    EXPECT_EQ(reported, expected);
    // run as a list, the layer's own format set back afterwards
    EXPECT_EQ(g_mapBuildReportFormat, "List Report");
    EXPECT_EQ(g_mapBuildReportText, "Post#-1USET#-1");
    EXPECT_EQ(format, "Detail");
    for (const std::string& text : boxes->Texts())
        ADD_FAILURE() << "message: " << text;
}

TEST_F(MapBuild, TheMapReportOfTheWellsListsThemThroughTheirBuilder)
{
    KvReportBuilderEntry entry;
    if (!KvFindReportBuilder(L_WELLS, entry))
        GTEST_SKIP() << "no wells builder in this build";
    std::string name;
    BuildThreeBlocks(name);
    if (HasFatalFailure())
        return;
    const std::map<int, int> drawn = Counts(L_WELLS);
    ASSERT_GT(drawn.count(C_CULT_WELL_BOTTOM), 0u);
    kvrpt::Recorder recorder;
    kvrpt::SetRecorder(&recorder);
    view->V_RunReportForMap(L_WELLS, "", "", 0, 0);
    kvrpt::SetRecorder(nullptr);
    ASSERT_EQ(recorder.lists.size(), 1u);
    // the list report, fetched as its window fetches it, lists the map's wells
    const kvrpt::ListReport& list = recorder.lists[0];
    const int count = FetchListReport(list);
    EXPECT_EQ(count, drawn.at(C_CULT_WELL_BOTTOM)) << list.kind << " where " << list.clause;
    for (const std::string& text : boxes->Texts())
        ADD_FAILURE() << "message: " << text;
}

// What a CGM file draws against its VDC extent: the room left and right of
// it (fractions of the extent's width) and below and above it (of its
// height).  Lines, fills and circles count by their points, texts by the
// box LibreOffice sets them in (hanging from their point, a drop lower, as
// wide as Times New Roman sets them).
struct Margins
{
    double left = 0.0, right = 0.0, bottom = 0.0, top = 0.0;
};

Margins DrawnMargins(const fs::path& file)
{
    bool ok = false;
    const std::vector<cgmtest::Element> elements = cgmtest::Decode(disptest::ReadAll(file), &ok);
    EXPECT_TRUE(ok) << file;
    double x0 = 0.0, y0 = 0.0, x1 = 0.0, y1 = 0.0, charHeight = 0.0;
    double left = 1e9, bottom = 1e9, right = -1e9, top = -1e9;
    const auto at = [&](double x, double y) {
        left = std::min(left, x);
        right = std::max(right, x);
        bottom = std::min(bottom, y);
        top = std::max(top, y);
    };
    const auto latin1 = [](const std::string& bytes) {
        std::string utf8;
        for (const unsigned char c : bytes) {
            if (c < 0x80) {
                utf8 += static_cast<char>(c);
            } else {
                utf8 += static_cast<char>(0xC0 | (c >> 6));
                utf8 += static_cast<char>(0x80 | (c & 0x3F));
            }
        }
        return utf8;
    };
    for (const cgmtest::Element& e : elements) {
        if (e.cls == 2 && e.id == 6) {
            x0 = e.Fixed(0), y0 = e.Fixed(4), x1 = e.Fixed(8), y1 = e.Fixed(12);
        } else if (e.cls == 5 && e.id == 15) {
            charHeight = e.Fixed(0);
        } else if (e.cls == 4 && (e.id == 1 || e.id == 7)) {
            for (size_t p = 0; p + 8 <= e.params.size(); p += 8)
                at(e.Fixed(p), e.Fixed(p + 4));
        } else if (e.cls == 4 && e.id == 8) {
            for (size_t p = 0; p + 10 <= e.params.size(); p += 10)
                at(e.Fixed(p), e.Fixed(p + 4));
        } else if (e.cls == 4 && (e.id == 12 || e.id == 16)) {
            const double r = e.Fixed(e.id == 12 ? 8 : 24);
            at(e.Fixed(0) - r, e.Fixed(4) - r);
            at(e.Fixed(0) + r, e.Fixed(4) + r);
        } else if (e.cls == 4 && e.id == 4) {
            const double em = charHeight * CKvCgmGenerator::LIBREOFFICE_EM_PER_HEIGHT;
            const double half = CKvCgmGenerator::S_EmWidth(latin1(e.Str(10))) * em / 2.0;
            const double drop = CKvCgmGenerator::LIBREOFFICE_DROP_POINTS / 72.0 * (x1 - x0) /
                                CKvCgmGenerator::LIBREOFFICE_PAGE_INCHES;
            const double x = e.Fixed(0), y = e.Fixed(4) - drop;
            at(x - half, y + CKvCgmGenerator::LIBREOFFICE_BOX_BOTTOM * em);
            at(x + half, y + CKvCgmGenerator::LIBREOFFICE_BOX_TOP * em);
        }
    }
    const double w = x1 - x0, h = y1 - y0;
    return {(left - x0) / w, (x1 - right) / w, (bottom - y0) / h, (y1 - top) / h};
}

} // namespace

// The built map saved as CGM, at its full extent and zoomed (No to the
// full map: the view framed by its ticks), stands in the middle of the
// page: as much room left as right of what it draws, as much below as
// above, and some on every side.
TEST_F(MapBuild, TheFullAndTheZoomedCgmStandInTheMiddleOfThePage)
{
    std::string name;
    BuildThreeBlocks(name);
    if (HasFatalFailure())
        return;
    const struct
    {
        const char* what;
        bool zoomed;
    } cases[] = {{"the full map", false}, {"the zoomed view", true}};
    for (const auto& c : cases) {
        boxes->Clear();
        if (c.zoomed) {
            view->ZoomInByPercentage(50);
            ASSERT_GT(view->GetZoomIndex(), 0);
            boxes->Answer(KV_IDNO); // not the full map
        }
        // a question of labels left out takes its default, Yes: written
        temptest::DialogScript ok([](kvui::KvDialog& d) { temptest::DialogScript::Press(d, kvui::IDOK); },
                                  CKvGuiSizingDlg::IDD);
        const std::string file = c.zoomed ? "zoomed.cgm" : "full.cgm";
        const std::string path = (ViewEnvironment::Install().work / file).string();
        fs::remove(kvfs::NativePath(path));
        view->BuildCGM(CKvDispDoc::STATE_MAP_BUILT, path, file);
        ASSERT_EQ(ok.Runs(), 1) << c.what;
        EXPECT_EQ(view->GetFullMapFlag(), !c.zoomed) << c.what;
        ASSERT_TRUE(fs::exists(kvfs::NativePath(path))) << c.what << ": " << ::testing::PrintToString(boxes->Texts());
        const Margins m = DrawnMargins(kvfs::NativePath(path));
        EXPECT_NEAR(m.left, m.right, 0.002) << c.what << ": left " << m.left << ", right " << m.right;
        EXPECT_NEAR(m.bottom, m.top, 0.002) << c.what << ": bottom " << m.bottom << ", top " << m.top;
        EXPECT_GT(std::min({m.left, m.right, m.bottom, m.top}), 0.01) << c.what;
    }
}

