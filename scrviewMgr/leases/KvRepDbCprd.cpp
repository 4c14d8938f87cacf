// The company (net) production report kind.
#include "KvRepDbProduction.h"

#include "KvRepDb_p.h"
#include "KvRepLeases_p.h"

#include "KvDbAbsDataMgr.h"
#include "KvRepConfigDlgs.h"
#include "KvRepDbFactory.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <map>
#include <tuple>

KV_REPDB_KIND(CKvRepDbCprd);

namespace {

using R = KvRepCprdRecord;

std::string TrimEnd(const char* text)
{
    std::string s = text;
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
}

// An assignment row: a code other than empty or one blank.
bool IsAssignment(const std::string& assignment)
{
    return !assignment.empty() && assignment != " ";
}

void Blank(R& r)
{
    for (char* text :
         {r.leaseId, r.productionDate, r.assignment, r.status, r.areaCode, r.blockExt, r.areaName, r.mmsCode})
        std::strcpy(text, " ");
}

void AddNet(R& sum, const R& r)
{
    sum.oil += r.oil;
    sum.gas += r.gas;
    sum.water += r.water;
    sum.casinghead += r.casinghead;
    sum.condensate += r.condensate;
    sum.boe += r.boe;
    sum.mcfe += r.mcfe;
}

void ZeroNet(R& r)
{
    r.netAcreage = r.oil = r.gas = r.water = r.casinghead = r.condensate = r.boe = r.mcfe = 0;
}

} // namespace

CKvRepDbCprd::CKvRepDbCprd()
{
    SetRecordSize(sizeof(R));
    m_options.minDate = m_options.maxDate = QDateTime::currentDateTime();
}

bool CKvRepDbCprd::V_SetColFormat(KvDataFmt* f)
{
    AddColumn(f, "Lease Owner", KV_REP_FIELD(R, owner), KV_COL_TEXT, 0, 0, 100, 1);
    AddColumn(f, "Summary Description", KV_REP_FIELD(R, summary), KV_COL_TEXT, 0, 0, 100, 2);
    AddColumn(f, "Net Acreage ", KV_REP_FIELD(R, netAcreage), KV_COL_DOUBLE0, 1, 1, 50, 3);
    AddColumn(f, "Royalty Rate", KV_REP_FIELD(R, royalty), KV_COL_DOUBLE, 1, 1, 50, 4);
    AddColumn(f, "Net Oil (BBLS)", KV_REP_FIELD(R, oil), KV_COL_DOUBLE0, 1, 1, 100, 5);
    AddColumn(f, "Net Gas (MCF)", KV_REP_FIELD(R, gas), KV_COL_DOUBLE0, 1, 1, 100, 6);
    AddColumn(f, "Net Water (BBLS)", KV_REP_FIELD(R, water), KV_COL_DOUBLE0, 1, 1, 100, 7);
    AddColumn(f, "Net Casinghead (MCF)", KV_REP_FIELD(R, casinghead), KV_COL_DOUBLE0, 1, 1, 100, 8);
    AddColumn(f, "Net Condensate (BBLS)", KV_REP_FIELD(R, condensate), KV_COL_DOUBLE0, 1, 1, 100, 9);
    AddColumn(f, "Net BOE", KV_REP_FIELD(R, boe), KV_COL_DOUBLE0, 1, 1, 100, 10);
    AddColumn(f, "Net Equivalent Gas (MCFE)", KV_REP_FIELD(R, mcfe), KV_COL_DOUBLE0, 1, 1, 100, 11);
    AddColumn(f, "Lease Status", KV_REP_FIELD(R, status), KV_COL_TEXT, 0, 0, 100, 12);
    AddColumn(f, "Assignment ", KV_REP_FIELD(R, assignment), KV_COL_TEXT, 0, 0, 50, 13);
    AddColumn(f, "Lease ID", KV_REP_FIELD(R, leaseId), KV_COL_TEXT, 0, 0, 50);
    AddColumn(f, "Production Date", KV_REP_FIELD(R, productionDate), KV_COL_DATE, 2, 0, 100);
    AddColumn(f, "Ownership", KV_REP_FIELD(R, ownership), KV_COL_PERCENT, 1, 1, 50);
    AddColumn(f, "Area Code", KV_REP_FIELD(R, areaCode), KV_COL_TEXT, 0, 0, 50);
    AddColumn(f, "Block", KV_REP_FIELD(R, block), KV_COL_INT, 1, 1, 50);
    AddColumn(f, "Block Extension", KV_REP_FIELD(R, blockExt), KV_COL_TEXT, 0, 0, 50);
    AddColumn(f, "Area Name", KV_REP_FIELD(R, areaName), KV_COL_TEXT, 0, 0, 50);
    AddColumn(f, "MMS Code", KV_REP_FIELD(R, mmsCode), KV_COL_TEXT, 0, 0, 50);
    f->sortCols[0] = 9;
    f->sortAscending[0] = 0;
    kvrep::SetWindowRect(f, 140, 140, 940, 540);
    return true;
}

