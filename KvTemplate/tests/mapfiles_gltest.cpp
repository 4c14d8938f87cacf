// A built map in the map view: the pop-up of the items under a click with
// labels from the demo database, the map's save and reopening (.map, .mpi
// and .off) with the same picture, printing to PDF at a plot scale measured
// with pdfinfo and pdftotext, and the coordinate read-out.
#include "mapview_env.h"

#include "KvConverterDialog.h"
#include "KvCoordDialog.h"
#include "KvDispPolyLine.h"
#include "KvDispPickedItem.h"
#include "KvDispText.h"
#include "KvDisplayItem.h"
#include "KvGenericReportBuilder.h"
#include "KvGuiPrintControl.h"
#include "KvMapBounds.h"
#include "KvReportBuilderRegistry.h"
#include "KvSettingKeys.h"
#include "KvSettings.h"
#include "KvSettingsManager.h"
#include "KvUtRegistry.h"
#include "kvfs.h"
#include "kvfs_fault.h"

#include <QApplication>
#include <QProcess>
#include <QStringList>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPageSize>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <initializer_list>
#include <functional>
#include <map>
#include <regex>

namespace {

using namespace viewtest;

// The ids of the picked items whose report ran, and the format each ran with.
std::vector<std::string> g_mapFilesReports;
std::vector<std::string> g_mapFilesFormats;

class MapFilesReportProbe : public CKvGenericReportBuilder
{
public:
    explicit MapFilesReportProbe(E_Layer layer)
        : CKvGenericReportBuilder(layer)
    {
    }
    bool V_RunReport(std::string) override { return true; }
    void V_RunReportForItem(std::vector<CKvDispPickedItem*>& picked) override
    {
        for (const CKvDispPickedItem* item : picked) {
            g_mapFilesReports.push_back(item->GetPickedItem() ? item->GetPickedItem()->GetID() : std::string());
            g_mapFilesFormats.push_back(V_GetSelectedFormat());
        }
    }
};

// The standard output of a program run with its arguments, no shell.
std::string Output(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000))
        return std::string();
    return process.readAllStandardOutput().toStdString();
}

struct WordBox
{
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
};

// The words of a PDF with their boxes in points (y from the top), by pdftotext.
std::map<std::string, WordBox> Words(const fs::path& pdf)
{
    std::map<std::string, WordBox> words;
    const std::string html = Output("pdftotext", {"-bbox", QString::fromStdString(pdf.string()), "-"});
    const std::regex word(R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re");
    for (auto it = std::sregex_iterator(html.begin(), html.end(), word); it != std::sregex_iterator(); ++it)
        words[(*it)[5]] = {std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3]), std::stod((*it)[4])};
    return words;
}

class BuiltMap : public BuiltMapView
{
protected:
    void Text(const std::string& label, CKvDispPoint at, float height)
    {
        auto* text = new CKvDispText();
        text->SetLabel(label);
        text->SetID(label);
        text->SetPoint(at);
        text->SetVertHeight(height);
        map->AddItem(text, L_WELLS, 1, 0, static_cast<KVCulture>(222), false);
    }
    void SetDataset(E_Layer layer, const std::string& dataset)
    {
        CKvSettings* s = doc->GetSettingsMgr()->GetLayerSettings(layer);
        s->SetVecString(KVS_POST_LIST, {"Post#1"});
        s->SetVecString("Post#1\\" + KVS_USET_LIST, {"USET#0"});
        s->SetString("Post#1\\USET#0\\" + KVS_DATASET, dataset);
    }
    void SetUp() override
    {
        BuiltMapView::SetUp();
        if (HasFatalFailure())
            return;
        // the Wells' builder, in place of the library's for this test
        m_bHadWellBuilder = KvFindReportBuilder(L_WELLS, m_savedWellBuilder);
        g_mapFilesReports.clear();
        g_mapFilesFormats.clear();
        KvRegisterReportBuilder(L_WELLS, "MapFilesReportProbe", L_WELLS,
                                [](E_Layer made) -> CKvGenericReportBuilder* { return new MapFilesReportProbe(made); });
    }
    void TearDown() override
    {
        if (m_bHadWellBuilder)
            KvRegisterReportBuilder(L_WELLS, m_savedWellBuilder.className.c_str(), m_savedWellBuilder.code,
                                    m_savedWellBuilder.make);
        else
            KvUnregisterReportBuilder(L_WELLS);
        BuiltMapView::TearDown();
    }
    // How often the report of the item ran.
    size_t ReportsOf(const std::string& id) const
    {
        return static_cast<size_t>(std::count(g_mapFilesReports.begin(), g_mapFilesReports.end(), id));
    }

private:
    bool m_bHadWellBuilder = false;
    KvReportBuilderEntry m_savedWellBuilder{};
};

