// How loaders wait for each other: for the writers' lock of a dataset's
// tables and for the lock of a log file, at most LOADER_WAIT seconds, with
// a line that says for what, held by whom, and how long the wait may last
// (xucommon::WaitForLock); the plans of their loads.
#include "xudbmgr_p.h"

#include "kvfs.h"
#include "kvregistry.h"
#include "ora_ident.h"
#include "ora_session.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace xudbmgr::detail {

bool WaitForFileLock(kvfs::FileLock& lock, const std::string& path, const std::string& what)
{
    const bool held = xucommon::WaitForLock(
        [&](std::string* error) {
            switch (lock.Lock(path, false, error)) {
            case kvfs::FileLock::Result::Held: return xucommon::LockTry::Held;
            case kvfs::FileLock::Result::Busy: return xucommon::LockTry::Busy;
            case kvfs::FileLock::Result::Failed: break;
            }
            return xucommon::LockTry::Failed;
        },
        what, {});
    if (!held)
        SetLoadFailed();
    return held;
}

bool LockDatasetTables(const std::string& owner, const std::string& dataset)
{
    if (xucommon::LockDatasetTables(owner, dataset))
        return true;
    SetLoadFailed();
    return false;
}

Opened OpenDataset(xucommon::DatasetTables& tables, xucommon::DatasetTables::Plan plan)
{
    switch (tables.OpenForWriting(std::move(plan))) {
    case xucommon::DatasetTables::Opened::Yes: return Opened::Yes;
    case xucommon::DatasetTables::Opened::Busy: SetLoadFailed(); return Opened::Busy;
    case xucommon::DatasetTables::Opened::Refused: break;
    }
    SetLoadFailed();
    return Opened::Refused;
}

std::string ProductTable(const std::string& name)
{
    kvora::Session* s = Sql().session();
    if (!s)
        return name;
    try {
        return xucommon::ProductDatasetOwner(s->User(), {Upper(name)}) + "." + name;
    } catch (const kvora::OraException&) {
        return name; // the statement reports what is wrong
    }
}

std::vector<xucommon::DatasetTables::Plan::Shared> WellOperators(const std::string& qualified)
{
    kvora::Session* s = Sql().session();
    if (!s || qualified.empty())
        return {};
    const std::size_t dot = qualified.find('.');
    xucommon::DatasetTables::Plan::Shared t;
    t.owner = dot == std::string::npos ? s->User() : Upper(qualified.substr(0, dot));
    t.name = Upper(dot == std::string::npos ? qualified : qualified.substr(dot + 1));
    t.insert = true;
    t.use = "the operators its wells name that the table lacks";
    try {
        if (!s->catalog().Access(t.owner, t.name).exists)
            return {};
    } catch (const kvora::OraException&) {
        return {}; // the dataset's own check says the dictionary cannot be read
    }
    return {t};
}

xucommon::DatasetTables::Plan LoadPlan(const std::string& dataset, xucommon::TableSchema schema,
                                       std::vector<std::string> tables)
{
    xucommon::DatasetTables::Plan plan;
    plan.writer = RunningLoader();
    plan.user = Upper(Trim(logon.user.Terminated()));
    plan.dataset = Upper(dataset);
    plan.schema = schema;
    for (std::string& t : tables)
        t = Upper(t);
    plan.tables = std::move(tables);
    return plan;
}

} // namespace xudbmgr::detail
