// The statements the system sends to the database (tests/data/corpus.sql),
// each translated and prepared against the schema of corpus_schema.sql.
// DDL, GRANT and COMMIT run, so that later statements see their objects.
#include "ora_core_fixture.h"

#include "kvfs.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace kvora::test {

namespace {

// Texts for outside report programs, which run them against Oracle itself;
// the database layer never sees them.
const char* const kOutsideTexts[] = {
    "select well_id from TAMBRIN.GULF_MEXICO_WELL_HDR where GULF_MEXICO_WELL_HDR.revision_date>=trunc(sysdate-7,'ww')**1 ",
    "select areaname from TAMBRIN.GULF_MEXICO_CONNAM2 ORDER BY "
    "TAMBRIN.tam2000_wkscout_sort(TAMBRIN.GULF_MEXICO_CONNAM2.AREANAME)",
};

// Statements of a script: blocks ending with a line that holds "/"; the
// leading comment lines of a block are dropped.
std::vector<std::string> ReadScript(const std::string& file)
{
    const char* dir = std::getenv("TAMBRIN_TEST_DATA");
    std::string text;
    EXPECT_TRUE(kvfs::ReadFile(std::string(dir ? dir : ".") + "/" + file, text)) << file;
    std::vector<std::string> statements;
    std::string current;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string::npos)
            end = text.size();
        const std::string line = text.substr(pos, end - pos);
        pos = end + 1;
        if (line == "/") {
            statements.push_back(current);
            current.clear();
        } else if (!(current.empty() && (line.empty() || line.rfind("--", 0) == 0))) {
            current += current.empty() ? line : "\n" + line;
        }
    }
    return statements;
}

bool IsOutsideText(const std::string& sql)
{
    return std::any_of(std::begin(kOutsideTexts), std::end(kOutsideTexts),
                       [&](const char* t) { return sql == t; });
}

class Corpus : public OraFixture
{
};

TEST_P(Corpus, EveryStatementTranslatesAndPrepares)
{
    for (const std::string& sql : ReadScript("corpus_schema.sql"))
        Exec(sql);
    const std::vector<std::string> statements = ReadScript("corpus.sql");
    ASSERT_GT(statements.size(), 300u);
    int skipped = 0;
    for (const std::string& sql : statements) {
        if (IsOutsideText(sql)) {
            ++skipped;
            continue;
        }
        Cursor c(*m_session);
        try {
            c.Parse(sql);
            if (!c.IsQuery() && !c.IsDml())
                c.Execute();
        } catch (const OraException& e) {
            ADD_FAILURE() << sql << "\n -> " << e.what();
        }
    }
    EXPECT_EQ(skipped, static_cast<int>(std::size(kOutsideTexts)));
}

} // namespace

KVORA_ON_BOTH_BACKENDS(Corpus);

} // namespace kvora::test
