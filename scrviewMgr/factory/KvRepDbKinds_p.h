// The table of report kinds: key, class, registry name and title, in the
// order in which CreateDb compares the keys.
#pragma once

#include <cstddef>
#include <string>

class CKvRepDb;

namespace kvrep {

struct KindEntry
{
    const char* key;
    const char* className;
    const char* regName;
    const char* title;
};

extern const KindEntry kKinds[];
extern const std::size_t kKindCount;

// The entry of a key (exact comparison, with case), or null.
const KindEntry* FindKind(const char* key);

// A new object of the key's class with the key set, or null (logged) when
// the key or its class is unknown.  Needs no filled factory tables.
CKvRepDb* CreateKind(const std::string& key);

} // namespace kvrep
