// The open block report kind and its option dialog.
#include "KvRepDbOpenBlock.h"

#include "KvRepDialog_p.h"
#include "KvRepLeases_p.h"

#include "KvDbAbsDataMgr.h"
#include "KvLog.h"
#include "KvRepDbFactory.h"
#include "RapidBar.h"
#include "ora_ident.h"

#include <cstdlib>
#include <cstring>

KV_REPDB_KIND(CKvRepDbOpenBlock);

namespace {

using R = KvRepOpenBlockRecord;

const kvui::DialogResource kOpenBlockCfg = {
    CKvOpenBlockConfigDlg::IDD,
    "Open Block Configuration",
    "MS Sans Serif",
    8,
    186,
    70,
    kvui::st::ModalFrame | kvui::st::SysMenu,
    {
        {kvui::IDC_STATIC, kvui::Kind::GroupBox, "Data", 7, 7, 172, 32, 0},
        {CKvOpenBlockConfigDlg::IDC_INCLUDE_EAST, kvui::Kind::CheckBox, "Show All Eastern Gulf Blocks", 17, 20, 150, 10,
         0},
        {kvui::IDOK, kvui::Kind::Button, "OK", 36, 48, 50, 14, kvui::st::Default},
        {kvui::IDCANCEL, kvui::Kind::Button, "Cancel", 100, 48, 50, 14, 0},
    },
};
KV_REP_DIALOG_RESOURCE(kOpenBlockCfg);

// Runs one side query on a connection of its own.
template <class Rows> void SideQuery(const std::string& sql, Rows rows)
{
    CKvDbAbsDataMgr db(KV_CONNECT_ORACLE);
    db.Connect();
    db.Select(sql);
    rows(db);
    db.Disconnect();
    db.FreeData();
}

} // namespace

// ---------------------------------------------------------------------------
// Options dialog

CKvOpenBlockConfigDlg::CKvOpenBlockConfigDlg(bool includeEast, QWidget* parent)
    : CKvRepDialog(IDD, parent)
    , m_bIncludeEast(includeEast)
{
}

bool CKvOpenBlockConfigDlg::OnInitDialog()
{
    CheckDlgButton(IDC_INCLUDE_EAST, m_bIncludeEast);
    return true;
}

void CKvOpenBlockConfigDlg::OnOK()
{
    m_bIncludeEast = IsDlgButtonChecked(IDC_INCLUDE_EAST);
    EndDialog(kvui::IDOK);
}

// ---------------------------------------------------------------------------
// The kind

CKvRepDbOpenBlock::CKvRepDbOpenBlock()
{
    SetRecordSize(sizeof(R));
}

bool CKvRepDbOpenBlock::V_SetColFormat(KvDataFmt* f)
{
    AddColumn(f, "Lease Number", KV_REP_FIELD(R, leaseNumber), KV_COL_TEXT, 0, 0, 100, 1);
    AddColumn(f, "Area Name", KV_REP_FIELD(R, areaName), KV_COL_TEXT, 0, 0, 150, 2);
    AddColumn(f, "MMS Code", KV_REP_FIELD(R, mmsCode), KV_COL_TEXT, 0, 0, 150, 3);
    // six bytes of the area code's nine: the codes are five characters
    AddColumn(f, "Area Code", static_cast<int>(offsetof(R, areaCode)), 6, KV_COL_TEXT, 0, 0, 150, 4);
    AddColumn(f, "Block", KV_REP_FIELD(R, block), KV_COL_INT, 1, 1, 50, 5);
    AddColumn(f, "Block Ext.", KV_REP_FIELD(R, blockExt), KV_COL_TEXT, 0, 0, 50, 6);
    AddColumn(f, "Status", KV_REP_FIELD(R, status), KV_COL_TEXT, 0, 0, 100, 7);
    AddColumn(f, "Description", KV_REP_FIELD(R, description), KV_COL_TEXT, 0, 0, 100, 8);
    AddColumn(f, "Termination Date", KV_REP_FIELD(R, terminationDate), KV_COL_DATE, 2, 1, 100, 9);
    f->sortCols[0] = 3;
    f->sortCols[1] = 4;
    kvrep::SetWindowRect(f, 100, 100, 800, 600);
    return true;
}

bool CKvRepDbOpenBlock::V_SetSqlStr(std::string dataset, std::string owner)
{
    m_strOwner = owner;
    BuildSqlStr(" nvl(upper(plotflg),' '),\nnvl(b.areaname,' '),\nnvl(b.AREA_ABBR,' '),\nnvl(b.stcode,  ' '),\n"
                "nvl(lbnum, -1),\nnvl(lbext,   ' '),\nupper(lenum     ),\nnvl(upper(stat),' '),\n"
                "nvl(to_char(tdate,'mm/dd/yyyy'),' ')",
                dataset + "_LEH a," + owner + ".GULF_MEXICO_CONNAM2 b", " (b.STCODE(+)  = a.AREACODE) AND  ");
    m_strIdSql = "select refnum from TAMBRIN.tam2000_rpt_refnums where report_id = 'L2' and MACHINE_ID = "
        + kvora::QuoteLiteral(Db_GetComputerID());
    return true;
}

