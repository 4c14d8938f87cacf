// A culture list's swap file: its name, the one handle open for reading or
// for writing, records written at the end or rewritten in place (a grown
// record is appended and its index entry moved), and the error thrown when
// the file cannot be opened or written.
#include "KvDispCult.h"

#include "KvDispCultIndexes_p.h"
#include "KvDispListContext.h"
#include "KvDispMap.h"
#include "KvDispSwapFolder_p.h"
#include "KvUvException.h"
#include "SwapIO_p.h"
#include "kvfs.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <set>
#include <sys/mman.h>
#include <unistd.h>

namespace {

// The thread's buffer into which one record is hibernated, so that its size
// is known before it reaches the swap file, and it gets there in one piece.
// The record is valid until the next call; false when the item cannot be
// hibernated.
bool Serialize(CKvDisplayItem* item, const char*& data, size_t& size)
{
    thread_local std::vector<unsigned char> bytes;
    kvswap::Stream stream(bytes);
    if (!item->HibDispItem(stream))
        return false;
    data = reinterpret_cast<const char*>(bytes.data());
    size = stream.Written();
    return true;
}

// Lists that hold a write handle, so that one that runs out of file
// handles can have the others closed (they reopen in append mode).
std::set<CKvDispCult*>& OpenWriters()
{
    static std::set<CKvDispCult*> writers;
    return writers;
}

} // namespace

std::string CKvDispCult::GetFileName()
{
    if (m_strFileName.empty()) {
        m_pSwapFolder = m_pMap ? m_pMap->GetSwapFolder() : std::make_shared<kvdisp::SwapFolder>("DispDefault");
        // no folder, no file (never one at the root)
        const std::string& folder = m_pSwapFolder->Path();
        if (folder.empty())
            return std::string();
        m_strFileName = folder + "/" + CKvLayerInfo::GetLayerAbbr(m_eLayer) + "_" + std::to_string(m_nPost) + "_" +
                        std::to_string(m_nUSet) + "_" + std::to_string(m_eCulture);
    }
    return m_strFileName;
}

FILE* CKvDispCult::OpenMemoryStream()
{
    if (m_nMemoryFile < 0)
        m_nMemoryFile = ::memfd_create(CKvLayerInfo::GetLayerAbbr(m_eLayer).c_str(), MFD_CLOEXEC);
    const int file = m_nMemoryFile < 0 ? -1 : ::dup(m_nMemoryFile);
    if (file < 0)
        return nullptr;
    // the stream's name, for a refused call's report: the list's memory file
    const std::string name = "memory:" + CKvLayerInfo::GetLayerAbbr(m_eLayer);
    FILE* stream = ::lseek(file, 0, SEEK_SET) == 0 ? kvfs::StreamOf(file, "r+b", name) : nullptr;
    if (!stream)
        ::close(file);
    return stream;
}

FILE* CKvDispCult::OpenStream(const char* mode)
{
    // decided before the list's first file: a list keeps its records where
    // it began them
    if (m_nMemoryFile >= 0 ||
        (m_bFirstWrite && m_eLayer == L_TEMPLATE && m_pMap && m_pMap->IsTemplateInMemory()))
        return OpenMemoryStream();
    const std::string name = GetFileName();
    FILE* file = kvfs::OpenFile(name, mode);
    if (!file && (errno == EMFILE || errno == ENFILE)) {
        const std::set<CKvDispCult*> writers = OpenWriters();
        for (CKvDispCult* other : writers)
            if (other != this)
                other->CloseWrite();
        file = kvfs::OpenFile(name, mode);
    }
    return file;
}

// The first opening writes the file from its start and the closing cuts an
// earlier list's file where the writing ends, instead of truncating it at
// the opening: freeing its blocks there made every build wait for the disk.
// Later openings write at its end.  The stream is an update stream placed by a seek, whose
// position stdio can then tell without asking the system (unlike an append
// stream's or a stream never placed).
bool CKvDispCult::OpenForWrite()
{
    if (m_bOpenWrite)
        return true;
    CloseRead();
    ThrowRefusedWrite();
    FILE* file = OpenStream("r+b");
    if (!file && errno == ENOENT && m_bFirstWrite)
        file = OpenStream("wb");
    if (!file)
        ThrowFileError(false, errno);
    m_lWriteEnd = 0;
    if (std::fseek(file, 0, m_bFirstWrite ? SEEK_SET : SEEK_END) != 0 || (m_lWriteEnd = std::ftell(file)) < 0) {
        const int error = errno;
        std::fclose(file);
        ThrowFileError(false, error);
    }
    m_lHeldAt = m_lWriteEnd;
    m_strHeld.clear();
    m_bFirstWrite = false;
    m_pFile = file;
    m_bOpenWrite = true;
    OpenWriters().insert(this);
    return true;
}

