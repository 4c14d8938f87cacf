// The report kinds of the tops-correlation program: the well-top
// correlation (also with subsea-depth differences to the first well), the
// time-depth chart, the active-well lists and the tops by well.
#pragma once

#include "KvRepDbTtops.h"
#include "KvTtopsFiles.h"

#include <array>
#include <memory>

// "TTOPS_w_corr": three rows per top, a cell per well of the master list.
class CKvRepDbTtopsWCorr : public CKvRepDb_TTOPS
{
public:
    bool V_SetSqlStr(std::string dataset, std::string owner) override;
    bool V_OraSelect(std::string sql) override;

protected:
    struct FreeRecord
    {
        void operator()(void* record) const;
    };
    using CorrRecord = std::unique_ptr<KvRepTtopsCorrRecord, FreeRecord>;
    using Group = std::array<CorrRecord, 3>;
    // The three rows of a top, every cell one blank: the top name labels
    // the first.
    Group NewGroup(const std::string& top);
    // Row r's cells of well column j: depths, offsets (and `extra`), pay
    // and time.
    void FillCells(Group& group, int r, int j, const std::string& extra = "");
    void AddGroup(Group& group);
};

// "TTOPS_w_corr_diff": the same by TVD within a top, with each well's
// subsea depth less the first well's.
class CKvRepDbTtopsWCorrDiff : public CKvRepDbTtopsWCorr
{
public:
    bool V_OraSelect(std::string sql) override;
};

struct KvRepTtopsTdRecord
{
    int key;
    char cells[10][12];
};

// "TTOPS_tdchart": the time-depth table of the file after the clause's
// last ";".  It runs no statement and leaves the caller's data manager
// alone.
class CKvRepDbTtopsTdChart : public CKvRepDb_TTOPS
{
public:
    CKvRepDbTtopsTdChart();
    bool V_SetColFormat(KvDataFmt* format) override;
    bool V_SetSqlStr(std::string dataset, std::string owner) override;
    bool V_OraSelect(std::string sql) override;
    std::string GetSpecialFileName(std::string clause) override;
};

struct KvRepTtopsWellRecord
{
    char activeWell[14];
    char description[60];
    char velocityWell[14];
    char velocityDescription[60];
};

// "TTOPS_well_rpt" and "TTOPS_td_rpt": the well lines of the file after
// the statement's last ";".
class CKvRepDbTtopsWellRpt : public CKvRepDb_TTOPS
{
public:
    CKvRepDbTtopsWellRpt();
    bool V_SetColFormat(KvDataFmt* format) override;
    bool V_SetSqlStr(std::string dataset, std::string owner) override;
    bool V_OraSelect(std::string sql) override;

protected:
    // The file the statement names after its last ";", empty for none.
    static std::string FileOf(const std::string& sql);
    void AddWellRecord(const kvttops::WellLine& line, const char* progress);
};

// "TTOPS_tops_rpt": the reference well (the first of the request) first,
// then the other wells.
class CKvRepDbTtopsTopsRpt : public CKvRepDbTtopsWellRpt
{
public:
    bool V_OraSelect(std::string sql) override;
    // The first item of the clause's list, without its quotes.
    std::string GetReferenceApi(const std::string& clause) const;

    std::string m_strRefApi;
};

struct KvRepTtopsWtopsRecord
{
    char api[14];
    char description[30];
    char topName[12];
    char type[8];
    int md;
    int throwDepth;
    int tvd;
    int ss;
    int time2way;
    int dx;
    int dy;
    char comment[32];
    char topOwner[50];
};

// "TTOPS_wtops": the tops of the request's wells by subsea depth, deepest
// value first, with the wells' descriptions.
class CKvRepDbTtopsWtops : public CKvRepDb_TTOPS
{
public:
    CKvRepDbTtopsWtops();
    bool V_SetColFormat(KvDataFmt* format) override;
    bool V_SetSqlStr(std::string dataset, std::string owner) override;
    bool V_OraSelect(std::string sql) override;

    std::vector<std::string> m_vecApi;
};
