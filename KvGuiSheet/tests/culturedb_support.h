// The fixture of the culture sheet tests: the lease fixture's database
// with the culture families of GULF_MEXICO, TEXAS and ALASKA (three-mile,
// 8(g), fairway, lease-term, planning-area, shoreline, county and state,
// township, survey-abstract and land-culture tables), GULF_MEXICO the
// global dataset, the sheets' process memory reset.
#pragma once

#include "leasedb_support.h"

namespace sheettest {

class CultureDb : public LeaseDb
{
protected:
    void SetUp() override;
};

} // namespace sheettest
