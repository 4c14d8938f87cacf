// The tops readers: how records of the four layouts make wells, and the
// values of their tops, against records the sample writer places field by
// field and the malformed sample files.
#include "wtop_files.h"

#include "vendorsamples.h"
#include "xudbmgr_fixture.h"

#include <gtest/gtest.h>

namespace {

using xudbmgr::MemorySource;
using TopsReader = xudbmgr::tops::Reader;
using xudbmgr::tops::Status;
using TopsWell = xudbmgr::tops::Well;

struct Read
{
    std::vector<Status> statuses; // of every call but the final End
    std::vector<TopsWell> wells;  // the wells read (Status::Well)
    std::vector<std::string> messages;
    std::vector<std::string> unstored; // values not stored, said with their well and line
    int error = 0;
};

Read ReadAll(int kind, std::vector<std::string> lines)
{
    xudbmgr::tops::Defaults d;
    d.quality = "B";
    d.company = "tst";
    d.geologist = "tst";
    TopsReader reader(kind, d);
    MemorySource in(std::move(lines));
    Read r;
    for (;;) {
        TopsWell w;
        const Status s = reader.Next(in, w);
        for (const std::string& m : reader.TakeMessages())
            r.messages.push_back(m);
        for (const std::string& m : reader.TakeUnstored())
            r.unstored.push_back(m);
        if (s == Status::End)
            break;
        r.statuses.push_back(s);
        if (s == Status::Well)
            r.wells.push_back(w);
        if (s == Status::ReadError || s == Status::TooManyCommas) {
            r.error = reader.ErrorCode();
            break;
        }
    }
    return r;
}

std::vector<vendorsamples::TopsWell> SampleWells()
{
    std::vector<vendorsamples::Well> wells(3);
    const char* apis[] = {"177194000100", "177054000100", "608074000300"};
    for (int i = 0; i < 3; ++i) {
        wells[static_cast<std::size_t>(i)].api = apis[i];
        wells[static_cast<std::size_t>(i)].mdepth = 10000 + 1000 * i;
        wells[static_cast<std::size_t>(i)].tvd = 9800 + 1000 * i;
    }
    return vendorsamples::SyntheticTops(wells, 3);
}

TEST(TopsReader, FixedRecordsMakeOneWellPerApiNumber)
{
    const std::vector<vendorsamples::TopsWell> sample = SampleWells();
    std::vector<std::string> lines = {""};
    for (const vendorsamples::TopsWell& w : sample) {
        for (const std::string& l : vendorsamples::TopsFixedRecords(w))
            lines.push_back(l);
        lines.push_back("");
    }
    const Read r = ReadAll(1, lines);
    ASSERT_EQ(r.wells.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        const vendorsamples::TopsWell& expected = sample[i];
        const TopsWell& w = r.wells[i];
        EXPECT_EQ(w.apiRead, expected.api);
        EXPECT_EQ(w.fileId, "");
        ASSERT_EQ(w.tops.size(), expected.tops.size() + expected.faults.size());
        for (std::size_t k = 0; k < expected.tops.size(); ++k) {
            std::string name = expected.tops[k].name.substr(0, 24);
            name.erase(name.find_last_not_of(' ') + 1);
            EXPECT_EQ(w.tops[k].name, name);
            EXPECT_EQ(w.tops[k].topMdepth, expected.tops[k].md);
            EXPECT_DOUBLE_EQ(w.tops[k].topTvd, expected.tops[k].tvd);
            EXPECT_NEAR(w.tops[k].topTime, expected.tops[k].time, 1e-6);
            EXPECT_EQ(w.tops[k].type, "GEO");
            EXPECT_EQ(w.tops[k].quality, "B");
        }
        if (!expected.faults.empty()) {
            EXPECT_EQ(w.tops.back().type, "FLT");
            EXPECT_EQ(w.tops.back().faultThrow, expected.faults[0].faultThrow);
        }
    }
    // A depth that does not read under the layout ends the reading, with
    // the well it would have ended.
    std::string bad = vendorsamples::TopsFixedRecords(sample[0])[0];
    bad.replace(45, 5, "12A45");
    const Read e = ReadAll(1, {vendorsamples::TopsFixedRecords(sample[1])[0], bad});
    ASSERT_EQ(e.statuses, (std::vector<Status>{Status::ReadError}));
    EXPECT_GT(e.error, 0);
}

TEST(TopsReader, PaleoRecordsByTheirFields)
{
    const std::vector<std::string> lines = xutest::FileLines(xutest::DataFile("tops_paleo_odd.csv"));
    const Read r = ReadAll(2, lines);
    ASSERT_EQ(r.wells.size(), 1u);
    const TopsWell& w = r.wells[0];
    EXPECT_EQ(w.apiRead, "177194000100");
    EXPECT_EQ(w.fileId, "PD0001000");
    ASSERT_EQ(w.tops.size(), 4u);
    struct Expect
    {
        double md;
        int code;
        const char* quality;
        const char* type;
        const char* name;
        const char* eco;
    };
    // Each number kept as read, whatever the other holds.
    const Expect expected[] = {
        {0, 12, "RD123", "PAL", "GLOBIGERINA", "ECO1"}, // a quality instead of a depth
        {8450, 123, "B", "PAL", "BOLIVINA", "ECO2"},     // a fauna id of three digits
        {0, 12, "B", "PAL", "ROBULUS", ""},              // a depth that is no number
        {9900, 14, "B", "ECO", "", "ECOZ"},              // no fauna: an ecozone pick
    };
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(w.tops[i].topMdepth, expected[i].md);
        EXPECT_EQ(w.tops[i].code, expected[i].code);
        EXPECT_EQ(w.tops[i].quality, expected[i].quality);
        EXPECT_EQ(w.tops[i].type, expected[i].type);
        EXPECT_EQ(w.tops[i].name, expected[i].name);
        EXPECT_EQ(w.tops[i].ecozone, expected[i].eco);
    }
    EXPECT_EQ(w.tops[0].comment, "QUALITY INSTEAD OF DEPTH");
    // The depth that is no number is said with its well and line.
    EXPECT_EQ(r.unstored, std::vector<std::string>{" *** Well 177194000100, line 6 of the file: MDEPTH 9X10 is no number: "
                                                   "stored without it ***"});

