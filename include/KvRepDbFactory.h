// KvReportInfo, the request of one screen report, and CKvRepDbFactory, which
// turns a request's report-kind key ("lease", "well", "shot2d" ...) into a
// report object, names the kinds shown with it as tabs, says how a detail
// tab is restricted to the selected master rows, and gives every kind's
// registry name and title.
//
// The factory knows all 75 keys and the class of each; a kind's source adds
// its class with KV_REPDB_KIND.  A key whose class is not in the library
// gives no object (and a log line).  Its tables are filled once, on the
// first call from whichever thread, and only read afterwards.
#pragma once

#include "KvRepDb.h"

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

class CKvDbAbsDataMgr;

struct KvReportInfo
{
    std::string strKey;      // report-kind key
    std::string strUser;     // logon of the caller's connection
    std::string strPassword;
    std::string strDatabase; // connect string (service)
    // Items separated by ";": item 0 for the master, item k for the k-th
    // related report; each one owner-qualified dataset or a comma list.
    std::string strDatasets;
    // Extra condition after the kind's where part, as the report builders
    // make it: "<column> IN (SELECT refnum FROM <owner>.tam2000_rpt_refnums
    // WHERE MACHINE_ID='<id>' AND REPORT_ID= '<report>' )".
    std::string strClause;
    int nParentWnd = 0;
    std::string strWindowName; // related reports: key + "0"
    std::string strRegName;    // set by CreateDb
    std::string strTitle;      // set by CreateDb
    int nAtFlag = 0;
    int nShowAll = 0;
    // The caller's CKvSettings; a pointer-sized integer here (a 32-bit one
    // on Windows).
    std::intptr_t nSettings = 0;
    bool bHtmlReport = false;
    bool bOption = false;
    std::string strTdLabel;
};

class CKvRepDbFactory
{
public:
    struct KvRepReg
    {
        std::string strRegName;
        std::string strTitle;
    };

    // How a detail kind is linked to a master kind.
    class CKvRepDbColumnInfo
    {
    public:
        std::string strKeyColumn = "N/A"; // the detail's column or "(col, col)"
        std::string strQueryHead = "N/A"; // sub-select ending in "in (", or "N/A"
        std::string strQueryTail = "N/A";
        // Master record fields of the key value: colOffset and kind (8 int,
        // anything else text); position -1 for none.
        int nPos1 = -1, nType1 = 8;
        int nPos2 = -1, nType2 = 8;
        int nPos3 = -1, nType3 = 8;
    };

    using Creator = CKvRepDb* (*)();

    CKvRepDbFactory() = default;
    CKvRepDbFactory(const CKvRepDbFactory&) {}
    CKvRepDbFactory& operator=(const CKvRepDbFactory&) { return *this; }
    virtual ~CKvRepDbFactory() = default;

    // A new report object of the request's kind with SetParameters and
    // SetDbPtr done, owned by the caller; null for a key that is not in the
    // table or whose class is not in the library.  The request's strRegName
    // and strTitle are set from the table either way (empty for an unknown
    // key).
    static CKvRepDb* CreateDb(KvReportInfo& request, CKvDbAbsDataMgr* db);
    // One request per related kind, in tab order; empty when there are none.
    static std::vector<KvReportInfo> CreateReportList(KvReportInfo request);
    // Item n of a ";"-separated list, n counted modulo the number of items.
    static std::string GetDatasetString(std::string list, int n);

    // Linking of a detail kind to the selected rows of a master kind: the
    // detail's key column ("N/A" without a link); the key value of one
    // master record, its parts joined by `separator` ("N/A" without a link);
    // and the sub-select around the values (false, texts "N/A", when the
    // values are compared directly; false, texts untouched, without a link).
    static std::string GetKeyColumn(std::string master, std::string detail);
    static std::string GetKeyValue(std::string master, std::string detail, void* record, std::string separator);
    static bool GetQueryPath(std::string master, std::string detail, std::string& head, std::string& tail);
    // Every "'" doubled.
    static std::string ReplaceSingleQuote(std::string text);

    // Adds the class of a kind (KV_REPDB_KIND does it for a kind's source);
    // true.
    static bool RegisterKind(const char* className, Creator create);
    // The 75 keys in the order of the table.
    static std::vector<std::string> Keys();
    // The class of a key by the table ("" for an unknown key), and whether
    // the library holds it.
    static std::string ClassOfKey(const std::string& key);
    static bool HasClass(const std::string& className);
    // The registry name and title of a key; false for an unknown key.
    static bool GetRegInfo(const std::string& key, KvRepReg& reg);
    // The linking entries' (master, detail) pairs.
    static std::vector<std::pair<std::string, std::string>> LinkedPairs();

protected:
    static void Initialize();

private:
    static void InitializeColumn();
    static void InitializeRepInfo();

    static bool m_bInitialize;
    static std::map<std::pair<std::string, std::string>, CKvRepDbColumnInfo> m_mapColumns;
    static std::map<std::string, KvRepReg> m_mapReg;
};

// In a kind's source file: makes the factory create Class for its keys.
#define KV_REPDB_KIND(Class)                                                                                       \
    [[maybe_unused]] static const bool kvRepDbKind_##Class =                                                       \
        CKvRepDbFactory::RegisterKind(#Class, []() -> CKvRepDb* { return new Class(); })
