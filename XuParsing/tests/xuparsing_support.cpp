// The parsing library's test environment (see xuparsing_env.h).
#include "xuparsing_env.h"

#include "kvesql.h"
#include "kvregistry.h"
#include "kvschema.h"
#include "ora_admin.h"
#include "ora_cursor.h"
#include "ora_home.h"
#include "ora_session.h"
#include "tests/kvhost_test_run.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>

namespace xptest {

using namespace xuparsing;

std::string ReadAll(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

namespace {

std::string Number(float value)
{
    if (value == 0)
        return "NULL";
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

std::string LoginName()
{
    const passwd* pw = ::getpwuid(::getuid());
    return pw ? pw->pw_name : "Tambrin";
}

std::string BinaryDir()
{
    const char* dir = std::getenv("TAMBRIN_BINARY_DIR");
    return dir ? dir : ".";
}

using kvfs::test::HostUnescape;

template <class Token> std::vector<std::string> TokenTexts(const std::vector<Token>& tokens,
                                                           const std::vector<std::pair<int, const char*>>& names)
{
    std::vector<std::string> texts;
    for (const Token& t : tokens) {
        std::string text = t.text;
        for (const auto& [bit, name] : names) {
            if (t.kind & bit)
                text += std::string("/") + name;
        }
        texts.push_back(text);
    }
    return texts;
}

constexpr const char* kEditorKey = "SOFTWARE\\KORVANE\\TAMBRINEditor";

} // namespace

std::string CasingText(const CASING_DATA& r)
{
    return "(" + r.casing_type + ", " + Number(r.size_at_top) + ", " + Number(r.size_at_base) + ", " +
           Number(r.depth_at_top) + ", " + Number(r.depth_at_base) + ", " + Number(r.penetration_depth) + ", " +
           Number(r.sacks) + ", " + (r.comments.empty() ? "NULL" : r.comments) + ")";
}

std::vector<std::string> CasingTexts()
{
    std::vector<std::string> texts;
    for (const CASING_DATA& r : CasingRecords())
        texts.push_back(CasingText(r));
    return texts;
}

std::string CompletionText(const COMPLETION_DATA& r)
{
    std::string text;
    const auto add = [&](const char* name, const std::string& value) {
        if (!value.empty() && value != "NULL")
            text += (text.empty() ? "" : " ") + std::string(name) + "=" + value;
    };
    add("status", r.status);
    add("date", r.dizi_date);
    add("name", r.dizi_name);
    add("sand", r.sand_name);
    add("top", Number(r.top_of_perf));
    add("base", Number(r.base_of_perf));
    add("perf_flag", r.perf_flag);
    add("gas", Number(r.initial_prod_gas));
    add("gas_flag", r.gas_flag);
    add("oil", Number(r.initial_prod_oil));
    add("pipeline_oil", Number(r.initial_prod_pipeline_oil));
    add("cond", Number(r.initial_prod_cond));
    add("sediment", Number(r.initial_prod_sediment));
    add("water", Number(r.initial_prod_water));
    add("ftp", Number(r.flowing_tubing_pressure));
    add("sitp", Number(r.shut_in_tubing_pressure));
    add("cp", Number(r.casing_pressure));
    add("gor", Number(r.gas_oil_ratio));
    add("gcr", Number(r.gas_condensate_ratio));
    add("gravity", Number(r.gravity));
    add("choke", Number(r.choke_size));
    add("choke_type", r.choke_type);
    add("comments", r.comments);
    return text;
}

std::vector<std::string> CompletionTexts()
{
    std::vector<std::string> texts;
    for (const COMPLETION_DATA& r : CompletionRecords())
        texts.push_back(CompletionText(r));
    return texts;
}

std::vector<std::string> CaseTokenTexts()
{
    return TokenTexts(CaseTokens(), {{TOKEN_TYPE_NUMBER, "number"},
                                     {TOKEN_TYPE_RANGE, "range"},
                                     {TOKEN_TYPE_FRACTION, "fraction"},
                                     {TOKEN_TYPE_DECIMAL, "decimal"},
                                     {TOKEN_TYPE_COMMAS, "commas"},
                                     {TOKEN_TYPE_TEXT, "text"},
                                     {TOKEN_TYPE_DIVIDER, "divider"},
                                     {TOKEN_TYPE_QUOTED, "quoted"},
                                     {TOKEN_TYPE_COMMENT, "comment"},
                                     {TOKEN_TYPE_OLD, "old"}});
}

std::vector<std::string> DiziTokenTexts()
{
    return TokenTexts(DiziTokens(), {{DIZI_TYPE_NUMBER, "number"},
                                     {DIZI_TYPE_RANGE, "range"},
                                     {DIZI_TYPE_RATIO, "ratio"},
                                     {DIZI_TYPE_FRACTION, "fraction"},
                                     {DIZI_TYPE_DECIMAL, "decimal"},
                                     {DIZI_TYPE_COMMAS, "commas"},
                                     {DIZI_TYPE_PERCENT, "percent"},
                                     {DIZI_TYPE_DATE, "date"},
                                     {DIZI_TYPE_TEXT, "text"},
                                     {DIZI_TYPE_DIVIDER, "divider"},
                                     {DIZI_TYPE_QUOTED, "quoted"},
                                     {DIZI_TYPE_COMMENT, "comment"},
                                     {DIZI_TYPE_SAND, "sand"},
                                     {DIZI_TYPE_NAME, "name"}});
}

void Installation::SetUp()
{
    std::string pattern = (fs::temp_directory_path() / "xuparsingXXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    m_root = pattern;
    m_home = m_root / "home";
    m_work = m_root / "work";
    m_oracleHome = m_root / "oracle";
    m_registry = m_root / "registry.ini";
    fs::create_directories(m_home);
    fs::create_directories(m_work);
    fs::create_directories(m_oracleHome);

    kvreg::SetFile(m_registry.string());
    kvreg::SetValue(kEditorKey, "HOME_DIR", m_home.string());
    kvreg::SetValue(kEditorKey, "WORK_DIR", m_work.string());
    kvreg::SetValue("SOFTWARE\\ORACLE", "ORACLE_HOME", m_oracleHome.string());

    kvora::SetOracleHome(m_oracleHome.string());
    std::string message;
    ASSERT_TRUE(kvora::CreateService("TEST", "test", message)) << message;
    ASSERT_TRUE(kvora::CreateUser("TEST", "TAMBRIN", "tambrin", message)) << message;

    kvora::esql::Context ctx;
    ctx.Connect("TAMBRIN", "tambrin", "TEST");
    kvschema::Outcome outcome;
    std::string error;
    ASSERT_TRUE(kvschema::CreateOwnerTables(ctx, "TAMBRIN", outcome, error)) << error;
    ASSERT_TRUE(kvschema::CreateDataset(ctx, "TAMBRIN", "SCOUT", {"scout"}, outcome, error)) << error;
    ctx.Commit(true);
}

void Installation::TearDown()
{
    kvreg::SetFile("");
    std::error_code ec;
    if (!HasFailure())
        fs::remove_all(m_root, ec);
}

void Installation::Sql(const std::vector<std::string>& statements)
{
    kvora::Error error;
    auto session = kvora::Session::Logon("TAMBRIN", "tambrin", "TEST", error);
    ASSERT_NE(session, nullptr) << error.text;
    for (const std::string& sql : statements) {
        try {
            kvora::Cursor c(*session);
            c.Parse(sql);
            c.Execute();
        } catch (const kvora::OraException& e) {
            ADD_FAILURE() << sql << "\n -> " << e.what();
        }
    }
    ASSERT_TRUE(session->Commit(error)) << error.text;
}

Rows Installation::Query(const std::string& sql)
{
    kvora::Error error;
    auto session = kvora::Session::Logon("TAMBRIN", "tambrin", "TEST", error);
    EXPECT_NE(session, nullptr) << error.text;
    if (!session)
        return Rows();
    return kvora::test::QueryRows(*session, sql);
}

std::string Installation::Value(const std::string& sql)
{
    const Rows rows = Query(sql);
    return rows.empty() || rows[0].empty() ? std::string() : rows[0][0];
}

std::string Installation::WorkFolder() const
{
    return (m_work / LoginName()).string();
}

fs::path Installation::LogFile() const
{
    return m_work / LoginName() / "Parsing" / "XuParsing.log";
}

HostRun Installation::Host(const std::vector<std::vector<std::string>>& commands)
{
    HostRun run;
    std::vector<std::string> args = {BinaryDir() + "/tests/xuparsing_host", BinaryDir() + "/lib/libXuParsing.so"};
    for (std::size_t i = 0; i < commands.size(); ++i) {
        if (i > 0)
            args.push_back("+");
        args.insert(args.end(), commands[i].begin(), commands[i].end());
    }
    const kvfs::test::HostRun host = kvfs::test::RunHost(args, m_registry.string(), {}, m_root / "host.out");
    run.exitCode = host.exitCode;
    run.output = host.output;
    run.boxes = host.Texts();
    std::istringstream in(run.output);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("VAL MESSAGE ", 0) == 0) {
            run.messages.push_back(HostUnescape(line.substr(12)));
        }
    }
    return run;
}

} // namespace xptest
