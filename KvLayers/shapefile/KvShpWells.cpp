// CKvShpConverter: the well export.  A well of a post that shows its
// locations becomes a point of "wellSurface" (12 columns) and of
// "wellBottom" (29 columns); its path and posted labels follow
// (KvShpWellPaths.cpp).  Depth and number texts are the map labels' rules
// (KvExportCommon.h).
#include "KvShpConverter.h"

#include "KvDbUtil.h"
#include "KvDbWellItem.h"
#include "KvSettings.h"

#include "KvExportCommon.h"
#include "KvShpFile_p.h"

namespace
{

bool ReadBool(const CKvSettings* settings, const std::string& key)
{
    bool value = false;
    return settings && settings->GetBoolean(key, value) && value;
}

} // namespace

bool CKvShpConverter::ConvertWEItem(CKvDataItem* item)
{
    m_bWritten = true;
    auto* well = dynamic_cast<CKvDbWellItem*>(item);
    if (!well)
        return true;
    const CKvDispPoint surface = well->GetSurfPointLL();
    const CKvDispPoint bottom = well->GetBottPointLL();
    std::string opName = well->GetOpName(false);
    ShpGetOperatorName(opName, false);
    const std::string postUset = "Post@" + std::to_string(m_nPost) + "\\USET@" + std::to_string(m_nUSet);
    CKvSettings* settings = LayerSettings();
    const std::string P = PostKey() + "\\";
    const bool surfaceOn = ReadBool(settings, P + "ADV_SURF_LOC");
    const bool bottomOn = ReadBool(settings, P + "ADV_BOTTOM_LOC");
    const bool directional = ReadBool(settings, P + "DIR_SHOW_DIR");
    const bool straight = ReadBool(settings, P + "DIR_SHOW_STRAIGHT");
    const std::string dataset = UsetDataset();
    const kvexport::WellTextRules rules = kvexport::ReadWellTextRules(settings, m_nPost);

    using kvshp::LeadingInteger;
    const int opCode = LeadingInteger(well->GetOpCode());
    const int refNum = LeadingInteger(well->GetRefNum());
    const std::string tvd = kvexport::TrueVerticalDepthText(*well, rules);
    const std::string md = kvexport::MeasuredDepthText(*well, rules);
    if (surfaceOn && ShpClipPoint(surface)) {
        const Record record{well->GetWellID(), opCode, well->GetOCSNum(), refNum, well->GetWellType(), tvd, md,
                            well->GetDE(), opName, dataset, postUset, std::string("WE")};
        AppendPoint(m_sets[0], record, surface.GetY(), surface.GetX());
    }
    if (bottomOn && ShpClipPoint(bottom)) {
        const std::string spud = well->GetSpudReformat();
        const Record record{well->GetWellID(),
                            opCode,
                            well->GetOCSNum(),
                            refNum,
                            well->GetWellType(),
                            tvd,
                            md,
                            well->GetDE(),
                            CKvDbUtil::S_GetAreaName(well->GetSurfAreacode(), false),
                            well->GetSurfAreaname(true),
                            LeadingInteger(well->GetSurfBlock()),
                            well->GetSurfBext(),
                            CKvDbUtil::S_GetAreaName(well->GetBottAreacode(), false),
                            well->GetBottAreaname(true),
                            LeadingInteger(well->GetBottBlock()),
                            well->GetBottBext(),
                            well->GetWellName(),
                            kvexport::WellNumberText(*well, rules),
                            spud,
                            spud.substr(0, 4),
                            well->GetDiziDate(),
                            opName,
                            dataset,
                            postUset,
                            well->GetProspectName(),
                            kvshp::Format("%.1lf", well->GetLastMW()) + " MW",
                            kvshp::Format("%.0lf", well->GetPropMD()) + " PMD",
                            kvshp::Format("%.0lf", well->GetPropTVD()) + " PTVD",
                            std::string("WE")};
        AppendPoint(m_sets[1], record, bottom.GetY(), bottom.GetX());
    }
    if (directional || straight)
        WriteWellPath(well, postUset, dataset);
    if (m_bPubMap)
        WriteWellLabels(well, opName);
    return true;
}
