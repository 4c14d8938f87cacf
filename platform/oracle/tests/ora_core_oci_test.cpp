// The OCI 7 calls driven the way the database engine drives them: logon,
// the describe loop ending on 1007, array fetches of 100 ending on 1403,
// LONG RAW read in 32,768-byte pieces, NULL read as "", and the error codes
// and texts of failing calls.
#include "ora_core_fixture.h"

#include "kvoci.h"

#include <cstring>
#include <string>
#include <vector>

namespace kvora::test {

namespace {

// What one select of the engine gives back: every row as texts, and the
// rows each fetch pass added.
struct SelectResult
{
    int rc = 0;
    int columns = 0;
    std::vector<short> types;
    std::vector<std::vector<std::string>> rows;
    std::vector<int> passes;
    std::vector<int> pieces; // LONG RAW pieces of the last row
};

class Oci : public OraFixture
{
protected:
    void Prepare() override
    {
        ASSERT_EQ(orlon(&m_lda, m_hda, "tambrin@test", -1, "tambrin", -1, 0), 0);
        ASSERT_EQ(oopen(&m_cda, &m_lda, nullptr, -1, -1, nullptr, -1), 0);
    }
    void TearDown() override
    {
        if (m_cda.state)
            oclose(&m_cda);
        if (m_lda.state)
            ologof(&m_lda);
        OraFixture::TearDown();
    }

    int Run(const char* sql)
    {
        if (oparse(&m_cda, sql, -1, 0, 2) != 0)
            return m_cda.rc;
        if (oexec(&m_cda) != 0)
            return m_cda.rc;
        return ocom(&m_lda);
    }

    // The select sequence: parse, describe until 1007, define, execute and
    // fetch passes until 1403.
    SelectResult Select(const char* sql)
    {
        SelectResult r;
        if (oparse(&m_cda, sql, -1, 0, 2) != 0) {
            r.rc = m_cda.rc;
            return r;
        }
        std::vector<int> sizes;
        for (int pos = 1;; ++pos) {
            int dbsize = 0, dsize = 0, namelen = 128;
            short dbtype = 0, prec = 0, scale = 0, nullok = 0;
            char name[128];
            if (odescr(&m_cda, pos, &dbsize, &dbtype, name, &namelen, &dsize, &prec, &scale, &nullok) != 0) {
                if (m_cda.rc != 1007)
                    r.rc = m_cda.rc;
                break;
            }
            sizes.push_back(dbsize);
            r.types.push_back(dbtype);
        }
        if (r.rc)
            return r;
        r.columns = static_cast<int>(sizes.size());
        const bool longRaw = std::find(r.types.begin(), r.types.end(), 24) != r.types.end();
        const int arraySize = longRaw ? 1 : 100;
        struct Buffer
        {
            std::vector<unsigned char> data;
            int size = 0;
            int type = 0;
            std::vector<short> ind;
            std::vector<unsigned short> rlen, rcode;
        };
        std::vector<Buffer> buffers(sizes.size());
        for (std::size_t i = 0; i < sizes.size(); ++i) {
            Buffer& b = buffers[i];
            switch (r.types[i]) {
            case 2: b.type = 5; b.size = sizes[i] + 1; break;
            case 24: b.type = 24; b.size = 32768; break;
            case 11: b.type = 11; b.size = 19; break;
            default: b.type = r.types[i]; b.size = sizes[i] > 32768 ? 32768 : sizes[i] + 1; break;
            }
            b.data.assign(static_cast<std::size_t>(b.size * arraySize), 0);
            b.ind.assign(arraySize, 0);
            b.rlen.assign(arraySize, 0);
            b.rcode.assign(arraySize, 0);
            EXPECT_EQ(odefin(&m_cda, static_cast<int>(i) + 1, b.data.data(), b.size, b.type, -1, b.ind.data(), nullptr,
                             -1, -1, b.rlen.data(), b.rcode.data()),
                      0);
        }
        if (oexec(&m_cda) != 0) {
            r.rc = m_cda.rc;
            return r;
        }
        for (;;) {
            const int status = ofen(&m_cda, arraySize);
            if (status != 0 && m_cda.rc != 1403) {
                r.rc = m_cda.rc;
                return r;
            }
            const int fresh = static_cast<int>(m_cda.rpc) - static_cast<int>(r.rows.size());
            r.passes.push_back(fresh);
            for (int k = 0; k < fresh; ++k) {
                std::vector<std::string> row;
                for (Buffer& b : buffers) {
                    const char* el = reinterpret_cast<const char*>(b.data.data()) + k * b.size;
                    const int len = b.rlen[static_cast<std::size_t>(k)];
                    if (b.type == 96) {
                        row.emplace_back(len == 0 ? std::string() : std::string(el, static_cast<std::size_t>(len - 1)));
                    } else if (b.type == 24) {
                        std::string bytes(el, static_cast<std::size_t>(len));
                        r.pieces = {len};
                        for (long offset = 32768; len == 32768 && r.pieces.back() == 32768; offset += 32768) {
                            std::vector<unsigned char> piece(32768);
                            unsigned long got = 0;
                            oflng(&m_cda, static_cast<int>(&b - buffers.data()) + 1, piece.data(), 32768, 24, &got,
                                  offset);
                            bytes.append(reinterpret_cast<const char*>(piece.data()), got);
                            r.pieces.push_back(static_cast<int>(got));
                        }
                        row.push_back(std::move(bytes));
                    } else {
                        row.emplace_back(b.ind[static_cast<std::size_t>(k)] == -1 ? std::string()
                                                                                  : std::string(el, static_cast<std::size_t>(len)));
                    }
                }
                r.rows.push_back(std::move(row));
            }
            if (m_cda.rc == 1403)
                break;
        }
        return r;
    }

