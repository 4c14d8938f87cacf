// The well and directional tables of a dataset: their DDL, the existence
// tests and the creation the loaders run before they write, through the
// load's rights plan (xucommon::DatasetTables: owner, rights, lock, grants).
//
// The columns, keys and indexes agree with the schema scripts of
// KvDbEngine/schema (directional.sql, wells.sql), so that a dataset made by
// either serves every reader; the tests compare the two.  Both families are
// the dataset's owner's: the user's own schema when it holds the dataset,
// else TAMBRIN's, as every loader finds them.
#include "KvDbMgr_p.h"

#include "kvesql.h"
#include "ora_ident.h"

#include <algorithm>
#include <cctype>

namespace kvdbmgr {

namespace {

// Longest dataset name for which every table, constraint and index name
// stays within Oracle's 30 characters (DS_well_offshore_idx1).
constexpr std::size_t kMaxDataset = 11;

const char* const kDirSuffix[WDIR_COUNT] = {"_WDIR_HDR",  "_WDIR_COMM", "_WDIR_SRUN",
                                            "_WDIR_SSUM", "_WDIR_TIES", "_WDIR_SURV"};

const char* const kStorage100k = "STORAGE (INITIAL 100k NEXT 100k PCTINCREASE 0)";

std::string Upper(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

std::string ForeignKey(const std::string& table, const std::string& header)
{
    return ", CONSTRAINT fk_" + WithoutOwner(table) + " FOREIGN KEY (REFNUM) REFERENCES " + header +
           " (REFNUM) ON DELETE CASCADE)";
}

// Columns of the five tables after the header, by index.
std::string DirColumns(int index)
{
    switch (index) {
    case WDIR_COMM: return "REFNUM NUMBER NOT NULL, COMM VARCHAR2(1024)";
    case WDIR_SRUN:
        return "REFNUM NUMBER NOT NULL, TOP_DEPTH NUMBER(5,0), BASE_DEPTH NUMBER(5,0), SURV_DATE DATE, "
               "CORR_ANG_FLAG VARCHAR2(1), CORR_ANG NUMBER(8,5), DECLIN_FLAG VARCHAR2(1), SURV_N_REF VARCHAR2(1), "
               "SURV_EQIP_TYPE VARCHAR2(3), CALC_METHOD VARCHAR2(2), SURV_VALUES VARCHAR2(1), "
               "REPORT_VER VARCHAR2(4), SURV_CONT VARCHAR2(5), WRONG_PROJ VARCHAR2(1), INCORRECT_REF VARCHAR2(1), "
               "INCORRECT_ZONE VARCHAR2(4), RUN_KB NUMBER(5,0), ADJ_DEP_TO_KB VARCHAR2(1)";
    case WDIR_SSUM:
        return "REFNUM NUMBER NOT NULL, TOP_DEPTH NUMBER(5,0), BASE_DEPTH NUMBER(5,0), N_REF_FLAG VARCHAR2(1), "
               "SURV_N_REF VARCHAR2(1), CORR_ANG_FLAG VARCHAR2(1), CORR_ANG NUMBER(8,5), CORR_ANG_DIR VARCHAR2(1), "
               "UNCERTAINTY VARCHAR2(1), UNCERT_DIST NUMBER(6,2), QC_CODE VARCHAR2(3), OPER_CODE NUMBER";
    case WDIR_TIES:
        return "REFNUM NUMBER NOT NULL, TIE_TYPE VARCHAR2(4), MDEPTH NUMBER(5,0), TVD NUMBER(8,2), "
               "NS_OFFSET NUMBER(8,2), NS_DIR VARCHAR2(1), EW_OFFSET NUMBER(8,2), EW_DIR VARCHAR2(1)";
    case WDIR_SURV:
        return "REFNUM NUMBER NOT NULL, MDEPTH NUMBER(5,0), TVD NUMBER(8,2), INC_ANG NUMBER(6,2), "
               "AZIMUTH NUMBER(6,2), XOFFSET NUMBER(8,2), YOFFSET NUMBER(8,2), CORR_AZI NUMBER(6,2)";
    default: return std::string();
    }
}

std::string CreateDirHeader(const std::string& name)
{
    return "create table " + name +
           " (REFNUM NUMBER NOT NULL, WELL_ID VARCHAR2(20), ENTRY_DATE DATE, REV_DATE DATE, "
           "LAST_REV_BY VARCHAR2(10), CONSTRAINT pk_" +
           WithoutOwner(name) + " PRIMARY KEY (REFNUM))";
}

// --- Well tables ------------------------------------------------------------

struct WellTable
{
    const char* suffix;  // lower case, as in the constraint and index names
    const char* columns; // column list
    const char* unique;  // unique key columns, or null
    const char* indexes[2][2]; // (index suffix, columns)
    const char* tableStorage;
};

const WellTable kWellTables[] = {
    {"_well_hdr",
     "refnum NUMBER NOT NULL, well_id VARCHAR(20) NOT NULL, well_type VARCHAR(8), well_number VARCHAR(10), "
     "operator_code NUMBER, mdepth NUMBER, tvd NUMBER, depth_unit VARCHAR(1), status_date DATE, dizi_date DATE, "
     "spud_date DATE, entry_date DATE, revision_date DATE, location_ref VARCHAR(2), rigoper VARCHAR(15), "
     "source VARCHAR(10), last_rev_by VARCHAR(10), wellname VARCHAR(30), rigname VARCHAR(15), "
     "field_name VARCHAR(30), field_type VARCHAR(1)",
     "well_id",
     {{nullptr, nullptr}, {nullptr, nullptr}},
     "STORAGE (INITIAL 100k NEXT 100k PCTINCREASE 0)"},
    {"_well_loc",
     "refnum NUMBER NOT NULL, priority NUMBER NOT NULL, surf_lat NUMBER, surf_long NUMBER, bott_lat NUMBER, "
     "bott_long NUMBER, location_type VARCHAR(3) NOT NULL, source VARCHAR(10)",
     "refnum,priority",
     {{"_well_loc_idx1", "surf_lat,surf_long"}, {"_well_loc_idx2", "bott_lat,bott_long"}},
     "STORAGE (INITIAL 100k NEXT 100k PCTINCREASE 0)"},
    {"_well_offshore",
     "refnum NUMBER NOT NULL, surf_area VARCHAR(6), surf_block NUMBER, surf_bext VARCHAR(3), "
     "surf_ns_offset NUMBER, surf_ns_text VARCHAR(4), surf_ew_offset NUMBER, surf_ew_text VARCHAR(4), "
     "bott_area VARCHAR(6), bott_block NUMBER, bott_bext VARCHAR(3), bott_ns_offset NUMBER, "
     "bott_ns_text VARCHAR(4), bott_ew_offset NUMBER, bott_ew_text VARCHAR(4), lease_number VARCHAR(10), "
     "lease_type VARCHAR(1), depth_unit VARCHAR(1), water_depth NUMBER, drilling_elevation NUMBER, "
     "elevation_datum VARCHAR(2), elevation_unit VARCHAR(1)",
     "refnum",
     {{"_well_offshore_idx1", "surf_area,surf_block,surf_bext"},
      {"_well_offshore_idx2", "bott_area,bott_block,bott_bext"}},
     "STORAGE (INITIAL 100k NEXT 100k PCTINCREASE 0)"},
    {"_well_onshore",
     "refnum NUMBER NOT NULL, meridian_code VARCHAR2(3), meridian_name VARCHAR2(35), surf_twn_ns VARCHAR2(1), "
     "surf_twn_num NUMBER, surf_rge_ew VARCHAR2(1), surf_rge_num NUMBER, surf_section NUMBER, "
     "surf_section_ext VARCHAR2(2), surf_spot VARCHAR2(20), surf_ns_dir VARCHAR2(4), surf_ns_offset NUMBER, "
     "surf_ew_dir VARCHAR2(4), surf_ew_offset NUMBER, bott_twn_ns VARCHAR2(1), bott_twn_num NUMBER, "
     "bott_rge_ew VARCHAR2(1), bott_rge_num NUMBER, bott_section NUMBER, bott_section_ext VARCHAR2(2), "
     "bott_spot VARCHAR2(20), bott_ns_dir VARCHAR2(4), bott_ns_offset NUMBER, bott_ew_dir VARCHAR2(4), "
     "bott_ew_offset NUMBER",
     "refnum",
     {{nullptr, nullptr}, {nullptr, nullptr}},
     "STORAGE (INITIAL 100K NEXT 100K PCTINCREASE 0)"},
    {"_well_onstexas",
     "refnum NUMBER NOT NULL, rail_dist VARCHAR2(2), surveyname VARCHAR2(35), blk_leag_flag VARCHAR2(1), "
     "sect_lab_flag VARCHAR2(1), surf_block VARCHAR2(7), surf_section VARCHAR2(7), surf_abstract NUMBER, "
     "surf_lot VARCHAR2(4), surf_twn_ns VARCHAR2(1), surf_twn_num NUMBER, surf_ns_dir VARCHAR2(4), "
     "surf_ns_offset NUMBER, surf_ew_dir VARCHAR2(4), surf_ew_offset NUMBER, bott_block VARCHAR2(7), "
     "bott_section VARCHAR2(7), bott_abstract NUMBER, bott_lot VARCHAR2(4), bott_twn_ns VARCHAR2(1), "
     "bott_twn_num NUMBER, bott_ns_dir VARCHAR2(4), bott_ns_offset NUMBER, bott_ew_dir VARCHAR2(4), "
     "bott_ew_offset NUMBER",
     "refnum",
     {{nullptr, nullptr}, {nullptr, nullptr}},
     "STORAGE (INITIAL 100K NEXT 100K PCTINCREASE 0)"},
    {"_well_comm", "refnum NUMBER NOT NULL, comm VARCHAR2(80)", nullptr,
     {{"_well_comm_idx", "refnum"}, {nullptr, nullptr}},
     "STORAGE (INITIAL 100K NEXT 100K PCTINCREASE 0)"},
};

std::string CreateWellTable(const WellTable& t, const std::string& ds, const std::string& owner)
{
    const std::string table = owner + "." + ds + Upper(t.suffix);
    const std::string header = owner + "." + ds + "_WELL_HDR";
    std::string sql = "CREATE TABLE " + table + " (" + t.columns;
    if (t.suffix == std::string("_well_hdr")) {
        sql += ", CONSTRAINT pk_" + ds + t.suffix + " PRIMARY KEY (refnum) USING INDEX " + kStorage100k;
    } else {
        sql += ", CONSTRAINT fk_" + ds + t.suffix + " FOREIGN KEY (refnum) REFERENCES " + header +
               " (refnum) ON DELETE CASCADE";
    }
    if (t.unique != nullptr)
        sql += ", CONSTRAINT uk_" + ds + t.suffix + " UNIQUE (" + t.unique + ") USING INDEX " + kStorage100k;
    return sql + ") " + t.tableStorage;
}

std::string CreateWellIndex(const WellTable& t, int i, const std::string& ds, const std::string& owner)
{
    const std::string storage = t.suffix == std::string("_well_comm")
                                    ? "STORAGE (INITIAL 10k NEXT 10k PCTINCREASE 0)"
                                    : kStorage100k;
    return "CREATE INDEX " + owner + "." + ds + t.indexes[i][0] + " ON " + owner + "." + ds + Upper(t.suffix) + " (" +
           t.indexes[i][1] + ") " + storage;
}

} // namespace

std::string WithoutOwner(const std::string& name)
{
    return name.substr(name.find('.') + 1);
}

bool IsDatasetName(const std::string& dataset)
{
    if (dataset.empty() || dataset.size() > kMaxDataset || !std::isalpha(static_cast<unsigned char>(dataset[0])))
        return false;
    for (char c : dataset) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_')
            return false;
    }
    return true;
}

std::string InvalidDatasetMessage(const std::string& dataset)
{
    return "Invalid dataset name - " + dataset;
}

namespace {

// The statement of the making failed: the engine's exception, with the
// error and the statement, as the library's DDL errors reach the loaders.
void ThrowIfFailed(const std::string& sql)
{
    kvora::esql::Context& ctx = kvora::esql::DefaultContext();
    if (ctx.sqlca().sqlcode >= 0)
        return;
    const std::string message = ctx.ErrorMessage() + "\n" + sql;
    ctx.Rollback();
    throw CKvException(KV_EXC_DB_ERROR, __FILE__, __LINE__, message);
}

// One table of the making, with the grants of the load's plan (a table
// that was there gets none).
void MakeTable(xucommon::DatasetTables& plan, const std::string& sql, const std::string& qualified)
{
    plan.Make(sql, qualified);
    ThrowIfFailed(sql);
    const std::string grant = "grants of " + qualified;
    if (plan.GrantMade(qualified) != 0)
        ThrowIfFailed(grant);
}

void MakeIndex(xucommon::DatasetTables& plan, const std::string& sql, const std::string& qualified)
{
    plan.Make(sql, qualified, xucommon::DatasetTables::MadeKind::Index);
    ThrowIfFailed(sql);
}

// A family whose master is missing while other tables of it are there: the
// load drops none of them (the user did not ask for it), and says so.
bool RefuseWithoutMaster(const xucommon::DatasetTables& plan, const std::string& master,
                         const std::vector<std::string>& there)
{
    if (there.empty())
        return false;
    std::string list;
    for (const std::string& t : there)
        list += (list.empty() ? "" : ", ") + t;
    Message("The dataset " + plan.Dataset() + " lacks " + master + ", which " + list +
            " belong to; the load drops none of its tables and loads nothing. Make " + master +
            " again, or drop the others (their owner), then load again.");
    return true;
}

} // namespace

bool CheckDirTables(xucommon::DatasetTables& plan, DirTables& tables)
{
    const std::string ds = Upper(plan.Dataset());
    tables.testFailed = false;
    bool missing = false;
    for (int i = 0; i < WDIR_COUNT; ++i) {
        // In the schema of the dataset's tables, not any owner's.
        tables.names[i] = plan.Qualified(ds + kDirSuffix[i]);
        const int exists = plan.Exists(ds + kDirSuffix[i]);
        tables.testFailed = tables.testFailed || exists < 0;
        tables.exists[i] = exists == 1;
        missing = missing || !tables.exists[i];
    }
    return missing;
}

bool CreateDirTables(xucommon::DatasetTables& plan, DirTables& tables)
{
    // Only names made from a checked dataset, and only after tests that
    // answered: a failed test must not make existing tables look missing.
    if (!IsDatasetName(plan.Dataset()) || tables.testFailed)
        return false;
    const int detailOrder[] = {WDIR_SURV, WDIR_COMM, WDIR_SRUN, WDIR_SSUM, WDIR_TIES};
    if (!tables.exists[WDIR_HDR]) {
        // Instead of dropping the other tables without a word: refused.
        std::vector<std::string> there;
        for (int i : detailOrder)
            if (tables.exists[i])
                there.push_back(tables.names[i]);
        if (RefuseWithoutMaster(plan, tables.names[WDIR_HDR], there))
            return false;
        MakeTable(plan, CreateDirHeader(tables.names[WDIR_HDR]), tables.names[WDIR_HDR]);
        tables.exists[WDIR_HDR] = true;
    }
    const std::string& header = tables.names[WDIR_HDR];
    for (int i : detailOrder) {
        if (tables.exists[i])
            continue;
        MakeTable(plan, "create table " + tables.names[i] + " (" + DirColumns(i) + ForeignKey(tables.names[i], header),
                  tables.names[i]);
        if (i == WDIR_SURV)
            MakeIndex(plan,
                      "create index " + plan.Qualified(Upper(plan.Dataset()) + "_WED_IDX") + " on " + tables.names[i] +
                          " (refnum,mdepth)",
                      plan.Qualified(Upper(plan.Dataset()) + "_WED_IDX"));
        tables.exists[i] = true;
    }
    return plan.CommitMaking("CreateDirTables") == 0;
}

bool CreateWellTables(xucommon::DatasetTables& plan)
{
    const std::string dataset = plan.Dataset();
    if (!IsDatasetName(dataset))
        return false;
    // Oracle keeps unquoted names in capitals, and so the tests find them.
    const std::string ds = Upper(dataset);
    std::vector<std::string> missing, there;
    for (const WellTable& t : kWellTables) {
        const int exists = plan.Exists(ds + Upper(t.suffix));
        if (exists < 0)
            return false;
        (exists ? there : missing).push_back(ds + Upper(t.suffix));
    }
    if (missing.empty())
        return true;
    // Instead of dropping the other well tables without a word: refused.
    const bool headerThere = std::find(there.begin(), there.end(), ds + "_WELL_HDR") != there.end();
    if (!headerThere) {
        std::vector<std::string> qualified;
        for (const std::string& t : there)
            qualified.push_back(plan.Qualified(t));
        if (RefuseWithoutMaster(plan, plan.Qualified(ds + "_WELL_HDR"), qualified))
            return false;
    }
    // A new dataset's well tables are read only to the other users, as the
    // library grants them; those a dataset made in part lacks get what its
    // other tables share.
    if (there.empty())
        plan.access.mode = 3;
    for (const WellTable& t : kWellTables) {
        if (std::find(missing.begin(), missing.end(), ds + Upper(t.suffix)) == missing.end())
            continue;
        MakeTable(plan, CreateWellTable(t, ds, plan.Owner()), plan.Qualified(ds + Upper(t.suffix)));
        for (int i = 0; i < 2; ++i) {
            if (t.indexes[i][0] != nullptr)
                MakeIndex(plan, CreateWellIndex(t, i, ds, plan.Owner()),
                          plan.Qualified(ds + Upper(t.indexes[i][0])));
        }
    }
    plan.access.mode = 1;
    return plan.CommitMaking("CreateWellTables") == 0;
}

} // namespace kvdbmgr
