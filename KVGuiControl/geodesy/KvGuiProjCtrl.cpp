// The projection picker on a dialog's combo: the built-in entries, the
// entry of another code, "More..." through the chooser, and the
// process-wide code descriptions of the zone-code table.
#include "KvGuiProjCtrl.h"

#include "KvDbAbsDataMgr.h"
#include "KvDbDatasetSet.h"
#include "KvException.h"
#include "kvmsgbox.h"
#include "ora_ident.h"

#include <QComboBox>

#include <cstdlib>

std::map<int, std::string> CKvGuiProjCtrl::m_tMapDesc;
bool CKvGuiProjCtrl::m_bMapDescHasData = false;

namespace {

CKvGuiProjCtrl::ChooserHook s_chooserHook = nullptr;

struct Builtin
{
    const char* text;
    int code;
};
const Builtin kBuiltins[] = {{"1   Texas South Central", 1}, {"2   Texas South", 2}, {"3   Louisiana South", 3},
                             {"114 UTM", 114}, {"115 UTM", 115}, {"116 UTM", 116}, {"117 UTM", 117}};

bool IsUtm(int code)
{
    return code >= 100 && code < 5000;
}

std::string ZoneTable()
{
    return CKvDbDatasetSet::S_GetGlobalOwner() + ".gulf_mexico_zone_code";
}

} // namespace

void CKvGuiProjCtrl::S_SetChooserHook(ChooserHook hook)
{
    s_chooserHook = hook;
}

bool CKvGuiProjCtrl::S_ReadDescriptions()
{
    return m_bMapDescHasData || BuildCodeDescMap();
}

bool CKvGuiProjCtrl::BuildCodeDescMap()
{
    m_bMapDescHasData = true;
    const std::string table = ZoneTable();
    if (!kvora::IsPlainIdentifier(table, true))
        return true;
    CKvDbAbsDataMgr db(KV_CONNECT_ORACLE);
    try {
        db.Connect();
        const int rows = db.Select("select zone_code, description, category from " + table + " order by zone_code");
        for (int r = 0; r < rows; ++r) {
            const std::string code = db.GetItem(r, 0);
            const std::string category = db.GetItem(r, 2);
            const std::string description = category != "utm_spheroids"
                                                ? "Zone : " + code + ": " + db.GetItem(r, 1)
                                                : std::string(db.GetItem(r, 1));
            m_tMapDesc.emplace(std::atoi(code.c_str()), description);
        }
        db.FreeData();
        const int planes = db.Select("select 'Zone: ' || to_char(-1*state_plane_code) || ': ' || description, "
                                     "state_plane_code from " + table +
                                     " where state_plane_code is not null order by description");
        for (int r = 0; r < planes; ++r)
            m_tMapDesc.emplace(-std::atoi(db.GetItem(r, 1)), db.GetItem(r, 0));
        db.Disconnect();
        db.FreeData();
    } catch (const CKvException& e) {
        KvShowMessage(e.GetErrorMessage(true, true).c_str(), "", KV_MB_OK);
        if (e.IsCancel()) {
            m_tMapDesc.clear();
            m_bMapDescHasData = false;
            return false;
        }
    }
    return true;
}

std::string CKvGuiProjCtrl::S_GetProjDesc(int code)
{
    S_ReadDescriptions();
    std::string text = m_tMapDesc[code];
    if (IsUtm(code) && code % 100 != 99)
        text = "Zone: " + std::to_string(code % 100) + ": " + m_tMapDesc[code - code % 100];
    return text;
}

std::string CKvGuiProjCtrl::S_EntryText(int code)
{
    if (IsUtm(code))
        return std::to_string(code) + (code % 100 == 99 ? " Straight Mercator" : " UTM");
    return m_tMapDesc[code];
}

QComboBox* CKvGuiProjCtrl::Combo()
{
    m_pCombo = m_pParent ? m_pParent->Item<QComboBox>(m_nComboId) : nullptr;
    return m_pCombo;
}

