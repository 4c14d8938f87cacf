// Every Oracle error the stand-in raises for statements, provoked and
// checked by number, and the texts callers match exactly.
#include "ora_core_fixture.h"

#include "ora_pg_p.h"

namespace kvora::test {

namespace {

class Errors : public OraFixture
{
protected:
    void Prepare() override
    {
        Exec("create table ctl (refnum number, well_id varchar2(20) not null, constraint pk_ctl primary key (refnum),"
             " constraint uk_ctl unique (well_id))");
        Exec("create table dat (refnum number, depth number(5), constraint fk_dat foreign key (refnum)"
             " references ctl (refnum) on delete cascade)");
        Exec("create table loose (refnum number, constraint fk_loose foreign key (refnum) references ctl)");
        Exec("insert into ctl values (1, 'W1')");
        Exec("insert into dat values (1, 100)");
        Exec("commit");
    }

    // A statement and the text of its error ("" when it runs).
    struct TextCase
    {
        const char* sql;
        std::string text;
    };
    void ExpectTexts(const std::vector<TextCase>& cases)
    {
        for (const TextCase& c : cases)
            EXPECT_EQ(ErrorOf(c.sql).text, c.text) << c.sql;
    }
};

struct ErrorCase
{
    const char* sql;
    int code;
};

TEST_P(Errors, StatementErrorsCarryOracleNumbers)
{
    const ErrorCase cases[] = {
        {"select * from no_such_table", 942},
        {"select nosuch from ctl", 904},
        {"select c.nosuch from ctl c", 904},
        {"select no_such_function(refnum) from ctl", 904},
        {"create table ctl (a number)", 955},
        {"insert into ctl values (1, 'W2')", 1},
        {"insert into ctl values (2, 'W1')", 1},
        {"insert into ctl (refnum) values (3)", 1400},
        {"update ctl set well_id = null", 1407},
        {"insert into dat values (9, 1)", 2291},
        {"drop table ctl", 2449},
        {"insert into all_tables values ('A', 'B')", 1031},
        {"select refnum from ctl, dat", 918},
        {"select 1 from dual where", 936},
        {"select (1 from dual", 907},
        {"select 1 from dual dual2 dual3", 933},
        {"select 1 dual", 923},
        {"select 'abc from dual", 1756},
        {"select 1 from dual where 1 = @", 911},
        {"select a23456789012345678901234567890x from dual", 972},
        {"insert into ctl values (1)", 947},
        {"insert into ctl values (1, 'a', 'b')", 913},
        {"insert into ctl (refnum, refnum) values (1, 2)", 957},
        {"create table t2 (a number, a number)", 957},
        {"create index ctl_idx on ctl (refnum)", 1408},
        {"select 1/0 from dual", 1476},
        {"select to_number('x') from dual", 1722},
        {"select no_seq.nextval from dual", 2289},
        {"insert into dat (refnum, depth) values (1, 123456)", 1438},
        {"select substr('a') from dual", 909},
        // the NLS argument of the conversions is not supported
        {"select to_char(sysdate, 'DD-MON-YY', 'NLS_DATE_LANGUAGE = AMERICAN') from dual", 909},
        {"select to_date('01-JAN-90', 'DD-MON-YY', 'NLS_DATE_LANGUAGE = AMERICAN') from dual", 909},
        {"select to_number('1,5', '9D9', 'NLS_NUMERIC_CHARACTERS = '',.''') from dual", 909},
        {"frobnicate the database", 900},
        {"select ctl.refnum from ctl, dat where ctl.refnum = dat.refnum(+) or ctl.refnum = 1", 1719},
        {"create table t3 (a number, constraint p1 primary key (a), constraint p2 primary key (a))", 2260},
        {"create table t4 (a number references dat (depth))", 2270},
        {"create index i1 on no_such_table (a)", 942},
        {"drop sequence no_seq", 2289},
        {"drop table no_such_table", 942},
        {"select (1, 2) from dual", 920},
        {"select refnum from ctl where (refnum, 1) = (1, 1)", 920},
        {"select refnum from ctl where refnum in ((1, 2))", 920},
        {"select refnum from ctl where count(*) > 1", 934},
        {"select count(*) from ctl group by max(refnum)", 934},
    };
    for (const ErrorCase& c : cases)
        EXPECT_EQ(ErrorOf(c.sql).code, c.code) << c.sql;
}

TEST_P(Errors, MessagesReadAsOracleWritesThem)
{
    EXPECT_EQ(ErrorOf("select * from no_such_table").text, "ORA-00942: table or view does not exist");
    EXPECT_EQ(ErrorOf("select nosuch from ctl").text, "ORA-00904: \"NOSUCH\": invalid identifier");
    EXPECT_EQ(ErrorOf("select c.nosuch from ctl c").text, "ORA-00904: \"C\".\"NOSUCH\": invalid identifier");
    EXPECT_EQ(ErrorOf("insert into ctl values (1, 'W2')").text, "ORA-00001: unique constraint (TAMBRIN.PK_CTL) violated");
    EXPECT_EQ(ErrorOf("insert into ctl values (2, 'W1')").text, "ORA-00001: unique constraint (TAMBRIN.UK_CTL) violated");
    EXPECT_EQ(ErrorOf("insert into dat values (9, 1)").text,
              "ORA-02291: integrity constraint (TAMBRIN.FK_DAT) violated - parent key not found");
    EXPECT_EQ(ErrorOf("drop table ctl").text, "ORA-02449: unique/primary keys in table referenced by foreign keys");
    EXPECT_EQ(ErrorOf("create table ctl (a number)").text, "ORA-00955: name is already used by an existing object");
    // a view whose query no longer gives its columns names itself
    Exec("create table base (a number)");
    Exec("create view over_base as select * from base");
    Exec("drop table base");
    Exec("create table base (a number, b number)");
    // The server drops the views over a dropped table with it.
    EXPECT_EQ(ErrorOf("select * from over_base").text, OnServer() ? "ORA-00942: table or view does not exist"
                                                                   : "ORA-04063: view \"TAMBRIN.OVER_BASE\" has errors");
}

TEST_P(Errors, ForeignKeysCascadeAndProtectParents)
{
    Exec("insert into loose values (1)");
    EXPECT_EQ(ErrorOf("delete from ctl where refnum = 1").code, 2292);
    EXPECT_EQ(ErrorOf("update loose set refnum = 9").code, 2291);
    // an update of a key still referenced, and the key named
    EXPECT_EQ(ErrorOf("update ctl set refnum = 7 where refnum = 1").code, 2292);
    EXPECT_EQ(ErrorOf("delete from ctl where refnum = 1").text,
              "ORA-02292: integrity constraint (TAMBRIN.FK_LOOSE) violated - child record found");
    Exec("delete from loose");
    EXPECT_EQ(Exec("delete from ctl where refnum = 1"), 1);
    EXPECT_EQ(Value("select count(*) from dat"), "0");
    // a failed statement leaves the transaction's earlier work in place
    Exec("insert into ctl values (5, 'W5')");
    EXPECT_EQ(ErrorOf("insert into ctl values (5, 'W6')").code, 1);
    EXPECT_EQ(Value("select count(*) from ctl"), "1");
    Exec("drop table loose");
    Exec("drop table dat");
    Exec("drop table ctl");
}

// A header with children of each kind: COM's keys point at its refnum
// (deleted with it) and at its well id, LOC's (made after COM's) at its
// refnum; RUN's rows go with the header's and STAT's keep RUN's; NODE's
// rows point at each other.  The key that failed is named, on both back
// ends alike, and by the side it failed on: a row written without its
// parent, or a parent changed or deleted under its children.
TEST_P(Errors, TheKeyThatFailedIsNamed)
{
    Exec("create table hdr (refnum number, well_id varchar2(20), constraint pk_hdr primary key (refnum),"
         " constraint uk_hdr unique (well_id))");
    Exec("create table com (refnum number, well_id varchar2(20), constraint fk_com_ref foreign key (refnum)"
         " references hdr (refnum) on delete cascade, constraint fk_com_well foreign key (well_id)"
         " references hdr (well_id))");
    Exec("create table loc (refnum number, constraint fk_loc foreign key (refnum) references hdr (refnum))");
    Exec("create table run (refnum number, constraint pk_run primary key (refnum), constraint fk_run"
         " foreign key (refnum) references hdr (refnum) on delete cascade)");
    Exec("create table stat (refnum number, constraint fk_stat foreign key (refnum) references run (refnum))");
    Exec("create table node (id number, up number, constraint pk_node primary key (id), constraint fk_node"
         " foreign key (up) references node (id))");
    for (const char* sql : {"insert into hdr values (1, 'W1')", "insert into hdr values (2, 'W2')",
                            "insert into hdr values (3, 'W3')", "insert into loc values (1)",
                            "insert into com values (2, 'W2')", "insert into run values (3)", "insert into stat values (3)",
                            "insert into node values (1, null)", "insert into node values (2, 1)"})
        Exec(sql);
    Exec("commit");
    const auto parent = [](const char* key) {
        return "ORA-02291: integrity constraint (TAMBRIN." + std::string(key) + ") violated - parent key not found";
    };
    const auto child = [](const char* key) {
        return "ORA-02292: integrity constraint (TAMBRIN." + std::string(key) + ") violated - child record found";
    };
    ExpectTexts({
        // a parent's key changed or deleted under a child
        {"update hdr set refnum = 7 where refnum = 1", child("FK_LOC")},
        {"update hdr set well_id = 'W9' where refnum = 2", child("FK_COM_WELL")},
        {"delete from hdr where refnum = 1", child("FK_LOC")},
        // its cascade deletes RUN's row, which STAT's row points at
        {"delete from hdr where refnum = 3", child("FK_STAT")},
        {"delete from node where id = 1", child("FK_NODE")},
        // a row written without its parent
        {"insert into com values (1, 'W7')", parent("FK_COM_WELL")},
        {"insert into com values (8, 'W1')", parent("FK_COM_REF")},
        {"update com set well_id = 'W8'", parent("FK_COM_WELL")},
        {"update loc set refnum = 9", parent("FK_LOC")},
        {"insert into node values (3, 9)", parent("FK_NODE")},
        // both of COM's keys: the one made first
        {"insert into com values (8, 'W7')", parent("FK_COM_REF")},
    });
    // nothing of them was kept, and the header goes with its children
    EXPECT_EQ(Query("select refnum, well_id from hdr order by refnum"),
              (Rows{{"1", "W1"}, {"2", "W2"}, {"3", "W3"}}));
    EXPECT_EQ(Value("select count(*) from com"), "1");
    Exec("delete from stat");
    EXPECT_EQ(Exec("delete from hdr where refnum in (2, 3)"), 2);
    EXPECT_EQ(Value("select count(*) from com") + Value("select count(*) from run"), "00");
}

// The names a message holds come from the statement, never from the
// server's words (which are in the server's language): the sequence
// refused, of one or of two that the statement reads, and a name the
// server does not know, where its error points in the text it was sent.
TEST_P(Errors, TheNamesInAMessageAreTheStatements)
{
    Exec("create sequence one_seq maxvalue 2");
    Exec("create sequence two_seq");
    const auto currval = [](const char* name) {
        return "ORA-08002: sequence " + std::string(name) + ".CURRVAL is not yet defined in this session";
    };
    const auto nextval = [](const char* name) {
        return "ORA-08004: sequence " + std::string(name) + ".NEXTVAL exceeds MAXVALUE and cannot be instantiated";
    };
    ExpectTexts({
        {"select one_seq.currval from dual", currval("ONE_SEQ")},
        // TWO_SEQ has its value of this session from the NEXTVAL before
        {"select two_seq.nextval, one_seq.currval from dual", currval("ONE_SEQ")},
        {"select two_seq.currval, one_seq.currval from dual", currval("ONE_SEQ")},
        {"select one_seq.nextval from dual", ""},
        {"select one_seq.nextval from dual", ""},
        {"select one_seq.nextval from dual", nextval("ONE_SEQ")},
        {"select two_seq.nextval, one_seq.nextval from dual", nextval("ONE_SEQ")},
        {"insert into ctl values (one_seq.nextval, 'W9')", nextval("ONE_SEQ")},
        {"select one_seq.currval, two_seq.currval from dual", ""},
    });
    if (!OnServer())
        return;
    // Statements the translation passes and the server refuses, as the
    // server is sent them (quoted names as the translation writes them).
    const struct
    {
        const char* sql;
        const char* name;
    } unknown[] = {
        {"SELECT \"NOSUCH\" FROM pg_catalog.pg_class", "NOSUCH"},
        {"SELECT c.\"WELL_ID\" FROM pg_catalog.pg_class c", "WELL_ID"},
        {"SELECT 'Grüße' AS a, \"O\"\"K\" FROM pg_catalog.pg_class", "O\"K"},
        {"SELECT pg_catalog.no_such_function(1)", "NO_SUCH_FUNCTION"},
    };
    pg::Connection& server = *m_session->Server();
    for (const auto& u : unknown) {
        const std::string text = "ORA-00904: \"" + std::string(u.name) + "\": invalid identifier";
        for (const bool prepared : {false, true}) {
            Error e;
            try {
                if (prepared)
                    server.Prepare("errors_unknown", u.sql);
                else
                    server.Query(u.sql);
            } catch (const OraException& x) {
                e = x.error();
            }
            EXPECT_EQ(e.text, text) << u.sql << (prepared ? " (prepared)" : "");
        }
    }
}

TEST_P(Errors, UniqueIndexOverDuplicatesIsRefused)
{
    Exec("create table dup (a number)");
    Exec("insert into dup values (1)");
    Exec("insert into dup values (1)");
    EXPECT_EQ(ErrorOf("create unique index dup_idx on dup (a)").code, 1452);
    EXPECT_EQ(Value("select count(*) from user_indexes where index_name = 'DUP_IDX'"), "0");
}

} // namespace

KVORA_ON_BOTH_BACKENDS(Errors);
KVORA_ON_A_SERVER_IN_ANOTHER_LANGUAGE(Errors);

} // namespace kvora::test
