// Helpers of the loader library's tests (see xu_test_support.h).
#include "xu_test_support.h"

#include "XuCommon.h"
#include "kvesql.h"
#include "ora_admin.h"
#include "ora_home.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace xutest {

namespace fs = std::filesystem;

ScriptedConsole::ScriptedConsole(const std::string& input, xucommon::ConsoleInput kind)
    : m_in(std::tmpfile()), m_out(std::tmpfile())
{
    std::fwrite(input.data(), 1, input.size(), m_in);
    std::rewind(m_in);
    xucommon::SetConsoleStreams(m_in, m_out, kind);
}

ScriptedConsole::~ScriptedConsole()
{
    xucommon::SetConsoleStreams(nullptr, nullptr);
    std::fclose(m_in);
    std::fclose(m_out);
}

std::string ScriptedConsole::Output() const
{
    std::fflush(m_out);
    const long end = std::ftell(m_out);
    std::string text(static_cast<std::size_t>(end), '\0');
    std::rewind(m_out);
    const std::size_t got = std::fread(text.data(), 1, text.size(), m_out);
    text.resize(got);
    std::fseek(m_out, 0, SEEK_END);
    return text;
}

TempHome::TempHome()
{
    std::string pattern = (fs::temp_directory_path() / "xucommon-home-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("no temporary folder");
    m_path = pattern;
    fs::create_directories(m_path / "template");
    SetPath(m_path.c_str());
}

TempHome::~TempHome()
{
    SetPath("");
    std::error_code ec;
    fs::remove_all(m_path, ec);
}

void TempHome::WriteTemplate(const std::string& name, const std::string& text) const
{
    std::ofstream(m_path / "template" / name, std::ios::binary) << text;
}

void TempHome::CopyShippedTemplate(const std::string& name) const
{
    fs::copy_file(SourceDir() / "home" / "template" / name, m_path / "template" / name,
                  fs::copy_options::overwrite_existing);
}

fs::path TestData()
{
    const char* dir = std::getenv("TAMBRIN_TEST_DATA");
    return dir ? fs::path(dir) : fs::path("XuCommon/tests/data");
}

fs::path SourceDir()
{
    const char* dir = std::getenv("TAMBRIN_SOURCE_DIR");
    return dir ? fs::path(dir) : fs::current_path();
}

std::string ReadText(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void OracleTest::SetUp()
{
    std::string pattern = (fs::temp_directory_path() / "xucommon-ora-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    m_home = pattern;
    kvora::SetOracleHome(m_home.string());
    std::string message;
    ASSERT_TRUE(kvora::CreateService("TEST", "test", message)) << message;
    ASSERT_TRUE(kvora::CreateUser("TEST", "TAMBRIN", "tambrin", message, "PROD_DATA")) << message;
    ASSERT_TRUE(kvora::CreateUser("TEST", "SCOTT", "tiger", message)) << message;
    ASSERT_EQ(OraLogon("TAMBRIN", "tambrin", "TEST"), 1);
}

void OracleTest::TearDown()
{
    kvora::esql::DefaultContext().Rollback(true);
    std::error_code ec;
    fs::remove_all(m_home, ec);
}

void OracleTest::Exec(const std::string& sql)
{
    kvora::esql::Context& ctx = kvora::esql::DefaultContext();
    ctx.ExecuteImmediate(sql);
    ASSERT_GE(ctx.sqlca().sqlcode, 0) << sql << "\n -> " << ctx.ErrorMessage();
    ctx.Commit();
}

std::vector<std::string> OracleTest::Column(const std::string& sql)
{
    kvora::esql::Context& ctx = kvora::esql::DefaultContext();
    std::vector<std::string> values;
    ctx.Prepare("xutest_S", sql);
    EXPECT_EQ(ctx.sqlca().sqlcode, 0) << sql << "\n -> " << ctx.ErrorMessage();
    ctx.DeclareCursor("xutest_C", "xutest_S");
    ctx.Open("xutest_C");
    for (;;) {
        char text[201];
        short ind = 0;
        ctx.Fetch("xutest_C", {kvora::esql::HostVar::Text(text, sizeof text, &ind)});
        if (ctx.sqlca().sqlcode != 0)
            break;
        std::string v = ind == -1 ? std::string("<null>") : std::string(text);
        while (!v.empty() && v.back() == ' ')
            v.pop_back();
        values.push_back(v);
    }
    EXPECT_EQ(ctx.sqlca().sqlcode, 1403) << sql << "\n -> " << ctx.ErrorMessage();
    ctx.Close("xutest_C");
    return values;
}

} // namespace xutest
