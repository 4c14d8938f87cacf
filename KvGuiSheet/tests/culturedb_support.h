// The fixture of the culture sheet tests: the lease fixture's database
// with the culture families of GULF_MEXICO, TEXAS and ALASKA (three-mile,
// 8(g), fairway, lease-term, planning-area, shoreline, county and state,
// township, survey-abstract and land-culture tables), GULF_MEXICO the
// global dataset, the sheets' process memory reset.
#pragma once

#include "leasedb_support.h"

#include "KvSettings.h"

#include <memory>

class CKvProjectInfo;

namespace sheettest {

class CultureDb : public LeaseDb
{
protected:
    void SetUp() override;

    // A sheet of type Sheet over `store`, loaded under Post#1.
    template <class Sheet> static std::unique_ptr<Sheet> Open(CKvSettings& store, CKvProjectInfo* info = nullptr)
    {
        auto sheet = std::make_unique<Sheet>(info);
        sheet->SetSettings(&store);
        sheet->SetPost("Post#1");
        sheet->RefreshData();
        return sheet;
    }
};

} // namespace sheettest
