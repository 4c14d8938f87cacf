// The screen-report test environment (see repdb_env.h).
//
// Rows of GULF_MEXICO (owner TAMBRIN):
//   areas    17709 EUGENE ISLAND EI 3, 17710 SHIP SHOAL SS 3, 60701 O'BRIEN
//            AREA (no abbreviation) 2, 17711 NO PROJ AREA NP (no projection),
//            17712 TWICE TW twice (projections 4 and 5)
//   leases   G01001 17709 330        PROD  plot Y  fields EI 330 FIELD
//            G01002 17709 331 A      UNIT  plot y  fields ALPHA, BRAVO
//            G01003 17710 100        RELQ  plot N  (an old lease)
//            G01004 99999 7          PROD  plot Y  (area not in the area table)
//            G01005 60701 7          TERM  plot Y  in eight fields
//            (no number) 17710 102 B       no plot flag
//   blocks   17709 330, 331 A, 332; 17710 100, 101, 102 B; 60701 7
// The dataset SECOND has the lease family only (leases S00001 and S'0002,
// the second with a designated operator), NOLEASE the area family only.
// Lessees, bids, operating-rights levels with their owners and designated
// operators, remarks, statistics, comments and the lease image index: see
// FixtureRows.
#include "repdb_env.h"

#include "KvDbDatasetSet.h"
#include "KvDbInfo.h"
#include "KvLog.h"
#include "KvLogFile.h"
#include "KvRepDb.h"
#include "KvUtRegistry.h"
#include "kvesql.h"
#include "kvfs.h"
#include "kvregistry.h"
#include "kvschema.h"
#include "ora_admin.h"
#include "ora_cursor.h"
#include "ora_home.h"
#include "ora_session.h"

#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

#include <unistd.h>

