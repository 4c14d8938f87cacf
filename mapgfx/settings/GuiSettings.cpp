// The lease-map settings records: defaults, checks, the settings files and
// the dataset list file.  A settings file that does not read is said with
// its file and the place in it, the window keeps its defaults, and the file
// is kept beside the one that replaces it.
#include "mapgfx_settings.h"
#include "GuiSettings_p.h"

#include "KvUtRegistry.h"
#include "RapidBar.h"
#include "kvfs.h"
#include "kvmsgbox.h"
#include "ora_ident.h"

#include <cerrno>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <memory>
#include <set>
#include <sstream>

namespace mapgfx {

static_assert(sizeof(GuiSettingsHeader) == 24);
static_assert(sizeof(GuiLayerSettings) == 960);
static_assert(sizeof(GuiReportFormats) == 28);
static_assert(sizeof(GuiMapSizes) == 100);
static_assert(sizeof(GuiCgmSettings) == 32);
static_assert(sizeof(GuiDatasetLayer) == 33080);
static_assert(offsetof(GuiDatasetLayer, colors) == 30068);
static_assert(offsetof(GuiDatasetLayer, special) == 31068);
static_assert(sizeof(GuiCheckboxStates) == 20);

namespace {

GuiSettingsRecords g_records;
GuiLayerSettings g_snapshot;
std::string g_user;
std::string g_owner;
std::string g_waterDepth;
int g_entryKind = 1;
int g_windowMode = 0;
int g_listFlags[17];

const char* const kKindNames[kDatasetKinds] = {
    "WELL", "WELL_DIRS", "WELL_PROD", "WELL_CMP", "WELL_PLT", "LEASE", "LESSEE", "LEASE_OPT",
    "LEASE_PROD", "LEASE_BID", "PIPELINE", "WELL_LOG", "WELL_TOPS", "WELL_VELOCITY", "SHOT2D", "SHOT3D"};

// Settings records are handled as one block of bytes.
std::size_t RecordSizes[] = {sizeof(GuiSettingsHeader), sizeof(GuiLayerSettings), sizeof(GuiReportFormats),
                             sizeof(GuiMapSizes), sizeof(GuiCgmSettings), sizeof(GuiDatasetLayer) * kDatasetKinds,
                             sizeof(GuiCheckboxStates)};
const char* const kRecordNames[] = {"header", "layer settings", "report formats", "map sizes", "CGM settings",
                                    "dataset", "report options"};

// Where the records begin in the file.
constexpr std::size_t kLayersAt = sizeof(GuiSettingsHeader);
constexpr std::size_t kFormatsAt = kLayersAt + sizeof(GuiLayerSettings);
constexpr std::size_t kSizesAt = kFormatsAt + sizeof(GuiReportFormats);
constexpr std::size_t kDatasetsAt = kSizesAt + sizeof(GuiMapSizes) + sizeof(GuiCgmSettings);

// A value of the file that is not one its place can hold.
std::string OutOfRange(std::size_t at, const char* record, long long value, int lowest, int highest)
{
    return "the value " + std::to_string(value) + " at byte " + std::to_string(at) + " (its " + record +
           " record) is not " +
           (lowest == highest ? std::to_string(lowest)
                              : "one of " + std::to_string(lowest) + " to " + std::to_string(highest));
}

// The file damaged when it was read, with its stamp then, and the files
// (with their stamps) already said: a window that loads its settings at
// every activation says a damaged file once.
std::string g_damagedFile;
std::string g_damagedStamp;
std::set<std::string> g_said;
// A work folder that is not set is said once while it stays so, for the
// same window.
bool g_noWorkFolderSaid = false;

void* RecordAt(GuiSettingsRecords& r, int i)
{
    void* at[] = {&r.header, &r.layers, &r.formats, &r.sizes, &r.cgm, r.datasets, &r.checkboxes};
    return at[i];
}

template <std::size_t N>
void Terminate(char (&text)[N])
{
    text[N - 1] = '\0';
}

// Cuts every fixed text of the records to its field.
void TerminateTexts(GuiSettingsRecords& r)
{
    Terminate(r.header.name);
    for (GuiDatasetLayer& d : r.datasets) {
        Terminate(d.title);
        for (int i = 0; i < kMaxDatasets; ++i) {
            Terminate(d.names[i]);
            Terminate(d.owners[i]);
            Terminate(d.selectedNames[i]);
        }
    }
    Terminate(r.checkboxes.fullLease);
    Terminate(r.checkboxes.allReport);
}

// The colour at `offset` of the layer settings is 0 to `highest`; else why not.
std::string ColorFault(const GuiLayerSettings& l, int offset, int highest)
{
    const short c = LayerShort(l, offset);
    return c >= 0 && c <= highest ? std::string() : OutOfRange(kLayersAt + offset, "layer settings", c, 0, highest);
}

} // namespace

void Warn(const std::string& text)
{
    KvShowMessage(text.c_str(), "Warning", KV_MB_OK | KV_MB_ICONWARNING);
}

GuiSettingsRecords& GuiRecords() { return g_records; }
GuiLayerSettings& GuiSnapshot() { return g_snapshot; }

void GuiSetUserName(const std::string& user) { g_user = user; }
const std::string& GuiUserName() { return g_user; }
void GuiSetEntryKind(int kind) { g_entryKind = kind; }
int GuiEntryKind() { return g_entryKind; }
void GuiSetWindowMode(int mode) { g_windowMode = mode; }
int GuiWindowMode() { return g_windowMode; }
void GuiSetTableOwner(const std::string& owner) { g_owner = owner; }
const std::string& GuiTableOwner() { return g_owner; }
void GuiSetWaterDepthDataset(const std::string& text) { g_waterDepth = text; }
const std::string& GuiWaterDepthDataset() { return g_waterDepth; }
int GuiListFlag(int index) { return index >= 0 && index < 17 ? g_listFlags[index] : 0; }
void GuiSetListFlag(int index, int value)
{
    if (index >= 0 && index < 17)
        g_listFlags[index] = value;
}

int LayerInt(const GuiLayerSettings& l, int offset)
{
    std::int32_t v;
    std::memcpy(&v, l.bytes + offset, sizeof v);
    return v;
}

short LayerShort(const GuiLayerSettings& l, int offset)
{
    std::int16_t v;
    std::memcpy(&v, l.bytes + offset, sizeof v);
    return v;
}

void SetLayerInt(GuiLayerSettings& l, int offset, int value)
{
    const std::int32_t v = value;
    std::memcpy(l.bytes + offset, &v, sizeof v);
}

void SetLayerShort(GuiLayerSettings& l, int offset, short value)
{
    const std::int16_t v = value;
    std::memcpy(l.bytes + offset, &v, sizeof v);
}

int GuiKindIndex(int code) { return code >= 11 && code <= 26 ? code - 11 : -1; }
int GuiKindCode(int index) { return index >= 0 && index < kDatasetKinds ? index + 11 : -1; }
const char* GuiKindName(int index) { return index >= 0 && index < kDatasetKinds ? kKindNames[index] : nullptr; }
int GuiKindByName(const char* name)
{
    if (!name)
        return -1;
    for (int i = 0; i < kDatasetKinds; ++i)
        if (std::strcmp(name, kKindNames[i]) == 0)
            return i;
    return -1;
}

void GuiSetDefaultSettings()
{
    GuiSettingsRecords& r = g_records;
    std::memset(r.header.name, 0, sizeof r.header.name);
    std::strcpy(r.header.name, "tambrin_report");
    r.header.version = 5.2f;

    GuiLayerSettings& l = r.layers;
    struct IntDefault
    {
        int offset, value;
    };
    static const IntDefault ints[] = {
        {0, 1},   {4, 1},   {8, 1},   {12, 1},  {16, 1},  {20, 1},  {24, 1},  {28, 1},  {32, 1},  {40, 0},
        {56, 1},  {60, 1},  {64, 1},  {68, 1},  {72, 1},  {80, 0},  {84, 1},  {92, 0},  {96, 1},  {104, 0},
        {108, 1}, {116, 0}, {120, 1}, {124, 1}, {128, 1}, {132, 1}, {136, 0}, {148, 1}, {156, 0}, {160, 1},
        {164, 1}, {172, 1}, {176, 1}, {180, 0}, {196, 0}, {200, 0}, {208, 0}, {212, 0}, {216, 0}, {220, 0},
        {224, 0}, {228, 1}, {340, 0}, {500, 0}, {660, 0}, {900, 0}, {956, 0}};
    for (const IntDefault& d : ints)
        SetLayerInt(l, d.offset, d.value);
    for (int i = 0; i < 6; ++i) {
        SetLayerInt(l, 348 + 4 * i, 0);
        SetLayerInt(l, 508 + 4 * i, 0);
        SetLayerInt(l, 668 + 4 * i, 0);
    }
    static const IntDefault shorts[] = {{36, 6},  {76, 6},  {88, 6},  {100, 7}, {112, 5}, {140, 6},
                                        {142, 5}, {144, 7}, {152, 5}, {184, 7}, {186, 6}, {190, 6},
                                        {192, 4}, {194, 2}, {232, 5}, {768, 2}};
    for (const IntDefault& d : shorts)
        SetLayerShort(l, d.offset, static_cast<short>(d.value));
    const short outlineColors[6] = {6, 3, 5, 4, 2, 6};
    for (int i = 0; i < 6; ++i)
        SetLayerShort(l, 772 + 2 * i, outlineColors[i]);
    GuiClearRedraw();
    // The window applies the drawing switches of the defaults when it draws.

    for (GuiDatasetLayer& d : r.datasets)
        d.selected = -1;

    std::memset(&r.sizes, 0, sizeof r.sizes);
    r.sizes.value[1] = 3;
    const int sizes[3] = {3, 5, 9};
    for (int i = 0; i < 3; ++i) {
        r.sizes.value[2 + i] = sizes[i];
        r.sizes.value[12 + i] = sizes[i];
    }
    const std::int32_t formats[7] = {2, 2, 1, 4, 1, 1, 1};
    std::memcpy(r.formats.format, formats, sizeof formats);
    const std::int32_t cgm[8] = {1000, 36, 1, 0, 1, 1, 1, 0};
    std::memcpy(r.cgm.value, cgm, sizeof cgm);
    std::memset(&r.checkboxes, 0, sizeof r.checkboxes);
    std::strcpy(r.checkboxes.fullLease, "11111111Y");
    std::strcpy(r.checkboxes.allReport, "1111111");
}

bool GuiCheckHeader(const GuiSettingsRecords& r)
{
    return std::strncmp(r.header.name, "tambrin_report", sizeof r.header.name) == 0 &&
           std::fabs(static_cast<double>(r.header.version) - 5.2) < 0.001;
}

bool GuiCheckContents(const GuiSettingsRecords& r)
{
    return GuiContentsFault(r).empty();
}

std::string GuiContentsFault(const GuiSettingsRecords& r)
{
    const GuiLayerSettings& l = r.layers;
    for (const int offset : {36, 112})
        if (std::string fault = ColorFault(l, offset, 8); !fault.empty())
            return fault;
    for (const int offset : {76, 100, 140, 142, 144, 152, 184, 186, 190, 192})
        if (std::string fault = ColorFault(l, offset, 7); !fault.empty())
            return fault;

    const std::int32_t* s = r.sizes.value;
    const auto size = [s](int i, int lowest, int highest) {
        return s[i] >= lowest && s[i] <= highest
                   ? std::string()
                   : OutOfRange(kSizesAt + 4 * static_cast<std::size_t>(i), "map sizes", s[i], lowest, highest);
    };
    for (const auto& [i, highest] : {std::pair{0, 3}, std::pair{1, 4}})
        if (std::string fault = size(i, 0, highest); !fault.empty())
            return fault;
    if (s[1] == 4) {
        const int fixed[3] = {3, 5, 9};
        for (int i = 0; i < 3; ++i)
            for (const int at : {2 + i, 12 + i})
                if (std::string fault = size(at, fixed[i], fixed[i]); !fault.empty())
                    return fault;
        for (const int at : {5, 15})
            if (std::string fault = size(at, 1, 50); !fault.empty())
                return fault;
    }
    for (const auto& [i, highest] : {std::pair{23, 7}, std::pair{24, 9}})
        if (std::string fault = size(i, 0, highest); !fault.empty())
            return fault;

    const int formatCounts[6] = {4, 5, 2, 7, 2, 2};
    for (int i = 0; i < 6; ++i)
        if (r.formats.format[i] < 0 || r.formats.format[i] >= formatCounts[i])
            return OutOfRange(kFormatsAt + 4 * static_cast<std::size_t>(i), "report formats", r.formats.format[i], 0,
                              formatCounts[i] - 1);

    // Counts beyond the fixed slots would read past them.
    for (int k = 0; k < kDatasetKinds; ++k) {
        const GuiDatasetLayer& d = r.datasets[k];
        const std::size_t at = kDatasetsAt + static_cast<std::size_t>(k) * sizeof(GuiDatasetLayer);
        if (d.available < 0 || d.available > kMaxDatasets)
            return OutOfRange(at + offsetof(GuiDatasetLayer, available), "dataset", d.available, 0, kMaxDatasets);
        if (d.selected < 0 || d.selected > kMaxDatasets)
            return OutOfRange(at + offsetof(GuiDatasetLayer, selected), "dataset", d.selected, 0, kMaxDatasets);
    }
    return std::string();
}

bool GuiCheckDatasetSelection(const GuiSettingsRecords& r)
{
    for (const GuiDatasetLayer& d : r.datasets) {
        if (d.selected < 0 || d.selected > kMaxDatasets || d.available < 0 || d.available > kMaxDatasets)
            return false;
        for (int i = 0; i < d.selected; ++i) {
            if (FindAvailable(d, d.selectedNames[i]) < 0 || d.colors[i] < 0 || d.colors[i] > 7)
                return false;
        }
    }
    return true;
}

int FindAvailable(const GuiDatasetLayer& d, const char* name)
{
    const int count = std::min<int>(std::max<int>(d.available, 0), kMaxDatasets);
    for (int i = 0; i < count; ++i)
        if (std::strncmp(d.names[i], name, kNameSlot) == 0)
            return i;
    return -1;
}

void GuiResetDatasetSelection()
{
    for (GuiDatasetLayer& d : g_records.datasets) {
        d.colorsChanged = d.selectionChanged = d.specialChanged = 0;
        if (d.available <= 0) {
            d.selected = 0;
            d.selectedNames[0][0] = '\0';
        } else {
            d.selected = 1;
            std::memcpy(d.selectedNames[0], d.names[0], kNameSlot);
            d.colors[0] = 6;
        }
    }
}

namespace {

// The words of a dataset list in turn: `kind(k)` for a kind's label,
// `dataset(owner, name)` for a dataset.  A word that is neither is left out,
// its line named in `unread` (once a line, with the file and the word).
template <class Kind, class Dataset>
void EachDatasetWord(const std::string& text, const std::string& native, std::vector<std::string>* unread,
                     Kind kind, Dataset dataset)
{
    std::istringstream in(text);
    std::string word;
    long lineNumber = 0, namedLine = 0;
    std::istringstream words;
    for (;;) {
        if (!(words >> word)) {
            std::string line;
            if (!std::getline(in, line))
                break;
            ++lineNumber;
            words.clear();
            words.str(line);
            continue;
        }
        if (const int k = GuiKindByName(word.substr(0, word.find(':')).c_str()); k >= 0) {
            kind(k);
            continue;
        }
        // Departs from the end of the reading at such a word: it is left
        // out, its line named (once), and the words after it are read.
        const std::size_t dot = word.find('.');
        if (dot == std::string::npos || dot + 1 == word.size()) {
            if (unread && lineNumber != namedLine)
                unread->push_back(kvfs::LineNotReadText(
                    native, lineNumber, kvfs::QuotedValue(word) + " is no dataset (\"<owner>.<name>\")"));
            namedLine = lineNumber;
            continue;
        }
        dataset(word.substr(0, dot), word.substr(dot + 1));
    }
}

} // namespace

std::vector<std::string> GuiDatasetListUnread(const std::string& text, const std::string& path)
{
    std::vector<std::string> unread;
    EachDatasetWord(text, kvfs::NativePath(path), &unread, [](int) {}, [](const std::string&, const std::string&) {});
    return unread;
}

bool GuiReadDatasetFile(const std::string& path, std::vector<std::string>* unread, int* error)
{
    const std::string native = kvfs::NativePath(path);
    std::string text;
    if (!kvfs::ReadFile(native, text)) {
        if (error)
            *error = errno;
        return false;
    }
    GuiDatasetLayer* kinds = g_records.datasets;
    for (int k = 0; k < kDatasetKinds; ++k)
        kinds[k].available = 0;
    int current = 0;
    const auto kind = [&](int k) {
        current = k;
        kinds[current].available = 0;
    };
    const auto dataset = [&](const std::string& owner, const std::string& name) {
        GuiDatasetLayer& d = kinds[current];
        if (d.available >= kMaxDatasets) {
            Warn("Too many datasets. Only " + std::to_string(kMaxDatasets) + " used.");
            return;
        }
        // A name or owner longer than its slot would name another dataset
        // once cut: the word is left out.
        if (owner.size() >= kNameSlot || name.size() >= kNameSlot)
            return;
        std::memset(d.owners[d.available], 0, kNameSlot);
        std::memset(d.names[d.available], 0, kNameSlot);
        std::memcpy(d.owners[d.available], owner.data(), owner.size());
        std::memcpy(d.names[d.available], name.data(), name.size());
        ++d.available;
    };
    EachDatasetWord(text, native, unread, kind, dataset);
    for (int k = 0; k < kDatasetKinds; ++k) {
        GuiDatasetLayer& d = kinds[k];
        const char* first = k == 1 ? "UQI" : "GULF_MEXICO";
        bool swapped = false;
        for (int i = 0; i < d.available; ++i) {
            char* name = d.names[i];
            for (std::size_t n = std::strlen(name); n > 0 && name[n - 1] == ' '; --n)
                name[n - 1] = '\0';
            if (!swapped && std::strcmp(name, first) == 0) {
                swapped = true;
                if (i > 0) {
                    std::swap(d.names[0], d.names[i]);
                    std::swap(d.owners[0], d.owners[i]);
                }
            }
        }
    }
    return true;
}

std::string GuiWorkFolder()
{
    char folder[4096] = "";
    if (GrpGetRegistryKey("SOFTWARE\\KVI", "WORK_DIR", folder, sizeof folder) != 0)
        return std::string();
    return folder;
}

bool GuiUserNameUsable(const std::string& user)
{
    // The user name becomes a file name: a plain Oracle name only.
    return kvora::IsPlainIdentifier(user);
}

std::string GuiSettingsPath(int type)
{
    const std::string work = GuiWorkFolder();
    if (work.empty() || !GuiUserNameUsable(g_user))
        return std::string();
    const char* ext = (type == 1 || type == 3) ? ".set" : ".ini";
    return kvfs::NativePath(work + "\\SETTINGS\\" + g_user + ext);
}

std::string GuiSerialize(const GuiSettingsRecords& r)
{
    std::string bytes;
    bytes.reserve(kSettingsFileSize);
    GuiSettingsRecords& m = const_cast<GuiSettingsRecords&>(r);
    for (int i = 0; i < 7; ++i)
        bytes.append(static_cast<const char*>(RecordAt(m, i)), RecordSizes[i]);
    return bytes;
}

bool GuiDeserialize(const std::string& bytes, GuiSettingsRecords& r)
{
    // Records are taken whole, up to the first that the bytes cut short.
    std::size_t at = 0;
    bool complete = true;
    for (int i = 0; i < 7 && complete; ++i) {
        if (bytes.size() < at + RecordSizes[i]) {
            complete = false;
            break;
        }
        std::memcpy(RecordAt(r, i), bytes.data() + at, RecordSizes[i]);
        at += RecordSizes[i];
    }
    TerminateTexts(r);
    return complete;
}

std::string GuiCutFault(std::size_t size)
{
    std::size_t at = 0;
    for (int i = 0; i < 7; ++i) {
        if (size < at + RecordSizes[i])
            return "it ends at byte " + std::to_string(size) + ", inside its " + kRecordNames[i] + " record (bytes " +
                   std::to_string(at) + " to " + std::to_string(at + RecordSizes[i] - 1) + ")";
        at += RecordSizes[i];
    }
    return std::string();
}

namespace {

// The list of datasets: what keeps it from being read is said once while
// the file stays as it is (every load reads it).
void ReadDatasetList(const std::string& list)
{
    std::vector<std::string> unread;
    int error = 0;
    std::string said;
    if (!GuiReadDatasetFile(list, &unread, &error))
        said = error == ENOENT ? std::string("Dataset file not found, program won't run correctly. Call Korvane.")
                               : "The dataset list " + list + " cannot be read: " + std::strerror(error) +
                                     ".\nThe program may not run correctly.";
    else if (!unread.empty())
        said = "The dataset list " + list + " has words that are no dataset; they are left out:\n" +
               kvfs::LinesNotReadText(unread);
    const std::string key = "datasets\n" + list + "\n";
    if (said.empty()) {
        // read whole: what comes wrong later is said again
        for (auto it = g_said.lower_bound(key); it != g_said.end() && it->rfind(key, 0) == 0;)
            it = g_said.erase(it);
    } else if (g_said.insert(key + kvfs::StampOf(list)).second) {
        Warn(said);
    }
}

} // namespace

namespace {

// What keeps a settings file's bytes from being read whole (`fault`: the
// records do not read, the defaults are taken; `longer`: more bytes than
// the records, which are taken), the records read into `r`.
struct ReadFault
{
    std::string fault;
    std::string longer;
    bool defaults = false;
    bool any() const { return !fault.empty() || !longer.empty(); }
};

ReadFault FaultOf(const std::string& bytes, GuiSettingsRecords& r)
{
    ReadFault f;
    if (!GuiDeserialize(bytes, r)) {
        f.fault = GuiCutFault(bytes.size());
        f.defaults = true;
    } else if (!GuiCheckHeader(r)) {
        f.fault = "its first 24 bytes are no lease map settings header (\"tambrin_report\", version 5.2)";
        f.defaults = true;
    } else {
        f.fault = GuiContentsFault(r);
        f.defaults = !f.fault.empty();
    }
    // More than the records (a line written into the file, say): the records
    // at its start are taken, as a read of the records takes them.
    if (!f.defaults && bytes.size() > kSettingsFileSize)
        f.longer = "it is " + std::to_string(bytes.size()) + " bytes long, " +
                   std::to_string(bytes.size() - kSettingsFileSize) + " more than its seven records (" +
                   std::to_string(kSettingsFileSize) + " bytes)";
    return f;
}

std::string FaultText(const std::string& path, const ReadFault& f)
{
    return "The lease map settings file " + path + " could not be read" + (f.longer.empty() ? "" : " whole") + ": " +
           (f.longer.empty() ? f.fault : f.longer) + ".";
}

} // namespace

bool GuiLoadFrom(const std::string& path)
{
    std::string bytes;
    ReadFault f;
    const std::string stamp = kvfs::StampOf(path);
    // A short read leaves the records read so far, as a partial read would.
    if (!kvfs::ReadFile(path, bytes)) {
        // no file yet: the defaults, and nothing to say
        if (errno != ENOENT)
            f.fault = std::string("it cannot be read: ") + std::strerror(errno);
        f.defaults = true;
    } else {
        f = FaultOf(bytes, g_records);
    }
    const bool defaults = f.defaults;
    if (defaults)
        GuiSetDefaultSettings();
    // Departs from the silent defaults of such a file: it is said, and kept
    // when a save replaces it.
    if (f.any()) {
        g_damagedFile = path;
        g_damagedStamp = stamp;
        if (g_said.insert(path + "\n" + stamp).second)
            Warn(FaultText(path, f) + (f.longer.empty() ? "\nThe lease map keeps its default settings."
                                                        : "\nThe lease map takes its settings from the records at its start."));
    } else if (g_damagedFile == path) {
        g_damagedFile.clear();
    }
    // The window applies the layer switches to its drawing after a load.
    const std::string work = GuiWorkFolder();
    if (work.empty())
        Warn(CKvUtRegistry::S_WorkFolderNotSet());
    else
        ReadDatasetList(kvfs::NativePath(work + "\\Settings\\dataset.itx"));
    if (defaults || (g_entryKind == 1 && !GuiCheckDatasetSelection(g_records)))
        GuiResetDatasetSelection();
    return true;
}

static void (*&SaveNotice())()
{
    static void (*notice)() = nullptr;
    return notice;
}

void GuiSetSaveNotice(void (*notice)()) { SaveNotice() = notice; }

bool GuiSaveTo(const std::string& path)
{
    const std::string folder = std::filesystem::path(path).parent_path().string();
    if (std::error_code ec; !kvfs::MakeFolders(folder, ec)) {
        Warn("Error in writting settings file " + path + ".\n" + kvfs::FolderNotMade(folder, ec) + ".");
        return false;
    }
    // Written through a temporary and renamed: a failed write keeps the old
    // file, and a file that could not be read is kept beside the new one.
    std::string kept, error, unread;
    // A file this program did not read (another's, or one changed since it
    // read it) that does not read whole, or not at all, is kept beside the
    // new one too.
    std::string bytes;
    int failed = 0;
    if (path != g_damagedFile && (kvfs::ReadFile(path, bytes, &failed) || failed != ENOENT)) {
        const std::string stamp = kvfs::StampOf(path);
        const auto scratch = std::make_unique<GuiSettingsRecords>();
        ReadFault f;
        if (failed)
            f.fault = std::string("it cannot be read: ") + std::strerror(failed);
        else
            f = FaultOf(bytes, *scratch);
        if (f.any()) {
            g_damagedFile = path;
            g_damagedStamp = stamp;
            unread = FaultText(path, f) + "\n";
        }
    }
    if (path == g_damagedFile && !kvfs::KeepDamaged(path, g_damagedStamp, kept, error)) {
        Warn("Error in writting settings file " + path + ": " + error + ".");
        return false;
    }
    if (!kvfs::WriteFileAtomic(path, GuiSerialize(g_records), &error)) {
        Warn("Error in writting settings file " + path + "." + (error.empty() ? "" : "\n" + error));
        return false;
    }
    if (path == g_damagedFile)
        g_damagedFile.clear();
    if (!kept.empty())
        Warn(unread.empty() ? kvfs::DamagedKeptText(path, kept)
                            : unread + "This save replaced it, and keeps it as " + kept + ".");
    if (SaveNotice())
        SaveNotice()();
    return true;
}

} // namespace mapgfx