    std::string Message(int rc)
    {
        char text[512];
        oerhms(&m_lda, rc, text, sizeof text);
        return text;
    }

    Lda_Def m_lda;
    unsigned char m_hda[512] = {};
    Cda_Def m_cda;
};

TEST_P(Oci, DescribeLoopEndsOn1007WithOracleTypes)
{
    ASSERT_EQ(Run("create table t (n number, v varchar2(20), d date, c char(3))"), 0);
    const SelectResult r = Select("select n, v, d, c, rowidtochar(t.rowid), t.rowid from t");
    EXPECT_EQ(r.rc, 0);
    EXPECT_EQ(r.columns, 6);
    EXPECT_EQ(r.types, (std::vector<short>{2, 1, 1, 96, 1, 11}));
    int dbsize = 0;
    short dbtype = 0;
    ASSERT_EQ(oparse(&m_cda, "select n, v, d from t", -1, 0, 2), 0);
    // (the bytes of its 20 characters, four each at most in UTF-8)
    odescr(&m_cda, 2, &dbsize, &dbtype, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(dbsize, 80);
    odescr(&m_cda, 3, &dbsize, &dbtype, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(dbsize, 9);
    EXPECT_NE(odescr(&m_cda, 4, &dbsize, &dbtype, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(m_cda.rc, 1007);
}

TEST_P(Oci, TwoHundredFiftyRowsComeInThreePasses)
{
    ASSERT_EQ(Run("create table t (n number, v varchar2(10), d date)"), 0);
    Exec("create sequence s");
    for (int i = 0; i < 250; ++i)
        Exec("insert into t values (s.nextval / 4, decode(mod(s.currval, 2), 0, null, 'odd'),"
             " to_date('01/01/1999','MM/DD/YYYY') + s.currval)");
    Exec("commit");
    const SelectResult r = Select("select n, v, d from t order by n");
    EXPECT_EQ(r.rc, 0);
    EXPECT_EQ(r.passes, (std::vector<int>{100, 100, 50}));
    ASSERT_EQ(r.rows.size(), 250u);
    EXPECT_EQ(r.rows[0], (std::vector<std::string>{".25", "odd", "02-JAN-99"}));
    EXPECT_EQ(r.rows[1], (std::vector<std::string>{".5", "", "03-JAN-99"}));
    EXPECT_EQ(r.rows[249], (std::vector<std::string>{"62.5", "", "08-SEP-99"}));
    EXPECT_EQ(m_cda.rpc, 250u);
}

TEST_P(Oci, EmptyResultGivesColumnsAndNoRows)
{
    ASSERT_EQ(Run("create table t (n number, v varchar2(10))"), 0);
    const SelectResult r = Select("select n, v from t");
    EXPECT_EQ(r.rc, 0);
    EXPECT_EQ(r.columns, 2);
    EXPECT_TRUE(r.rows.empty());
    EXPECT_EQ(r.passes, (std::vector<int>{0}));
}

TEST_P(Oci, LongRawOfSeventyThousandBytesComesInThreePieces)
{
    ASSERT_EQ(Run("create table pics (id number, img long raw)"), 0);
    std::string image(70000, '\0');
    for (std::size_t i = 0; i < image.size(); ++i)
        image[i] = static_cast<char>(i * 7 % 251);
    ASSERT_EQ(oparse(&m_cda, "insert into pics values (1, :img)", -1, 0, 2), 0);
    ASSERT_EQ(obndrv(&m_cda, ":img", -1, reinterpret_cast<unsigned char*>(image.data()), 70000, 24, -1, nullptr,
                     nullptr, -1, -1),
              0);
    ASSERT_EQ(oexec(&m_cda), 0);
    EXPECT_EQ(m_cda.rpc, 1u);
    ASSERT_EQ(ocom(&m_lda), 0);
    const SelectResult r = Select("select img from pics");
    EXPECT_EQ(r.rc, 0);
    EXPECT_EQ(r.types, (std::vector<short>{24}));
    ASSERT_EQ(r.rows.size(), 1u);
    EXPECT_EQ(r.pieces, (std::vector<int>{32768, 32768, 4464}));
    EXPECT_TRUE(r.rows[0][0] == image);
}

// Elements smaller than the value: the text is cut to the element, the
// indicator holds the whole length and the return code 1406; without an
// indicator the fetch fails with 1406.  NULL sets -1 and 1405.
TEST_P(Oci, ShortElementsCutTextsAndNumbers)
{
    ASSERT_EQ(Run("create table t (k number, n number, v varchar2(20))"), 0);
    ASSERT_EQ(Run("insert into t values (1, 123456, 'abcdefgh')"), 0);
    ASSERT_EQ(Run("insert into t values (2, 12.5, 'abc')"), 0);
    ASSERT_EQ(Run("insert into t values (3, null, null)"), 0);
    struct Case
    {
        int type, size; // element type (5 NUL-terminated, 1 VARCHAR2) and size
        bool indicator;
        int rc;         // of the fetch
        std::vector<std::string> n, v; // per row: text, ind, rlen, rcode
    };
    const Case cases[] = {
        {5, 5, true, 0, {"1234 6 4 1406", "12.5 0 4 0", " -1 0 1405"}, {"abcd 8 4 1406", "abc 0 3 0", " -1 0 1405"}},
        {1, 4, true, 0, {"1234 6 4 1406", "12.5 0 4 0", " -1 0 1405"}, {"abcd 8 4 1406", "abc 0 3 0", " -1 0 1405"}},
        {5, 23, true, 0, {"123456 0 6 0", "12.5 0 4 0", " -1 0 1405"}, {"abcdefgh 0 8 0", "abc 0 3 0", " -1 0 1405"}},
        {5, 5, false, 1406, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type) + ", size " + std::to_string(c.size));
        ASSERT_EQ(oparse(&m_cda, "select n, v from t order by k", -1, 0, 2), 0);
        std::vector<unsigned char> data[2];
        short ind[2][3] = {};
        unsigned short rlen[2][3] = {}, rcode[2][3] = {};
        for (int col = 0; col < 2; ++col) {
            data[col].assign(static_cast<std::size_t>(c.size * 3), '#');
            ASSERT_EQ(odefin(&m_cda, col + 1, data[col].data(), c.size, c.type, -1, c.indicator ? ind[col] : nullptr,
                             nullptr, -1, -1, rlen[col], rcode[col]),
                      0);
        }
        ASSERT_EQ(oexec(&m_cda), 0);
        const int rc = ofen(&m_cda, 3);
        EXPECT_EQ(rc, c.rc);
        if (c.rc != 0)
            continue;
        for (int col = 0; col < 2; ++col) {
            for (int k = 0; k < 3; ++k) {
                const char* el = reinterpret_cast<const char*>(data[col].data()) + k * c.size;
                if (c.type == 5) {
                    EXPECT_EQ(el[rlen[col][k]], '\0');
                }
                const std::string got = std::string(el, rlen[col][k]) + " " + std::to_string(ind[col][k]) + " " +
                                        std::to_string(rlen[col][k]) + " " + std::to_string(rcode[col][k]);
                EXPECT_EQ(got, (col == 0 ? c.n : c.v)[static_cast<std::size_t>(k)]) << "row " << k;
            }
        }
    }
}

TEST_P(Oci, ErrorsLeaveTheirCodeAndText)
{
    SelectResult r = Select("select * from no_such_table");
    EXPECT_EQ(r.rc, 942);
    EXPECT_EQ(Message(942), "ORA-00942: table or view does not exist\n");
    r = Select("select nosuch from dual");
    EXPECT_EQ(r.rc, 904);
    EXPECT_EQ(Message(m_cda.rc), "ORA-00904: \"NOSUCH\": invalid identifier\n");
    // a conversion error found while fetching
    ASSERT_EQ(Run("create table t (v varchar2(5))"), 0);
    ASSERT_EQ(Run("insert into t values ('x')"), 0);
    r = Select("select to_number(v) from t");
    EXPECT_EQ(r.rc, 1722);
    // ... and on a row after one that was fetched
    ASSERT_EQ(Run("create table u (v varchar2(5))"), 0);
    ASSERT_EQ(Run("insert into u values ('7')"), 0);
    ASSERT_EQ(Run("insert into u values ('x')"), 0);
    r = Select("select to_number(v) from u");
    EXPECT_EQ(r.rc, 1722);
    EXPECT_EQ(Message(m_cda.rc), "ORA-01722: invalid number\n");
    char small[10];
    oerhms(&m_lda, 942, small, sizeof small);
    EXPECT_STREQ(small, "ORA-00942");
}

TEST_P(Oci, DmlCountsRowsAndCommitsOnRequest)
{
    ASSERT_EQ(Run("create table t (n number)"), 0);
    ASSERT_EQ(Run("grant select on t to scott"), 0);
    ASSERT_EQ(oparse(&m_cda, "insert into t (select 1 from dual) union (select 2 from dual)", -1, 0, 2), 0);
    ASSERT_EQ(oexec(&m_cda), 0);
    EXPECT_EQ(m_cda.rpc, 2u);
    auto other = Logon("SCOTT", "tiger");
    EXPECT_EQ(Value(*other, "select count(*) from tambrin.t"), "0");
    ASSERT_EQ(orol(&m_lda), 0);
    ASSERT_EQ(Run("update t set n = 5"), 0);
    EXPECT_EQ(m_cda.rpc, 0u);
    ASSERT_EQ(Run("insert into t values (3)"), 0);
    EXPECT_EQ(Value(*other, "select count(*) from tambrin.t"), "1");
}

TEST_P(Oci, BindsByNameAndNumber)
{
    ASSERT_EQ(Run("create table t (n number, v varchar2(10))"), 0);
    int n = 42;
    char v[] = "forty-two";
    short nullInd = -1;
    ASSERT_EQ(oparse(&m_cda, "insert into t values (:n, :v)", -1, 0, 2), 0);
    ASSERT_EQ(obndrv(&m_cda, ":N", -1, reinterpret_cast<unsigned char*>(&n), sizeof n, 3, -1, nullptr, nullptr, -1, -1), 0);
    EXPECT_NE(oexec(&m_cda), 0);
    EXPECT_EQ(m_cda.rc, 1008);
    ASSERT_EQ(obndrv(&m_cda, "v", -1, reinterpret_cast<unsigned char*>(v), -1, 5, -1, nullptr, nullptr, -1, -1), 0);
    ASSERT_EQ(oexec(&m_cda), 0);
    n = 7;
    ASSERT_EQ(obndrv(&m_cda, ":v", -1, reinterpret_cast<unsigned char*>(v), -1, 5, -1, &nullInd, nullptr, -1, -1), 0);
    ASSERT_EQ(oexec(&m_cda), 0);
    EXPECT_NE(obndrv(&m_cda, ":nosuch", -1, reinterpret_cast<unsigned char*>(v), -1, 5, -1, nullptr, nullptr, -1, -1), 0);
    EXPECT_EQ(m_cda.rc, 1036);
    double d = 2.5;
    ASSERT_EQ(oparse(&m_cda, "update t set n = n * :1 where n = :2", -1, 0, 2), 0);
    ASSERT_EQ(obndrn(&m_cda, 1, reinterpret_cast<unsigned char*>(&d), sizeof d, 4, -1, nullptr, nullptr, -1, -1), 0);
    ASSERT_EQ(obndrn(&m_cda, 2, reinterpret_cast<unsigned char*>(&n), sizeof n, 3, -1, nullptr, nullptr, -1, -1), 0);
    ASSERT_EQ(oexec(&m_cda), 0);
    EXPECT_EQ(m_cda.rpc, 1u);
    ASSERT_EQ(ocom(&m_lda), 0);
    const SelectResult r = Select("select n, v from t order by n");
    ASSERT_EQ(r.rows.size(), 2u);
    EXPECT_EQ(r.rows[0], (std::vector<std::string>{"17.5", ""}));
    EXPECT_EQ(r.rows[1], (std::vector<std::string>{"42", "forty-two"}));
}

TEST_P(Oci, LogonFailuresAndLogoff)
{
    Lda_Def lda;
    unsigned char hda[512] = {};
    char text[512];
    EXPECT_EQ(orlon(&lda, hda, "tambrin@test", -1, "wrong", -1, 0), 1017);
    EXPECT_EQ(lda.rc, 1017);
    oerhms(&lda, lda.rc, text, sizeof text);
    EXPECT_STREQ(text, "ORA-01017: invalid username/password; logon denied\n");
    EXPECT_EQ(orlon(&lda, hda, "tambrin@nowhere", -1, "tambrin", -1, 0), 12154);
    oerhms(&lda, lda.rc, text, sizeof text);
    EXPECT_STREQ(text, "ORA-12154: TNS:could not resolve the connect identifier specified\n");
    EXPECT_EQ(orlon(&lda, hda, "scott/tiger@TEST.WORLD", -1, nullptr, -1, 0), 0);
    Cda_Def cda;
    ASSERT_EQ(oopen(&cda, &lda, nullptr, -1, -1, nullptr, -1), 0);
    EXPECT_EQ(ologof(&lda), 0);
    // the cursor of a logon that ended
    EXPECT_NE(oparse(&cda, "select 1 from dual", -1, 0, 2), 0);
    EXPECT_EQ(cda.rc, 3114);
    EXPECT_EQ(oclose(&cda), 0);
    EXPECT_NE(ocom(&lda), 0);
    EXPECT_EQ(lda.rc, 3114);
}

} // namespace

KVORA_ON_BOTH_BACKENDS(Oci);

} // namespace kvora::test
