// The permit-to-drill sheet's "Text Locations" page.
#include "KvGuiAPDTextLocPg.h"

#include "KvColorButton.h"
#include "KvGuiLineButtons.h"
#include "KvGuiAttributeCtrl.h"
#include "KvGuiKeyMoves_p.h"
#include "KvGuiMoreTextOptDlg.h"
#include "KvGuiOperatorOptDlg.h"
#include "KvGuiSheetPages_p.h"
#include "KvProjectInfo.h"
#include "KvSettingKeys.h"
#include "KvSettings.h"
#include "NumEdit.h"

#include <QListWidget>

using namespace kvui;

namespace {

using Page = CKvGuiAPDTextLocPg;

// The ids whose notifications the binder takes.
bool IsBinderControl(int id)
{
    return (id >= Page::IDC_AVAILABLE && id <= Page::IDC_MOVE_DOWN) || id == Page::IDC_TEXT_HEIGHT ||
           id == Page::IDC_TEXT_HEIGHT_SPIN || id == Page::IDC_TEXT_OFFSET || id == Page::IDC_TEXT_OFFSET_SPIN ||
           id == Page::IDC_TEXT_COLOR || id == Page::IDC_TEXT_WEIGHT;
}

constexpr kvsheet::TextLocIds kTextLocIds = kvsheet::TextLocIdsOf<Page>();

} // namespace

const DialogResource& CKvGuiAPDTextLocPg::Resource()
{
    static const DialogResource r = [] {
        DialogResource d{IDD, "Text Locations", "MS Sans Serif", 8, 330, 230, 0,
                         kvsheet::TextLocListRows(kTextLocIds, 120)};
        d.controls.insert(d.controls.end(), {
            {IDC_STATIC, Kind::Static, "Text Height (In.)", 10, 166, 70, 8, 0},
            {IDC_TEXT_HEIGHT, Kind::Edit, "", 85, 164, 40, 12, st::AutoHScroll},
            {IDC_TEXT_HEIGHT_SPIN, Kind::UpDown, "", 125, 164, 10, 12, 0},
            {IDC_TEXT_OFFSET_LABEL, Kind::Static, "Text Offset (In.)", 10, 184, 70, 8, 0},
            {IDC_TEXT_OFFSET, Kind::Edit, "", 85, 182, 40, 12, st::AutoHScroll},
            {IDC_TEXT_OFFSET_SPIN, Kind::UpDown, "", 125, 182, 10, 12, 0},
            {IDC_STATIC, Kind::Static, "Color", 150, 166, 28, 8, 0},
            {IDC_TEXT_COLOR, Kind::Button, "FULCLRBTN", 180, 164, 38, 12, 0},
            {IDC_TEXT_WEIGHT_LABEL, Kind::Static, "Weight", 150, 184, 28, 8, 0},
            {IDC_TEXT_WEIGHT, Kind::Button, "WIDTHBTN", 180, 182, 38, 12, 0},
            {IDC_MORE_OPTIONS, Kind::Button, "More Options", 240, 164, 80, 14, 0},
            {IDC_APPLY_CUSTOM_OFFSET, Kind::CheckBox, "Apply Saved Custom Offset", 10, 206, 150, 10, 0},
        });
        return d;
    }();
    return r;
}

CKvGuiAPDTextLocPg::CKvGuiAPDTextLocPg(CKvProjectInfo* info)
    : CKvGuiAPDTextLocPg(Resource())
{
    m_pProjInfo = info;
}

CKvGuiAPDTextLocPg::CKvGuiAPDTextLocPg(const DialogResource& resource)
    : CKvGuiPropertyPage(resource)
{
    OnCommand(IDC_MORE_OPTIONS, [this] { OnMoreOptions(); });
}

CKvGuiAPDTextLocPg::~CKvGuiAPDTextLocPg() = default;

bool CKvGuiAPDTextLocPg::IsGIS() const
{
    return m_pProjInfo && m_pProjInfo->GetIsGIS();
}

