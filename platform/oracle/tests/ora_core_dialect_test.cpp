// Oracle constructs through the translator, each with the rows Oracle's
// documented behaviour gives on a small lease schema (values worked out by
// hand).
#include "ora_core_fixture.h"

#include "ora_log.h"

#include <string>
#include <vector>

namespace kvora::test {

namespace {

// Rows joined for compact expectations: columns by "|", rows by ";".
std::string Flat(const Rows& rows)
{
    std::string out;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        if (r)
            out += ';';
        for (std::size_t c = 0; c < rows[r].size(); ++c)
            out += (c ? "|" : "") + rows[r][c];
    }
    return out;
}

struct DialectCase
{
    const char* sql;
    const char* expected;
};

class Dialect : public OraFixture
{
protected:
    void Prepare() override
    {
        for (const char* sql : {
                 "create table gulf_mexico_connam2 (stcode varchar2(6), areaname varchar2(33), area_abbr varchar2(2),"
                 " baseproj number)",
                 "insert into gulf_mexico_connam2 values ('17707', 'EAST CAMERON', 'EC', 3)",
                 "insert into gulf_mexico_connam2 values ('17708', 'WEST CAMERON', 'WC', 3)",
                 "insert into gulf_mexico_connam2 values ('17709', 'VERMILION', 'VR', NULL)",
                 "create table DS_LEH (REFNUM number, LENUM varchar2(10), AREACODE varchar2(6), LBNUM number(4),"
                 " LBEXT varchar2(3), ACR number(16,9), EDATE date)",
                 "insert into ds_leh values (1, 'G1234', '17707', 12, NULL, 5000, to_date('01/01/1998','MM/DD/YYYY'))",
                 "insert into ds_leh values (2, 'G1235', '17708', 7, 'A', 2500.5, NULL)",
                 "insert into ds_leh values (3, 'G1236', '99999', 3, '', NULL, to_date('15/03/2005','DD/MM/YYYY'))",
                 "create table ds_leo (ocsnum varchar2(10), opn varchar2(40), opcent number(6,2))",
                 "insert into ds_leo values ('G1234', 'SHELL', 50)",
                 "insert into ds_leo values ('G1234', 'EXXON', 50)",
                 "insert into ds_leo values ('G1235', 'BP ETAL', 100)",
                 "insert into ds_leo values ('G9999', 'ORPHAN', 0)",
                 "create table tam2000_rpt_refnums (machine_id varchar2(20), report_id varchar2(20), refnum varchar2(40))",
                 "commit"})
            Exec(sql);
    }

