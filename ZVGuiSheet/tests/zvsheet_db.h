// Test installation of the settings sheet: registry, home and work folders,
// an Oracle home with the service TEST and TAMBRIN/tambrin as the session's
// logon, and tables that give the layer families these datasets:
//   leases          GULF_MEXICO, NORTH
//   prospects       ZETA, ALPHA (shown sorted)
//   well headers    GULF_MEXICO, TEST
//   directionals    GULF_MEXICO, TEST, ALPHA
#pragma once

#include "kvinstall_env.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace zvtest {

class SheetDb : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    std::unique_ptr<kvtest::TempInstall> m_install;
};

} // namespace zvtest
