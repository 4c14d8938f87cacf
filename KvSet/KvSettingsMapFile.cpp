// Loading and saving whole maps.  The map file is the map folder, the map
// name and ".mpi": two header lines, the bounds block and one settings block
// per layer behind a line "$ LAYER <title with _ for blanks>".  The older
// form is the folder "<name>$" in the map folder, holding the bounds file
// "<name>.bnd" and one settings file per layer; an old map is converted to a
// map file the first time it is opened, and its folder is removed.
#include "KvSettingsManager.h"
#include "KvSettingsManager_p.h"

#include "KvSettingKeys.h"
#include "KvSettingsReader_p.h"
#include "KvSettings.h"
#include "KvUtRegistry.h"

#include "kvfs.h"
#include "kvmsgbox.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <sys/stat.h>

namespace {

bool FolderExists(const std::string& folder)
{
    return kvfs::IsFolder(kvfs::NativePath(folder));
}

std::string Underscored(std::string title)
{
    for (char& c : title)
        if (c == ' ')
            c = '_';
    return title;
}

} // namespace

int CreateFolderLevel(const std::string& folder)
{
    if (FolderExists(folder) || kvfs::MakeFolder(kvfs::NativePath(folder)) == 0 || errno == EEXIST)
        return 0;
    return errno;
}

std::string WriteCause(const std::string& folder, int made, const std::string& error)
{
    if (made == 0)
        return error;
    std::string shown = kvfs::NativePath(folder);
    while (shown.size() > 1 && shown.back() == '/')
        shown.pop_back();
    return "cannot make the folder " + shown + ": " + std::strerror(made);
}


