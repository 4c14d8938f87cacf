// CKvLayerInfo, user culture descriptions: the built-in descriptions
// (culture identifier -> key), and the DXF layer-name file that pairs each
// culture identifier with a description of the user's choice:
//
//   # USER-DEFINED LAYER DESCRIPTIONS            (four comment lines)
//   ## Tick Marks (TM)                           (one heading per layer)
//   C_CULT_TICK_XY_EDGE<blanks to 40>TM_XY_EDGE<blanks to 26>
//
// A description holds at most 26 characters; a longer one read from the
// file is cut to 22 after a warning.
#include "KvLayerInfo.h"

#include "kvfs.h"
#include "kvmsgbox.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>

std::map<std::string, std::string> CKvLayerInfo::m_mapKvCultDesc;
bool CKvLayerInfo::m_bPopKvCultDesc = false;
std::map<std::string, std::string> CKvLayerInfo::m_mapUserCultDesc;
std::map<std::string, std::string>::const_iterator CKvLayerInfo::m_CMapIdxPos;

namespace {

constexpr size_t kMaxDescription = 26;
constexpr size_t kCutDescription = 22;
constexpr int kIdentifierColumn = 40;

const char* const kHeader[] = {
    "# USER-DEFINED LAYER DESCRIPTIONS",
    "# LAYER NAME (1ST COLUMN) - LAYER DESCRIPTION (2ND COLUMN)",
    "# LAYER DESCRIPTIONS MUST BE 26 CHARACTERS OR LESS",
    "# THE LAYER NAMES (1ST COLUMN) SHOULD NOT BE MODIFIED",
};

void WarnTooLong(const std::string& description)
{
    const std::string text = "Warning! '" + description + "' is longer than 26 letters!";
    KvShowMessage(text.c_str(), nullptr, KV_MB_OK);
}

std::string Trimmed(const std::string& text)
{
    const char* const space = " \t\r\n\f\v";
    const size_t first = text.find_first_not_of(space);
    if (first == std::string::npos)
        return "";
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

// The rest of the current line, without a carriage return before its end.
std::string RestOfLine(std::istream& in)
{
    std::string rest;
    std::getline(in, rest);
    if (!rest.empty() && rest.back() == '\r')
        rest.pop_back();
    return rest;
}

std::string PaddedLine(const std::string& identifier, const std::string& description)
{
    std::string line = identifier;
    line.resize(std::max(line.size(), static_cast<size_t>(kIdentifierColumn)), ' ');
    line += description;
    line.resize(std::max(line.size(), static_cast<size_t>(kIdentifierColumn) + kMaxDescription), ' ');
    return line + '\n';
}

// Every culture of the layer's fill list, then of its other list.
std::vector<int> DescribedCultures(E_Layer layer)
{
    std::vector<int> cultures = CKvLayerInfo::S_GetLayerCultures(layer, true, true);
    const std::vector<int> lines = CKvLayerInfo::S_GetLayerCultures(layer, false, true);
    cultures.insert(cultures.end(), lines.begin(), lines.end());
    return cultures;
}

} // namespace

void CKvLayerInfo::S_PopulateKvCultDesc()
{
    m_mapKvCultDesc.clear();
    m_CMapIdxPos = m_mapKvCultDesc.end();
    for (int layer : S_PopulateLayers()) {
        for (int culture : DescribedCultures(static_cast<E_Layer>(layer))) {
            const std::string key = GetCultureTitle(static_cast<KVCulture>(culture), false);
            if (key != "XX")
                m_mapKvCultDesc[GetCultureTitle(static_cast<KVCulture>(culture), true)] = key;
        }
    }
}

void CKvLayerInfo::S_LoadUserCultDesc(std::string path)
{
    if (!m_bPopKvCultDesc) {
        S_PopulateKvCultDesc();
        m_bPopKvCultDesc = true;
    }

    kvfs::InFile in(kvfs::NativePath(path));
    std::string name;
    while (in && in >> name) {
        if (name[0] == '#') {
            in.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
            continue;
        }
        std::string description = RestOfLine(in);
        if (description.empty())
            description = RestOfLine(in);
        description = Trimmed(description);
        if (description.size() > kMaxDescription) {
            WarnTooLong(description);
            description.resize(kCutDescription);
        }
        m_mapUserCultDesc[name] = description;
    }

    // (a file that is there but did not read whole is not rewritten from
    // what was read)
    if (in.Error() && (in.is_open() || (in.Error() != ENOENT && in.Error() != ENOTDIR))) {
        const std::string text = "The culture descriptions could not be read: cannot read " +
                                 kvfs::NativePath(path) + ": " + std::strerror(in.Error());
        KvShowMessage(text.c_str(), nullptr, KV_MB_OK);
        return;
    }
    if (m_mapKvCultDesc.size() <= m_mapUserCultDesc.size())
        return;
    S_UpdateUserDescFile(path);
    std::string identifier, key;
    for (bool more = S_GetFirstCMapIdxValue(identifier, key); more; more = S_GetNextCMapIdxValue(identifier, key)) {
        if (m_mapUserCultDesc.count(identifier))
            continue;
        if (key.size() > kMaxDescription)
            key.resize(kCutDescription);
        m_mapUserCultDesc[identifier] = key;
    }
}

std::string CKvLayerInfo::S_GetUserCultTitle(KVCulture culture)
{
    const auto it = m_mapUserCultDesc.find(GetCultureTitle(culture, true));
    return it == m_mapUserCultDesc.end() ? "XX" : it->second;
}

void CKvLayerInfo::S_UpdateUserDescFile(std::string path)
{
    kvfs::AtomicFile file(kvfs::NativePath(path), false);
    // (one that cannot be opened is left without a message)
    if (!file.IsOpen())
        return;
    std::string text;
    for (const char* line : kHeader)
        text += std::string(line) + '\n';
    for (int number : S_PopulateLayers()) {
        const E_Layer layer = static_cast<E_Layer>(number);
        const std::string code = GetLayerAbbr(layer);
        text += "## " + GetLayerTitle(layer) + " (" + code + ")\n";
        for (int culture : DescribedCultures(layer)) {
            const std::string key = GetCultureTitle(static_cast<KVCulture>(culture), false);
            if (key == "XX")
                continue;
            const std::string identifier = GetCultureTitle(static_cast<KVCulture>(culture), true);
            const auto user = m_mapUserCultDesc.find(identifier);
            const std::string description = user != m_mapUserCultDesc.end() ? user->second : code + "_" + key;
            if (description.size() > kMaxDescription)
                WarnTooLong(description);
            text += PaddedLine(identifier, description);
        }
    }
    if (!file.Write(text) || !file.Commit()) {
        const std::string said = "The culture descriptions could not be kept: cannot write " +
                                 kvfs::NativePath(path) + ": " + file.Error();
        KvShowMessage(said.c_str(), nullptr, KV_MB_OK);
    }
}

bool CKvLayerInfo::S_GetFirstCMapIdxValue(std::string& identifier, std::string& key)
{
    m_CMapIdxPos = m_mapKvCultDesc.begin();
    return S_GetNextCMapIdxValue(identifier, key);
}

bool CKvLayerInfo::S_GetNextCMapIdxValue(std::string& identifier, std::string& key)
{
    if (m_CMapIdxPos == m_mapKvCultDesc.end())
        return false;
    identifier = m_CMapIdxPos->first;
    key = m_CMapIdxPos->second;
    ++m_CMapIdxPos;
    return true;
}
