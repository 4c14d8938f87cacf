// The binary map file: creating, finishing and saving a file, its header,
// the external symbols written after it, the tag records, and the
// save-for-web switch of "map_save.ini".
#include "KvDispFileIO.h"

#include "KvDispFileIOFormat_p.h"
#include "KvDispGroup.h"
#include "KvDispMap.h"
#include "KvDispSymbols.h"
#include "KvLog.h"
#include "KvUtRegistry.h"
#include "kvfs.h"
#include "kvmsgbox.h"

#include <cerrno>
#include <cstring>
#include <sstream>

using namespace kvmapfile;

CKvDispFileIO::CKvDispFileIO(CKvDispMap* map) : m_pMap(map)
{
    m_eType = CTX_OTHER;
}

CKvDispFileIO::~CKvDispFileIO()
{
    // A map left drawing into this context forgets it.
    if (m_pMap && m_pMap->GetContext() == this)
        m_pMap->SetContext(nullptr);
    if (m_pOut)
        m_pOut.reset(); // an unfinished save: its temporary goes, the target stays
    else if (m_pFile)
        std::fclose(m_pFile);
}

bool CKvDispFileIO::IsSaveForWeb() const
{
    const std::string file = CKvUtRegistry::S_GetUserWorkPath("map_save.ini");
    if (file.empty())
        return false;
    std::string text;
    int error = 0;
    if (!kvfs::ReadFile(kvfs::NativePath(file), text, &error)) {
        // a switch that cannot be read is said; the save goes on without it
        if (error != ENOENT)
            CKvLog::Output("The file " + kvfs::NativePath(file) + " cannot be read: " + std::strerror(error) +
                               "; the map is saved as it is shown.",
                           KVLOG_SYSTEM, true);
        return false;
    }
    std::istringstream in(text);
    std::string word;
    int value = 0;
    if (!(in >> word >> value))
        return false;
    return word.find("SAVE_FOR_WEB") != std::string::npos && value != 0;
}

bool CKvDispFileIO::OpenFile(std::string path)
{
    m_pOut = std::make_unique<kvfs::AtomicFile>(kvfs::NativePath(path));
    if (!m_pOut->IsOpen()) {
        m_strError = m_pOut->Error();
        m_pOut.reset();
        KvShowMessage("Problem opening the file\n", nullptr, KV_MB_OK);
        return false;
    }
    m_pFile = m_pOut->Handle();
    if (!m_pWriter)
        m_pWriter = std::make_unique<Writer>();
    // a file a set takes is hashed for the set's journal as it is written
    m_pWriter->Start(m_pFile, m_pMap && m_pMap->GetFileSet());
    m_strFileName = path;
    WriteHeader();
    WriteExternalSymbols();
    return true;
}

CKvDispFileIO::SetFiles CKvDispFileIO::S_SetFiles(const std::string& mapPath)
{
    const std::string native = kvfs::NativePath(mapPath);
    const size_t slash = native.rfind('/'), dot = native.rfind('.');
    const std::string stem = dot == std::string::npos || (slash != std::string::npos && dot < slash)
                                 ? native
                                 : native.substr(0, dot);
    return {native,
            kvfs::NativePath(stem + ".mpi"),
            kvfs::NativePath(stem + ".off"),
            kvfs::NativePath(native + ".journal"),
            kvfs::NativePath(stem + ".set"),
            kvfs::NativePath(stem + "$")};
}

bool CKvDispFileIO::CloseFile()
{
    if (m_pOut) {
        // a stream that failed on the way is not committed
        m_pWriter->Flush();
        kvfs::FileSet* set = m_pMap ? m_pMap->GetFileSet() : nullptr;
        const unsigned long long hash = m_pWriter->Hash();
        const bool written = set ? set->Take(*m_pOut, m_pWriter->Hashing() ? &hash : nullptr) : m_pOut->Commit();
        if (!written)
            m_strError = set && m_pOut->Error().empty() ? set->Error() : m_pOut->Error();
        m_pOut.reset();
        m_pFile = nullptr;
        return written;
    }
    if (!m_pFile)
        return false;
    const bool closed = std::fclose(m_pFile) == 0;
    m_pFile = nullptr;
    return closed;
}

