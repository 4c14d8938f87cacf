// CKvSurveyAbstractLayer: the survey-abstract data set, the restyle of the
// four polygon kinds (626, 636, 631, 641) and of the chosen labels (627 to
// 644), and the chosen labels' change tests.
#include "KvSurveyAbstractLayer.h"

#include "KvDbTwnSecSet.h"
#include "KvLayerTypes_p.h"
#include "KvLog.h"
#include "KvSettingKeys.h"

using namespace kvlayers;

namespace
{

const char* const kMissing = "Survey and Abstract Layer does not exist.  No need to refresh!";

std::vector<Step> Steps(const Restyle& run)
{
    std::vector<Step> steps = PolygonSteps(run, {{"SURVEY_", C_CULT_SRV_POLYGON},
                                                 {"ABSTRACT_", C_CULT_ABS_POLYGON},
                                                 {"SRV_SECTION_", C_CULT_SRVSEC_POLYGON},
                                                 {"LEAGUE_", C_CULT_LEAGUE_POLYGON}});
    AppendTextSteps(steps, run, KVS_CHOSEN_LIST_ITEMS, KVS_TEXT_COLOR, KVS_TEXT_WEIGHT,
                    CKvSurveyAbstractLayer::GetTextCulture);
    return steps;
}

} // namespace

int CKvSurveyAbstractLayer::GetTextCulture(const std::string& text)
{
    static const std::pair<const char*, int> cultures[] = {
        {"SURVEY_NAME", C_CULT_SRV_NAME_CULT},
        {"SURVEY_BLOCK_NUMBER", C_CULT_SRV_BLOCKNUM_CULT},
        {"SURVEY_ABSTRACT_NUMBER", C_CULT_SRV_ABSNUM_CULT},
        {"SRV_SECTION_SURVEY_NAME", C_CULT_SRVSEC_SURVEYNAME_CULT},
        {"SRV_SECTION_SECTION_NUMBER", C_CULT_SRVSEC_SECTION_NUM_CULT},
        {"SRV_SECTION_NUMBER", C_CULT_SRVSEC_ABSNUM_CULT},
        {"ABSTRACT_SURVEY_NAME", C_CULT_ABS_SURVEYNAME_CULT},
        {"ABSTRACT_SECTION_NUMBER", C_CULT_ABS_SECNUM_CULT},
        {"ABSTRACT_NUMBER", C_CULT_ABS_ABSTRACT_NUMBER_CULT},
        {"LEAGUE_SURVEY_NAME", C_CULT_LEAGUE_SURVEYNAME_CULT},
        {"LEAGUE_SECTION_NUMBER", C_CULT_LEAGUE_SECNUM_CULT},
        {"LEAGUE_ABSTRACT_NUMBER", C_CULT_LEAGUE_ABSNUM_CULT},
    };
    for (const auto& [name, culture] : cultures) {
        if (text == name)
            return culture;
    }
    return -1;
}

CKvDb* CKvSurveyAbstractLayer::CreateDataSet(CKvDbProgress* progress, CKvMapBounds* bounds)
{
    return MakeDataSet<CKvDbSrvAbsSet>(progress, bounds);
}

bool CKvSurveyAbstractLayer::IsPostModifyChanged(std::string post)
{
    return CKvLayer::IsPostModifyChanged(post) ||
           AnyTextChanged(m_pSettings, post, KVS_CHOSEN_LIST_ITEMS, {KVS_TEXT_WEIGHT, KVS_TEXT_COLOR});
}

bool CKvSurveyAbstractLayer::IsPostRebuildChanged(std::string post)
{
    return CKvLayer::IsPostRebuildChanged(post) ||
           AnyTextChanged(m_pSettings, post, KVS_CHOSEN_LIST_ITEMS,
                          {KVS_VERTICAL_OFFSET_DIRECTION, KVS_HORIZONTAL_JUSTIFICATION, KVS_VERTICAL_JUSTIFICATION,
                           KVS_TEXT_HORIZONTAL_OFFSET, KVS_TEXT_VERTICAL_OFFSET, KVS_TEXT_HEIGHT, KVS_SCALE_TEXT,
                           KVS_CENTER_TEXT});
}

bool CKvSurveyAbstractLayer::Modify(std::string post, std::string uset, CKvDbProgress* progress, CKvMapBounds*)
{
    Restyle run(*this, post, uset);
    return ModifyShowingUnreadable(run, kMissing, progress, Steps(run));
}

bool CKvSurveyAbstractLayer::Refresh(std::string post, std::string uset)
{
    Restyle run(*this, post, uset);
    return run.Refresh(kMissing, Steps(run));
}
