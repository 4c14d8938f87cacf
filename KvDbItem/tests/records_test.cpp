// Item records: the well and each sub-item kind, and the permit, written as
// the hand-written golden files say and read back whole; each sub-item
// record reaches the stream of its kind and is read only by its own well.
#include "dbitem_env.h"

#include "KvDbAPDItem.h"
#include "KvDbDirectionalItem.h"
#include "KvDbWLogItem.h"
#include "KvDbWTopsItem.h"
#include "KvDbWVelocityItem.h"
#include "KvDbWellItem.h"
#include "kvmessagebox.h"

#include <functional>
#include <map>
#include <memory>

using itemtest::Golden;
using itemtest::TempStream;

namespace {

const CKvDispPoint kRecordSurface(28.5, -91.5, 0, true);
const CKvDispPoint kRecordBottom(28.75, -91.3, 0, true);

// The five streams of the well layer, registered on one para.
struct WellStreams
{
    WellStreams()
    {
        for (int index : {0, 60, 63, 64, 65})
            para.SetStreamObject(streams[index].get(), index);
    }
    void Rewind()
    {
        for (auto& entry : streams)
            entry.second.Rewind();
    }

    std::map<int, TempStream> streams;
    CKvDataPara para;
};

template <class T> T* SubItem(int index, const std::string& well = "W1")
{
    auto* item = new T(kRecordSurface, kRecordBottom);
    item->SetItemID(well);
    item->SetAPINum(well);
    item->SetWellType("OIL");
    item->SetIndex(index);
    return item;
}

std::unique_ptr<CKvDbWellItem> Well(const std::string& id)
{
    auto well = std::make_unique<CKvDbWellItem>();
    well->SetItemID(id);
    well->SetWellID(id);
    well->SetBottPtLL(kRecordBottom);
    well->SetSurfPtLL(kRecordSurface);
    well->SetDE(85);
    well->SetMD(12000);
    well->SetTVD(10000);
    well->SetRefNum("7");
    well->SetWellType("OIL");
    well->SetOCSNum("G01234");
    well->SetWellNum("A001");
    well->SetOpCode("100");
    well->SetSurfAreacode("17707");
    well->SetSpudDate("01/02/1999");
    well->SetLastMW(10.5);
    well->SetDeepestMD(12345);
    return well;
}

CKvDbWVelocityItem* Velocities(const std::string& well = "W1")
{
    CKvDbWVelocityItem* v = SubItem<CKvDbWVelocityItem>(0, well);
    v->AddDepth(1000);
    v->AddDepth(2000);
    v->AddTime(0.5);
    v->AddTime(0.9);
    v->SetTwoway(1);
    return v;
}

CKvDbWLogItem* Logs(const std::string& well = "W1")
{
    CKvDbWLogItem* l = SubItem<CKvDbWLogItem>(1, well);
    l->AddCurName("GR");
    l->AddCurNum(5);
    l->AddCurDepthST(1000);
    l->AddCurName("ILD ");
    l->AddCurNum(7);
    l->AddCurDepthST(1200);
    return l;
}

CKvDbDirectionalItem* SurveyRecord()
{
    CKvDbDirectionalItem* d = SubItem<CKvDbDirectionalItem>(0);
    d->AddPoint(0, 0, true);
    d->AddPoint(100, -50, true);
    for (double md : {0.0, 1000.0})
        d->AddMD(md);
    for (double tvd : {0.0, 90.0})
        d->AddTVD(tvd);
    d->AddIncAngle(0);
    d->AddIncAngle(30);
    d->AddDriftQuad("NE");
    d->AddDriftQuad("SE");
    d->AddAziQuadAngle(0);
    d->AddAziQuadAngle(20);
    d->SetWellName("A-01");
    d->SetDE(85);
    return d;
}

CKvDbWTopsItem* TopsRecord()
{
    CKvDbWTopsItem* t = SubItem<CKvDbWTopsItem>(0);
    t->SetDE(85);
    t->AddBaseMD(1300);
    t->AddBaseTime(2.5);
    t->AddBaseTVD(1350);
    t->AddEcozone("E1");
    t->AddName("SAND1");
    t->AddTopMD(1200);
    t->AddTopTime(1.5);
    t->AddTopTVD(1250);
    t->AddType("GEO");
    return t;
}

} // namespace

