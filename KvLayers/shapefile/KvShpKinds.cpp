// The kind table of the shapefile converter and the columns of every kind.
// The kinds of lease blocks, platforms, pipelines, the offshore lines,
// concessions, water depth and the final border carry columns of this
// suite's own (README.md of this folder).
#include "KvShpKinds_p.h"

#include <map>

namespace kvshp
{
namespace
{

using Columns = std::vector<Column>;

Column C(const char* name, int width)
{
    return {name, 'C', width, 0};
}
Column I(const char* name, int width = 15)
{
    return {name, 'I', width, 0};
}
Column D(const char* name, int decimals, int width = 22)
{
    return {name, 'D', width, decimals};
}

Columns Join(Columns a, const Columns& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// --- leases ---------------------------------------------------------------

Columns LeaseTail()
{
    Columns c{C("LeaseNum", 11), C("Assignment", 11), C("SaleName", 5),    C("OpName", 61),
              D("Bid", 3),       C("Status", 26),     C("Mineral", 12),    D("Acreage", 3),
              D("BidPerAcre", 3), C("SaleDate", 11),  C("EffDate", 11),    C("ExpDate", 11),
              C("TermDate", 11), C("StatusDate", 11), C("RegularLe", 11),  D("InitAcre", 3),
              C("RevisDate", 11), C("District", 11),  C("Intersect", 11),  C("Order4", 11),
              C("PlanArea", 11), C("SuspenCode", 11), C("QualifyCode", 11), D("LoWater", 3),
              D("HiWater", 3),   D("MeanRange", 3),   D("DelayRange", 3),  C("FProdDate", 11),
              I("LeaseTerm"),    I("NumOfBlks"),      C("Type", 11),       C("AcHecFlag", 11),
              D("Royalty", 3),   C("SourceCode", 11), C("SaleYear", 11),   C("AreaCode", 7),
              C("Dataset", 25),  C("DataType", 25)};
    static const char* const kLessees[] = {"Lessee01", "Lessee02", "Lessee03", "Lessee04", "Lessee05",
                                           "Lessee06", "Lessee07", "Lessee08", "Lessee09", "Lessee10"};
    static const char* const kPercents[] = {"Less01_pct", "Less02_pct", "Less03_pct", "Less04_pct", "Less05_pct",
                                            "Less06_pct", "Less07_pct", "Less08_pct", "Less09_pct", "Less10_pct"};
    for (int i = 0; i < 10; ++i) {
        c.push_back(C(kLessees[i], 30));
        c.push_back(C(kPercents[i], 12));
    }
    return c;
}

Columns LeasePolygon()
{
    return Join({C("AreaName", 34), I("BlockNumber"), C("Extension", 3), I("Refnum")}, LeaseTail());
}

Columns LeaseLabel()
{
    return Join({I("Refnum"), C("AreaName", 34), I("BlockNumber"), C("Extension", 3)}, LeaseTail());
}

// --- wells ------------------------------------------------------------------

Columns WellHead()
{
    return {C("WellID", 21), I("OpCode"), C("OCSNum", 11), I("RefNum"), C("WellType", 9)};
}

Columns WellSurface()
{
    return Join(WellHead(), {C("TVDepth", 22), C("MDepth", 22), D("DrillElev", 5), C("OpName", 61),
                             C("Dataset", 25), C("PostUset", 16), C("DataType", 25)});
}

Columns WellBottom()
{
    return Join(WellHead(),
                {C("TVD", 22),      C("MDepth", 22),  D("DrillElev", 5),  C("SAreaName", 34), C("SMMS", 3),
                 I("SBlock"),       C("SExt", 3),     C("BAreaName", 34), C("BMMS", 3),       I("BBlock"),
                 C("BExt", 3),      C("WellName", 31), C("WellNum", 11),  C("SpudDate", 11),  C("SpudYear", 11),
                 C("DiziDate", 11), C("OpName", 61),  C("Dataset", 25),   C("PostUset", 16),  C("Prospect", 61),
                 C("LastMW", 61),   C("PMD", 61),     C("PTVD", 61),      C("DataType", 25)});
}

// --- fields -------------------------------------------------------------------

Columns Production()
{
    return {D("DiscOil", 5),  D("DiscGas", 5),  D("RemOil", 5),   D("RemGas", 5),   D("TotalOil", 5),
            D("TotalGas", 5), D("TotalWater", 5), D("DailyOil", 5), D("DailyGas", 5), D("DailyWater", 5)};
}

Columns Field()
{
    return Join(Join({C("FieldName", 31), C("HydroType", 2), C("PTrapType", 51), C("FProdDate", 11),
                      C("LProdDate", 11), C("DiscDate", 11), D("WaterDepth", 5)},
                     Production()),
                {C("Dataset", 25), C("DataType", 25)});
}

Columns FieldBlock()
{
    return Join({C("FieldName", 31), C("HydroType", 2), D("WaterDepth", 5)}, Production());
}

Columns Sand()
{
    return Join({C("SandName", 31), C("GeoAge", 26), C("HydroType", 2), C("RDriveMech", 21), D("WaterDepth", 5),
                 D("ASandDepth", 5)},
                Production());
}

Columns Reservoir()
{
    return Join({C("ResName", 21), C("GeoAge", 26), C("HydroType", 2), C("DriveMech", 21), C("DeposMode", 21),
                 D("WaterDepth", 5), D("ADepth", 5), I("DiscYear")},
                Production());
}

// --- seismic ------------------------------------------------------------------

Columns TwoD()
{
    return {C("LineNum", 17), C("LinePrefix", 13), I("FirstShot"), I("LastShot"), I("PostInc"),
            I("NegInc"),      C("Contractor", 5),  C("YearShot", 5), I("Version"), C("DataSource", 5)};
}

Columns ThreeD()
{
    return {C("Survey", 41),     D("LatOrig", 5),       D("LonOrig", 5),      I("StartInline"),
            I("EndInline"),      I("InlineOrig"),       D("InlineDist", 5),   I("StartXline"),
            I("EndXline"),       I("XlineOrig"),        D("XlineDist", 5),    D("InlineDir", 5),
            I("ZoneShot"),       C("InlinePref", 21),   C("InlineSurf", 9),   C("XlinePref", 21),
            C("XlineSurf", 9),   C("ShotBy", 41),       C("ShotbyDate", 41),  C("ProcBy", 41),
            C("ProcDate", 41),   C("Status", 41),       C("Ownership", 41),   C("RevisionDate", 41),
            C("EntryDate", 41),  C("Refnum", 41),       C("Contractor", 41),  C("SortField1", 41),
            C("SortField2", 41), C("SortField3", 41)};
}

// --- culture ------------------------------------------------------------------

Columns SurveyText()
{
    return {C("Survey", 40), C("NctName", 20), C("SrvAbsSection", 16)};
}

Columns SurveyLine()
{
    return Join(SurveyText(), {I("RefNum")});
}

Columns LandCulture()
{
    return {C("CultName", 40), I("RefNum")};
}

// --- development ------------------------------------------------------------------

Columns Plan()
{
    return {C("BottArea", 34), I("BottBlk"),        C("BottExt", 3),   C("CtrlNum", 10),  C("PlanType", 5),
            C("PlanCode", 2),  C("ReceivDate", 11), C("Operator", 61), C("SurfLease", 11), C("BottLease", 11)};
}

Columns Apd()
{
    return {C("ApprovDate", 11), C("BottArea", 34), I("BottBlk"),       C("BottExt", 3),   C("BottLease", 11),
            C("CompanyNam", 61), C("ReceivDate", 11), C("SurfArea", 34), I("SurfBlk"),      C("SurfExt", 3),
            C("WellID", 21),     C("WellName", 31),   C("WellSuffix", 31)};
}

// --- kinds of our own ---------------------------------------------------------------

Columns Own()
{
    return {C("ID", 21), C("Name", 61), C("Dataset", 25), C("DataType", 25)};
}

Columns OwnWithOperator()
{
    return {C("ID", 21), C("Name", 61), C("OpName", 61), C("Dataset", 25), C("DataType", 25)};
}

std::map<int, std::vector<Kind>> BuildTable()
{
    std::map<int, std::vector<Kind>> t;
    t[L_PLATFORMS] = {{0, "platform", SHPT_POINTZ, 10, OwnWithOperator()}};
    t[L_LEASE_BLOCKS] = {{0, "leaseBlock", SHPT_POLYGON, 3, Own()}, {1, "leaseBlockText", SHPT_POINTZ, 4, Own()}};
    t[L_PIPELINES] = {{0, "pipeline", SHPT_ARCZ, 8, OwnWithOperator()}};
    t[L_3MILE_LINES] = {{0, "threemile", SHPT_ARCZ, 0, Own()}};
    t[L_8G_LINES] = {{0, "8GLine", SHPT_ARCZ, 0, Own()}};
    t[L_LEASE_TERM] = {{0, "leaseTerm", SHPT_ARCZ, 0, {I("RefNum")}}};
    t[L_CONCESSIONS] = {{0, "concession", SHPT_ARCZ, 14, Own()}, {1, "concessionText", SHPT_POINTZ, 15, Own()}};
    t[L_FAIRWAYS] = {{0, "fairway", SHPT_ARCZ, 0, Own()}};
    t[L_SHORELINES] = {{0, "shoreline", SHPT_ARCZ, 0, Own()}};
    t[L_WATER_DEPTH] = {{0, "waterDepth", SHPT_ARCZ, 0, Own()}};
    t[L_LEASES] = {{0, "Leases", SHPT_POLYGON, 1, LeasePolygon()}, {1, "LeasesText", SHPT_POINTZ, 2, LeaseLabel()}};
    t[L_WELLS] = {{0, "wellSurface", SHPT_POINTZ, 5, WellSurface()},
                  {1, "wellBottom", SHPT_POINTZ, 6, WellBottom()},
                  {2, "wellTexts", SHPT_POINTZ, 59, {C("WellText", 61)}}};
    t[L_FIELDS] = {{0, "Fields", SHPT_POLYGONZ, 51, Field()}, {1, "fieldText", SHPT_POINTZ, 52, Field()}};
    t[L_FIELD_BLOCKS] = {{0, "fieldBlock", SHPT_POLYGON, 53, FieldBlock()},
                         {1, "fieldBlkText", SHPT_POINTZ, 54, FieldBlock()}};
    t[L_SANDS] = {{0, "sand", SHPT_POLYGON, 55, Sand()}, {1, "sandText", SHPT_POINTZ, 56, Sand()}};
    t[L_RESERVOIRS] = {{0, "reservoir", SHPT_POLYGON, 57, Reservoir()},
                       {1, "reservoirText", SHPT_POINTZ, 58, Reservoir()}};
    t[L_2D_SHOTPOINTS] = {{0, "2DShotpoint", SHPT_ARCZ, 0, TwoD()}};
    t[L_3D_SHOTPOINTS] = {{0, "3DShotpoint", SHPT_POLYGON, 60, ThreeD()},
                          {1, "3DShotpointTexts", SHPT_POINTZ, 61, ThreeD()}};
    const Columns county{C("CountyName", 41), C("CountyCode", 7), I("RefNum")};
    t[L_COUNTY_LINES] = {{0, "countyLine", SHPT_ARCZ, 16, county}, {1, "countyLineText", SHPT_POINTZ, 17, county}};
    const Columns state{C("StateName", 41), I("RefNum")};
    t[L_STATE_LINES] = {{0, "stateLine", SHPT_ARCZ, 18, state}, {1, "stateLineText", SHPT_POINTZ, 19, state}};
    t[L_PLANNING_AREA] = {{0, "planningArea", SHPT_ARCZ, 0, {I("RefNum")}}};
    t[L_PROSPECTS] = {{0, "prospect", SHPT_POLYGON, 0,
                       {C("ProsName", 31), C("DisDate", 11), C("ProdYear", 61), C("ProjPYear", 61),
                        C("ProdType", 11), C("Operator", 61), C("Status", 11), I("RefNum")}}};
    t[L_UNITS] = {{0, "unit", SHPT_POLYGON, 0, {C("UnitName", 16), C("UnitNum", 11)}}};
    t[L_TICK_MARKS] = {{0, "tickmarkBoundary", SHPT_ARCZ, 20, {I("RefNum")}}};
    t[L_APDS] = {{0, "apd", SHPT_POINTZ, 9, Apd()}};
    t[L_PLANS] = {{0, "planBlock", SHPT_POLYGON, 11, Plan()},
                  {1, "PlanBlockText", SHPT_POINTZ, 12, Plan()},
                  {2, "planaSite", SHPT_POINTZ, 13,
                   Join(Plan(), {C("SiteType", 11), C("SiteName", 11), C("CancelDate", 11)})}};
    const Columns township{C("TwnName", 12), I("RefNum")};
    const Columns section{C("SecName", 10), I("RefNum")};
    t[L_TOWNSHIP_SECTION] = {{0, "township", SHPT_ARCZ, 33, township},
                             {1, "townshipText", SHPT_POINTZ, 34, township},
                             {2, "twnSection", SHPT_ARCZ, 35, section},
                             {3, "twnSectionText", SHPT_POINTZ, 36, section}};
    t[L_SURVEY_ABSTRACT] = {{0, "survey", SHPT_ARCZ, 37, SurveyLine()},
                            {1, "surveyText", SHPT_POINTZ, 38, SurveyText()},
                            {2, "abstract", SHPT_ARCZ, 39, SurveyLine()},
                            {3, "abstractText", SHPT_POINTZ, 40, SurveyText()},
                            {4, "srvabsBlock", SHPT_ARCZ, 41, SurveyLine()},
                            {5, "srvabsblockText", SHPT_POINTZ, 42, SurveyText()},
                            {6, "srvabsSection", SHPT_ARCZ, 43, SurveyLine()},
                            {7, "srvabssectionText", SHPT_POINTZ, 44, SurveyText()}};
    t[L_LAND_CULTURE] = {{0, "culturePolitical", SHPT_ARCZ, 45, LandCulture()},
                         {1, "cultureRailRoad", SHPT_ARCZ, 46, LandCulture()},
                         {2, "cultureTransportation", SHPT_ARCZ, 47, LandCulture()},
                         {3, "cultureWaterFeature", SHPT_ARCZ, 48, LandCulture()},
                         {4, "cultureUtility", SHPT_ARCZ, 49, LandCulture()},
                         {5, "cultureMisc", SHPT_ARCZ, 50, LandCulture()}};
    t[L_FINAL_BORDER] = {{0, "fbdr_trimline", SHPT_ARCZ, 63, Own()},
                         {1, "fbdr_borderline", SHPT_ARCZ, 64, Own()},
                         {2, "fbdr_projtext", SHPT_POINTZ, 65, Own()},
                         {3, "fbdr_scaletext", SHPT_POINTZ, 66, Own()},
                         {4, "fbdr_scalesymline", SHPT_ARCZ, 67, Own()},
                         {5, "fbdr_scalesympolygon", SHPT_POLYGONZ, 68, Own()},
                         {6, "fbdr_northarrowline", SHPT_ARCZ, 69, Own()},
                         {7, "fbdr_northarrow", SHPT_POLYGONZ, 70, Own()},
                         {8, "fbdr_titleblocktext", SHPT_POINTZ, 71, Own()},
                         {9, "fbdr_titleblockline", SHPT_ARCZ, 72, Own()},
                         {10, "fbdr_titleblocksym_polyline", SHPT_ARCZ, 73, Own()},
                         {11, "fbdr_legendtext", SHPT_POINTZ, 75, Own()},
                         {12, "fbdr_legendsym", SHPT_POINTZ, 76, Own()},
                         {13, "fbdr_legendline", SHPT_ARCZ, 77, Own()},
                         {14, "fbdr_legendpolygon", SHPT_POLYGONZ, 78, Own()},
                         {15, "fbdr_graphicfile_polyline", SHPT_ARCZ, 79, Own()},
                         {16, "fbdr_graphicfile_polygon", SHPT_POLYGONZ, 80, Own()},
                         {17, "fbdr_graphicfile_text", SHPT_POINTZ, 81, Own()},
                         {18, "fbdr_titleblocksym_polygon", SHPT_POLYGONZ, 74, Own()}};
    return t;
}

} // namespace

const std::vector<Kind>& KindsOf(E_Layer layer)
{
    static const std::map<int, std::vector<Kind>> table = BuildTable();
    static const std::vector<Kind> none;
    const auto found = table.find(layer);
    return found == table.end() ? none : found->second;
}

const std::vector<Column>& PathColumns()
{
    static const Columns columns{C("WellID", 21), C("PostUset", 16), C("Dataset", 25), C("DataType", 25)};
    return columns;
}

const std::vector<Column>& TickColumns(bool xy)
{
    static const Columns grid{I("TickX", 22), I("TickY", 22), D("Angle", 5)};
    static const Columns geographic{C("TickLat", 15), C("TickLon", 15), D("Angle", 5)};
    return xy ? grid : geographic;
}

std::string DataType(E_Layer layer)
{
    switch (layer) {
    case L_LEASE_BLOCKS: return "LB";
    case L_PLATFORMS: return "PF";
    case L_PIPELINES: return "PP";
    case L_3MILE_LINES: return "3M";
    case L_8G_LINES: return "8G";
    case L_SHORELINES: return "SL";
    case L_FAIRWAYS: return "AR";
    case L_CONCESSIONS: return "CN";
    case L_WATER_DEPTH: return "HD";
    case L_FINAL_BORDER: return "FB";
    default: return CKvLayerInfo::GetLayerAbbr(layer);
    }
}

bool AddColumns(DBFHandle table, const std::vector<Column>& columns)
{
    for (const Column& column : columns) {
        const DBFFieldType type = column.type == 'C' ? FTString : column.type == 'I' ? FTInteger : FTDouble;
        if (DBFAddField(table, column.name, type, column.width, column.decimals) < 0)
            return false;
    }
    return true;
}

} // namespace kvshp
