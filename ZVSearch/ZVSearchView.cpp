// The search view: the embedded dialog, Run, datasets, Full Lease options
// and the colour-fill lease map.
#include "ZVSearchView.h"

#include "KvDbAbsDataMgr.h"
#include "KvException.h"
#include "KvGenericReportBuilder.h"
#include "KvGuiSelectABESuperCtrl.h"
#include "KvGuiSelectDlg.h"
#include "KvLog.h"
#include "KvOrderDlg.h"
#include "KvQueryBuilder.h"
#include "KvSettings.h"
#include "KvWellReportBuilder.h"
#include "ZVSearchDoc.h"
#include "ZVSearchLibs.h"
#include "kvmessagebox.h"
#include "kvmsgbox.h"
#include "kvwaitcursor.h"
#include "ora_ident.h"

#include <QCheckBox>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdlib>

namespace kvzvsearch {

bool PlainClauseAllowed(int layer, const std::string& format)
{
    switch (layer) {
    case L_WELLS:
    case L_FIELDS:
    case L_BIDS:
    case L_SCOUT:
    case L_SANDS:
    case L_RESERVOIRS:
    case L_PLAYS:
    case L_POOLS:
        return true;
    case L_LEASES:
        return format == "List Report" || format == "Color Fill Lease Map";
    default:
        return false;
    }
}

std::string ReportClause(int layer, bool plain, const std::string& table, const std::string& where)
{
    if (!plain)
        return std::string();
    if (layer == L_WELLS)
        return where;
    return table + " where rownum != 0 " + where;
}

std::string LeaseMapStatement(const std::string& leaseTable, const std::string& areaTable, const std::string& clause,
                              const std::string& machineId)
{
    std::string selection;
    if (!clause.empty())
        selection = " in (select lenum FROM " + clause + ")";
    else
        selection = " IN (SELECT refnum FROM TAMBRIN.tam2000_rpt_refnums WHERE MACHINE_ID = " +
                    kvora::QuoteLiteral(machineId) + " AND REPORT_ID = 'LE')";
    return "SELECT DISTINCT c.stcode, lbnum, lbext, lenum, sdate, baseproj, refnum, opn, "
           "NVL(TO_CHAR(edate,'MM/DD/YYYY'),' '), areaname, stat, "
           "NVL(leflag, '0') ,NVL(UPPER(plotflg),'N'), NVL(to_char(tdate, 'MM/DD/YYYY'), ' ') FROM " +
           leaseTable + ", " + areaTable + " WHERE l.areacode = c.stcode AND lenum " + selection +
           " ORDER BY stcode, lbnum, lbext, sdate desc";
}

std::string SelectedCountStatement(bool plain, const std::string& table, const std::string& where,
                                   const std::string& owner, const std::string& machineId, const std::string& reportId)
{
    if (plain)
        return "select count(*) from " + table + " where rownum != 0 " + where;
    if (!kvora::IsPlainIdentifier(owner))
        return std::string();
    return "select count(*) from " + owner + ".tam2000_rpt_refnums where machine_id = " +
           kvora::QuoteLiteral(machineId) + " and report_id = " + kvora::QuoteLiteral(reportId);
}

bool NoBidFlag(CKvSettings* settings)
{
    if (!settings)
        return false;
    std::vector<std::string> fields, statuses;
    const std::string prefix = CZVSearchDoc::PREFIX;
    settings->GetVecString(prefix + "\\USED_FIELDS", fields);
    settings->GetVecString(prefix + "\\LEASE_STATUS", statuses);
    return std::find(fields.begin(), fields.end(), "LEASE_STATUS") != fields.end() &&
           std::find(statuses.begin(), statuses.end(), "NBL") != statuses.end();
}

} // namespace kvzvsearch

CZVSearchView::CZVSearchView(CZVSearchDoc* document, QWidget* parent)
    : QWidget(parent)
    , m_pDocument(document)
    , m_pOrder(std::make_unique<COrderDlg>(nullptr))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pPlace = new QScrollArea(this);
    m_pPlace->setObjectName(QStringLiteral("15801"));
    m_pPlace->setWidgetResizable(false);
    layout->addWidget(m_pPlace);
}

CZVSearchView::~CZVSearchView()
{
    // the dialog is the scroll area's widget: taken back before it goes
    if (m_pPlace && m_pDialog && m_pPlace->widget() == m_pDialog.get())
        m_pPlace->takeWidget();
}

CKvGenericReportBuilder* CZVSearchView::GetReportBuilder() const
{
    if (m_pDocument && m_pReportBuilder)
        m_pDocument->UseForReports();
    return m_pReportBuilder.get();
}

void CZVSearchView::OnInitialUpdate()
{
    if (!m_pDocument)
        return;
    int layer = -1;
    m_pDialog.reset(m_pDocument->CreateDialogs(layer, nullptr));
    m_eLayer = static_cast<E_Layer>(layer);
    m_pReportBuilder.reset(m_pDocument->CreateReportBuilder(layer));
    if (m_eLayer == CZVSearchDoc::S_GetMatchLayer() && m_pDialog) {
        DisplayView();
        m_pDocument->SetTitle(m_pDialog->GetWinTitle());
    }
}

