// The drawing writers on the demo map with every layer on: the DXF file
// read back by GDAL (ogrinfo) holds, per DXF layer, as many features as
// the display map hands a DXF context items, with the texts' heights and
// angles; the display shapefiles hold as many records per set as the map's
// four layers draw; the map template read back by the template reader
// gives as many items of each kind as the map draws; the CGM file holds
// only elements of the standard's version 1 set, in their encodings, and
// every text drawn on its picture; the Landmark layer reads back every
// outline of the Landmark file with its name.
#include "mapview_env.h"

#include "KvCodePage.h"
#include "KvColor.h"
#include "KvDispArc.h"
#include "KvDispCGM.h"
#include "KvDispCircle.h"
#include "KvDispDXF.h"
#include "KvDispMapClipper.h"
#include "KvDispPolygon.h"
#include "KvDispSymbols.h"
#include "KvDispTemplateReader.h"
#include "KvDispText.h"
#include "KvLabelLayout.h"
#include "KvLayerMgr.h"
#include "KvSettingKeys.h"
#include "KvSettings.h"
#include "KvSettingsManager.h"
#include "cgm_decoder.h"
#include "outside_programs.h"
#include "template_target.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using viewtest::ViewEnvironment;
using Feature = std::map<std::string, std::string>;

const E_Layer kLayers[] = {
    L_LEASES,       L_WELLS,         L_APDS,             L_PLANS,           L_FAIRWAYS,     L_3MILE_LINES,
    L_8G_LINES,     L_LEASE_TERM,    L_SHORELINES,       L_PIPELINES,       L_CONCESSIONS,  L_LEASE_BLOCKS,
    L_PLATFORMS,    L_PROSPECTS,     L_UNITS,            L_TICK_MARKS,      L_2D_SHOTPOINTS, L_3D_SHOTPOINTS,
    L_WATER_DEPTH,  L_FIELDS,        L_FIELD_BLOCKS,     L_RESERVOIRS,      L_SANDS,        L_FINAL_BORDER,
    L_COUNTY_LINES, L_STATE_LINES,   L_TOWNSHIP_SECTION, L_SURVEY_ABSTRACT, L_LAND_CULTURE, L_PLANNING_AREA,
};
const KVCulture kEvery = static_cast<KVCulture>(900);

// What the display map hands an exporter: items per layer and culture,
// symbols whole, the texts' heights and angles.
class Tally : public CKvDisplayContext
{
public:
    // expand: symbols drawn as their members and every line one item, as
    // the shapefile writer takes them; else lines by their unbroken runs
    // and symbols whole, as the DXF writer does.
    explicit Tally(CTX_TYPE type, bool expand = false) : m_bExpand(expand) { m_eType = type; }
    int Total() const
    {
        int total = 0;
        for (const auto& [key, count] : items)
            total += count;
        return total;
    }
    std::map<std::pair<int, int>, int> items;
    std::multiset<std::string> texts; // "layer culture height angle"
    std::vector<std::pair<CKvDispPoint, std::string>> labels; // anchors (symbols' members mapped) and labels
    std::vector<double> heights;                              // of the labels, in map units
    std::vector<double> degrees;                              // and their angles