TEST(WellRecord, TheWellAndEachSubItemGoToTheStreamOfTheirKind)
{
    WellStreams s;
    std::unique_ptr<CKvDbWellItem> well = Well("W1");
    well->AddSubItem(Velocities(), L_WELL_VELOCITIES);
    CKvDbWellItem::m_statStrArea = "17707";
    EXPECT_TRUE(well->SleepItem(&s.para, 0));
    EXPECT_EQ(s.streams[0].Bytes(), Golden("well_record.hex"));
    EXPECT_EQ(s.streams[63].Bytes(), Golden("velocity_record.hex"));
    for (int kind : {60, 64, 65})
        EXPECT_EQ(s.streams[kind].Bytes(), "") << kind;
    EXPECT_EQ(well->GetSubItem(L_WELL_VELOCITIES), nullptr); // written and deleted
    EXPECT_EQ(CKvDbWellItem::m_statStrArea, "");
}

TEST(WellRecord, AWellComesBackWithItsFieldsAndSubItems)
{
    WellStreams s;
    {
        std::unique_ptr<CKvDbWellItem> well = Well("W1");
        well->SetWellName("ST00BP01");
        well->SetLastDR("DRILLING AHEAD");
        well->SetPropTVD(15000.5);
        well->SetBottPointXY(CKvDispPoint(1, 2, 3, false));
        well->AddSubItem(SurveyRecord(), L_WELL_DIRECTIONALS);
        well->AddSubItem(TopsRecord(), L_WELL_TOPS);
        ASSERT_TRUE(well->SleepItem(&s.para, 0));
    }
    EXPECT_EQ(s.streams[60].Bytes(), Golden("directional_record.hex"));
    EXPECT_EQ(s.streams[64].Bytes(), Golden("tops_record.hex"));
    s.Rewind();

    std::unique_ptr<CKvDataItem> made(CKvDataItem::S_MakeNewItem(L_WELLS, nullptr));
    auto* back = dynamic_cast<CKvDbWellItem*>(made.get());
    ASSERT_NE(back, nullptr);
    ASSERT_TRUE(back->WakeItem(&s.para, 0));
    EXPECT_EQ(back->GetItemID(), "W1");
    EXPECT_EQ(back->GetLayerID(), L_WELLS);
    EXPECT_EQ(back->GetWellName(), "ST00BP01");
    EXPECT_EQ(back->GetLastDR(), "DRILLING AHEAD");
    EXPECT_EQ(back->GetPropTVD(), 15000.5);
    EXPECT_EQ(back->GetSpudDate(), "01/02/1999");
    EXPECT_EQ(back->GetDeepestMD(), 12345);
    EXPECT_EQ(back->GetBottPointXY().GetZ(), 3.0);
    EXPECT_FALSE(back->GetBottPointXY().GetDown());
    EXPECT_EQ(back->GetBottPointLL().GetX(), 28.75);

    auto* dir = dynamic_cast<CKvDbDirectionalItem*>(back->GetSubItem(L_WELL_DIRECTIONALS));
    auto* tops = dynamic_cast<CKvDbWTopsItem*>(back->GetSubItem(L_WELL_TOPS));
    ASSERT_NE(dir, nullptr);
    ASSERT_NE(tops, nullptr);
    EXPECT_EQ(back->GetSubItem(L_WELL_LOGS), nullptr);
    EXPECT_EQ(back->GetSubItem(L_WELL_VELOCITIES), nullptr);
    EXPECT_EQ(tops->GetDirItem(), dir);
    EXPECT_EQ(*dir->GetVecMD(), (std::vector<double>{0, 1000}));
    EXPECT_EQ(*dir->GetVecSubseaTVD(), (std::vector<double>{-85, 5})); // rebuilt: TVD - DE
    EXPECT_EQ(*dir->GetDriftQuad(), (std::vector<std::string>{"NE", "SE"}));
    EXPECT_EQ(dir->GetWellName(), "A-01");
    EXPECT_EQ(dir->GetLayerID(), L_WELLS);
    ASSERT_EQ(dir->GetPointsList().size(), 2u);
    EXPECT_EQ(dir->GetPointsList()[1].GetY(), -50.0);
    EXPECT_EQ(tops->GetVecName(), std::vector<std::string>{"SAND1"});
    EXPECT_EQ(tops->GetVecBaseTVD(), std::vector<double>{1350});
    EXPECT_EQ(tops->GetDrillElev(), 85.0);
    EXPECT_EQ(tops->GetBottAreacode(), "NO"); // not written
    // The next read finds the end of the data.
    CKvDbWellItem after;
    EXPECT_FALSE(after.WakeItem(&s.para, 0));
}