void CKvGuiProjCtrl::Initialize(kvui::KvDialog* dialog, int comboId, int projection, int utmZone, bool rectSpec,
                                double rectLat, double rectLon)
{
    S_ReadDescriptions();
    m_pParent = dialog;
    m_nComboId = comboId;
    m_nProjection = projection;
    m_nInitialProjection = projection;
    m_nUTMZone = utmZone;
    m_bRectSpec = rectSpec;
    m_dRectSpecLat = rectLat;
    m_dRectSpecLon = rectLon;
    m_nExtraProjection = NO_PROJECTION;
    if (QComboBox* combo = Combo()) {
        combo->clear();
        for (const Builtin& b : kBuiltins)
            combo->addItem(QString::fromUtf8(b.text));
        combo->addItem("More...");
        combo->setCurrentIndex(-1);
    }
    if (projection != NO_PROJECTION)
        SetProjection(projection);
}

void CKvGuiProjCtrl::SetProjection(int code)
{
    QComboBox* combo = Combo();
    if (!combo)
        return;
    for (int i = 0; i < MORE_INDEX; ++i) {
        if (kBuiltins[i].code == code) {
            combo->setCurrentIndex(i);
            return;
        }
    }
    if (combo->count() > EXTRA_INDEX)
        combo->removeItem(EXTRA_INDEX);
    m_nExtraProjection = code;
    combo->addItem(QString::fromStdString(S_EntryText(code)));
    combo->setCurrentIndex(EXTRA_INDEX);
}

int CKvGuiProjCtrl::GetProjection()
{
    QComboBox* combo = Combo();
    const int index = combo ? combo->currentIndex() : -1;
    if (index >= 0 && index < MORE_INDEX) {
        m_nProjection = kBuiltins[index].code;
    } else if (index == MORE_INDEX) {
        GetMoreProjection();
        if (m_nProjection != NO_PROJECTION)
            SetProjection(m_nProjection);
    } else {
        m_nProjection = m_nExtraProjection;
        if (m_nProjection != NO_PROJECTION)
            SetProjection(m_nProjection);
    }
    return m_nProjection;
}

void CKvGuiProjCtrl::GetMoreProjection()
{
    QComboBox* combo = Combo();
    const std::string text = combo ? combo->currentText().toStdString() : std::string();
    const int start = std::atoi(text.substr(0, 4).c_str());
    ChooserAnswer answer;
    bool accepted = false;
    if (s_chooserHook) {
        accepted = s_chooserHook(start, answer);
    } else {
        CKvGuiProjSel chooser(start, nullptr);
        chooser.SetRectSpec(m_bRectSpec);
        chooser.SetRectSpecLat(m_dRectSpecLat);
        chooser.SetRectSpecLon(m_dRectSpecLon);
        accepted = chooser.DoModal() == kvui::IDOK;
        answer = {chooser.m_nProjection, chooser.GetUTMZone(), chooser.GetRectSpec(), chooser.GetRectSpecLat(),
                  chooser.GetRectSpecLon()};
    }
    if (!accepted) {
        m_nProjection = m_nExtraProjection = m_nInitialProjection;
        return;
    }
    const int code = answer.projection;
    m_nProjection = m_nExtraProjection = code;
    if (code > 99 && code < 5000) {
        if (answer.utmZone == 99 && m_bXYBounded) {
            KvShowMessage("Invalid Entry!\n Straight Mercator is not valid for an XY-bounded map!\n", "", KV_MB_OK);
            m_nProjection = m_nExtraProjection = m_nInitialProjection;
            return;
        }
        m_nUTMZone = answer.utmZone;
        if (answer.utmZone == 99) {
            m_bRectSpec = answer.rectSpec;
            m_dRectSpecLat = answer.rectLat;
            m_dRectSpecLon = answer.rectLon;
        }
    }
}