TEST_F(BuiltMap, APickOffersEachDistinctLabelOnceAndReportsTheChosenItem)
{
    SetDataset(L_WELLS, "GULF_MEXICO");
    // The expected labels, by the test's own statement: area abbreviation,
    // bottom block, extension, "-", well number.
    const Rows wells = Query(
        "select h.well_id, a.area_abbr || o.bott_block || o.bott_bext || '-' || h.well_number "
        "from TAMBRIN.GULF_MEXICO_WELL_HDR h, TAMBRIN.GULF_MEXICO_WELL_OFFSHORE o, TAMBRIN.GULF_MEXICO_CONNAM2 a "
        "where h.refnum = o.refnum and a.stcode = o.bott_area order by h.refnum");
    ASSERT_GE(wells.size(), 2u);
    const std::string first = wells[0][1] + " (Well Header)-GULF_MEXICO";
    const std::string second = wells[1][1] + " (Well Header)-GULF_MEXICO";
    ASSERT_NE(first, second);

    // Three items through pixel (400, 200), map point (20, 10): two of
    // the first well, one of the second.
    Line(L_WELLS, C_CULT_WELL_BOTTOM, wells[0][0], P(0, 10), P(40, 10));
    Line(L_WELLS, C_CULT_WELL_BOTTOM, wells[0][0], P(20, 0), P(20, 20));
    Line(L_WELLS, C_CULT_WELL_BOTTOM, wells[1][0], P(10, 0), P(30, 20));
    Compile();
    view->choice = second;
    Click({400, 200});
    ASSERT_EQ(view->menus.size(), 1u);
    std::vector<std::string> shown = view->menus[0];
    std::sort(shown.begin(), shown.end());
    std::vector<std::string> expected{first, second};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(ReportsOf(wells[1][0]), 1u);
    EXPECT_EQ(ReportsOf(wells[0][0]), 0u);
    EXPECT_TRUE(boxes->Texts().empty());

    // Choosing nothing runs nothing; a command past the hits runs nothing.
    view->choice.clear();
    Click({400, 200});
    EXPECT_EQ(view->menus.size(), 2u);
    EXPECT_EQ(ReportsOf(wells[0][0]), 0u);
    EXPECT_FALSE(view->OnCmdMsg(CKvDispView::PICK_MENU_FIRST + 50, 0));
    EXPECT_FALSE(view->OnCmdMsg(CKvDispView::PICK_MENU_FIRST + 3, 0));
}

TEST_F(BuiltMap, OneDistinctLabelReportsAtOnceUnlessALineLayerWasHit)
{
    SetDataset(L_WELLS, "GULF_MEXICO");
    const Rows wells = Query("select well_id from TAMBRIN.GULF_MEXICO_WELL_HDR order by refnum");
    ASSERT_FALSE(wells.empty());
    Line(L_WELLS, C_CULT_WELL_BOTTOM, wells[0][0], P(0, 10), P(40, 10));
    Line(L_WELLS, C_CULT_WELL_BOTTOM, wells[0][0], P(20, 0), P(20, 20));
    Compile();
    // a layer without a format runs its report as a list; a format it has is kept
    CKvSettings* settings = doc->GetSettingsMgr()->GetLayerSettings(L_WELLS);
    settings->Delete("Post#1\\RPT_FORMAT");
    Click({400, 200});
    EXPECT_TRUE(view->menus.empty());
    EXPECT_EQ(ReportsOf(wells[0][0]), 1u);
    settings->SetString("Post#1\\RPT_FORMAT", "Detail");
    Click({400, 200});
    EXPECT_EQ(g_mapFilesFormats, (std::vector<std::string>{"List Report", "Detail"}));
    EXPECT_EQ(ReportsOf(wells[0][0]), 2u);

    // A 3 Mile Line alone: its label, and the menu all the same.
    map->Clear(true);
    UseMapBounds(0, 0, 40, 20);
    SetDataset(L_3MILE_LINES, "GULF_MEXICO");
    Line(L_3MILE_LINES, C_CULT_3M_LINE, "TML-7", P(0, 10), P(40, 10));
    Compile();
    Click({400, 200});
    ASSERT_EQ(view->menus.size(), 1u);
    EXPECT_EQ(view->menus[0],
              std::vector<std::string>{"TML-7 (" + CKvLayerInfo::GetLayerTitle(L_3MILE_LINES) + ")-GULF_MEXICO"});
}

