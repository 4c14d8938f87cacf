// The tick-mark and water-depth sheets end to end on a map of the demo
// database's coast, through the layer manager's property dialog: a finer X
// increment draws more grid ticks; a new depth range draws more contours;
// texts typed in the map frame's title block are drawn and printed (read
// back with pdftotext) at their heights.
#include "sheetdemomap_env.h"

#include "KvGuiFBDialogs.h"
#include "KvGuiFinalBorderSheet.h"
#include "KvDispMetaFile.h"
#include "KvGuiTickMarksSheet.h"
#include "KvUtRegistry.h"
#include "kvfs.h"
#include "KvGuiAttributeCtrl.h"
#include "KvGuiWDContourSheet.h"
#include "KvShpConverter.h"
#include "shapefile_programs.h"

#include <QListWidget>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <filesystem>
#include <map>
#include <regex>

namespace layertest
{
namespace
{

// The cultures the grid ticks along the edge and the contour lines draw in.
constexpr int kXYEdgeTicks = 350;
constexpr int kContourLines = 20;

// The heights in points of the words pdftotext finds in a PDF (the first
// of each word).
std::map<std::string, double> PdfWordHeights(const QString& pdf)
{
    QProcess process;
    process.start("pdftotext", {"-bbox", pdf, "-"});
    std::map<std::string, double> heights;
    if (!process.waitForFinished(30000))
        return heights;
    const std::string html = process.readAllStandardOutput().toStdString();
    const std::regex word(R"re(<word xMin="[0-9.]+" yMin="([0-9.]+)" xMax="[0-9.]+" yMax="([0-9.]+)">([^<]*)</word>)re");
    for (auto it = std::sregex_iterator(html.begin(), html.end(), word); it != std::sregex_iterator(); ++it)
        heights.emplace((*it)[3], std::stod((*it)[2]) - std::stod((*it)[1]));
    return heights;
}

class GridSheetsDemoMap : public SheetDemoMapTest
{
protected:
    void SetUp() override
    {
        kvui::TestApplication();
        LayerTest::SetUp();
        // enough blocks for water several hundred feet deep; Louisiana and
        // Texas with their coast and shelf
        OpenDemoMap(20, 1000, 26.5, 30.5, -96.0, -89.0);
    }