void CZVSearchView::OnActivateView()
{
    if (!m_bActivated && m_pDialog)
        DisplayView();
    m_bActivated = true;
}

void CZVSearchView::DisplayView()
{
    if (!m_pDialog || m_bShown)
        return;
    m_bShown = true;
    m_pPlace->setWidget(m_pDialog.get());
    m_pDialog->show();
    m_pDialog->setFocus();
    m_pDialog->OnActivateDlg();
}

void CZVSearchView::SetDataset(std::string dataset)
{
    if (!m_pDialog)
        return;
    E_Layer layer;
    switch (static_cast<int>(m_pDialog->GetDatasetIND())) {
    case 0: layer = L_LEASES; break;
    case 3: layer = L_WELLS; break;
    case 4: layer = L_PIPELINES; break;
    case 5: layer = L_PLATFORMS; break;
    case 6: layer = L_PROSPECTS; break;
    case 11: layer = L_BIDS; break;
    case 21: layer = L_FIELDS; break;
    case 22: layer = L_APDS; break;
    case 23: layer = L_PLANS; break;
    case 37: layer = L_SCOUT; break;
    default: return;
    }
    if (layer == L_FIELDS)
        for (E_Layer base : {L_RESERVOIRS, L_POOLS, L_PLAYS, L_SANDS})
            CKvGenericReportBuilder::S_SetDataset(base, dataset);
    m_pDialog->V_SetDataset(dataset);
    CKvGenericReportBuilder::S_SetDataset(layer, dataset);
}

bool CZVSearchView::SaidNothingSelected(long selected) const
{
    if (selected != 0 || !m_pDialog)
        return false;
    // and what of the area and block typed the tables do not hold
    std::string text = kvzvsearch::NOTHING_MATCHED;
    for (CKvGuiSelectSuperCtrl* control : m_pDialog->GetSuperCtrls())
        if (auto* area = dynamic_cast<CKvGuiSelectABESuperCtrl*>(control); area && area->IsOn())
            if (const std::string unknown = area->UnknownAreaOrBlock(); !unknown.empty()) {
                text += "\n" + unknown;
                break;
            }
    KvShowMessage(text.c_str(), nullptr, KV_MB_OK | KV_MB_ICONINFORMATION);
    return true;
}

bool CZVSearchView::RunQuery(bool plainAllowed, std::string& clause, long* selected)
{
    clause.clear();
    if (selected)
        *selected = -1;
    std::unique_ptr<CKvQueryBuilder> builder;
    try {
        builder.reset(m_pDocument->CreateQueryBuilder(m_pDialog.get(), m_eLayer));
    } catch (const CKvException& e) {
        // the builder's logon failed; the user's Cancel of its wait is no error
        const std::string message = e.GetErrorMessage(false, false);
        if (e.IsCancel())
            CKvLog::Output(kvui::CancelledLine("The search: " + message), KVLOG_SYSTEM, true);
        else
            KvShowMessage(message.c_str(), nullptr, KV_MB_OK | KV_MB_ICONWARNING);
        return false;
    }
    if (!builder)
        return false;
    kvui::WaitCursor wait;
    const bool plain = builder->ExecuteQuery(plainAllowed);
    // a failed query has been reported: its clause or ids are no result
    // (the ids of an earlier run may still be in the temporary table)
    if (builder->HadQueryError())
        return false;
    clause = kvzvsearch::ReportClause(m_eLayer, plainAllowed && plain, builder->GetStrTable(), builder->GetStrWhere());
    if (selected)
        *selected = CountSelected(kvzvsearch::SelectedCountStatement(
            plainAllowed && plain, builder->GetStrTable(), builder->GetStrWhere(), m_pDialog->GetOwnerName(),
            CKvGenericReportBuilder::S_GetComputerID(), CZVSearchDoc::S_ReportIdOf(m_eLayer)));
    return true;
}

long CZVSearchView::CountSelected(const std::string& statement)
{
    if (statement.empty())
        return -1;
    CKvDbAbsDataMgr db(KV_CONNECT_ORACLE);
    long count = -1;
    try {
        db.Connect();
        if (db.Select(statement) > 0)
            if (const char* value = db.GetItem(0, 0))
                count = std::atol(value);
        db.FreeData();
        db.Disconnect();
    } catch (const CKvException&) {
        // an uncounted selection runs its report as before
        if (db.IsConnected())
            db.Disconnect();
    }
    return count;
}

