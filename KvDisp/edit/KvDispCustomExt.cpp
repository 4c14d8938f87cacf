// The extended map editor: its shared style settings, construction, the
// full repaint, filing drawn objects and the paper-to-map text height.
#include "KvDispCustomExt.h"

#include "KvDispEditOverlay_p.h"
#include "KvDispEditUi_p.h"
#include "KvDispGL.h"
#include "KvDispMap.h"
#include "KvMapBounds.h"
#include "KvNewTextDlg.h"

#include <QCursor>
#include <QWidget>

KVColor CKvDispCustomExt::m_eLineColor = 8;
KVColor CKvDispCustomExt::m_eFillColor = 6;
unsigned char CKvDispCustomExt::m_eLineType = 0;
unsigned char CKvDispCustomExt::m_eLineWidth = 0;
bool CKvDispCustomExt::m_bOpenGLoption = false;

namespace {

// Cursor files of the "App" folder, in the order of the cursor table.
const char* const kCursorFiles[CKvDispCustom::CUR_COUNT] = {
    "cursorEdit.cur", "cursormove.cur", "cursorrotate.cur", "cursorcross.cur",
    "cursorText.cur", "3DGARRO.CUR",    "pan.cur"};

// Inches to map units of a map in metres: 0.0254 m, with the survey foot's
// ratio the map scale was given in.
constexpr double kMetresPerInch = 0.025400050825908103;

} // namespace

CKvDispCustomExt::CKvDispCustomExt()
{
    m_LineOption = E_KV_LINE_OPTION();
    m_bRubberBand = true;
    m_bSearchByAPI = true;
    for (int i = 0; i < CUR_COUNT; ++i)
        m_aCursors[i] = LoadCursorA(kCursorFiles[i]);
}

CKvDispCustomExt::~CKvDispCustomExt()
{
    ClearAll();
    delete m_pOverlay.data(); // a child of the parent window, which may outlive the editor
}

kvdispedit::RubberBandOverlay* CKvDispCustomExt::Overlay() const
{
    return static_cast<kvdispedit::RubberBandOverlay*>(m_pOverlay.data());
}

const kvdispedit::RubberBandOverlay* CKvDispCustomExt::GetRubberBand() const
{
    return Overlay();
}

void CKvDispCustomExt::S_SetProfileKey(const std::string& key)
{
    kvdispedit::SetProfileKey(key);
}

std::string CKvDispCustomExt::S_GetProfileKey()
{
    return kvdispedit::GetProfileKey();
}

void CKvDispCustomExt::SetParent(QWidget* parent)
{
    if (parent == m_pParent)
        return;
    delete m_pOverlay.data();
    m_pOverlay = parent ? new kvdispedit::RubberBandOverlay(parent) : nullptr;
    CKvDispCustom::SetParent(parent);
}

CKvNewTextDlg& CKvDispCustomExt::TextDialog()
{
    if (!m_pTextDlg)
        m_pTextDlg = std::make_unique<CKvNewTextDlg>(nullptr);
    return *m_pTextDlg;
}

void CKvDispCustomExt::V_OnPaint(bool)
{
    if (!m_pMap)
        return;
    if (m_pGL)
        m_pMap->SetContext(m_pGL);
    StartGL();
    m_pMap->SetUseWaitCursor(false);
    RedrawMap();
    RenderGL();
    m_pMap->SetUseWaitCursor(true);
    V_SetCursor();
}

bool CKvDispCustomExt::_AddItem(CKvDisplayItem* item, E_Layer layer, int post, int uset, KVCulture culture, bool flag)
{
    if (!item || !m_pMap) {
        delete item;
        return false;
    }
    item->SetLayerID(L_CUSTOM);
    item->SetPost(post);
    item->SetUSet(uset);
    item->SetCultureID(culture);
    const bool result = m_pMap->AddItem(item, layer, post, uset, culture, flag);
    m_pMap->CloseFiles(L_CUSTOM, post, uset);
    if (result)
        MarkEdited();
    return result;
}

float CKvDispCustomExt::GetFontHeight(double inches) const
{
    const CKvMapBounds* bounds = m_pMap ? m_pMap->GetMapBoundPtr() : nullptr;
    if (!bounds)
        return 0.0f;
    const double scale = bounds->GetScale();
    const double height = bounds->GetFeet() ? scale * inches : scale * inches * kMetresPerInch;
    return static_cast<float>(height);
}
