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
#include "KvGuiWDContourSheet.h"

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
        static std::string error;
        // enough blocks for water several hundred feet deep
        static const bool built = BuildDemoService(20, 1000, error);
        // Louisiana and Texas with their coast and shelf
        OpenDemoMap(built, error, 26.5, 30.5, -96.0, -89.0);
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

    // New: a range from the end of the last one, every 100 feet.
    int added = 0;
    runs = Configure<CKvGuiWDContourSheet>(L_WATER_DEPTH, [&](CKvGuiWDContourSheet& sheet) {
        CKvGuiWDRangeOptPg* range = sheet.GetRangePage();
        auto* list = range->Item<QListWidget>(CKvGuiWDRangeOptPg::IDC_RANGE_LIST);
        const int count = list->count();
        range->SendCommand(CKvGuiWDRangeOptPg::IDC_NEW);
        added = list->count() - count;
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