    void DrawPolyLine(CKvDispPolyLine& line) override
    {
        // The unbroken runs of two or more points (a pen-up vertex starts a
        // run, as on the screen).
        int run = 0, runs = 0;
        for (size_t i = 0; i < line.GetVertices().size(); ++i) {
            if (i > 0 && !line.GetVertices()[i].GetDown()) {
                runs += run >= 2 ? 1 : 0;
                run = 0;
            }
            ++run;
        }
        runs += run >= 2 ? 1 : 0;
        if (m_bExpand)
            Count(runs > 0);
        else
            items[{m_eLayer, m_eCulture}] += runs;
    }
    void DrawPolygon(CKvDispPolygon& polygon) override
    {
        size_t n = polygon.GetVertices().size();
        if (m_bExpand) {
            Count(n >= 3);
            return;
        }
        if (n > 1 && polygon.GetVertices().front().GetX() == polygon.GetVertices().back().GetX() &&
            polygon.GetVertices().front().GetY() == polygon.GetVertices().back().GetY())
            --n;
        Count(n >= (polygon.GetFill() ? 3u : 2u));
    }
    void DrawText(CKvDispText& text) override
    {
        if (text.GetLabel().empty())
            return;
        Count(true);
        double x = 0.0, y = 0.0;
        GetXYPos(text.GetPoint().GetX(), text.GetPoint().GetY(), &x, &y, false);
        labels.emplace_back(CKvDispPoint(x, y, 0.0, true), text.GetLabel());
        heights.push_back(text.GetVertHeight() * m_dSymScale);
        degrees.push_back(text.GetDegree());
        std::ostringstream key;
        key << m_eLayer << " " << m_eCulture << " " << std::lround(text.GetVertHeight() * m_dSymScale * 100) << " "
            << std::lround(text.GetDegree() * 100);
        texts.insert(key.str());
    }
    void DrawCircle(CKvDispCircle&) override { Count(true); }
    void DrawArc(CKvDispArc& arc) override
    {
        if (arc.GetFill())
            CKvDisplayContext::DrawArc(arc);
        else
            Count(true);
    }
    void DrawSymbol(CKvDispSymbols& symbol) override
    {
        if (m_bExpand)
            CKvDisplayContext::DrawSymbol(symbol);
        else
            Count(CKvDispSymbols::S_GetItemList(symbol.GetSymbolNum()));
    }

private:
    bool m_bExpand;
    void Count(bool counted)
    {
        if (counted)
            ++items[{m_eLayer, m_eCulture}];
    }
};

class DemoExporters : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ViewEnvironment::Built()) << ViewEnvironment::Error();
        CKvDbDatasetSet::Clear();
        folder = ViewEnvironment::Install().UserWork() / "Exports";
        fs::copy(fs::path(std::getenv("TAMBRIN_SOURCE_DIR")) / "home" / "TAB", ViewEnvironment::Install().home / "TAB",
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        fs::remove_all(folder);
        fs::create_directories(folder);
        BuildMap();
    }
    // Every layer on, over the Gulf and its coast, in grid feet.
    void BuildMap()
    {
        CKvSettingsManager* settings = doc.GetSettingsMgr();
        CKvMapBounds& bounds = settings->GetMapBounds();
        bounds.SetXYBounded(false);
        bounds.SetLatMin(25.5);
        bounds.SetLatMax(31.5);
        bounds.SetLonMin(-98.0);
        bounds.SetLonMax(-87.5);
        bounds.SetScale(500000);
        bounds.SetPrimeProj(3);
        bounds.SetFeet(true);
        CKvLayerMgr* layers = doc.GetLayerManager();
        layers->SetBounds(settings->GetMapBoundsPtr());
        doc.GetDispMap()->GetScissors()->CreateLLBounds(bounds);
        for (E_Layer layer : kLayers) {
            settings->GetLayerSettings(layer)->SetBoolean(KVS_ON_OFF, true);
            layers->SetLayerOn(layer, true);
        }
        layers->ExecuteQuery(L_ALL_LAYERS, true, false, false);
        layers->SetActiveMap(true);
        doc.ExportFolder() = folder.string() + "/";
    }
    void Count(Tally& tally, std::initializer_list<E_Layer> only = {})
    {
        CKvDispMap* map = doc.GetDispMap();
        map->SetContext(&tally);
        if (only.size() == 0)
            map->Draw(L_ALL_LAYERS, 99, 99, kEvery, false);
        for (E_Layer layer : only)
            map->Draw(layer, 99, 99, kEvery, false);
        map->SetContext(nullptr);
    }

    temptest::TempDoc doc;
    kvui::MessageCapture boxes;
    fs::path folder;
};

} // namespace

