// The item library's test environment and helpers (see dbitem_env.h).
#include "dbitem_env.h"

#include "KvDbInfo.h"
#include "KvDbLeaseItem.h"
#include "KvDispSymbols.h"
#include "KvDispText.h"
#include "KvLog.h"
#include "KvLogFile.h"
#include "KvUtRegistry.h"
#include "kvesql.h"
#include "kvfs.h"
#include "kvmessagebox.h"
#include "kvregistry.h"
#include "kvschema.h"
#include "ora_admin.h"
#include "ora_home.h"

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <unistd.h>

namespace itemtest {

namespace {

const char* const kKey = "SOFTWARE\\KORVANE\\TAMBRIN";

fs::path g_root;
std::unique_ptr<CKvLogFile> g_logFile;

fs::path SourceHome()
{
    const char* source = std::getenv("TAMBRIN_SOURCE_DIR");
    return fs::path(source ? source : ".") / "home";
}

void RunSql(kvora::esql::Context& ctx, const std::vector<std::string>& statements)
{
    for (const std::string& sql : statements)
        ctx.ExecuteImmediate(sql);
    ctx.Commit(false);
}

void MakeDatabase()
{
    kvora::SetOracleHome((g_root / "home" / "oracle").string());
    std::string message;
    ASSERT_TRUE(kvora::CreateService("TEST", "test", message)) << message;
    ASSERT_TRUE(kvora::CreateUser("TEST", "TAMBRIN", "tambrin", message)) << message;
    CKvDbInfo login("TAMBRIN", "tambrin", "TEST");
    login.Set11gDB(false);

    kvora::esql::Context ctx;
    ctx.Connect("TAMBRIN", "tambrin", "TEST");
    kvschema::Outcome outcome;
    std::string error;
    ASSERT_TRUE(kvschema::CreateOwnerTables(ctx, "TAMBRIN", outcome, error)) << error;
    ASSERT_TRUE(kvschema::CreateDataset(ctx, "TAMBRIN", "GULF_MEXICO", {"areas", "operators", "directional"},
                                        outcome, error))
        << error;
    ASSERT_TRUE(kvschema::CreateDataset(ctx, "TAMBRIN", "UQI", {"directional"}, outcome, error)) << error;
    ASSERT_TRUE(kvschema::CreateDataset(ctx, "TAMBRIN", "MYCO", {"operators"}, outcome, error)) << error;
    const std::string operators = "insert into GULF_MEXICO_OPERATORS (CODE, OPERATOR, DB_NAME, MAP_NAME, SHORT_NAME) ";
    RunSql(ctx, {
                    "insert into GULF_MEXICO_CONNAM2 values ('17707', 'EUGENE ISLAND', 'EI', 3)",
                    "insert into GULF_MEXICO_CONNAM2 values ('60812', 'GARDEN BANKS', 'GB', 1615)",
                    operators + "values (100, 'SHELL', 'SHELL OFFSHORE INC', 'SHELL OFF', 'SHELL')",
                    operators + "values (200, 'CHEVRON', 'CHEVRON U S A INC', 'CHEVRON USA', 'CHEVRON')",
                    operators + "values (300, 'TEXACO', 'TEXACO E AND P INC', 'TEXACO EP', 'TEXACO')",
                    operators + "values (400, 'WALTER', 'WALTER OIL AND GAS CORP', 'WALTER O&G', 'WALTER OIL G')",
                    "insert into MYCO_OPERATORS (CODE, OPERATOR, DB_NAME, MAP_NAME, SHORT_NAME) "
                    "values (100, 'SHELL', 'MY SHELL NAME', 'MY SHELL', 'MYSH')",
                });
}

// Loads the standard symbol files once, with nobody to see a box.
void LoadSymbols()
{
    for (const char* file : {"welsym.tab", "shotsym.tab", "master.sym", "symmap.tab"}) {
        fs::create_directories(g_root / "home" / "template");
        fs::copy_file(SourceHome() / "template" / file, g_root / "home" / "template" / file,
                      fs::copy_options::overwrite_existing);
    }
    kvui::MessageCapture boxes;
    CKvDispSymbols first;
}

class ItemEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "kvdbitemXXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        g_root = pattern;
        fs::create_directories(g_root / "home" / "oracle");
        fs::create_directories(g_root / "work");
        kvreg::SetFile((g_root / "registry.ini").string());
        kvreg::SetValue(kKey, "HOME_DIR", (g_root / "home").string());
        kvreg::SetValue(kKey, "WORK_DIR", (g_root / "work").string());
        CKvUtRegistry::S_SetHomePath(kKey);
        CKvUtRegistry::S_SetWorkPath(kKey);
        CKvUtRegistry::S_SetHomeKey("HOME_DIR");
        CKvUtRegistry::S_SetWorkKey("WORK_DIR");
        CKvLog::SetConfigParams("1111 0 500 90 1 REPLACE");
        g_logFile = std::make_unique<CKvLogFile>();
        LoadSymbols();
        MakeDatabase();
    }

