// The load frame the MMS directional loader and the listing loaders share.
#include "wdir_frame_p.h"
#include "xudbmgr_p.h"

#include "XuCommon.h"
#include "ora_ident.h"

namespace xudbmgr::wdirframe {

namespace {

using detail::AskFileName;
using detail::AskText;
using detail::AskWord;
using detail::Msg;
using detail::Sql;
using detail::SqlFailed;
using kvora::esql::HostVar;

} // namespace

void ReleaseUnit(int& unit)
{
    if (unit != 0)
        freelun(&unit);
    unit = 0;
}

void FailStop(bool stopLine)
{
    SetLoadFailed();
    xforc::CloseAll();
    if (stopLine)
        Msg("[Stop]");
    throw xforc::StopRequest(1);
}

int Today()
{
    int month = 0, day = 0, year = 0, hour = 0, minute = 0, second = 0, status = 0;
    gettim(&month, &day, &year, &hour, &minute, &second, &status);
    int mode = 2, date = 0;
    kvdate(&mode, &date, &year, &month, &day, &status);
    return date;
}

bool TableNames(const std::string& ds, Tables& t)
{
    // The owner and the rights before any other question, and the writers'
    // lock: no other loader writes the dataset's tables while this one does.
    xucommon::DatasetTables::Plan plan = detail::LoadPlan(ds, xucommon::TableSchema::Product, {});
    for (const char* suffix : {"_WDIR_HDR", "_WDIR_SRUN", "_WDIR_SSUM", "_WDIR_TIES", "_WDIR_SURV", "_WDIR_COMM"})
        plan.tables.push_back(plan.dataset + suffix);
    plan.keys = {plan.dataset + "_WDIR_HDR", plan.dataset + "_WELL_HDR"};
    switch (detail::OpenDataset(t.dataset, plan)) {
    case detail::Opened::Yes:
        break;
    case detail::Opened::Refused:
        return false;
    case detail::Opened::Busy:
        FailStop(false);
    }
    t.hdr = t.dataset.Named("_WDIR_HDR");
    t.comm = t.dataset.Named("_WDIR_COMM");
    t.ssum = t.dataset.Named("_WDIR_SSUM");
    t.srun = t.dataset.Named("_WDIR_SRUN");
    t.ties = t.dataset.Named("_WDIR_TIES");
    t.surv = t.dataset.Named("_WDIR_SURV");
    return true;
}

bool OfferTables(const std::string& ds, Tables& t, int& creationStatus, int& nextRefnum)
{
    const std::string tested = detail::Lower(ds) + "_wdir_hdr";
    const int exists = t.dataset.Exists(tested);
    if (exists < 0) {
        Msg(" Error in querying a table ");
        FailStop(false);
    }
    int maxRefnum = 0, headers = 0;
    bool found = exists != 0;
    // A dataset made in part (a load stopped between its tables) gets the
    // tables it lacks, granted as its others are.
    bool lacking = false;
    if (found) {
        Msg("  *** WDIR table : " + tested + "   exists ***");
        if (t.dataset.AskDrop(" Would you like to drop these directional tables ? ", 0) == 1) {
            for (const std::string* table : {&t.comm, &t.surv, &t.ssum, &t.srun, &t.ties, &t.hdr}) {
                // The whole owner-qualified name, not one cut to 30
                // characters, which could name another table or none.
                const std::string name = detail::Lower(*table);
                if (t.dataset.Exists(table->substr(table->find('.') + 1)) != 1)
                    continue;
                if (!t.dataset.Drop(*table))
                    return false;
                Msg(" Table " + name + " dropped");
            }
            found = false;
        } else {
            lacking = t.dataset.SayLacking(t.dataset.Tables());
            Sql().SelectInto("select nvl(max(refnum),0),nvl(count(refnum),0) from " + t.hdr, {},
                             {HostVar::Int32(&maxRefnum), HostVar::Int32(&headers)});
            if (SqlFailed())
                return false;
        }
    }
    if (!found || lacking) {
        if (!found && t.dataset.AskMakeAnew(" Would you like to create databases at this time ? ", 1, "wdir_frame") == 0)
            xforc::Stop();
        const int flags[6] = {0, 1, 0, 0, 0, 0};
        char tbsp[31];
        std::fill(std::begin(tbsp), std::end(tbsp) - 1, ' ');
        tbsp[30] = '\0';
        xucommon::NewWellTables(t.dataset, tbsp, flags, &creationStatus);
        if (creationStatus == 0)
            creationStatus = t.dataset.CommitMaking("wdir_frame");
        if (creationStatus != 0) {
            Msg(" *** Error opening well database files ***", 1);
            FailStop(true);
        }
        if (!found) {
            maxRefnum = 0;
            headers = 0;
        }
    }
    Msg(detail::Formatted("(1x,' Number of Directionals / maximum refnum in WDIR_HDR table  = ',2i7,a)", headers,
                          maxRefnum, xforc::kNul));
    nextRefnum = maxRefnum + 1;
    return true;
}

bool InputFile(int& unit)
{
    for (;;) {
        xforc::Char<80> name;
        AskFileName(" Enter your input data file name : ", name.F(), "", false);
        int status = 0;
        const int group = 0;
        getlun(&unit, &group, &status);
        if (status == 0) {
            const int nwidth = 80, usegiven = 1, retry = 0, kind = 1, form = 2, unused = 0, fwidth = 128;
            int notfound = 0;
            char full[129] = {};
            getfil(name.Data(), &nwidth, &usegiven, &unit, &retry, &kind, &form, &unused, &notfound, full, &fwidth,
                   &status);
        }
        if (status == 0)
            return true;
        int one = 1;
        noise(&one);
        Msg("*** ERROR getting input file ***\n");
        xforc::CloseAll();
        ReleaseUnit(unit);
        if (AskWord(" Continue ? ", 1) != 1)
            return false;
    }
}

bool PrepareInserts(const std::string& prefix, const Tables& t)
{
    const std::pair<std::string, std::string> statements[] = {
        {prefix + "HDR", "INSERT INTO " + t.hdr + " values(" + ":c1,:c2," + "to_date(to_char(:c3),'yyyymmdd')," +
                             "to_date(to_char(:c4),'yyyymmdd')," + ":c5)"},
        {prefix + "COMM", "INSERT INTO  " + t.comm + " values(" + ":c1,:c2)"},
        {prefix + "SSUM", "INSERT INTO  " + t.ssum + " values(" + ":c1,:c2,:c3,:c4,:c5,:c6,:c7,:c8," + ":c9,:c10," +
                              ":c11,to_number(:c12))"},
        {prefix + "SRUN", "INSERT INTO   " + t.srun + " values(" + ":c1,:c2,:c3," +
                              "to_date(to_char(:c4),'yyyymmdd')," + ":c5,:c6,:c7,:c8,:c9,:c10,:c11,:c12,:c13," +
                              ":c14,:c15,:c16,:c17,:c18)"},
        {prefix + "TIES", "INSERT INTO  " + t.ties + " values(" + ":c1,:c2,:c3,:c4,:c5,:c6,:c7,:c8)"},
        {prefix + "SURV", "INSERT INTO  " + t.surv + " values(" + ":c1,:c2,:c3,:c4,:c5,:c6,:c7,:c8)"},
    };
    for (const auto& [name, text] : statements) {
        Sql().Prepare(name, text);
        if (SqlFailed())
            return false;
    }
    return true;
}

void ReadErrorLine(int code)
{
    int one = 1;
    noise(&one);
    Msg(detail::Formatted("(a,i5)", "error reading input file, err =", code));
}

bool ExistingRefnum(const std::string& prefix, const Tables& t, const std::string& wellId, int& oldRefnum)
{
    oldRefnum = 0;
    detail::TextVar<20> id;
    id.Set(wellId);
    const std::string query = prefix + "EXISTS", cursor = prefix + "EXISTS_C";
    Sql().Prepare(query, "select refnum from " + t.hdr + " where " + "well_id = :c1 ");
    Sql().DeclareCursor(cursor, query);
    Sql().Open(cursor, {id.Var()});
    int refnum = 0;
    if (!SqlFailed())
        Sql().Fetch(cursor, {HostVar::Int32(&refnum)});
    if (SqlFailed())
        return false;
    if (!detail::SqlNoRow())
        oldRefnum = refnum;
    Sql().Close(cursor);
    return true;
}

bool AskOverwrite()
{
    Msg(" This directional survey exists in WDIR table.");
    return AskWord(" Do you want to overwrite data to tables ? ", 1) == 1;
}

bool DeleteSurvey(const std::string& prefix, const Tables& t, int refnum)
{
    const std::string name = prefix + "DEL";
    for (const std::string* table : {&t.comm, &t.ssum, &t.srun, &t.ties, &t.surv, &t.hdr}) {
        Sql().Prepare(name, "delete " + *table + " where " + "refnum = :c1 ");
        if (!SqlFailed())
            Sql().Execute(name, {HostVar::Int32(&refnum)});
        if (SqlFailed())
            return false;
    }
    return true;
}

bool InsertHeader(const std::string& prefix, int refnum, const std::string& wellId, int today,
                  const std::string& sourceTag)
{
    detail::TextVar<20> id;
    id.Set(wellId);
    detail::NumVar<int> entry, revision;
    entry.SetOrNull(today, today == 0);
    revision.SetOrNull(today, today == 0);
    detail::TextVar<10> source;
    source.Set(sourceTag);
    Sql().Execute(prefix + "HDR", {HostVar::Int32(&refnum), id.Var(), entry.Var(), revision.Var(), source.Var()});
    return !SqlFailed();
}

bool InsertStations(const std::string& prefix, int refnum, StationColumns& c)
{
    const std::size_t n = c.md.size();
    std::vector<int> ref(n, refnum);
    Sql().Execute(prefix + "SURV",
                  {HostVar::Int32(ref.data()), HostVar::Float(c.md.data()), HostVar::Float(c.tvd.data()),
                   HostVar::Float(c.inc.data()), HostVar::Float(c.azi.data()), HostVar::Float(c.x.data()),
                   HostVar::Float(c.y.data()), HostVar::Float(c.corr.data())},
                  static_cast<int>(n));
    return !SqlFailed();
}

} // namespace xudbmgr::wdirframe
