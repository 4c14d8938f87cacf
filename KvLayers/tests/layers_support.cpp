// The layer library's test environment (see layers_env.h).
#include "layers_env.h"

#include "KvDataPara.h"
#include "KvDbLeaseItem.h"
#include "KvDispGroup.h"
#include "KvDispPolyLine.h"
#include "KvDispSymbols.h"
#include "KvUtRegistry.h"
#include "kvfs.h"
#include "kvmessagebox.h"

#include <cstdlib>
#include <sstream>

namespace layertest
{

RecordingMap::RecordingMap(CKvMapBounds* bounds) : map(nullptr)
{
    map.SetUseWaitCursor(false);
    map.SetMapBoundPtr(bounds);
    map.SetScissors(new CKvDispMapClipper);
    map.SetContext(&context);
}

RecordingMap::~RecordingMap()
{
    map.SetContext(nullptr);
}

std::vector<T_KV_RECORDED> RecordingMap::Drawn(E_Layer layer, const std::string& kind, int post, int uset,
                                               int culture) const
{
    std::vector<T_KV_RECORDED> out;
    for (const T_KV_RECORDED& r : context.records) {
        if (r.kind == kind && r.layer == layer && (post < 0 || r.post == post) && (uset < 0 || r.userSet == uset) &&
            (culture < 0 || r.culture == culture))
            out.push_back(r);
    }
    return out;
}

int RecordingMap::Draws() const
{
    int opened = 0;
    for (const T_KV_RECORDED& r : context.records)
        opened += r.kind == "open" ? 1 : 0;
    return opened;
}

namespace
{

// The standard symbol files, from the staged product home into the test
// installation's home, loaded once.
void LoadSymbols()
{
    static bool loaded = false;
    if (loaded)
        return;
    loaded = true;
    const fs::path home = kvfs::NativePath(
        CKvUtRegistry::GetRegistry(CKvUtRegistry::S_GetHomePath(), CKvUtRegistry::S_GetHomeKey(), false));
    const fs::path staged = fs::path(std::getenv("TAMBRIN_BINARY_DIR")) / "template";
    for (const char* file : {"welsym.tab", "shotsym.tab", "master.sym", "symmap.tab"})
        fs::copy_file(staged / file, home / "template" / file, fs::copy_options::overwrite_existing);
    kvui::MessageCapture boxes;
    CKvDispSymbols first;
}

} // namespace

namespace
{

CKvDispPolyLine* Probe(const std::string& id)
{
    auto* line = new CKvDispPolyLine({CKvDispPoint(0, 0, 0, true), CKvDispPoint(1, 1, 0, true)});
    line->SetColor(1, 0);
    line->SetLineWidth(1, 0);
    line->SetLineType(1, 0);
    line->SetID(id);
    return line;
}

} // namespace

void ProbeMap::Add(E_Layer layer, int post, int uset, const std::vector<int>& cultures)
{
    for (int value : cultures) {
        const int culture = value > 65535 ? value >> 16 : value;
        CKvDisplayItem* item;
        if (value > 65535) {
            auto* group = new CKvDispGroup;
            for (int member = 1; member <= 6; ++member)
                group->AddPrimitive(member, Probe("m" + std::to_string(member)));
            item = group;
        } else {
            item = Probe("plain");
        }
        map.AddItem(item, layer, post, uset, static_cast<KVCulture>(culture), false);
    }
}

std::map<int, ProbeMap::Look> ProbeMap::Looks(E_Layer layer, int post, int uset)
{
    Forget();
    map.Draw(layer, post, uset, C_CULT_ALL_TEXT, false);
    std::map<int, Look> looks;
    for (const T_KV_RECORDED& r : Drawn(layer, "polyline", post, uset)) {
        const int value = r.id == "plain" ? r.culture : (r.culture << 16) + std::atoi(r.id.c_str() + 1);
        looks[value] = {r.colour, r.width, r.type, true};
    }
    return looks;
}

void LayerTest::SetUp()
{
    DataSetTest::SetUp();
    LoadSymbols();
    // No lease labels yet: the registers the lease layer fills for the wells
    // and the lease items' OCS operators start empty.
    CKvDataPara::LeOCSNameSet.clear();
    CKvDataPara::LeOpCodeSet.clear();
    CKvDbLeaseItem::S_ClearOCSOperMap();
}

std::vector<std::string> LayerTest::LogLines() const
{
    std::vector<std::string> lines;
    std::istringstream in(LogText());
    std::string line;
    while (std::getline(in, line)) {
        if (line != " ")
            lines.push_back(line);
    }
    return lines;
}

int LayerTest::LogCount(const std::string& text, bool timeStamp) const
{
    int count = 0;
    for (const std::string& line : LogLines()) {
        if (timeStamp ? line.rfind(text + " - At:", 0) == 0 : line == text)
            ++count;
    }
    return count;
}

void LayerTest::Layout(const std::vector<std::pair<std::string, std::vector<std::string>>>& posts)
{
    std::vector<std::string> keys;
    for (const auto& [post, usets] : posts) {
        keys.push_back(post);
        m_settings.SetVecString(post + "\\USET_LIST", usets);
    }
    m_settings.SetVecString("POST_LIST", keys);
}

} // namespace layertest