    void TearDown() override
    {
        CKvLog::AttachLogFile(nullptr);
        g_logFile.reset();
        kvreg::SetFile("");
        std::error_code ignored;
        fs::remove_all(g_root, ignored);
    }
};

[[maybe_unused]] ::testing::Environment* const g_environment =
    ::testing::AddGlobalTestEnvironment(new ItemEnvironment);

std::vector<std::string> AllLogLines()
{
    std::vector<std::string> lines;
    if (!g_logFile)
        return lines;
    std::istringstream in(ReadAll(kvfs::NativePath(g_logFile->GetFileName())));
    std::string line;
    while (std::getline(in, line))
        if (!line.empty() && line != " ")
            lines.push_back(line);
    return lines;
}

std::string LittleEndian(uint64_t value, int bytes)
{
    std::string out(static_cast<size_t>(bytes), '\0');
    for (int i = 0; i < bytes; ++i)
        out[static_cast<size_t>(i)] = static_cast<char>(value >> (8 * i));
    return out;
}

// The recording context of the tests: it passes the hidden items too,
// notes each primitive's visibility and keeps symbols and circles as one
// entry (without the members the base would expand them into).
class ItemRecorder : public CKvRecordingContext
{
public:
    std::vector<bool> visible;

    bool GetProcessInvisible() override { return true; }
    void DrawText(CKvDispText& text) override
    {
        CKvRecordingContext::DrawText(text);
        Mark(text);
    }
    void DrawPolyLine(CKvDispPolyLine& line) override
    {
        CKvRecordingContext::DrawPolyLine(line);
        Mark(line);
    }
    void DrawPolygon(CKvDispPolygon& polygon) override
    {
        CKvRecordingContext::DrawPolygon(polygon);
        Mark(polygon);
    }
    void DrawSymbol(CKvDispSymbols& symbol) override
    {
        const size_t at = records.size();
        CKvRecordingContext::DrawSymbol(symbol);
        records.resize(at + 1);
        Mark(symbol);
    }
    void DrawCircle(CKvDispCircle& circle) override
    {
        const size_t at = records.size();
        CKvRecordingContext::DrawCircle(circle);
        records.resize(at + 1);
        Mark(circle);
    }

private:
    void Mark(const CKvDisplayItem& item)
    {
        visible.resize(records.size(), true);
        visible.back() = item.GetVisibility();
    }
};

} // namespace

fs::path Root()
{
    return g_root;
}

fs::path TestData(const std::string& name)
{
    const char* data = std::getenv("TAMBRIN_TEST_DATA");
    return fs::path(data ? data : ".") / name;
}

std::string ReadAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::string Hex(const std::string& text)
{
    std::string bytes, digits;
    bool comment = false;
    for (char c : text) {
        if (c == '#')
            comment = true;
        if (c == '\n')
            comment = false;
        if (comment || !std::isxdigit(static_cast<unsigned char>(c)))
            continue;
        digits.push_back(c);
        if (digits.size() == 2) {
            bytes.push_back(static_cast<char>(std::strtol(digits.c_str(), nullptr, 16)));
            digits.clear();
        }
    }
    return bytes;
}

std::string Golden(const std::string& name)
{
    const std::string text = ReadAll(TestData(name));
    EXPECT_FALSE(text.empty()) << "golden file " << name << " not found";
    return Hex(text);
}

std::vector<ProjPoint> ProjPoints()
{
    std::vector<ProjPoint> points;
    std::ifstream in(TestData("proj_grid_points.txt"));
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream row(line);
        ProjPoint p;
        p.line = line;
        EXPECT_TRUE(row >> p.zone >> p.units >> p.lat >> p.lon >> p.x >> p.y >> p.convergence) << line;
        points.push_back(p);
    }
    EXPECT_FALSE(points.empty()) << "proj_grid_points.txt not found";
    return points;
}

std::string I32(int value)
{
    return LittleEndian(static_cast<uint32_t>(value), 4);
}

std::string F64(double value)
{
    uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return LittleEndian(bits, 8);
}

std::string Str(const std::string& text)
{
    return I32(static_cast<int>(text.size())) + text;
}

TempStream::TempStream() : m_file(std::tmpfile()) {}

TempStream::~TempStream()
{
    if (m_file)
        std::fclose(m_file);
}