using namespace mapgfx;

extern "C" int GuiLoadSettings(int type)
{
    // Departs from "Can't read registry key, setting file can't be read." at
    // every read: the missing work folder is said as the other readers say it, once.
    if (GuiWorkFolder().empty()) {
        if (!g_noWorkFolderSaid)
            Warn(CKvUtRegistry::S_WorkFolderNotSet());
        g_noWorkFolderSaid = true;
        return 0;
    }
    g_noWorkFolderSaid = false;
    if (type != 2 && type != 3) {
        Warn("Invalid reading mode, can't read settings!");
        return 0;
    }
    const std::string path = GuiSettingsPath(type);
    if (path.empty()) {
        // Refused: the user name would lead the file elsewhere.
        Warn("Invalid user name, setting file can't be read.");
        return 0;
    }
    return GuiLoadFrom(path) ? 1 : 0;
}

extern "C" int GuiSaveSettingsToFile(int type)
{
    // Departs from "Can't read registry key. setting can't be written.": the
    // missing work folder is said as the other writers say it.
    if (GuiWorkFolder().empty()) {
        Warn(CKvUtRegistry::S_WorkFolderNotSet());
        return 0;
    }
    if (type != 0 && type != 1)
        return 0;
    const std::string path = GuiSettingsPath(type);
    if (path.empty()) {
        // Refused: the user name would lead the file elsewhere.
        Warn("Invalid user name, setting can't be written.");
        return 0;
    }
    return GuiSaveTo(path) ? 1 : 0;
}