TEST_F(DemoExporters, TheDxfFileHoldsEveryDrawnItemOnItsLayer)
{
    if (!exporttest::HaveProgram("ogrinfo"))
        GTEST_SKIP() << "ogrinfo (gdal-bin) is not installed";
    Tally tally(CKvDisplayContext::CTX_DXF);
    Count(tally);
    CKvDispDXF names;
    std::map<std::string, int> expected;
    for (const auto& [key, count] : tally.items)
        expected[names.LayerName(static_cast<E_Layer>(key.first), key.second)] += count;
    ASSERT_GT(expected.size(), 20u) << "a layer for most cultures of the map";

    const std::string path = (folder / "demo map.dxf").string();
    CKvColor::LoadExpColorFile(CKvColor::EXP_DXF, "");
    doc.BuildDXF(path, true, false, "", nullptr);
    CKvColor::ClearExpColorVector();
    ASSERT_EQ(boxes.Texts(), std::vector<std::string>{"Export to DXF file successfully\nThe file is " + path + "."});

    std::map<std::string, int> read;
    std::multiset<std::string> heightsAndAngles;
    for (const Feature& f : exporttest::OgrFeatures(path, {"--config", "DXF_INLINE_BLOCKS", "FALSE"})) {
        if (f.at("layer") != "entities" || f.at("Layer") == "0")
            continue; // the blocks' own texts, listed by GDAL on their block's layer
        ++read[f.at("Layer")];
        if (f.count("Style") && f.at("Style").rfind("LABEL(", 0) == 0) {
            const std::string& style = f.at("Style");
            const size_t a = style.find(",a:"), s = style.find(",s:");
            const double angle = a == std::string::npos ? 0.0 : std::stod(style.substr(a + 3));
            const double height = std::stod(style.substr(s + 3));
            std::ostringstream key;
            key << f.at("Layer") << " " << std::lround(height * 100) << " " << std::lround(angle * 100);
            heightsAndAngles.insert(key.str());
        }
    }
    EXPECT_EQ(read, expected);
    // Every text keeps its height and angle, as far as GDAL's three figures
    // show them (its angles run from 0 to 360).
    std::map<std::string, std::vector<std::pair<long, double>>> got, want;
    for (const std::string& t : heightsAndAngles) {
        std::istringstream in(t);
        std::string layer;
        long height = 0, angle = 0;
        in >> layer >> height >> angle;
        got[layer].emplace_back(height, angle / 100.0);
    }
    for (const std::string& t : tally.texts) {
        std::istringstream in(t);
        int layer = 0, culture = 0;
        long height = 0, angle = 0;
        in >> layer >> culture >> height >> angle;
        want[names.LayerName(static_cast<E_Layer>(layer), culture)].emplace_back(height, angle / 100.0);
    }
    ASSERT_EQ(got.size(), want.size());
    for (auto& [layer, texts] : want) {
        std::vector<std::pair<long, double>>& found = got[layer];
        ASSERT_EQ(found.size(), texts.size()) << layer;
        for (const auto& [height, angle] : texts) {
            auto match = std::find_if(found.begin(), found.end(),
                                      [&, height = height, angle = angle](const std::pair<long, double>& f) {
                const double turn = std::fmod(std::fabs(f.second - angle), 360.0);
                return std::labs(f.first - height) <= height / 200 + 1 && std::min(turn, 360.0 - turn) < 0.6;
            });
            ASSERT_NE(match, found.end()) << layer << ": a text " << height / 100.0 << " high at " << angle;
            found.erase(match);
        }
    }
}