std::string TempStream::Bytes() const
{
    std::fflush(m_file);
    const long position = std::ftell(m_file);
    std::rewind(m_file);
    std::string bytes;
    char buffer[4096];
    size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, m_file)) > 0)
        bytes.append(buffer, n);
    std::clearerr(m_file);
    std::fseek(m_file, position, SEEK_SET);
    return bytes;
}

void TempStream::Fill(const std::string& bytes)
{
    // The same stream, emptied: paras may hold it already.
    std::fflush(m_file);
    if (::ftruncate(::fileno(m_file), 0) != 0)
        ADD_FAILURE() << "cannot empty the temporary stream";
    std::rewind(m_file);
    std::fwrite(bytes.data(), 1, bytes.size(), m_file);
    std::fflush(m_file);
    std::rewind(m_file);
}

LogMark::LogMark() : m_start(AllLogLines().size()) {}

std::vector<std::string> LogMark::Lines() const
{
    std::vector<std::string> all = AllLogLines();
    return std::vector<std::string>(all.begin() + static_cast<long>(std::min(m_start, all.size())), all.end());
}

size_t LogMark::Count(const std::string& line) const
{
    size_t n = 0;
    for (const std::string& l : Lines())
        n += l == line;
    return n;
}

namespace {

void ClearLeaseRegisters()
{
    CKvDataPara::LeOCSNameSet.clear();
    CKvDataPara::LeOpCodeSet.clear();
    CKvDbLeaseItem::S_ClearOCSOperMap();
}

} // namespace

TestMap::TestMap()
{
    ClearLeaseRegisters();
    map.SetUseWaitCursor(false);
    bounds.SetFeet(true);
    bounds.SetScale(24000);
    bounds.SetPrimeProj(3);
    para.SetDispMap(&map);
    para.SetMapBounds(&bounds);
    para.SetSettings(&settings);
    para.SetPost(1);
    para.SetUSet(0);
    para.SetStrPost("Post#1");
    para.SetStrUSet("USET#0");
    SetClipBox(-1e9, -1e9, 1e9, 1e9);
}

TestMap::~TestMap()
{
    ClearLeaseRegisters();
}

void TestMap::SetClipBox(double xMin, double yMin, double xMax, double yMax)
{
    auto* clipper = new CKvDispMapClipper;
    std::vector<CKvDispPoint> box = {{xMin, yMin, 0, true}, {xMin, yMax, 0, true}, {xMax, yMax, 0, true},
                                     {xMax, yMin, 0, true}, {xMin, yMin, 0, true}};
    clipper->CreateClipperByPassinBound(box);
    map.SetScissors(clipper);
}

std::vector<Drawn> TestMap::Draw(E_Layer layer)
{
    ItemRecorder recorder;
    map.SetContext(&recorder);
    map.Draw(layer, para.GetPost(), para.GetUSet(), static_cast<KVCulture>(CKvDispMap::DISP_ALL_CULTURES), false);
    map.SetContext(nullptr);
    std::vector<Drawn> drawn;
    for (size_t i = 0; i < recorder.records.size(); ++i) {
        const T_KV_RECORDED& r = recorder.records[i];
        if (r.kind == "open" || r.kind == "close" || r.kind == "view" || r.kind == "tag")
            continue;
        drawn.push_back({r, i < recorder.visible.size() ? recorder.visible[i] : true});
    }
    return drawn;
}

std::vector<Drawn> TestMap::Of(int culture, const std::string& kind, E_Layer layer)
{
    std::vector<Drawn> out;
    for (const Drawn& d : Draw(layer))
        if (d.record.culture == culture && (kind.empty() || d.record.kind == kind))
            out.push_back(d);
    return out;
}

std::vector<std::string> TestMap::TextsInOrder(E_Layer layer)
{
    // Pick ids are handed out in order from 10001.
    std::map<unsigned, std::string> byPickId;
    const std::vector<int> cultures = map.GetCultureList(layer, para.GetPost(), para.GetUSet());
    for (unsigned id = CKvDispMap::FIRST_PICK_ID + 1; id < CKvDispMap::FIRST_PICK_ID + 2000; ++id)
        for (int culture : cultures) {
            std::unique_ptr<CKvDisplayItem> item(
                map.GetItem(layer, para.GetPost(), para.GetUSet(), static_cast<KVCulture>(culture), id));
            if (auto* text = dynamic_cast<CKvDispText*>(item.get()); text && text->GetVisibility())
                byPickId[id] = text->GetLabel();
        }
    std::vector<std::string> labels;
    for (const auto& entry : byPickId)
        labels.push_back(entry.second);
    return labels;
}

std::string Labels(const std::vector<Drawn>& drawn)
{
    std::string labels;
    for (const Drawn& d : drawn)
        if (d.record.kind == "text")
            labels += (labels.empty() ? "" : "|") + d.record.label;
    return labels;
}

} // namespace itemtest