bool CKvDispCult::OpenForRead(bool walk)
{
    // A writer (or a single read) gets the file itself, never a copy.
    if (m_bOpenRead && (walk || !m_pImage))
        return true;
    CloseRead();
    CloseWrite();
    ThrowRefusedWrite();
    FILE* file = OpenStream("r+b");
    if (!file)
        ThrowFileError(true, errno);
    // A walk reads every record in index order, back and forth in the file:
    // out of a copy of it when one can be had.
    errno = 0;
    if (walk && kvfs::ReadWhole(file, m_pImage, m_nImageSize)) {
        std::fclose(file);
        file = nullptr;
    } else if (walk && std::ferror(file)) {
        const int error = errno ? errno : EIO;
        std::fclose(file);
        ThrowFileError(true, error);
    }
    m_pFile = file;
    m_bOpenRead = true;
    return true;
}

bool CKvDispCult::CloseRead()
{
    if (!m_bOpenRead)
        return false;
    if (m_pFile)
        std::fclose(m_pFile);
    m_pFile = nullptr;
    m_pImage.reset();
    m_nImageSize = 0;
    m_bOpenRead = false;
    return true;
}

bool CKvDispCult::WriteHeld()
{
    if (m_strHeld.empty())
        return true;
    std::clearerr(m_pFile);
    if (!kvfs::SeekTo(m_pFile, m_lHeldAt) ||
        ::fwrite_unlocked(m_strHeld.data(), 1, m_strHeld.size(), m_pFile) != m_strHeld.size() ||
        std::fflush(m_pFile) != 0)
        return false;
    m_lHeldAt += static_cast<long>(m_strHeld.size());
    m_strHeld.clear();
    return true;
}

bool CKvDispCult::CloseWrite()
{
    if (!m_bOpenWrite)
        return false;
    // Records the file refused stay held, and the stream stays open: a
    // later close, with room again, writes them, and the list keeps every
    // record its index names.
    if (!WriteHeld() || !kvfs::CutAtPosition(m_pFile)) {
        m_bWriteFailed = true;
        m_nWriteError = errno;
        return true;
    }
    m_bWriteFailed = false;
    if (std::fclose(m_pFile) != 0 && !m_bWriteFailed) {
        m_bWriteFailed = true;
        m_nWriteError = errno;
    }
    m_pFile = nullptr;
    m_bOpenWrite = false;
    OpenWriters().erase(this);
    return true;
}

void CKvDispCult::DropWrite()
{
    if (!m_bOpenWrite)
        return;
    std::fclose(m_pFile);
    m_pFile = nullptr;
    m_bOpenWrite = false;
    OpenWriters().erase(this);
}

bool CKvDispCult::CloseFiles()
{
    return CloseWrite();
}

void CKvDispCult::FinishWrite()
{
    CloseWrite();
    ThrowRefusedWrite();
}

void CKvDispCult::ThrowRefusedWrite()
{
    if (!m_bWriteFailed)
        return;
    m_bWriteFailed = false;
    ThrowFileError(false, m_nWriteError);
}

bool CKvDispCult::HibRecord(CKvDisplayItem* item, const char*& data, size_t& size)
{
    return Serialize(item, data, size);
}

// Holds the record for the end of the file, where the write handle stands;
// many held go to the file at once (a refusal keeps them held, for the
// close to say).
bool CKvDispCult::HibItem(CKvDisplayItem* item)
{
    constexpr size_t kHeldMost = 4 << 20;
    const char* data = nullptr;
    size_t size = 0;
    if (!Serialize(item, data, size))
        return false;
    m_strHeld.append(data, size);
    m_lWriteEnd += static_cast<long>(size);
    if (m_strHeld.size() >= kHeldMost)
        WriteHeld();
    return true;
}

namespace {

CKvDisplayItem* Wake(kvswap::Stream& stream)
{
    CKvDisplayItem* item = CKvDisplayItem::S_MakeNewItem(stream);
    if (item && !item->WakeDispItem(stream)) {
        delete item;
        return nullptr;
    }
    return item;
}

} // namespace

