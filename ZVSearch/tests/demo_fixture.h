// A test of the search module on the demo database, with the lease-map
// library's calls and the reports recorded.
#pragma once

#include "KvReportRequests.h"
#include "KvUtRegistry.h"
#include "kvtestapp.h"
#include "mapgfx_recorder.h"
#include "search_env.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

class SearchDemoRecorded : public ::testing::Test
{
protected:
    void SetUp() override
    {
        kvui::TestApplication();
        std::string error;
        ASSERT_TRUE(searchtest::EnsureDemo(error)) << error;
        searchtest::UseDemo();
        ASSERT_TRUE(m_mapgfx.Use()) << m_mapgfx.library.errorString().toStdString();
        kvrpt::SetRecorder(&m_reports);
    }
    void TearDown() override
    {
        kvrpt::SetRecorder(nullptr);
        MapgfxRecorder::Release();
    }

    // The demo installation's folder: its home, work folder and registry.
    static std::filesystem::path DemoRoot()
    {
        return std::filesystem::path(CKvUtRegistry::GetRegistry("SOFTWARE\\KORVANE\\TAMBRIN", "HOME_DIR", false))
            .parent_path();
    }

    MapgfxRecorder m_mapgfx;
    kvrpt::Recorder m_reports;
};
