// The lease gross production report kind.
#include "KvRepDbProduction.h"

#include "KvRepDb_p.h"
#include "KvRepLeases_p.h"

#include "KvDbAbsDataMgr.h"
#include "KvLprdConfigDlg.h"
#include "KvRepDbFactory.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>

KV_REPDB_KIND(CKvRepDbLprd);

namespace {

using R = KvRepLprdRecord;

const char* const kOutOfMemory = "Can't allocate memory, close some applications, try again.";

std::string TrimEnd(const char* text)
{
    std::string s = text;
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
}

std::string Trim(const std::string& text)
{
    const std::size_t begin = text.find_first_not_of(' ');
    if (begin == std::string::npos)
        return "";
    return text.substr(begin, text.find_last_not_of(' ') - begin + 1);
}

void AddQuantities(R& sum, const R& r)
{
    kvrep::AddFigure(sum.oil, r.oil);
    kvrep::AddFigure(sum.condensate, r.condensate);
    kvrep::AddFigure(sum.gas, r.gas);
    kvrep::AddFigure(sum.casinghead, r.casinghead);
    kvrep::AddFigure(sum.water, r.water);
    kvrep::AddFigure(sum.boe, r.boe);
    kvrep::AddFigure(sum.mcfe, r.mcfe);
}

// A summary row: the entry with its place texts blank.
R Summary(const R& entry, const std::string& lease, const std::string& date, const char* description)
{
    R row = entry;
    std::snprintf(row.leaseNumber, sizeof row.leaseNumber, "%s", lease.c_str());
    std::snprintf(row.productionDate, sizeof row.productionDate, "%s", date.c_str());
    std::strcpy(row.areaCode, " ");
    std::strcpy(row.areaName, " ");
    std::strcpy(row.mmsCode, " ");
    row.block = -1;
    std::snprintf(row.summary, sizeof row.summary, "%s", description);
    return row;
}

} // namespace

namespace kvrep {

QDateTime ProductionDateTime(const char* text)
{
    const std::string date = text ? text : "";
    const std::size_t first = date.find('/');
    const std::size_t second = first == std::string::npos ? first : date.find('/', first + 1);
    if (second == std::string::npos)
        return QDateTime();
    const int month = std::atoi(date.substr(0, first).c_str());
    const int day = std::atoi(date.substr(first + 1, second - first - 1).c_str());
    const int year = std::atoi(date.substr(second + 1).c_str());
    return QDateTime(QDate(year, month, day), QTime(18, 0, 0));
}

void AddFigure(double& sum, double value)
{
    // A month without the figure adds nothing.
    if (IsNoValue(value))
        return;
    sum = IsNoValue(sum) ? value : sum + value;
}

} // namespace kvrep

CKvRepDbLprd::CKvRepDbLprd()
{
    SetRecordSize(sizeof(R));
    m_options.minDate = m_options.maxDate = QDateTime::currentDateTime();
}

void CKvRepDbLprd::ComputeEquivalents(R& r, double factor)
{
    double liquids = -1, gas = -1;
    kvrep::AddFigure(liquids, r.oil);
    kvrep::AddFigure(liquids, r.condensate);
    kvrep::AddFigure(gas, r.gas);
    kvrep::AddFigure(gas, r.casinghead);
    if (kvrep::IsNoValue(liquids) && kvrep::IsNoValue(gas)) {
        r.boe = r.mcfe = -1;
        return;
    }
    const double l = kvrep::IsNoValue(liquids) ? 0 : liquids, g = kvrep::IsNoValue(gas) ? 0 : gas;
    r.boe = l + g / factor;
    r.mcfe = g + l * factor;
}

