// The factory of report kinds: the classes the library holds, the one-time
// fill of the tables, CreateDb and the registry names and titles.
#include "KvRepDbFactory.h"

#include "KvRepDbKinds_p.h"

#include "KvLog.h"

#include <mutex>

bool CKvRepDbFactory::m_bInitialize = false;
std::map<std::pair<std::string, std::string>, CKvRepDbFactory::CKvRepDbColumnInfo> CKvRepDbFactory::m_mapColumns;
std::map<std::string, CKvRepDbFactory::KvRepReg> CKvRepDbFactory::m_mapReg;

namespace {

struct Classes
{
    std::mutex mutex;
    std::map<std::string, CKvRepDbFactory::Creator> creators;
};

// Filled while the library loads (each kind's KV_REPDB_KIND), read after.
Classes& TheClasses()
{
    static Classes classes;
    return classes;
}

CKvRepDbFactory::Creator CreatorOf(const std::string& className)
{
    Classes& c = TheClasses();
    std::lock_guard<std::mutex> lock(c.mutex);
    auto it = c.creators.find(className);
    return it == c.creators.end() ? nullptr : it->second;
}

} // namespace

CKvRepDb* kvrep::CreateKind(const std::string& key)
{
    const KindEntry* kind = FindKind(key.c_str());
    if (!kind)
        return nullptr;
    const CKvRepDbFactory::Creator create = CreatorOf(kind->className);
    if (!create) {
        CKvLog::Output("Report kind \"" + key + "\": class " + kind->className + " is not in this library",
                       KVLOG_SYSTEM);
        return nullptr;
    }
    CKvRepDb* report = create();
    report->SetParameters(key.c_str(), "", "", "", "", "", "", false);
    return report;
}

bool CKvRepDbFactory::RegisterKind(const char* className, Creator create)
{
    Classes& c = TheClasses();
    std::lock_guard<std::mutex> lock(c.mutex);
    c.creators[className] = create;
    return true;
}

bool CKvRepDbFactory::HasClass(const std::string& className)
{
    return CreatorOf(className) != nullptr;
}

std::vector<std::string> CKvRepDbFactory::Keys()
{
    std::vector<std::string> keys;
    for (std::size_t i = 0; i < kvrep::kKindCount; ++i)
        keys.emplace_back(kvrep::kKinds[i].key);
    return keys;
}

std::string CKvRepDbFactory::ClassOfKey(const std::string& key)
{
    const kvrep::KindEntry* kind = kvrep::FindKind(key.c_str());
    return kind ? kind->className : "";
}

void CKvRepDbFactory::Initialize()
{
    // Report windows on several threads may come first at the same time.
    static std::once_flag s_once;
    std::call_once(s_once, [] {
        InitializeColumn();
        InitializeRepInfo();
        m_bInitialize = true;
    });
}

void CKvRepDbFactory::InitializeRepInfo()
{
    for (std::size_t i = 0; i < kvrep::kKindCount; ++i)
        m_mapReg[kvrep::kKinds[i].key] = KvRepReg{kvrep::kKinds[i].regName, kvrep::kKinds[i].title};
}

bool CKvRepDbFactory::GetRegInfo(const std::string& key, KvRepReg& reg)
{
    Initialize();
    auto it = m_mapReg.find(key);
    if (it == m_mapReg.end())
        return false;
    reg = it->second;
    return true;
}

CKvRepDb* CKvRepDbFactory::CreateDb(KvReportInfo& request, CKvDbAbsDataMgr* db)
{
    const std::string key = request.strKey;
    Initialize();
    if (auto it = m_mapReg.find(key); it != m_mapReg.end()) {
        request.strRegName = it->second.strRegName;
        request.strTitle = it->second.strTitle;
    } else {
        request.strRegName.clear();
        request.strTitle.clear();
    }
    CKvRepDb* report = kvrep::CreateKind(key);
    if (!report)
        return nullptr;
    report->SetParameters(request.strKey.c_str(), request.strWindowName.c_str(), request.strUser.c_str(),
                          request.strPassword.c_str(), request.strDatabase.c_str(), request.strDatasets.c_str(),
                          request.strClause.c_str(), request.bOption);
    report->SetDbPtr(db);
    return report;
}