namespace reptest {

namespace {

const char* const kRegistryKey = "SOFTWARE\\KORVANE\\TAMBRIN";

std::string Env(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string ReadAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

struct Installation
{
    fs::path root;
    std::unique_ptr<CKvLogFile> log;
    std::string serverDatabase; // dropped at the end
    bool built[2] = {false, false};
    bool tried[2] = {false, false};
    std::string error[2];
    std::set<std::string> datasets[2];
};

Installation& Install()
{
    static Installation install;
    return install;
}

const char* ServiceOf(Backend backend)
{
    return backend == Backend::Server ? "SERVER" : "FILE";
}

int Index(Backend backend)
{
    return backend == Backend::Server ? 1 : 0;
}

class CleanUp : public ::testing::Environment
{
public:
    void TearDown() override
    {
        Installation& in = Install();
        CKvLog::AttachLogFile(nullptr);
        in.log.reset();
        if (!in.serverDatabase.empty()) {
            std::string message;
            kvora::DropServerDatabase(Env("TAMBRIN_PG_HOST"), Env("TAMBRIN_PG_PORT"), in.serverDatabase, message);
        }
        kvreg::SetFile("");
        kvreg::SetFile(kvreg::Root::CurrentUser, "");
        if (!in.root.empty()) {
            std::error_code ec;
            fs::remove_all(in.root, ec);
        }
    }
};

[[maybe_unused]] ::testing::Environment* const g_cleanUp = ::testing::AddGlobalTestEnvironment(new CleanUp);

// The registry files, the product's registry keys and the Oracle home of
// the installation.
void PointAt(const Installation& in)
{
    kvreg::SetFile((in.root / "registry.ini").string());
    kvreg::SetFile(kvreg::Root::CurrentUser, (in.root / "user-registry.ini").string());
    CKvUtRegistry::S_SetHomePath(kRegistryKey);
    CKvUtRegistry::S_SetWorkPath(kRegistryKey);
    CKvUtRegistry::S_SetHomeKey("HOME_DIR");
    CKvUtRegistry::S_SetWorkKey("WORK_DIR");
    kvora::SetOracleHome((in.root / "home" / "oracle").string());
}

bool MakeInstallation(Installation& in, std::string& error)
{
    if (!in.root.empty())
        return true;
    std::string pattern = (fs::temp_directory_path() / "repdbtestXXXXXX").string();
    if (!::mkdtemp(pattern.data())) {
        error = "no temporary folder";
        return false;
    }
    in.root = pattern;
    fs::create_directories(in.root / "work");
    fs::create_directories(in.root / "home" / "oracle");
    PointAt(in);
    kvreg::SetValue(kRegistryKey, "HOME_DIR", (in.root / "home").string());
    kvreg::SetValue(kRegistryKey, "WORK_DIR", (in.root / "work").string());
    in.log = std::make_unique<CKvLogFile>("repdbtest");
    CKvLog::SetConfigParams("1111 0 500 90 1 REPLACE");
    return true;
}

bool RunSql(const char* service, const std::vector<std::string>& statements, std::string& error)
{
    kvora::Error status;
    auto session = kvora::Session::Logon("TAMBRIN", "tambrin", service, status);
    if (!session) {
        error = status.text;
        return false;
    }
    for (const std::string& sql : statements) {
        try {
            kvora::Cursor cursor(*session);
            cursor.Parse(sql);
            cursor.Execute();
        } catch (const kvora::OraException& e) {
            error = sql + "\n -> " + e.what();
            return false;
        }
    }
    if (!session->Commit(status)) {
        error = status.text;
        return false;
    }
    return true;
}

bool MakeDataset(const char* service, const std::string& dataset, const std::vector<std::string>& families,
                 std::string& error)
{
    kvora::esql::Context ctx;
    ctx.Connect("TAMBRIN", "tambrin", service);
    if (ctx.sqlca().sqlcode != 0) {
        error = ctx.ErrorMessage();
        return false;
    }
    std::vector<std::string_view> names(families.begin(), families.end());
    kvschema::Outcome outcome;
    const bool ok = kvschema::CreateDataset(ctx, "TAMBRIN", dataset, names, outcome, error);
    ctx.Commit(true);
    return ok;
}

bool BuildService(Installation& in, Backend backend, std::string& error)
{
    // the services are made in the Oracle home: ours, not the one a test of
    // another fixture left
    PointAt(in);
    const char* service = ServiceOf(backend);
    if (backend == Backend::Server) {
        in.serverDatabase = "repdb_" + std::to_string(::getpid());
        if (!kvora::CreateServerService(service, Env("TAMBRIN_PG_HOST"), Env("TAMBRIN_PG_PORT"), in.serverDatabase,
                                        error))
            return false;
    } else if (!kvora::CreateService(service, "file", error)) {
        return false;
    }
    if (!kvora::CreateUser(service, "TAMBRIN", "tambrin", error))
        return false;
    {
        kvora::esql::Context ctx;
        ctx.Connect("TAMBRIN", "tambrin", service);
        kvschema::Outcome outcome;
        if (!kvschema::CreateOwnerTables(ctx, "TAMBRIN", outcome, error))
            return false;
        ctx.Commit(true);
    }
    if (!MakeDataset(service, "GULF_MEXICO", {"areas", "operators", "leases", "bids", "fields"}, error) ||
        !MakeDataset(service, "SECOND", {"leases"}, error) || !MakeDataset(service, "NOLEASE", {"areas"}, error))
        return false;
    std::vector<std::string> rows;
    FixtureRows(rows);
    return RunSql(service, rows, error);
}

} // namespace

std::string BackendName(const ::testing::TestParamInfo<Backend>& info)
{
    return info.param == Backend::Server ? "Server" : "File";
}

void FixtureRows(std::vector<std::string>& sql)
{
    const std::string area = "insert into GULF_MEXICO_CONNAM2 values ";
    for (const char* values : {"('17709', 'EUGENE ISLAND', 'EI', 3)", "('17710', 'SHIP SHOAL', 'SS', 3)",
                               "('60701', 'O''BRIEN AREA', null, 2)", "('17711', 'NO PROJ AREA', 'NP', null)",
                               "('17712', 'TWICE', 'TW', 4)", "('17712', 'TWICE', 'TW', 5)"})
        sql.push_back(area + values);
    const std::string lease =
        "insert into GULF_MEXICO_LEH (REFNUM, AREACODE, LBNUM, LBEXT, LENUM, SNAM, OPN, OPC, ACR, INITA, BON, BONA, "
        "STAT, MINER, SDATE, STATDAT, EFDATE, TDATE, EDATE, REVDATE, DIST, LEFLAG, INT, ORD4, PLOTFLG, LPLANA, "
        "LSOPAC, LQUALT, LLOWAT, LHIWAT, LMROV, LDROV, LFPRODAT, LYEARS, LNUMBLK, LEASTYP, LAHFLAG, LROYALTY, "
        "LSRCODE) values ";
    sql.push_back(lease + "(1, '17709', 330, null, 'G01001', 's100', 'Shell Offshore Inc.', 123, 5000, 5000.25, "
                          "1250000.5, 250.01, 'prod', 'oil', to_date('09/10/1997','mm/dd/yyyy'), "
                          "to_date('01/02/2003','mm/dd/yyyy'), to_date('10/01/1997','mm/dd/yyyy'), null, "
                          "to_date('09/30/2002','mm/dd/yyyy'), to_date('12/31/2004','mm/dd/yyyy'), 'n', 1, 'y', "
                          "'x', 'Y', 'c', 's', 'q', 20, 35, 123456789, 987654321, "
                          "to_date('06/15/1999','mm/dd/yyyy'), 5, 1, 'LE', 'ac', .125, 'mms')");
    sql.push_back(lease + "(2, '17709', 331, 'A', 'G01002', 'S101', 'Chevron', 77, 2500, 2500, 10, 1, 'UNIT', "
                          "null, null, null, null, null, null, null, null, 1, null, null, 'y', 'W', null, null, "
                          "null, null, null, null, null, null, null, null, null, null, null)");
    sql.push_back(lease + "(3, '17710', 100, null, 'G01003', null, 'Old Oil Co', null, null, null, null, null, "
                          "'RELQ', null, null, null, null, to_date('03/04/1980','mm/dd/yyyy'), null, null, null, 1, "
                          "null, null, 'N', 'C', null, null, null, null, null, null, null, null, null, null, null, "
                          "null, null)");
    sql.push_back(lease + "(4, '99999', 7, null, 'G01004', null, null, null, null, null, null, null, 'PROD', null, "
                          "null, null, null, null, null, null, null, 1, null, null, 'Y', null, null, null, null, "
                          "null, null, null, null, null, null, null, null, null, null)");
    sql.push_back(lease + "(5, '60701', 7, null, 'G01005', null, 'O''Brien Energy', 9, null, null, null, null, "
                          "'TERM', null, null, null, null, null, null, null, null, 1, null, null, 'Y', null, null, "
                          "null, null, null, null, null, null, null, null, null, null, .1666667, null)");
    sql.push_back(lease + "(6, '17710', 102, 'B', null, null, null, null, null, null, null, null, 'NBL', null, "
                          "null, null, null, null, null, null, null, 1, null, null, null, null, null, null, null, "
                          "null, null, null, null, null, null, null, null, null, null)");
    const std::string block = "insert into GULF_MEXICO_LBI (areacode, lbnum, lbext, refnum) values ";
    for (const char* values : {"('17709', 330, null, 1)", "('17709', 331, 'A', 2)", "('17709', 332, null, 3)",
                               "('17710', 100, null, 4)", "('17710', 101, null, 5)", "('17710', 102, 'B', 6)",
                               "('60701', 7, null, 7)"})
        sql.push_back(block + values);
    const std::string field = "insert into GULF_MEXICO_FIELD_BLOCKS (FIELD_NAME, LEASE_NUMBER) values ";
    for (const char* values :
         {"('EI 330 FIELD', 'G01001')", "('ALPHA', 'G01002')", "('BRAVO', 'G01002')", "('ALPHA', 'G01002')",
          "(null, 'G01003')", "('FIELD ONE', 'G01005')", "('FIELD TWO', 'G01005')", "('FIELD THREE', 'G01005')",
          "('FIELD FOUR', 'G01005')", "('FIELD FIVE', 'G01005')", "('FIELD SIX', 'G01005')",
          "('FIELD SEVEN', 'G01005')", "('FIELD EIGHT', 'G01005')"})
        sql.push_back(field + values);
    sql.push_back("insert into SECOND_LEH (REFNUM, AREACODE, LBNUM, LENUM, STAT, PLOTFLG) values "
                  "(1, '17709', 330, 'S00001', 'PROD', 'Y')");
    sql.push_back("insert into SECOND_LEH (REFNUM, AREACODE, LBNUM, LENUM, STAT, PLOTFLG) values "
                  "(2, '17709', 331, 'S''0002', 'UNIT', 'Y')");

    // lessees
    const std::string leo = "insert into GULF_MEXICO_LEO (REFNUM, OCSNUM, ASSIGNMENT, DEPTHGROUP, BIDORDER, "
                            "APPDATE, EFFDATE, OWNER, OPCENT, OPDATE, LEOCODE, LEACRES, SCRIPT) values ";
    for (const char* values :
         {"(1, 'G01001', 'N', 1, 1, to_date('09/01/1997','mm/dd/yyyy'), to_date('10/01/1997','mm/dd/yyyy'), "
          "'SHELL OFFSHORE INC.', 50, to_date('01/01/1998','mm/dd/yyyy'), '  123', 5000, 'record title')",
          "(1, 'G01001', 'N', 1, 2, null, null, 'CHEVRON U.S.A. INC.', 50, null, '   77', 5000, null)",
          "(2, 'G01002', 'N', null, null, null, null, 'CHEVRON U.S.A. INC.', 100, null, '   77', null, null)",
          "(3, 'G01003', 'A', null, null, null, null, 'OLD OIL CO', null, null, null, 40, null)",
          "(5, 'G01005', 'N', null, null, null, null, 'O''BRIEN ENERGY', 100, null, '    9', 1000, null)",
          "(9, 'G09999', null, null, null, null, null, 'NOBODY', 100, null, null, null, null)"})
        sql.push_back(leo + values);
    // bids
    sql.push_back("insert into GULF_MEXICO_BHI values (1, 'G01001', '17709', 330, null, 'S100', "
                  "to_date('09/10/1997','mm/dd/yyyy'), 5000, 4999)");
    sql.push_back("insert into GULF_MEXICO_BHI values (2, 'G01006', '99999', 8, 'A', 'S100', null, null, null)");
    for (const char* values : {"(1, 1, 1, 'SHELL OFFSHORE INC.', 62.5, 1250000, 250, 123)",
                               "(1, 1, 2, 'CHEVRON U.S.A. INC.', 37.5, 1250000, 250, 77)",
                               "(1, 2, 1, 'LOSER OIL', 100, 900000, 180, 5)",
                               "(2, 1, 1, 'NOBODY', null, null, null, null)"})
        sql.push_back(std::string("insert into GULF_MEXICO_BHV values ") + values);
    // operating-rights levels, their owners and designated operators
    const std::string level = "insert into GULF_MEXICO_OPLEVEL values ";
    for (const char* values :
         {"(1, 'G01001', 'All depths', to_date('01/01/1998','mm/dd/yyyy'), to_date('02/01/1998','mm/dd/yyyy'), "
          "to_date('03/01/1998','mm/dd/yyyy'), to_date('04/01/1998','mm/dd/yyyy'))",
          "(2, 'G01001', 'Below 10000 ft', to_date('01/01/1999','mm/dd/yyyy'), null, null, "
          "to_date('05/05/1999','mm/dd/yyyy'))",
          "(3, 'G01001', 'Not in force', null, null, null, null)"})
        sql.push_back(level + values);
    sql.push_back("insert into GULF_MEXICO_OPDES values (1, 'SHELL OFFSHORE INC.', 123)");
    sql.push_back("insert into SECOND_OPLEVEL values (4, 'S''0002', 'Quoted lease', "
                  "to_date('01/01/2001','mm/dd/yyyy'), null, null, to_date('01/02/2001','mm/dd/yyyy'))");
    sql.push_back("insert into SECOND_OPDES values (4, 'QUOTE CO', 4)");
    for (const char* values : {"(1, 'SHELL OFFSHORE INC.', 123, 75)", "(1, 'CHEVRON U.S.A. INC.', 77, 25)",
                               "(2, 'CHEVRON U.S.A. INC.', 77, 100)"})
        sql.push_back(std::string("insert into GULF_MEXICO_OPRIGHT values ") + values);
    // operators, remarks, statistics, comments, the lease image index
    for (const char* values : {"(123, 'SHELL OFFSHORE INC.')", "(77, 'CHEVRON U.S.A. INC.')", "(9, 'O''BRIEN')"})
        sql.push_back(std::string("insert into GULF_MEXICO_OPERATORS (CODE, OPERATOR) values ") + values);
    const std::string remark = "insert into GULF_MEXICO_LEREM values ";
    for (const char* values :
         {"('G01001', to_date('01/01/2000','mm/dd/yyyy'), 1200, 'A', 'DO', 1, '123 DESIGNATES 77 AS OPERATOR')",
          "('G01001', to_date('01/01/2000','mm/dd/yyyy'), 1200, 'A', 'DO', 2, "
          "'77 DESIGNATES 123 THEN 123 designates 999 FOR ALL')",
          "('G01002', to_date('06/30/2001','mm/dd/yyyy'), 800, 'B', 'XX', 1, 'NO DESIGNATION HERE')",
          "('G01002', to_date('06/30/2001','mm/dd/yyyy'), 800, 'B', 'DO', 2, 'DESIGNATES 77')",
          "('G01002', null, null, null, null, null, null)"})
        sql.push_back(remark + values);
    sql.push_back("insert into GULF_MEXICO_LESTAT values ('G01001', 'A001', to_date('01/02/1998','mm/dd/yyyy'), "
                  "to_date('03/04/1998','mm/dd/yyyy'), 'A000', to_date('05/06/1997','mm/dd/yyyy'), 3, 1, 2, "
                  "to_date('12/31/2004','mm/dd/yyyy'), 200305, 4, 2, 1, 1, 0, 1, 0, 2, 0, 0, 0, 0, 1)");
    sql.push_back("insert into GULF_MEXICO_LESTAT (LEASENUMBER) values ('G01002')");
    const std::string comment = "insert into GULF_MEXICO_LEASE_COMMENT values ";
    for (const char* values : {"('G01001', 1, 'second line', 'KV', to_date('02/02/2004','mm/dd/yyyy'))",
                               "('G01001', 0, 'first line', 'KV', to_date('02/02/2004','mm/dd/yyyy'))",
                               "('G01002', 0, 'one line', null, null)"})
        sql.push_back(comment + values);
    const std::string image = "insert into MMS_ACT_LEASE_INDEX values ";
    for (const char* values :
         {"('F0000001', 3, 1024, 'G01001', 'EI', '330', '17709', 330, null, to_date('10/01/1997','mm/dd/yyyy'), "
          "to_date('09/30/2002','mm/dd/yyyy'), 'B1', 'LEASE', to_date('10/02/1997','mm/dd/yyyy'), null, "
          "to_date('01/01/2005','mm/dd/yyyy'))",
          "('F0000002', null, null, 'G01002', 'EI', '331A', '17709', 331, 'A', null, null, null, null, null, null, "
          "null)"})
        sql.push_back(image + values);
}

void RepDbTest::SetUp()
{
    const Backend backend = GetParam();
    if (backend == Backend::Server && Env("TAMBRIN_PG_HOST").empty())
        GTEST_SKIP() << "no test server: $TAMBRIN_PG_HOST is not set (test.sh starts one)";
    Installation& in = Install();
    const int i = Index(backend);
    if (!in.tried[i]) {
        in.tried[i] = true;
        in.built[i] = MakeInstallation(in, in.error[i]) && BuildService(in, backend, in.error[i]);
    }
    ASSERT_TRUE(in.built[i]) << "the test database was not built: " << in.error[i];
    // a test without the database may have pointed the registry, the
    // product's keys or the Oracle home elsewhere
    PointAt(in);
    CKvDbInfo info("TAMBRIN", "tambrin", ServiceOf(backend));
    info.Set11gDB(false);
    CKvDbDatasetSet::Clear();
    Sql({"delete from TAMBRIN.TAM2000_RPT_REFNUMS"});
    m_capture = std::make_unique<kvui::MessageCapture>();
    m_logStart = in.log ? ReadAll(kvfs::NativePath(in.log->GetFileName())).size() : 0;
}

void RepDbTest::TearDown()
{
    m_capture.reset();
}

std::string RepDbTest::Service() const
{
    return ServiceOf(GetParam());
}

void RepDbTest::Sql(const std::vector<std::string>& statements)
{
    std::string error;
    ASSERT_TRUE(RunSql(ServiceOf(GetParam()), statements, error)) << error;
}

Rows RepDbTest::Query(const std::string& sql)
{
    Rows rows;
    kvora::Error status;
    auto session = kvora::Session::Logon("TAMBRIN", "tambrin", ServiceOf(GetParam()), status);
    if (!session) {
        ADD_FAILURE() << status.text;
        return rows;
    }
    try {
        kvora::Cursor cursor(*session);
        cursor.Parse(sql);
        cursor.Execute();
        while (cursor.Fetch()) {
            std::vector<std::string> row;
            for (int c = 0; c < cursor.ColumnCount(); ++c) {
                std::string text;
                cursor.RenderText(c, text);
                row.push_back(text);
            }
            rows.push_back(std::move(row));
        }
    } catch (const kvora::OraException& e) {
        ADD_FAILURE() << sql << "\n -> " << e.what();
    }
    return rows;
}

long RepDbTest::Count(const std::string& sql)
{
    const Rows rows = Query(sql);
    return rows.empty() || rows[0].empty() ? -1 : std::atol(rows[0][0].c_str());
}

bool RepDbTest::CreateDataset(const std::string& dataset, const std::vector<std::string>& families)
{
    Installation& in = Install();
    if (!in.datasets[Index(GetParam())].insert(dataset).second)
        return false;
    std::string error;
    const bool made = MakeDataset(ServiceOf(GetParam()), dataset, families, error);
    if (!made)
        ADD_FAILURE() << error;
    return made;
}

namespace {

const std::string kSeparator = "~^@";

std::string KeySplit(int n, bool fromIdTable, const std::string& id)
{
    const std::string q = "'" + kSeparator + "'";
    const std::string l = std::to_string(kSeparator.size());
    const std::string v = fromIdTable ? "refnum" : "'" + id + "'";
    std::string out = "\n";
    if (!fromIdTable)
        out += "(";
    out += "SUBSTR(" + v + ",1, INSTR(" + v + "," + q + ",1,1)-1)\n, SUBSTR(" + v + ",INSTR(" + v + "," + q +
           ",1,1)+" + l;
    if (n >= 2)
        out += ", (INSTR(" + v + "," + q + ",1,2)) - ( INSTR(" + v + "," + q + ",1,1)+" + l + "))\n, SUBSTR(" + v +
               ",INSTR(" + v + "," + q + ",1,2)+" + l;
    out += fromIdTable ? ", LENGTH(refnum)-1)" : ")))";
    return out + "\n";
}

} // namespace

std::string RepDbTest::LinkClause(const std::string& keyColumn, const std::vector<std::string>& ids,
                                  const std::string& head, const std::string& tail)
{
    std::vector<std::string> idRows;
    const std::string clause = MakeLinkClause(CKvRepDb::Db_GetComputerID(), keyColumn, ids, head, tail, idRows);
    if (!idRows.empty())
        Sql(idRows);
    return clause;
}

std::string MakeLinkClause(const std::string& machine, const std::string& keyColumn,
                           const std::vector<std::string>& ids, const std::string& head, const std::string& tail,
                           std::vector<std::string>& idRows)
{
    int n = 0;
    for (std::size_t at = ids.at(0).find(kSeparator); at != std::string::npos; at = ids[0].find(kSeparator, at + 1))
        ++n;
    const std::string p = head.empty() ? "" : "\n" + head;
    const std::string s = tail.empty() ? "" : "\n" + tail;
    const std::string table = "TAMBRIN.TAM2000_RPT_REFNUMS";
    const std::string where = " from " + table + "\n where machine_id = '" + machine + "'\n and report_id    = 'kk')";
    if (ids.size() > 1) {
        idRows = {"delete from " + table + " where machine_ID = '" + machine + "' and report_id = 'kk'"};
        for (const std::string& id : ids)
            idRows.push_back(" insert into " + table + " values('" + machine + "', 'kk', '" + id + "')");
        if (n == 0)
            return keyColumn + "\n in (" + p + "\n select refnum" + where + s;
        return keyColumn + "\n in ( " + p + "\n select " + KeySplit(n, true, "") + where + s;
    }
    if (n == 0)
        return keyColumn + "\n in (" + p + "'" + ids[0] + "')" + s;
    return keyColumn + "\n in ( " + p + KeySplit(n, false, ids[0]) + s;
}

std::string RepDbTest::LogText() const
{
    Installation& in = Install();
    if (!in.log)
        return "";
    const std::string all = ReadAll(kvfs::NativePath(in.log->GetFileName()));
    return all.size() > m_logStart ? all.substr(m_logStart) : "";
}

} // namespace reptest