TEST_F(DemoExporters, TheDisplayShapefilesHoldTheFourLayersDrawings)
{
    if (!exporttest::HaveProgram("ogrinfo"))
        GTEST_SKIP() << "ogrinfo (gdal-bin) is not installed";
    // What the four layers draw, symbols as their members: one record each,
    // the lease texts all in the lease text set.  (The map is cleared after
    // the export: the document has no view.)
    Tally drawn(CKvDisplayContext::CTX_OTHER, true);
    Count(drawn, {L_CUSTOM, L_LEASES, L_WELLS, L_FINAL_BORDER});
    Tally leases(CKvDisplayContext::CTX_OTHER, true);
    Count(leases, {L_LEASES});
    doc.GetSettingsMgr()->SetExportFileName("demo");
    ASSERT_TRUE(doc.ExportShpDispFile()) << doc.WriterError();
    std::map<std::string, int> records;
    int total = 0;
    for (const Feature& f : exporttest::OgrFeatures(folder.string())) {
        ++records[f.at("layer")];
        ++total;
    }
    for (const auto& [set, count] : records)
        EXPECT_TRUE(set.rfind("demo_LE_", 0) == 0 || set.rfind("demo_WE_", 0) == 0 || set.rfind("demo_BD_", 0) == 0 ||
                    set.rfind("demo_CU_", 0) == 0)
            << set << ": only layers 90, 13, 25 and 2";
    EXPECT_GT(records["demo_LE_Text"], 0);
    EXPECT_GT(records["demo_WE_Text"], 0);
    EXPECT_EQ(total, drawn.Total());

    EXPECT_EQ(records["demo_LE_Text"], static_cast<int>(leases.labels.size()));
}

TEST_F(DemoExporters, TheTemplateReadsBackEveryDrawnItem)
{
    // The texts a template holds: those with a word, within the map bound.
    Tally tally(CKvDisplayContext::CTX_OTHER, true);
    Count(tally);
    CKvDispPoint mapLowerLeft, mapUpperRight;
    doc.GetDispMap()->GetMapBound(mapLowerLeft, mapUpperRight);
    int texts = 0;
    for (const auto& [at, label] : tally.labels)
        texts += label.find_first_not_of(" \t") != std::string::npos && at.GetX() >= mapLowerLeft.GetX() &&
                         at.GetX() <= mapUpperRight.GetX() && at.GetY() >= mapLowerLeft.GetY() &&
                         at.GetY() <= mapUpperRight.GetY()
                     ? 1
                     : 0;
    ASSERT_GT(texts, 100);
    const CKvDispPoint boundLowerLeft = mapLowerLeft, boundUpperRight = mapUpperRight;
    const fs::path home = ViewEnvironment::Install().home / "template";
    ASSERT_TRUE(doc.ExportJieFile((home / "demo_export.jie").string())) << doc.WriterError();
    templatetest::CollectingMap back;
    back.bounds.SetTemplateType(TEMPLATE_OFFSHORE);
    CKvDispTemplateReader::S_ResetFigureState();
    CKvDispPoint lowerLeft, upperRight;
    CKvDispTemplateReader reader(&back);
    ASSERT_TRUE(reader.ReadTemplate("demo_export", lowerLeft, upperRight));
    int readTexts = 0;
    for (const templatetest::CollectingMap::Filed& f : back.filed)
        readTexts += dynamic_cast<CKvDispText*>(f.item.get()) ? 1 : 0;
    EXPECT_EQ(readTexts, texts) << "every drawn text";
    EXPECT_GT(back.filed.size(), static_cast<size_t>(texts)) << "and the figures";
    // The view port of the template covers the map.
    EXPECT_LE(lowerLeft.GetX(), boundLowerLeft.GetX());
    EXPECT_LE(lowerLeft.GetY(), boundLowerLeft.GetY());
    EXPECT_GE(upperRight.GetX(), boundUpperRight.GetX());
    EXPECT_GE(upperRight.GetY(), boundUpperRight.GetY());
}

