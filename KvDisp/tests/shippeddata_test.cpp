// The symbol files, symbol map and map templates shipped in the home
// folder: they load without a message, hold every symbol number the system
// draws, write back byte for byte, keep their symbols in their cells, and
// the templates read to their end with a view port around their drawing
// and their labels' letters, and labels that lead to templates that exist.
#include "KvDispMapScale.h"
#include "KvDispPolygon.h"
#include "KvDispSymbols.h"
#include "KvDispTemplateReader.h"
#include "KvDispText.h"
#include "KvMapBounds.h"
#include "disp_testenv.h"
#include "kvmessagebox.h"
#include "kvtestprocess.h"
#include "recording_context.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

using disptest::ReadAll;
using disptest::SourceHome;
using disptest::TempInstall;

namespace fs = std::filesystem;

namespace {

const char* const kSystemFiles[] = {"welsym.tab", "shotsym.tab", "master.sym"};

// Numbers other parts of the system draw: point symbols 2-20, map-frame
// symbols 23-26, the default 51, the unknown well type 68, line-number
// marks 200-207, plan sites 208-209, legend samples 500-501, permits 510-511.
std::vector<int> NumbersTheSystemDraws()
{
    std::vector<int> numbers;
    for (int n = 2; n <= 20; ++n)
        numbers.push_back(n);
    for (int n : {23, 24, 25, 26, 51, 68, 208, 209, 500, 501, 510, 511})
        numbers.push_back(n);
    for (int n = 200; n <= 207; ++n)
        numbers.push_back(n);
    return numbers;
}

// Every symbol number of one file, in file order, read from its headers.
std::vector<int> HeaderNumbers(const fs::path& file)
{
    std::vector<int> numbers;
    std::istringstream in(ReadAll(file));
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(" SYMBOL # ", 0) == 0)
            numbers.push_back(std::stoi(line.substr(10)));
    return numbers;
}

// The process's first symbol item loads the shipped files; nothing else
// of this program touches the standard files.
class ShippedSymbols : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_install = new TempInstall("_shipped");
        for (const char* name : kSystemFiles)
            s_install->CopyFromSourceHome(std::string("template/") + name);
        s_install->CopyFromSourceHome("template/symmap.tab");
        const fs::path userTemplate = s_install->UserWork() / "Template";
        fs::create_directories(userTemplate);
        for (const char* name : {"user.tab", "UserTitle.tab"})
            fs::copy_file(SourceHome() / "template" / name, userTemplate / name);
        kvui::MessageCapture boxes;
        CKvDispSymbols first;
        s_messages = boxes.Texts();
    }
    static void TearDownTestSuite()
    {
        delete s_install;
        s_install = nullptr;
    }

    static TempInstall* s_install;
    static std::vector<std::string> s_messages;
};
TempInstall* ShippedSymbols::s_install = nullptr;
std::vector<std::string> ShippedSymbols::s_messages;

struct Extent
{
    double minX = 1e300, maxX = -1e300, minY = 1e300, maxY = -1e300;
};

Extent SymbolExtent(int number)
{
    CKvRecordingContext context;
    CKvDispSymbols symbol(CKvDispPoint(0, 0, 0, true), number);
    context.DrawDispItem(&symbol);
    Extent e;
    for (const T_KV_RECORDED& r : context.records) {
        if (r.kind != "polyline" && r.kind != "polygon" && r.kind != "text")
            continue;
        for (const CKvDispPoint& p : r.points) {
            e.minX = std::min(e.minX, p.GetX()), e.maxX = std::max(e.maxX, p.GetX());
            e.minY = std::min(e.minY, p.GetY()), e.maxY = std::max(e.maxY, p.GetY());
        }
    }
    return e;
}

} // namespace

TEST_F(ShippedSymbols, TheStandardFilesLoadWithoutAMessage)
{
    if (!kvtest::InOwnProcess()) // the symbol files are loaded once per process
        return;
    EXPECT_TRUE(s_messages.empty()) << s_messages.front();
    const std::list<int>& loaded = CKvDispSymbols::S_GetSymbolNumList();
    for (int number : NumbersTheSystemDraws())
        EXPECT_NE(std::find(loaded.begin(), loaded.end(), number), loaded.end()) << "symbol " << number;
    EXPECT_NE(CKvDispSymbols::S_GetItemList(600), nullptr); // the user's graphic
    ASSERT_NE(CKvDispSymbols::S_GetVtxpItemList(701), nullptr); // the title block's placeholders
    EXPECT_EQ(CKvDispSymbols::S_GetVtxpItemList(701)->size(), 4u);
}