    // The polylines a draw of the layer gives in one culture.
    std::size_t DrawnLines(E_Layer layer, int culture) { return Draw(layer, "polyline", culture).size(); }
};

TEST_F(GridSheetsDemoMap, AFinerXIncrementDrawsMoreGridTicks)
{
    Build(L_TICK_MARKS);
    const std::size_t before = DrawnLines(L_TICK_MARKS, kXYEdgeTicks);
    ASSERT_GT(before, 0u) << "the defaults draw grid ticks along the edge";

    std::string increment;
    const int runs = Configure<CKvGuiTickMarksSheet>(L_TICK_MARKS, [&](CKvGuiTickMarksSheet& sheet) {
        CKvGuiTickMarksXYPg* xy = sheet.GetXYPage();
        increment = xy->GetDlgItemText(CKvGuiTickMarksXYPg::IDC_X_INCREMENT);
        xy->SetDlgItemText(CKvGuiTickMarksXYPg::IDC_X_INCREMENT,
                           std::to_string(std::stoi(increment) / 4));
    });
    ASSERT_EQ(runs, 1);
    const std::size_t after = DrawnLines(L_TICK_MARKS, kXYEdgeTicks);
    EXPECT_GT(after, before) << "X increment was " << increment;
    EXPECT_EQ(Messages(), std::vector<std::string>{});
}

TEST_F(GridSheetsDemoMap, ANewDepthRangeDrawsMoreContours)
{
    Build(L_WATER_DEPTH);
    ASSERT_GT(DrawnLines(L_WATER_DEPTH, kContourLines), 0u) << "the defaults draw contours";

    // Only the shallowest range kept: the deeper water goes undrawn.
    int kept = -1;
    int runs = Configure<CKvGuiWDContourSheet>(L_WATER_DEPTH, [&](CKvGuiWDContourSheet& sheet) {
        CKvGuiWDRangeOptPg* range = sheet.GetRangePage();
        auto* list = range->Item<QListWidget>(CKvGuiWDRangeOptPg::IDC_RANGE_LIST);
        ASSERT_GT(list->count(), 1);
        list->setCurrentRow(1);
        while (list->count() > 1)
            range->SendCommand(CKvGuiWDRangeOptPg::IDC_DELETE);
        kept = list->count();
    });
    ASSERT_EQ(runs, 1);
    ASSERT_EQ(kept, 1);
    const std::size_t shallow = DrawnLines(L_WATER_DEPTH, kContourLines);
    ASSERT_GT(shallow, 0u) << "no contours in the shallowest range";

    // New: a range from the end of the last one, every 100 feet.  The
    // selected range's fields take typing as the dialog opens and after New.
    int added = 0;
    const auto typable = [](CKvGuiWDRangeOptPg& range) {
        std::vector<int> greyed;
        for (int id : {CKvGuiWDRangeOptPg::IDC_RANGE_MIN, CKvGuiWDRangeOptPg::IDC_RANGE_MAX,
                       CKvGuiWDRangeOptPg::IDC_CONTOUR, CKvGuiWDRangeOptPg::IDC_ANNOTATE,
                       CKvGuiWDRangeOptPg::IDC_HEAVY, CKvGuiWDRangeOptPg::IDC_CONTOUR_SPIN})
            if (!range.GetDlgItem(id)->isEnabled())
                greyed.push_back(id);
        return greyed;
    };
    runs = Configure<CKvGuiWDContourSheet>(L_WATER_DEPTH, [&](CKvGuiWDContourSheet& sheet) {
        CKvGuiWDRangeOptPg* range = sheet.GetRangePage();
        auto* list = range->Item<QListWidget>(CKvGuiWDRangeOptPg::IDC_RANGE_LIST);
        EXPECT_EQ(kvsheet::CurSel(list), 0) << "the first range selected as the dialog opens";
        EXPECT_EQ(typable(*range), std::vector<int>{}) << "greyed as the dialog opens";
        const int count = list->count();
        range->SendCommand(CKvGuiWDRangeOptPg::IDC_NEW);
        added = list->count() - count;
        EXPECT_EQ(typable(*range), std::vector<int>{}) << "greyed after New...";
        range->SetDlgItemText(CKvGuiWDRangeOptPg::IDC_CONTOUR, "100");
    });
    ASSERT_EQ(runs, 1);
    ASSERT_EQ(added, 1) << "New added no range";
    EXPECT_GT(DrawnLines(L_WATER_DEPTH, kContourLines), shallow);
    EXPECT_EQ(Messages(), std::vector<std::string>{});
}

// The heights are paper inches; on the map they are those times the scale.
TEST_F(GridSheetsDemoMap, TitleBlockTextsAreDrawnAndPrintedAtTheirHeights)
{
    Build(L_FINAL_BORDER);
    const auto labelHeights = [this] {
        std::map<std::string, double> heights;
        for (const T_KV_RECORDED& r : Draw(L_FINAL_BORDER, "text"))
            heights[r.label] = r.height;
        return heights;
    };
    ASSERT_EQ(labelHeights().count("SHELF TITLE"), 0u);

    int titleRuns = 0;
    const int runs = Configure<CKvGuiFinalBorderSheet>(L_FINAL_BORDER, [&](CKvGuiFinalBorderSheet& sheet) {
        QTimer poll;
        WhenModal<CKvGuiFBTitleBlockDlg>(poll, titleRuns, [](CKvGuiFBTitleBlockDlg& dialog) {
            dialog.SetDlgItemText(CKvGuiFBTitleBlockDlg::IDC_MAP_TITLE, "SHELF TITLE");
            dialog.SetDlgItemText(CKvGuiFBTitleBlockDlg::IDC_LINE1, "FIRST LINE");
            // the map title's height, first of the number fields
            dialog.SetDlgItemText(CKvGuiFBTitleBlockDlg::S_Numbers()[0].edit, "0.5");
            dialog.SendCommand(kvui::IDOK);
        });
        sheet.GetTextPage()->SendCommand(CKvGuiFinalBorderTextPg::IDC_EDIT_TEXT);
    });
    ASSERT_EQ(runs, 1);
    ASSERT_EQ(titleRuns, 1);
    const std::map<std::string, double> heights = labelHeights();
    ASSERT_EQ(heights.count("SHELF TITLE"), 1u);
    ASSERT_EQ(heights.count("FIRST LINE"), 1u);
    const double scale = m_bounds.GetScale();
    EXPECT_DOUBLE_EQ(heights.at("SHELF TITLE"), 0.5 * scale);
    // line 1 keeps its default of 0.2 inch
    EXPECT_DOUBLE_EQ(heights.at("FIRST LINE"), 0.2 * scale);

    // Printed at the map's scale on a page around the title: the same
    // heights in points.
    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        GTEST_SKIP() << "poppler-utils is not installed";
    namespace fs = std::filesystem;
    const fs::path home = kvfs::NativePath(
        CKvUtRegistry::GetRegistry(CKvUtRegistry::S_GetHomePath(), CKvUtRegistry::S_GetHomeKey(), false));
    fs::copy_file(fs::path(std::getenv("TAMBRIN_SOURCE_DIR")) / "home" / "template" / "glfonts.tab",
                  home / "template" / "glfonts.tab", fs::copy_options::overwrite_existing);
    CKvDispPoint at;
    bool found = false;
    for (const T_KV_RECORDED& r : Draw(L_FINAL_BORDER, "text"))
        if (r.label == "SHELF TITLE" && !r.points.empty()) {
            at = r.points.front();
            found = true;
        }
    ASSERT_TRUE(found);
    QTemporaryDir work;
    const QString pdf = work.filePath("title.pdf");
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        QPainter painter;
        ASSERT_TRUE(painter.begin(&printer));
        CKvDispMetaFile context;
        context.SetIsOpenGL(false);
        m_map.map.SetContext(&context);
        context.SetTrueTypeFont(true);
        context.SetScale(scale);
        context.SetFontIndex(1);
        context.Print(at.GetX() - 3 * scale, at.GetY() - 4 * scale, at.GetX() + 3 * scale, at.GetY() + 4 * scale,
                      &painter, "title", true, false);
        m_map.map.Draw(L_FINAL_BORDER, 99, 99, static_cast<KVCulture>(CKvDispMap::DISP_ALL_CULTURES), false);
        EXPECT_FALSE(context.EndPrint());
        context.Quit();
        painter.end();
        m_map.map.SetContext(&m_map.context);
    }
    const std::map<std::string, double> printed = PdfWordHeights(pdf);
    ASSERT_TRUE(printed.count("SHELF") && printed.count("FIRST") && printed.count("DATE")) << printed.size();
    // a word's box is the font's line, about one and a half times its size;
    // the date row's caption keeps its 0.1 inch
    const std::pair<const char*, double> inches[] = {{"SHELF", 0.5}, {"FIRST", 0.2}, {"DATE", 0.1}};
    for (const auto& [word, height] : inches) {
        EXPECT_GT(printed.at(word), 1.2 * height * 72) << word;
        EXPECT_LT(printed.at(word), 1.7 * height * 72) << word;
    }
    EXPECT_NEAR(printed.at("SHELF") / printed.at("FIRST"), 2.5, 0.125);
    EXPECT_NEAR(printed.at("FIRST") / printed.at("DATE"), 2.0, 0.1);
    EXPECT_EQ(Messages(), std::vector<std::string>{});
}

} // namespace
} // namespace layertest

