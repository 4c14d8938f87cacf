// The layer library's test environment (see layers_env.h).
#include "layers_env.h"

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

void LayerTest::SetUp()
{
    DataSetTest::SetUp();
    LoadSymbols();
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