void CKvRepDbCprd::V_GetSetting(void* settings)
{
    if (settings)
        m_setCompanies = kvrep::SelectedCompanies(*this, settings);
}

bool CKvRepDbCprd::V_SetSqlStr(std::string dataset, std::string owner)
{
    m_strDataset = dataset;
    BuildSqlStr(" nvl(leo.owner  ,' '),\nnvl(leh.lenum  ,' '),\nnvl(leh.stat   ,' '),\nnvl(leh.acr    , -1),\n"
                "nvl(leo.leacres   ,nvl(leh.acr   ,-1)  ),\nnvl(leh.lroyalty, 0),\nnvl(leo.opcent , -1  ),\n"
                "nvl(leo.assignment, ' '), \nnvl(to_char(to_date(lpro.proddate, 'yyyymm'),'mm/dd/yyyy') , ' '),\n"
                "nvl(lpro.oil_prod   ,0  ),\nnvl(lpro.condn_prod ,0  ),\nnvl(lpro.gwg_prod   ,0  ),\n"
                "nvl(lpro.owg_prod   ,0  ),\nnvl(lpro.wtr_prod   ,0  ),\nnvl(leh.areacode    ,' '),\n"
                "nvl(leh.lbnum       ,-1 ),\nnvl(leh.lbext       ,' '),\nnvl(c.areaname      ,' '),\n"
                "nvl(c.area_abbr     ,' ')\n",
                dataset + "_LEH leh, \n" + dataset + "_LEO leo, \n" + dataset + "_LPRO lpro, \n" + owner
                    + ".GULF_MEXICO_CONNAM2 c",
                "  ( leo.ocsnum = leh.lenum and lpro.lenum = leh.lenum and leh.AREACODE = c.STCODE(+)) \nand \n");
    return true;
}

bool CKvRepDbCprd::V_OraSelect(std::string sql)
{
    m_vecFetched.clear();
    m_pDb->Select(sql);
    const int rows = m_pDb->NumberOfRows();
    if (rows == 0)
        return false;
    m_vecFetched.reserve(static_cast<std::size_t>(rows));
    for (int i = 0; i < rows; ++i) {
        UpDateProgressDialog(Format("Getting Lease Production Data[%d]", i));
        auto cell = [&](int c) { return m_pDb->GetItem(i, c); };
        R r{};
        SetText(r.owner, cell(0));
        SetText(r.leaseId, cell(1));
        SetText(r.status, cell(2));
        r.leaseAcreage = ToDouble(cell(3));
        r.netAcreage = ToDouble(cell(4));
        r.royalty = ToDouble(cell(5));
        r.ownership = ToDouble(cell(6));
        SetText(r.assignment, cell(7));
        SetText(r.productionDate, cell(8));
        r.oil = ToDouble(cell(9));
        r.condensate = ToDouble(cell(10));
        r.gas = ToDouble(cell(11));
        r.casinghead = ToDouble(cell(12));
        r.water = ToDouble(cell(13));
        SetText(r.areaCode, cell(14));
        r.block = ToInt(cell(15));
        SetText(r.blockExt, cell(16));
        SetText(r.areaName, cell(17));
        SetText(r.mmsCode, cell(18));
        std::strcpy(r.summary, " ");
        m_vecFetched.push_back(r);
    }
    m_pDb->FreeData();
    V_BuildReport();
    return true;
}

