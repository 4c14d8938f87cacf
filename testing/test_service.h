// A further service of a test's own, beside the one its fixture made: a
// folder service of the current Oracle home with the user TAMBRIN
// (password tambrin), the product schema's tables, the families of one
// dataset and the rows a test gives it.  For the tests of what a logon to
// another service reads.
#pragma once

#include "kvesql.h"
#include "kvschema.h"
#include "ora_admin.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>
#include <vector>

namespace tambrintest {

// Fails the test (fatally) when the service or a statement cannot be made.
inline void MakeService(const std::string& service, const std::string& dataset,
                        const std::vector<std::string_view>& families, const std::vector<std::string>& statements)
{
    std::string folder;
    for (const char c : service)
        folder += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    std::string message;
    ASSERT_TRUE(kvora::CreateService(service, folder, message)) << message;
    ASSERT_TRUE(kvora::CreateUser(service, "TAMBRIN", "tambrin", message)) << message;
    kvora::esql::Context ctx;
    ctx.Connect("TAMBRIN", "tambrin", service);
    kvschema::Outcome outcome;
    std::string error;
    ASSERT_TRUE(kvschema::CreateOwnerTables(ctx, "TAMBRIN", outcome, error)) << error;
    ASSERT_TRUE(kvschema::CreateDataset(ctx, "TAMBRIN", dataset, families, outcome, error)) << error;
    for (const std::string& sql : statements) {
        ctx.ExecuteImmediate(sql);
        ASSERT_EQ(ctx.sqlca().sqlcode, 0) << sql << "\n -> " << ctx.ErrorMessage();
    }
    ctx.Commit(false);
}

} // namespace tambrintest
