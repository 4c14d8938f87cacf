// The well production report: the fetch keeps the month rows; the shown
// rows are built from them (sums, BOE, averages, period).
#include "KvRepDbWprd.h"

#include "KvDbAbsDataMgr.h"
#include "KvRepColumns.h"
#include "KvRepConfigDlgs.h"
#include "KvRepDbFactory.h"
#include "kvdialog.h"
#include "ora_ident.h"

#include <QLocale>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

KV_REPDB_KIND(CKvRepDbWprd);

namespace {

const char* const kOutOfMemory = "Memeroy error! Close some applications, try again.";

// A stored -1 is "no value": it adds nothing to a sum, and a sum of no
// values stays -1.
double Plus(double sum, double value)
{
    if (value == -1.0)
        return sum;
    return sum == -1.0 ? value : sum + value;
}

int Plus(int sum, int value)
{
    if (value == -1)
        return sum;
    return sum == -1 ? value : sum + value;
}

// A daily average: 0 over no days, none (-1) for a missing volume or days.
double Average(double volume, int days)
{
    if (days == 0)
        return 0.0;
    if (days < 0 || volume == -1.0)
        return -1.0;
    return volume / days;
}

// oil + gas / factor, or gas + oil * factor: a missing part adds nothing.
double Equivalent(double primary, double other, double toPrimary)
{
    if (primary == -1.0 && other == -1.0)
        return -1.0;
    return (primary == -1.0 ? 0.0 : primary) + (other == -1.0 ? 0.0 : other * toPrimary);
}

std::string TrimRight(std::string text)
{
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

#define F(member) KV_REP_FIELD(KvRepWprdRecord, member)
const std::vector<KvRepColumn> kColumns = {
    {"Well Identifier", 0, "PRDHDR.WELL_ID     ", "' '", KV_COL_TEXT, F(wellId), 100, 1},
    {"Summary Description", -1, nullptr, nullptr, KV_COL_TEXT, F(summary), 100, 2},
    {"Completion Name", 1, "DIZI_NAME   ", "' '", KV_COL_TEXT, F(diziName), 100, 3},
    {"Production Date", 2, "to_char(to_date(decode(PROD_DATE,-1,NULL,PROD_DATE),'yyyymm'),'mm/dd/yyyy') ", "' ' ",
     KV_COL_DATE, F(prodDate), 100, 4, 2, 1},
    {"Days On Production", 3, "DAYS_PROD   ", "-1  ", KV_COL_INT, F(days), 100, 5},
    {"Product Code", 4, "PROD_CODE   ", "' '", KV_COL_TEXT, F(prodCode), 50, 6},
    {"Oil Production (BBLS)", 5, "MON_OPROD   ", "-1  ", KV_COL_DOUBLE0, F(oil), 100, 7},
    {"Gas Production (MCF)", 6, "MON_GPROD   ", "-1  ", KV_COL_DOUBLE0, F(gas), 100, 8},
    {"Water Production (BBLS)", 7, "MON_WPROD   ", "-1  ", KV_COL_DOUBLE0, F(water), 100, 9},
    {"BOE", -1, nullptr, nullptr, KV_COL_DOUBLE0, F(boe), 100, 10},
    {"Equivalent Gas (MCFE)", -1, nullptr, nullptr, KV_COL_DOUBLE0, F(mcfe), 100, 11},
    {"Well Status Code", 8, "WELL_STAT   ", "' '", KV_COL_TEXT, F(wellStat), 100, 12},
    {"Injection Volume", 9, "INJECT_VOL  ", "-1  ", KV_COL_DOUBLE, F(injection), 100, 13},
    {"Production Interval Code", 10, "INTERVALCD  ", "' '", KV_COL_TEXT, F(intervalCode), 50, 14},
    {"Sorting Information", -1, nullptr, nullptr, KV_COL_TEXT, F(sortInfo), 50, 15},
    {"Average Daily Oil Production (BBLS)", -1, nullptr, nullptr, KV_COL_DOUBLE0, F(avgOil), 100, 16},
    {"Average Daily Gas Production (MCF)", -1, nullptr, nullptr, KV_COL_DOUBLE0, F(avgGas), 100, 17},
    {"Average Daily Water Production (BBLS)", -1, nullptr, nullptr, KV_COL_DOUBLE0, F(avgWater), 100, 18},
    {"Average Daily BOE", -1, nullptr, nullptr, KV_COL_DOUBLE0, F(avgBoe), 100, 19},
    {"Average Daily Equivalent Gas (MCFE)", -1, nullptr, nullptr, KV_COL_DOUBLE0, F(avgMcfe), 100, 20},
    {"Dataset", -1, nullptr, nullptr, KV_COL_TEXT, F(dataset), 150, 0},
};
#undef F

// Dates in the registry: the date in the user's short format.
std::string DateText(const QDateTime& when)
{
    return QLocale::system().toString(when.date(), QLocale::ShortFormat).toStdString();
}

QDateTime ParseDate(const std::string& text)
{
    QDate date = QLocale::system().toDate(QString::fromStdString(text), QLocale::ShortFormat);
    if (!date.isValid())
        date = QDate::fromString(QString::fromStdString(text), Qt::ISODate);
    return date.isValid() ? QDateTime(date, QTime(0, 0)) : QDateTime();
}

void SetSummary(KvRepWprdRecord& r, const char* summary, const std::string& sort)
{
    kvrepwell::CopyText(r.summary, sizeof r.summary, summary);
    kvrepwell::CopyText(r.sortInfo, sizeof r.sortInfo, sort.c_str());
}

void Blank(char* field, std::size_t size)
{
    kvrepwell::CopyText(field, size, " ");
}

// The daily averages of a row or a sum row.
void SetAverages(KvRepWprdRecord& r)
{
    r.avgOil = Average(r.oil, r.days);
    r.avgGas = Average(r.gas, r.days);
    r.avgWater = Average(r.water, r.days);
    r.avgBoe = Average(r.boe, r.days);
    r.avgMcfe = Average(r.mcfe, r.days);
}

void AddInto(KvRepWprdRecord& sum, const KvRepWprdRecord& row)
{
    sum.days = Plus(sum.days, row.days);
    sum.oil = Plus(sum.oil, row.oil);
    sum.gas = Plus(sum.gas, row.gas);
    sum.water = Plus(sum.water, row.water);
    sum.injection = Plus(sum.injection, row.injection);
    sum.boe = Plus(sum.boe, row.boe);
    sum.mcfe = Plus(sum.mcfe, row.mcfe);
}

} // namespace

CKvRepDbWprd::CKvRepDbWprd()
    : m_dtMinDate(QDateTime::currentDateTime()), m_dtMaxDate(QDateTime::currentDateTime())
{
    SetRecordSize(sizeof(KvRepWprdRecord));
}

CKvRepDbWprd::~CKvRepDbWprd()
{
    V_ResetData();
}

bool CKvRepDbWprd::V_IsConfigurable()
{
    return true;
}

bool CKvRepDbWprd::V_ResetData()
{
    for (KvRepWprdRecord* r : m_vecRows)
        std::free(r);
    m_vecRows.clear();
    return true;
}

void CKvRepDbWprd::V_SetDatasetLists(std::string datasetString)
{
    CKvRepDbWellDsList::V_SetDatasetLists(std::move(datasetString));
    RequireDetailList();
}

bool CKvRepDbWprd::V_SetColFormat(KvDataFmt* format)
{
    kvrepwell::DefineColumns(format, {kColumns.begin(), kColumns.end() - 1}, 25);
    kvrepwell::DefineColumns(format, {kColumns.back()}, 17);
    kvrepwell::SetWindowAndSort(format, 140, 140, 940, 540, {0, 14});
    return true;
}

std::string CKvRepDbWprd::MakeYearMonth(const std::string& date)
{
    const std::size_t first = date.find('/');
    if (first == std::string::npos)
        return date;
    return date.substr(date.rfind('/') + 1) + date.substr(0, first);
}

QDateTime CKvRepDbWprd::MakeProdDateTime(const std::string& date)
{
    const std::size_t first = date.find('/');
    const std::size_t second = first == std::string::npos ? first : date.find('/', first + 1);
    if (second == std::string::npos)
        return QDateTime();
    const int month = std::atoi(date.substr(0, first).c_str());
    const int day = std::atoi(date.substr(first + 1, second - first - 1).c_str());
    const int year = std::atoi(date.substr(second + 1).c_str());
    return QDateTime(QDate(year, month, day), QTime(18, 0));
}

std::string CKvRepDbWprd::BuildDetailSql(std::string dataset, std::string wellId)
{
    std::vector<KvRepColumn> cells = kColumns;
    cells.push_back({nullptr, 11, "' '", nullptr, KV_COL_TEXT, 0, 0, 0, 0});
    return "select " + kvrepwell::SelectItems(cells, ",\n") + " from \n" + dataset + "_WPRO_HDR PRDHDR,\n" + dataset +
           "_WPRO_DAT PRDDAT\n" + " where \n" + "PRDHDR.REFNUM = PRDDAT.REFNUM AND WELL_ID = " +
           kvora::QuoteLiteral(wellId);
}

CKvRepDbWprd::Codes CKvRepDbWprd::MakeCodes(const std::vector<std::pair<std::string, std::string>>& monthAndName,
                                            char prefix)
{
    std::vector<std::pair<std::string, std::string>> entries; // first month, name
    for (const auto& entry : monthAndName) {
        const std::string& month = entry.first;
        const std::string& name = entry.second;
        auto it = std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e.second == name; });
        if (it == entries.end())
            entries.emplace_back(month, name);
        else if (month < it->first)
            it->first = month;
    }
    std::sort(entries.begin(), entries.end());
    Codes codes;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        char code[32];
        std::snprintf(code, sizeof code, "%c%02d", prefix, static_cast<int>(i));
        codes[entries[i].second] = code;
    }
    return codes;
}

