// Formatted reports on the report server: the address of a request and
// where it is shown (returned, the desktop's browser or a screen-report
// window); the id-list request of the field and unit builders; the quoted
// area and block list; the stored where-clause of a workstation.
#include "KvGenericReportBuilder.h"
#include "KvReportUrl.h"
#include "KvReportWindow.h"

#include "KvDbAbsDataMgr.h"
#include "KvDbDatasetSet.h"
#include "KvDbInfo.h"
#include "KvException.h"
#include "KvLog.h"
#include "KvNavKey.h"
#include "KvRepShell.h"
#include "KvReportRequests.h"
#include "kvmsgbox.h"
#include "ora_ident.h"
#include "scrview.h"

#include <algorithm>
#include <map>

namespace {

constexpr size_t kScreenTextLimit = 2000;

void Tell(const std::string& text)
{
    KvShowMessage(text.c_str(), "", KV_MB_OK);
}

bool MentionsTempTable(const std::string& text)
{
    return kvora::ToUpperAscii(text).find("TAM2000_RPT_REFNUMS") != std::string::npos;
}

void ReplaceAll(std::string& text, const std::string& from, const std::string& to)
{
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

} // namespace

std::string CKvGenericReportBuilder::V_RunOracleReport(const std::string& name, const std::string& params,
                                                       const std::string& reportId, bool useParams,
                                                       const std::string& extra, bool paramForm, bool open,
                                                       bool shell)
{
    return RunOracleReportWith(OracleReportOptions(), name, params, reportId, useParams, extra, paramForm, open,
                               shell);
}

std::string CKvGenericReportBuilder::RunOracleReportWith(const OracleReportOptions& options, const std::string& name,
                                                         const std::string& params, const std::string& reportId,
                                                         bool useParams, const std::string& extra, bool paramForm,
                                                         bool open, bool shell)
{
    std::string text = params;
    if (!useParams) {
        if (m_bTempTableFailed || NumberOfItemsInTempTableExceedsLimit(reportId))
            return std::string();
        text = params + S_TempTableSubSelect(reportId) + extra + "\" ";
    } else if (m_bTempTableFailed && MentionsTempTable(text)) {
        return std::string();
    }
    if (!S_HasServerName()) {
        Tell(NO_SERVER_MESSAGE);
        return std::string();
    }
    kvrpturl::Request request;
    request.server = S_GetServerName();
    request.report = name;
    // the user and service only: the server asks for the password itself,
    // so that no address, history or log ever holds it
    request.logon = S_GetUserName() + "@" + S_GetConnectString();
    request.pdf = options.forcePdf || V_GetSelectedFormat() == "PDF Report";
    request.recursiveLoad = options.recursiveLoad;
    request.paramForm = paramForm;
    request.params = kvrpturl::CleanParams(text);
    const std::string address = kvrpturl::Address(request);
    kvrpt::Recorder* recorder = kvrpt::GetRecorder();
    kvrpt::FormattedReport record{name, params, address, kvrpt::Shown::Returned, std::string(),
                                  options.windowName, options.reportKey, options.caption};
    if (!open) {
        CKvLog::Output("Report address: " + S_MaskPassword(address), KVLOG_SYSTEM);
        if (recorder)
            recorder->formatted.push_back(record);
        return address;
    }
    const std::string opened = kvrpturl::OpenedAddress(address);
    record.url = opened;
    if (shell) {
        CKvLog::Output("Report in the browser: " + S_MaskPassword(opened), KVLOG_SYSTEM);
        record.shown = kvrpt::Shown::Browser;
        if (recorder)
            recorder->formatted.push_back(record);
        else if (!kvrepshell::Open(opened))
            Tell("The desktop has no program to open the report:\n" + opened);
        return std::string();
    }
    if (opened.size() > kScreenTextLimit) {
        Tell(TOO_MANY_MESSAGE);
        return std::string();
    }
    record.shown = kvrpt::Shown::Screen;
    if (!options.dataset.empty())
        record.datasets = options.dataset;
    else if (GetLayer() != L_ALL_LAYERS)
        record.datasets = S_GetDataset(GetLayer(), true, 0, -1);
    CKvLog::Output("Report in a window: " + S_MaskPassword(opened), KVLOG_SYSTEM);
    if (recorder) {
        recorder->formatted.push_back(record);
        return std::string();
    }
    std::vector<char> caption = kvrptwin::Buffer(options.caption);
    ScreenRptGetdataAndCreate("oracle_rpt", S_GetUserName().c_str(), S_GetPassword().c_str(),
                              S_GetConnectString().c_str(), record.datasets.c_str(), opened.c_str(),
                              kvrptwin::MainWindowHandle(), options.windowName.c_str(), options.reportKey.c_str(),
                              caption.data());
    return std::string();
}

std::string CKvGenericReportBuilder::AppendKeyIds(const std::vector<CKvNavKey>& keys, std::string text, bool quote)
{
    constexpr size_t kKeyTextLimit = 1800;
    for (size_t i = 0; i < keys.size(); ++i) {
        text += (quote ? kvora::QuoteLiteral(keys[i].GetID()) : keys[i].GetID()) + ",";
        if (text.size() > kKeyTextLimit && i + 1 < keys.size()) {
            Tell("Only able to display first " + std::to_string(i + 1) + " items due to size limitation");
            break;
        }
    }
    return text;
}

std::string CKvGenericReportBuilder::S_QuoteForReport(const std::string& value)
{
    return kvora::QuoteLiteral(value);
}

std::string CKvGenericReportBuilder::S_QualifiedDataset(const std::string& dataset)
{
    const std::string owner = S_GetOwner();
    return owner + "." + (kvora::IsPlainIdentifier(owner) && kvora::IsPlainIdentifier(dataset) ? dataset : NO_DATASET);
}

bool CKvGenericReportBuilder::S_ParseAreaCodes(const std::string& text, std::vector<std::string>& codes)
{
    codes.clear();
    size_t at = 0;
    const auto skipBlanks = [&] {
        while (at < text.size() && text[at] == ' ')
            ++at;
    };
    skipBlanks();
    const bool list = at < text.size() && text[at] == '(';
    if (list)
        ++at;
    while (true) {
        skipBlanks();
        if (at >= text.size() || text[at] != '\'')
            break;
        std::string code;
        bool closed = false;
        for (++at; at < text.size(); ++at) {
            if (text[at] != '\'') {
                code += text[at];
            } else if (at + 1 < text.size() && text[at + 1] == '\'') {
                code += '\'';
                ++at;
            } else {
                closed = true;
                ++at;
                break;
            }
        }
        if (!closed)
            break;
        codes.push_back(code);
        skipBlanks();
        if (list && at < text.size() && text[at] == ',') {
            ++at;
            continue;
        }
        if (list && at < text.size() && text[at] == ')') {
            ++at;
            skipBlanks();
            if (at == text.size())
                return true;
        }
        if (!list && at == text.size())
            return true;
        break;
    }
    codes.clear();
    return false;
}

bool CKvGenericReportBuilder::S_IsQuotedAreaText(const std::string& text)
{
    std::vector<std::string> codes;
    return S_ParseAreaCodes(text, codes);
}

bool CKvGenericReportBuilder::RunOracleReport(std::string ids, std::string summaryReport, std::string singleReport,
                                              std::string column, std::string reportId)
{
    std::string text = "p_dataset=" + S_GetDataset(GetLayer(), true, 0, 0) + " p_clause=";
    std::string report = singleReport;
    if (ids.find('~') != std::string::npos) {
        text += column + " IN (" + ids + ")";
        report = summaryReport;
    } else if (ids.find('*') != std::string::npos) {
        ReplaceAll(ids, "*", "!!");
        text += column + " LIKE " + ids + " ";
    } else {
        text += column + " IN (" + ids + ")";
    }
    V_RunOracleReport(report, text, reportId, true, std::string(), false, true, false);
    return true;
}

bool CKvGenericReportBuilder::BuildMultiABEString(const std::vector<std::string>& areas,
                                                  const std::vector<std::string>& blocks, std::string& out,
                                                  bool translate)
{
    if (areas.empty() || blocks.empty() || areas.size() != blocks.size()) {
        Tell("No record from this report.");
        return false;
    }
    std::map<std::string, std::string> abbreviations;
    if (translate) {
        try {
            const std::string owner = S_GetOwner();
            const std::string dataset = CKvDbDatasetSet::S_GetGlobalDataset();
            if (!kvora::IsPlainIdentifier(owner) || !kvora::IsPlainIdentifier(dataset))
                throw CKvException(KV_EXC_DB_ERROR, __FILE__, __LINE__,
                                   "The area table " + owner + "." + dataset + "_CONNAM2 is not a plain name.");
            CKvDbAbsDataMgr db(KV_CONNECT_ORACLE);
            db.Connect();
            const int rows = db.Select(" select distinct stcode, area_abbr from " + owner + "." + dataset +
                                       "_CONNAM2 ");
            for (int r = 0; r < rows; ++r)
                abbreviations[db.GetItem(r, 0)] = db.GetItem(r, 1);
            db.FreeData();
            db.Disconnect();
        } catch (const CKvException& e) {
            Tell(e.GetErrorMessage(true, true));
            return false;
        }
    }
    for (size_t i = 0; i < areas.size(); ++i) {
        std::string area = areas[i];
        if (translate) {
            const auto found = abbreviations.find(area);
            area = found == abbreviations.end() ? std::string() : found->second;
        }
        if (i > 0)
            out += ", ";
        out += kvora::QuoteLiteral(area + blocks[i]);
    }
    return true;
}

void CKvGenericReportBuilder::InsertClauseToTempTbl(const std::string& machine, const std::string& clause)
{
    try {
        CKvDbAbsDataMgr db(KV_CONNECT_ORACLE);
        db.Connect();
        db.BeginTransaction();
        db.Delete("delete from ZV9I_WHERE where machine_ID = " + kvora::QuoteLiteral(machine));
        db.Insert("insert into ZV9I_WHERE values (" + kvora::QuoteLiteral(machine) + "," +
                  kvora::QuoteLiteral(clause) + ")");
        db.EndTransaction(true);
        db.FreeData();
        db.Disconnect();
    } catch (const CKvException& e) {
        Tell(e.GetErrorMessage(false, false));
    }
}
