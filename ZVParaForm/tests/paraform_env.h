// Test environment of the report parameter forms: the query builders' test
// database (KvQuery/tests/query_env.h) with the login's connect string set,
// and helpers that write a form's criteria under a report key.
#pragma once

#include "query_env.h"

#include <string>
#include <vector>

namespace paratest {

inline const std::string kConnect = "TAMBRIN/tambrin@TEST";

class ParaDb : public qtest::QueryDb
{
protected:
    void SetUp() override;

    // A criterion of report `key`: in USED_FIELDS with its control type.
    void Used(const std::string& key, const std::string& field, int controlType);
    void List(const std::string& key, const std::string& field, const std::vector<std::string>& values,
              const std::string& column, bool include = true, int controlType = 1);
    void Area(const std::string& key, const std::string& option, const std::vector<std::string>& areas,
              const std::vector<std::string>& blocks, const std::string& column = "N/A");
    // The parameter string of `key` over TAMBRIN.GULF_MEXICO; "" when refused.
    std::string Params(const std::string& key, bool valuesOnly, bool* ok = nullptr);
};

// A parameter string with its %-escapes decoded.
std::string Decoded(const std::string& params);
// The criteria part of a parameter string: what follows p_dataset's value.
std::string Criteria(const std::string& params);

} // namespace paratest