TEST_F(ShippedSymbols, EachFileWritesBackByteForByte)
{
    if (!kvtest::InOwnProcess()) // the symbol files are loaded once per process
        return;
    for (const char* name : kSystemFiles) {
        const fs::path shipped = SourceHome() / "template" / name;
        std::vector<std::string> numbers;
        for (int n : HeaderNumbers(shipped))
            numbers.push_back(std::to_string(n));
        ASSERT_FALSE(numbers.empty()) << name;
        const fs::path out = s_install->root / "written" / name;
        CKvDispSymbols::S_WriteSymbolsToFile(out.string(), numbers, false);
        EXPECT_EQ(ReadAll(out), ReadAll(shipped)) << name;
    }
}

TEST(ShippedWellSymbols, HoldOnlyRecordsTheLeaseMapWindowReads)
{
    // The lease-map window reads welsym.tab with a reader of its own that
    // knows arcs, circles, lines, texts and descriptions, but no polygons.
    std::istringstream in(ReadAll(SourceHome() / "template" / "welsym.tab"));
    std::string line;
    int symbols = 0;
    while (std::getline(in, line)) {
        for (const char* tag : {"POL:", "POL2:", "VTX:"})
            EXPECT_NE(line.rfind(tag, 0), 0u) << line;
        if (line.rfind(" SYMBOL # ", 0) == 0) {
            ++symbols;
            EXPECT_LT(std::stoi(line.substr(10)), 200) << "its table holds symbols 0 to 199";
        }
    }
    EXPECT_GT(symbols, 15);
}

TEST_F(ShippedSymbols, WellTypesOfTheMapAndTheDemoDataHaveSymbols)
{
    if (!kvtest::InOwnProcess()) // the symbol files are loaded once per process
        return;
    const std::list<int>& loaded = CKvDispSymbols::S_GetSymbolNumList();
    const std::set<int> defined(loaded.begin(), loaded.end());
    const std::vector<int> wellNumbers = HeaderNumbers(SourceHome() / "template" / "welsym.tab");
    const std::set<int> wells(wellNumbers.begin(), wellNumbers.end());
    for (const char* type : {"SURF", "OIL", "GAS", "P&A", "PA", "D&A", "TA", "SI", "INJ", "DRL", "PAOW", "PAGW",
                             "PAOGW", "AOW", "AGW", "J&A", "ABDN", "PAOS", "PAGS", "PAOGS", "LH", "UNK"}) {
        const int number = CKvDispSymbols::S_LookUpSymbolName(type);
        EXPECT_TRUE(wells.count(number)) << type << " -> " << number;
    }
    EXPECT_EQ(CKvDispSymbols::S_LookUpSymbolName("NOSUCHTYPE"), 68);
    // Every line of the map names a defined symbol.
    std::istringstream in(ReadAll(SourceHome() / "template" / "symmap.tab"));
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == 'c')
            continue;
        EXPECT_TRUE(defined.count(std::stoi(line.substr(17, 3)))) << line;
    }
}

TEST_F(ShippedSymbols, SymbolsKeepToTheirCells)
{
    if (!kvtest::InOwnProcess()) // the symbol files are loaded once per process
        return;
    struct Range
    {
        int first, last;
        double half; // the symbol's drawing lies within +-half
    };
    for (const Range& r : {Range{30, 68, 200}, Range{2, 20, 100}, Range{200, 207, 200}, Range{51, 51, 200},
                           Range{500, 501, 200}, Range{208, 209, 100}, Range{510, 511, 100}}) {
        for (int n = r.first; n <= r.last; ++n) {
            if (!CKvDispSymbols::S_GetItemList(n))
                continue;
            const Extent e = SymbolExtent(n);
            // Arcs are drawn at 57.29578 degrees per radian: a few millionths off.
            EXPECT_GE(e.minX, -r.half - 1e-4) << n;
            EXPECT_LE(e.maxX, r.half + 1e-4) << n;
            EXPECT_GE(e.minY, -r.half - 1e-4) << n;
            EXPECT_LE(e.maxY, r.half + 1e-4) << n;
            EXPECT_LT(e.minX, e.maxX) << n << " draws nothing";
        }
    }
    // The scale bar spans 16000 units about its insertion point.
    const Extent bar = SymbolExtent(25);
    EXPECT_DOUBLE_EQ(bar.minX, -8000);
    EXPECT_DOUBLE_EQ(bar.maxX, 8000);
}

// ---------------------------------------------------------------------
// Templates.
// ---------------------------------------------------------------------

