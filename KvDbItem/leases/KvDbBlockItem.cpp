// CKvDbBlockItem: the hooks of a generic block and its members of the
// block-text fitting, which hand the block's keys, texts and cultures to
// the shared fitting of KvBlockText.cpp.
#include "KvDbBlockItem.h"

#include "KvBlockText_p.h"
#include "KvBuildPass_p.h"
#include "KvDispText.h"
#include "KvItemSettings_p.h"
#include "KvSettingKeys.h"

using namespace kvitem;

namespace {

const kvfit::LineRules& BlockRules()
{
    static const kvfit::LineRules rules{KVS_TEXT_VER_LOC, "", KVS_TEXT_OFFSET, true, 0.0, true};
    return rules;
}

// Messages of the block fitting, once per outline walk of a build.
CKvBuildPass& Pass()
{
    static CKvBuildPass pass;
    return pass;
}

} // namespace

CKvDbBlockItem::~CKvDbBlockItem() = default;

KVCulture CKvDbBlockItem::V_GetCulture(int)
{
    return C_CULT_GENERIC_LINE;
}

std::string CKvDbBlockItem::V_GetLocationText(CKvDataPara*, std::string)
{
    return std::string();
}

void CKvDbBlockItem::CalculateTextBlock(CKvDataPara* para)
{
    kvfit::TextBlock(
        para, BlockRules(), [this, para](double inches) { return ConvertToXY(para, inches); },
        [this, para](const std::string& line) { return V_GetLocationText(para, line); }, nullptr);
}

void CKvDbBlockItem::ScaledBlockWidthHeight(CKvDataPara* para, double& width, double& height)
{
    kvfit::ReduceExtent(para, BlockRules(), [this, para](double inches) { return ConvertToXY(para, inches); }, width,
                        height);
}

int CKvDbBlockItem::CalculateScale(CKvDataPara* para, CKvDispPolygon* polygon, double angle)
{
    return kvfit::Scale(
        para, BlockRules(), [this, para](double inches) { return ConvertToXY(para, inches); }, polygon, angle,
        m_bBlockTooSmall, false, [](const std::string& text) { Pass().LogOnce(text, KVLOG_SYSTEM); });
}

void CKvDbBlockItem::GetStartingPoint(std::string horzWord, std::string vertWord, std::vector<CKvDispPoint>& vertices,
                                      CKvDispPoint& start, double angle)
{
    Pass().Enter(m_nPassMark);
    CKvDataPara* para = GetDataPara();
    kvfit::StartRules rules;
    rules.para = para;
    rules.scaled = ReadBool(para, PostKey(para, KVS_SCALE_TEXT), false);
    rules.blockCentre = true;
    rules.textBlock = [this, para] { CalculateTextBlock(para); };
    rules.scale = [this, para, angle](CKvDispPolygon* polygon) { return CalculateScale(para, polygon, angle); };
    kvfit::StartPoint(rules, horzWord, vertWord, vertices, start, angle);
}

void CKvDbBlockItem::FillPosting(kvfit::Posting& posting, CKvDataPara* para)
{
    posting.para = para;
    posting.cxy = [this, para](double inches) { return ConvertToXY(para, inches); };
    posting.horzOffsetKey = KVS_TEXT_HOR_OFFSET;
    posting.clip = ReadBool(para, PostKey(para, KVS_CLIP_ALL), true);
    posting.smallBlock = m_bBlockTooSmall;
    posting.id = V_GetItemId();
    posting.text = [this, para](const std::string& line) { return V_GetLocationText(para, line); };
    posting.culture = [this](int index, const std::string&) { return V_GetCulture(index); };
    posting.add = [this, para](CKvDispText* text, KVCulture culture, bool clip) {
        AddDispItem(para, text, culture, clip);
    };
}

bool CKvDbBlockItem::PostTextTopDown(CKvDataPara* para, CKvDispPolygon*, double angle, CKvDispPoint& start,
                                     int scale, bool firstLineOnStart)
{
    kvfit::Posting posting;
    FillPosting(posting, para);
    posting.firstLineOnStart = firstLineOnStart;
    kvfit::PostTopDown(posting, angle, start, scale);
    return true;
}

bool CKvDbBlockItem::PostTextBottomUp(CKvDataPara* para, CKvDispPolygon*, double angle, CKvDispPoint& start,
                                      int scale)
{
    kvfit::Posting posting;
    FillPosting(posting, para);
    kvfit::PostBottomUp(posting, angle, start, scale);
    return true;
}
