// CKvDbUSetData: the record of one user set of the item store, with its
// spill files and the offsets of its items in them.
#include "KvDbLayerData.h"

#include "KvDataItem.h"
#include "KvDataPara.h"
#include "KvItemStream.h"
#include "KvLog.h"
#include "KvProjectInfo.h"
#include "KvUtRegistry.h"
#include "kvfs.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <string_view>
#include <sys/stat.h>

namespace
{

// Marks the files of a record set aside while its user set is queried again.
const char* const kAsideMark = "~";

// Stream numbers of the well sub-item files ".001" to ".004".
constexpr int kSubStreams[] = {60, 65, 64, 63};

// A project folder name used as part of a file name: one plain component.
bool IsPlainFolderName(const std::string& name)
{
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string::npos &&
           name.find('\0') == std::string::npos;
}

std::string Extension(int subFile)
{
    return ".00" + std::to_string(subFile + 1);
}

} // namespace

std::string CKvDbLayerData::S_NoWorkFolder()
{
    return CKvUtRegistry::S_WorkFolderNotSet();
}

bool CKvDbLayerData::S_DataFolder(CKvProjectInfo* project, std::string& folder, std::string& error)
{
    const std::string work = CKvUtRegistry::S_GetUserWorkFolder();
    if (work.empty()) {
        error = S_NoWorkFolder();
        return false;
    }
    std::string sub = "Temp";
    if (project && project->GetIsZV()) {
        if (!IsPlainFolderName(project->GetProjFolder())) {
            error = "The project folder \"" + project->GetProjFolder() + "\" is not a plain folder name.";
            return false;
        }
        sub = "Data" + project->GetProjFolder();
    }
    folder = kvfs::NativePath(kvfs::JoinPath(work, sub));
    if (kvfs::MakeFolder(folder) != 0 && errno != EEXIST) {
        error = "Can't create the folder " + folder + ": " + std::strerror(errno);
        return false;
    }
    folder += '/';
    return true;
}

CKvDbUSetData::CKvDbUSetData(E_Layer layer, int post, int uset)
    : m_eLayer(layer), m_nPost(post), m_nUSet(uset), m_cursor(m_offsets.end()), m_lastAdded(m_offsets.end())
{
}

CKvDbUSetData::CKvDbUSetData() : m_cursor(m_offsets.end()), m_lastAdded(m_offsets.end()) {}

CKvDbUSetData::~CKvDbUSetData()
{
    CloseFile();
    if (m_bAside)
        RemoveFiles();
}

bool CKvDbUSetData::FileStem(std::string& stem, std::string& error) const
{
    std::string folder;
    if (!CKvDbLayerData::S_DataFolder(m_pLayerData ? m_pLayerData->GetProjInfo() : nullptr, folder, error))
        return false;
    stem = folder + CKvLayerInfo::GetLayerAbbr(m_eLayer) + "Post#" + std::to_string(m_nPost) + "USET#" +
           std::to_string(m_nUSet) + (m_bAside ? kAsideMark : "");
    return true;
}

std::vector<std::string> CKvDbUSetData::FileExtensions() const
{
    std::vector<std::string> extensions{".dat"};
    for (int k = 0; IsWells() && k < kSubFiles; ++k)
        extensions.push_back(Extension(k));
    return extensions;
}

bool CKvDbUSetData::SetAside(bool aside)
{
    if (aside == m_bAside)
        return true;
    CloseFile();
    std::string from, to, error;
    if (!FileStem(from, error))
        return false;
    m_bAside = aside;
    if (!FileStem(to, error)) {
        m_bAside = !aside;
        return false;
    }
    // A record without items may have no files yet.
    const std::vector<std::string> extensions = m_offsets.empty() ? std::vector<std::string>() : FileExtensions();
    for (size_t k = 0; k < extensions.size(); ++k) {
        if (kvfs::Rename(from + extensions[k], to + extensions[k]) != 0) {
            CKvLog::Output("Can't rename " + from + extensions[k] + ": " + std::strerror(errno), KVLOG_SYSTEM, true);
            for (size_t back = 0; back < k; ++back)
                if (kvfs::Rename(to + extensions[back], from + extensions[back]) != 0)
                    CKvLog::Output("Can't rename " + to + extensions[back] + ": " + std::strerror(errno),
                                   KVLOG_SYSTEM, true);
            m_bAside = !aside;
            return false;
        }
    }
    return true;
}

void CKvDbUSetData::RemoveFiles()
{
    CloseFile();
    std::string stem, error;
    if (!FileStem(stem, error))
        return;
    for (const std::string& extension : FileExtensions())
        if (kvfs::Remove(stem + extension) != 0 && errno != ENOENT)
            CKvLog::Output("Can't remove " + stem + extension + ": " + std::strerror(errno), KVLOG_SYSTEM, false);
}