namespace {

class ShippedTemplateMap : public CKvDispTemplateTarget
{
public:
    CKvMapBounds* GetMapBoundPtr() override { return &bounds; }
    void SetMapScale(CKvDispMapScale) override { ++scales; }
    bool AddItem(CKvDisplayItem* item, E_Layer, int, int, KVCulture culture, bool) override
    {
        items.emplace_back(item);
        cultures.push_back(culture);
        return true;
    }
    std::vector<std::string> TextIds() const
    {
        std::vector<std::string> ids;
        for (const auto& item : items)
            if (item->GetDispType() == KV_DISP_TEXT)
                ids.push_back(item->GetID());
        return ids;
    }

    CKvMapBounds bounds;
    int scales = 0;
    std::vector<std::unique_ptr<CKvDisplayItem>> items;
    std::vector<int> cultures;
};

class ShippedTemplates : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The reader finds the shipped home folder itself.
        kvreg::SetValue(TempInstall::KEY, "HOME_DIR", SourceHome().string());
        CKvDispTemplateReader::S_ResetFigureState();
    }
    // Reads one template and checks its header and drawing.
    void Read(ShippedTemplateMap& map, const std::string& name, bool single)
    {
        CKvDispTemplateReader reader(&map);
        reader.SetSingleFile(single);
        CKvDispPoint ll(0, 0, 0, true), ur(0, 0, 0, true);
        ASSERT_TRUE(reader.ReadTemplate(name, ll, ur)) << reader.GetTemplatePath(name);
        ASSERT_GE(map.scales, 1) << name << " has no header";
        ASSERT_FALSE(map.items.empty()) << name;
        for (const auto& item : map.items) {
            if (const auto* text = dynamic_cast<const CKvDispText*>(item.get())) {
                ExpectTextInside(*text, ll, ur, name);
                continue;
            }
            const auto* line = dynamic_cast<const CKvDispPolyLine*>(item.get());
            if (!line)
                continue;
            for (const CKvDispPoint& p : line->GetVertices()) {
                ASSERT_TRUE(p.GetX() > ll.GetX() && p.GetX() < ur.GetX() && p.GetY() > ll.GetY() &&
                            p.GetY() < ur.GetY())
                    << name << ": a vertex lies outside the view port";
            }
            // An outline is drawn as its vertex list: it ends where it
            // starts (the reader keeps the first point's fractions only).
            if (dynamic_cast<const CKvDispPolygon*>(line)) {
                const std::vector<CKvDispPoint>& v = line->GetVertices();
                ASSERT_GE(v.size(), 3u) << name;
                EXPECT_LT(std::hypot(v.front().GetX() - v.back().GetX(), v.front().GetY() - v.back().GetY()), 1.0)
                    << name << ": an outline from " << v.front().GetX() << " " << v.front().GetY()
                    << " does not close";
            }
        }
    }
    // The box of a label's capitals in the stroke font (cells of 6 units,
    // capitals from 2 to 8 above the cell's foot, the height 6 units),
    // turned with the label, lies inside the view port the template opens
    // with, so that a fitted template shows its labels whole.
    static void ExpectTextInside(const CKvDispText& text, const CKvDispPoint& ll, const CKvDispPoint& ur,
                                 const std::string& name)
    {
        const std::string label = text.GetLabel();
        if (label.empty())
            return;
        const double u = text.GetVertHeight() / 6.0, n = static_cast<double>(label.size());
        const char h = text.GetHorzJustify(), v = text.GetVertJustify();
        const double x0 = h == 'c' ? (2.0 - 6.0 * n) / 2.0 : h == 'r' ? 2.0 - 6.0 * n : 0.0;
        const double y0 = v == 'a' ? -2.0 : v == 'b' ? -8.0 : v == 'o' ? -5.0 : 0.0;
        const double a = text.GetDegree() * M_PI / 180.0;
        for (double cx : {x0, x0 + 6.0 * n - 2.0}) {
            for (double cy : {y0 + 2.0, y0 + 8.0}) {
                const double x = text.GetPoint().GetX() + u * (cx * std::cos(a) - cy * std::sin(a));
                const double y = text.GetPoint().GetY() + u * (cx * std::sin(a) + cy * std::cos(a));
                EXPECT_TRUE(x >= ll.GetX() && x <= ur.GetX() && y >= ll.GetY() && y <= ur.GetY())
                    << name << ": the label \"" << label << "\" reaches (" << x << ", " << y
                    << ") outside the view port " << ll.GetX() << " " << ll.GetY() << " to " << ur.GetX() << " "
                    << ur.GetY();
            }
        }
    }
    // Names resolve without regard to case, as the reader resolves them.
    bool Exists(const std::string& relative) const
    {
        return fs::exists(kvfs::NativePath((SourceHome() / "template").string() + "/" + relative));
    }

    TempInstall install;
};

} // namespace

