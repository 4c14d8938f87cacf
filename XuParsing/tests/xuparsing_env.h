// Test environment of the parsing library: the parsers' records written as
// short texts, a throw-away installation (registry file with the editor's
// home and work folders, an Oracle home with the service TEST, the user
// TAMBRIN/tambrin and the casing and completion tables of the schema
// scripts), queries through the Oracle stand-in, and the small host program
// that loads the library the way the outside loader program does.
#pragma once

#include "XuParsing_p.h"

#include "tests/ora_test_rows.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace xptest {

namespace fs = std::filesystem;

using Row = std::vector<std::string>;
using Rows = std::vector<Row>;
using kvora::test::kNull;

std::string ReadAll(const fs::path& p);

// A casing record as (type, size at top, size at base, depth at top, depth
// at base, penetration, sacks, comments), NULL for 0 or empty.
std::string CasingText(const xuparsing::CASING_DATA& r);
// The casing records of a parse, one text each.
std::vector<std::string> CasingTexts();
// A completion record as its refnum and the fields that hold a value, each
// "name=value" ("gas=1200 choke=0.3125").
std::string CompletionText(const xuparsing::COMPLETION_DATA& r);
std::vector<std::string> CompletionTexts();

// The tokens of the last tokenizing, each "text" followed by "/kind" names.
std::vector<std::string> CaseTokenTexts();
std::vector<std::string> DiziTokenTexts();

// A tokenizer case: the text and its token texts.
struct TokenCase
{
    const char* text;
    std::vector<std::string> tokens;
};

// What one parse gave: its result, its records as texts and its error texts.
struct Parsed
{
    int result = -1;
    std::vector<std::string> rows;
    std::vector<std::string> errors;
};

// What a run of the host program printed.
struct HostRun
{
    int exitCode = -1;
    std::string output;
    std::vector<std::string> boxes;    // message-box texts
    std::vector<std::string> messages; // "VAL MESSAGE" texts
};

// The installation is in force while a test runs.
class Installation : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs statements as TAMBRIN (committed).
    void Sql(const std::vector<std::string>& statements);
    Rows Query(const std::string& sql);
    std::string Value(const std::string& sql);

    // Runs the host on the built library: each command is a list of words
    // ("KvCasing", user, password, service, refnum, text ...).
    HostRun Host(const std::vector<std::vector<std::string>>& commands);

    // The log of the library in the user's work folder.
    fs::path LogFile() const;
    std::string WorkFolder() const;

    fs::path m_root, m_home, m_work, m_oracleHome, m_registry;
};

} // namespace xptest