void CKvDbUSetData::Fail(const std::string& message)
{
    if (!m_bFailed)
        m_strFailure = message;
    m_bFailed = true;
    CKvLog::Output(message, KVLOG_SYSTEM, true);
}

bool CKvDbUSetData::OpenFile(bool write)
{
    if (m_bOpenWrite || m_bOpenRead)
        CloseFile();
    // Files that could not be opened are not tried again for every item:
    // once until the record sleeps.
    if (m_bOpenFailed)
        return false;
    std::string base, error;
    if (!FileStem(base, error)) {
        m_bOpenFailed = true;
        Fail(error);
        return false;
    }
    // Items filed again after a read are added to the files, which keep the
    // records the offsets already point at.  New files are written over an
    // earlier build's from the start and cut where the writing ends, instead
    // of truncated at the opening (which made each opening wait for the disk).
    const bool append = write && !m_offsets.empty();
    const auto open = [write, append](const std::string& path) {
        return !write ? kvfs::OpenFile(path, "rb")
                      : append ? kvfs::OpenFile(path, "r+b") : kvfs::OpenToRewrite(path);
    };
    // Departs from "Can't Open File <base>.dat or other files." (wells) and "Can't open file
    // <base>.dat": the file that did not open and the system's cause are named.
    std::string refused;
    int cause = 0;
    const auto opening = [&open, &refused, &cause](const std::string& path) {
        FILE* file = open(path);
        if (!file && refused.empty()) {
            refused = path;
            cause = errno;
        }
        return file;
    };
    FILE* main = opening(base + ".dat");
    FILE* subs[kSubFiles] = {nullptr, nullptr, nullptr, nullptr};
    bool opened = main != nullptr;
    for (int k = 0; IsWells() && k < kSubFiles && opened; ++k) {
        subs[k] = opening(base + Extension(k));
        opened = subs[k] != nullptr;
    }
    if (!opened) {
        if (main)
            std::fclose(main);
        for (FILE* f : subs) {
            if (f)
                std::fclose(f);
        }
        m_bOpenFailed = true;
        Fail("Can't open file " + refused + ": " + std::strerror(cause));
        return false;
    }
    // Items are read in the order of their ids, back and forth in the files:
    // from their bytes in memory, where they can be read whole.  An empty
    // file (a well sub-file no well wrote to) is no bytes in memory either,
    // where every item's seek and read in it would ask the system.
    m_pStreams = new CKvDataPara;
    const auto registered = [this, write](FILE*& file, std::unique_ptr<char[]>& copy, int index) {
        std::size_t size = 0;
        struct stat status {};
        if (!write && (kvfs::ReadWhole(file, copy, size) ||
                       (::fstat(kvfs::FdOf(file), &status) == 0 && S_ISREG(status.st_mode) && status.st_size == 0))) {
            std::fclose(file);
            file = nullptr;
            m_pStreams->SetStreamBytes(copy.get(), size, index);
        } else {
            m_pStreams->SetStreamObject(file, index);
        }
    };
    registered(main, m_pCopies[0], 0);
    m_pFile = main;
    for (int k = 0; IsWells() && k < kSubFiles; ++k) {
        registered(subs[k], m_pCopies[1 + k], kSubStreams[k]);
        m_pSubFiles[k] = subs[k];
    }
    // New files are placed at their start by a seek as well: stdio then
    // tells the position of each item without asking the system.
    if (write) {
        const int whence = append ? SEEK_END : SEEK_SET;
        std::fseek(m_pFile, 0, whence);
        for (int k = 0; IsWells() && k < kSubFiles; ++k)
            std::fseek(m_pSubFiles[k], 0, whence);
    }
    m_bOpenWrite = write;
    m_bOpenRead = !write;
    m_cursor = m_offsets.begin();
    return true;
}

void CKvDbUSetData::CloseFile()
{
    if (!m_bOpenWrite && !m_bOpenRead)
        return;
    const bool written = m_bOpenWrite;
    m_bOpenWrite = m_bOpenRead = false;
    delete m_pStreams;
    m_pStreams = nullptr;
    // The items reach the files when they are flushed: a write that fails
    // there (a full disk) loses items, which is said with the file and the
    // cause, where the build went on without them.
    std::string lost;
    const auto close = [written, &lost](FILE*& file, const std::string& extension) {
        if (!file)
            return;
        // items are written one after another: nothing valid lies past the last
        int error = written && !kvfs::CutAtPosition(file) ? errno : 0;
        if (std::fclose(file) != 0 && written && error == 0)
            error = errno;
        if (error != 0 && lost.empty())
            lost = extension + ": " + std::strerror(error);
        file = nullptr;
    };
    close(m_pFile, ".dat");
    for (int k = 0; k < kSubFiles; ++k)
        close(m_pSubFiles[k], Extension(k));
    for (std::unique_ptr<char[]>& copy : m_pCopies)
        copy.reset();
    std::string stem, error;
    if (!lost.empty() && FileStem(stem, error))
        Fail("Not every item could be written to the layer's spill file " + stem + lost + ".");
}

