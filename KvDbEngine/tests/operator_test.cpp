// CKvDbUtil operator and code lookups: operator names by code and by
// database name from a dataset's current operator table or the shared one,
// reloads when the dataset or user table changes, the currency test, table
// creation dates, lease-status abbreviations and pipeline words.
#include "dbengine_env.h"

#include "KvDbUtil.h"
#include "KvNames.h"
#include "KvUtRegistry.h"
#include "kvregistry.h"

#include <cstdlib>
#include <ctime>

using namespace dbtest;

namespace {

class Operators : public EngineDb
{
protected:
    void SetUp() override
    {
        EngineDb::SetUp();
        CreateOperators();
        CKvDbUtil reset; // empties the operator and status caches
    }

    static std::string Name(const std::string& dataset, const std::string& key, bool byCode, int kind,
                            const std::string& userTable = "")
    {
        return CKvDbUtil::S_GetOprName(dataset, key, byCode, static_cast<E_KV_OPRNAME>(kind), userTable);
    }
};

TEST_F(Operators, NamesByCodeAndByDatabaseName)
{
    struct Case { const char* key; bool byCode; int kind; const char* name; } cases[] = {
        {"100", true, 1, "GULF ONE INC"}, {"100", true, 2, "G1"},   {"100", true, 3, "GULF1"},
        {"100", true, 4, "G1"},           {"100", true, 5, ""},     {"O'NEIL OIL", false, 1, "300"},
        {"O'NEIL OIL", false, 3, "ONEIL"}, {"999", true, 1, "999"}, {"999", true, 5, "999"},
        {"GULF ONE INC", true, 1, "GULF ONE INC"}, // a name is no code
    };
    for (const Case& c : cases)
        EXPECT_EQ(Name("GULF_MEXICO", c.key, c.byCode, c.kind), c.name) << c.key << " " << c.kind;
    EXPECT_NE(LogText().find("Operator code 999 can not be found"), std::string::npos);
}

TEST_F(Operators, DatasetTableOnlyWhenCurrent)
{
    EXPECT_TRUE(CKvDbUtil::S_IsOperatorTableDatasetCurrent("GULF_MEXICO"));
    EXPECT_FALSE(CKvDbUtil::S_IsOperatorTableDatasetCurrent("OLD"));
    EXPECT_TRUE(CKvDbUtil::S_IsOperatorTableDatasetCurrent("tambrin.gulf_mexico"));
    EXPECT_FALSE(CKvDbUtil::S_IsOperatorTableDatasetCurrent("NONE"));
    EXPECT_FALSE(CKvDbUtil::S_IsOperatorTableDatasetCurrent("x' or 'a'='a"));
    // OLD has fewer columns: the shared table answers
    EXPECT_EQ(Name("OLD", "100", true, 1), "SHARED ONE CO");
    EXPECT_EQ(Name("OLD", "300", true, 1), "300");
    // an owner-qualified dataset reads its own table without a further owner
    EXPECT_EQ(Name("TAMBRIN.GULF_MEXICO", "100", true, 1), "GULF ONE INC");
    // an empty dataset is the global one
    EXPECT_EQ(Name("", "300", true, 2), "ON");
    EXPECT_EQ(Name(" ", "100", true, 3), "GULF1");
}

TEST_F(Operators, CurrencyAnswerIsRememberedForTheSameText)
{
    EXPECT_FALSE(CKvDbUtil::S_IsOperatorTableDatasetCurrent("OLD"));
    Sql({"drop table OLD_OPERATORS",
         "create table OLD_OPERATORS (CODE number, OPERATOR varchar2(60), DB_NAME varchar2(25),"
         " MAP_NAME varchar2(16), SHORT_NAME varchar2(12), OWNED_BY_CODE number, ENTRY_DATE date,"
         " REVISION_DATE date, SOURCE varchar2(3), LAST_REV_BY varchar2(10))"});
    EXPECT_FALSE(CKvDbUtil::S_IsOperatorTableDatasetCurrent("OLD"));
    EXPECT_TRUE(CKvDbUtil::S_IsOperatorTableDatasetCurrent("GULF_MEXICO"));
    EXPECT_TRUE(CKvDbUtil::S_IsOperatorTableDatasetCurrent("OLD"));
}

TEST_F(Operators, ChangingTheUserTableReloadsOnTopOfTheOldEntries)
{
    EXPECT_EQ(Name("OLD", "300", true, 1, "GULF_MEXICO_OPERATORS"), "O'NEIL OIL");
    EXPECT_EQ(Name("OLD", "100", true, 1, "GULF_MEXICO_OPERATORS"), "GULF ONE INC");
    // back to no user table: OLD is not current, the shared table is read
    EXPECT_EQ(Name("OLD", "100", true, 1), "SHARED ONE CO");
    EXPECT_EQ(Name("OLD", "200", true, 1), "SHARED TWO CO");
    EXPECT_EQ(Name("OLD", "300", true, 1), "O'NEIL OIL");
    // another dataset empties the maps first
    EXPECT_EQ(Name("GULF_MEXICO", "200", true, 1), "200");
}

TEST_F(Operators, MapsAreKeptUntilResetByAnObject)
{
    EXPECT_EQ(Name("GULF_MEXICO", "400", true, 1), "400");
    Sql({"insert into GULF_MEXICO_OPERATORS (CODE, DB_NAME, MAP_NAME, SHORT_NAME) values (400, 'NEW CO', 'NEW',"
         " 'NW')"});
    EXPECT_EQ(Name("GULF_MEXICO", "400", true, 1), "400");
    {
        CKvDbUtil util;
    }
    EXPECT_EQ(Name("GULF_MEXICO", "400", true, 1), "NEW CO");
}

TEST_F(Operators, DatasetNamesNeverBecomeStatementText)
{
    // not a table of the dictionary: not current, so the shared table answers
    EXPECT_EQ(Name("GULF_MEXICO_OPERATORS x, GULF_MEXICO", "100", true, 1), "SHARED ONE CO");
    EXPECT_EQ(Name("GULF_MEXICO", "100", true, 1, "GULF_MEXICO; drop table WORLD"), "SHARED ONE CO");
    // current by its name, but its owner is no identifier: nothing is read
    EXPECT_EQ(Name("TAMBRIN x, TAMBRIN.GULF_MEXICO", "100", true, 1), "100");
    EXPECT_EQ(Value("select count(*) from WORLD"), "0");
}

TEST_F(Operators, TableCreationDate)
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char today[16];
    std::strftime(today, sizeof today, "%m/%d/%Y", &local);
    EXPECT_EQ(CKvDbUtil::S_GetTableCreatedDate("GULF_MEXICO_OPERATORS"), today);
    EXPECT_EQ(CKvDbUtil::S_GetTableCreatedDate("gulf_mexico_operators"), "");
    EXPECT_EQ(CKvDbUtil::S_GetTableCreatedDate("NO_SUCH_TABLE"), "");
    EXPECT_EQ(CKvDbUtil::S_GetTableCreatedDate("X' or 'a'='a"), "");
}

