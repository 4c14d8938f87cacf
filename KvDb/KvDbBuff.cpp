// CKvDbBuff: the local bounds cache: certification, index, records, lock
// and clearing.
#include "KvDbBuff.h"

#include "KvDataItem.h"
#include "KvDataPara.h"
#include "KvItemStream.h"
#include "KvLog.h"
#include "KvUtRegistry.h"
#include "kvfs.h"
#include "kvmsgbox.h"
#include "ora_ident.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <set>
#include <sstream>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace
{

const char* const kDataFile = "BoundsData.dat";
const char* const kIndexFile = "DataIndex.idx";
const char* const kCertifyFile = "CertifyFile.hdr";
const char* const kCacheFiles[] = {kDataFile, kIndexFile, kCertifyFile};

// Field widths of an index record, terminator included.
constexpr std::size_t kAreaField = 7;
constexpr std::size_t kBlockField = 5;
constexpr std::size_t kExtField = 4;

// Index records read at a time.
constexpr std::size_t kRecordsRead = 512;

void RightTrim(std::string& text)
{
    const std::size_t end = text.find_last_not_of(" \t\r\n\f\v");
    text.erase(end == std::string::npos ? 0 : end + 1);
}

// The text of a field appended: up to its terminator, or the whole field
// without one.
void AppendField(std::string& text, const unsigned char* field, std::size_t width)
{
    std::size_t n = 0;
    while (n < width && field[n] != 0)
        ++n;
    text.append(reinterpret_cast<const char*>(field), n);
}

// "" without a work folder
std::string WorkFolder()
{
    return CKvUtRegistry::S_GetUserWorkFolder();
}

bool MakeFolder(const std::string& path)
{
    return kvfs::MakeFolder(path) == 0 || errno == EEXIST;
}

// A file's refusal is said once while it lasts: the same file and cause are
// not said again (by any cache of the program) until a write of that file
// worked.
class Refusals
{
public:
    // True when the refusal is new: the caller says it.  Without a cause,
    // any refusal of the file is the same one.
    bool First(const std::string& path, const std::string& cause = std::string())
    {
        std::lock_guard<std::mutex> hold(m_lock);
        const bool first = m_said.insert(path + '\n' + cause).second;
        m_any.store(true, std::memory_order_relaxed);
        return first;
    }
    // The file `folder` + `name` was written.  While no refusal is said, as
    // in most runs, nothing is looked up (a record is written per block).
    void Worked(const std::string& folder, const char* name)
    {
        if (m_any.load(std::memory_order_relaxed))
            Worked(folder + name);
    }
    void Worked(const std::string& path)
    {
        std::lock_guard<std::mutex> hold(m_lock);
        const std::string head = path + '\n';
        for (auto at = m_said.lower_bound(head); at != m_said.end() && at->compare(0, head.size(), head) == 0;)
            at = m_said.erase(at);
        m_any.store(!m_said.empty(), std::memory_order_relaxed);
    }

private:
    std::mutex m_lock;
    std::set<std::string> m_said;
    std::atomic<bool> m_any{false};
};

Refusals& Said()
{
    static Refusals said;
    return said;
}

// "Can't write file <path>: <cause>" in the log, once while it lasts.
void LogWriteRefused(const std::string& path, int error)
{
    const std::string cause = std::strerror(error);
    if (Said().First(path, cause))
        CKvLog::Output("Can't write file " + path + ": " + cause, KVLOG_SYSTEM, false);
}

} // namespace

CKvDbBuff::CKvDbBuff() = default;

CKvDbBuff::~CKvDbBuff()
{
    SaveIndexFile();
    // Only a cache this object certified is certified again: the header then
    // vouches for files that were checked against it.
    if (m_bCertified)
        SaveCertifyFile();
    if (m_pDataFile)
        std::fclose(m_pDataFile); // releases the lock
    m_pDataFile = nullptr;
    delete m_pStreams;
    m_pStreams = nullptr;
}

