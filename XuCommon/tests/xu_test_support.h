// Helpers of the loader library's tests: a console driven by a script of
// typed lines, a temporary home folder, and a temporary Oracle service with
// the embedded SQL logged on to it.
#pragma once

#include "XuCommon.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace xutest {

// The library's console reads `input` and writes into a buffer: lines an
// operator types, or an answer file's.
class ScriptedConsole
{
public:
    explicit ScriptedConsole(const std::string& input = {},
                             xucommon::ConsoleInput kind = xucommon::ConsoleInput::Typed);
    ~ScriptedConsole();
    ScriptedConsole(const ScriptedConsole&) = delete;
    ScriptedConsole& operator=(const ScriptedConsole&) = delete;

    // Everything written so far.
    std::string Output() const;

private:
    std::FILE* m_in;
    std::FILE* m_out;
};

// A temporary folder set as the library's home folder (with a template
// folder), removed at the end.
class TempHome
{
public:
    TempHome();
    ~TempHome();
    TempHome(const TempHome&) = delete;
    TempHome& operator=(const TempHome&) = delete;

    const std::filesystem::path& Path() const { return m_path; }
    // Writes template/<name>.
    void WriteTemplate(const std::string& name, const std::string& text) const;
    // Copies template/<name> of the source tree's home folder.
    void CopyShippedTemplate(const std::string& name) const;

private:
    std::filesystem::path m_path;
};

// Test data folder, source folder.
std::filesystem::path TestData();
std::filesystem::path SourceDir();
std::string ReadText(const std::filesystem::path& file);

// A fresh Oracle home with the service TEST and the users TAMBRIN/tambrin
// (default tablespace PROD_DATA) and SCOTT/tiger (USERS); the process's
// embedded SQL is logged on as TAMBRIN.
class OracleTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs a statement through the embedded SQL and commits; fails the test
    // on an error.
    void Exec(const std::string& sql);
    // The first column of the rows of a query, as text.
    std::vector<std::string> Column(const std::string& sql);

    std::filesystem::path m_home;
};

} // namespace xutest