bool CKvDispFileIO::SaveFile(std::string path)
{
    if (!m_pMap || !OpenFile(path))
        return false;
    CKvDisplayContext* previous = const_cast<CKvDisplayContext*>(m_pMap->GetContext());
    m_pMap->SetContext(this);
    m_pMap->Draw(static_cast<E_Layer>(CKvDispMap::DISP_SELECT_ALL), CKvDispMap::DISP_SELECT_ALL,
                 CKvDispMap::DISP_SELECT_ALL, static_cast<KVCulture>(CKvDispMap::DISP_ALL_CULTURES), false);
    m_pMap->SetContext(previous);
    return CloseFile();
}

void CKvDispFileIO::WriteHeader()
{
    if (!m_bR5) {
        m_bWeb = IsSaveForWeb();
        m_nVersion = m_bWeb ? MAP_FILE_WEB_VERSION : MAP_FILE_VERSION;
    }
    CKvDispPoint lowerLeft;
    CKvDispPoint upperRight;
    if (m_pMap) {
        // The map's own corners, also while the frame is on.
        const bool border = m_pMap->FinalBorderIsOn();
        m_pMap->SetFinalBorderOn(false);
        m_pMap->GetMapBound(lowerLeft, upperRight);
        m_pMap->SetFinalBorderOn(border);
    }
    Block a(HEADER_A);
    a.PutI32(0, m_nVersion);
    a.PutF64(8, 1.0);
    a.PutPoint(16, lowerLeft);
    a.PutPoint(48, upperRight);
    WriteBlock(*m_pWriter, a);
    WriteString(*m_pWriter, m_strFileName);
    if (m_nVersion <= 7)
        return;
    CKvDispPoint tempLowerLeft;
    CKvDispPoint tempUpperRight;
    if (m_pMap)
        m_pMap->GetMapBoundTemp(tempLowerLeft, tempUpperRight);
    Block b(HEADER_B);
    b.PutPoint(0, tempLowerLeft);
    b.PutPoint(32, tempUpperRight);
    b.PutU8(64, m_pMap && m_pMap->FinalBorderIsOn() ? 1 : 0);
    b.Fill(68, 40, 0xFF);
    WriteBlock(*m_pWriter, b);
}

// Every external symbol as a group: member 1 a symbol item of the number,
// members 2, 3, ... the definition's items.
void CKvDispFileIO::WriteExternalSymbols()
{
    int layer = EXTERNAL_SYMBOL_LAYER;
    WriteTagInfo(1, &layer);
    for (int number = CKvDispSymbols::FIRST_EXTERNAL; number <= CKvDispSymbols::LAST_EXTERNAL; ++number) {
        KvDispItemList* members = CKvDispSymbols::S_GetItemList(number);
        if (!members)
            continue;
        CKvDispGroup group;
        group.SetDeleteListFlag(false);
        auto* symbol = new CKvDispSymbols(CKvDispPoint(0.0, 0.0, 0.0, true), number);
        group.AddPrimitive(1, symbol);
        int key = 2;
        for (CKvDisplayItem* member : *members)
            group.AddPrimitive(key++, member);
        WriteGroup(group, false);
        delete symbol;
    }
}

bool CKvDispFileIO::WriteTagInfo(int tag, const void* value)
{
    CKvDisplayContext::WriteTagInfo(tag, value);
    if (!m_pFile || !m_pOut)
        return false;
    Block block(TAG_BLOCK);
    block.PutI32(0, value ? *static_cast<const int*>(value) : 0);
    WriteInt(*m_pWriter, tag);
    WriteBlock(*m_pWriter, block);
    return false;
}

bool CKvDispFileIO::ReadTagInfo(int, void* value)
{
    if (!m_pFile || m_pOut)
        return true;
    Reader in(m_pFile);
    Block block(TAG_BLOCK);
    if (in.ReadBlock(block) && value)
        std::memcpy(value, block.Data(), TAG_BLOCK);
    return true;
}