bool CKvDbBuff::CreateBufferFiles()
{
    if (m_strDataset.empty() || m_strDataset == " ") {
        KvShowMessage("Undefined Dataset or Dataset not set!", nullptr, KV_MB_OK);
        return false;
    }
    // The dataset names a folder: only a plain name may.
    if (!kvora::IsPlainIdentifier(m_strDataset)) {
        CKvLog::Output("The dataset \"" + m_strDataset + "\" cannot name a local data buffer; it is not used.",
                       KVLOG_SYSTEM, true);
        return false;
    }
    const std::string work = WorkFolder();
    if (work.empty()) {
        CKvLog::Output(CKvUtRegistry::S_WorkFolderNotSet(), KVLOG_SYSTEM, true);
        return false;
    }
    const std::string root = kvfs::NativePath(kvfs::JoinPath(work, "DataBuff"));
    const std::string folder = root + "/" + m_strDataset;
    if (!MakeFolder(root) || !MakeFolder(folder)) {
        CKvLog::Output("Can't create the folder " + folder + ": " + std::strerror(errno), KVLOG_SYSTEM, true);
        return false;
    }
    m_strFolder = folder + "/";
    return true;
}

FILE* CKvDbBuff::OpenFile(const std::string& path)
{
    FILE* file = kvfs::OpenFile(path, "a+b");
    if (!file)
        CKvLog::Output("Can't open file " + path + ": " + std::strerror(errno), KVLOG_SYSTEM, false);
    return file;
}

bool CKvDbBuff::LockFiles()
{
    if (kvfs::LockFd(kvfs::FdOf(m_pDataFile), LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK)
            CKvLog::Output("The local data buffer of " + m_strDataset +
                               " is in use by another program; the blocks are read from the database.",
                           KVLOG_SYSTEM, true);
        else
            CKvLog::Output("The local data buffer " + m_strFolder + kDataFile + " cannot be locked: " +
                               std::strerror(errno) + "; the blocks are read from the database.",
                           KVLOG_SYSTEM, true);
        return false;
    }
    m_bLocked = true;
    return true;
}

bool CKvDbBuff::CheckCertified()
{
    if (m_bChecked)
        return m_bCertified;
    m_bChecked = true;
    m_bCertified = false;
    if (!CreateBufferFiles())
        return false;

    bool reset = false;
    std::string text;
    int error = 0;
    // A folder in the header's place reads as a header of another cache:
    // the cache is reset, and the header's writing says what is in the way.
    if (!kvfs::ReadFile(m_strFolder + kCertifyFile, text, &error) && error != ENOENT && error != EISDIR) {
        // a header that cannot be read vouches for nothing, nor is the
        // cache it stands for emptied: the build goes without it
        CKvLog::Output("The local data buffer's header " + m_strFolder + kCertifyFile + " cannot be read: " +
                           std::strerror(error) + "; the blocks are read from the database.",
                       KVLOG_SYSTEM, true);
        return false;
    }
    std::istringstream header(text);
    if (error == ENOENT) {
        CKvLog::Output("Local data buffer is empty.", KVLOG_SYSTEM, false);
        reset = true;
    } else {
        std::string tokens[6];
        for (std::string& t : tokens)
            header >> t;
        char* end = nullptr;
        const long version = std::strtol(tokens[5].c_str(), &end, 10);
        if (tokens[1] != m_strDataset || tokens[3] != m_strTableDate || tokens[5].empty() || *end != '\0' ||
            version != kVersion) {
            CKvLog::Output("Databases or versions mismatch.Reset the local data buffer.", KVLOG_SYSTEM, false);
            reset = true;
        }
    }

    m_pDataFile = OpenFile(m_strFolder + kDataFile);
    m_pIndexFile = m_pDataFile ? OpenFile(m_strFolder + kIndexFile) : nullptr;
    if (!m_pDataFile || !m_pIndexFile || !LockFiles()) {
        SaveIndexFile();
        if (m_pDataFile)
            std::fclose(m_pDataFile);
        m_pDataFile = nullptr;
        return false;
    }
    if (reset && (kvfs::TruncateFd(kvfs::FdOf(m_pDataFile), 0) != 0 ||
                  kvfs::TruncateFd(kvfs::FdOf(m_pIndexFile), 0) != 0)) {
        CKvLog::Output("The local data buffer of " + m_strDataset + " could not be reset.", KVLOG_SYSTEM, true);
        return false;
    }
    m_bCertified = PopulateIndexMap();
    return m_bCertified;
}