namespace {

// The words of a line's rest, split at blanks.
std::vector<std::string> Words(const std::string& rest)
{
    std::istringstream in(rest);
    std::vector<std::string> words;
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

// The two header lines of a map file: "$ APP <program>" and "$ VERSION
// <number>".  Neither is needed to read the rest: one that is not what it
// should be is named, and the reading goes on.
void ReadMapHeader(CKvSettingsLines& lines)
{
    std::string dollar, rest;
    if (!lines.Next(dollar, rest))
        return;
    std::vector<std::string> words = Words(rest);
    if (dollar != "$" || words.size() != 2 || words[0] != "APP")
        lines.Fail("it is no map file's first line (\"$ APP <program>\")");
    if (!lines.Next(dollar, rest))
        return;
    words = Words(rest);
    double version = 0.0;
    if (dollar != "$" || words.size() != 2 || words[0] != "VERSION" ||
        !CKvSettingsReader::RealNumber(words[1], version))
        lines.Fail("it is no map file's version line (\"$ VERSION <number>\")");
}

// What a map file with lines that do not read says.
const char* const kMapHeading = "Error reading settings file! These lines of the map's settings do not read:";

// Passes over the lines up to the next layer line, which is read next.
void SkipToLayerLine(CKvSettingsText& text)
{
    std::string line;
    while (text.Next(line))
        if (CKvSettingsReader::IsLayerLine(line)) {
            text.Again();
            return;
        }
}

thread_local CKvSettingsManager::QuietMessages* t_pQuiet = nullptr;
// How many messages the settings said on this thread: a read that said one
// met damage.
thread_local unsigned long t_nSaid = 0;
thread_local std::string t_strLastSaid;
thread_local std::string t_strLastRefused;

// The refusal of the last save of each map's older form (by its bounds
// file) this program made, while no later save of it went through.
std::mutex g_refusedLock;
std::map<std::string, std::string> g_refusedSaves;

} // namespace

CKvSettingsManager::QuietMessages::QuietMessages()
    : m_pOuter(t_pQuiet)
{
    t_pQuiet = this;
}

CKvSettingsManager::QuietMessages::~QuietMessages()
{
    t_pQuiet = m_pOuter;
}

std::string CKvSettingsManager::QuietMessages::First() const
{
    if (m_texts.empty())
        return std::string();
    const std::string& text = m_texts.front();
    const size_t start = text.find_first_not_of(" \n");
    const size_t end = text.find_last_not_of(" \n");
    return start == std::string::npos ? std::string() : text.substr(start, end - start + 1);
}

std::string KvSetWriteErrorText(const std::string& file, const std::string& cause)
{
    return "Can't write to settings file " + file + (cause.empty() ? "" : ": " + cause);
}

void KvSetWriteRefused(const std::string& file, const std::string& cause)
{
    t_strLastRefused = file + (cause.empty() ? "" : ": " + cause);
    KvSetShowMessage(KvSetWriteErrorText(file, cause));
}

std::string KvSetOpenErrorText(const std::string& file, const std::string& cause)
{
    return "Can't open settings file " + file + (cause.empty() ? "" : ": " + cause) + ".\nSettings not read.";
}

unsigned long CKvSettingsManager::S_MessagesSaid()
{
    return t_nSaid;
}

std::string CKvSettingsManager::S_LastMessage()
{
    return t_strLastSaid;
}

void KvSetShowMessage(const std::string& text)
{
    ++t_nSaid;
    t_strLastSaid = text;
    if (t_pQuiet) {
        t_pQuiet->Add(text);
        return;
    }
    KvShowMessage(text.c_str(), nullptr, KV_MB_OK);
}

std::string CKvSettingsManager::MapFilePath()
{
    return m_strPathName + "\\" + GetMapName() + ".mpi";
}

std::string CKvSettingsManager::OldFormFolder()
{
    return m_strPathName + GetMapName() + "$";
}

std::string CKvSettingsManager::BoundsFilePath()
{
    return OldFormFolder() + "/" + GetMapName() + ".bnd";
}

bool CKvSettingsManager::CheckMapName()
{
    if (IsValidMapName(GetMapName()))
        return true;
    KvSetShowMessage(InvalidMapNameText(GetMapName()));
    return false;
}

int CKvSettingsManager::GetCurrentLayer(std::string title)
{
    for (auto& [layer, store] : m_mapLayers)
        if (store && Underscored(store->GetLayerString()) == title)
            return layer;
    return -1;
}

bool CKvSettingsManager::SaveNewSettings(bool forVersion5)
{
    if (!CheckMapName())
        return false;
    const int made = CreateFolderLevel(m_strPathName);
    ChangeMapName(GetMapName());
    const std::string file = MapFilePath();
    std::ostringstream out;
    out << "$ APP TAMBRIN_PC" << '\n';
    out << "$ VERSION " << (forVersion5 ? 5.0 : 5.1) << '\n';
    SaveNewBounds(out, forVersion5);
    for (auto& [layer, store] : m_mapLayers) {
        if (!store || layer < 1 || layer > 99)
            continue;
        out << "$ LAYER " << Underscored(store->GetLayerString()) << '\n';
        store->WriteSettingsFile(out, forVersion5);
    }
    std::string error, kept;
    const std::string native = kvfs::NativePath(file);
    // the file said damaged when it was read is kept beside the new one
    const std::string damaged = native == m_strDamagedFile ? m_strDamagedStamp : std::string();
    if (m_pFileSet)
        m_pFileSet->KeepDamaged(native, damaged);
    kvfs::AtomicFile written(native);
    const bool saved = written.Write(out.str()) &&
                       (m_pFileSet ? m_pFileSet->Take(written)
                                   : kvfs::KeepDamaged(native, damaged, kept, error) && written.Commit());
    if (!saved) {
        if (error.empty())
            error = m_pFileSet && written.Error().empty() ? m_pFileSet->Error() : written.Error();
        KvSetWriteRefused(native, WriteCause(m_strPathName, made, error));
        return false;
    }
    if (!kept.empty())
        KvSetShowMessage(kvfs::DamagedKeptText(native, kept));
    return true;
}

bool CKvSettingsManager::S_CheckMapFile(const std::string& path, std::string& error)
{
    QuietMessages quiet;
    CKvSettingsManager scratch{Scratch{}};
    const std::string native = kvfs::NativePath(path);
    const size_t slash = native.rfind('/');
    const std::string file = slash == std::string::npos ? native : native.substr(slash + 1);
    scratch.m_strPathName = slash == std::string::npos ? std::string() : native.substr(0, slash + 1);
    scratch.SetMapName(file.size() > 4 ? file.substr(0, file.size() - 4) : file);
    const bool read = scratch.ReadNewSettings();
    error = quiet.First();
    if (!read && error.empty())
        error = "Can't read the settings file " + native;
    return error.empty();
}

bool CKvSettingsManager::ReadNewSettings()
{
    if (!CheckMapName())
        return false;
    ChangeMapName(GetMapName());
    const std::string file = kvfs::NativePath(MapFilePath());
    std::string bytes;
    int error = 0;
    if (!kvfs::ReadFile(file, bytes, &error)) {
        KvSetShowMessage("Can't read the settings file " + file +
                         (error == ENOENT ? std::string() : std::string(": ") + std::strerror(error)));
        return false;
    }
    std::istringstream in(bytes);
    // A line that does not read (in the header, the bounds or a layer's
    // block) is named and the rest is read; the map opens with what was read.
    const std::string stamp = kvfs::StampOf(file);
    CKvSettingsText text(in, file);
    CKvSettingsLines lines(text);
    ReadMapHeader(lines);
    lines.InBounds(true);
    ReadBoundsBlock(lines);
    lines.InBounds(false);

    std::vector<int> read;
    for (;;) {
        // "$ LAYER <title>", or the end of the file
        std::string dollar, rest;
        if (!lines.Next(dollar, rest))
            break;
        const std::vector<std::string> words = Words(rest);
        if (dollar != "$" || words.size() != 2 || words[0] != "LAYER") {
            lines.Fail("it is no layer line (\"$ LAYER <title>\"): the lines up to the next layer line are "
                       "passed over");
            SkipToLayerLine(text);
            continue;
        }
        const std::string& title = words[1];
        const int layer = GetCurrentLayer(title);
        if (layer < 0) {
            CKvSettings skipped;
            skipped.ReadBlock(text, std::string(), 0.0, true);
            continue;
        }
        read.push_back(layer);
        ResetDefaults(static_cast<E_Layer>(layer));
        CKvSettings* store = GetLayerSettings(static_cast<E_Layer>(layer));
        store->ReadBlock(text, "##BLANK##", 0.0, true);
        store->SetBoolean(KVS_SET_DEFAULT_TEMPLATE_DS, true);
    }
    for (auto& [layer, store] : m_mapLayers)
        if (store && std::find(read.begin(), read.end(), layer) == read.end())
            ResetDefaults(static_cast<E_Layer>(layer));
    text.Say(kMapHeading);
    if (text.Damaged()) {
        m_strDamagedFile = file;
        m_strDamagedStamp = stamp;
    } else if (m_strDamagedFile == file) {
        m_strDamagedFile.clear();
    }
    return true;
}

bool CKvSettingsManager::WriteBounds(std::string& error)
{
    std::ostringstream out;
    SaveNewBounds(out, false);
    return kvfs::WriteFileAtomic(kvfs::NativePath(BoundsFilePath()), out.str(), &error);
}

bool CKvSettingsManager::ReadBounds(int* said)
{
    const std::string file = kvfs::NativePath(BoundsFilePath());
    std::string bytes;
    int error = 0;
    if (!kvfs::ReadFile(file, bytes, &error)) {
        if (said)
            *said = error;
        if (error != ENOENT && error != ENOTDIR)
            KvSetShowMessage("Can't read the settings file " + file + ": " + std::strerror(error));
        return false;
    }
    std::istringstream in(bytes);
    CKvSettingsText text(in, file);
    CKvSettingsLines lines(text);
    lines.InBounds(true);
    ReadBoundsBlock(lines);
    text.Say(kMapHeading);
    return true;
}

// Removes the older form's folder "<name>$" of the current map, with what it
// holds.  Only that folder, a direct child of the map folder named after a
// checked map name, is ever removed; links inside are removed, not followed.
bool CKvSettingsManager::IsOldFormRemovable()
{
    struct stat st;
    return IsValidMapName(GetMapName()) && kvfs::LinkStatOf(kvfs::NativePath(OldFormFolder()), st) == 0 &&
           S_ISDIR(st.st_mode);
}

bool CKvSettingsManager::RemoveOldFormFolder()
{
    std::error_code error;
    const std::string folder = kvfs::NativePath(OldFormFolder());
    if (IsOldFormRemovable())
        kvfs::RemoveTree(folder, error);
    else
        error = std::make_error_code(std::errc::not_a_directory);
    if (error || kvfs::Exists(folder)) {
        KvSetShowMessage("can't delete file.");
        return false;
    }
    return true;
}

bool CKvSettingsManager::LoadMap(bool mapFile)
{
    // no map folder without a work folder, as the start said
    if (m_strPathName.empty() || !CheckMapName())
        return false;
    ChangeMapName(GetMapName());
    if (!mapFile) {
        int error = 0;
        if (!ReadBounds(&error)) {
            // a refusal other than a missing file was said by the read
            if (!m_bIGIS && (error == ENOENT || error == ENOTDIR))
                KvSetShowMessage(KvSetOpenErrorText(kvfs::NativePath(BoundsFilePath()), std::strerror(error)));
            return false;
        }
        for (auto& [layer, store] : m_mapLayers) {
            if (!store)
                continue;
            ResetDefaults(static_cast<E_Layer>(layer));
            store->ReadSettings(true);
        }
        return true;
    }
    // An older form that did not read whole stays beside the map file made
    // of it, until a save of the map replaces it.
    const unsigned long said = t_nSaid;
    if (ReadBounds()) {
        LoadMap(false);
        if (!SaveNewSettings(false))
            return false;
        if (t_nSaid == said && !RemoveOldFormFolder())
            return false;
    }
    return ReadNewSettings();
}

bool CKvSettingsManager::LoadDamagedMap()
{
    ResetDefaults(static_cast<E_Layer>(L_ALL_LAYERS));
    QuietMessages quiet;
    return LoadMap(true);
}

bool CKvSettingsManager::SaveMap(bool mapFile, bool forVersion5)
{
    if (m_strPathName.empty()) {
        KvSetShowMessage(CKvUtRegistry::S_WorkFolderNotSet());
        return false;
    }
    if (!CheckMapName())
        return false;
    if (mapFile) {
        ChangeMapName(GetMapName());
        // An older-form folder of this name is replaced by the map file (the
        // bounds held now are the ones saved), and removed only once the file
        // is in place: a save that fails keeps it.
        const bool older = kvfs::Exists(kvfs::NativePath(BoundsFilePath()));
        if (older && !IsOldFormRemovable()) {
            KvSetShowMessage("can't delete file.");
            return false;
        }
        if (older && m_pFileSet)
            m_pFileSet->RemoveFolder(kvfs::NativePath(OldFormFolder()));
        if (!SaveNewSettings(forVersion5))
            return false;
        return !older || m_pFileSet || RemoveOldFormFolder();
    }
    ChangeMapName(GetMapName());
    const std::string bounds = kvfs::NativePath(BoundsFilePath());
    t_strLastRefused.clear();
    const bool saved = SaveOldForm();
    std::lock_guard<std::mutex> lock(g_refusedLock);
    if (saved)
        g_refusedSaves.erase(bounds);
    else if (!t_strLastRefused.empty())
        g_refusedSaves[bounds] = t_strLastRefused;
    return saved;
}

bool CKvSettingsManager::SaveOldForm()
{
    const int madeMap = CreateFolderLevel(m_strPathName);
    const int made = CreateFolderLevel(OldFormFolder());
    std::string error;
    if (!WriteBounds(error)) {
        const std::string cause = madeMap != 0 ? WriteCause(m_strPathName, madeMap, error)
                                               : WriteCause(OldFormFolder(), made, error);
        KvSetWriteRefused(kvfs::NativePath(BoundsFilePath()), cause);
        return false;
    }
    // the first store that cannot be written (a full disk) ends the save,
    // said once rather than for every layer
    for (auto& [layer, store] : m_mapLayers)
        if (store && layer >= 1 && layer <= 99 && !store->WriteSettings())
            return false;
    return true;
}

bool CKvSettingsManager::OldFormSaved()
{
    return IsValidMapName(GetMapName()) && kvfs::Exists(kvfs::NativePath(BoundsFilePath()));
}

std::string CKvSettingsManager::RefusedSave()
{
    std::lock_guard<std::mutex> lock(g_refusedLock);
    const auto it = g_refusedSaves.find(kvfs::NativePath(BoundsFilePath()));
    return it == g_refusedSaves.end() ? std::string() : it->second;
}

bool CKvSettingsManager::SaveMapAs(const std::string& folder, const std::string& name, bool mapFile,
                                   bool forVersion5)
{
    SetPathName(folder);
    SetMapName(name);
    return SaveMap(mapFile, forVersion5);
}