TEST_F(ShippedTemplates, GulfRegionLabelsLeadToAreaTemplates)
{
    for (const char* region : {"W_C_GULF", "EASTGULF", "GULFMEXICO"}) {
        ShippedTemplateMap map;
        map.bounds.SetTemplateType(TEMPLATE_OFFSHORE);
        Read(map, region, true);
        const std::vector<std::string> ids = map.TextIds();
        ASSERT_FALSE(ids.empty()) << region;
        for (const std::string& id : ids) {
            ASSERT_EQ(id.size(), 5u) << region << " label " << id;
            EXPECT_TRUE(Exists(id + ".jie")) << region << " names area " << id;

            ShippedTemplateMap area;
            area.bounds.SetTemplateType(TEMPLATE_OFFSHORE);
            Read(area, id, false);
            const std::vector<std::string> areaIds = area.TextIds();
            EXPECT_NE(std::find(areaIds.begin(), areaIds.end(), id + "#ALL"), areaIds.end()) << id;
            for (const std::string& blockId : areaIds)
                EXPECT_EQ(blockId.rfind(id + "#", 0), 0u) << blockId;
        }
    }
}

TEST_F(ShippedTemplates, AnAreaTemplateNumbersItsBlocks)
{
    ShippedTemplateMap map;
    map.bounds.SetTemplateType(TEMPLATE_OFFSHORE);
    Read(map, "17709", false);
    std::set<int> blocks;
    for (const std::string& id : map.TextIds())
        if (id != "17709#ALL")
            blocks.insert(std::stoi(id.substr(6)));
    ASSERT_GT(blocks.size(), 20u);
    EXPECT_EQ(*blocks.begin(), 1);
    EXPECT_EQ(static_cast<size_t>(*blocks.rbegin()), blocks.size()); // 1 to n without gaps
}

TEST_F(ShippedTemplates, OnshoreTemplatesAndTheirCatalogue)
{
    ShippedTemplateMap usa;
    usa.bounds.SetTemplateType(TEMPLATE_ONSHORE);
    Read(usa, "USAMAP", true);
    const std::string catalogue = ReadAll(SourceHome() / "template" / "onshore" / "template.txt");
    const std::vector<std::string> states = usa.TextIds();
    ASSERT_FALSE(states.empty());
    for (const std::string& state : states) {
        if (state == "UNDEFINED")
            continue;
        EXPECT_TRUE(Exists("onshore/" + state + ".jie")) << state;
        EXPECT_NE(catalogue.find("name: " + state + " longmin:"), std::string::npos) << state;

        ShippedTemplateMap counties;
        counties.bounds.SetTemplateType(TEMPLATE_ONSHORE);
        Read(counties, state, false);
        int picks = 0;
        for (const std::string& id : counties.TextIds()) {
            if (id == "UNDEFINED")
                continue;
            // A county pick: the text after '#' is a five-digit code.
            const std::string code = id.substr(id.find('#') + 1);
            EXPECT_EQ(code.size(), 5u) << id;
            EXPECT_GT(std::atoi(code.c_str()), 0) << id;
            ++picks;
        }
        EXPECT_GT(picks, 5) << state;
    }
}

TEST_F(ShippedTemplates, AlaskaTemplates)
{
    ShippedTemplateMap parent;
    parent.bounds.SetTemplateType(TEMPLATE_ALASKA);
    Read(parent, "ALASKAOFF", true);
    for (const std::string& region : parent.TextIds()) {
        ShippedTemplateMap map;
        map.bounds.SetTemplateType(TEMPLATE_ALASKA);
        Read(map, region, true);
        for (const std::string& area : map.TextIds()) {
            ASSERT_EQ(area.size(), 5u) << region;
            bool found = false;
            for (const char* zone : {"UTM_Zone_05", "UTM_Zone_06"}) {
                if (!Exists(std::string("alaska/") + zone + "/" + area + ".jie"))
                    continue;
                found = true;
                ShippedTemplateMap areaMap;
                areaMap.bounds.SetTemplateType(TEMPLATE_ALASKA);
                areaMap.bounds.SetAlaskaPickTempZone(zone);
                Read(areaMap, area, false);
            }
            EXPECT_TRUE(found) << area;
        }
    }
}