TEST(WellRecord, AWellWithoutLogsLeavesTheNextWellsLogRecord)
{
    WellStreams s;
    {
        std::unique_ptr<CKvDbWellItem> first = Well("W1");
        std::unique_ptr<CKvDbWellItem> second = Well("W2");
        second->AddSubItem(Logs("W2"), L_WELL_LOGS);
        ASSERT_TRUE(first->SleepItem(&s.para, 0));
        ASSERT_TRUE(second->SleepItem(&s.para, 0));
    }
    s.Rewind();
    CKvDbWellItem first, second;
    ASSERT_TRUE(first.WakeItem(&s.para, 0));
    EXPECT_EQ(first.GetSubItem(L_WELL_LOGS), nullptr);
    ASSERT_TRUE(second.WakeItem(&s.para, 0));
    auto* logs = dynamic_cast<CKvDbWLogItem*>(second.GetSubItem(L_WELL_LOGS));
    ASSERT_NE(logs, nullptr);
    EXPECT_EQ(logs->GetVecCurName(), (std::vector<std::string>{"GR", "ILD "}));
    EXPECT_EQ(logs->GetIndex(), 1);
}

TEST(WellRecord, AWellThatCannotBeWrittenWholeLeavesNoRecordAndKeepsItsSubItems)
{
    // The first well is written; the second fails once on its own long
    // remark and once on its survey's long name (the tops and logs of the
    // survey's well are written before the survey is refused).
    for (const char* where : {"well", "survey"}) {
        WellStreams s;
        std::unique_ptr<CKvDbWellItem> first = Well("W0");
        first->AddSubItem(Logs("W0"), L_WELL_LOGS);
        ASSERT_TRUE(first->SleepItem(&s.para, 0));
        std::map<int, long> ends;
        for (auto& [index, stream] : s.streams)
            ends[index] = stream.Tell();

        std::unique_ptr<CKvDbWellItem> well = Well("W1");
        const std::string tooLong(1001, 'r');
        if (std::string(where) == "well")
            well->SetLastDR(tooLong);
        CKvDbDirectionalItem* survey = SurveyRecord();
        if (std::string(where) == "survey")
            survey->SetWellName(tooLong);
        CKvDbWTopsItem* tops = TopsRecord();
        tops->SetDirItem(survey);
        well->AddSubItem(Velocities(), L_WELL_VELOCITIES);
        well->AddSubItem(Logs(), L_WELL_LOGS);
        well->AddSubItem(tops, L_WELL_TOPS);
        well->AddSubItem(survey, L_WELL_DIRECTIONALS);
        EXPECT_FALSE(well->SleepItem(&s.para, 0)) << where;
        for (auto& [index, stream] : s.streams)
            EXPECT_EQ(stream.Tell(), ends[index]) << where << " " << index;
        // Nothing of the well is lost.
        ASSERT_EQ(well->GetSubItem(L_WELL_DIRECTIONALS), survey) << where;
        ASSERT_EQ(well->GetSubItem(L_WELL_TOPS), tops) << where;
        EXPECT_EQ(survey->GetPointsList().size(), 2u) << where;
        EXPECT_EQ(tops->GetDirItem(), survey) << where;
        auto* velocities = dynamic_cast<CKvDbWVelocityItem*>(well->GetSubItem(L_WELL_VELOCITIES));
        ASSERT_NE(velocities, nullptr) << where;
        EXPECT_EQ(velocities->GetPointsList().size(), 0u);
        EXPECT_EQ(velocities->GetVecDepth(), (std::vector<double>{1000, 2000}));

        // Mended, the well is written in the place of the refused record,
        // and both wells read back.
        well->SetLastDR("");
        survey->SetWellName("A-01");
        ASSERT_TRUE(well->SleepItem(&s.para, 0)) << where;
        s.Rewind();
        CKvDbWellItem backFirst, back;
        ASSERT_TRUE(backFirst.WakeItem(&s.para, 0));
        ASSERT_TRUE(back.WakeItem(&s.para, 0)) << where;
        EXPECT_EQ(back.GetWellID(), "W1");
        auto* dir = dynamic_cast<CKvDbDirectionalItem*>(back.GetSubItem(L_WELL_DIRECTIONALS));
        ASSERT_NE(dir, nullptr) << where;
        EXPECT_EQ(dir->GetPointsList().size(), 2u);
        ASSERT_NE(back.GetSubItem(L_WELL_LOGS), nullptr);
        ASSERT_NE(back.GetSubItem(L_WELL_VELOCITIES), nullptr);
        ASSERT_NE(backFirst.GetSubItem(L_WELL_LOGS), nullptr);
    }
}

