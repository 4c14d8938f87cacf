// The Landmark velocity export: the block of a well with velocities, names
// of several widths, two-way times, depth and time lists of unequal length,
// wells without velocities, file names, and a write error.
#include "converters_env.h"

#include "KvDbWVelocityItem.h"
#include "KvLmVelConverter.h"

namespace convtest
{
namespace
{

void AddVelocities(CKvDbWellItem& well, int datum, int twoWay, const std::vector<double>& depths,
                   const std::vector<double>& times)
{
    auto* velocity = new CKvDbWVelocityItem;
    velocity->SetDatum(datum);
    velocity->SetTwoway(twoWay);
    for (double d : depths)
        velocity->AddDepth(d);
    for (double t : times)
        velocity->AddTime(t);
    well.AddSubItem(velocity, L_WELL_VELOCITIES);
}

class LandmarkVelocity : public ConvTest
{
protected:
    void SetUp() override
    {
        ConvTest::SetUp();
        Use(m_converter);
    }
    CKvLmVelConverter m_converter;
};

TEST_F(LandmarkVelocity, TheBlocksOfTheWells)
{
    auto first = Well("177094001100"), without = Well("177094001200"), second = Well("1770940013");
    AddVelocities(*first, 25, 0, {1000.0, 2500.5}, {0.25, 0.75});
    AddVelocities(*second, 35, 1, {1200.0, 2400.0, 3600.0}, {0.5, 0.75}); // two-way; a time short
    second->SetSurfBlock("12345");                                         // a composite name of 16
    ASSERT_TRUE(Drive(L_WELLS, {{{first.get(), without.get(), second.get()}}}));
    bool crlf = false;
    const std::vector<std::string> lines = Lines(Path("Gulf_GULF_MEXICO_ldmarkvel.txt"), &crlf);
    EXPECT_TRUE(crlf);
    const std::vector<std::string> expected = {
        "Time Depth",
        "     Well Name               : EI330_SHL_A001 ",
        "     UWI/API #               : 177094001100",
        "     Datum                   :    25.0000",
        "            Depth        Time",
        "            =====        ====",
        "          1000.00        0.25",
        "          2500.50        0.75",
        "     Well Name               : EI12345_SHL_A001 ",
        "     UWI/API #               :   1770940013",
        "     Datum                   :    35.0000",
        "            Depth        Time",
        "            =====        ====",
        "          1200.00        1.00",
        "          2400.00        1.50",
    };
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(LogCount("Exporting Landmark Well Velocity file successfully", false), 1) << "once, for the file";
}

TEST_F(LandmarkVelocity, ANameOfMoreThanTwentyCharactersIsCutAndRightJustified)
{
    auto well = Well();
    well->SetWellNum("A001234567890123");
    AddVelocities(*well, 0, 0, {100.0}, {0.1});
    ASSERT_TRUE(Drive(L_WELLS, {{{well.get()}}}));
    const std::vector<std::string> lines = Lines(Path("Gulf_GULF_MEXICO_ldmarkvel.txt"));
    ASSERT_GE(lines.size(), 2u);
    // EI330_SHL_A001234567890123: 26 characters, the first 20 in a field of
    // 26.
    EXPECT_EQ(lines[1], "     Well Name               :       EI330_SHL_A001234567 ");
}

TEST_F(LandmarkVelocity, FileNamesAndAUserSetWithoutVelocities)
{
    Layer(L_WELLS).DeleteAll();
    auto well = Well();
    ASSERT_TRUE(Drive(L_WELLS, {{{well.get()}}}));
    EXPECT_EQ(Files(), std::vector<std::string>{"Gulf_ldmarkvel.txt"});
    EXPECT_EQ(Lines(Path("Gulf_ldmarkvel.txt")), std::vector<std::string>{"Time Depth"});
}

TEST_F(LandmarkVelocity, AWriteErrorFailsTheExportAndLeavesNoHalfFile)
{
    auto wells = Wells(300);
    for (auto& well : wells)
        AddVelocities(*well, 25, 0, {1000.0, 2000.0, 3000.0}, {0.25, 0.5, 0.75});
    ExpectWriteErrorLeavesNothing(L_WELLS, Items(wells),
                                  "Fail to write LandMark Well Velocities file - Gulf_GULF_MEXICO_ldmarkvel.txt (");
    EXPECT_EQ(LogCount("Exporting Landmark Well Velocity file successfully", false), 0);
}

} // namespace
} // namespace convtest