// Two views of the same client size show the same map the same way.
class SecondView
{
public:
    SecondView(TempDoc& doc, int width, int height)
    {
        frame = std::make_unique<temptest::MainWindow>();
        view = new RecordingView(frame.get());
        view->SetMap(doc.GetDispMap());
        view->SetDocument(&doc);
        view->GetGLWindow()->setFixedSize(width, height);
        frame->resize(width + 100, height + 100);
        view->resize(width + 100, height + 100);
        frame->show();
        created = temptest::WaitFor([this] { return view->IsGLCreated(); });
    }
    ~SecondView() { frame.reset(); }
    std::unique_ptr<temptest::MainWindow> frame;
    RecordingView* view = nullptr;
    bool created = false;
};

TEST_F(BuiltMap, ASavedMapReopensWithTheSamePictureSettingsAndLabelOffsets)
{
    Line(L_WELLS, C_CULT_WELL_BOTTOM, "W-ONE", P(2, 2), P(38, 18));
    Line(L_LEASE_BLOCKS, C_CULT_LB_BOUND, "B-330", P(5, 15), P(35, 15));
    Text("ROUNDTRIP", P(10, 5), 2.0f);
    map->SetOffsetPoint("LABEL-7", P(12.5, -3));
    Compile();
    CKvSettingsManager* settings = doc->GetSettingsMgr();
    const std::string folder = (ViewEnvironment::Install().work / "RoundTrip").string() + "\\";
    settings->SetPathName(folder);
    settings->SetMapName("Round Trip");
    doc->GetMapBoundPtr()->SetScale(24000);
    doc->MapChanged(true);
    doc->SaveMap();
    EXPECT_TRUE(boxes->Texts().empty());
    for (const char* ext : {".map", ".mpi", ".off"})
        EXPECT_TRUE(temptest::Exists(folder + "Round Trip" + ext)) << ext;
    EXPECT_FALSE(doc->IsMapChanged());
    EXPECT_EQ(doc->GetTitle(), "Round Trip");
    view->OnDraw();
    const QImage before = view->GetGLWindow()->GrabImage();

    // Saving again under the name it wrote asks nothing.
    doc->SaveMap();
    EXPECT_TRUE(boxes->Texts().empty());

    TempDoc reopened;
    ASSERT_TRUE(reopened.OnNewDocument());
    reopened.GetSettingsMgr()->SetPathName(folder);
    reopened.GetSettingsMgr()->SetMapName("Round Trip");
    ASSERT_TRUE(reopened.GetSettingsMgr()->LoadMap(true));
    EXPECT_EQ(reopened.GetMapBoundPtr()->GetScale(), 24000);
    SecondView second(reopened, 800, 400);
    ASSERT_TRUE(second.created);
    ASSERT_TRUE(second.view->LoadMapFromFile(folder + "Round Trip.map"));
    EXPECT_EQ(reopened.GetState(), CKvDispDoc::STATE_MAP_BUILT);
    CKvDispPoint offset;
    ASSERT_TRUE(reopened.GetDispMap()->GetOffsetPoint("LABEL-7", offset));
    EXPECT_DOUBLE_EQ(offset.GetX(), 12.5);
    EXPECT_DOUBLE_EQ(offset.GetY(), -3);

    CKvDispPoint ll1, ur1, ll2, ur2;
    map->GetViewPort(ll1, ur1);
    reopened.GetDispMap()->GetViewPort(ll2, ur2);
    EXPECT_DOUBLE_EQ(ll2.GetX(), ll1.GetX());
    EXPECT_DOUBLE_EQ(ur2.GetY(), ur1.GetY());
    second.view->OnDraw();
    const QImage after = second.view->GetGLWindow()->GrabImage();
    ASSERT_EQ(after.size(), before.size());
    int differing = 0, drawn = 0;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x) {
            differing += before.pixel(x, y) != after.pixel(x, y);
            drawn += (before.pixel(x, y) & 0xFFFFFF) != 0;
        }
    EXPECT_GT(drawn, 100) << "the map is drawn";
    EXPECT_EQ(differing, 0);
}

