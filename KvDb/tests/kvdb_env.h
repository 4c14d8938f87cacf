// Test environment of the layer data sets: a throw-away installation (a
// registry file, home and work folders) with an Oracle home holding the
// service TEST and the user TAMBRIN, whose tables are made by the schema
// scripts and filled with a few rows per family (kvdb_fixture_support.cpp
// lists them).  The database is built once per test program; each test gets
// an empty settings store of its layer, a map window over 28.5 to 29.5 N and
// 91.5 to 90.5 W, a progress recorder, a message capture and the log from
// its start.
#pragma once

#include "KvDataItem.h"
#include "KvDbLayerData.h"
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

class CKvProjectInfo;

namespace dbtest
{

namespace fs = std::filesystem;
using Rows = std::vector<std::vector<std::string>>;

inline const std::string kKey = "Post#1\\USET#0";
inline const std::string kPost = "Post#1";
inline const std::string kDataset = "GULF_MEXICO";
// A second schema, whose wells dataset has no main dataset beside it.
inline const char* const kOtherOwner = "OTHER";

bool EnsureDatabase(std::string& error);
bool FillFixture(std::string& error);
// The rows of the layer families beside the wells (kvdb_layers_support.cpp).
void AddLayerRows(std::vector<std::string>& sql);
// Runs statements as TAMBRIN and commits; false with the first error.
bool Execute(const std::vector<std::string>& statements, std::string& error);
// The rows of a query as TAMBRIN, cells as Oracle renders them ("" for NULL).
Rows Query(const std::string& sql);
// The login user's work folder.
fs::path WorkFolder();
// The log file written since the program started, and its path.
std::string WholeLog();
fs::path LogFile();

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
    // A list criterion of the user set (control type 1) on the column, its
    // field the only one used.
    void ListCriterion(const std::string& field, const std::string& column, const std::vector<std::string>& values);
    // A sub-layer list of the post (MUL_WELLDIR ...): one user set per dataset.
    void SubLayerDatasets(const std::string& word, const std::vector<std::string>& datasets);

    std::string LogText() const;
    // The logged statements that contain `head` (case-insensitive), from it on.
    std::vector<std::string> Statements(const std::string& head) const;
    std::vector<std::string> Messages() const { return m_capture ? m_capture->Texts() : std::vector<std::string>(); }

    // Reads back every item of the user set.
    static std::vector<std::unique_ptr<CKvDataItem>> ReadBack(CKvDbLayerData& store, int post, int uset);

    // Queries post 1, user set 0 of the settings' layer with a data set of
    // class Set (made on a fresh store, the test's progress, bounds and
    // settings, then `more`, with m_global and m_project set on it); the
    // items read back into m_items, a failure into m_failed.
    template <class Set, class... More>
    bool RunSet(More... more)
    {
        m_store = std::make_unique<CKvDbLayerData>(m_settings.GetLayerID());
        m_store->SetProjInfo(m_project);
        Set set(m_store.get(), &m_progress, &m_bounds, nullptr, &m_settings, more...);
        set.SetGlobalSettings(m_global);
        set.SetProjInfo(m_project);
        set.SetNewMap(m_newMap);
        const bool done = set.DoQueryUSet(1, 0);
        m_failed = set.GetQueryFailed();
        m_items = ReadBack(*m_store, 1, 0);
        return done;
    }
    // The ids of m_items, in the order read back.
    std::vector<std::string> ItemIds() const;
    // The item with the id, as T (a test failure and null when missing).
    template <class T>
    T* Item(const std::string& id) const
    {
        for (const auto& item : m_items) {
            if (item->GetItemID() == id)
                return dynamic_cast<T*>(item.get());
        }
        ADD_FAILURE() << "no item " << id;
        return nullptr;
    }
    // The log since the test began holds the text.
    bool Logged(const std::string& text) const { return LogText().find(text) != std::string::npos; }

    CKvSettings m_settings;
    CKvMapBounds m_bounds;
    RecordingProgress m_progress;
    std::unique_ptr<kvui::MessageCapture> m_capture;
    std::string m_machine; // CKvDb::GetComputerID
    std::unique_ptr<CKvDbLayerData> m_store;
    std::vector<std::unique_ptr<CKvDataItem>> m_items;
    bool m_failed = false;
    CKvSettings* m_global = nullptr;     // handed to the data sets
    CKvProjectInfo* m_project = nullptr; // handed to the data sets and the store
    bool m_newMap = false;

private:
    std::size_t m_logStart = 0;
};

} // namespace dbtest