bool CKvDbBuff::PopulateIndexMap()
{
    if (!m_pIndexFile)
        return false;
    m_index.clear();
    struct stat info {};
    if (::fstat(kvfs::FdOf(m_pIndexFile), &info) == 0 && info.st_size > 0)
        m_index.reserve(static_cast<std::size_t>(info.st_size) / kIndexRecord);
    std::fseek(m_pIndexFile, 0, SEEK_SET);
    std::vector<unsigned char> records(kRecordsRead * kIndexRecord);
    std::string key;
    // Whole records only: a partial one at the end is none.
    std::size_t got = 0;
    do {
        got = std::fread(records.data(), kIndexRecord, kRecordsRead, m_pIndexFile);
        for (std::size_t r = 0; r < got; ++r) {
            const unsigned char* record = records.data() + r * kIndexRecord;
            const std::uint32_t raw = static_cast<std::uint32_t>(record[16]) |
                                      static_cast<std::uint32_t>(record[17]) << 8 |
                                      static_cast<std::uint32_t>(record[18]) << 16 |
                                      static_cast<std::uint32_t>(record[19]) << 24;
            const long offset = static_cast<std::int32_t>(raw);
            if (offset < 0)
                continue; // no record lies before the file's start
            key.clear();
            AppendField(key, record, kAreaField);
            key += '#';
            AppendField(key, record + kAreaField, kBlockField);
            key += '#';
            AppendField(key, record + kAreaField + kBlockField, kExtField);
            m_index.insert_or_assign(key, offset);
        }
    } while (got == kRecordsRead);
    return true;
}

bool CKvDbBuff::DataExist(CKvDataItem* item, std::string key)
{
    if (!item || !CheckCertified())
        return false;
    RightTrim(key);
    const auto hit = m_index.find(key);
    if (hit == m_index.end())
        return false;
    // The records the file held at the first hit are read from a copy of
    // it: one read for all, instead of a seek and a read for most.  Records
    // are only ever appended, so the copy stays true for them.
    if (!m_bImageTaken) {
        m_bImageTaken = true;
        std::size_t size = 0;
        if (kvfs::ReadWhole(m_pDataFile, m_pImage, size)) {
            m_pImageStreams = std::make_unique<CKvDataPara>();
            m_pImageStreams->SetStreamBytes(m_pImage.get(), size, 0);
            m_nImageSize = static_cast<long>(size);
        } else {
            std::clearerr(m_pDataFile); // the records are read from the file as they stand
        }
    }
    if (m_pImageStreams && hit->second < m_nImageSize) {
        m_pImageStreams->GetItemStream(0)->Seek(hit->second);
        return item->WakeItem(m_pImageStreams.get(), -1);
    }
    if (!kvfs::SeekTo(m_pDataFile, hit->second))
        return false;
    if (!m_pStreams) {
        m_pStreams = new CKvDataPara;
        m_pStreams->SetStreamObject(m_pDataFile, 0);
    }
    return item->WakeItem(m_pStreams, -1);
}

