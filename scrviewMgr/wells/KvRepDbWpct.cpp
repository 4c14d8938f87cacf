// The completion, test and production report.
#include "KvRepDbWpct.h"

#include "KvDbAbsDataMgr.h"
#include "KvRepColumns.h"
#include "KvRepDbFactory.h"
#include "ora_ident.h"

KV_REPDB_KIND(CKvRepDbWpct);

namespace {

// How a cell is selected.
enum class Cell
{
    Text,   // nvl(column,' ')
    Number, // nvl(column,-1)
    Date,   // the date as mm/dd/yyyy
    Month,  // a yyyymm number as mm/yyyy (text)
    Year,   // the production year
    Sum,    // the year's sum
};

struct WpctColumn
{
    const char* title;
    const char* source;
    Cell cell;
    int type;
    int offset, size;
};

#define F(member) KV_REP_FIELD(KvRepWpctRecord, member)
const WpctColumn kColumns[] = {
    // The field has 72 bytes of room; the format keeps 9.
    {"Field Name Code(T)", "WT.FIELD_NAME_CODE", Cell::Text, KV_COL_TEXT, offsetof(KvRepWpctRecord, fieldNameCode), 9},
    {"Operator Code(T)", "WT.OPERATOR_CODE", Cell::Number, KV_COL_INT, F(operatorCode)},
    {"Well ID(T)", "WT.WELL_ID", Cell::Text, KV_COL_TEXT, F(wellId)},
    {"Prod Inteval Code(T)", "WT.PROD_INT_CODE", Cell::Text, KV_COL_TEXT, F(prodIntCode)},
    {"Lease Number(T)", "WT.LEASE_NUMBER", Cell::Text, KV_COL_TEXT, F(leaseNumber)},
    {"Completion Name(T)", "WT.DIZI_NAME", Cell::Text, KV_COL_TEXT, F(diziName)},
    {"Start Date(T)", "WT.START_DATE", Cell::Date, KV_COL_DATE, F(startDate)},
    {"Test Type Code(T)", "WT.TEST_TYPE_CODE", Cell::Text, KV_COL_TEXT, F(testTypeCode)},
    {"Prod Method Code(T)", "WT.PROD_METHOD_CODE", Cell::Text, KV_COL_TEXT, F(prodMethodCode)},
    {"Test Time(T)", "WT.TEST_TIME", Cell::Number, KV_COL_DOUBLE2, F(testTime)},
    {"Oil Test Volume(T)", "WT.OIL_TEST_VOLUME", Cell::Number, KV_COL_DOUBLE2, F(oilTestVolume)},
    {"Gas Test Volume(T)", "WT.GAS_TEST_VOLUME", Cell::Number, KV_COL_DOUBLE2, F(gasTestVolume)},
    {"Water Test Volume(T)", "WT.WATER_TEST_VOLUME", Cell::Number, KV_COL_DOUBLE2, F(waterTestVolume)},
    {"BSW Percentage(T)", "WT.BSW_PERCENTAGE", Cell::Number, KV_COL_DOUBLE2, F(bswPercentage)},
    {"Choke Size(T)", "WT.CHOKE_SIZE", Cell::Number, KV_COL_DOUBLE2, F(chokeSize)},
    {"Casing Pressure(T)", "WT.CASING_PRESSURE", Cell::Number, KV_COL_DOUBLE2, F(casingPressure)},
    {"Tubing Pressure(T)", "WT.TUBING_PRESSURE", Cell::Number, KV_COL_DOUBLE2, F(tubingPressure)},
    {"Shutin Pressure(T)", "WT.SHUTIN_PRESSURE", Cell::Number, KV_COL_DOUBLE2, F(shutinPressure)},
    {"API Gravity(T)", "WT.API_GRAVITY", Cell::Number, KV_COL_DOUBLE2, F(apiGravity)},
    {"Gas Specific Gravity(T)", "WT.GAS_SPECIFIC_GRAVITY", Cell::Number, KV_COL_DOUBLE2, F(gasSpecificGravity)},
    {"Prod Disposal Code(T)", "WT.PROD_DISPOSAL_CODE", Cell::Text, KV_COL_TEXT, F(prodDisposalCode)},
    {"Oil 24HR Rate(T)", "WT.OIL_24HR_RATE", Cell::Number, KV_COL_DOUBLE2, F(oil24hrRate)},
    {"Gas 24HR Rate(T)", "WT.GAS_24HR_RATE", Cell::Number, KV_COL_DOUBLE2, F(gas24hrRate)},
    {"Water 24HR Rate(T)", "WT.WATER_24HR_RATE", Cell::Number, KV_COL_DOUBLE2, F(water24hrRate)},
    {"Gas Oil Ratio(T)", "WT.GAS_OIL_RATIO", Cell::Number, KV_COL_DOUBLE2, F(gasOilRatio)},
    {"Test Prod Code(T)", "WT.TEST_PROD_CODE", Cell::Text, KV_COL_TEXT, F(testProdCode)},
    {"Status Code(C)", "WC.STATUS_CODE", Cell::Text, KV_COL_TEXT, F(statusCode)},
    {"Company Name(C)", "WC.COMPANY_NAME", Cell::Text, KV_COL_TEXT, F(companyName)},
    {"Address1(C)", "WC.MAILING_ADDRESS_1", Cell::Text, KV_COL_TEXT, F(address1)},
    {"Address2(C)", "WC.MAILING_ADDRESS_2", Cell::Text, KV_COL_TEXT, F(address2)},
    {"Address3(C)", "WC.MAILING_ADDRESS_3", Cell::Text, KV_COL_TEXT, F(address3)},
    {"Surface N/S Distance(C)", "WC.SURF_NS_DISTANCE", Cell::Number, KV_COL_INT, F(surfNsDistance)},
    {"Surface N/S Code(C)", "WC.SURF_NS_CODE", Cell::Text, KV_COL_TEXT, F(surfNsCode)},
    {"Surface E/W Distance(C)", "WC.SURF_EW_DISTANCE", Cell::Number, KV_COL_INT, F(surfEwDistance)},
    {"Surface E/W Code(C)", "WC.SURF_EW_CODE", Cell::Text, KV_COL_TEXT, F(surfEwCode)},
    {"Surface Area Name(C)", "WC.SURF_AREA", Cell::Text, KV_COL_TEXT, F(surfArea)},
    {"Surface Block Ext(C)", "WC.SURF_BEXT", Cell::Text, KV_COL_TEXT, F(surfBext)},
    {"Surface Block(C)", "WC.SURF_BLOCK", Cell::Number, KV_COL_INT, F(surfBlock)},
    {"Surface Block Suffix(C)", "WC.SURF_BLOCK_SUFFIX", Cell::Text, KV_COL_TEXT, F(surfBlockSuffix)},
    {"Bottom N/S Distance(C)", "WC.BOTT_NS_DISTANCE", Cell::Number, KV_COL_INT, F(bottNsDistance)},
    {"Bottom N/S Code(C)", "WC.BOTT_NS_CODE", Cell::Text, KV_COL_TEXT, F(bottNsCode)},
    {"Bottom E/W Distance(C)", "WC.BOTT_EW_DISTANCE", Cell::Number, KV_COL_INT, F(bottEwDistance)},
    {"Bottom E/W Code(C)", "WC.BOTT_EW_CODE", Cell::Text, KV_COL_TEXT, F(bottEwCode)},
    {"Bottom Area Name(C)", "WC.BOTT_AREA", Cell::Text, KV_COL_TEXT, F(bottArea)},
    {"Bottom Block Ext(C)", "WC.BOTT_BEXT", Cell::Text, KV_COL_TEXT, F(bottBext)},
    {"Bottom Block(C)", "WC.BOTT_BLOCK", Cell::Number, KV_COL_INT, F(bottBlock)},
    {"Bottom Block Suffix(C)", "WC.BOTT_BLOCK_SUFFIX", Cell::Text, KV_COL_TEXT, F(bottBlockSuffix)},
    {"Bottom Lease Number(C)", "WC.BOTT_LEASE_NUMBER", Cell::Text, KV_COL_TEXT, F(bottLeaseNumber)},
    {"Completion N/S Distance(C)", "WC.DIZI_TOP_NS_DISTANCE", Cell::Number, KV_COL_INT, F(diziTopNsDistance)},
    {"Completion N/S Code(C)", "WC.DIZI_TOP_NS_CODE", Cell::Text, KV_COL_TEXT, F(diziTopNsCode)},
    {"Completion E/W Distance(C)", "WC.DIZI_TOP_EW_DISTANCE", Cell::Number, KV_COL_INT, F(diziTopEwDistance)},
    {"Completion E/W Code(C)", "WC.DIZI_TOP_EW_CODE", Cell::Text, KV_COL_TEXT, F(diziTopEwCode)},
    {"Completion Area Name(C)", "WC.DIZI_TOP_AREA", Cell::Text, KV_COL_TEXT, F(diziTopArea)},
    {"Completion Block Ext(C)", "WC.DIZI_TOP_BEXT", Cell::Text, KV_COL_TEXT, F(diziTopBext)},
    {"Completion Block(C)", "WC.DIZI_TOP_BLOCK", Cell::Number, KV_COL_INT, F(diziTopBlock)},
    {"Completion Block Suffix(C)", "WC.DIZI_TOP_BLOCK_SUFFIX", Cell::Text, KV_COL_TEXT, F(diziTopBlockSuffix)},
    {"Unit Agreement Number(C)", "WC.UNIT_NUM", Cell::Text, KV_COL_TEXT, F(unitNum)},
    {"Bottom Field Code(C)", "WC.BOTT_FIELD_CODE", Cell::Text, KV_COL_TEXT, F(bottFieldCode)},
    {"Well Bore Type(C)", "WC.WELL_TYPE", Cell::Text, KV_COL_TEXT, F(wellType)},
    {"Spud Date(C)", "WC.SPUD_DATE", Cell::Date, KV_COL_DATE, F(spudDate)},
    {"Total Depth Date(C)", "WC.TD_DATE", Cell::Date, KV_COL_DATE, F(tdDate)},
    {"Completion Date(C)", "WC.DIZI_DATE", Cell::Date, KV_COL_DATE, F(diziDate)},
    {"Rig Kelly Bushing Elevation(C)", "WC.KB_ELEVATION", Cell::Number, KV_COL_DOUBLE, F(kbElevation)},
    {"Water Depth(C)", "WC.WATER_DEPTH", Cell::Number, KV_COL_DOUBLE, F(waterDepth)},
    {"Measured Depth(C)", "WC.MDEPTH", Cell::Number, KV_COL_DOUBLE, F(mdepth)},
    {"True Vertical Depth(C)", "WC.TVD", Cell::Number, KV_COL_DOUBLE, F(tvd)},
    {"Squeezed Flag(C)", "WC.SQUEEZE_FLAG", Cell::Text, KV_COL_TEXT, F(squeezeFlag)},
    {"Reservoir Name(C)", "WC.MER_RES_NAME", Cell::Text, KV_COL_TEXT, F(merResName)},
    {"Completion Top Measured Depth(C)", "WC.TOP_MD", Cell::Number, KV_COL_DOUBLE, F(topMd)},
    {"Completion Top TVD(C)", "WC.TOP_TVD", Cell::Number, KV_COL_DOUBLE, F(topTvd)},
    {"Perforation Top Depth(C)", "WC.TOP_OF_PERF", Cell::Number, KV_COL_DOUBLE, F(topOfPerf)},
    {"Perforation Bottom Depth(C)", "WC.BOT_OF_PERF", Cell::Number, KV_COL_DOUBLE, F(botOfPerf)},
    // A month is no date the grid reads: shown as text.
    {"First Production Date(C)", "WC.FIRST_PROD_DATE", Cell::Month, KV_COL_TEXT, F(firstProdDate)},
    {"Bottom Hole Test Date(C)", "WC.WELL_TEST_DATE", Cell::Date, KV_COL_DATE, F(wellTestDate)},
    {"Well Test Hours(C)", "WC.WELL_TEST_TIME", Cell::Number, KV_COL_DOUBLE, F(wellTestTime)},
    {"Drill Stem Test Oil Volume(C)", "WC.OIL_VOLUME", Cell::Number, KV_COL_DOUBLE, F(oilVolume)},
    {"Drill Stem Test Gas Volume(C)", "WC.GAS_VOLUME", Cell::Number, KV_COL_DOUBLE, F(gasVolume)},
    {"Drill Stem Test Water Volume(C)", "WC.WAT_VOLUME", Cell::Number, KV_COL_DOUBLE, F(watVolume)},
    {"Test Flow Tubing Pressure(C)", "WC.FLOW_TUBING_PRESSURE", Cell::Number, KV_COL_DOUBLE, F(flowTubingPressure)},
    {"Test Disposition Code(C)", "WC.DISPOSITION_CODE", Cell::Text, KV_COL_TEXT, F(dispositionCode)},
    {"Last Production Date(C)", "WC.LAST_PROD_DATE", Cell::Month, KV_COL_TEXT, F(lastProdDate)},
    {"Days of Production(C)", "WC.DAYS_PROD", Cell::Number, KV_COL_INT, F(daysProd)},
    {"Total Oil(BBLS)(C)", "WC.TOTAL_OIL_PROD", Cell::Number, KV_COL_DOUBLE0, F(totalOilProd)},
    {"Total Gas(MCF)(C)", "WC.TOTAL_GAS_PROD", Cell::Number, KV_COL_DOUBLE0, F(totalGasProd)},
    {"Total Water(BBLS)(C)", "WC.TOTAL_WATER_PROD", Cell::Number, KV_COL_DOUBLE0, F(totalWaterProd)},
    {"Next Completion Date(C)", "WC.NEXT_DIZI_DATE", Cell::Date, KV_COL_DATE, F(nextDiziDate)},
    {"Production Year(P)", "prod_date", Cell::Year, KV_COL_TEXT, F(productionYear)},
    {"Annual Oil Prod.(BBLS)(P)", "MON_OPROD", Cell::Sum, KV_COL_DOUBLE0, F(annualOil)},
    {"Annual Gas Prod.(MCF)(P)", "MON_GPROD", Cell::Sum, KV_COL_DOUBLE0, F(annualGas)},
    {"Annual Water Prod.(BBLS)(P)", "MON_WPROD", Cell::Sum, KV_COL_DOUBLE0, F(annualWater)},
};
#undef F

static_assert(sizeof(KvRepWpctRecord) == 784);
static_assert(offsetof(KvRepWpctRecord, operatorCode) == 72);
static_assert(std::size(kColumns) == 90);

// The columns shown, left to right.
const int kShown[] = {43, 45, 44, 2, 5, 3, 70, 71, 6, 17, 16, 15, 13, 21, 22, 23, 86, 87, 88, 89, 82, 83, 84};

std::string SelectItem(const WpctColumn& c)
{
    const std::string s = c.source;
    switch (c.cell) {
    case Cell::Text: return "nvl(" + s + ",' ')";
    case Cell::Number: return "nvl(" + s + ",-1)";
    // The grid reads dates as mm/dd/yyyy.
    case Cell::Date: return "nvl(to_char(" + s + ",'mm/dd/yyyy'),' ')";
    case Cell::Month: return "nvl(to_char(to_date(" + s + ",'yyyymm'),'mm/yyyy'),' ')";
    case Cell::Year: return "substr(to_char(" + s + "),1,4)";
    // A year without any value shows none (-1), not 0.
    case Cell::Sum: return "nvl(sum(" + s + "),-1)";
    }
    return s;
}

std::vector<KvRepColumn> MakeColumns()
{
    std::vector<KvRepColumn> columns;
    int cell = 0;
    for (const WpctColumn& c : kColumns) {
        KvRepColumn k{c.title, cell++, c.source, nullptr, c.type, c.offset, c.size, 100, 0};
        if (c.cell == Cell::Date || c.cell == Cell::Month) {
            k.align = 2;
            k.justify = 1;
        } else if (c.cell == Cell::Year) {
            k.justify = 1;
        }
        columns.push_back(k);
    }
    columns[85].width = 150;
    for (std::size_t i = 0; i < std::size(kShown); ++i)
        columns[kShown[i]].shown = static_cast<int>(i) + 1;
    return columns;
}

const std::vector<KvRepColumn> kFormat = MakeColumns();

// An item of the detail part that names no dataset.
bool IsBlank(const std::string& dataset)
{
    return dataset.empty() || dataset == " " || dataset.find("NO_DATASET") != std::string::npos;
}

} // namespace

