// The fixture of the lease page tests that list datasets: the control
// library's test database with the lease tables of two datasets,
// GULF_MEXICO (the global dataset) and TEXAS, and the sheets' process
// memory reset.
#pragma once

#include "guictl_db.h"

namespace sheettest {

class LeaseDb : public guitest::GuiDb
{
protected:
    void SetUp() override;
    void TearDown() override;
};

} // namespace sheettest