TEST_F(Operators, LeaseStatusAbbreviationsFromTheStatusFile)
{
    // columns: 1 mark, 2-31 status, 32-34 unread, 35- abbreviation
    auto line = [](char mark, std::string status, const std::string& abbr) {
        status.resize(30, ' ');
        return std::string(1, mark) + status + "   " + abbr;
    };
    const std::string lines[] = {
        "c comment line: ACTIVE HBP would be ignored",
        line(' ', "ACTIVE HBP", "HBP"),
        line(' ', "EXPIRED", ""),             // ends at column 35
        line(' ', "FORFEITED", " "),          // a single blank
        line(' ', "REJECTED", "   "),         // several blanks
        line('C', "TERMINATED", "TRM"),       // an upper-case C is data
        line('c', "DEFERRED", "DEF"),
        line(' ', "UNIT", "U1"),
        line(' ', "UNIT", "U2"),              // a later line wins
        line(' ', "PRODUCING", "PRODUCING-ABBREVIATION-TOO-LONG"),
        line(' ', "NO INFO", "NOI"),          // the last line, without a line end
    };
    std::string file;
    for (const std::string& l : lines)
        file += l + "\r\n";
    file.resize(file.size() - 2);
    WriteAll(m_home / "template" / "gulstnm.tab", file);
    struct Case { const char* status; const char* abbr; } cases[] = {
        {"ACTIVE HBP", "HBP"}, {"EXPIRED", "EXPIRED"}, {"FORFEITED", "FORFEITED"}, {"REJECTED", "   "},
        {"TERMINATED", "TRM"}, {"DEFERRED", "DEFERRED"}, {"UNIT", "U2"}, {"PRODUCING", "PRODUCING-ABBREVIATI"},
        {"NO INFO", "NOI"},    {"NO SUCH", "NO SUCH"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CKvDbUtil::S_GetAbbrStatus(c.status), c.abbr) << c.status;
}

TEST_F(Operators, MissingStatusFileGivesTheStatusItself)
{
    EXPECT_EQ(CKvDbUtil::S_GetAbbrStatus("ACTIVE HBP"), "ACTIVE HBP");
}

TEST_F(Operators, ShippedStatusFileAbbreviatesEveryLeaseStatus)
{
    kvreg::SetValue("SOFTWARE\\KORVANE\\TAMBRIN", "HOME_DIR",
                    std::string(std::getenv("TAMBRIN_SOURCE_DIR")) + "/home");
    for (const std::string& status :
         {LEASE_STATUS_DIR_SUS_OF_OPER, LEASE_STATUS_EXTENDED_TERM_OP, LEASE_STATUS_NOT_ISSUED,
          LEASE_STATUS_OPERATIONS, LEASE_STATUS_PRELIMINARY, LEASE_STATUS_PRIMARY_DSO, LEASE_STATUS_PRIMARY_TERM,
          LEASE_STATUS_SUSPENS_OF_OPER, LEASE_STATUS_CONSOLIDATED, LEASE_STATUS_EXPIRED, LEASE_STATUS_FORFEITED,
          LEASE_STATUS_REJECTED, LEASE_STATUS_RELINQUISHED_OR_CANCELLED, LEASE_STATUS_TERMINATED,
          LEASE_STATUS_ACTIVE_HBP, LEASE_STATUS_ACTIVE_5_YRS, LEASE_STATUS_ACTIVE_3_YRS, LEASE_STATUS_NO_INFO,
          LEASE_STATUS_DEFERRED, LEASE_STATUS_SUSPENS_OF_PROD, LEASE_STATUS_UNIT, LEASE_STATUS_PRODUCING}) {
        const std::string abbr = CKvDbUtil::S_GetAbbrStatus(status);
        EXPECT_NE(abbr, status);
        EXPECT_LE(abbr.size(), 20u) << status;
        EXPECT_EQ(abbr.find_first_of(" \r\n"), std::string::npos) << status << ": '" << abbr << "'";
    }
}

TEST(PipelineCodes, WordsOfStatusAndProductCodes)
{
    struct Case { const char* code; const char* status; const char* product; } cases[] = {
        {"ACT", "ACTIVE", ""},          {"act", "", ""},
        {"PABN", "PROPOSAL TO ABANDON", ""}, {"RR", "RELINQUISHED/REMOVED", ""},
        {"G/O", "", "GAS AND OIL"},      {"BLGH", "", "BULK GAS W/H2S"},
        {"H2O", "", "WATER"},            {"LGER", "", "LIQUID GAS ENHANC."},
        {"", "", ""},                    {"GAS ", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CKvDbUtil::S_GetPPFullStatus(c.code), c.status) << c.code;
        EXPECT_EQ(CKvDbUtil::S_GetPPFullProdCode(c.code), c.product) << c.code;
    }
}

} // namespace