bool CKvRepDbOpenBlock::V_OraSelect(std::string sql)
{
    m_vecFetched.clear();
    m_pDb->Select(sql);
    const int rows = m_pDb->NumberOfRows();
    for (int i = 0; i < rows; ++i) {
        auto cell = [&](int c) { return m_pDb->GetItem(i, c); };
        R r{};
        SetText(r.plotFlag, cell(0));
        if (std::strcmp(r.plotFlag, "Y") == 0) {
            SetText(r.areaName, cell(1));
            SetText(r.mmsCode, cell(2));
            SetText(r.areaCode, cell(3));
            r.block = ToInt(cell(4));
            SetText(r.blockExt, cell(5));
            SetText(r.leaseNumber, cell(6));
            SetText(r.status, cell(7));
            SetText(r.terminationDate, cell(8));
            SetText(r.description,
                    std::strcmp(r.status, "NBL") == 0 ? "Partial Never Been Leased Block" : "Open Block");
            m_vecFetched.push_back(r);
        }
        UpDateProgressDialog(Format("Getting Inactive Lease and Partial NBL[%d]", i));
    }
    AddFullNblBlocks();
    V_BuildReport();
    return true;
}

void CKvRepDbOpenBlock::LoadAreas()
{
    if (!kvora::IsPlainIdentifier(m_strOwner)) {
        CKvLog::Output("Open blocks: \"" + m_strOwner + "\" names no table owner", KVLOG_SYSTEM);
        return;
    }
    SideQuery("select stcode, areaname, area_abbr from " + m_strOwner + ".gulf_mexico_connam2",
              [this](CKvDbAbsDataMgr& db) {
                  for (int i = 0; i < db.NumberOfRows(); ++i) {
                      m_mapAreaName.emplace(db.GetItem(i, 0), db.GetItem(i, 1));
                      m_mapMmsCode.emplace(db.GetItem(i, 0), db.GetItem(i, 2));
                      UpDateProgressDialog(Format("Getting Areaname and MMScode Map[%d]", i));
                  }
              });
}

void CKvRepDbOpenBlock::AddFullNblBlocks()
{
    LoadAreas();
    SideQuery(m_strIdSql, [this](CKvDbAbsDataMgr& db) {
        for (int i = 0; i < db.NumberOfRows(); ++i) {
            const std::string id = db.GetItem(i, 0);
            const std::size_t first = id.find('#', 1);
            const std::size_t second = first == std::string::npos ? first : id.find('#', first + 1);
            const std::size_t third = second == std::string::npos ? second : id.find('#', second + 1);
            if (third == std::string::npos) {
                ShowMessage("The data is not correct.\nPlease contact Korvane, Inc.");
                continue;
            }
            R r{};
            const std::string area = id.substr(1, first - 1);
            SetText(r.areaCode, area.c_str());
            r.block = std::atoi(id.substr(first + 1, second - first - 1).c_str());
            SetText(r.blockExt, id.substr(second + 1, third - second - 1).c_str());
            SetText(r.areaName, m_mapAreaName[area].c_str());
            SetText(r.mmsCode, m_mapMmsCode[area].c_str());
            SetText(r.leaseNumber, " ");
            SetText(r.status, "Full NBL");
            SetText(r.description, "Full Never Been Leased Block");
            SetText(r.terminationDate, " ");
            m_vecFetched.push_back(r);
            UpDateProgressDialog(Format("Getting Full NBL[%d]", i));
        }
    });
}

bool CKvRepDbOpenBlock::V_BuildReport()
{
    for (const R& r : m_vecFetched) {
        if (!m_bIncludeEast && IsInEasternGulf(r.areaCode))
            continue;
        void* record = NewRecord(sizeof(R), kvrep::kLeaseOutOfMemory);
        std::memcpy(record, &r, sizeof r);
        AddRecord(record);
    }
    return true;
}

bool CKvRepDbOpenBlock::V_Configure()
{
    CKvOpenBlockConfigDlg dialog(m_bIncludeEast);
    if (dialog.DoModal() != kvui::IDOK)
        return false;
    m_bIncludeEast = dialog.GetIncludeEast();
    return true;
}

bool CKvRepDbOpenBlock::V_IsConfigurable()
{
    // The window offers the option dialog (the kind said no, which left the
    // dialog unreachable).
    return true;
}

bool CKvRepDbOpenBlock::V_GetRegistryItems(kvreg::Root root, std::string key)
{
    if (!CKvRepDb::V_GetRegistryItems(root, key))
        return true;
    int value = 1;
    const bool read = ReadRegistry(m_hKey, "bIncludeEast", value);
    m_bIncludeEast = value > 0;
    return read;
}

bool CKvRepDbOpenBlock::V_SetRegistryItems(kvreg::Root root, std::string key)
{
    if (!CKvRepDb::V_SetRegistryItems(root, key))
        return true;
    return WriteRegistry(m_hKey, "bIncludeEast", m_bIncludeEast ? 1 : 0);
}