bool CKvRepDbLprd::V_SetColFormat(KvDataFmt* f)
{
    struct Column
    {
        const char* title;
        int offset, length, type, cls, just;
    };
    const Column columns[] = {
        {"Lease Number", KV_REP_FIELD(R, leaseNumber), KV_COL_TEXT, 0, 0},
        {"Production Date", KV_REP_FIELD(R, productionDate), KV_COL_DATE, 2, 1},
        {"Summary Description", KV_REP_FIELD(R, summary), KV_COL_TEXT, 0, 0},
        {"Number of Months", KV_REP_FIELD(R, months), KV_COL_INT, 1, 1},
        {"Area Name", KV_REP_FIELD(R, areaName), KV_COL_TEXT, 0, 0},
        {"MMS Code", KV_REP_FIELD(R, mmsCode), KV_COL_TEXT, 0, 0},
        {"Oil Production (BBLS)", KV_REP_FIELD(R, oil), KV_COL_DOUBLE0, 1, 1},
        {"Condensate Production (BBLS)", KV_REP_FIELD(R, condensate), KV_COL_DOUBLE0, 1, 1},
        {"Gas Production (MCF)", KV_REP_FIELD(R, gas), KV_COL_DOUBLE0, 1, 1},
        {"Casinghead Production (MCF)", KV_REP_FIELD(R, casinghead), KV_COL_DOUBLE0, 1, 1},
        {"Water Production (BBLS)", KV_REP_FIELD(R, water), KV_COL_DOUBLE0, 1, 1},
        {"BOE", KV_REP_FIELD(R, boe), KV_COL_DOUBLE0, 1, 1},
        {"Equivalent Gas (MCFE)", KV_REP_FIELD(R, mcfe), KV_COL_DOUBLE0, 1, 1},
        {"Block", KV_REP_FIELD(R, block), KV_COL_INT, 1, 1},
        {"Area Code", KV_REP_FIELD(R, areaCode), KV_COL_TEXT, 0, 0},
    };
    int place = 0;
    for (const Column& c : columns) {
        // every column but the area code is shown, in this order
        const bool shown = std::strcmp(c.title, "Area Code") != 0;
        AddColumn(f, kvrep::Padded(c.title, 30).c_str(), c.offset, c.length, c.type, c.cls, c.just, 100,
                  shown ? ++place : 0);
    }
    f->sortCols[0] = 0;
    f->sortCols[1] = 1;
    kvrep::SetWindowRect(f, 140, 140, 940, 540);
    return true;
}

bool CKvRepDbLprd::V_SetSqlStr(std::string dataset, std::string owner)
{
    BuildSqlStr(" nvl(h.AREACODE,' '),nvl(h.LBNUM,-1),nvl(c.AREANAME,' '),nvl(c.AREA_ABBR,' '),nvl(p.LENUM     ,' '),"
                "nvl(to_char(to_date(PRODDATE,'yyyymm'),'mm/dd/yyyy')  ,' '),nvl(OIL_PROD  ,-1),nvl(CONDN_PROD,-1),"
                "nvl(GWG_PROD  ,-1),nvl(OWG_PROD  ,-1),nvl(WTR_PROD  ,-1)",
                dataset + "_LPRO p," + dataset + "_LEH h," + owner + ".GULF_MEXICO_CONNAM2 c",
                " p.LENUM = h.LENUM AND h.AREACODE = c.STCODE(+) AND ");
    return true;
}

bool CKvRepDbLprd::V_OraSelect(std::string sql)
{
    m_vecFetched.clear();
    m_pDb->Select(sql);
    const int rows = m_pDb->NumberOfRows();
    m_vecFetched.reserve(static_cast<std::size_t>(rows));
    for (int i = 0; i < rows; ++i) {
        if (i % 12 == 0)
            UpDateProgressDialog(Format("Getting Lease Production Data[%d]", i));
        R r{};
        auto cell = [&](int c) { return m_pDb->GetItem(i, c); };
        SetText(r.areaCode, cell(0));
        r.block = ToInt(cell(1));
        SetText(r.areaName, cell(2));
        SetText(r.mmsCode, cell(3));
        SetText(r.leaseNumber, cell(4));
        SetText(r.productionDate, cell(5));
        r.oil = ToDouble(cell(6));
        r.condensate = ToDouble(cell(7));
        r.gas = ToDouble(cell(8));
        r.casinghead = ToDouble(cell(9));
        r.water = ToDouble(cell(10));
        std::strcpy(r.summary, " ");
        r.months = -1;
        m_vecFetched.push_back(r);
    }
    V_BuildReport();
    return true;
}