CKvRepDbWpct::CKvRepDbWpct()
{
    SetRecordSize(sizeof(KvRepWpctRecord));
}

bool CKvRepDbWpct::V_SetColFormat(KvDataFmt* format)
{
    // The titles as they read, without trailing blanks: the widths they were
    // padded to are not known.
    kvrepwell::DefineColumns(format, kFormat);
    kvrepwell::SetWindowAndSort(format, 140, 140, 940, 540, {5, 3, 6});
    return true;
}

void CKvRepDbWpct::V_SetDatasetLists(std::string datasetString)
{
    CKvRepDbWellDsList::V_SetDatasetLists(std::move(datasetString));
    const std::string list = m_strDetailDatasetList;
    const std::size_t plus = list.find('+');
    const std::string rest = plus == std::string::npos ? list : list.substr(plus + 1);
    const std::size_t second = rest.find('+');
    // Each part trimmed: a blank beside a "+" would end up inside a table name.
    m_strProdDataset = second == std::string::npos ? "" : kvrepwell::Trim(rest.substr(0, second));
    m_strTestDataset = kvrepwell::Trim(second == std::string::npos ? rest : rest.substr(second + 1));
    m_strDetailDatasetList = plus == std::string::npos ? "" : kvrepwell::Trim(list.substr(0, plus));
    for (const std::string* part : {&m_strProdDataset, &m_strTestDataset, &m_strDetailDatasetList}) {
        // The production and test parts name one table each; every part is
        // checked like any dataset a statement is built from.
        const bool single = part == &m_strDetailDatasetList || part->find(',') == std::string::npos;
        if (IsBlank(*part) || !single || !IsDatasetUsable(*part)) {
            ShowMessage("Well Completion, Well Production,\nand Well Test Dataset can not be blank");
            throw CKvRepException("No dataset. Can't create report.");
        }
    }
}