    void Check(const std::vector<DialectCase>& cases)
    {
        for (const DialectCase& c : cases)
            EXPECT_EQ(Flat(Query(c.sql)), c.expected) << c.sql;
    }
};

TEST_P(Dialect, EmptyTextIsNullAndConcatenationIgnoresNull)
{
    Check({
        {"select '' from dual", "<null>"},
        {"select nvl('', 'x') from dual", "x"},
        {"select 'a' || null || 'b' from dual", "ab"},
        {"select null || '' from dual", "<null>"},
        {"select lbnum || lbext from ds_leh order by refnum", "12;7A;3"},
        {"select count(*) from ds_leh where lbext is null", "2"},
        {"select nvl(lbext, ' ') from ds_leh order by refnum", " ;A; "},
        {"select refnum from ds_leh where lbext = '' order by refnum", ""},
        {"select 'Zone: ' || to_char(lbnum) || ': ' || lenum from ds_leh where refnum = 2", "Zone: 7: G1235"},
    });
}

TEST_P(Dialect, NumbersRenderAsOracleAndDivideAsDecimals)
{
    Check({
        {"select 7/2, 10/4, -1/4, 6/3 from dual", "3.5|2.5|-.25|2"},
        {"select 0.1 + 0.2 from dual", ".3"},
        {"select acr from ds_leh order by refnum", "5000;2500.5;<null>"},
        {"select -0.25, 12.500000, 1e+06 from dual", "-.25|12.5|1000000"},
        {"select .5 || 'x', -2.25 || '' from dual", ".5x|-2.25"},
        {"select to_char(acr) from ds_leh where refnum = 2", "2500.5"},
        {"select sum(lbnum)/count(*) from ds_leh", "7.33333333333333"},
    });
}

TEST_P(Dialect, DatesDefaultToDdMonYyAndTakeArithmetic)
{
    Check({
        {"select edate from ds_leh where refnum = 1", "01-JAN-98"},
        {"select to_char(edate) from ds_leh where refnum = 3", "15-MAR-05"},
        {"select edate || '' from ds_leh where refnum = 3", "15-MAR-05"},
        {"select to_date('01/01/2000','MM/DD/YYYY') + 1 from dual", "02-JAN-00"},
        {"select to_date('03/01/2000','MM/DD/YYYY') - to_date('02/01/2000','MM/DD/YYYY') from dual", "29"},
        {"select to_date('03/01/2000','MM/DD/YYYY') - 1 from dual", "29-FEB-00"},
        {"select to_char(edate, 'MM/DD/YYYY') from ds_leh where edate between"
         " to_date('01/01/1998','MM/DD/YYYY') and to_date('12/31/2004','MM/DD/YYYY')",
         "01/01/1998"},
    });
}

TEST_P(Dialect, ImplicitConversionsFollowOracle)
{
    Check({
        // text column against a number: the text becomes a number
        {"select refnum from ds_leh where areacode = 17707", "1"},
        // number column against text literals
        {"select refnum from ds_leh where lbnum = '12'", "1"},
        {"select refnum from ds_leh where refnum in ('1', ' 3 ') order by refnum", "1;3"},
        {"select lenum from ds_leh where lbnum between '5' and '10'", "G1235"},
        // NVL converts its second argument to the type of the first
        {"select nvl(lbext, 0) from ds_leh where refnum = 1", "0"},
        {"select nvl(acr, '7') + 1 from ds_leh where refnum = 3", "8"},
    });
    EXPECT_EQ(ErrorOf("select refnum from ds_leh where lenum = 5").code, 1722);
}

TEST_P(Dialect, OuterJoinsInEveryForm)
{
    Exec("commit");
    Check({
        {"select h.lenum, c.areaname from ds_leh h, gulf_mexico_connam2 c where h.areacode = c.stcode(+) order by h.refnum",
         "G1234|EAST CAMERON;G1235|WEST CAMERON;G1236|<null>"},
        // unqualified outer column, table without alias
        {"select lenum, areaname from ds_leh h, gulf_mexico_connam2 where STCODE(+)  = h.AREACODE order by lenum",
         "G1234|EAST CAMERON;G1235|WEST CAMERON;G1236|<null>"},
        // chain o <- h <- c
        {"select o.opn, h.lenum, c.area_abbr from ds_leo o, ds_leh h, gulf_mexico_connam2 c"
         " where h.LENUM(+) = o.OCSNUM AND h.AREACODE=c.STCODE(+) order by o.opn",
         "BP ETAL|G1235|WC;EXXON|G1234|EC;ORPHAN|<null>|<null>;SHELL|G1234|EC"},
        // a condition on the outer table without (+) filters after the join
        {"select h.lenum from ds_leh h, gulf_mexico_connam2 c where h.areacode = c.stcode(+) and c.baseproj = 3"
         " order by 1",
         "G1234;G1235"},
        // (+) with a constant stays in the join
        {"select h.lenum, c.area_abbr from ds_leh h, gulf_mexico_connam2 c"
         " where h.areacode = c.stcode(+) and c.baseproj(+) = 3 order by 1",
         "G1234|EC;G1235|WC;G1236|<null>"},
        // owner.table.column references
        {"select TAMBRIN.DS_LEH.lenum from TAMBRIN.DS_LEH, TAMBRIN.GULF_MEXICO_CONNAM2"
         " where TAMBRIN.DS_LEH.areacode=STCODE(+) order by 1",
         "G1234;G1235;G1236"},
        {"select count(*) from ds_leh h, ds_leo o where (o.ocsnum(+) = h.lenum) and (h.refnum >= 1)", "4"},
    });
    EXPECT_EQ(ErrorOf("select 1 from ds_leh h, ds_leo o where h.lenum = o.ocsnum(+) or h.refnum = 1").code, 1719);
    EXPECT_EQ(ErrorOf("select 1 from ds_leh h, ds_leo o where h.lenum(+) = o.ocsnum(+)").code, 1468);
    EXPECT_EQ(ErrorOf("select 1 from ds_leh h, ds_leo o where h.lenum(+) = o.ocsnum and o.opn(+) = h.areacode").code,
              1416);
}

TEST_P(Dialect, SelectUniqueAndRownum)
{
    Check({
        {"select unique ocsnum from ds_leo order by ocsnum", "G1234;G1235;G9999"},
        {"select  unique(ocsnum)  from ds_leo order by 1", "G1234;G1235;G9999"},
        {"select count(*) from ds_leh where rownum != 0", "3"},
        {"select count(*) from ds_leh WHERE (rownum!=0 AND lbnum > 5)", "2"},
        {"select count(*) from ds_leh where (rownum != 0) ", "3"},
        {"select 'x' from dual where rownum!=0", "x"},
        // limiting forms: ROWNUM counts the rows before grouping
        {"select count(*) from ds_leh where rownum < 3", "2"},
        {"select count(*) from (select areacode from ds_leh where rownum < 5)", "3"},
        {"select count(*) from (select refnum from ds_leh where rownum = 1)", "1"},
        {"select count(*) from (select refnum from ds_leh where rownum > 1)", "0"},
        {"select (select area_abbr from gulf_mexico_connam2 where stcode in '17707' and rownum = 1) from dual", "EC"},
        // bounds beyond any row count limit nothing
        {"select count(*) from ds_leh where rownum < 1e30", "3"},
        {"select count(*) from ds_leh where rownum <= 1e30", "3"},
        {"select count(*) from ds_leh where rownum <= 1e400", "3"},
        {"select count(*) from ds_leh where 1e30 > rownum", "3"},
        {"select count(*) from ds_leh where rownum <> 1e30", "3"},
        {"select count(*) from ds_leh where rownum = 1e30", "0"},
        {"select count(*) from ds_leh where rownum > -1e30", "3"},
    });
}

TEST_P(Dialect, RowValuesAndUnparenthesisedIn)
{
    Check({
        {"select refnum from ds_leh where (areacode, lbnum, nvl(lbext,' ')) in (('17707','12',' '),('17708','7','A'))"
         " order by refnum",
         "1;2"},
        {"select refnum from ds_leh where (areacode, lbnum) in (('17707', '12'))", "1"},
        {"select opn from ds_leo where (ocsnum, opcent) in (select ocsnum, max(opcent) from ds_leo group by ocsnum)"
         " order by opn",
         "BP ETAL;EXXON;ORPHAN;SHELL"},
        {"select areaname from gulf_mexico_connam2 where stcode in '17708'", "WEST CAMERON"},
        {"select count(*) from gulf_mexico_connam2 c1 where c1.stcode in '17707' and c1.stcode in ('17707')", "1"},
        // number column against text from a subquery
        {"select lenum from ds_leh where refnum in (select refnum from tam2000_rpt_refnums)", ""},
    });
}

TEST_P(Dialect, NullsSortLastUnlessTheBlockRulesThemOut)
{
    // lbext: NULL, 'A', '' (NULL).  Only a top-level IS NOT NULL on the
    // ordered column itself lets the NULLS clause go.
    Check({
        {"select lbext from ds_leh order by lbext", "A;<null>;<null>"},
        {"select lbext from ds_leh order by lbext desc", "<null>;<null>;A"},
        {"select distinct lbext from ds_leh where lbext is not null order by lbext", "A"},
        {"select lbext from ds_leh where refnum > 0 and lbext is not null order by lbext desc", "A"},
        {"select lbext from ds_leh where lbext is not null or refnum = 1 order by lbext", "A;<null>"},
        {"select lbext from ds_leh where areacode is not null order by lbext", "A;<null>;<null>"},
        {"select lbext e from ds_leh where not (lbext is null) or refnum = 3 order by e", "A;<null>"},
        {"select h.lbext from ds_leh h, gulf_mexico_connam2 c where h.areacode = c.stcode(+)"
         " and c.stcode is not null order by h.lbext",
         "A;<null>"},
    });
}

TEST_P(Dialect, LongConditionChains)
{
    // Id lists arrive as "col in (...) or col in (...)" and criteria as long
    // AND chains; both stay flat for SQLite's parser.
    std::string ors = "select count(*) from ds_leh where refnum in (1)";
    std::string ands = "select count(*) from ds_leh where refnum = 1";
    std::string sum = "select 0";
    for (int i = 0; i < 400; ++i) {
        ors += " or refnum in (" + std::to_string(i + 10) + ")";
        ands += " and lenum <> 'X" + std::to_string(i) + "'";
        sum += " + " + std::to_string(i);
    }
    Check({{ors.c_str(), "1"}, {ands.c_str(), "1"}, {(sum + " from dual").c_str(), "79800"}});
}

TEST_P(Dialect, ParenthesisedSetOperations)
{
    Check({
        {"(SELECT DISTINCT stcode c FROM gulf_mexico_connam2 WHERE stcode IS NOT NULL ) UNION (SELECT DISTINCT areacode c"
         " FROM ds_leh WHERE areacode IS NOT NULL ) order by c",
         "17707;17708;17709;99999"},
        {"((SELECT DISTINCT stcode FROM gulf_mexico_connam2 WHERE stcode IS NOT NULL)  UNION (SELECT DISTINCT areacode"
         " FROM ds_leh WHERE areacode IS NOT NULL)) ORDER BY stcode desc",
         "99999;17709;17708;17707"},
        {"(select lenum from ds_leh) order by lesort(lenum) desc", "G1236;G1235;G1234"},
        {"select ' -AREA NAME-' from dual union select ' -MMS CODE-' from dual union (select distinct stcode from"
         " gulf_mexico_connam2 where stcode in (select areacode from ds_leh))",
         " -AREA NAME-; -MMS CODE-;17707;17708"},
        {"select ocsnum from ds_leo minus select lenum from ds_leh", "G9999"},
    });
}

TEST_P(Dialect, AreaOrderSortFunctionReadsItsOwnersTable)
{
    EXPECT_EQ(ErrorOf("select areaname from gulf_mexico_connam2 order by tam2000_wkscout_sort(areaname)").code, 942);
    Exec("create table tam2000_area_order (areaname varchar2(33), seq number, defseq number)");
    Exec("insert into tam2000_area_order values ('VERMILION', 1, 3)");
    Exec("insert into tam2000_area_order values ('WEST CAMERON', 2, 2)");
    Exec("insert into tam2000_area_order values ('EAST CAMERON', 3, 1)");
    Exec("commit");
    Check({
        {"select areaname from gulf_mexico_connam2 order by TAMBRIN.tam2000_wkscout_sort(gulf_mexico_connam2.AREANAME)",
         "VERMILION;WEST CAMERON;EAST CAMERON"},
        {"select areaname, tam2000_wkscout_sort(areaname) from gulf_mexico_connam2 order by 2 desc",
         "EAST CAMERON|3;WEST CAMERON|2;VERMILION|1"},
        // an area without a place has none
        {"select tam2000_wkscout_sort('NOWHERE') from dual", "<null>"},
    });
    EXPECT_EQ(ErrorOf("select nobody.tam2000_wkscout_sort(areaname) from gulf_mexico_connam2").code, 942);
}

TEST_P(Dialect, InsertUnionOfDualSelectsAndDeleteWithoutFrom)
{
    EXPECT_EQ(Exec("insert into tam2000_rpt_refnums (select 'm', 'r', '1' from dual)  union  (select 'm', 'r', '1'"
                   " from dual) union (select 'm', 'r', 'it''s' from dual)"),
              2);
    EXPECT_EQ(Flat(Query("select refnum from tam2000_rpt_refnums order by refnum")), "1;it's");
    EXPECT_EQ(Exec("insert into tam2000_rpt_refnums (select 'm', 'r', '' from dual)"), 1);
    EXPECT_EQ(Value("select count(*) from tam2000_rpt_refnums where refnum is null"), "1");
    EXPECT_EQ(Exec("DELETE tam2000_rpt_refnums where refnum = '1'"), 1);
    EXPECT_EQ(Exec("delete TAMBRIN.tam2000_rpt_refnums where REFNUM is null "), 1);
    EXPECT_EQ(Value("select count(*) from tam2000_rpt_refnums"), "1");
}

TEST_P(Dialect, NullsSortLastAscendingAndFirstDescending)
{
    Check({
        {"select lenum from ds_leh order by edate", "G1234;G1236;G1235"},
        {"select lenum from ds_leh order by edate desc", "G1235;G1236;G1234"},
        {"select lbext from ds_leh order by lbext desc, refnum", "<null>;<null>;A"},
    });
}

TEST_P(Dialect, LikeIsCaseSensitiveWithEscape)
{
    Check({
        {"select count(*) from gulf_mexico_connam2 where areaname like 'east%'", "0"},
        {"select count(*) from gulf_mexico_connam2 where areaname like 'EAST%'", "1"},
        {"select count(*) from gulf_mexico_connam2 where areaname not like '%CAMERON'", "1"},
        {"select distinct object_name from all_objects where object_name like '%#_LEH'escape '#' "
         " and object_name not like 'WORK%' and object_type in ('VIEW','TABLE','SYNONYM','SNAPSHOT')",
         "DS_LEH"},
        {"select object_name from all_objects where object_name like '%__LEH' escape '_'", "DS_LEH"},
    });
}

TEST_P(Dialect, StatementTextAsCallersWriteIt)
{
    Check({
        {"select\tlenum\r\nfrom   ds_leh where lbnum=12;", "G1234"},
        {"  select lenum from ds_leh where areacode='17707'order by lenum", "G1234"},
        {"select lenum from ds_leh -- trailing comment\n where refnum = 2", "G1235"},
        {std::string("select lenum from ds_leh where refnum = 3\0 garbage", 50).c_str(), "G1236"},
        {"select dummy from dual", "X"},
    });
    EXPECT_EQ(ErrorOf("select 1 from dual;;").code, 911);
    EXPECT_EQ(ErrorOf("select 1 from dual; select 2 from dual").code, 911);
}

TEST_P(Dialect, RowIdTextIsStablePerRow)
{
    const Rows ids = Query("select rowidtochar(h.rowid), ROWIDTOCHAR(ROWID) from ds_leh h order by refnum");
    ASSERT_EQ(ids.size(), 3u);
    EXPECT_EQ(ids[0][0].size(), 18u);
    EXPECT_EQ(ids[0][0], ids[0][1]);
    EXPECT_NE(ids[0][0], ids[1][0]);
    Exec("insert into tam2000_rpt_refnums (select 'm', 'r', rowidtochar(prsp.rowid) from ds_leh prsp where refnum = 2)");
    EXPECT_EQ(Value("select lenum from ds_leh prsp where ROWIDTOCHAR(PRSP.ROWID) IN (SELECT refnum FROM"
                    " TAMBRIN.tam2000_rpt_refnums WHERE machine_id = 'm')"),
              "G1235");
}

TEST_P(Dialect, SequencesGiveNextAndCurrentValues)
{
    Exec("create sequence TAMBRIN.DS_LEH_seq start with 5");
    EXPECT_EQ(Value("select ds_leh_seq.nextval from dual"), "5");
    EXPECT_EQ(Value("select TAMBRIN.DS_LEH_SEQ.NEXTVAL from dual"), "6");
    EXPECT_EQ(Value("select ds_leh_seq.currval from dual"), "6");
    Exec("insert into ds_leh (refnum, lenum) values (DS_LEH_seq.nextval, 'G7')");
    Exec("rollback");
    // numbers handed out are not given back by a rollback
    EXPECT_EQ(Value("select ds_leh_seq.nextval from dual"), "8");
    Exec("grant select on ds_leh_seq to scott");
    auto other = Logon("SCOTT", "tiger");
    EXPECT_EQ(ErrorOf(*other, "select tambrin.ds_leh_seq.currval from dual").code, 8002);
    EXPECT_EQ(Value("select sequence_name from user_sequences where sequence_name = 'DS_LEH_SEQ'"), "DS_LEH_SEQ");
    Exec("drop sequence ds_leh_seq");
    EXPECT_EQ(ErrorOf("select ds_leh_seq.nextval from dual").code, 2289);
}

TEST_P(Dialect, ColumnTypesAreEnforced)
{
    Exec("create table TAMBRIN.DS_LEL (REFNUM NUMBER, PTNUM NUMBER(4), LAT NUMBER(11,6), PTYPE CHAR(1),"
         " NAME VARCHAR2(3) NOT NULL)");
    Exec("insert into ds_lel values (1, 12.5, 29.12345649, 'u', 'ABC')");
    Exec("insert into ds_lel values ('2', -12.5, '-89.0000005', NULL, 'x')");
    Check({{"select refnum, ptnum, lat, ptype || '#', name from ds_lel order by refnum",
            "1|13|29.123456|u#|ABC;2|-13|-89.000001|#|x"}});
    // CHAR values are blank-padded and compare so with text literals
    Exec("create table codes (c char(3), v varchar2(3))");
    Exec("insert into codes values ('ab', 'ab')");
    Check({{"select c || '#', length(c), v || '#' from codes", "ab #|3|ab#"},
           {"select count(*) from codes where c = 'ab'", "1"},
           {"select count(*) from codes where c = 'ab '", "1"},
           {"select count(*) from codes where v = 'ab '", "0"}});
    EXPECT_EQ(ErrorOf("insert into ds_lel (ptnum, name) values (12345, 'a')").code, 1438);
    const Error tooLong = ErrorOf("insert into ds_lel (name) values ('ABCD')");
    EXPECT_EQ(tooLong.text, "ORA-12899: value too large for column \"TAMBRIN\".\"DS_LEL\".\"NAME\" (actual: 4, maximum: 3)");
    const Error notNull = ErrorOf("insert into ds_lel (refnum) values (3)");
    EXPECT_EQ(notNull.text, "ORA-01400: cannot insert NULL into (\"TAMBRIN\".\"DS_LEL\".\"NAME\")");
    EXPECT_EQ(ErrorOf("update ds_lel set name = '' where refnum = 1").code, 1407);
    EXPECT_EQ(ErrorOf("insert into ds_lel (refnum, name) values ('abc', 'a')").code, 1722);
    EXPECT_EQ(Value("select count(*) from ds_lel"), "2");
}

TEST_P(Dialect, DdlCommitsImplicitlyAndClausesAreDropped)
{
    Exec("grant select on ds_leo to scott");
    auto other = Logon("SCOTT", "tiger");
    Exec("insert into ds_leo values ('G1', 'NEW', 1)");
    EXPECT_EQ(Value(*other, "select count(*) from tambrin.ds_leo"), "4");
    Exec("create table TAMBRIN.DS_LBD (areacode varchar2(6), maxlon number, bproj number(4))pctfree 0 tablespace"
         " PROD_DATA storage(initial 10k next 10k pctincrease 10)");
    EXPECT_EQ(Value(*other, "select count(*) from tambrin.ds_leo"), "5");
    Exec("create index DS_lbd_idx on TAMBRIN.DS_LBD (areacode,maxlon)tablespace PROD_INDEXES STORAGE ( INITIAL 1M"
         " NEXT 1M PCTINCREASE 10 )");
    Exec("CREATE TABLE DS_WVEL_CNTL (refnum NUMBER, well_id VARCHAR2(20), CONSTRAINT pk_DS_wvel_cntl PRIMARY KEY"
         " (refnum) USING INDEX TABLESPACE PROD_INDEXES STORAGE (INITIAL 100k NEXT 100k PCTINCREASE 0) ENABLE,"
         " CONSTRAINT uk_DS_wvel_cntl UNIQUE (well_id)) STORAGE ( INITIAL 50k NEXT 50k PCTINCREASE 10 )");
    std::vector<std::string> lines;
    SetLogHandler([&](std::string_view line) { lines.emplace_back(line); });
    Exec(" GRANT SELECT,DELETE,UPDATE,INSERT ON DS_LBD TO PUBLIC");
    Exec(" GRANT ALTER ON TAMBRIN.DS_LBD TO PUBLIC;");
    Exec(" Commit;");
    SetLogHandler({});
    // The server grants SELECT, DELETE, UPDATE and INSERT; ALTER stays with
    // the owner there.  The file database keeps no privileges at all.
    ASSERT_EQ(lines.size(), OnServer() ? 1u : 2u);
    EXPECT_NE(lines[0].find("TAMBRIN.DS_LBD"), std::string::npos);
    EXPECT_EQ(ErrorOf("grant select on no_such_table to public").code, 942);
    Exec(" drop table DS_LBD");
    EXPECT_EQ(ErrorOf("select * from ds_lbd").code, 942);
}

TEST_P(Dialect, NamesResolveThroughLoginSchemaThenPublicSynonyms)
{
    Exec("grant select on ds_leh to scott");
    auto scott = Logon("SCOTT", "tiger");
    EXPECT_EQ(Value(*scott, "select count(*) from tambrin.ds_leh"), "3");
    EXPECT_EQ(ErrorOf(*scott, "select count(*) from ds_leh").code, 942);
    EXPECT_EQ(ErrorOf(*scott, "select count(*) from NO_OWNER.ds_leh").code, 942);
    Exec("create public synonym DS_LEH for TAMBRIN.DS_LEH");
    EXPECT_EQ(Value(*scott, "select count(*) from ds_leh"), "3");
    // the login schema comes first
    Exec(*scott, "create table ds_leh (x number)");
    EXPECT_EQ(Value(*scott, "select count(*) from ds_leh"), "0");
    Exec("create view lease_areas as select h.lenum, c.areaname from ds_leh h, gulf_mexico_connam2 c"
         " where h.areacode = c.stcode");
    Exec("grant select on lease_areas to scott");
    EXPECT_EQ(Flat(Query(*scott, "select lenum, areaname from tambrin.lease_areas order by lenum")),
              "G1234|EAST CAMERON;G1235|WEST CAMERON");
}

} // namespace

KVORA_ON_BOTH_BACKENDS(Dialect);

} // namespace kvora::test
