// The symbol table of the process and the static operations of
// CKvDispSymbols on it: loading and writing symbol files, lookups, external
// symbols, deletion, and the symbol-name map "symmap.tab".
#include "KvDispSymbolTable_p.h"

#include "KvDispSymbols.h"
#include "KvLog.h"
#include "KvUtRegistry.h"
#include "kvfs.h"
#include "kvmsgbox.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sstream>

namespace {

constexpr size_t kMaxMapLine = 99;

std::unique_ptr<CKvSymbolTable> g_table;
std::unique_ptr<CKvSymbolNameMap> g_nameMap;

std::string HomeFolder()
{
    return CKvUtRegistry::GetRegistry(CKvUtRegistry::S_GetHomePath(), CKvUtRegistry::S_GetHomeKey(), true);
}

// A file of the work folder's Template folder; "" without a work folder.
std::string WorkTemplateFile(const std::string& name)
{
    return CKvUtRegistry::S_GetUserWorkPath("Template\\" + name);
}

std::string HomeTemplateFile(const std::string& name)
{
    return HomeFolder() + "\\Template\\" + name;
}

KvOwnedItemList NewList()
{
    return KvOwnedItemList(new KvDispItemList);
}

// The Yes/No question about a number defined twice; true for Yes.
bool AskReplace(int number)
{
    const std::string text = "Same symbol number(" + std::to_string(number) +
                             ") already found from the list.\nDo you want to replace existing one?" +
                             "\nClick Yes to replace existing,\n click No if you want to Keep existing one";
    return KvShowMessage(text.c_str(), nullptr, KV_MB_YESNO | KV_MB_ICONQUESTION) == KV_IDYES;
}

// Reads one block of the symbol file `path` into the table.  `number` is
// the block's symbol number.  False when the drawing-file reader found the
// block unreadable.
bool LoadBlock(std::istream& in, const std::string& path, int number, const std::string& description)
{
    KvOwnedItemList members = NewList();
    KvOwnedItemList texts = NewList();
    CKvDispFileParam param;
    param.SetInFile(&in);
    param.SetFileName(path);
    param.SetSymbol(true);
    param.SetSymbolNum(number);
    std::string read;
    if (!CKvDisplayItem::S_ReadDrawingFile(members.get(), texts.get(), param, read))
        return false;

    CKvSymbolTable& table = CKvSymbolTable::Get();
    if (table.IsDefined(number)) {
        if (!AskReplace(number))
            return true;
        CKvDispSymbols::S_DeleteSymbol(number);
    }
    const std::string& kept = description.empty() ? read : description;
    table.Store(number, std::move(members), std::move(texts), &kept);
    return true;
}

} // namespace

void KvDispItemListDeleter::operator()(KvDispItemList* list) const
{
    if (!list)
        return;
    for (CKvDisplayItem* item : *list)
        delete item;
    delete list;
}

// ---------------------------------------------------------------------
// The table.
// ---------------------------------------------------------------------

CKvSymbolTable& CKvSymbolTable::Get()
{
    if (!g_table)
        g_table = std::make_unique<CKvSymbolTable>();
    return *g_table;
}

void CKvSymbolTable::Destroy()
{
    g_table.reset();
}

KvDispItemList* CKvSymbolTable::Members(int number) const
{
    auto it = m_mapDefinitions.find(number);
    return it == m_mapDefinitions.end() ? nullptr : it->second.get();
}

KvDispItemList* CKvSymbolTable::VariableTexts(int number) const
{
    auto it = m_mapVariableTexts.find(number);
    return it == m_mapVariableTexts.end() ? nullptr : it->second.get();
}

const std::string* CKvSymbolTable::Description(int number) const
{
    auto it = m_mapDescriptions.find(number);
    return it == m_mapDescriptions.end() ? nullptr : &it->second;
}

void CKvSymbolTable::Store(int number, KvOwnedItemList members, KvOwnedItemList variableTexts,
                           const std::string* description)
{
    m_mapDefinitions[number] = std::move(members);
    if (variableTexts)
        m_mapVariableTexts[number] = std::move(variableTexts);
    if (description)
        m_mapDescriptions[number] = *description;
    m_listNumbers.push_back(number);
}

void CKvSymbolTable::Remove(int number)
{
    m_mapDefinitions.erase(number);
    m_mapDescriptions.erase(number);
    m_mapVariableTexts.erase(number);
    auto it = std::find(m_listNumbers.begin(), m_listNumbers.end(), number);
    if (it != m_listNumbers.end())
        m_listNumbers.erase(it);
}