std::string CKvRepDbWpct::GetDetailSql(const std::string& dataset, const std::string& wellId) const
{
    std::string select, group;
    for (const WpctColumn& c : kColumns) {
        select += (select.empty() ? "" : ",\n") + SelectItem(c);
        if (c.cell != Cell::Year && c.cell != Cell::Sum)
            group += std::string(c.source) + ",";
    }
    const std::string completions = IsBlank(dataset) ? "tambrin.gulf_mexico" : dataset;
    return "select " + select + " from \n" + completions + "_well_dizi wc, " + m_strTestDataset + "_well_test wt, " +
           m_strProdDataset + "_wpro_hdr prdhdr , " + m_strProdDataset + "_wpro_dat prddat " + " where \n" +
           " wc.well_id=wt.well_id and wc.dizi_name=wt.dizi_name and " + "wc.prod_int_code=wt.prod_int_code and " +
           "wc.well_id=prdhdr.well_id and wc.dizi_name=prddat.dizi_name and " +
           "wc.prod_int_code=prddat.intervalcd and prdhdr.refnum=prddat.refnum " +
           "and prddat.prod_date >= wc.first_prod_date and prddat.prod_date <= wc.last_prod_date " +
           "and to_char(start_Date,'YYYY') = substr(to_char(prod_date),1,4) " +
           "and wt.WELL_ID=" + kvora::QuoteLiteral(wellId) + " group by " + group +
           "substr(to_char(prod_date),1, 4)";
}

bool CKvRepDbWpct::V_GetDetailData(std::string wellId, std::string dataset)
{
    CKvDbAbsDataMgr* db = DetailDb();
    db->Select(GetDetailSql(dataset, wellId));
    // Whether rows came: a well without them is looked up in the next
    // completion dataset.
    return kvrepwell::AddRows(*this, *db, kFormat, sizeof(KvRepWpctRecord)) > 0;
}
