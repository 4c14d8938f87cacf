// CKvDbSrvAbsItem: the label fields of a filed outline, stacked about its
// centre or at the stored text positions, and the estimate of the label
// block and of the scale that fits it into the outline.
//
// Per-field settings are read into running values: a field whose key is
// missing keeps the value of the field read before it in the same call.
#include "KvDbSrvAbsItem.h"

#include "KvBuildPass_p.h"
#include "KvCultureText_p.h"
#include "KvDispPolygon.h"
#include "KvDispText.h"
#include "KvItemSettings_p.h"
#include "KvMapBounds.h"
#include "KvSettingKeys.h"
#include "KvUtilGeo.h"

#include <cmath>

using namespace kvitem;

namespace {

// Messages of the survey-abstract labels, once per build.
CKvBuildPass& SrvAbsPass()
{
    static CKvBuildPass pass;
    return pass;
}

// A label offset, block size or scale as a whole number: one that the text
// heights and offsets of the settings drive beyond the range of int is held
// within it, and said once per build.
int Whole(double value)
{
    int held = 0;
    if (!TruncToInt(value, held))
        SrvAbsPass().LogOnce("Survey abstracts: a label height or offset of the settings is out of range; the labels "
                             "are placed with it held within the range of whole numbers.",
                             KVLOG_SYSTEM);
    return held;
}

enum E_GROUP { GROUP_SURVEY, GROUP_SECTION, GROUP_ABSTRACT, GROUP_NONE };

struct Field
{
    const char* name;
    int shown; // 0 survey, 1 section, 2 abstract number
    KVCulture culture;
    E_GROUP group;
};

const Field kFields[] = {
    {"SURVEY_NAME", 0, C_CULT_SRV_NAME_CULT, GROUP_SURVEY},
    {"SURVEY_BLOCK_NUMBER", 1, C_CULT_SRV_BLOCKNUM_CULT, GROUP_SURVEY},
    {"SURVEY_ABSTRACT_NUMBER", 2, C_CULT_SRV_ABSNUM_CULT, GROUP_SURVEY},
    {"SRV_SECTION_SURVEY_NAME", 0, C_CULT_SRVSEC_SURVEYNAME_CULT, GROUP_SECTION},
    {"SRV_SECTION_SECTION_NUMBER", 1, C_CULT_SRVSEC_SECTION_NUM_CULT, GROUP_SECTION},
    {"SRV_SECTION_NUMBER", 2, C_CULT_SRVSEC_ABSNUM_CULT, GROUP_SECTION},
    {"ABSTRACT_SURVEY_NAME", 0, C_CULT_ABS_SURVEYNAME_CULT, GROUP_ABSTRACT},
    {"ABSTRACT_SECTION_NUMBER", 1, C_CULT_ABS_SECNUM_CULT, GROUP_ABSTRACT},
    {"ABSTRACT_NUMBER", 2, C_CULT_ABS_ABSTRACT_NUMBER_CULT, GROUP_ABSTRACT},
    {"LEAGUE_SURVEY_NAME", 0, C_CULT_LEAGUE_SURVEYNAME_CULT, GROUP_NONE},
    {"LEAGUE_SECTION_NUMBER", 1, C_CULT_LEAGUE_SECNUM_CULT, GROUP_NONE},
    {"LEAGUE_ABSTRACT_NUMBER", 2, C_CULT_LEAGUE_ABSNUM_CULT, GROUP_NONE},
};

const Field* FindField(const std::string& name)
{
    for (const Field& f : kFields)
        if (name == f.name)
            return &f;
    return nullptr;
}

std::string FieldKey(const CKvDataPara* para, const std::string& field, const std::string& word)
{
    return PostKey(para, field + "\\" + word);
}

CKvDispPoint Centre(CKvDispPolygon* polygon)
{
    std::vector<CKvDispPoint> vertices = polygon->GetVertices();
    return CKvUtilGeo::S_FindPolylineCenter(vertices);
}

} // namespace