bool CKvGuiAPDTextLocPg::OnInitDialog()
{
    kvsheet::BindTextLocList(m_textLoc, *this, kTextLocIds);

    auto* color = new CKvGuiBasicColorButton;
    color->SetDlgType(DLG_BASIC_COLOR);
    color->SetEventType(EVT_POPUP);
    color->AutoLoad(IDC_TEXT_COLOR, this);
    color->SetChange(8);
    m_textLoc.AddCColorButton(color, KVS_TEXT_COLOR);
    m_textLoc.SetCColorDefault(KVS_TEXT_COLOR, 8);

    auto* weight = new CKvGuiLineWidthButton;
    weight->SetDlgType(DLG_LINE_WIDTH);
    weight->AutoLoad(IDC_TEXT_WEIGHT, this);
    weight->SetChange(0);
    m_textLoc.AddCColorButton(weight, KVS_TEXT_WEIGHT);
    m_textLoc.SetCColorDefault(KVS_TEXT_WEIGHT, 0);

    const struct { CNumEdit** edit; int editId; CNumSpinCtrl** spin; int spinId; double low; const std::string& key;
                   double initial; } numbers[] = {
        {&m_pHeightEdit, IDC_TEXT_HEIGHT, &m_pHeightSpin, IDC_TEXT_HEIGHT_SPIN, 0.01, KVS_TEXT_HEIGHT, 0.025},
        {&m_pOffsetEdit, IDC_TEXT_OFFSET, &m_pOffsetSpin, IDC_TEXT_OFFSET_SPIN, 0.0, KVS_TEXT_OFFSET, 0.01},
    };
    for (const auto& n : numbers) {
        *n.edit = new CNumEdit;
        Place(n.editId, *n.edit);
        *n.spin = new CNumSpinCtrl;
        Place(n.spinId, *n.spin);
        (*n.spin)->SetBuddy(*n.edit);
        (*n.spin)->SetRange(n.low, 1.0);
        (*n.spin)->SetDelta(0.01);
        m_textLoc.AddUpDownCtrl(*n.spin, n.key);
        m_textLoc.SetSpinDefault(n.key, n.initial);
    }

    m_textLoc.SetSettings(GetSettings());
    m_textLoc.SetPrefix(GetPost());
    m_bBound = true;
    return CKvGuiPropertyPage::OnInitDialog();
}

void CKvGuiAPDTextLocPg::V_RefreshData()
{
    CKvSettings* settings = GetSettings();
    if (!m_bBound || !settings)
        return;
    const std::string post = GetPost();
    kvsheet::LoadCustomOffsetBox(*this, *settings, post, IDC_APPLY_CUSTOM_OFFSET);

    m_textLoc.SetSettings(settings);
    m_textLoc.SetPrefix(post);
    kvsheet::OfferTexts(m_textLoc, {{KVS_APD_COMPANY_NAME, "Company Name"},
                                    {KVS_APD_WELL_NUM, "Well Number"},
                                    {KVS_APD_RECEIVED_DATE, "Received Date"},
                                    {KVS_APD_APPROVED_DATE, "Approved Date"},
                                    {KVS_APD_WELLNAME_SUFFIX, "Well Name Suffix"}});
    m_textLoc.RefreshData();

    if (m_textLoc.GetChoosenListCount() > 0)
        EnableItem(IDC_MORE_OPTIONS, HasOptions(m_textLoc.GetSelItem(0)));
    if (IsGIS())
        DisableForGIS();
}

void CKvGuiAPDTextLocPg::V_SaveData()
{
    CKvSettings* settings = GetSettings();
    if (!m_bBound || !settings)
        return;
    m_textLoc.SaveData();
    kvsheet::SaveCustomOffsetBox(*this, *settings, GetPost(), IDC_APPLY_CUSTOM_OFFSET);
}

