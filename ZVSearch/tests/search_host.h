// The ZV host of a search module's test: a new host window with the module
// loaded, shown, what an earlier host read of the datasets forgotten (as a
// new process starts without it).
#pragma once

#include "KvDbDatasetSet.h"
#include "ZVHostWindow.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

inline void StartSearchHost(std::unique_ptr<CZVHostWindow>& host)
{
    host.reset();
    CKvDbDatasetSet::Clear();
    host = std::make_unique<CZVHostWindow>();
    std::string error;
    const std::string library = std::string(std::getenv("TAMBRIN_BINARY_DIR")) + "/lib/libZVSearch.so";
    ASSERT_TRUE(host->LoadModule(library, error)) << error;
    host->show();
}