TEST(WellRecord, AnEmptyItemIdEndsTheReading)
{
    WellStreams s;
    s.streams[0].Fill(itemtest::I32(0) + itemtest::Str("more"));
    CKvDbWellItem well;
    well.SetWellType("kept");
    EXPECT_FALSE(well.WakeItem(&s.para, 0));
    EXPECT_EQ(well.GetWellType(), "kept");
}

TEST(SubItemRecords, EachKindMatchesItsGoldenFileAndReadsBack)
{
    const struct
    {
        const char* golden;
        std::function<CKvDbWellSubItem*()> make;
        int kind;
    } cases[] = {
        {"velocity_record.hex", [] { return Velocities(); }, 63},
        {"log_record.hex", [] { return Logs(); }, 65},
        {"tops_record.hex", [] { return TopsRecord(); }, 64},
        {"directional_record.hex", [] { return SurveyRecord(); }, 60},
    };
    for (const auto& c : cases) {
        TempStream stream;
        CKvDataPara para;
        para.SetStreamObject(stream.get(), c.kind);
        std::unique_ptr<CKvDbWellSubItem> item(c.make());
        ASSERT_TRUE(item->SleepItem(&para, c.kind)) << c.golden;
        const std::string bytes = stream.Bytes();
        EXPECT_EQ(bytes, Golden(c.golden)) << c.golden;
        stream.Rewind();
        std::unique_ptr<CKvDataItem> made(CKvDataItem::S_MakeNewItem(static_cast<E_Layer>(c.kind), nullptr));
        auto* back = dynamic_cast<CKvDbWellSubItem*>(made.get());
        ASSERT_NE(back, nullptr) << c.golden;
        back->SetItemID("W1");
        ASSERT_TRUE(back->WakeItem(&para, c.kind)) << c.golden;
        EXPECT_EQ(back->GetLayerID(), L_WELLS);
        EXPECT_EQ(back->GetAPINum(), "W1");
        EXPECT_EQ(back->GetWellType(), "OIL");
        EXPECT_EQ(back->GetBottomPointLL().GetY(), -91.3);
        // Written again, the same bytes.
        TempStream again;
        para.SetStreamObject(again.get(), c.kind);
        ASSERT_TRUE(back->SleepItem(&para, c.kind));
        EXPECT_EQ(again.Bytes(), bytes) << c.golden;
    }
}

TEST(ItemRecords, CutOrDamagedRecordsOfEveryKindAreRefused)
{
    // Each golden record, cut at every length short of its end, and with its
    // first length word (the item id's) made impossible, is refused whole by
    // a new item of its kind from the factory.
    kvui::MessageCapture boxes;
    const struct
    {
        const char* golden;
        E_Layer code;
    } cases[] = {
        {"well_record.hex", L_WELLS},          {"directional_record.hex", L_WELL_DIRECTIONALS},
        {"velocity_record.hex", L_WELL_VELOCITIES}, {"tops_record.hex", L_WELL_TOPS},
        {"log_record.hex", L_WELL_LOGS},       {"apd_record.hex", L_APDS},
    };
    for (const auto& c : cases) {
        const std::string whole = Golden(c.golden);
        std::vector<std::string> damaged;
        for (size_t n = 0; n < whole.size(); ++n)
            damaged.push_back(whole.substr(0, n));
        damaged.push_back(itemtest::I32(0x7fffffff) + whole.substr(4));
        damaged.push_back(itemtest::I32(-2) + whole.substr(4));
        for (const std::string& bytes : damaged) {
            WellStreams s; // every stream empty but the one read
            s.streams[0].Fill(bytes);
            std::unique_ptr<CKvDataItem> item(CKvDataItem::S_MakeNewItem(c.code, nullptr));
            ASSERT_NE(item, nullptr);
            item->SetItemID("W1");
            EXPECT_FALSE(item->WakeItem(&s.para, 0)) << c.golden << " cut at " << bytes.size();
        }
        // The whole record is read.
        WellStreams s;
        s.streams[0].Fill(whole);
        std::unique_ptr<CKvDataItem> item(CKvDataItem::S_MakeNewItem(c.code, nullptr));
        item->SetItemID("W1");
        EXPECT_TRUE(item->WakeItem(&s.para, 0)) << c.golden;
    }
    EXPECT_EQ(boxes.Count(), 12u); // one per impossible length
}