CKvSymbolTable::Entry CKvSymbolTable::Take(int number)
{
    Entry entry;
    entry.number = number;
    if (auto it = m_mapDefinitions.find(number); it != m_mapDefinitions.end())
        entry.members = std::move(it->second);
    if (auto it = m_mapVariableTexts.find(number); it != m_mapVariableTexts.end())
        entry.variableTexts = std::move(it->second);
    if (auto it = m_mapDescriptions.find(number); it != m_mapDescriptions.end())
        entry.description = std::make_unique<std::string>(it->second);
    Remove(number);
    return entry;
}

void CKvSymbolTable::Put(Entry entry)
{
    Remove(entry.number);
    if (entry.members)
        Store(entry.number, std::move(entry.members), std::move(entry.variableTexts), entry.description.get());
}

std::vector<std::string>& KvLoadedSymbolFiles()
{
    static std::vector<std::string> files;
    return files;
}

// ---------------------------------------------------------------------
// The name map.
// ---------------------------------------------------------------------

CKvSymbolNameMap& CKvSymbolNameMap::Get()
{
    if (!g_nameMap) {
        g_nameMap = std::make_unique<CKvSymbolNameMap>();
        g_nameMap->Load();
    }
    return *g_nameMap;
}

void CKvSymbolNameMap::Destroy()
{
    g_nameMap.reset();
}

void CKvSymbolNameMap::Load()
{
    const std::string path = kvfs::NativePath(HomeTemplateFile("symmap.tab"));
    kvfs::InFile in(path);
    if (!in) {
        const std::string text = "Could not open symbol map file:\n" + path + "\nSymbols will not display properly.";
        KvShowMessage(text.c_str(), nullptr, KV_MB_OK | KV_MB_ICONWARNING);
        return;
    }
    Parse(in);
}

void CKvSymbolNameMap::Parse(std::istream& in)
{
    std::string line;
    while (std::getline(in, line)) {
        if (line.size() > kMaxMapLine)
            line.resize(kMaxMapLine);
        while (!line.empty() && (line.back() == '\r' || line.back() == '\n'))
            line.pop_back();
        if (line.empty() || line[0] == 'c')
            continue;
        std::string name = line.substr(0, 6);
        while (!name.empty() && name.back() == ' ')
            name.pop_back();
        if (name.find_first_not_of(" \t") == std::string::npos)
            continue; // a blank line
        for (char& c : name)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        const std::string number = line.size() > 17 ? line.substr(17, 3) : std::string();
        m_mapNames[name] = std::atoi(number.c_str());
    }
}

int CKvSymbolNameMap::LookUp(const std::string& name) const
{
    auto it = m_mapNames.find(name);
    return it == m_mapNames.end() ? CKvDispSymbols::UNKNOWN_WELL_TYPE : it->second;
}

// ---------------------------------------------------------------------
// Static operations of CKvDispSymbols.
// ---------------------------------------------------------------------

void CKvDispSymbols::S_LoadStandardFiles()
{
    // Each standard file loads once per process (the loaded-file list is
    // never cleared), so the folder lookups are needed only the first time.
    static bool attempted = false;
    if (attempted)
        return;
    attempted = true;
    for (const char* name : {"welsym.tab", "shotsym.tab", "master.sym"})
        S_LoadSymbols(name, "-1", false, "", false);
    for (const std::string& file : {S_GetGlobalSymFilePath(), WorkTemplateFile("UserTitle.tab")})
        if (!file.empty())
            S_LoadSymbols(file, "-1", true, "", false);
}

bool CKvDispSymbols::S_LoadSymbols(std::string file, const std::string& number, bool fullPath,
                                   const std::string& description, bool showMessages)
{
    std::vector<std::string>& loaded = KvLoadedSymbolFiles();
    if (std::find(loaded.begin(), loaded.end(), file) != loaded.end()) {
        if (showMessages)
            KvShowMessage("Could not load the symbols\nSame file may already been loaded", nullptr, KV_MB_OK);
        return false;
    }
    const bool wholeFile = number == "-1";
    if (wholeFile)
        loaded.push_back(file);

    const std::string path = kvfs::NativePath(fullPath ? file : HomeTemplateFile(file));
    std::string bytes;
    int error = 0;
    if (!kvfs::ReadFile(path, bytes, &error)) {
        // The user's own tables may be missing.  Departs from the words
        // for a file there that cannot be read (the user's own too): the
        // system's cause follows the path.
        const bool missing = error == ENOENT;
        const bool user = file.find("user.tab") != std::string::npos || file.find("UserTitle.tab") != std::string::npos;
        if (!user || !missing) {
            const std::string text = "Could not open symbol file:\n" + path +
                                     (missing ? std::string() : ": " + std::string(std::strerror(error))) +
                                     "\nSymbols will not display properly.";
            KvShowMessage(text.c_str(), nullptr, KV_MB_OK | KV_MB_ICONWARNING);
        }
        return false;
    }
    std::istringstream in(bytes);

    if (!wholeFile)
        return LoadBlock(in, path, std::atoi(number.c_str()), description);

    for (;;) {
        std::string symbolWord, hashWord;
        if (!(in >> symbolWord >> hashWord))
            return true;
        int blockNumber = 0;
        if (!(in >> blockNumber)) {
            CKvLog::Output("Symbol file " + kvfs::NativePath(path) + ": no symbol number after \"" + symbolWord + " " +
                               hashWord + "\"; loading stopped.",
                           KVLOG_SYSTEM, false);
            return false;
        }
        if (!LoadBlock(in, path, blockNumber, description))
            return false;
    }
}

