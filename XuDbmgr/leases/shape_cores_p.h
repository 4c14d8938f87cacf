// Loader cores that two entry points share: the state and county loaders,
// the LA DNR lease loaders, and the township and section table set.
#pragma once

#include "shape_loader.h"

namespace xudbmgr::shape {

// The county loaders: `grid` for the LA DNR variant (coordinate questions,
// conversion), otherwise the shapefile of latitudes and longitudes.
void RunCounties(int mode, bool grid);

// The LA DNR lease loaders: new leases, or recent releases.
void RunLeases(int mode, bool releases);

// The lease numbers of the LA DNR lease loaders: rule A (new leases) and
// rule B (releases); empty when the text gives no usable number.
XUDBMGR_API std::string LeaseNumberA(const std::string& text);
XUDBMGR_API std::string LeaseNumberB(const std::string& text);

// The township and section tables _TRI, _TRV and _TRV2 of a dataset, at
// these indexes of load.tables; each missing one is created with its
// index (the _TRI index only when no index of its name exists).
void CreateTownshipTables(Load& load, int tri, int trv, int trv2);

// What one township or section record writes to _TRI.
struct TownshipRecord
{
    int refnum = 0;
    Bounds bounds;
    std::string trkey;
    std::string svclass;
    std::string areacode; // empty binds null
};

// The vertex rows of _TRV2: refnum, sno, ptnum, ptype, lat, lon (single
// precision), svclass, secnum (16 bits), sectext.
class TownshipRows
{
public:
    void Clear();
    // A run; ptnum continues from the rows held, "u" on its first point.
    void AddRun(int refnum, int sno, const std::vector<Point>& run, const std::string& svclass, short secnum,
                const std::string& sectext);
    int Count() const { return static_cast<int>(m_refnum.size()); }
    void Insert(Load& load);

private:
    std::vector<int> m_refnum, m_sno, m_ptnum;
    TextColumn m_ptype{1};
    std::vector<float> m_lat, m_lon;
    TextColumn m_svclass{2};
    std::vector<short> m_secnum;
    TextColumn m_sectext{3};
};

// Prepares the _TRV2 and _TRI inserts of the tables at these indexes.
void PrepareTownshipInserts(Load& load, int tri, int trv2);
// The _TRI row of a record.
void InsertTownshipInfo(Load& load, const TownshipRecord& record);

// The key of a township and range: the first four characters of each,
// joined, without trailing blanks.
std::string TownshipKey(std::string_view township, std::string_view range);

} // namespace xudbmgr::shape