TEST_F(BuiltMap, AnOtherMapOfTheSameNameIsReplacedOnlyWhenTheUserSaysSo)
{
    Line(L_WELLS, C_CULT_WELL_BOTTOM, "W-ONE", P(2, 2), P(38, 18));
    CKvSettingsManager* settings = doc->GetSettingsMgr();
    const std::string folder = (ViewEnvironment::Install().work / "Replace").string() + "\\";
    settings->SetPathName(folder);
    settings->SetMapName("EAST 1/2");
    doc->SaveMap();
    EXPECT_TRUE(temptest::Exists(folder + "EAST 1-2.map")) << "the slash becomes a dash";
    EXPECT_TRUE(temptest::Exists(folder + "EAST 1-2.mpi"));

    TempDoc other;
    ASSERT_TRUE(other.OnNewDocument());
    SecondView second(other, 400, 200);
    ASSERT_TRUE(second.created);
    second.view->OnInitialUpdate();
    other.GetSettingsMgr()->SetPathName(folder);
    other.GetSettingsMgr()->SetMapName("EAST 1/2");
    const auto written = fs::last_write_time(kvfs::NativePath(folder + "EAST 1-2.map"));
    boxes->Answer(KV_IDNO);
    other.SaveMap();
    ASSERT_EQ(boxes->Count(), 1u);
    EXPECT_EQ(fs::last_write_time(kvfs::NativePath(folder + "EAST 1-2.map")), written);
    boxes->Answer(KV_IDYES);
    other.SaveMap();
    EXPECT_EQ(boxes->Count(), 2u);
    EXPECT_EQ(other.GetTitle(), "EAST 1-2") << "the map goes on under the name it was saved as";
}

TEST_F(BuiltMap, TheMapExportWritesTheSettingsBesideAndTheMapInsideTheFolder)
{
    Line(L_WELLS, C_CULT_WELL_BOTTOM, "W-ONE", P(2, 2), P(38, 18));
    Compile();
    doc->GetSettingsMgr()->SetMapName("Exported");
    doc->MapChanged(true);
    const std::string parent = (ViewEnvironment::Install().work / "Export").string() + "\\";
    fs::create_directories(ViewEnvironment::Install().work / "Export" / "North Block"); // as the wizard makes it
    ASSERT_TRUE(doc->ExportMapFile(parent + "North Block\\"));
    EXPECT_TRUE(temptest::Exists(parent + "North Block.mpi"));
    EXPECT_TRUE(temptest::Exists(parent + "North Block\\temp.map"));
    EXPECT_TRUE(doc->IsMapChanged()) << "a copy in the export folder saves nothing of the map";

    // Without the map's folder the drawn map cannot be written: no success.
    doc->MapChanged(true);
    EXPECT_FALSE(doc->ExportMapFile(parent + "No Folder\\"));
    EXPECT_FALSE(temptest::Exists(parent + "No Folder\\temp.map"));
    EXPECT_TRUE(doc->IsMapChanged());
}

// A map of 68,000 x 60,000 feet with three labels well inside its neat
// line; a feet scale is feet to the inch: at 16,000 the 48,000 feet between
// the first two labels are 3 inches (216 points) on paper, the 24,000 feet
// up to the third 1.5 inches (108 points).
class Printing : public BuiltMap
{
protected:
    void SetUp() override
    {
        BuiltMap::SetUp();
        if (HasFatalFailure())
            return;
        map->Clear(true);
        CKvMapBounds& bounds = doc->GetBounds();
        bounds.SetFeet(true);
        bounds.SetScale(16000);
        UseMapBounds(-4000, 0, 64000, 60000);
        Text("MARKA1", P(4000, 20000), 2000.0f);
        Text("MARKA2", P(52000, 20000), 2000.0f);
        Text("MARKA3", P(4000, 44000), 2000.0f);
        Compile();
        pdf = ViewEnvironment::Install().work / (std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".pdf");
        fs::remove(pdf);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(pdf.string()));
        printer.setPageSize(QPageSize(QPageSize::Letter));
        view->SetPrinter(&printer);
    }
    // Prints with the plot settings answered: the print scale and the
    // orientation chosen, then OK.
    int PrintAt(int scale, bool landscape)
    {
        temptest::DialogScript answer(
            [scale, landscape](kvui::KvDialog& d) {
                auto& control = static_cast<CKvGuiPrintControl&>(d);
                if (landscape)
                    temptest::DialogScript::Press(d, CKvGuiPrintControl::IDC_PRINT_LANDSCAPE);
                control.SetPrintScale(scale, true);
                temptest::DialogScript::Press(d, kvui::IDOK);
            },
            CKvGuiPrintControl::IDD);
        view->OnFilePrint(true);
        return answer.Runs();
    }

    QPrinter printer{QPrinter::HighResolution};
    fs::path pdf;
};

