// The pipeline, plan, platform and play builders: operators through the
// operator table, plan leases and areas of surface or bottom, platform
// removal state and areas, play field names.
//
// Pipelines (segment: operator code): 7001 100, 7002 200, 7003 400, 7004 -.
// Plans (id: surface lease and block / bottom lease and block, operator):
//   N1001 G12345 17707 100 / G00100 17707 100, 100; S2002 G00102 17707 101
//   / G00200 17708 200, 200; N3003 G00330 17709 330 on both, 300.
// Platforms (complex: block, operator, removed structures): 501 17707 100,
//   100, none; 502 17709 330, 400, its only one; 503 17708 200, 200, one of two.
#include "query_env.h"

#include "KvPipeQueryBuilder.h"
#include "KvPlansQueryBuilder.h"
#include "KvPlatformQueryBuilder.h"
#include "KvPlayQueryBuilder.h"

using namespace qtest;

namespace {

class Facility : public QueryDb
{
protected:
    void Reset()
    {
        m_settings.DeleteAll();
        Set("DATASET", kDataset);
    }

    Ids Pipelines()
    {
        CKvPipeQueryBuilder builder(&m_settings, kKey, m_machine, "PP", "TAMBRIN.GULF_MEXICO_PLI pli", "nsegnum",
                                    kOwner, std::string());
        return Result(builder, "nsegnum", "PP");
    }

    Ids Plans()
    {
        const std::string id = "distinct (phdr.PLAN_CONTROL_CODE||phdr.PLAN_CONTROL_NUMBER)";
        CKvPlansQueryBuilder builder(
            &m_settings, kKey, m_machine, "WP",
            "TAMBRIN.GULF_MEXICO_PLANS_HDR phdr, TAMBRIN.GULF_MEXICO_PLANS_BLOCKS pblocks", id, kOwner,
            " and phdr.plan_control_code = pblocks.plan_control_code and phdr.plan_control_number = "
            "pblocks.plan_control_number");
        return Result(builder, id, "WP");
    }

    Ids Platforms(std::string* table = nullptr, std::string* where = nullptr)
    {
        CKvPlatformQueryBuilder builder(&m_settings, kKey, m_machine, "PF", "TAMBRIN.GULF_MEXICO_PLAT_MAS mas ",
                                        "mas.com_id_num", kOwner, std::string());
        Ids ids = Result(builder, "mas.com_id_num", "PF");
        if (table)
            *table = builder.GetStrTable();
        if (where)
            *where = builder.GetStrWhere();
        return ids;
    }
};

TEST_F(Facility, PipelineOperators)
{
    struct Case
    {
        std::vector<std::string> names;
        bool include;
        Ids segments;
    };
    const Case cases[] = {
        {{"ALPHA OIL"}, true, {"7001"}},
        {{"BETA*"}, true, {"7002"}},
        {{"ALPHA OIL"}, false, {"7002", "7003", "7004"}},
    };
    for (const Case& c : cases) {
        Reset();
        ListField("ID_NOPCODE", c.names, "not_used", c.include);
        EXPECT_EQ(Pipelines(), c.segments) << c.names[0] << " " << c.include;
    }
}

TEST_F(Facility, ManyPipelineOperatorsRunInTwoStatements)
{
    std::vector<std::string> names;
    for (int i = 0; i < 119; ++i)
        names.push_back("OPERATOR " + std::to_string(i));
    names.push_back("GAMMA");
    ListField("ID_NOPCODE", names, "not_used");
    EXPECT_EQ(Pipelines(), (Ids{"7003"}));
    EXPECT_EQ(Statements("select (NSEGNUM) from TAMBRIN.GULF_MEXICO_PLI, TAMBRIN.GULF_MEXICO_OPERATORS where "
                         "(nopcode = code and operator in (")
                  .size(),
              2u);
}

TEST_F(Facility, PipelinesAndPlaysIgnoreAreas)
{
    AreaField("ABE", "stcode", {"17707"}, {});
    EXPECT_EQ(Pipelines().size(), 4u);
}

TEST_F(Facility, PlanCriteria)
{
    struct Case
    {
        const char* field;
        std::vector<std::string> values;
        bool include;
        Ids plans;
    };
    const Case cases[] = {
        {"LEASE", {"G12345"}, true, {"N1001"}},
        {"LEASE", {"G00200"}, true, {"S2002"}},
        {"LEASE", {"G00330"}, false, {"N1001", "S2002"}},
        {"OPERATOR", {"BETA GAS"}, true, {"S2002"}},
        {"OPERATOR", {"O'NEIL*"}, true, {"N3003"}},
    };
    for (const Case& c : cases) {
        Reset();
        ListField(c.field, c.values, "not_used", c.include);
        EXPECT_EQ(Plans(), c.plans) << c.field << " " << c.values[0];
    }
}

TEST_F(Facility, PlansBySurfaceOrBottomBlock)
{
    AreaField("ABE", "stcode", {"17708"}, {});
    EXPECT_EQ(Plans(), (Ids{"S2002"}));
    AreaField("ABE", "stcode", {"17707"}, {"101"});
    EXPECT_EQ(Plans(), (Ids{"S2002"}));
    AreaField("ABE", "stcode", {"17707"}, {"101"}, false);
    EXPECT_EQ(Plans(), (Ids{"N1001", "N3003"}));
}

TEST_F(Facility, PlatformRemovalState)
{
    struct Case
    {
        std::vector<std::string> values;
        std::string where;
        Ids complexes;
    };
    const Case cases[] = {
        {{"Y"}, "AND (REMOVAL_DATE is not NULL) AND (MAS.COM_ID_NUM = STR.COM_ID_NUM)", {"502", "503"}},
        {{"N", "Y"}, "AND (REMOVAL_DATE is NULL) AND (MAS.COM_ID_NUM = STR.COM_ID_NUM)", {"501", "503"}},
        {{"X"}, " AND (MAS.COM_ID_NUM = STR.COM_ID_NUM)", {"501", "502", "503"}},
    };
    for (const Case& c : cases) {
        Reset();
        ListField("PLATFORM_REMOVAL_DATE", c.values, "not_used");
        std::string table, where;
        EXPECT_EQ(Platforms(&table, &where), c.complexes) << c.values[0];
        EXPECT_EQ(where, c.where);
        EXPECT_EQ(table, "TAMBRIN.GULF_MEXICO_PLAT_MAS mas , TAMBRIN.GULF_MEXICO_PLAT_STR STR");
    }
    Reset();
    ListField("PLATFORM_REMOVAL_DATE", {}, "not_used");
    std::string table;
    EXPECT_EQ(Platforms(&table).size(), 3u);
    EXPECT_EQ(table, "TAMBRIN.GULF_MEXICO_PLAT_MAS mas ");
}

TEST_F(Facility, PlatformOperatorsAndAreas)
{
    ListField("ID_CODE", {"GAMMA"}, "not_used");
    EXPECT_EQ(Platforms(), (Ids{"502"}));
    Reset();
    AreaField("ABE", "stcode", {"17709"}, {});
    EXPECT_EQ(Platforms(), (Ids{"502"}));
}

TEST_F(Facility, PlaysByFieldNames)
{
    ListField("FIELD_NAME", {"EI 100", "SM 200"}, "not_used");
    CKvPlayQueryBuilder builder(&m_settings, kKey, m_machine, "PL", "TAMBRIN.GULF_MEXICO_POOL_HDR", "play_name",
                                kOwner);
    EXPECT_EQ(Result(builder, "play_name", "PL"), (Ids{"PLAY1"}));
    EXPECT_EQ(builder.GetStrWhere(), "");
}

} // namespace
