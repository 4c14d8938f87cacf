// The seven land tables of a dataset: culture (_CUI, _CUV), survey and
// abstract (_SAI, _SAV), township/range (_TRI, _TRV, _TRV2).  Their
// existence, the drop or append question, creation with grants, the
// reference-number bases of an append and the indexes of a load.
//
// An index is named after its table (the qualified name and "_idx", the
// part after the owner cut at 30 characters) and looked up under that same
// name, so a second load finds the index the first one built.
#include "land_p.h"

#include "XuCommon.h"

namespace xudbmgr::land {

namespace {

using detail::Msg;
using detail::Sql;
using detail::SqlFailed;

constexpr const char* kSuffixes[kTableCount] = {"_CUI", "_CUV", "_SAI", "_SAV", "_TRI", "_TRV", "_TRV2"};

struct Definition
{
    const char* columns;
    const char* storage;
};

const Definition kDefinitions[kTableCount] = {
    {"refnum number,maxlon number,minlon number,maxlat number,minlat number,svclass varchar2(2),"
     "areacode varchar2(6),cultname varchar2(40),subclass varchar2(2),rr_district varchar2(4),db_lat number,"
     "db_lon number,db_angle number,db_tht number)",
     " storage (initial 50k next 50k pctincrease 10)"},
    {"refnum number,ptnum number,ptype varchar2(1),lat  number,lon  number,svclass varchar2(2)) ",
     " storage (initial 1m next 1m pctincrease 10)"},
    {"refnum number,maxlon number,minlon number,maxlat number,minlat number,svclass varchar2(2),"
     "subclass varchar2(2),areacode varchar2(8),section  varchar2(16),nctnam   varchar2(20),survey varchar2(40),"
     "rr_district varchar2(4),sclat number,sclon number,ablat number,ablon number,sulat number,sulon number,"
     "scang number,abang number,suang number,sctht number,abtht number,sutht number) ",
     " storage(initial 10k next 10k pctincrease 10)"},
    {"refnum number,ptnum number,ptype varchar2(1),lat  number,lon number) ",
     " storage(initial 10k next 10k pctincrease 10)"},
    {"refnum number,maxlon number,minlon number,maxlat number,minlat number,trkey  varchar2(12),"
     "svclass varchar2(2),areacode varchar2(6),regflag varchar2(1),editflag varchar2(1)) ",
     " storage(initial 1m next 1m pctincrease 10)"},
    {"refnum number,sno number,ptnum number,lat number,lon number,svclass varchar2(2)) ",
     " storage(initial 1m next 1m pctincrease 10)"},
    {"refnum number,sno number,ptnum number,ptype varchar2(1),lat number,lon number,svclass varchar2(2),"
     "secnum number,sectext varchar2(3)) ",
     " storage (initial 1m next 1m pctincrease 10)"},
};

// Ends the program after a failure of the dialogue's table steps, with a
// failure status (not 0).
[[noreturn]] void Stop()
{
    lease::FailStop();
}

bool Exists(Run& r)
{
    for (int t = 0; t < kTableCount; ++t) {
        r.names[t] = r.tables.Named(kSuffixes[t]);
        const int exists = r.tables.Exists(r.dataset + kSuffixes[t]);
        if (exists < 0) {
            Msg(" *** Oracle error while querying a table_name ***");
            Stop();
        }
        r.existed[t] = exists != 0;
    }
    return true;
}

bool DropOrAppend(Run& r)
{
    bool any = false;
    for (bool e : r.existed)
        any = any || e;
    if (!any)
        return true;
    Msg(" ");
    Msg(" *** Table(s) already exist **** ");
    const int drop = r.tables.AskDrop(" Would you like to drop the table(s) ? ", 0);
    Msg(" ");
    if (drop == 1) {
        for (int t = 0; t < kTableCount; ++t) {
            if (!r.existed[t])
                continue;
            if (!r.tables.Drop(r.names[t]))
                return false;
            Msg(" Table " + r.names[t] + " dropped");
            r.existed[t] = false;
        }
        return true;
    }
    if (detail::AskWord(" Do you want to append to this data ? ", 1) == 0)
        xforc::Stop();
    return true;
}

} // namespace

std::vector<std::string> LandTableSuffixes()
{
    return std::vector<std::string>(std::begin(kSuffixes), std::end(kSuffixes));
}

std::string CreateText(const Run& r, Table t)
{
    const Definition& d = kDefinitions[t];
    return "create table " + r.names[t] + "(" + d.columns + " tablespace " + r.creation.tables + d.storage;
}

bool TableStep(Run& r)
{
    if (!Exists(r) || !DropOrAppend(r))
        return false;
    r.surveyBothExisted = r.existed[kSai] && r.existed[kSav];
    bool missing = false;
    for (bool e : r.existed)
        missing = missing || !e;
    if (missing)
        r.creation = lease::AskCreation(r.tables);
    const std::pair<Table, Kind> based[] = {{kCui, kCulture}, {kSai, kSurvey}, {kTri, kTownship}};
    for (int t = 0; t < kTableCount; ++t) {
        if (!r.existed[t])
            continue;
        for (const auto& [table, kind] : based) {
            if (table != t)
                continue;
            Sql().SelectInto("select nvl(max(refnum),0) from " + r.names[t], {},
                             {kvora::esql::HostVar::Int32(&r.bases[kind])});
            if (SqlFailed())
                return false;
        }
    }
    return true;
}

bool MakeTables(Run& r)
{
    for (int t = 0; t < kTableCount; ++t) {
        if (r.existed[t])
            continue;
        r.tables.Make(CreateText(r, static_cast<Table>(t)), r.names[t]);
        if (SqlFailed() || !lease::Grant(r.creation, r.names[t]))
            return false;
        Msg(" Table " + r.names[t] + " created");
    }
    return true;
}

bool IndexStep(Run& r)
{
    struct Index
    {
        Table table;
        const char* text; // after "on <table>", %s the index tablespace
    };
    const Index indexes[] = {
        {kSai, "(refnum,maxlon,minlon,maxlat,minlat) TABLESPACE %s STORAGE (initial 100k next 100k pctincrease 10)"},
        {kSav, "(refnum) tablespace %s storage (initial 1m next 1m pctincrease 10)"},
        {kCui, "(refnum,maxlon,minlon,maxlat,minlat) tablespace %s storage (initial 50k next 50k pctincrease 10)"},
        {kCuv, "(refnum,svclass) tablespace %s storage (initial 1m next 1m pctincrease 10)"},
        {kTri, "(refnum,maxlon,minlon,maxlat,minlat) tablespace %s storage (initial 100k next 100k pctincrease 10)"},
        {kTrv2, "(refnum,sno,svclass,secnum,sectext) tablespace %s storage (initial 1m next 1m pctincrease 10)"},
    };
    for (const Index& ix : indexes) {
        const std::string name = lease::QualifiedIndex(r.owner, r.dataset, std::string(kSuffixes[ix.table]) + "_IDX");
        const std::string shortName = name.substr(name.find('.') + 1);
        const int nlen = static_cast<int>(shortName.size());
        int exists = 0, status = 0;
        kv_qindex(shortName.c_str(), &nlen, &exists, &status);
        if (status != 0)
            return false;
        if (exists)
            continue;
        if (!detail::IndexTablespaceUsable(r.creation.indexes))
            return false;
        char tail[200];
        std::snprintf(tail, sizeof tail, ix.text, r.creation.indexes.c_str());
        if (!r.tables.BuildIndex("create index " + name + " on " + r.names[ix.table] + tail, name))
            return false;
        Msg(" created index " + detail::Upper(name));
    }
    return true;
}

} // namespace xudbmgr::land