TEST_F(Printing, ThePrintedMapHasThePlotScale)
{
    ASSERT_EQ(PrintAt(16000, false), 1);
    EXPECT_EQ(view->GetPlotScale(), 16000);
    ASSERT_TRUE(fs::exists(pdf));
    const std::string info = Output("pdfinfo", {QString::fromStdString(pdf.string())});
    EXPECT_TRUE(std::regex_search(info, std::regex("Pages: +1\n"))) << info;
    EXPECT_NE(info.find("612 x 792 pts"), std::string::npos) << info;
    const auto words = Words(pdf);
    ASSERT_TRUE(words.count("MARKA1") && words.count("MARKA2") && words.count("MARKA3")) << words.size();
    EXPECT_NEAR(words.at("MARKA2").xMin - words.at("MARKA1").xMin, 216.0, 1.0);
    EXPECT_NEAR(words.at("MARKA1").yMin - words.at("MARKA3").yMin, 108.0, 1.0);
    EXPECT_NEAR(words.at("MARKA1").yMin, words.at("MARKA2").yMin, 0.5);
    EXPECT_TRUE(view->IsSettingsPending()) << "the next print asks again";
}

TEST_F(Printing, AnotherScaleAndLandscape)
{
    ASSERT_EQ(PrintAt(8000, true), 1);
    const std::string info = Output("pdfinfo", {QString::fromStdString(pdf.string())});
    EXPECT_NE(info.find("792 x 612 pts"), std::string::npos) << info;
    const auto words = Words(pdf);
    ASSERT_TRUE(words.count("MARKA1") && words.count("MARKA2")) << words.size();
    EXPECT_NEAR(words.at("MARKA2").xMin - words.at("MARKA1").xMin, 432.0, 1.0);
    EXPECT_NEAR(words.at("MARKA1").yMin - words.at("MARKA3").yMin, 216.0, 1.0);
}

// A metre map's plot scale is 1 : N: at 1 : 400,000 the 48,000 metres
// between the first two labels are 4.724 inches (340.2 points) on paper,
// the 24,000 metres up to the third 2.362 inches (170.1 points).
TEST_F(Printing, AMetreMapPrintsAtOneToN)
{
    CKvMapBounds& bounds = doc->GetBounds();
    bounds.SetFeet(false);
    bounds.SetScale(400000);
    ASSERT_EQ(PrintAt(400000, false), 1);
    EXPECT_EQ(view->GetPlotScale(), 400000);
    ASSERT_TRUE(fs::exists(pdf));
    const std::string info = Output("pdfinfo", {QString::fromStdString(pdf.string())});
    EXPECT_TRUE(std::regex_search(info, std::regex("Pages: +1\n"))) << info;
    EXPECT_NE(info.find("612 x 792 pts"), std::string::npos) << info;
    const auto words = Words(pdf);
    ASSERT_TRUE(words.count("MARKA1") && words.count("MARKA2") && words.count("MARKA3")) << words.size();
    EXPECT_NEAR(words.at("MARKA2").xMin - words.at("MARKA1").xMin, 48000 / 0.0254 / 400000 * 72, 1.0);
    EXPECT_NEAR(words.at("MARKA1").yMin - words.at("MARKA3").yMin, 24000 / 0.0254 / 400000 * 72, 1.0);
}

// A PDF file that cannot be written where it is to go (its folder is a
// file, which refuses root too) is said with the file and the system's
// cause, where the printer's engine said nothing.
TEST_F(Printing, APdfThatCannotBeWrittenIsSaidWithTheFileAndTheCause)
{
    const fs::path folder = pdf.parent_path() / "not-a-folder";
    std::ofstream(folder) << "a file";
    const fs::path target = folder / "map.pdf";
    printer.setOutputFileName(QString::fromStdString(target.string()));
    ASSERT_EQ(PrintAt(16000, false), 1);
    fs::remove(folder);
    ASSERT_EQ(boxes->Count(), 1u);
    const std::string said = boxes->Texts()[0];
    EXPECT_EQ(said.rfind("The map could not be printed to " + target.string() + ": ", 0), 0u) << said;
    EXPECT_NE(said.find(std::strerror(ENOTDIR)), std::string::npos) << said;
    EXPECT_EQ(printer.outputFileName().toStdString(), target.string()) << "the printer keeps the user's file";
}

