// CKvDbPipelineItem: construction, the item record and the drawing: the
// circles on every k-th vertex, the line, then the segment labels and the
// vertex numbers of KvDbPipelineLabels.cpp.
#include "KvDbPipelineItem.h"

#include "KvBuildPass_p.h"
#include "KvDispCircle.h"
#include "KvDispPolyLine.h"
#include "KvItemSettings_p.h"
#include "KvMisc.h"
#include "KvSettingKeys.h"

using namespace kvitem;

bool CKvDbPipelineItem::m_bStandardOpAbbr = false;

namespace {

[[maybe_unused]] const bool registered = CKvDataItem::S_RegisterItemKind(
    L_PIPELINES, [] { return static_cast<CKvDataItem*>(new CKvDbPipelineItem); }, nullptr);

// The layer's default settings where a key is missing: line colour and the
// symbol height in paper inches.
constexpr int kDefaultColour = 5;
constexpr double kDefaultSymbolHeight = 0.025;

CKvBuildPass& PipelinePass()
{
    static CKvBuildPass pass;
    return pass;
}

// The vertices that get a circle: the first, every k-th, and the last.
std::vector<size_t> SymbolVertices(size_t n, int increment)
{
    std::vector<size_t> at{0};
    // The increment is taken unsigned: a negative one is a very large step.
    const size_t step = static_cast<size_t>(static_cast<long long>(increment));
    size_t q = n / step;
    if (n % step == 0)
        --q;
    for (size_t j = 1; j <= q; ++j)
        at.push_back(j * step);
    if (at.back() != n - 1)
        at.push_back(n - 1);
    return at;
}

} // namespace

CKvDbPipelineItem::CKvDbPipelineItem()
{
    SetLayerID(L_PIPELINES);
}

CKvDbPipelineItem::~CKvDbPipelineItem() = default;

void CKvDbPipelineItem::SetRefNum(std::string refnum)
{
    m_strRefNum = std::move(refnum);
    SetItemID(m_strRefNum);
}

std::string CKvDbPipelineItem::V_GetItemId()
{
    return m_strRefNum;
}

bool CKvDbPipelineItem::V_Sleep(CKvSettings* settings, std::string key)
{
    DataOut(GetItemID());
    for (const std::string* text : {&m_strOperator, &m_strPipeLength, &m_strPipeSize, &m_strProdCode, &m_strSegNum,
                                    &m_strRefNum, &m_strPipeStatus})
        DataOut(*text);
    CKvDbLineDataItem::V_Sleep(settings, key);
    return true;
}

bool CKvDbPipelineItem::V_Wake(CKvSettings* settings, std::string key)
{
    if (!WakeItemId() || !WakeStrings({&m_strOperator, &m_strPipeLength, &m_strPipeSize, &m_strProdCode,
                                       &m_strSegNum, &m_strRefNum, &m_strPipeStatus}))
        return false;
    CKvDbLineDataItem::V_Wake(settings, key);
    return true;
}

void CKvDbPipelineItem::ApplyInActive(CKvDisplayItem* item)
{
    if (m_bInActiveDark)
        item->SetInActive(m_strPipeStatus != "ACT");
}

void CKvDbPipelineItem::LogOnce(const std::string& text)
{
    PipelinePass().LogOnce(text, KVLOG_SYSTEM);
}

void CKvDbPipelineItem::V_AddToMap(CKvDataPara* para)
{
    if (!para)
        return;
    PipelinePass().Enter(m_nPassMark);
    std::vector<CKvDispPoint> vertices;
    ConvertVertices(vertices, para);
    const int colour = ReadInt(para, USetKey(para, KVS_COLOR), kDefaultColour);
    const int type = ReadInt(para, USetKey(para, KVS_TYPE), 0);
    const int width = ReadInt(para, USetKey(para, KVS_WIDTH), 0);
    const bool postSymbol = ReadBool(para, PostKey(para, KVS_POST_SYMBOL), false);
    int increment = ReadInt(para, PostKey(para, KVS_SYMBOL_INCREMENT), 0);
    m_bInActiveDark = ReadBool(para, PostKey(para, KVS_POST_INACTIVE_DARK), false);
    const double symbolHeight = ReadDouble(para, PostKey(para, KVS_SYMBOL_HEIGHT), kDefaultSymbolHeight);

    if (postSymbol && !vertices.empty()) {
        if (increment == 0) { // no step: every vertex gets its circle
            LogOnce("Pipelines: SYMBOL_INCREMENT is 0, every vertex gets a symbol.");
            increment = 1;
        }
        const double radius = ConvertToXY(para, symbolHeight) * 0.25;
        for (size_t i : SymbolVertices(vertices.size(), increment)) {
            auto* circle = new CKvDispCircle(vertices[i], radius);
            circle->SetColor(colour, 0);
            circle->SetLineWidth(static_cast<unsigned char>(width), 0);
            circle->SetFill(true);
            circle->SetFillStyle(FILL_STYLE_OPAQUE);
            circle->SetID(V_GetItemId());
            ApplyInActive(circle);
            AddDispItem(para, circle, C_CULT_PIPE_SYMBOL, true);
        }
    }
    auto* line = new CKvDispPolyLine(vertices);
    line->SetID(V_GetItemId());
    line->SetColor(colour, 0);
    line->SetLineType(type, 0);
    line->SetLineWidth(static_cast<unsigned char>(width), 0);
    ApplyInActive(line);
    const bool accepted = AddDispItem(para, line, C_CULT_PIPE_LINE, true);
    const std::vector<std::string> items = ReadList(para, PostKey(para, KVS_CHOSEN_LIST_ITEMS));
    m_bStandardOpAbbr = ReadMovedBool(para, PostKey(para, KVS_OPERATOR + "\\" + KVS_STANDARD_OPABBR),
                                      PostKey(para, KVS_PIPELINE_STANDARD_OPABBR), true);
    const bool checkFit = ReadBool(para, PostKey(para, KVS_TEXT_CHECK_FIT), false);
    if (accepted && line->GetSize() > 0) {
        if (FILE* posted = para->GetFilePostedItems())
            CKvMisc::FileDataOut(V_GetItemId(), posted, nullptr);
        PostSegmentLabels(para, line, items, checkFit);
    }
    PostVertexNumbers(para, vertices, symbolHeight);
}