bool CKvRepDbWprd::V_GetDetailData(std::string wellId, std::string dataset)
{
    CKvDbAbsDataMgr* db = DetailDb();
    db->Select(BuildDetailSql(dataset, wellId));
    const int n = db->NumberOfRows();
    std::vector<std::pair<std::string, std::string>> completions, intervals;
    for (int r = 0; r < n; ++r) {
        const std::string month = MakeYearMonth(db->GetItem(r, 2));
        completions.emplace_back(month, db->GetItem(r, 1));
        intervals.emplace_back(month, db->GetItem(r, 10));
    }
    const std::string fetchedId = n > 0 ? db->GetItem(0, 0) : wellId;
    Codes& completionCodes = m_mapCompletionCodes[fetchedId] = MakeCodes(completions, 'C');
    Codes& intervalCodes = m_mapIntervalCodes[fetchedId] = MakeCodes(intervals, 'I');
    const std::string name = GetDatasetWithoutOwner(dataset);
    for (int r = 0; r < n; ++r) {
        auto* row = static_cast<KvRepWprdRecord*>(NewRecord(sizeof(KvRepWprdRecord), kOutOfMemory));
        m_vecRows.push_back(row);
        kvrepwell::FillRecord(row, kColumns, *db, r);
        row->avgOil = Average(row->oil, row->days);
        row->avgGas = Average(row->gas, row->days);
        row->avgWater = Average(row->water, row->days);
        const std::string sort = "_" + completionCodes[row->diziName] + "_" + "_" + intervalCodes[row->intervalCode] +
                                 "_" + MakeYearMonth(row->prodDate);
        kvrepwell::CopyText(row->sortInfo, sizeof row->sortInfo, sort.c_str());
        if (name.size() > 19)
            ShowMessage(kvrepwell::RunTimeError("scrviewMgr\\KvRepDbWprd", 232));
        SetText(row->dataset, name.c_str());
        if (r % 13 == 0)
            UpDateProgressDialog(Format("Getting Well Production Data[%d]", r / 13));
    }
    return n > 0;
}