// The work folder's EMF folder, where the page's picture is kept, that
// cannot be made: said with the folder and the system's cause (taken as
// the refusal gave it), and the page is left out.  Refused by the system,
// and with a file standing in its place.
TEST_F(Printing, AnEmfFolderThatCannotBeMadeIsSaidWithTheFolderAndTheCause)
{
    const fs::path emf = kvfs::NativePath(CKvUtRegistry::S_GetUserWorkPath("EMF"));
    for (const bool file : {false, true}) {
        SCOPED_TRACE(file ? "a file in its place" : "refused");
        fs::remove_all(emf);
        fs::remove(pdf);
        boxes->Clear();
        if (file) {
            std::ofstream(emf) << "a file";
            ASSERT_EQ(PrintAt(16000, false), 1);
        } else {
            // the folders the print makes, up to the EMF folder refused
            kvfs::fault::Count();
            ASSERT_EQ(PrintAt(16000, false), 1);
            const long made = kvfs::fault::Calls(kvfs::fault::Domain::Files, kvfs::fault::Call::MakeFolder);
            std::optional<kvfs::fault::Failure> failed;
            for (long n = 1; n <= made && !(failed && failed->path == emf.string()); ++n) {
                fs::remove_all(emf);
                fs::remove(pdf);
                boxes->Clear();
                kvfs::fault::Fail(kvfs::fault::Domain::Files, kvfs::fault::Call::MakeFolder, n, EROFS);
                ASSERT_EQ(PrintAt(16000, false), 1);
                failed = kvfs::fault::Failed();
            }
            kvfs::fault::Off();
            ASSERT_TRUE(failed && failed->path == emf.string()) << "the print makes its EMF folder";
        }
        const std::vector<std::string> said = boxes->Texts();
        ASSERT_EQ(said.size(), 1u);
        EXPECT_EQ(said[0], "Failed to create Folder-" + emf.string() + ": " + std::strerror(file ? EEXIST : EROFS));
        if (fs::exists(pdf)) {
            EXPECT_FALSE(Words(pdf).count("MARKA1")) << "the page left out";
        }
    }
    fs::remove_all(emf);
}

// A print scale at which the map is larger than the page: the print says
// so before anything is printed, with the map's size and the paper's; No
// prints nothing, Yes the middle of the map, none of it beyond.  The map
// of 68,000 x 60,000 feet with its margins for the grid's annotation (0.4
// inch each way at its scale of 16,000 feet to the inch) is, at 2,000 feet
// to the inch, 40.4 x 36.4 inches, as the print settings show it.
TEST_F(Printing, AMapLargerThanThePageIsSaidAndItsMiddlePrinted)
{
    Text("MIDDLE", P(30000, 30000), 400.0f);
    Compile();
    for (const int answer : {KV_IDNO, KV_IDYES}) {
        SCOPED_TRACE(answer == KV_IDYES ? "Yes" : "No");
        fs::remove(pdf);
        boxes->Clear();
        boxes->Answer(answer);
        ASSERT_EQ(PrintAt(2000, false), 1);
        ASSERT_GE(boxes->Count(), 1u);
        EXPECT_EQ(boxes->Texts()[0],
                  "At the print scale 1 in = 2000 ft the map is 40.40 x 36.40 in, larger than the paper's 8.50 x "
                  "11.00 in. The print shows the middle of the map, framed by a neat line with grid numbers of its "
                  "own, and leaves the rest out; a print scale of more feet to the inch prints the whole map.\n\n"
                  "Print the middle of the map?");
        ASSERT_EQ(fs::exists(pdf), answer == KV_IDYES);
        // the question's first line and each answer in the log
        EXPECT_EQ(log->CountStarting("At the print scale 1 in = 2000 ft the map is 40.40 x 36.40 in"),
                  answer == KV_IDYES ? 2u : 1u);
        EXPECT_EQ(log->Count("Print the middle of the map? No: nothing is printed."), 1u);
        EXPECT_EQ(log->Count("Print the middle of the map? Yes."), answer == KV_IDYES ? 1u : 0u);
        if (answer == KV_IDNO) {
            EXPECT_EQ(boxes->Count(), 1u) << "nothing more asked";
            continue;
        }
        const auto words = Words(pdf);
        EXPECT_TRUE(words.count("MIDDLE")) << words.size();
        EXPECT_FALSE(words.count("MARKA1") || words.count("MARKA2") || words.count("MARKA3"))
            << "the map beyond the middle";
    }
}

