// The pool of logical unit numbers the loaders borrow and return: ten
// groups of the 64 numbers 100 g + 36 to 100 g + 99, at most 64 in use over
// all groups.  Numbers below 36 of each hundred are never handed out; units
// 5 and 6 belong to the run time.
#include "xucommon_p.h"

#include "XuCommon.h"
#include "xforc.h"

#include <array>

namespace {

constexpr int kGroups = 10;
constexpr int kFirstInGroup = 36;
constexpr int kPerGroup = 64;
constexpr int kMaxInUse = 64;
constexpr int kLastStandardUnit = 6;

struct Pool
{
    std::array<bool, kGroups * kPerGroup> used{};
    int inUse = 0;
};

Pool& ThePool()
{
    static Pool pool;
    return pool;
}

// Index of a unit number in the flags, or -1 when no group holds it.
int SlotOf(int unit)
{
    if (unit < 0)
        return -1;
    const int group = unit / 100;
    const int offset = unit % 100 - kFirstInGroup;
    if (group >= kGroups || offset < 0)
        return -1;
    return group * kPerGroup + offset;
}

} // namespace

extern "C" {

void getlun(int* unit, const int* group, int* status)
{
    Pool& pool = ThePool();
    int g = group ? *group : 0;
    if (g < 0 || g >= kGroups)
        g = 0;
    *status = -1;
    if (pool.inUse >= kMaxInUse)
        return;
    for (int i = 0; i < kPerGroup; ++i) {
        bool& flag = pool.used[static_cast<std::size_t>(g * kPerGroup + i)];
        if (!flag) {
            flag = true;
            ++pool.inUse;
            *unit = 100 * g + kFirstInGroup + i;
            *status = 0;
            return;
        }
    }
}

void freelun(const int* unit)
{
    Pool& pool = ThePool();
    const int slot = SlotOf(*unit);
    if (slot < 0) {
        if (*unit > kLastStandardUnit)
            xforc::Close(*unit);
        return;
    }
    bool& flag = pool.used[static_cast<std::size_t>(slot)];
    if (flag && pool.inUse > 0)
        --pool.inUse;
    flag = false;
    xforc::Close(*unit);
}

} // extern "C"