bool CKvDispSymbols::S_WriteSymbolsToFile(const std::string& path, std::vector<std::string>& numbers, bool all)
{
    const std::string target = kvfs::NativePath(path);
    const std::string folder = std::filesystem::path(target).parent_path().string();
    // a folder that cannot be made is logged; the write then fails and says so
    if (!folder.empty() && kvfs::MakeFolder(folder) != 0 && errno != EEXIST)
        CKvLog::Output(kvfs::FolderNotMade(folder, std::error_code(errno, std::generic_category())), KVLOG_SYSTEM,
                       false);

    std::ostringstream out;
    CKvDispFileParam param;
    param.SetOutFile(&out);
    param.SetFileName(target);
    param.SetSymbol(true);
    auto writeOne = [&](int number) {
        param.SetSymbolNum(number);
        CKvDispSymbols symbol(CKvDispPoint(0.0, 0.0, 0.0, true), number);
        symbol.DrwWrite(param);
    };

    if (all) {
        std::vector<int> defined(S_GetSymbolNumList().begin(), S_GetSymbolNumList().end());
        for (int number : defined)
            if (number > 0 && CKvSymbolTable::Get().IsDefined(number))
                writeOne(number);
    } else {
        for (const std::string& text : numbers) {
            const int number = std::atoi(text.c_str());
            if (CKvSymbolTable::Get().IsDefined(number))
                writeOne(number);
            else
                CKvLog::Output("Symbol number " + text +
                                   " has been removed from the memory and won't be saved to the file",
                               KVLOG_SYSTEM, false);
        }
    }

    std::string error;
    if (kvfs::WriteFileAtomic(target, out.str(), &error))
        return true;
    CKvLog::Output("Could not write symbol file " + target + ": " + error, KVLOG_SYSTEM, false);
    return false;
}

KvDispItemList* CKvDispSymbols::S_GetItemList(int number)
{
    return CKvSymbolTable::Get().Members(number);
}

KvDispItemList* CKvDispSymbols::S_GetVtxpItemList(int number)
{
    return CKvSymbolTable::Get().VariableTexts(number);
}

const std::list<int>& CKvDispSymbols::S_GetSymbolNumList()
{
    std::list<int>& numbers = CKvSymbolTable::Get().Numbers();
    numbers.sort();
    return numbers;
}

bool CKvDispSymbols::S_GetSymDesc(int number, std::string& description)
{
    const CKvSymbolTable& table = CKvSymbolTable::Get();
    const std::string* text = table.Description(number);
    if (!table.IsDefined(number) || !text)
        return false;
    description = *text;
    return true;
}

int CKvDispSymbols::S_GetNextAvailableSymbolNum(int first, int last)
{
    if (last < first)
        return -1;
    const CKvSymbolTable& table = CKvSymbolTable::Get();
    for (long long number = first; number <= last; ++number)
        if (!table.IsDefined(static_cast<int>(number)))
            return static_cast<int>(number);
    return -1;
}

int CKvDispSymbols::S_AddExternalSymbols(KvDispItemList* items, int number)
{
    CKvSymbolTable& table = CKvSymbolTable::Get();
    if (table.IsDefined(number))
        S_DeleteSymbol(number);
    table.Store(number, KvOwnedItemList(items ? items : new KvDispItemList), nullptr, nullptr);
    return number;
}

void CKvDispSymbols::S_DeleteSymbol(int number)
{
    CKvSymbolTable::Get().Remove(number);
}

void CKvDispSymbols::S_DeleteExternalSymbols()
{
    for (int number = FIRST_EXTERNAL; number <= LAST_EXTERNAL; ++number)
        S_DeleteSymbol(number);
}

void CKvDispSymbols::S_ClearSymbolsMap()
{
    CKvSymbolTable::Destroy();
    CKvSymbolNameMap::Destroy();
}

std::string CKvDispSymbols::S_GetGlobalSymFilePath()
{
    return WorkTemplateFile("user.tab");
}

int CKvDispSymbols::S_LookUpSymbolName(const std::string& name)
{
    return CKvSymbolNameMap::Get().LookUp(name);
}
