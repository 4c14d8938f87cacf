// Wells and directional surveys of a dataset read from the database, as the
// sample files carry them.
#include "vendorsamples.h"

#include "kvesql.h"
#include "ora_ident.h"

#include <array>
#include <cmath>

namespace vendorsamples {

namespace {

using kvora::esql::Context;
using kvora::esql::HostVar;

std::string Trimmed(const char* text)
{
    std::string s(text);
    const std::size_t end = s.find_last_not_of(' ');
    return end == std::string::npos ? std::string() : s.substr(0, end + 1);
}

bool Failed(Context& ctx, std::string& error)
{
    if (ctx.sqlca().sqlcode >= 0)
        return false;
    error = ctx.ErrorMessage() + " in: " + ctx.LastStatement();
    return true;
}

bool CheckDataset(const std::string& dataset, std::string& error)
{
    if (kvora::IsPlainIdentifier(dataset))
        return true;
    error = "not a dataset name: " + dataset;
    return false;
}

// A fetched text of N characters.
template <std::size_t N>
struct Text
{
    std::array<char, N + 1> buf{};
    const char* data() const { return buf.data(); }
    char operator[](std::size_t i) const { return buf[i]; }
};

template <std::size_t N>
HostVar TextVar(Text<N>& t)
{
    return HostVar::Text(t.buf.data(), N + 1);
}

// The tool code of a survey's equipment.
char ToolCode(const std::string& equipment)
{
    if (equipment == "INC")
        return '1';
    if (equipment == "MAG")
        return '2';
    if (equipment == "DIP")
        return '4';
    if (equipment == "GYR")
        return '6';
    return '5';
}

} // namespace

bool ReadWells(Context& ctx, const std::string& dataset, int limit, std::vector<Well>& wells, std::string& error)
{
    if (!CheckDataset(dataset, error))
        return false;
    const std::string ds = dataset;
    ctx.Prepare("VS_WELLS",
                "select h.well_id, nvl(op.operator,' '), nvl(o.lease_number,' '), nvl(h.well_number,' '), "
                "nvl(h.field_name,' '), nvl(h.well_type,' '), nvl(to_number(to_char(h.dizi_date,'yyyymmdd')),0), "
                "nvl(h.mdepth,0), nvl(h.tvd,0), nvl(o.drilling_elevation,0), nvl(o.surf_block,0), "
                "nvl(o.surf_bext,' '), l.surf_lat, l.surf_long, l.bott_lat, l.bott_long, nvl(o.surf_ns_offset,0), "
                "nvl(o.surf_ns_text,' '), nvl(o.surf_ew_offset,0), nvl(o.surf_ew_text,' '), "
                "nvl(o.bott_ns_offset,0), nvl(o.bott_ns_text,' '), nvl(o.bott_ew_offset,0), "
                "nvl(o.bott_ew_text,' ') from " +
                    ds + "_WELL_HDR h, " + ds + "_WELL_LOC l, " + ds + "_WELL_OFFSHORE o, " + ds +
                    "_OPERATORS op where l.refnum = h.refnum and l.priority = 1 and l.location_type = 'OFF' and "
                    "o.refnum = h.refnum and op.code(+) = h.operator_code order by h.refnum");
    ctx.DeclareCursor("VS_WELLS_C", "VS_WELLS");
    ctx.Open("VS_WELLS_C");
    if (Failed(ctx, error))
        return false;
    for (;;) {
        Text<20> api;
        Text<60> oper;
        Text<10> lease, number, nsText, ewText, bnsText, bewText, type;
        Text<30> field;
        Text<3> ext;
        int completion = 0, md = 0, tvd = 0, elevation = 0, block = 0, ns = 0, ew = 0, bns = 0, bew = 0;
        double lat = 0, lon = 0, blat = 0, blon = 0;
        ctx.Fetch("VS_WELLS_C",
                  {TextVar(api), TextVar(oper), TextVar(lease), TextVar(number), TextVar(field), TextVar(type),
                   HostVar::Int32(&completion), HostVar::Int32(&md), HostVar::Int32(&tvd), HostVar::Int32(&elevation),
                   HostVar::Int32(&block), TextVar(ext), HostVar::Double(&lat), HostVar::Double(&lon),
                   HostVar::Double(&blat), HostVar::Double(&blon), HostVar::Int32(&ns), TextVar(nsText),
                   HostVar::Int32(&ew), TextVar(ewText), HostVar::Int32(&bns), TextVar(bnsText),
                   HostVar::Int32(&bew), TextVar(bewText)});
        if (Failed(ctx, error))
            return false;
        if (ctx.sqlca().sqlcode == 1403)
            break;
        Well w;
        w.api = Trimmed(api.data());
        w.operatorName = Trimmed(oper.data());
        const std::string leaseNumber = Trimmed(lease.data());
        w.leaseName = leaseNumber.empty() ? std::string() : "OCS " + leaseNumber;
        w.wellNumber = Trimmed(number.data());
        w.fieldName = Trimmed(field.data());
        w.status = Trimmed(type.data()).substr(0, 3);
        w.completion = completion;
        w.mdepth = md;
        w.tvd = tvd;
        w.elevation = elevation;
        w.block = block;
        w.blockExt = Trimmed(ext.data());
        w.surfLat = lat;
        w.surfLon = lon;
        w.bottLat = blat;
        w.bottLon = blon;
        w.hasOffsets = true;
        w.surf = {ns, Trimmed(nsText.data()), ew, Trimmed(ewText.data())};
        w.bott = {bns, Trimmed(bnsText.data()), bew, Trimmed(bewText.data())};
        wells.push_back(w);
        if (limit > 0 && static_cast<int>(wells.size()) >= limit)
            break;
    }
    ctx.Close("VS_WELLS_C");
    return true;
}

bool ReadSurveys(Context& ctx, const std::string& dataset, int limit, std::vector<Survey>& surveys,
                 std::string& error)
{
    if (!CheckDataset(dataset, error))
        return false;
    const std::string ds = dataset;
    ctx.Prepare("VS_SURVEYS",
                "select h.refnum, h.well_id, nvl(to_number(to_char(r.surv_date,'yyyymmdd')),0), "
                "nvl(r.surv_n_ref,'T'), nvl(r.surv_eqip_type,'MWD') from " +
                    ds + "_WDIR_HDR h, " + ds + "_WDIR_SRUN r where r.refnum = h.refnum order by h.refnum");
    ctx.DeclareCursor("VS_SURVEYS_C", "VS_SURVEYS");
    ctx.Open("VS_SURVEYS_C");
    if (Failed(ctx, error))
        return false;
    struct Head
    {
        int refnum;
        Survey s;
        std::string equipment;
    };
    std::vector<Head> heads;
    for (;;) {
        int refnum = 0, date = 0;
        Text<20> api;
        Text<1> nref;
        Text<3> equipment;
        ctx.Fetch("VS_SURVEYS_C", {HostVar::Int32(&refnum), TextVar(api), HostVar::Int32(&date), TextVar(nref),
                                   TextVar(equipment)});
        if (Failed(ctx, error))
            return false;
        if (ctx.sqlca().sqlcode == 1403)
            break;
        if (!heads.empty() && heads.back().refnum == refnum)
            continue; // the first run of a survey gives its values
        Head h{refnum, Survey(), Trimmed(equipment.data())};
        h.s.api = Trimmed(api.data());
        h.s.date = date;
        h.s.northRef = nref[0] == ' ' ? 'T' : nref[0];
        heads.push_back(h);
        if (limit > 0 && static_cast<int>(heads.size()) >= limit)
            break;
    }
    ctx.Close("VS_SURVEYS_C");
    ctx.Prepare("VS_STATIONS", "select mdepth, inc_ang, azimuth from " + ds +
                                   "_WDIR_SURV where refnum = :c1 order by mdepth");
    ctx.DeclareCursor("VS_STATIONS_C", "VS_STATIONS");
    for (Head& h : heads) {
        ctx.Open("VS_STATIONS_C", {HostVar::Int32(&h.refnum)});
        if (Failed(ctx, error))
            return false;
        for (;;) {
            double md = 0, inc = 0, azi = 0;
            ctx.Fetch("VS_STATIONS_C", {HostVar::Double(&md), HostVar::Double(&inc), HostVar::Double(&azi)});
            if (Failed(ctx, error))
                return false;
            if (ctx.sqlca().sqlcode == 1403)
                break;
            h.s.stations.push_back({md, inc, azi, ToolCode(h.equipment)});
        }
        ctx.Close("VS_STATIONS_C");
        // A gyro run above the middle depth, the surveyed tool below it.
        if (!h.s.stations.empty()) {
            const double middle = h.s.stations.back().md / 2;
            for (Station& st : h.s.stations)
                if (st.md <= middle)
                    st.tool = '6';
            h.s.tieMd = h.s.stations.front().md;
        }
        h.s.comments = {"SURVEY OF WELL " + h.s.api, "DEMO DATA SET, " + h.equipment + " TOOL"};
        surveys.push_back(h.s);
    }
    return true;
}

} // namespace vendorsamples
