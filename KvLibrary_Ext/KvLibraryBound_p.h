// Queries with bound values on the current logon: the first row of a
// query as texts (empty when it finds none).  A database error throws
// kvora::OraException.
#pragma once

#include "ora_ident.h"

#include <string>
#include <vector>

namespace kvlibext {

struct BoundValue
{
    bool text = true;
    std::string textValue;
    double number = 0.0;
    static BoundValue Text(std::string value) { return {true, std::move(value), 0.0}; }
    static BoundValue Number(double value) { return {false, std::string(), value}; }
};

std::vector<std::string> BoundFirstRow(const std::string& sql, const std::vector<BoundValue>& values);

} // namespace kvlibext