bool CKvDbSrvAbsItem::AddText(CKvDataPara* para, CKvDispPolygon* polygon)
{
    if (ReadBool(para, PostKey(para, KVS_CENTER_TEXT), true))
        return PostCenterText(para, polygon);
    return PostDbText(para, polygon);
}

std::string CKvDbSrvAbsItem::GetTextField(std::string field)
{
    const Field* f = FindField(field);
    if (!f)
        return std::string();
    return f->shown == 0 ? m_strSurvey : f->shown == 1 ? m_strSection : m_strNctName;
}

void CKvDbSrvAbsItem::StoreTextItem(CKvDataPara* para, std::string field, CKvDispText* text)
{
    const Field* f = FindField(field);
    if (!f) {
        delete text;
        return;
    }
    AddDispItem(para, text, f->culture, true);
}

bool CKvDbSrvAbsItem::PostDbText(CKvDataPara* para, CKvDispPolygon* polygon)
{
    const std::vector<std::string> chosen = ReadList(para, PostKey(para, KVS_CHOSEN_LIST_ITEMS));
    const int projection = para->GetMapBounds() ? para->GetMapBounds()->GetPrimeProj() : 0;
    CKvDispPoint point;
    double angle = 0.0, height = 0.0;
    int counts[3] = {0, 0, 0};
    int colour = 0;
    for (const std::string& field : chosen) {
        colour = ReadInt(para, FieldKey(para, field, KVS_TEXT_COLOR), colour);
        auto* text = new CKvDispText;
        text->SetID(V_GetItemId());
        text->SetColor(colour, 0);
        text->SetLineWidth(0, 0);
        text->SetHorzJustify('c');
        text->SetVertJustify('o');
        const Field* f = FindField(field);
        if (f && f->group != GROUP_NONE) {
            if (counts[f->group] == 0) {
                const TextPosition& position =
                    f->group == GROUP_SURVEY ? m_suText : f->group == GROUP_SECTION ? m_secText : m_abText;
                // In the map's unit (feet or metres), as the outline is.
                double x = 0.0, y = 0.0;
                ConvertLLDrv(para, position.first.first, position.first.second, &x, &y, projection);
                point = CKvDispPoint(x, y, 0.0, true);
                angle = position.second.first;
                height = position.second.second;
            }
            ++counts[f->group];
        } else {
            point = Centre(polygon);
            height = ConvertToXY(para, 0.025);
            angle = 0.0;
        }
        text->SetDegree(angle);
        text->SetVertHeight(static_cast<float>(height));
        text->SetPoint(point);
        text->SetLabel(GetTextField(field));
        StoreTextItem(para, field, text);
        // The next line of the block.
        const CKvDispPoint here = point;
        point = CKvDispPoint(point.GetX(), point.GetY() - 1.5 * height, 0.0, true);
        CKvUtilGeo::RotatePoint(point, here, angle);
    }
    return false;
}