TEST(SubItemRecords, ARecordOfAnotherWellOrTheEndIsLeftAlone)
{
    for (int kind : {60, 63, 64, 65}) {
        TempStream stream;
        CKvDataPara para;
        para.SetStreamObject(stream.get(), kind);
        stream.Fill(itemtest::Str("W2") + "rest of W2");
        std::unique_ptr<CKvDataItem> item(CKvDataItem::S_MakeNewItem(static_cast<E_Layer>(kind), nullptr));
        item->SetItemID("W1");
        EXPECT_FALSE(item->WakeItem(&para, kind)) << kind;
        EXPECT_EQ(stream.Tell(), 0) << kind; // W2 reads its own record next

        stream.Fill("");
        EXPECT_FALSE(item->WakeItem(&para, kind)) << kind;
        EXPECT_TRUE(std::feof(stream.get())) << kind; // stays at its end
    }
}

TEST(APDRecord, FourteenStringsAndTheLocation)
{
    TempStream stream;
    CKvDataPara para;
    para.SetStreamObject(stream.get(), 0);
    CKvDbAPDItem apd;
    apd.SetItemID("APD001");
    apd.SetWellID("W7");
    apd.SetCompanyCode("100");
    apd.SetReceivedDate("05-JAN-98");
    apd.SetWellNameSuffix("S");
    apd.SetBottArea("AA");
    apd.SetBottBlock("101");
    apd.SetWellName("A001");
    apd.SetBottLease("G09876");
    apd.AddPoint(28.125, -91.25, true);
    ASSERT_TRUE(apd.SleepItem(&para, 0));
    EXPECT_EQ(stream.Bytes(), Golden("apd_record.hex"));
    EXPECT_TRUE(apd.GetPointsList().empty());

    stream.Rewind();
    std::unique_ptr<CKvDataItem> made(CKvDataItem::S_MakeNewItem(L_APDS, nullptr));
    auto* back = dynamic_cast<CKvDbAPDItem*>(made.get());
    ASSERT_NE(back, nullptr);
    ASSERT_TRUE(back->WakeItem(&para, 0));
    EXPECT_EQ(back->GetItemID(), "APD001");
    EXPECT_EQ(back->V_GetItemId(), "W7");
    EXPECT_EQ(back->GetApprovedDate(), "NO");
    EXPECT_EQ(back->GetBottLease(), "G09876");
    ASSERT_EQ(back->GetPointsList().size(), 1u);
    EXPECT_EQ(back->GetPointsList()[0].GetX(), 28.125);

    // An empty item id: nothing read, the file where it was.
    stream.Fill(itemtest::I32(0) + itemtest::Str("x"));
    CKvDbAPDItem none;
    EXPECT_FALSE(none.WakeItem(&para, 0));
    EXPECT_EQ(stream.Tell(), 0);
}

TEST(SubItemBase, StartsWithNoAreaAndZeroMapPoints)
{
    CKvDbWellSubItem sub(kRecordSurface, kRecordBottom);
    EXPECT_EQ(sub.GetBottAreacode(), "NO");
    EXPECT_EQ(sub.GetWellType(), "");
    EXPECT_EQ(sub.GetAPINum(), "");
    EXPECT_EQ(sub.GetLayerID(), L_WELLS);
    EXPECT_EQ(sub.GetSurfacePointXY().GetX(), 0.0);
    EXPECT_TRUE(sub.GetBottomPointXY().GetDown());
    EXPECT_EQ(sub.GetSurfacePointLL().GetX(), 28.5);
}