    // The header line is recognised by its first three characters alone.
    const std::vector<std::string> plain = xutest::FileLines(xutest::DataFile("tops_paleo.csv"));
    const Read all = ReadAll(2, plain);
    const Read headless = ReadAll(2, std::vector<std::string>(plain.begin() + 1, plain.end()));
    ASSERT_EQ(all.wells.size(), 4u);
    EXPECT_EQ(headless.wells.size(), 4u);
    EXPECT_EQ(all.wells.back().tops.size(), 5u);
}

TEST(TopsReader, EdsRecordsAndTheirChecks)
{
    const Read r = ReadAll(3, xutest::FileLines(xutest::DataFile("tops_eds_odd.csv")));
    // API without quotes, short API: each named; zeros: silent; the blank
    // line is no record, passed over.
    EXPECT_EQ(r.statuses,
              (std::vector<Status>{Status::Skipped, Status::Skipped, Status::Skipped, Status::Well, Status::Well}));
    ASSERT_EQ(r.messages.size(), 2u);
    for (const std::string& m : r.messages)
        EXPECT_EQ(m.rfind(" -- Cannot decode API number : ", 0), 0u) << m;
    ASSERT_EQ(r.wells.size(), 2u);
    const TopsWell& full = r.wells[0];
    EXPECT_EQ(full.apiRead, "177194000101");
    ASSERT_EQ(full.tops.size(), 22u); // 12 tops, 10 faults; the 11th fault not read
    EXPECT_EQ(full.tops[0].name, "TOP 1  EXT");
    EXPECT_DOUBLE_EQ(full.tops[0].topMdepth, 1000.6); // read whole
    EXPECT_TRUE(r.unstored.empty());
    EXPECT_EQ(full.tops[11].name, "TOP 12");
    EXPECT_DOUBLE_EQ(full.tops[11].topMdepth, 12000.6);
    EXPECT_EQ(full.tops[12].name, "FAULT1");
    EXPECT_EQ(full.tops[12].type, "FLT");
    EXPECT_EQ(full.tops[12].faultThrow, 100);
    EXPECT_EQ(full.tops[12].topMdepth, 12345);
    EXPECT_EQ(full.tops[21].name, "FAULT10");
    // An empty second top name ends the tops; the faults are still read.
    const TopsWell& gap = r.wells[1];
    ASSERT_EQ(gap.tops.size(), 2u);
    EXPECT_EQ(gap.tops[0].type, "PAL");
    EXPECT_EQ(gap.tops[1].name, "FAULT1");
    EXPECT_EQ(gap.tops[1].faultThrow, 75);

    const Read c = ReadAll(3, xutest::FileLines(xutest::DataFile("tops_eds_commas.csv")));
    EXPECT_EQ(c.statuses, (std::vector<Status>{Status::Well, Status::TooManyCommas}));
}

