// The well list window of the report window tests: its request on the
// demo database (the well list and its related reports all on the main
// data set) and what the tests expect of it, counted with SQL of their own.
#pragma once

#include "wells_env.h"

#include "KvDbInfo.h"
#include "KvRepData.h"

#include <string>
#include <vector>

namespace wellwindow {

constexpr int kWellDetails = 17; // the related reports of the well list

class WellWindowEnv : public welltest::WellsEnv
{
protected:
    static std::string Datasets()
    {
        std::string datasets = welltest::kMain;
        for (int i = 0; i < kWellDetails; ++i)
            datasets += ";" + welltest::kMain;
        return datasets;
    }
    KvReportInfo WellRequest(const std::string& clause) const
    {
        KvReportInfo request;
        request.strKey = "well";
        request.strUser = "TAMBRIN";
        request.strPassword = CKvDbInfo::GetPassword();
        request.strDatabase = Service();
        request.strDatasets = Datasets();
        request.strClause = clause;
        request.strWindowName = "wells";
        request.strRegName = "zvwellrep0";
        request.strTitle = "Wells - List Report";
        return request;
    }
    // The wells of `ids` the well list shows.
    long Joined(const std::vector<std::string>& ids)
    {
        return Count("select count(*) from TAMBRIN.GULF_MEXICO_WELL_HDR h, TAMBRIN.GULF_MEXICO_WELL_OFFSHORE o,"
                     " TAMBRIN.GULF_MEXICO_WELL_LOC l where h.refnum = o.refnum and h.refnum = l.refnum and h.well_id in (" +
                     welltest::Quoted(ids) + ")");
    }
    static int TabOf(const CKvRepDataSet& set, const std::string& key)
    {
        for (int n = 0; n < set.GetCount(); ++n) {
            if (set.GetAt(n)->GetReportKey() == key)
                return n;
        }
        return -1;
    }
    // Wells with bottom-hole pressure rows, and their count of those rows.
    std::vector<std::string> PressureWells(int most)
    {
        std::vector<std::string> ids;
        for (const auto& r : Query("select distinct well_id from TAMBRIN.GULF_MEXICO_WELL_BHP order by 1")) {
            if (static_cast<int>(ids.size()) < most)
                ids.push_back(r[0]);
        }
        return ids;
    }
    long PressureRows(const std::vector<std::string>& ids)
    {
        return Count("select count(*) from TAMBRIN.GULF_MEXICO_WELL_BHP where well_id in (" + welltest::Quoted(ids) +
                     ")");
    }
};

} // namespace wellwindow
