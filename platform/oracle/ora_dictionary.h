// The dictionary views and DUAL as the stand-in provides them: each a
// temporary SQLite view over the side catalog, created per connection, with
// exactly the columns the callers read.
#pragma once

#include "ora_catalog.h"

#include <sqlite3.h>

#include <memory>
#include <string>
#include <string_view>

namespace kvora {

// Description of a dictionary view (or DUAL), or nullptr.
std::shared_ptr<const TableInfo> DictionaryView(std::string_view upperName);

// Creates the temporary views on a new connection of `loginUser`.
bool CreateDictionaryViews(sqlite3* db, const std::string& loginUser, std::string* error);

} // namespace kvora
