// A test of the search module on the demo database, with the lease-map
// library's calls and the reports recorded.
#pragma once

#include "KvReportRequests.h"
#include "kvtestapp.h"
#include "mapgfx_recorder.h"
#include "search_env.h"

#include <gtest/gtest.h>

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

    MapgfxRecorder m_mapgfx;
    kvrpt::Recorder m_reports;
};