void CZVSearchView::OnButtonRun()
{
    m_bLastReported = false;
    if (!m_pDialog || !GetReportBuilder() || !m_pDocument)
        return;
    m_pDialog->V_SaveData();
    const std::string format = m_pReportBuilder->V_GetSelectedFormat();
    if (!m_pDialog->V_IsAnyQualifierFilled()) {
        if (format == "List Report") {
            if (KvShowMessage("This report will generate a large amount of data. \nDo you want to continue?", nullptr,
                              KV_MB_YESNO | KV_MB_ICONQUESTION) != KV_IDYES)
                return;
        } else {
            KvShowMessage("Cannot generate formatted report for this many items. \nPlease choose the list report "
                          "option if a report of this size is needed.",
                          nullptr, KV_MB_OK);
            return;
        }
    }
    std::string clause;
    long selected = -1;
    if (!RunQuery(kvzvsearch::PlainClauseAllowed(m_eLayer, format), clause, &selected))
        return;
    m_strLastClause = clause;
    // Departs from running the report whatever was selected: a selection of
    // nothing is said so here, where its report window would only say
    // "Nothing selected. Please select at least one record."
    if (SaidNothingSelected(selected))
        return;
    if (format == "Full Lease Report") {
        std::string flags;
        bool none = true;
        if (kvzvsearch::mapgfx::GuiGetCheckboxStat(101, flags, none) && !none)
            m_pReportBuilder->SetConfString(flags);
    }
    if (auto* wells = dynamic_cast<CKvWellReportBuilder*>(m_pReportBuilder.get())) {
        auto ticked = [this](int id) {
            auto* box = m_pDialog->Item<QCheckBox>(id);
            return box && box->checkState() == Qt::Checked;
        };
        if (m_eLayer == L_WELLS || m_eLayer == L_SCOUT) {
            wells->SetOrderDlg(m_pOrder.get());
            wells->SetShowSub(ticked(18136));
        }
        if (m_eLayer == L_WELLS)
            wells->SetShowBlank(ticked(18137));
        if (m_eLayer == L_SCOUT)
            wells->SetShowBHL(ticked(18203));
    }
    m_bLastReported = true;
    if (!m_pReportBuilder->V_RunReport(clause) && format == "Color Fill Lease Map")
        RunLeaseMap(clause);
}

void CZVSearchView::RunLeaseMap(const std::string& clause)
{
    if (!GetReportBuilder() || !m_pDocument)
        return;
    CKvSettings* s = m_pReportBuilder->GetSettings();
    int colour = 0, textColour = 0;
    std::string title;
    std::vector<std::string> leases;
    if (s) {
        s->GetInteger("COLOR", colour);
        s->GetInteger("COLOR_TEXT", textColour);
        s->GetString("DESCRIPTION", title);
        s->GetVecString(std::string(CZVSearchDoc::PREFIX) + "\\OCS_NUMBER", leases);
    }
    const std::string leaseSet = CKvGenericReportBuilder::S_GetDataset(L_LEASES, true, 0, 0);
    const std::string owner = CKvGenericReportBuilder::S_GetOwner();
    // the names go into the statement: only plain owner.dataset names
    const std::size_t dot = leaseSet.find('.');
    if (dot == std::string::npos || !kvora::IsPlainIdentifier(leaseSet.substr(0, dot)) ||
        !kvora::IsPlainIdentifier(leaseSet.substr(dot + 1)) || !kvora::IsPlainIdentifier(owner)) {
        KvShowMessage(("The lease dataset \"" + leaseSet + "\" cannot be used for a lease map.").c_str(), nullptr,
                      KV_MB_OK);
        return;
    }
    const std::string leaseTable = leaseSet + "_LEH l";
    // the id the workspace's query builders write their rows under
    const std::string statement = kvzvsearch::LeaseMapStatement(leaseTable, owner + ".GULF_MEXICO_CONNAM2 c", clause,
                                                                 CKvGenericReportBuilder::S_GetComputerID());
    const bool noBid = kvzvsearch::NoBidFlag(s);
    m_pDocument->GetAndWriteDataset();
    kvzvsearch::mapgfx::DoMultiPostLeaseMap(CKvGenericReportBuilder::S_GetUserName(),
                                            CKvGenericReportBuilder::S_GetPassword(),
                                            CKvGenericReportBuilder::S_GetConnectString(), 99, "", owner, statement,
                                            colour, textColour, title, leases, noBid);
}

void CZVSearchView::OnButtonClear()
{
    if (m_pDialog)
        m_pDialog->V_ClearData();
}

void CZVSearchView::OnButtonConf()
{
    std::string flags, chosen;
    bool none = true;
    if (!kvzvsearch::mapgfx::GuiGetCheckboxStat(101, flags, none))
        return;
    if (kvzvsearch::OpenSettingsDialog(flags, 1, chosen))
        kvzvsearch::mapgfx::GuiSetCheckboxStat(101, chosen.c_str());
    int written = 0;
    kvzvsearch::mapgfx::GuiSaveSettingsToFile(1, written);
}

void CZVSearchView::OnViewZvOrderby()
{
    m_pOrder->DoModal();
}