TEST(TopsReader, MmsPaleoHeadersGroupTheirTops)
{
    const Read r = ReadAll(5, xutest::FileLines(xutest::DataFile("tops_mms_paleo_odd.dat")));
    EXPECT_EQ(r.statuses, (std::vector<Status>{Status::Well, Status::Well, Status::Well, Status::Skipped}));
    ASSERT_EQ(r.wells.size(), 3u);
    // Tops before the first header belong to the well the next header
    // names; the header 177034091600 after them is ignored.
    const TopsWell& first = r.wells[0];
    EXPECT_EQ(first.apiRead, "177054000200");
    ASSERT_EQ(first.tops.size(), 5u);
    EXPECT_EQ(first.tops[0].topMdepth, 1116);
    EXPECT_EQ(first.tops[0].topTvd, 1098);
    EXPECT_EQ(first.tops[0].code, 10);
    EXPECT_EQ(first.tops[0].quality, "A");
    EXPECT_EQ(first.tops[0].ecozone, "NER");
    EXPECT_EQ(first.tops[0].source, "DIZI REP");
    EXPECT_EQ(first.tops[0].geologist, "J. ARCENEA");
    EXPECT_EQ(first.tops[0].company, "GULF PALEO LAB");
    // The age leads the description: it is the comment, the rest the name.
    EXPECT_EQ(first.tops[4].comment, "lower miocene");
    EXPECT_EQ(first.tops[4].name, "discorbis b");
    EXPECT_EQ(first.revisionDate, 19980318);
    EXPECT_EQ(first.entryDate, 19970611);
    // A header without tops is a well without tops.
    EXPECT_EQ(r.wells[1].apiRead, "177194000100");
    EXPECT_TRUE(r.wells[1].tops.empty());
    EXPECT_EQ(r.wells[1].tops.size(), 0u);
    // A repeated header replaces the values of the first; its month 13
    // makes no date.
    const TopsWell& repeated = r.wells[2];
    EXPECT_EQ(repeated.fileId, "REPEATED1");
    EXPECT_EQ(repeated.revisionDate, 0);
    EXPECT_EQ(r.unstored, std::vector<std::string>{" *** Well 177054000100, line 11 of the file: revision date 13011999 "
                                                   "is no date: stored without it ***"});
    EXPECT_EQ(repeated.tops.size(), 5u);
    EXPECT_EQ(repeated.tops[4].topMdepth, 12487);
}

TEST(TopsReader, StoredApiNumbers)
{
    struct Case
    {
        int kind;
        const char* read;
        bool api14;
        const char* stored;
    };
    const Case cases[] = {
        {2, "177194000100", false, "177194000100"},   {2, "177194000100", true, "17719400010000"},
        {1, "1771 4000100  ", false, "177104000100"}, {1, "17719400010012", true, "17719400010012"},
        {3, "1771940001", true, "17719400010000"},    {5, "177194000100", true, "177194000100"},
        {5, "17719 000100", false, "177190000100"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(xudbmgr::tops::StoredApi(c.kind, c.read, c.api14), c.stored) << c.read;
}

TEST(TopsReader, AWellOfMoreTopsThanSlotsIsMarked)
{
    std::vector<std::string> lines;
    for (int i = 0; i < 601; ++i)
        lines.push_back("177194000100,R1," + std::to_string(1000 + i) + ",1,E,C,FAUNA,AGE");
    const Read r = ReadAll(2, lines);
    ASSERT_EQ(r.wells.size(), 1u);
    EXPECT_TRUE(r.wells[0].tooManyTops);
    EXPECT_EQ(r.wells[0].tops.size(), 600u);
}

} // namespace