bool CKvDbUSetData::AddItem(CKvDataItem* item)
{
    if (!item)
        return false;
    if (!m_bOpenWrite && !OpenFile(true))
        return false;
    const std::string id = item->GetItemID();
    // Ids mostly come in runs of ascending order: each is tried first just
    // after the one before.
    const std::size_t size = m_offsets.size();
    const auto entry =
        m_offsets.try_emplace(m_lastAdded == m_offsets.end() ? m_lastAdded : std::next(m_lastAdded), id);
    const bool added = m_offsets.size() != size;
    // The offsets the id had, to put back when the write fails.
    const Entry before = entry->second;
    entry->second.offset = std::ftell(m_pFile);
    for (int k = 0; IsWells() && k < kSubFiles; ++k)
        entry->second.subOffsets[k] = std::ftell(m_pSubFiles[k]);
    if (CKvLog::IsOn(KVLOG_DEBUG))
        CKvLog::Output(OffsetsLine("write", id, entry->second), KVLOG_DEBUG, false);

    // a record refused without a system call failing (a string too long)
    // names no cause another call left
    errno = 0;
    if (!item->SleepItem(m_pStreams, -1)) {
        const int error = errno;
        if (added)
            m_offsets.erase(entry);
        else
            entry->second = before;
        std::string stem, ignored;
        FileStem(stem, ignored);
        Fail("The item " + id + " could not be written to the layer's spill file " + stem + ".dat" +
             (error ? std::string(": ") + std::strerror(error) : std::string()) + ".");
        return false;
    }
    m_lastAdded = entry;
    if (!IsWells())
        delete item;
    return true;
}

CKvDataItem* CKvDbUSetData::GetNextItem()
{
    if (m_bOpenWrite)
        CloseFile();
    if (!m_bOpenRead && !OpenFile(false))
        return nullptr;
    while (m_cursor != m_offsets.end()) {
        const std::string& id = m_cursor->first;
        const Entry& entry = m_cursor->second;
        ++m_cursor;
        bool placed = SeekTo(0, entry.offset);
        for (int k = 0; IsWells() && k < kSubFiles; ++k)
            placed = SeekTo(kSubStreams[k], entry.subOffsets[k]) && placed;
        if (CKvLog::IsOn(KVLOG_DEBUG))
            CKvLog::Output(OffsetsLine("read", id, entry), KVLOG_DEBUG, false);
        CKvProjectInfo* project = m_pLayerData ? m_pLayerData->GetProjInfo() : nullptr;
        CKvDataItem* item = placed ? CKvDataItem::S_MakeNewItem(m_eLayer, project) : nullptr;
        if (!item && placed) {
            Fail("The layer " + CKvLayerInfo::GetLayerTitle(m_eLayer) + " has no item kind to read back.");
            return nullptr;
        }
        if (item) {
            item->SetProjectInfo(project);
            if (item->WakeItem(m_pStreams, -1))
                return item;
            delete item;
        }
        // A damaged record: said, and passed over, so that the items after it are read.
        Fail("The item " + id + " could not be read back from the layer's spill file.");
    }
    return nullptr;
}

bool CKvDbUSetData::SeekTo(int index, long offset)
{
    CKvItemStream* stream = m_pStreams ? m_pStreams->GetItemStream(index) : nullptr;
    return stream && ((!stream->AtEnd() && stream->Tell() == offset) || stream->Seek(offset));
}

std::string CKvDbUSetData::OffsetsLine(const char* verb, const std::string& id, const Entry& entry) const
{
    // "<verb> ID = <id> offset = <n>", and for wells "<verb>00<k> ..." of each sub file.
    static const char* const kSuffixes[kSubFiles] = {"001", "002", "003", "004"};
    constexpr std::string_view kId = " ID = ", kOffset = " offset = ";
    constexpr std::size_t kNumber = 20; // digits of a long, and its sign
    const std::string_view word(verb);
    const int lines = IsWells() ? 1 + kSubFiles : 1;
    std::string line(lines * (word.size() + 3 + kId.size() + id.size() + kOffset.size() + kNumber + 1), '\0');
    char* out = line.data();
    const auto put = [&out](std::string_view text) { out = std::copy(text.begin(), text.end(), out); };
    for (int k = 0; k < lines; ++k) {
        put(word);
        if (k > 0)
            put(kSuffixes[k - 1]);
        put(kId);
        put(id);
        put(kOffset);
        out = std::to_chars(out, out + kNumber, k == 0 ? entry.offset : entry.subOffsets[k - 1]).ptr;
        *out++ = '\n';
    }
    line.resize(static_cast<std::size_t>(out - line.data()));
    return line;
}

void CKvDbUSetData::Sleep(E_Layer, const std::string&)
{
    CloseFile();
    m_bOpenFailed = false;
}

void CKvDbUSetData::Wake(E_Layer, const std::string&) {}