void CKvDbBuff::SaveBoundsData(CKvDataItem* item, std::string key)
{
    if (!item || !CheckCertified())
        return;
    if (std::fseek(m_pDataFile, 0, SEEK_END) != 0)
        return;
    const long offset = std::ftell(m_pDataFile);
    if (offset < 0 || offset > INT32_MAX) {
        CKvLog::Output("The local data buffer of " + m_strDataset + " is full.", KVLOG_SYSTEM, false);
        return;
    }
    if (!m_pStreams) {
        m_pStreams = new CKvDataPara;
        m_pStreams->SetStreamObject(m_pDataFile, 0);
    }
    // a record that did not reach the file (a full disk) gets no index entry
    if (!item->SleepItem(m_pStreams, -1) || std::fflush(m_pDataFile) != 0) {
        LogWriteRefused(m_strFolder + kDataFile, errno);
        return;
    }
    Said().Worked(m_strFolder, kDataFile);

    RightTrim(key);
    const std::size_t first = key.find('#');
    if (first == std::string::npos)
        return;
    const std::size_t last = key.rfind('#');
    const std::string area = key.substr(0, first);
    const std::string block = first == last ? std::string() : key.substr(first + 1, last - first - 1);
    const std::string ext = key.substr(last + 1);
    if (area.size() >= kAreaField || block.size() >= kBlockField || ext.size() >= kExtField) {
        // The record stays without an index entry: the block is read from the database next time.
        CKvLog::Output("The key " + key + " does not fit the local data buffer's index.", KVLOG_DEBUG, false);
        return;
    }
    unsigned char record[kIndexRecord] = {};
    std::memcpy(record, area.data(), area.size());
    std::memcpy(record + kAreaField, block.data(), block.size());
    std::memcpy(record + kAreaField + kBlockField, ext.data(), ext.size());
    const std::uint32_t raw = static_cast<std::uint32_t>(offset);
    for (int k = 0; k < 4; ++k)
        record[16 + k] = static_cast<unsigned char>(raw >> (8 * k));
    if (std::fseek(m_pIndexFile, 0, SEEK_END) != 0 ||
        std::fwrite(record, 1, sizeof record, m_pIndexFile) != sizeof record || std::fflush(m_pIndexFile) != 0) {
        LogWriteRefused(m_strFolder + kIndexFile, errno);
        return;
    }
    Said().Worked(m_strFolder, kIndexFile);
    m_index.insert_or_assign(key, offset);
}

void CKvDbBuff::SaveIndexFile()
{
    if (m_pIndexFile)
        std::fclose(m_pIndexFile);
    m_pIndexFile = nullptr;
}

void CKvDbBuff::SaveCertifyFile()
{
    std::ostringstream text;
    text << "Dataset " << m_strDataset << "\n"
         << "Table_Date " << m_strTableDate << "\n"
         << "Version " << kVersion;
    // Rewritten by every build that reads the cache, whose data files are
    // not synced either: not waited for on the disk.
    // the file and the system's cause (a full disk)
    const std::string path = m_strFolder + kCertifyFile;
    std::string error;
    if (kvfs::WriteFileAtomic(path, text.str(), &error, kvfs::Keeping::Transient))
        Said().Worked(path);
    else if (Said().First(path)) // the cause names a temporary of a name of its own
        KvShowMessage(("Cannot open Certify File to write.\n" + path + ": " + error).c_str(), nullptr, KV_MB_OK);
}

void CKvDbBuff::ClearDataBuff()
{
    const std::string work = WorkFolder();
    if (work.empty())
        return;
    const std::string root = kvfs::NativePath(kvfs::JoinPath(work, "DataBuff"));
    if (kvfs::MakeFolder(root) == 0) {
        CKvLog::Output("The folder doesn't exist! No need to clear the buffer!", KVLOG_SYSTEM, false);
        return;
    }
    std::vector<std::string> names;
    std::error_code error;
    if (!kvfs::ListFolder(root, names, error)) {
        KvShowMessage(("Clear Local Buffer Failed!\n" + root + ": " + error.message()).c_str(), nullptr, KV_MB_OK);
        return;
    }
    std::vector<std::string> folders;
    for (const std::string& name : names) {
        struct stat info;
        // Only the cache's own folders: real folders named as datasets.
        if (!kvora::IsPlainIdentifier(name) || kvfs::LinkStatOf(root + "/" + name, info) != 0 ||
            !S_ISDIR(info.st_mode))
            continue;
        folders.push_back(root + "/" + name);
    }
    for (const std::string& folder : folders) {
        for (const char* file : kCacheFiles) {
            const std::string path = folder + "/" + file;
            // the path apart from the words, and the system's cause after it
            if (kvfs::Remove(path) != 0 && errno != ENOENT)
                KvShowMessage(("Cannot remove file " + path + ": " + std::strerror(errno)).c_str(), nullptr,
                              KV_MB_OK);
        }
        if (kvfs::Remove(folder) != 0)
            KvShowMessage(("Clear Local Buffer Failed!\n" + folder + ": " + std::strerror(errno)).c_str(), nullptr,
                          KV_MB_OK);
        else
            CKvLog::Output("Local Data Buffer Cleared Successfully!", KVLOG_SYSTEM, false);
    }
}
