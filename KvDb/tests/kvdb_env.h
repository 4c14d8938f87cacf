// Test environment of the layer data sets: a throw-away installation (a
// registry file, home and work folders) with an Oracle home holding the
// service TEST and the user TAMBRIN, whose tables are made by the schema
// scripts and filled with a few rows per family (kvdb_fixture_support.cpp
// lists them).  The database is built once per test program; each test gets
// an empty settings store of its layer, a map window over 28.5 to 29.5 N and
// 91.5 to 90.5 W, a progress recorder, a message capture and the log from
// its start.
#pragma once

#include "KvDbProgress.h"
#include "KvLayerInfo.h"
#include "KvMapBounds.h"
#include "KvSettings.h"
#include "kvmessagebox.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class CKvDataItem;
class CKvDbLayerData;

namespace dbtest
{

namespace fs = std::filesystem;
using Rows = std::vector<std::vector<std::string>>;

inline const std::string kKey = "Post#1\\USET#0";
inline const std::string kPost = "Post#1";
inline const std::string kDataset = "GULF_MEXICO";

bool EnsureDatabase(std::string& error);
bool FillFixture(std::string& error);
// Runs statements as TAMBRIN and commits; false with the first error.
bool Execute(const std::vector<std::string>& statements, std::string& error);
// The rows of a query as TAMBRIN, cells as Oracle renders them ("" for NULL).
Rows Query(const std::string& sql);
// The login user's work folder.
fs::path WorkFolder();
// The log file written since the program started.
std::string WholeLog();

// A progress window that records what the data sets do with it; Cancel is
// pressed once `cancelAfter` polls answered "go on" (never when negative).
class RecordingProgress : public CKvDbProgress
{
public:
    int CheckCancelButton() override;
    void SetStatus(const char* text) override { statuses.emplace_back(text); }
    int StepIt() override { return steps++; }
    bool IsWindow() const override { return window; }

    int steps = 0;
    int polls = 0;
    int cancelAfter = -1;
    bool window = true;
    std::vector<std::string> statuses;
};

class DataSetTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // The layer of the settings store (and of the data sets made on it).
    void UseLayer(E_Layer layer) { m_settings.SetLayerID(layer); }
    void Set(const std::string& key, const std::string& value) { m_settings.SetString(key, value); }
    void Set(const std::string& key, const char* value) { m_settings.SetString(key, value); }
    void Set(const std::string& key, bool value) { m_settings.SetBoolean(key, value); }
    void Set(const std::string& key, int value) { m_settings.SetInteger(key, value); }
    void Set(const std::string& key, const std::vector<std::string>& value) { m_settings.SetVecString(key, value); }
    // A sub-layer list of the post (MUL_WELLDIR ...): one user set per dataset.
    void SubLayerDatasets(const std::string& word, const std::vector<std::string>& datasets);

    std::string LogText() const;
    // The logged statements that contain `head` (case-insensitive), from it on.
    std::vector<std::string> Statements(const std::string& head) const;
    std::vector<std::string> Messages() const { return m_capture ? m_capture->Texts() : std::vector<std::string>(); }

    // Reads back every item of the user set.
    static std::vector<std::unique_ptr<CKvDataItem>> ReadBack(CKvDbLayerData& store, int post, int uset);

    CKvSettings m_settings;
    CKvMapBounds m_bounds;
    RecordingProgress m_progress;
    std::unique_ptr<kvui::MessageCapture> m_capture;
    std::string m_machine; // CKvDb::GetComputerID

private:
    std::size_t m_logStart = 0;
};

} // namespace dbtest