TEST_F(DemoExporters, TheCgmHoldsStandardElementsAndEveryTextOnItsPicture)
{
    // The level texts the picture of the map bound shows, in the file's
    // Latin-1 (the demo's labels are ASCII and degree marks), are written
    // but for those of the labels the layout leaves out for want of room;
    // the turned ones are written level.
    Tally tally(CKvDisplayContext::CTX_CGM, true);
    Count(tally);
    CKvDispMap* map = doc.GetDispMap();
    CKvDispPoint lowerLeft, upperRight;
    map->GetMapBound(lowerLeft, upperRight);
    std::multiset<std::string> shown, turnedLabels;
    size_t turned = 0;
    for (size_t i = 0; i < tally.labels.size(); ++i) {
        const auto& [at, label] = tally.labels[i];
        if (tally.heights[i] <= 0.0 || at.GetX() < lowerLeft.GetX() || at.GetX() > upperRight.GetX() ||
            at.GetY() < lowerLeft.GetY() || at.GetY() > upperRight.GetY())
            continue;
        // as a page writes it (the degree sign for the first tab), in Latin-1,
        // the other control codes as blanks
        std::string text = kvcp::ToLatin1(CKvLabelLayout::S_PageText(label));
        for (char& c : text)
            c = static_cast<unsigned char>(c) < 0x20 ? ' ' : c;
        if (text.empty())
            continue;
        if (std::remainder(tally.degrees[i], 360.0) != 0.0) {
            ++turned;
            turnedLabels.insert(text);
            continue;
        }
        shown.insert(text);
    }
    ASSERT_GT(shown.size(), 100u);
    ASSERT_GT(turned, 100u);

    const std::string path = (folder / "demo map.cgm").string();
    CKvDispCGM cgm;
    cgm.SetIsOpenGL(false);
    cgm.SetScale(500000);
    cgm.SetFontIndex(1);
    // Upright or wide as the map is, so that the picture is not turned.
    const bool wide = upperRight.GetX() - lowerLeft.GetX() > upperRight.GetY() - lowerLeft.GetY();
    ASSERT_TRUE(cgm.OpenCGMFile(static_cast<float>(lowerLeft.GetX()), static_cast<float>(lowerLeft.GetY()),
                                static_cast<float>(upperRight.GetX()), static_cast<float>(upperRight.GetY()), path,
                                "myTitle", true, true, wide, false, 0))
        << cgm.Error();
    ASSERT_FALSE(cgm.IsTurned());
    map->SetContext(&cgm);
    map->Draw(L_ALL_LAYERS, 99, 99, kEvery, false);
    map->SetContext(nullptr);
    ASSERT_TRUE(cgm.CloseCGMFile()) << cgm.Error();

    bool ok = false;
    const std::vector<cgmtest::Element> all = cgmtest::Decode(disptest::ReadAll(path), &ok);
    ASSERT_TRUE(ok) << "the file ends with a whole element";
    ASSERT_GE(all.size(), 4u);
    // The highest element id of each class in a version 1 metafile.
    const int lastId[] = {5, 15, 7, 6, 19, 35};
    std::map<std::pair<int, int>, int> kinds;
    std::multiset<std::string> written;
    for (const cgmtest::Element& e : all) {
        ASSERT_TRUE(e.cls >= 0 && e.cls <= 5 && e.id >= 1 && e.id <= lastId[e.cls])
            << "element " << e.cls << "," << e.id << " at byte " << e.offset;
        ++kinds[{e.cls, e.id}];
        // Points are two 32-bit fixed VDC values: polylines of two or more,
        // polygons of three or more; a text is its point, the final flag
        // and the counted string.
        if (e.cls == 4 && (e.id == 1 || e.id == 7)) {
            EXPECT_EQ(e.params.size() % 8, 0u) << "at byte " << e.offset;
            EXPECT_GE(e.params.size(), e.id == 1 ? 16u : 24u) << "at byte " << e.offset;
        }
        if (e.cls == 4 && e.id == 4) {
            EXPECT_EQ(e.params.size(), 11u + static_cast<size_t>(e.Byte(10))) << "at byte " << e.offset;
            EXPECT_EQ(e.Int16(8), 1) << "a final text";
            written.insert(e.Str(10));
        }
    }
    EXPECT_EQ(cgmtest::Kinds(all).front(), std::make_pair(0, 1)) << "BEGIN METAFILE";
    EXPECT_EQ(cgmtest::Kinds(all).back(), std::make_pair(0, 2)) << "END METAFILE";
    for (int id : {3, 4, 5})
        EXPECT_EQ(kinds[std::make_pair(0, id)], 1) << "one picture: delimiter " << id;
    EXPECT_GT(kinds[std::make_pair(4, 1)], 1000) << "polylines";
    EXPECT_GT(kinds[std::make_pair(4, 7)], 10) << "filled polygons";
    std::multiset<std::string> leftOut;
    for (const std::string& label : cgm.GetLabelLayout().leftOut)
        for (size_t from = 0;;) {
            const size_t to = label.find(" / ", from);
            leftOut.insert(kvcp::ToLatin1(label.substr(from, to - from)));
            if (to == std::string::npos)
                break;
            from = to + 3;
        }
    std::multiset<std::string> missing, turnedWritten;
    std::set_difference(shown.begin(), shown.end(), written.begin(), written.end(),
                        std::inserter(missing, missing.end()));
    std::set_difference(written.begin(), written.end(), shown.begin(), shown.end(),
                        std::inserter(turnedWritten, turnedWritten.end()));
    // (the whole region at 1 : 500,000: few labels have room at a readable size)
    EXPECT_TRUE(std::includes(leftOut.begin(), leftOut.end(), missing.begin(), missing.end()))
        << missing.size() << " level texts neither written nor said to be left out";
    EXPECT_LT(missing.size(), shown.size()) << "some level texts have room";
    EXPECT_TRUE(std::includes(turnedLabels.begin(), turnedLabels.end(), turnedWritten.begin(), turnedWritten.end()))
        << "a text written is one of the map's";
    EXPECT_EQ(kinds[std::make_pair(5, 16)], 0) << "no CHARACTER ORIENTATION: every text is level";
}