bool CKvRepDbCprd::V_BuildReport()
{
    const Options& o = m_options;
    const double f = o.factor > 0 ? o.factor : 6.0;
    R total{};
    Blank(total);
    std::strcpy(total.owner, " ");
    std::strcpy(total.summary, " Report Total");
    total.ownership = total.royalty = -1;
    total.block = -1;
    total.leaseAcreage = -1;
    std::map<std::string, R> owners;
    std::set<std::string> acreageKeys;
    std::vector<R> rows;
    std::string noPercent;
    for (const R& fetched : m_vecFetched) {
        R r = fetched;
        const std::string owner = TrimEnd(r.owner), lease = TrimEnd(r.leaseId), assignment = TrimEnd(r.assignment);
        if (!o.partners && !m_setCompanies.empty() && !m_setCompanies.count(owner))
            continue;
        if (o.period) {
            const QDateTime when = kvrep::ProductionDateTime(r.productionDate);
            if (!when.isValid() || when < o.minDate || when > o.maxDate)
                continue;
        }
        double share = r.ownership * 0.01;
        // A row without a percent is left out (and named once below); the
        // other rows and the totals are still built.
        if (share < 0) {
            noPercent += (noPercent.empty() ? "" : ", ") + lease;
            continue;
        }
        std::strcpy(r.summary, " ");
        const bool acreageKnown = !kvrep::IsNoValue(r.netAcreage);
        if (acreageKnown)
            r.netAcreage *= share;
        // An assignment holds its acreage of the lease; without a lease
        // acreage to divide by, the percent stands.
        if (IsAssignment(assignment) && acreageKnown && r.leaseAcreage > 0)
            share = r.netAcreage / r.leaseAcreage;
        const double keep = o.royalty ? (100 - r.royalty) * 0.01 : 1.0;
        for (double* value : {&r.oil, &r.gas, &r.casinghead, &r.condensate, &r.water})
            *value = *value * share * keep;
        r.boe = (r.gas + r.casinghead) / f + (r.condensate + r.oil);
        r.mcfe = (r.gas + r.casinghead) + f * (r.condensate + r.oil);
        auto it = owners.find(owner);
        if (it == owners.end()) {
            R entry = total;
            std::snprintf(entry.owner, sizeof entry.owner, "%s", r.owner);
            ZeroNet(entry);
            std::strcpy(entry.assignment, " ");
            it = owners.emplace(owner, entry).first;
        }
        AddNet(it->second, r);
        if (acreageKnown && acreageKeys.insert(owner + lease + assignment).second) {
            it->second.netAcreage += r.netAcreage;
            total.netAcreage += r.netAcreage;
        }
        AddNet(total, r);
        if (o.detail)
            rows.push_back(r);
    }
    if (!noPercent.empty())
        ShowMessage(noPercent + "No OPCENT specified, Please report Korvane Inc.");
    if (o.company)
        for (auto& [name, entry] : owners) {
            Blank(entry);
            std::strcpy(entry.summary, " Total");
            entry.block = -1;
            entry.ownership = entry.royalty = -1;
            rows.push_back(entry);
        }
    if (o.report)
        rows.push_back(total);
    for (const R& row : rows) {
        void* record = NewRecord(sizeof(R), "Can't allocate memory, close some applications, try again.");
        std::memcpy(record, &row, sizeof row);
        AddRecord(record);
    }
    return noPercent.empty();
}