bool CKvRepDbLprd::V_BuildReport()
{
    const Options& o = m_options;
    std::map<std::string, R> leases, years;
    R total{};
    std::vector<R> rows;
    for (R& r : m_vecFetched) {
        const std::string lease = TrimEnd(r.leaseNumber);
        const std::string date = Trim(r.productionDate);
        const std::string year = date.size() > 6 ? date.substr(6) : "";
        if (o.dateRange) {
            const QDateTime when = kvrep::ProductionDateTime(r.productionDate);
            // a month without a date lies in no period
            if (!when.isValid() || when < o.minDate || when > o.maxDate)
                continue;
        }
        ComputeEquivalents(r, o.factor);
        if (o.month) {
            R row = r;
            std::strcpy(row.summary, " ");
            row.months = -1;
            rows.push_back(row);
        }
        auto sum = [&r](std::map<std::string, R>& table, const std::string& key, const std::string* date) {
            auto it = table.find(key);
            if (it == table.end()) {
                R entry = r;
                entry.months = 1;
                if (date)
                    std::snprintf(entry.productionDate, sizeof entry.productionDate, "%s", date->c_str());
                table.emplace(key, entry);
                return;
            }
            AddQuantities(it->second, r);
            ++it->second.months;
        };
        if (o.lease)
            sum(leases, lease, nullptr);
        if (o.year) {
            const std::string yearDate = "12/30/" + year;
            sum(years, lease + year, &yearDate);
        }
        if (o.report) {
            ++total.months;
            AddQuantities(total, r);
        }
    }
    if (o.lease)
        for (const auto& [key, entry] : leases)
            rows.push_back(Summary(entry, TrimEnd(entry.leaseNumber), " ", "Lease Summary"));
    if (o.year)
        for (const auto& [key, entry] : years)
            rows.push_back(Summary(entry, TrimEnd(entry.leaseNumber), entry.productionDate, "Annual Summary"));
    if (o.report && !m_vecFetched.empty())
        rows.push_back(Summary(total, " ", " ", "Report Sum"));
    for (const R& row : rows) {
        void* record = NewRecord(sizeof(R), kOutOfMemory);
        std::memcpy(record, &row, sizeof row);
        AddRecord(record);
    }
    return true;
}

bool CKvRepDbLprd::V_Configure()
{
    Options& o = m_options;
    CKvLprdConfigDlg dialog(o.month, o.lease, o.year, o.report, o.dateRange, o.factor, o.minDate.date(),
                            o.maxDate.date());
    if (dialog.DoModal() != kvui::IDOK)
        return false;
    o.month = dialog.m_bMonth;
    o.lease = dialog.m_bLease;
    o.year = dialog.m_bYear;
    o.report = dialog.m_bReport;
    o.dateRange = dialog.m_bDateRange;
    o.factor = dialog.m_fFactor;
    o.minDate = kvrep::WithDate(o.minDate, dialog.m_dtMinDate);
    o.maxDate = kvrep::WithDate(o.maxDate, dialog.m_dtMaxDate);
    return true;
}

bool CKvRepDbLprd::V_IsConfigurable()
{
    return true;
}

bool CKvRepDbLprd::V_GetRegistryItems(kvreg::Root root, std::string key)
{
    if (!CKvRepDb::V_GetRegistryItems(root, key))
        return true;
    Options& o = m_options;
    bool all = true;
    const std::pair<const char*, bool*> flags[]
        = {{"bMonth", &o.month}, {"bYear", &o.year}, {"bLease", &o.lease}, {"bReport", &o.report}};
    for (const auto& [name, flag] : flags) {
        int value = 0;
        all = ReadRegistry(m_hKey, name, value) && all;
        *flag = value > 0;
    }
    std::string factor = "6.0";
    all = ReadRegistry(m_hKey, "bFactor", factor) && all;
    o.factor = kvrep::FactorFromRegistry(factor.empty() ? "6.0" : factor);
    int range = 0;
    all = ReadRegistry(m_hKey, "bDateRange", range) && all;
    o.dateRange = range > 0;
    for (const auto& [name, bound] :
         {std::pair<const char*, QDateTime*>{"MinDate", &o.minDate}, {"MaxDate", &o.maxDate}}) {
        std::string text = kvrep::PeriodText(*bound);
        all = ReadRegistry(m_hKey, name, text) && all;
        all = kvrep::ParsePeriod(text, *bound) && all;
    }
    return all;
}

bool CKvRepDbLprd::V_SetRegistryItems(kvreg::Root root, std::string key)
{
    if (!CKvRepDb::V_SetRegistryItems(root, key))
        return true;
    const Options& o = m_options;
    bool all = true;
    for (const auto& [name, flag] : {std::pair<const char*, bool>{"bMonth", o.month},
                                     {"bYear", o.year},
                                     {"bLease", o.lease},
                                     {"bReport", o.report}})
        all = WriteRegistry(m_hKey, name, flag ? 1 : 0) && all;
    all = WriteRegistry(m_hKey, "bFactor", kvrep::FactorRegistryText(o.factor).c_str()) && all;
    all = WriteRegistry(m_hKey, "bDateRange", o.dateRange ? 1 : 0) && all;
    all = WriteRegistry(m_hKey, "MinDate", kvrep::PeriodText(o.minDate).c_str()) && all;
    all = WriteRegistry(m_hKey, "MaxDate", kvrep::PeriodText(o.maxDate).c_str()) && all;
    return all;
}