TEST_F(Printing, CancellingThePlotSettingsPrintsNothing)
{
    temptest::DialogScript cancel([](kvui::KvDialog& d) { d.EndDialog(kvui::IDCANCEL); }, CKvGuiPrintControl::IDD);
    view->OnFilePrint(true);
    EXPECT_EQ(cancel.Runs(), 1);
    EXPECT_FALSE(fs::exists(pdf));
    EXPECT_TRUE(view->IsSettingsPending());
}

// Labels crowded on one spot, most of which the page has no room for: the
// question about them comes before anything is printed on every road to
// the printer, File > Print and the Print of the print preview alike; No
// prints nothing, Yes prints the map without them.
TEST_F(Printing, EveryRoadToThePrinterAsksAboutTheLabelsLeftOut)
{
    for (int n = 1; n <= 8; ++n)
        Text("CROWD" + std::to_string(n), P(30000, 50000), 2000.0f);
    Compile();
    const auto previewThenPrint = [&] {
        temptest::DialogScript settings([](kvui::KvDialog& d) { temptest::DialogScript::Press(d, kvui::IDOK); },
                                        CKvGuiPrintControl::IDD);
        bool pressed = false;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            auto* preview = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
            if (!preview || !preview->isVisible())
                return;
            watch.stop();
            // the Print of the preview, past its printer dialog
            if (auto* pages = preview->findChild<QPrintPreviewWidget*>()) {
                pressed = true;
                pages->print();
            }
            preview->accept();
        });
        watch.start(10);
        view->OnFilePrintPreview();
        EXPECT_TRUE(pressed);
    };
    const struct
    {
        const char* road;
        std::function<void()> walk;
    } roads[] = {
        {"File > Print", [&] { PrintAt(16000, false); }},
        {"Print Preview, then its Print", previewThenPrint},
    };
    for (const auto& road : roads) {
        for (const int answer : {KV_IDNO, KV_IDYES}) {
            SCOPED_TRACE(std::string(road.road) + (answer == KV_IDYES ? ", Yes" : ", No"));
            fs::remove(pdf);
            boxes->Clear();
            boxes->Answer(answer);
            road.walk();
            ASSERT_EQ(boxes->Count(), 1u);
            EXPECT_NE(boxes->Texts()[0].find(" no room at this print scale"), std::string::npos)
                << boxes->Texts()[0];
            ASSERT_EQ(fs::exists(pdf), answer == KV_IDYES);
            if (answer == KV_IDNO)
                continue;
            const auto words = Words(pdf);
            EXPECT_TRUE(words.count("MARKA1") && words.count("MARKA2")) << words.size();
            int crowd = 0;
            for (int n = 1; n <= 8; ++n)
                crowd += static_cast<int>(words.count("CROWD" + std::to_string(n)));
            EXPECT_LT(crowd, 8) << "the labels left out are not printed";
        }
    }
}

TEST_F(BuiltMap, TheCoordinateReadOutShowsTheViewPortCorners)
{
    doc->GetBounds().SetFeet(true);
    UseMapBounds(100, 200, 140, 220);
    view->OnToolCheckCoord();
    ASSERT_NE(view->GetCoordDlg(), nullptr);
    EXPECT_EQ(view->GetEventMode(), CKvDispView::EVENT_COORDINATE);
    CKvCoordDialog* dialog = view->GetCoordDlg();
    const struct
    {
        QPoint click;
        const char* x;
        const char* y;
    } cases[] = {{{0, 400}, "100.00", "200.00"}, {{800, 0}, "140.00", "220.00"}, {{200, 100}, "110.00", "215.00"}};
    for (const auto& c : cases) {
        Click(c.click);
        EXPECT_EQ(dialog->GetDlgItemText(CKvCoordDialog::IDC_X), c.x);
        EXPECT_EQ(dialog->GetDlgItemText(CKvCoordDialog::IDC_Y), c.y);
    }
    // A second Check Coordinate uses the open dialog.
    view->OnToolCheckCoord();
    EXPECT_EQ(view->GetCoordDlg(), dialog);
}