// ---------------------------------------------------------------------------
// The shown rows

bool CKvRepDbWprd::V_BuildReport()
{
    const auto copy = [](const KvRepWprdRecord& from) {
        auto* r = static_cast<KvRepWprdRecord*>(NewRecord(sizeof(KvRepWprdRecord), kOutOfMemory));
        *r = from;
        return r;
    };
    std::map<std::string, KvRepWprdRecord> wells, completions, intervals, years;
    KvRepWprdRecord report{};
    // A group row is a copy of the group's first row, the later rows added.
    const auto group = [](std::map<std::string, KvRepWprdRecord>& table, const std::string& key,
                          const KvRepWprdRecord& row) {
        auto [it, fresh] = table.try_emplace(key, row);
        if (!fresh)
            AddInto(it->second, row);
        return std::make_pair(&it->second, fresh);
    };
    for (KvRepWprdRecord* row : m_vecRows) {
        const std::string well = TrimRight(row->wellId);
        const std::string completion = kvrepwell::Trim(row->diziName);
        const std::string interval = kvrepwell::Trim(row->intervalCode);
        const std::string date = TrimRight(row->prodDate);
        const std::string year = date.size() > 6 ? date.substr(6) : "";
        if (m_bDateRange) {
            const QDateTime moment = MakeProdDateTime(row->prodDate);
            // A month without a date lies in no period.
            if (!moment.isValid() || !(m_dtMinDate <= moment && moment <= m_dtMaxDate))
                continue;
        }
        row->boe = Equivalent(row->oil, row->gas, 1.0 / m_fFactor);
        row->mcfe = Equivalent(row->gas, row->oil, m_fFactor);
        row->avgBoe = Average(row->boe, row->days);
        row->avgMcfe = Average(row->mcfe, row->days);
        if (m_bMonth) {
            KvRepWprdRecord* month = copy(*row);
            Blank(month->summary, sizeof month->summary);
            AddRecord(month);
        }
        if (m_bWell)
            group(wells, well, *row);
        if (m_bCompletion)
            group(completions, well + completion, *row);
        if (m_bInterval)
            group(intervals, well + completion + interval, *row);
        if (m_bYear) {
            const auto [annual, fresh] = group(years, well + year, *row);
            if (fresh)
                kvrepwell::CopyText(annual->prodDate, sizeof annual->prodDate, ("12/30/" + year).c_str());
        }
        if (m_bReport) {
            report.days = Plus(report.days, row->days);
            report.oil = Plus(report.oil, row->oil);
            report.gas = Plus(report.gas, row->gas);
            report.water = Plus(report.water, row->water);
            report.injection = Plus(report.injection, row->injection);
            report.boe = Plus(report.boe, row->boe);
            report.mcfe = Plus(report.mcfe, row->mcfe);
        }
    }
    const auto code = [](std::map<std::string, Codes>& codes, const KvRepWprdRecord& r, const char* name) {
        return codes[r.wellId][name];
    };
    const auto output = [&](KvRepWprdRecord& r, const char* summary, const std::string& sort) {
        const std::string well = TrimRight(r.wellId);
        kvrepwell::CopyText(r.wellId, sizeof r.wellId, well.c_str());
        Blank(r.prodCode, sizeof r.prodCode);
        Blank(r.wellStat, sizeof r.wellStat);
        SetSummary(r, summary, sort);
        SetAverages(r);
        AddRecord(copy(r));
    };
    for (auto& [key, r] : wells) {
        Blank(r.prodDate, sizeof r.prodDate);
        Blank(r.diziName, sizeof r.diziName);
        Blank(r.intervalCode, sizeof r.intervalCode);
        output(r, "Well total", "Well Total");
    }
    for (auto& [key, r] : completions) {
        const std::string sort = "_" + code(m_mapCompletionCodes, r, r.diziName) + "_" + "Total";
        Blank(r.prodDate, sizeof r.prodDate);
        Blank(r.intervalCode, sizeof r.intervalCode);
        output(r, "Completion Sum", sort);
    }
    for (auto& [key, r] : intervals) {
        const std::string sort = "_" + code(m_mapCompletionCodes, r, r.diziName) + "_" + "_" +
                                 code(m_mapIntervalCodes, r, r.intervalCode) + "_" + "Total";
        Blank(r.prodDate, sizeof r.prodDate);
        output(r, "Interval Sum", sort);
    }
    for (auto& [key, r] : years) {
        const std::string date = TrimRight(r.prodDate);
        Blank(r.diziName, sizeof r.diziName);
        Blank(r.intervalCode, sizeof r.intervalCode);
        output(r, "Annual Sum", "Well Annual_" + (date.size() > 6 ? date.substr(6) : "") + "12");
    }
    if (m_bReport) {
        for (auto* field : {report.wellId, report.prodDate, report.diziName, report.prodCode, report.wellStat,
                            report.intervalCode, report.sortInfo, report.dataset})
            kvrepwell::CopyText(field, 2, " ");
        kvrepwell::CopyText(report.summary, sizeof report.summary, "Report Sum");
        SetAverages(report);
        AddRecord(copy(report));
    }
    return true;
}

