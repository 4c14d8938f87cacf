// The registered dialog tables, by module and id.
#include "kvresources.h"

#include <map>
#include <mutex>
#include <utility>

namespace kvui {
namespace {

std::mutex g_mutex;

std::map<std::pair<std::string, int>, const DialogResource*>& Table()
{
    static std::map<std::pair<std::string, int>, const DialogResource*> table;
    return table;
}

} // namespace

int RegisterDialogResources(const std::string& module, const std::vector<const DialogResource*>& resources)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    auto& table = Table();
    for (const DialogResource* r : resources)
        if (r)
            table[{module, r->id}] = r;
    int count = 0;
    for (const auto& entry : table)
        count += entry.first.first == module ? 1 : 0;
    return count;
}

const DialogResource* FindDialogResource(const std::string& module, int id)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    auto it = Table().find({module, id});
    return it == Table().end() ? nullptr : it->second;
}

std::vector<int> RegisteredDialogIds(const std::string& module)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    std::vector<int> ids;
    for (const auto& entry : Table())
        if (entry.first.first == module)
            ids.push_back(entry.first.second);
    return ids;
}

} // namespace kvui