bool CKvRepDbCprd::V_Configure()
{
    const Options before = m_options;
    std::vector<bool> flags = {m_options.detail,  m_options.company,  m_options.report,
                               m_options.royalty, m_options.partners, m_options.period};
    std::vector<QDate> dates = {m_options.minDate.date(), m_options.maxDate.date()};
    float factor = m_options.factor;
    while (true) {
        CKvLProdCfgDlg dialog(&flags, &dates, &factor);
        if (dialog.DoModal() != kvui::IDOK) {
            // Cancel after a refused OK: the options of before the dialog.
            m_options = before;
            return false;
        }
        Options& o = m_options;
        o.detail = flags.at(0);
        o.company = flags.at(1);
        o.report = flags.at(2);
        o.royalty = flags.at(3);
        o.partners = flags.at(4);
        o.period = flags.at(5);
        o.factor = factor;
        o.minDate = kvrep::WithDate(before.minDate, dates.at(0));
        o.maxDate = kvrep::WithDate(before.maxDate, dates.at(1));
        if (o.detail || o.company || o.report || o.royalty || o.partners)
            return true;
        ShowMessage("Must select at least one option");
    }
}

bool CKvRepDbCprd::V_IsConfigurable()
{
    return true;
}

bool CKvRepDbCprd::V_GetRegistryItems(kvreg::Root root, std::string key)
{
    if (!CKvRepDb::V_GetRegistryItems(root, key))
        return true;
    Options& o = m_options;
    bool all = true;
    // the values a missing one is written as
    const std::tuple<const char*, bool*, int> flags[] = {{"bDetail", &o.detail, 0},
                                                         {"bCompany", &o.company, 1},
                                                         {"bReport", &o.report, 1},
                                                         {"bRoyalty", &o.royalty, 1},
                                                         {"bPartner", &o.partners, 1}};
    for (const auto& [name, flag, missing] : flags) {
        int value = missing;
        all = ReadRegistry(m_hKey, name, value) && all;
        *flag = value > 0;
    }
    std::string factor = "6.0";
    all = ReadRegistry(m_hKey, "fConvRatio", factor) && all;
    o.factor = kvrep::FactorFromRegistry(factor.empty() ? "6.0" : factor);
    int period = 0;
    all = ReadRegistry(m_hKey, "bDateStamp", period) && all;
    o.period = period > 0;
    if (!all)
        return false;
    for (const auto& [name, bound] :
         {std::pair<const char*, QDateTime*>{"MinDate", &o.minDate}, {"MaxDate", &o.maxDate}}) {
        std::string text = kvrep::PeriodText(*bound);
        all = ReadRegistry(m_hKey, name, text) && all;
        all = kvrep::ParsePeriod(text, *bound) && all;
    }
    return all;
}

bool CKvRepDbCprd::V_SetRegistryItems(kvreg::Root root, std::string key)
{
    if (!CKvRepDb::V_SetRegistryItems(root, key))
        return true;
    const Options& o = m_options;
    bool all = true;
    for (const auto& [name, flag] : {std::pair<const char*, bool>{"bDetail", o.detail},
                                     {"bCompany", o.company},
                                     {"bReport", o.report},
                                     {"bRoyalty", o.royalty}})
        all = WriteRegistry(m_hKey, name, flag ? 1 : 0) && all;
    all = WriteRegistry(m_hKey, "fConvRatio", kvrep::FactorRegistryText(o.factor).c_str()) && all;
    all = WriteRegistry(m_hKey, "bPartner", o.partners ? 1 : 0) && all;
    all = WriteRegistry(m_hKey, "bDateStamp", o.period ? 1 : 0) && all;
    all = WriteRegistry(m_hKey, "MinDate", kvrep::PeriodText(o.minDate).c_str()) && all;
    all = WriteRegistry(m_hKey, "MaxDate", kvrep::PeriodText(o.maxDate).c_str()) && all;
    return all;
}