// ---------------------------------------------------------------------------
// Options

bool CKvRepDbWprd::V_GetRegistryItems(kvreg::Root root, std::string key)
{
    if (!CKvRepDb::V_GetRegistryItems(root, std::move(key)))
        return true;
    bool ok = true;
    for (const auto& [name, option] : {std::pair<const char*, bool*>{"bMonth", &m_bMonth},
                                       {"bCompletion", &m_bCompletion},
                                       {"bInterval", &m_bInterval},
                                       {"bYear", &m_bYear},
                                       {"bWell", &m_bWell},
                                       {"bReport", &m_bReport}}) {
        int value = 0;
        ok = ReadRegistry(m_hKey, name, value) && ok;
        *option = value > 0;
    }
    std::string factor = "6.0";
    ok = ReadRegistry(m_hKey, "bFactor", factor) && ok;
    m_fFactor = static_cast<float>(std::atof(factor.empty() ? "6.0" : factor.c_str()));
    // A factor that is not positive would divide by zero (or turn the
    // signs): the default instead.
    if (!(m_fFactor > 0.0f))
        m_fFactor = 6.0f;
    int range = 0;
    ok = ReadRegistry(m_hKey, "bDateRange", range) && ok;
    m_bDateRange = range > 0;
    for (QDateTime* date : {&m_dtMinDate, &m_dtMaxDate}) {
        std::string text = DateText(*date);
        ok = ReadRegistry(m_hKey, date == &m_dtMinDate ? "MinDate" : "MaxDate", text) && ok;
        if (ok) {
            const QDateTime parsed = ParseDate(text);
            ok = parsed.isValid();
            if (ok)
                *date = parsed;
        }
    }
    m_hKey.open = false;
    return ok;
}