bool CKvDbSrvAbsItem::PostCenterText(CKvDataPara* para, CKvDispPolygon* polygon)
{
    const std::vector<std::string> chosen = ReadList(para, PostKey(para, KVS_CHOSEN_LIST_ITEMS));
    int scale = 100;
    if (ReadBool(para, PostKey(para, KVS_SCALE_TEXT), false)) {
        CalculateTextBlock(para);
        scale = CalculateScale(para, polygon, 0.0);
    }
    double offset = 0.0, height = 0.0;
    int centreIndex = -1;
    for (size_t i = 0; i < chosen.size(); ++i) {
        offset = ReadDouble(para, FieldKey(para, chosen[i], KVS_TEXT_VERTICAL_OFFSET), offset);
        if (offset != 0.0)
            continue;
        centreIndex = static_cast<int>(i);
        height = ReadDouble(para, FieldKey(para, chosen[i], KVS_TEXT_HEIGHT), height);
        const double half = ConvertToXY(para, 0.5 * height) * scale * 0.01;
        m_nUpOffset = Whole(m_nUpOffset + half);
        m_nDownOffset = Whole(m_nDownOffset + half);
        CKvDispPoint point = Centre(polygon);
        MakeTextString(para, chosen[i], point, scale, 0.0);
    }
    std::string direction;
    for (size_t i = 0; i < chosen.size(); ++i) {
        if (static_cast<int>(i) == centreIndex)
            continue;
        height = ReadDouble(para, FieldKey(para, chosen[i], KVS_TEXT_HEIGHT), height);
        offset = ReadDouble(para, FieldKey(para, chosen[i], KVS_TEXT_VERTICAL_OFFSET), offset);
        direction = ReadString(para, FieldKey(para, chosen[i], KVS_VERTICAL_OFFSET_DIRECTION), direction);
        CKvDispPoint point = Centre(polygon);
        const double half = ConvertToXY(para, 0.5 * height) * scale * 0.01;
        const double gap = ConvertToXY(para, offset) * scale * 0.01;
        const std::string way = Upper(direction);
        if (gap > 0.0 && way == "UP") {
            m_nUpOffset = Whole(m_nUpOffset + half + gap);
            point = CKvDispPoint(point.GetX(), point.GetY() + m_nUpOffset, 0.0, true);
            m_nUpOffset = Whole(m_nUpOffset + half);
        } else if (gap > 0.0 && way == "DOWN") {
            m_nDownOffset = Whole(m_nDownOffset + half + gap);
            point = CKvDispPoint(point.GetX(), point.GetY() - m_nDownOffset, 0.0, true);
            m_nDownOffset = Whole(m_nDownOffset + half);
        }
        MakeTextString(para, chosen[i], point, scale, 0.0);
    }
    return true;
}

void CKvDbSrvAbsItem::EnterBuild()
{
    SrvAbsPass().Enter(m_nPassMark);
}

void CKvDbSrvAbsItem::MakeTextString(CKvDataPara* para, std::string field, CKvDispPoint& point, int scale,
                                     double angle)
{
    const bool scaleText = ReadBool(para, PostKey(para, KVS_SCALE_TEXT), false);
    const double height = ReadDouble(para, FieldKey(para, field, KVS_TEXT_HEIGHT), 0.0);
    const int weight = ReadInt(para, FieldKey(para, field, KVS_TEXT_WEIGHT), 0);
    const int colour = ReadInt(para, FieldKey(para, field, KVS_TEXT_COLOR), 0);
    const std::string vertical = ReadString(para, FieldKey(para, field, KVS_VERTICAL_JUSTIFICATION), "ON");
    const std::string horizontal = ReadString(para, FieldKey(para, field, KVS_HORIZONTAL_JUSTIFICATION), "CENTER");
    auto* text = new CKvDispText;
    text->SetID(V_GetItemId());
    text->SetDegree(angle);
    text->SetColor(colour, 0);
    text->SetLineWidth(static_cast<unsigned char>(weight), 0);
    double h = ConvertToXY(para, height);
    if (scaleText)
        h *= scale * 0.01;
    text->SetVertHeight(static_cast<float>(h));
    SetJustification(text, horizontal, vertical);
    text->SetLabel(GetTextField(field));
    text->SetPoint(point);
    StoreTextItem(para, field, text);
}

void CKvDbSrvAbsItem::CalculateTextBlock(CKvDataPara* para)
{
    const std::vector<std::string> chosen = ReadList(para, PostKey(para, KVS_CHOSEN_LIST_ITEMS));
    double total = 0.0, height = 0.0, offset = 0.0;
    int widest = 0;
    for (size_t i = 0; i < chosen.size(); ++i) {
        height = ReadDouble(para, FieldKey(para, chosen[i], KVS_TEXT_HEIGHT), height);
        offset = ReadDouble(para, FieldKey(para, chosen[i], KVS_TEXT_VERTICAL_OFFSET), offset);
        total += height + (i > 0 ? offset : 0.0);
        const double characters = static_cast<double>(GetTextField(chosen[i]).size());
        widest = std::max(widest, Whole(ConvertToXY(para, characters * height)));
    }
    para->SetTextBlockHeight(Whole(ConvertToXY(para, total)));
    para->SetTextBlockWidth(widest);
}

