// Test fixture of the Oracle stand-in (see ora_core_fixture.h).
#include "ora_core_fixture.h"

#include "ora_admin.h"
#include "ora_home.h"

#include <cstdlib>
#include <filesystem>

namespace kvora::test {

void OraFixture::SetUp()
{
    char pattern[] = "/tmp/kvora-test-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    m_home = pattern;
    SetOracleHome(m_home);
    std::string message;
    ASSERT_TRUE(CreateService("TEST", "test", message)) << message;
    ASSERT_TRUE(CreateUser("TEST", "TAMBRIN", "tambrin", message)) << message;
    ASSERT_TRUE(CreateUser("TEST", "SCOTT", "tiger", message)) << message;
    m_session = Logon();
    ASSERT_NE(m_session, nullptr);
}

void OraFixture::TearDown()
{
    m_session.reset();
    std::error_code ec;
    std::filesystem::remove_all(m_home, ec);
}

std::unique_ptr<Session> OraFixture::Logon(const std::string& user, const std::string& password)
{
    Error error;
    std::unique_ptr<Session> s = Session::Logon(user, password, "TEST", error);
    EXPECT_NE(s, nullptr) << error.text;
    return s;
}

long long OraFixture::Exec(Session& s, const std::string& sql)
{
    Cursor c(s);
    try {
        c.Parse(sql);
        return c.Execute();
    } catch (const OraException& e) {
        ADD_FAILURE() << sql << "\n -> " << e.what();
        return -1;
    }
}

Error OraFixture::ErrorOf(Session& s, const std::string& sql)
{
    Cursor c(s);
    try {
        c.Parse(sql);
        c.Execute();
        if (c.IsQuery())
            while (c.Fetch()) {
            }
    } catch (const OraException& e) {
        return e.error();
    }
    return Error{};
}

Rows OraFixture::Query(Session& s, const std::string& sql)
{
    Rows rows;
    Cursor c(s);
    try {
        c.Parse(sql);
        c.Execute();
        std::string text;
        while (c.Fetch()) {
            std::vector<std::string> row;
            for (int i = 0; i < c.ColumnCount(); ++i)
                row.push_back(c.RenderText(i, text) ? text : kNull);
            rows.push_back(std::move(row));
        }
    } catch (const OraException& e) {
        ADD_FAILURE() << sql << "\n -> " << e.what();
    }
    return rows;
}

std::string OraFixture::Value(Session& s, const std::string& sql)
{
    const Rows rows = Query(s, sql);
    if (rows.size() != 1 || rows[0].size() != 1) {
        ADD_FAILURE() << sql << "\n -> " << rows.size() << " rows";
        return std::string();
    }
    return rows[0][0];
}

} // namespace kvora::test
