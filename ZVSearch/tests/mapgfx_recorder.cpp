// A lease-map window for the search module's tests: the entries the module
// binds by name, each recording its call; the datasets it hands out and
// whether its settings files read are set by the test through RecorderMapgfx*.
#include <map>
#include <string>
#include <vector>

#define RECORDER_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

struct RecorderState
{
    std::vector<std::string> calls;
    std::map<int, std::string> datasets;    // layer -> first dataset
    std::map<int, std::string> multi;       // layer -> all datasets
    std::map<int, std::string> written;     // layer -> dataset set by the module
    std::map<int, std::string> flags;       // which -> flag row
    int loadResult = 1;
    std::string lastPost;
    std::vector<std::string> lastLeases;
    std::string joined;
};

RecorderState& State()
{
    static RecorderState state;
    return state;
}

} // namespace

RECORDER_EXPORT void RecorderMapgfxReset()
{
    State() = RecorderState();
}
RECORDER_EXPORT void RecorderMapgfxSetDataset(int layer, const char* text)
{
    State().datasets[layer] = text;
}
RECORDER_EXPORT void RecorderMapgfxSetMulti(int layer, const char* text)
{
    State().multi[layer] = text;
}
RECORDER_EXPORT void RecorderMapgfxSetLoadResult(int result)
{
    State().loadResult = result;
}
// The calls so far, one a line.
RECORDER_EXPORT const char* RecorderMapgfxCalls()
{
    State().joined.clear();
    for (const std::string& c : State().calls)
        State().joined += c + "\n";
    return State().joined.c_str();
}
RECORDER_EXPORT const char* RecorderMapgfxWritten(int layer)
{
    auto it = State().written.find(layer);
    return it == State().written.end() ? nullptr : it->second.c_str();
}
RECORDER_EXPORT const char* RecorderMapgfxLastStatement()
{
    return State().lastPost.c_str();
}

RECORDER_EXPORT void SetOraUID(const char* user)
{
    State().calls.push_back(std::string("SetOraUID ") + user);
}
RECORDER_EXPORT void SetOraPassword(const char*)
{
    State().calls.push_back("SetOraPassword");
}
RECORDER_EXPORT void SetOraDatabase(const char* database)
{
    State().calls.push_back(std::string("SetOraDatabase ") + database);
}
RECORDER_EXPORT int grpLoadDataset()
{
    State().calls.push_back("grpLoadDataset");
    return 1;
}
RECORDER_EXPORT int GuiLoadSettings(int type)
{
    State().calls.push_back("GuiLoadSettings " + std::to_string(type));
    return State().loadResult;
}
RECORDER_EXPORT int GuiSaveSettingsToFile(int type)
{
    State().calls.push_back("GuiSaveSettingsToFile " + std::to_string(type));
    return 1;
}
RECORDER_EXPORT char* GuiGetDatasetStr(int layer, int index)
{
    auto it = State().datasets.find(layer);
    if (index != 0 || it == State().datasets.end())
        return nullptr;
    return it->second.data();
}
RECORDER_EXPORT void GuiSetDatasetStr(int layer, const char* name, int index)
{
    if (index == 0)
        State().written[layer] = name;
}
RECORDER_EXPORT const char* _GetMulDatasetStr(int layer)
{
    auto it = State().multi.find(layer);
    return it == State().multi.end() ? nullptr : it->second.c_str();
}
RECORDER_EXPORT const char* GuiGetCheckboxStat(int which)
{
    auto it = State().flags.find(which);
    return it == State().flags.end() ? "0000" : it->second.c_str();
}
RECORDER_EXPORT unsigned GuiSetCheckboxStat(int which, const char* flags)
{
    if (flags)
        State().flags[which] = flags;
    return 1;
}
RECORDER_EXPORT void DoMultiPostLeaseMap(const char* user, const char*, const char* connect, int mode, const char* text,
                                     const char* owner, const char* statement, int colour, int textColour,
                                     const char* title, std::vector<std::string>* leases, bool noBid)
{
    State().lastPost = statement;
    State().lastLeases = leases ? *leases : std::vector<std::string>();
    State().calls.push_back(std::string("DoMultiPostLeaseMap ") + user + " " + connect + " " + std::to_string(mode) +
                            " [" + text + "] " + owner + " " + std::to_string(colour) + " " +
                            std::to_string(textColour) + " [" + title + "] " +
                            std::to_string(State().lastLeases.size()) + " " + (noBid ? "nobid" : "bid"));
}

// The report option dialog, in the same recorder: "1" turns every flag on, an
// answer of null stands for Cancel.
namespace {
bool g_recorderDialogCancels = false;
std::string g_recorderDialogResult;
} // namespace

RECORDER_EXPORT void RecorderOptionsCancel(int cancel)
{
    g_recorderDialogCancels = cancel != 0;
}

RECORDER_EXPORT const char* OpenSettingsDialog(const char* flags, int type)
{
    State().calls.push_back(std::string("OpenSettingsDialog ") + flags + " " + std::to_string(type));
    if (g_recorderDialogCancels)
        return nullptr;
    g_recorderDialogResult = std::string(std::string(flags).size(), '1');
    return g_recorderDialogResult.c_str();
}