void CKvDbSrvAbsItem::ScaledBlockWidthHeight(CKvDataPara* para, double& width, double& height)
{
    const std::vector<std::string> chosen = ReadList(para, PostKey(para, KVS_CHOSEN_LIST_ITEMS));
    const std::string where = ReadString(para, PostKey(para, KVS_LEASE_PROP_BLOCK_VER_LOC), "");
    double offset = 0.0;
    if (where == "TOP" && !chosen.empty())
        offset = ReadDouble(para, FieldKey(para, chosen.front(), KVS_VERTICAL_OFFSET), 0.0);
    else if (where == "BOTTOM" && !chosen.empty())
        offset = ReadDouble(para, FieldKey(para, chosen.back(), KVS_VERTICAL_OFFSET), 0.0);
    height = 0.9 * height - ConvertToXY(para, offset);
    width = 0.9 * width;
}

int CKvDbSrvAbsItem::CalculateScale(CKvDataPara* para, CKvDispPolygon* polygon, double angle)
{
    const std::vector<std::string> chosen = ReadList(para, PostKey(para, KVS_CHOSEN_LIST_ITEMS));
    double smallest = 99999999.999, height = 0.0;
    for (const std::string& field : chosen) {
        height = ReadDouble(para, FieldKey(para, field, KVS_TEXT_HEIGHT), height);
        smallest = std::min(smallest, height);
    }
    std::vector<CKvDispPoint> outline = polygon->GetVertices();
    if (outline.empty())
        return -1;
    if (angle != 0.0) {
        const CKvDispPoint first = outline.front();
        CKvUtilGeo::RotatePolyline(outline, first, -angle);
    }
    double extentHeight = 0.0, width = 0.0;
    CKvUtilGeo::S_FindPolyHeightAndWidth(outline, extentHeight, width);
    ScaledBlockWidthHeight(para, width, extentHeight);
    const double blockHeight = para->GetTextBlockHeight();
    const double blockWidth = para->GetTextBlockWidth();
    // A label height of 0 gives no smallest height to shrink to.
    auto fit = [smallest](double room, double block) {
        if (room < 0.0)
            return smallest > 0.0 ? Whole(0.035 * 100.0 / smallest) : 100;
        if (block > room)
            return Whole(room * 100.0 / block);
        return 100;
    };
    return std::min(fit(extentHeight, blockHeight), fit(width, blockWidth));
}

void CKvDbSrvAbsItem::GetStartingPoint(std::vector<CKvDispPoint>& outline, CKvDispPoint& point, double angle)
{
    if (outline.empty())
        return;
    CKvDataPara* para = GetDataPara();
    const bool scaleText = ReadBool(para, PostKey(para, KVS_SCALE_TEXT), false);
    std::vector<CKvDispPoint> work = outline;
    const CKvDispPoint first = outline.front();
    if (angle != 0.0)
        CKvUtilGeo::RotatePolyline(work, first, -angle);
    point = CKvUtilGeo::S_FindPolyUpCenter(work);
    const CKvDispPoint centre = CKvUtilGeo::S_FindPolylineCenter(work);
    if (centre.GetY() > point.GetY()) {
        point = centre;
        CalculateTextBlock(para);
        double h = para->GetTextBlockHeight();
        if (scaleText) {
            CKvDispPolygon polygon(outline);
            h *= CalculateScale(para, &polygon, angle) * 0.01;
        }
        point = CKvDispPoint(point.GetX(), point.GetY() + 0.5 * h, 0.0, true);
    }
    if (angle != 0.0)
        CKvUtilGeo::RotatePoint(point, first, angle);
}
