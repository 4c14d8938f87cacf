// Lease and area samples: Alaska culture kinds, field outlines and play
// zones, wildlife management areas, LA DNR new and released leases, and
// the onshore lease-history files.
#include "shapesamples_p.h"

#include "kvesql.h"

namespace shapesamples::detail {

namespace {

// ---------------------------------------------------------------- Alaska

// A ring that crosses the 180th meridian written the way Alaska files do:
// east of it as longitudes of 180 and more.
Geo EastOf180()
{
    return {{52.25, 180.0}, {52.25, 190.0}, {52.20, 190.0}, {52.20, 180.0}, {52.25, 180.0}};
}

bool Alaska(Output& out)
{
    const std::vector<FieldDef> blkFields = {F("AREA", 15, 3),    F("PERIMETER", 15, 3), N("BLK_CLIP_", 11),
                                             N("BLK_CLIP_I", 11), C("MMS_REGION", 3),    C("MMS_PLAN_A", 15),
                                             C("PROT_NUMBE", 15), C("PROT_APRV_", 12),   C("BLOCK_NUMB", 12),
                                             C("BLK_FED_AP", 12), C("BLOCK_LAB", 12),    C("AC_LAB", 12)};
    const std::vector<GeoRecord> blk = {
        {{"23040000.000", "19200.000", "7", "1007", "ALA", "BEAUFORT", "NR06-01", "03/01/1990", "6101",
          "03/01/1990", "6101", "A1"},
         {Rectangle({70.55, -150.25}, 0.05, 0.30)}},
        {{"1200.500", "150.250", "8", "1008", "ALA", "ALEUTIAN", "NR01-02", "04/01/1991", "6102", "04/01/1991",
          "6102", "A2"},
         {EastOf180(), Rectangle({52.10, 179.50}, 0.05, 0.20)}},
    };
    const std::vector<FieldDef> limitFields = {F("AREA", 15, 3), F("PERIMETER", 15, 3), N("PROTLIMIT_", 11),
                                               N("PROTLIMIT_", 11), C("MMS_REGION", 3), C("PROT_NUMBE", 15),
                                               C("PROT_APRV_", 12), C("PROT_NAME", 25), C("PROJ_ZONE_", 10)};
    const std::vector<GeoRecord> limits = {
        {{"5.5", "10.25", "31", "32", "ALA", "NR06-01", "03/01/1990", "HARRISON BAY", "UTM 6"},
         {Rectangle({70.40, -151.00}, 0.50, 1.00)}},
    };
    const std::vector<FieldDef> mileFields = {C("LIMIT", 30),    C("LOCATION", 50),  C("STATE", 30),
                                              N("APPRVDATE", 8), C("SRCSCALE", 20),  C("SRCBEGINYR", 5),
                                              C("SRCENDYR", 5),  C("SRCDATUM", 20)};
    const std::vector<GeoRecord> miles = {
        {{"3 MILE", "BEAUFORT SEA", "ALASKA", "19900301", "1:63360", "1950", "1985", "NAD27"},
         {{{70.50, -152.0}, {70.55, -151.5}, {70.52, -151.0}, {70.60, -150.5}}}},
        {{"3 MILE", "CHUKCHI SEA", "ALASKA", "19910401", "1:250000", "1955", "1980", "NAD27"},
         {{{69.90, -163.5}, {70.10, -163.2}}, {{70.20, -163.0}, {70.40, -162.6}, {70.45, -162.2}}}},
    };
    const std::vector<FieldDef> shoreFields = {C("OBJECT_ID", 30), C("NAME", 50),     C("WATER_TYPE", 30),
                                               C("SOURCE", 50),    F("SCALE", 12, 1), C("DATE", 20)};
    const std::vector<GeoRecord> shore = {
        {{"AK-0001", "PRUDHOE BAY", "OCEAN", "USGS DLG", "63360.0", "1985-06-30"},
         {{{70.30, -148.60}, {70.32, -148.40}, {70.35, -148.20}, {70.30, -148.60}}}},
    };
    const std::vector<FieldDef> clipFields = {F("AREA", 15, 3),     F("PERIMETER", 15, 3), N("PROTCLIP_", 11),
                                              N("PROTCLIP_I", 11),  C("MMS_REGION", 3),    C("PROT_NUMBE", 15),
                                              C("PROT_APRV_", 12),  C("PROT_NAME", 25),    C("PROJ_ZONE_", 10)};
    const std::vector<GeoRecord> clips = {
        {{"1.0", "2.0", "41", "500", "ALA", "NR05-04", "01/01/1992", "TESHEKPUK", "UTM 5"},
         {Rectangle({70.60, -153.00}, 0.30, 0.60)}},
        {{"1.0", "2.0", "42", "0", "ALA", "NR05-05", "01/01/1992", "SKIPPED", "UTM 5"},
         {Rectangle({70.20, -153.00}, 0.30, 0.60)}},
        {{"1.0", "2.0", "43", "501", "ALA", "NR05-06", "01/01/1992", "IKPIKPUK", "UTM 5"},
         {Rectangle({69.80, -153.00}, 0.30, 0.60), Rectangle({69.50, -153.00}, 0.20, 0.40)}},
    };
    return out.InLatLon("alaska_blk_clip", kPolygon, blkFields, blk) &&
           out.InLatLon("alaska_protlmt", kPolygon, limitFields, limits) &&
           out.InLatLon("alaska_3mile", kArc, mileFields, miles) &&
           out.InLatLon("alaska_shoreline", kArc, shoreFields, shore) &&
           out.InLatLon("alaska_prot_clip", kPolygon, clipFields, clips);
}

// ---------------------------------------------------------------- fields and plays

bool FieldsAndPlays(Output& out, const std::vector<FieldOutline>& outlines)
{
    const std::vector<FieldDef> federal = {F("AREA", 15, 3), F("PERIMETER", 15, 3), N("FEDFLDS_", 8),
                                           N("FEDFLDS_ID", 8), N("FIELDCODE", 6),   C("FIELDNAME", 30),
                                           N("CUMO", 10),      N("CUMG", 10),       N("REMO", 10),
                                           N("REMG", 10)};
    std::vector<GeoRecord> fed;
    for (std::size_t i = 0; i < outlines.size(); ++i) {
        const FieldOutline& f = outlines[i];
        fed.push_back({{Fixed(1000.0 + static_cast<double>(i), 3), Fixed(250.5, 3), Int(f.refnum),
                        Int(100 + f.refnum), Int(f.code), f.name, Int(1000 * f.refnum), Int(2000 * f.refnum),
                        Int(300 * f.refnum), Int(400 * f.refnum)},
                       {f.points}});
    }
    const std::vector<FieldDef> state = {F("AREA", 15, 3), F("PERIMETER", 15, 3), N("STATEFD_", 8),
                                         N("STATEFD_ID", 8), N("FIELDCODE", 6),   C("FIELDNAME", 30),
                                         F("CUMO", 12, 2),   N("cumg", 10),       N("REMO", 10),
                                         N("REMG", 10)};
    const std::vector<GeoRecord> stateRecords = {
        {{"10.5", "20.25", "7", "77", "4242", "LAKE ARTHUR", "123.45", "999", "5", "6"}, {outlines[0].points}},
    };
    static const char* const kPlayNames[] = {"FNODE_", "TNODE_", "LPOLY_", "RPOLY_", "LENGTH", "_LENGTH", "UPL_",
                                             "UPL_ID", "GISPLAY", "PLYCDE", "SS",     "WDEP",    "THKAM",
                                             "TAREAM", "AVPORO", "PERM",    "TI",     "PI",      "SW",
                                             "API",    "SPGR",   "_SPGR",   "OGOR",   "YIELD",   "_YIELD",
                                             "CUMO",   "CUMG",   "REMO",    "REMG",   "ORF",     "GRF"};
    std::vector<FieldDef> playFields;
    for (const char* name : kPlayNames) {
        const std::string n = name;
        if (n == "GISPLAY")
            playFields.push_back(C(name, 12));
        else if (n == "LENGTH" || n == "SPGR" || n == "YIELD" || n == "ORF" || n == "GRF")
            playFields.push_back(F(name, 12, 3));
        else
            playFields.push_back(N(name, 10));
    }
    std::vector<GeoRecord> plays;
    for (int k = 0; k < 2; ++k) {
        std::vector<std::string> v;
        for (std::size_t j = 0; j < playFields.size(); ++j)
            v.push_back(playFields[j].type == 'C' ? std::string(k == 0 ? "UPPER PLIO12" : "LWR MIO")
                                                  : Fixed(static_cast<double>(j + 1) + k * 100.0 +
                                                              (playFields[j].type == 'F' ? 0.5 : 0.0),
                                                          playFields[j].decimals));
        plays.push_back({v, {Rectangle({28.5 - k * 0.4, -90.5}, 0.3, 0.5)}});
    }
    return out.InLatLon("fields", kPolygon, federal, fed) && out.InLatLon("fields_state", kPolygon, state, stateRecords) &&
           out.InLatLon("plays", kPolygon, playFields, plays);
}

// ---------------------------------------------------------------- wildlife management areas

bool ManagementAreas(Output& out)
{
    const std::vector<GeoRecord> areas = {
        {{"  ATCHAFALAYA DELTA WMA  ", "A"}, {Rectangle({29.45, -91.30}, 0.10, 0.12)}},
        {{"PASS A LOUTRE WILDLIFE MANAGEMENT AREA OF LOUISIANA", "B"}, {Rectangle({29.15, -89.20}, 0.08, 0.10)}},
        {{"SINGLE POINT", "C"}, {{{29.60, -90.10}}}},
    };
    const std::vector<GeoRecord> numeric = {
        {{"17", "FIRST"}, {Rectangle({29.45, -91.30}, 0.10, 0.12)}},
        {{"18", "SECOND"}, {Rectangle({29.15, -89.20}, 0.08, 0.10)}},
    };
    return out.Gridded("la_wma", Grid::Utm15Nad83Metres, kPolygon, {C("NAME", 60), C("CODE", 2)}, areas) &&
           out.InLatLon("la_wma_numeric", kPolygon, {N("ID", 4), C("NAME", 20)}, numeric);
}

// ---------------------------------------------------------------- LA DNR leases

bool Leases(Output& out, const std::vector<LeaseOutline>& leases)
{
    const std::vector<FieldDef> fields = {C("LEASE_NO", 24), C("PARISH", 20), C("F2", 2),       C("F3", 2),
                                          C("F4", 2),        N("ACRES", 12, 3), N("BONUS", 12, 2), D("EFF_DATE"),
                                          C("F8", 2),        C("LESSEE", 40)};
    static const char* const kNumbers[] = {"SL 21345", "SL 1345", "345", "SL 12 34", "SL 123456", "SL", "SL 1345"};
    std::vector<GeoRecord> records;
    for (std::size_t i = 0; i < 7; ++i) {
        const LeaseOutline& l = leases[i];
        const bool first = i == 0;
        records.push_back({{kNumbers[i], "PLAQUEMINES", "", "", "", first ? "100.500" : Fixed(l.acres, 3),
                            first ? "250.00" : Fixed(l.bonusPerAcre, 2), first ? "20080315" : Int(l.saleDate), "",
                            l.operatorName},
                           {l.points}});
    }
    records[2].values[7] = "";
    const std::vector<FieldDef> releaseFields = {C("LEASE_NO", 24), C("STATUS", 10), N("ACRES", 12, 3)};
    static const char* const kReleased[] = {"SL 21345", "21345", "SL 1345", "345", "SL 12 345 678 9"};
    std::vector<GeoRecord> releases;
    for (std::size_t i = 0; i < 5; ++i)
        releases.push_back({{kReleased[i], "RELEASED", Fixed(leases[i].acres, 3)}, {leases[i].points}});
    return out.Gridded("la_new_leases", Grid::Utm15Nad83Metres, kPolygon, fields, records) &&
           out.Gridded("la_releases", Grid::Utm15Nad83Metres, kPolygon, releaseFields, releases);
}

// ---------------------------------------------------------------- onshore lease history

bool Onshore(Output& out)
{
    const Geo closed = Rectangle({30.20, -92.00}, 0.02, 0.03);
    Geo open = closed;
    open.back() = {30.19, -92.01};
    Geo sameLat = closed;
    sameLat.back().lon += 0.001;
    const std::vector<GeoRecord> lse = {
        {{"10.5", "2.25", "11", "111", "LCN0000001"}, {closed}},
        {{"11.5", "3.25", "12", "112", "LCN00000023X"}, {open}},
        {{"12.5", "4.25", "13", "113", "LCN0000003"}, {sameLat}},
    };
    const std::vector<GeoRecord> own = {
        {{"1.5", "0.25", "21", "221", "PCN0000001", "T1", "1"}, {closed}},
        {{"2.5", "0.35", "22", "222", "PCN0000002", "T2", "2"}, {open}},
    };
    const std::vector<GeoRecord> ltr = {
        {{"3.5", "0.45", "31", "331", "LCN0000001", "A", "1", "LCN0000001-A"}, {closed}},
    };
    const std::vector<FieldDef> lssFields = {
        C("LCN", 11),        C("LTCN", 3),        C("LESSEE_NAM", 40), C("ADDRESS_ID", 8), N("GROUP_ID", 6),
        N("DATE_OPEN", 8),   N("DATE_CLOSE", 8),  C("UNIT_DEPTH", 1),  N("FROM_DEPTH", 6), C("FROM_FORM", 8),
        C("FROM_FORM_", 35), C("IND_FROM", 1),    N("TO_DEPTH", 6),    C("TO_FORM", 8),    C("TO_FORM_NA", 35),
        C("IND_TO", 1),      C("RESTRICT_D", 40), C("ASSIGNE_NA", 40), C("ASSIGN_TYP", 2), F("WORK_INT", 10, 6),
        F("ORR_INT", 10, 6), F("NET_ACRES", 12, 3), F("NRI_ASSIGN", 10, 6), C("LCN_KEY", 14)};
    const std::vector<GeoRecord> lss = {
        {{"LCN0000001", "A", "BAYOU STATE OIL", "AD123", "7", "19970611", "20070611", "Y", "1000", "MIO1",
          "MIOCENE ONE", "A", "9000", "MIO9", "MIOCENE NINE", "B", "NONE", "GULF ASSIGNEE", "WI", "0.500000",
          "0.125000", "40.000", "0.375000", "LCN0000001-A"},
         {}},
        {{"LCN0000002", "", "CYPRESS POINT OIL", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "",
          "1.000000", "", "", "", ""},
         {}},
    };
    return out.InLatLon("onshore_LSE", kPolygon,
                      {F("AREA", 15, 3), F("PERIMETER", 15, 3), N("LEASE", 8), N("LEASE_ID", 8), C("LCN", 12)},
                      lse) &&
           out.InLatLon("onshore_OWN", kPolygon,
                      {F("AREA", 15, 3), F("PERIMETER", 15, 3), N("TRACT", 8), N("TRACT_ID", 8), C("PCN", 11),
                       C("PTCN", 5), N("POLY_SEQ_I", 6)},
                      own) &&
           out.InLatLon("onshore_LTR", kPolygon,
                      {F("AREA", 15, 3), F("PERIMETER", 15, 3), N("TRACT", 8), N("TRACT_ID", 8), C("LCN", 11),
                       C("LTCN", 5), N("POLY_SEQ_I", 6), C("LCN_KEY", 14)},
                      ltr) &&
           out.InLatLon("onshore_LSS", kPolygon, lssFields, lss, false);
}

} // namespace

bool WriteLeaseSamples(kvora::esql::Context& ctx, Output& out)
{
    std::vector<FieldOutline> fields;
    std::vector<LeaseOutline> leases;
    std::string error;
    if (!ReadFieldOutlines(ctx, "GULF_MEXICO", 4, fields, error) || !ReadLeases(ctx, "GULF_MEXICO", 7, leases, error))
        return out.Fail(error);
    if (fields.size() < 4 || leases.size() < 7)
        return out.Fail("the database holds too few field outlines or leases");
    return Alaska(out) && FieldsAndPlays(out, fields) && ManagementAreas(out) && Leases(out, leases) &&
           Onshore(out);
}

} // namespace shapesamples::detail