// The tool windows belong to the map's window, so a click on the map does
// not hide them behind it; closing a read-out window by its close box or
// Escape ends its tool as its OK does.
TEST_F(BuiltMap, TheToolWindowsStayOverTheMapAndClosingOneEndsItsTool)
{
    view->OnToolCheckCoord();
    view->OnToolCheckDist();
    view->OnToolConverter();
    view->OnToolNadConvert();
    for (QWidget* tool : std::initializer_list<QWidget*>{view->GetCoordDlg(), view->GetDistDlg(),
                                                         view->GetConverterDlg(), view->GetNadConvertDlg()}) {
        ASSERT_NE(tool, nullptr);
        EXPECT_TRUE(tool->isWindow());
        EXPECT_EQ(tool->parentWidget(), view->window()) << tool->windowTitle().toStdString();
    }
    view->OnToolCheckCoord();
    ASSERT_EQ(view->GetEventMode(), CKvDispView::EVENT_COORDINATE);
    view->GetCoordDlg()->close(); // the close box
    EXPECT_FALSE(view->GetCoordDlg()->isVisible());
    EXPECT_EQ(view->GetEventMode(), CKvDispView::EVENT_NONE);
    view->OnToolCheckDist();
    ASSERT_EQ(view->GetEventMode(), CKvDispView::EVENT_DISTANCE);
    view->GetDistDlg()->SendCommand(kvui::IDCANCEL); // Escape
    EXPECT_FALSE(view->GetDistDlg()->isVisible());
    EXPECT_EQ(view->GetEventMode(), CKvDispView::EVENT_NONE);
    view->CloseConverters();
}

// An empty read-out says what to do on the map, and a projection chosen
// before any click shows no point; closing one read-out while the other
// is in use leaves the clicks measuring, not picking.
TEST_F(BuiltMap, TheReadOutsTellWhatToDoAndClosingTheOtherKeepsTheToolInUse)
{
    doc->GetBounds().SetFeet(true);
    doc->GetBounds().SetPrimeProj(3);
    UseMapBounds(1995821.92, 78939.12, 2138099.51, 237860.88);
    view->OnToolCheckCoord();
    CKvCoordDialog* coord = view->GetCoordDlg();
    ASSERT_NE(coord, nullptr);
    EXPECT_EQ(coord->Item<QLineEdit>(CKvCoordDialog::IDC_X)->placeholderText(), "Click on the map");
    EXPECT_EQ(log->Count("Click on the map: the Coordinate and Projection window shows where the point is."), 1u);
    auto* projections = coord->Item<QComboBox>(CKvCoordDialog::IDC_USER_PROJ);
    const int other = projections->findText("1", Qt::MatchStartsWith);
    ASSERT_GE(other, 0);
    projections->setCurrentIndex(other);
    emit projections->activated(other);
    EXPECT_EQ(coord->GetDlgItemText(CKvCoordDialog::IDC_X), "") << "no point was clicked";
    EXPECT_EQ(coord->GetDlgItemText(CKvCoordDialog::IDC_Y), "");

    view->OnToolCheckDist();
    CKvDistanceDialog* distance = view->GetDistDlg();
    ASSERT_NE(distance, nullptr);
    EXPECT_EQ(distance->Item<QLineEdit>(CKvDistanceDialog::IDC_DISTANCE)->placeholderText(), "Drag on the map");
    EXPECT_EQ(log->Count("Press the left button on the map at the start point and release it at the end point: "
                         "the Check Distance window shows the distance between them."),
              1u);
    temptest::DialogScript::Press(*coord, kvui::IDOK);
    EXPECT_EQ(view->GetEventMode(), CKvDispView::EVENT_DISTANCE) << "the distance read-out is still in use";
    Press({100, 100});
    Release({300, 100});
    EXPECT_NE(distance->GetDlgItemText(CKvDistanceDialog::IDC_DISTANCE), "");
    temptest::DialogScript::Press(*distance, kvui::IDOK);
    EXPECT_EQ(view->GetEventMode(), CKvDispView::EVENT_NONE);
    EXPECT_TRUE(boxes->Texts().empty());
}

TEST_F(BuiltMap, LogImagesOpensTheQueryPageOrSaysItCannot)
{
    std::vector<std::string> opened;
    bool opens = true;
    CKvTempDoc::S_SetShellOpen([&](const std::string& target) {
        opened.push_back(target);
        return opens;
    });
    view->OnToolLogimages();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].substr(opened[0].size() - 9), "/sdb1.asp");
    EXPECT_TRUE(boxes->Texts().empty());
    opens = false;
    view->OnToolLogimages();
    CKvTempDoc::S_SetShellOpen(nullptr);
    EXPECT_EQ(opened.size(), 2u);
    EXPECT_EQ(boxes->Texts(), std::vector<std::string>{"Can't open website! Please check your browser. "});
}

} // namespace