// A walk reads the records out of the file's image; other reads read the
// file.
CKvDisplayItem* CKvDispCult::ReadItemAt(long offset, long* end)
{
    if (m_pImage) {
        if (offset < 0 || static_cast<size_t>(offset) > m_nImageSize)
            return nullptr;
        const auto* image = reinterpret_cast<const unsigned char*>(m_pImage.get());
        kvswap::Stream stream(image + offset, image + m_nImageSize);
        CKvDisplayItem* item = Wake(stream);
        if (item && end)
            *end = static_cast<long>(stream.Position() - image);
        return item;
    }
    if (!m_pFile || !kvfs::SeekTo(m_pFile, offset))
        return nullptr;
    kvswap::Stream stream(m_pFile);
    CKvDisplayItem* item = Wake(stream);
    if (item && end)
        *end = std::ftell(m_pFile);
    return item;
}

// Every item in index order: its record as it lies in the file's image
// when the store takes it so, else the item read and stored.
void CKvDispCult::StoreItems(CKvDispItemStore* store)
{
    unsigned int pickId = 0;
    long offset = 0;
    if (!_GetFirstOffset(pickId, offset))
        return;
    OpenForRead(true);
    try {
        do {
            const auto* image = reinterpret_cast<const unsigned char*>(m_pImage.get());
            if (image && offset >= 0 && static_cast<size_t>(offset) <= m_nImageSize &&
                store->StoreSwapRecord(image + offset, image + m_nImageSize))
                continue;
            std::unique_ptr<CKvDisplayItem> item(ReadListed(offset));
            item->SetCultureID(m_eCulture);
            store->StoreDispItem(item.get());
        } while (_GetNextOffset(pickId, offset));
    } catch (...) {
        CloseRead();
        throw;
    }
    CloseRead();
}

CKvDisplayItem* CKvDispCult::ReadListed(long offset)
{
    errno = 0;
    if (CKvDisplayItem* item = ReadItemAt(offset))
        return item;
    // a record of the list's own writing that does not read back whole is
    // as lost as one the system refused to read
    if (m_pFile && std::ferror(m_pFile))
        ThrowFileError(true, errno ? errno : EIO);
    ThrowFileError(true, "the record at byte " + std::to_string(offset) + " does not read whole");
}

bool CKvDispCult::UpdateItem(CKvDisplayItem* item, bool* changed)
{
    unsigned int pickId = item->GetPickID();
    long offset = 0;
    if (!_LookUp(pickId, offset))
        return false;
    long oldSize = 0;
    long end = 0;
    const char* data = nullptr;
    size_t size = 0;
    // The record replaced, with the new item's editor marks: what it drew.
    std::string before;
    bool known = false;
    if (CKvDisplayItem* stored = ReadItemAt(offset, &end)) {
        oldSize = end - offset;
        stored->TakeEditorMarks(*item);
        known = HibRecord(stored, data, size);
        if (known)
            before.assign(data, size);
        delete stored;
    }
    if (!HibRecord(item, data, size))
        return false;
    const std::string record(data, size);
    if (changed)
        *changed = !known || record != before;
    if (!WriteRecordAt(record, offset, oldSize))
        ThrowFileError(false, errno);
    _AddItem(pickId, offset);
    return true;
}

// A record no longer than the one it replaces is written in its place;
// a longer one goes to the end of the file, and `offset` follows it.
bool CKvDispCult::WriteRecordAt(const std::string& record, long& offset, long oldSize)
{
    if (static_cast<long>(record.size()) > oldSize) {
        if (std::fseek(m_pFile, 0, SEEK_END) != 0)
            return false;
        const long end = std::ftell(m_pFile);
        if (end < 0)
            return false;
        offset = end;
    } else if (std::fseek(m_pFile, offset, SEEK_SET) != 0) {
        return false;
    }
    return std::fwrite(record.data(), 1, record.size(), m_pFile) == record.size() && std::fflush(m_pFile) == 0;
}

void CKvDispCult::ThrowFileError(bool reading, int error)
{
    // the file and the system's cause: a full disk and a read-only folder
    // read differently; a file missing because its folder could not be
    // made has the folder's cause
    if (error == ENOENT && m_pSwapFolder && m_pSwapFolder->Error())
        error = m_pSwapFolder->Error();
    ThrowFileError(reading, error ? std::string(std::strerror(error)) : std::string());
}

void CKvDispCult::ThrowFileError(bool reading, const std::string& cause)
{
    const std::string text = std::string(reading ? "Can't Read File " : "Can't Write File ") + GetFileName() +
                             (cause.empty() ? "" : ": " + cause) + ". " +
                             "Please check your disk space or access right.";
    throw CKvUvException(KVUV_USER_TEXT, __FILE__, __LINE__, text);
}