TEST_F(DemoExporters, TheLandmarkOverlayReadsBackEveryOutlineWritten)
{
    CKvSettingsManager* settings = doc.GetSettingsMgr();
    settings->SetExportFileName("demo");
    ASSERT_TRUE(doc.ExportLMFile(true)) << doc.WriterError();
    const fs::path file = folder / "demo.txt";
    ASSERT_TRUE(fs::exists(file));
    std::istringstream text(disptest::ReadAll(file));
    int sections = 0;
    for (std::string line; std::getline(text, line);)
        sections += line.rfind("MASTER GRID 4 CORNER POINTS", 0) == 0 ? 1 : 0;
    ASSERT_GT(sections, 10) << "the four-corner outlines of the Gulf";

    // The file through the Landmark layer of the same document: outlines
    // alone, not cut at the map's edge.
    CKvSettings* landmark = settings->GetLayerSettings(L_LANDMARK);
    landmark->SetBoolean(KVS_ON_OFF, true);
    landmark->SetVecString("Post#1\\ELM_VEC_FILES", {file.string()});
    landmark->SetInteger("Post#1\\ELM_COLOR_FILL_CHECK", 0);
    landmark->SetInteger("Post#1\\ELM_CLIP_CHECK", 0);
    CKvLayerMgr* layers = doc.GetLayerManager();
    layers->SetLayerOn(L_LANDMARK, true);
    layers->ExecuteQuery(L_LANDMARK, true, false, false);
    Tally read(CKvDisplayContext::CTX_OTHER, true);
    Count(read, {L_LANDMARK});
    EXPECT_EQ(read.items[std::make_pair(int(L_LANDMARK), int(C_CULT_EX_LM_DEFAULT))], sections)
        << "one outline per section";
    EXPECT_EQ(read.labels.size(), static_cast<size_t>(sections)) << "and its name";
}