bool CKvRepDbWprd::V_SetRegistryItems(kvreg::Root root, std::string key)
{
    if (!CKvRepDb::V_SetRegistryItems(root, std::move(key)))
        return false;
    for (const auto& [name, option] : {std::pair<const char*, bool>{"bMonth", m_bMonth},
                                       {"bYear", m_bYear},
                                       {"bCompletion", m_bCompletion},
                                       {"bInterval", m_bInterval},
                                       {"bWell", m_bWell},
                                       {"bReport", m_bReport}})
        WriteRegistry(m_hKey, name, option ? 1 : 0);
    char factor[64];
    std::snprintf(factor, sizeof factor, "%.4f", static_cast<double>(m_fFactor));
    WriteRegistry(m_hKey, "bFactor", factor);
    WriteRegistry(m_hKey, "bDateRange", m_bDateRange ? 1 : 0);
    WriteRegistry(m_hKey, "MinDate", DateText(m_dtMinDate).c_str());
    WriteRegistry(m_hKey, "MaxDate", DateText(m_dtMaxDate).c_str());
    m_hKey.open = false;
    return false;
}

bool CKvRepDbWprd::V_Configure()
{
    CKvWprdConfigDlg dialog(m_bMonth, m_bCompletion, m_bInterval, m_bYear, m_bWell, m_bReport, m_bDateRange, m_fFactor,
                            m_dtMinDate.date(), m_dtMaxDate.date());
    if (dialog.DoModal() != kvui::IDOK)
        return false;
    m_bMonth = dialog.m_bMonth;
    m_bCompletion = dialog.m_bCompletion;
    m_bInterval = dialog.m_bInterval;
    m_bYear = dialog.m_bYear;
    m_bWell = dialog.m_bWell;
    m_bReport = dialog.m_bReport;
    m_bDateRange = dialog.m_bDateRange;
    m_fFactor = dialog.m_fFactor;
    // The pickers give the day; the time of day of the bounds stays.
    m_dtMinDate.setDate(dialog.m_dtMinDate);
    m_dtMaxDate.setDate(dialog.m_dtMaxDate);
    return true;
}
