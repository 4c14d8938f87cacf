// The converters' test environment (converters_env.h).
#include "converters_env.h"

#include "KvDbUtil.h"
#include "KvSettings.h"
#include "KvUtRegistry.h"
#include "kvfs.h"

#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

namespace convtest
{

std::vector<std::string> Lines(const fs::path& path, bool* crlf)
{
    std::ifstream in(path, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    std::vector<std::string> lines;
    bool ends = true;
    size_t at = 0;
    while (at < text.size()) {
        const size_t lf = text.find('\n', at);
        if (lf == std::string::npos) {
            lines.push_back(text.substr(at));
            ends = false;
            break;
        }
        if (lf == at || text[lf - 1] != '\r') {
            ends = false;
            lines.push_back(text.substr(at, lf - at));
        } else {
            lines.push_back(text.substr(at, lf - 1 - at));
        }
        at = lf + 1;
    }
    if (crlf)
        *crlf = ends;
    return lines;
}

std::string Columns(const std::string& line, size_t first, size_t last)
{
    if (first == 0 || first > line.size())
        return std::string();
    return line.substr(first - 1, last - first + 1);
}

double NumberAt(const std::string& line, size_t first, size_t last)
{
    return std::strtod(Columns(line, first, last).c_str(), nullptr);
}

std::unique_ptr<CKvDbWellItem> Well(const std::string& id)
{
    auto well = std::make_unique<CKvDbWellItem>();
    well->SetItemID(id);
    well->SetWellID(id);
    well->SetOpCode("900");
    well->SetOCSNum("OCS-G 1234");
    well->SetRefNum("00123");
    well->SetWellType("gas");
    well->SetMD(12345.9);
    well->SetTVD(9000.0);
    well->SetDE(80.0);
    well->SetSurfAreacode("17709");
    well->SetBottAreacode("17709");
    well->SetSurfBlock("330");
    well->SetBottBlock("331");
    well->SetBottBext("A");
    well->SetWellName("A001BP00");
    well->SetWellNum("A001");
    well->SetSpudDate("03/14/1995");
    well->SetDiziDate("06/30/1995");
    well->SetFieldName("EUGENE ISLAND 330");
    well->SetPropMD(15000.0);
    well->SetPropTVD(14000.0);
    well->SetSurfPtLL(CKvDispPoint(29.0, -91.0, 0.0, true));
    well->SetBottPtLL(CKvDispPoint(29.01, -91.02, 0.0, true));
    return well;
}

std::unique_ptr<CKvDbAPDItem> Apd(const std::string& id)
{
    auto apd = std::make_unique<CKvDbAPDItem>();
    apd->SetItemID(id);
    apd->SetWellID(id);
    apd->SetWellName("B002");
    apd->SetCompanyCode("900");
    apd->SetSurfBlock("330");
    apd->SetSurfExt("");
    apd->SetBottBlock("45");
    apd->SetBottExt("B");
    apd->SetBottLease("G12345");
    apd->AddPoint(29.0, -91.0, true);
    return apd;
}

std::vector<std::unique_ptr<CKvDbWellItem>> Wells(int n)
{
    std::vector<std::unique_ptr<CKvDbWellItem>> wells;
    for (int i = 0; i < n; ++i)
        wells.push_back(Well(std::to_string(177094010000LL + i)));
    return wells;
}

CKvDbDirectionalItem* AddSurvey(CKvDbWellItem& well, int index, const std::vector<CKvDispPoint>& offsets,
                                const std::vector<double>& md, const std::vector<double>& tvd)
{
    auto* survey = new CKvDbDirectionalItem(well.GetSurfPointLL(), well.GetBottPointLL());
    survey->SetAPINum(well.GetWellID());
    survey->SetIndex(index);
    survey->SetDE(well.GetDE());
    for (const CKvDispPoint& p : offsets)
        survey->AddPoint(p.GetX(), p.GetY(), true);
    for (double d : md)
        survey->AddMD(d);
    for (double d : tvd) {
        survey->AddTVD(d);
        survey->AddSubSea(d - well.GetDE());
        survey->AddIncAngle(10.0);
        survey->AddDriftQuad("SE");
        survey->AddAziQuadAngle(44.5);
    }
    well.AddSubItem(survey, L_WELL_DIRECTIONALS);
    return survey;
}

namespace
{

fs::path TemplateFolder()
{
    const std::string home =
        CKvUtRegistry::GetRegistry(CKvUtRegistry::S_GetHomePath(), CKvUtRegistry::S_GetHomeKey(), false);
    return kvfs::NativePath(kvfs::JoinPath(home, "Template"));
}

} // namespace

namespace
{

// The tables the test changed, with what they held before (none: missing).
std::map<std::string, std::optional<std::string>> g_changedTemplates;

void KeepTemplate(const std::string& name)
{
    if (g_changedTemplates.count(name))
        return;
    std::optional<std::string> before;
    if (std::ifstream in{TemplateFolder() / name, std::ios::binary}) {
        std::ostringstream text;
        text << in.rdbuf();
        before = text.str();
    }
    g_changedTemplates.emplace(name, std::move(before));
}

void RestoreTemplates()
{
    for (const auto& [name, before] : g_changedTemplates) {
        if (before)
            std::ofstream(TemplateFolder() / name, std::ios::binary) << *before;
        else
            fs::remove(TemplateFolder() / name);
    }
    g_changedTemplates.clear();
}

} // namespace

void WriteTemplate(const std::string& name, const std::string& text)
{
    KeepTemplate(name);
    fs::create_directories(TemplateFolder());
    std::ofstream(TemplateFolder() / name, std::ios::binary) << text;
}

void RemoveTemplate(const std::string& name)
{
    KeepTemplate(name);
    fs::remove(TemplateFolder() / name);
}

void ConvTest::SetUp()
{
    std::error_code ignored;
    ShapeTest::SetUp();
    std::string error;
    ASSERT_TRUE(AddOperators(error)) << error;
    // Operators whose names are 14 and 15 characters long, read again from
    // the table (the operator cache emptied), and an area whose
    // abbreviation has one character (the area caches are read once per
    // process: the test that looks it up runs in a process of its own).
    ASSERT_TRUE(Execute({"delete from TAMBRIN.GULF_MEXICO_OPERATORS where code in (902, 903)",
                         "insert into TAMBRIN.GULF_MEXICO_OPERATORS (code, operator, db_name, map_name, short_name) "
                         "values (902, 'FOURTEEN LETTE', 'FOURTEEN LETTE', 'FOURTEEN LETTE', 'FL')",
                         "insert into TAMBRIN.GULF_MEXICO_OPERATORS (code, operator, db_name, map_name, short_name) "
                         "values (903, 'FIFTEEN LETTERS', 'FIFTEEN LETTERS', 'FIFTEEN LETTERS', 'FT')",
                         "delete from TAMBRIN.GULF_MEXICO_CONNAM2 where stcode = '17799'",
                         "insert into TAMBRIN.GULF_MEXICO_CONNAM2 values ('17799', 'SHORT ABBREVIATION', 'S', 3)"},
                        error))
        << error;
    CKvDbUtil reset; // empties the operator and status caches
    Layer(L_WELLS).SetString("Post#1\\USET#0\\DATASET", "GULF_MEXICO");
    Layer(L_APDS);
    Layer(L_2D_SHOTPOINTS);
    // No posted or clipped lists of earlier tests.
    for (const auto& entry : fs::directory_iterator(WorkFolder() / "Temp", ignored))
        if (entry.path().extension() == ".ptm" || entry.path().extension() == ".ctm")
            fs::remove(entry.path());
}

void ConvTest::TearDown()
{
    RestoreTemplates();
    ShapeTest::TearDown();
}

void ConvTest::Use(CKvConverter& converter)
{
    converter.SetSettingsMgr(&m_manager);
    converter.SetMapBoundPtr(&m_bounds);
    converter.SetMapMame("Gulf");
    converter.SetExportFolder(m_folder.string());
    m_active = &converter;
}

bool ConvTest::Drive(E_Layer layer, const std::vector<Post>& posts)
{
    CKvConverter& converter = *m_active;
    m_para.SetSettings(m_manager.GetLayerSettings(layer));
    std::vector<int> open;
    auto stop = [&] {
        for (auto level = open.rbegin(); level != open.rend(); ++level)
            converter.Close(*level, 0, 0);
        return false;
    };
    if (!converter.Open(4, layer, 0))
        return false;
    open.push_back(4);
    for (size_t p = 0; p < posts.size(); ++p) {
        const int post = static_cast<int>(p) + 1;
        if (!converter.Open(2, static_cast<int>(posts.size()), post))
            return stop();
        open.push_back(2);
        for (size_t u = 0; u < posts[p].size(); ++u) {
            const int uset = static_cast<int>(u);
            m_para.SetPost(post);
            m_para.SetUSet(uset);
            m_para.SetStrPost("Post#" + std::to_string(post));
            m_para.SetStrUSet("USET#" + std::to_string(uset));
            if (!converter.Open(3, static_cast<int>(posts[p].size()), uset))
                return stop();
            open.push_back(3);
            if (!converter.Open(1, 0, 0))
                return stop();
            for (CKvDataItem* item : posts[p][u]) {
                item->SetDataPara(&m_para);
                converter.Convert(item);
            }
            open.pop_back();
            if (!converter.Close(3, 0, 0))
                return stop();
        }
        open.pop_back();
        if (!converter.Close(2, 0, 0))
            return stop();
    }
    open.pop_back();
    return converter.Close(4, 0, 0);
}

void ConvTest::ExpectWriteErrorLeavesNothing(E_Layer layer, const std::vector<CKvDataItem*>& items,
                                             const std::string& logged, unsigned long limit)
{
    {
        FileSizeLimit small(limit);
        EXPECT_FALSE(Drive(layer, {{items}}));
    }
    EXPECT_TRUE(Logged(logged)) << logged;
    EXPECT_EQ(Files(), std::vector<std::string>{});
}

bool ConvTest::Logged(const std::string& start) const
{
    for (const std::string& line : LogLines())
        if (line.rfind(start, 0) == 0)
            return true;
    return false;
}

void ConvTest::PostSurveys(const std::vector<std::string>& ids, int uset)
{
    const fs::path temp = WorkFolder() / "Temp";
    fs::create_directories(temp);
    layertest::WriteIdFile(temp / ("WDPost#1USET#" + std::to_string(uset) + ".ptm"), ids);
}

} // namespace convtest