namespace layertest
{
namespace
{

// A set of the export as GDAL reads it: its geometry type and, per feature,
// the Name field.
struct OgrSet
{
    std::string geometry;
    std::vector<std::string> names;
};

OgrSet ReadSet(const std::filesystem::path& shp)
{
    OgrSet set;
    if (!std::filesystem::exists(shp))
        return set;
    bool ok = false;
    const std::string info = shptest::RunProgram({"ogrinfo", "-ro", "-al", shp.string()}, &ok);
    EXPECT_TRUE(ok) << "ogrinfo (Debian gdal-bin) could not read " << shp;
    const std::regex geometry("Geometry: ([A-Za-z0-9 ]+)\\n");
    std::smatch m;
    if (std::regex_search(info, m, geometry))
        set.geometry = m[1];
    const std::regex name("  Name \\(String\\) = ([^\\n]*)\\n");
    for (auto it = std::sregex_iterator(info.begin(), info.end(), name); it != std::sregex_iterator(); ++it)
        set.names.push_back((*it)[1]);
    return set;
}

} // namespace

// The final border's parts each go to their own sets: texts as points with
// their labels, the lines and filled shapes of the scale bar, north arrow,
// title block and legend, as GDAL reads them, against what the map draws.
TEST_F(GridSheetsDemoMap, TheFinalBordersPartsGoToTheirOwnSets)
{
    // the well legend of the wells on the map, boxed and filled
    CKvSettings* border = m_settingsMgr.GetLayerSettings(L_FINAL_BORDER);
    const std::string legend = "Post#1\\LEGEND_DETAIL\\WELL_LEGEND\\";
    border->SetBoolean(legend + "CLB_ITEM_CHECK_STATUS", true);
    border->SetBoolean(legend + "SHOW_BOUND", true);
    border->SetBoolean(legend + "SHOW_COLORFILL", true);
    Build(L_WELLS);
    Build(L_FINAL_BORDER);
    const auto drawn = [this](const char* kind, int culture) { return Draw(L_FINAL_BORDER, kind, culture); };
    const auto labels = [&](int culture) {
        std::vector<std::string> out;
        for (const T_KV_RECORDED& r : drawn("text", culture))
            out.push_back(r.label);
        return out;
    };

    QTemporaryDir folder;
    CKvShpConverter converter;
    converter.SetSettingsMgr(&m_settingsMgr);
    converter.SetMapBoundPtr(&m_bounds);
    converter.SetMapMame("Frame");
    converter.SetExportFolder(folder.path().toStdString());
    ASSERT_TRUE(m_mgr.Convert(&converter, L_FINAL_BORDER, false));
    const std::filesystem::path out = folder.path().toStdString();
    const auto set = [&](const char* stem) { return ReadSet(out / (std::string(stem) + ".shp")); };

    // texts: the labels as drawn, in their order
    const struct
    {
        const char* stem;
        int culture;
    } texts[] = {{"fbdr_projtext", C_CULT_FB_PROJ_TEXT},
                 {"fbdr_scaletext", C_CULT_FB_SCALE_TEXT},
                 {"fbdr_titleblocktext", C_CULT_FB_TITLEBLK_TEXT},
                 {"fbdr_legendtext", C_CULT_FB_LEGEND_TEXT}};
    for (const auto& t : texts) {
        SCOPED_TRACE(t.stem);
        const OgrSet read = set(t.stem);
        EXPECT_EQ(read.geometry, "3D Measured Point");
        EXPECT_EQ(read.names, labels(t.culture));
        EXPECT_FALSE(read.names.empty());
    }
    // the legend's symbols as their places, named by their numbers
    std::vector<std::string> symbols;
    for (const T_KV_RECORDED& r : drawn("symbol", C_CULT_FB_LEGEND_TEXT))
        symbols.push_back(std::to_string(r.symbol));
    EXPECT_EQ(set("fbdr_legendsym").names, symbols);
    EXPECT_EQ(symbols.size(), labels(C_CULT_FB_LEGEND_TEXT).size()) << "a symbol for each well type";

    // lines and shapes: one feature for each drawn line and filled shape
    const auto count = [&](const char* kind, int culture, bool filled) {
        std::size_t n = 0;
        for (const T_KV_RECORDED& r : drawn(kind, culture))
            n += r.fill == filled ? 1 : 0;
        return n;
    };
    const struct
    {
        const char* stem;
        const char* geometry;
        std::size_t features;
    } shapes[] = {
        // the scale bar and north arrow are symbols: their members
        {"fbdr_scalesymline", "3D Measured Line String", drawn("polyline", C_CULT_FB_SCALE_TEXT).size()},
        {"fbdr_scalesympolygon", "3D Measured Polygon", count("polygon", C_CULT_FB_SCALE_TEXT, true)},
        {"fbdr_northarrowline", "3D Measured Line String", drawn("polyline", C_CULT_FB_NORTHARW_TEXT).size()},
        {"fbdr_northarrow", "3D Measured Polygon", count("polygon", C_CULT_FB_NORTHARW_TEXT, true)},
        {"fbdr_titleblockline", "3D Measured Line String", drawn("polyline", C_CULT_FB_TITLEBLK_TEXT).size()},
        // the legend's box line and its fill
        {"fbdr_legendline", "3D Measured Line String", 1},
        {"fbdr_legendpolygon", "3D Measured Polygon", 1},
    };
    for (const auto& shape : shapes) {
        SCOPED_TRACE(shape.stem);
        const OgrSet read = set(shape.stem);
        EXPECT_EQ(read.geometry, shape.geometry);
        EXPECT_EQ(read.names.size(), shape.features);
        EXPECT_GT(read.names.size(), 0u);
    }
    // no graphic files on this map: their sets are not kept
    EXPECT_FALSE(std::filesystem::exists(out / "fbdr_graphicfile_polyline.shp"));
}

} // namespace layertest