bool CKvGuiAPDTextLocPg::HasOptions(const std::string& text) const
{
    CKvSettings* settings = GetSettings();
    if (!settings)
        return false;
    for (const std::string* field : {&KVS_APD_COMPANY_NAME, &KVS_APD_WELL_NUM}) {
        std::string name;
        if (settings->GetString(GetPost() + "\\" + *field + "\\" + KVS_DESCRIPTIVE_NAME, name) && name == text)
            return true;
    }
    return false;
}

void CKvGuiAPDTextLocPg::EnableMoreOptions(const std::string& text)
{
    if (m_textLoc.GetChoosenListCount() > 0)
        EnableItem(IDC_MORE_OPTIONS, HasOptions(text));
}

void CKvGuiAPDTextLocPg::DisableForGIS()
{
    for (int id : {IDC_APPLY_CUSTOM_OFFSET, IDC_TEXT_OFFSET, IDC_TEXT_OFFSET_SPIN, IDC_TEXT_OFFSET_LABEL,
                   IDC_TEXT_WEIGHT_LABEL, IDC_TEXT_WEIGHT})
        EnableItem(id, false);
}

bool CKvGuiAPDTextLocPg::PreDispatch(int id, int code)
{
    if (m_bBound && IsBinderControl(id)) {
        m_textLoc.V_ProcessCmdMsg(id, code);
        if (GetSettings() && !GetPost().empty()) {
            if (id == IDC_CHOSEN || id == IDC_ADD)
                EnableMoreOptions(kvsheet::CaretText(Item<QListWidget>(IDC_CHOSEN)));
            if (IsGIS())
                kvsheet::ColorEveryText(m_textLoc, id, code, IDC_TEXT_COLOR);
        }
        // the binder enables its controls again: a GIS project keeps no
        // offsets and no weight (not only the weight button) after a command
        if (IsGIS())
            DisableForGIS();
    }
    if (m_bBound && code == nc::KillFocus && (id == IDC_TEXT_HEIGHT || id == IDC_TEXT_OFFSET))
        OnKillfocusEdit();
    return CKvGuiPropertyPage::PreDispatch(id, code);
}

void CKvGuiAPDTextLocPg::OnKillfocusEdit()
{
    m_textLoc.UpdateSpinsOfSelection(IsGIS());
}

void CKvGuiAPDTextLocPg::OnMoreOptions()
{
    CKvSettings* settings = GetSettings();
    if (!settings)
        return;
    const std::string post = GetPost();
    m_textLoc.SetSettings(settings);
    m_textLoc.SetPrefix(post);
    const std::string moniker = m_textLoc.CaretMoniker();
    if (moniker.empty())
        return;
    const std::string field = post + "\\" + moniker + "\\";
    kvsheet::KeyMoves moves(*settings);
    int result = IDCANCEL;
    if (moniker == KVS_APD_COMPANY_NAME) {
        CKvGuiOperatorOptDlg dialog(nullptr);
        dialog.SetSettings(settings);
        dialog.SetPost(post);
        dialog.SetTextItem(KVS_APD_COMPANY_NAME);
        dialog.SetLayer(L_APDS);
        moves.Bring(field + KVS_ABBREVIATE_OP, field + KVS_APD_ABBREVIATE_OP, true);
        moves.Bring(field + KVS_STANDARD_OPABBR, post + "\\" + KVS_APD_STANDARD_OPABBR, false);
        result = dialog.DoModal();
    } else if (moniker == KVS_APD_WELL_NUM) {
        CKvGuiMoreTextOptDlg dialog(nullptr, false);
        dialog.SetSettings(settings);
        dialog.SetPost(post);
        dialog.SetTextItem(KVS_APD_WELL_NUM);
        moves.Bring(field + KVS_ABE_PREFIX, field + KVS_APD_ABE_PREFIX, false);
        result = dialog.DoModal();
    }
    if (result != IDOK)
        moves.Undo();
}
