// CKvDbLeaseItem: the sizing of the lease label, the lease's member of the
// shared block-text fitting (KvBlockText.cpp).  Lines are keyed by their
// field; a missing "TEXT_HEIGHT" is 0.2 and a missing "VERTICAL_OFFSET" 0.1
// for every line; "LESSEE_&_PERCENT1" also makes room for the further
// lessee lines; "LEASE_CHECKFIT" turns a label too small to read into
// scale 0.
#include "KvDbLeaseItem.h"

#include "KvBlockText_p.h"
#include "KvItemSettings_p.h"
#include "KvSettingKeys.h"

#include <algorithm>

using namespace kvitem;

namespace {

const kvfit::LineRules& LeaseRules()
{
    static const kvfit::LineRules rules{KVS_LEASE_PROP_BLOCK_VER_LOC, KVS_TOP, KVS_VERTICAL_OFFSET, false, 0.1, false};
    return rules;
}

} // namespace

void CKvDbLeaseItem::CalculateTextBlock(CKvDataPara* para)
{
    const int wanted = ReadInt(para, PostKey(para, KVS_NUM_OF_LESSEE_PERCENT), 0);
    kvfit::TextBlock(
        para, LeaseRules(), [this, para](double inches) { return ConvertToXY(para, inches); },
        [this, para](const std::string& line) { return GetTextField(para, line); },
        [this, wanted](const std::string& line) {
            if (line != KVS_LESSEE_PERCENT1)
                return 0;
            return std::max(0, std::min(wanted - 1, static_cast<int>(GetOwnerCodes().size())));
        });
}

void CKvDbLeaseItem::ScaledBlockWidthHeight(CKvDataPara* para, double& width, double& height)
{
    kvfit::ReduceExtent(para, LeaseRules(), [this, para](double inches) { return ConvertToXY(para, inches); }, width,
                        height);
}

int CKvDbLeaseItem::CalculateScale(CKvDataPara* para, CKvDispPolygon* polygon, double angle)
{
    const bool checkFit = ReadBool(para, PostKey(para, KVS_LEASE_CHECKFIT), false);
    return kvfit::Scale(
        para, LeaseRules(), [this, para](double inches) { return ConvertToXY(para, inches); }, polygon, angle,
        m_bBlockTooSmall, checkFit, [this](const std::string& text) { LogOnce(text, KVLOG_SYSTEM); });
}

bool CKvDbLeaseItem::CheckFit(CKvDataPara* para, CKvDispPolygon* polygon, double angle)
{
    const bool scaled = ReadBool(para, PostKey(para, KVS_SCALE_TEXT), false);
    const bool check = ReadBool(para, PostKey(para, KVS_LEASE_CHECKFIT), false);
    return kvfit::FitsUnscaled(para, polygon, angle, scaled, check);
}

void CKvDbLeaseItem::GetStartingPoint(std::string horzWord, std::string vertWord, std::vector<CKvDispPoint>& vertices,
                                      CKvDispPoint& start, double angle)
{
    CKvDataPara* para = GetDataPara();
    kvfit::StartRules rules;
    rules.para = para;
    rules.scaled = ReadBool(para, PostKey(para, KVS_SCALE_TEXT), false);
    rules.leaseCentre = ReadBool(para, PostKey(para, KVS_POST_TEXT_CENTER), false);
    rules.textBlock = [this, para] { CalculateTextBlock(para); };
    rules.scale = [this, para, angle](CKvDispPolygon* polygon) { return CalculateScale(para, polygon, angle); };
    kvfit::StartPoint(rules, horzWord, vertWord, vertices, start, angle);
}
