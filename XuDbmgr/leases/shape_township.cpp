// The township and section table set _TRI, _TRV and _TRV2 that the two
// township loaders share, and the township/range key.
#include "shape_cores_p.h"

namespace xudbmgr::shape {

namespace {

const char* const kTriColumns = "refnum number,maxlon number,minlon number,maxlat number,minlat number,"
                                "trkey  varchar2(12),svclass varchar2(2),areacode varchar2(6),"
                                "regflag varchar2(1),editflag varchar2(1)) ";
const char* const kTrvColumns = "refnum number,sno number,ptnum number,lat number,lon number,svclass varchar2(2)) ";
const char* const kTrv2Columns = "refnum number,sno number,ptnum number,ptype varchar2(1),lat number,lon number,"
                                 "svclass varchar2(2),secnum number,sectext varchar2(3)) ";
const char* const kStorage1m = " storage(initial 1m next 1m pctincrease 10)";
const char* const kStorage100k = " storage (initial 100k next 100k pctincrease 10)";

} // namespace

void CreateTownshipTables(Load& load, int tri, int trv, int trv2)
{
    if (!load.T(tri).exists) {
        CreateTable(load, load.T(tri), kTriColumns, kStorage1m);
        CreateIndex(load, load.dataset + "_TRI_IDX", load.T(tri), "(refnum,maxlon,minlon,maxlat,minlat)",
                    kStorage100k, load.ix);
    }
    if (!load.T(trv).exists)
        CreateTable(load, load.T(trv), kTrvColumns, kStorage1m);
    if (!load.T(trv2).exists) {
        CreateTable(load, load.T(trv2), kTrv2Columns, kStorageVertex);
        CreateIndex(load, load.dataset + "_TRV2_IDX", load.T(trv2), "(refnum,sno,svclass,secnum,sectext)",
                    kStorageVertex, load.ix, false);
    }
}

void TownshipRows::Clear()
{
    m_refnum.clear();
    m_sno.clear();
    m_ptnum.clear();
    m_ptype.Clear();
    m_lat.clear();
    m_lon.clear();
    m_svclass.Clear();
    m_secnum.clear();
    m_sectext.Clear();
}

void TownshipRows::AddRun(int refnum, int sno, const std::vector<Point>& run, const std::string& svclass,
                          short secnum, const std::string& sectext)
{
    for (std::size_t k = 0; k < run.size(); ++k) {
        const int ptnum = Count() + 1;
        m_refnum.push_back(refnum);
        m_sno.push_back(sno);
        m_ptnum.push_back(ptnum);
        m_ptype.Add(k == 0 ? "u" : "d");
        m_lat.push_back(static_cast<float>(run[k].lat));
        m_lon.push_back(static_cast<float>(run[k].lon));
        m_svclass.Add(svclass);
        m_secnum.push_back(secnum);
        m_sectext.Add(sectext);
    }
}

void TownshipRows::Insert(Load& load)
{
    using kvora::esql::HostVar;
    Execute(load, "TR_V",
            {HostVar::Int32(m_refnum.data()), HostVar::Int32(m_sno.data()), HostVar::Int32(m_ptnum.data()),
             m_ptype.Var(), HostVar::Float(m_lat.data()), HostVar::Float(m_lon.data()), m_svclass.Var(),
             HostVar::Int16(m_secnum.data()), m_sectext.Var()},
            Count());
}

void PrepareTownshipInserts(Load& load, int tri, int trv2)
{
    Prepare(load, "TR_V", "insert into " + load.T(trv2).name + " values(:c1,:c2,:c3,:c4,:c5,:c6,:c7,:c8,:c9)");
    Prepare(load, "TR_I", "insert into " + load.T(tri).name + " values(:c1,:c2,:c3,:c4,:c5,:c6,:c7,:c8,:c9,:c10)");
}

void InsertTownshipInfo(Load& load, const TownshipRecord& t)
{
    using kvora::esql::HostVar;
    detail::TextVar<12> key;
    detail::TextVar<2> cls;
    detail::TextVar<8> area;
    detail::TextVar<1> reg, edit;
    key.Set(t.trkey);
    cls.Set(t.svclass);
    area.Set(t.areacode);
    reg.Set("n");
    edit.Set("n");
    int refnum = t.refnum;
    float maxlon = t.bounds.maxlon, minlon = t.bounds.minlon, maxlat = t.bounds.maxlat, minlat = t.bounds.minlat;
    Execute(load, "TR_I",
            {HostVar::Int32(&refnum), HostVar::Float(&maxlon), HostVar::Float(&minlon), HostVar::Float(&maxlat),
             HostVar::Float(&minlat), key.Var(), cls.Var(), area.Var(), reg.Var(), edit.Var()});
}

std::string TownshipKey(std::string_view township, std::string_view range)
{
    return detail::Text(Pad(township, 4) + Pad(range, 4));
}

} // namespace xudbmgr::shape
