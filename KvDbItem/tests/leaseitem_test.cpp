// The lease item: defaults and converting setters, shortened dates, the
// inactive statuses, the data-set copy, the owner codes of a preview; the
// text of each label field (bonus forms against the standard library's own
// grouping and printf), the operator-name options and the settings they
// write, the registers the well items read, the lessee lines (share formats
// against printf, the widest line, the numbering of the single entry) and
// the display texts of field and lessee lines.
#include "land_testutil.h"

#include "KvDispText.h"
#include "kvmessagebox.h"

#include <cstdio>
#include <locale>
#include <memory>
#include <sstream>

using itemtest::Drawn;
using itemtest::LogMark;
using itemtest::TestMap;
using landtest::LeaseProbe;
using landtest::UnitMap;

namespace {

// printf of one number.
std::string LeasePrintf(const char* format, double value)
{
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// The standard library's grouping of thousands by ",".
std::string Grouped(long long value)
{
    struct Comma : std::numpunct<char>
    {
        char do_thousands_sep() const override { return ','; }
        std::string do_grouping() const override { return "\3"; }
    };
    std::ostringstream out;
    out.imbue(std::locale(std::locale::classic(), new Comma));
    out << value;
    return out.str();
}

std::unique_ptr<LeaseProbe> Lease(TestMap& m)
{
    auto lease = std::make_unique<LeaseProbe>();
    lease->SetItemID("L1");
    lease->SetOpCode("100");
    lease->SetLeaseNum("G12345");
    lease->SetStatus("PRIMARY");
    lease->SetDataPara(&m.para);
    return lease;
}

bool HasBool(const TestMap& m, const std::string& key, bool& value)
{
    return m.settings.GetBoolean(key, value);
}

} // namespace

TEST(LeaseItem, DefaultsAndConvertingSetters)
{
    CKvDbLeaseItem lease;
    EXPECT_EQ(lease.GetLayerID(), L_LEASES);
    for (const std::string& text : {lease.GetAssignment(), lease.GetRefnum(), lease.GetBid(), lease.GetEffDate(),
                                    lease.GetSourceCode(), lease.GetRevisionDate(), lease.GetOperName()})
        EXPECT_EQ(text, "NO");
    EXPECT_TRUE(lease.GetRegularLease());
    EXPECT_FALSE(lease.GetPlotFlag());
    EXPECT_FALSE(lease.GetFullNBL());
    EXPECT_FALSE(lease.GetShowDate());

    const struct
    {
        const char* text;
        bool regular;
    } regular[] = {{"3", true}, {"4", false}, {"", true}, {"abc", true}, {"10", false}, {" 2", true}, {"-7", true}};
    for (const auto& c : regular) {
        lease.SetRegularLease(c.text);
        EXPECT_EQ(lease.GetRegularLease(), c.regular) << c.text;
    }
    const struct
    {
        const char* text;
        bool plot;
    } plot[] = {{"Y", true}, {"y", true}, {"YES", false}, {"N", false}, {"", false}};
    for (const auto& c : plot) {
        lease.SetPlotFlag(c.text);
        EXPECT_EQ(lease.GetPlotFlag(), c.plot) << c.text;
    }
}

TEST(LeaseItem, DatesAreShortenedUnlessShownWholeOrPreviewed)
{
    TestMap m;
    CKvDbLeaseItem lease;
    const struct
    {
        const char* stored;
        const char* shortened;
    } cases[] = {{"05/31/2008", "5/2008"}, {"12/15/2003", "12/2003"}, {"07/01/1998", "7/1998"},
                 {"NO", "NO"},           {" ", " "},              {"123456", "123456"},
                 {"1/2/1999", "1/99"}};
    for (const auto& c : cases) {
        lease.SetExpDate(c.stored);
        lease.SetShowDate(false);
        EXPECT_EQ(lease.GetExpDate(), c.shortened) << c.stored;
        lease.SetShowDate(true);
        EXPECT_EQ(lease.GetExpDate(), c.stored);
    }
    lease.SetShowDate(false);
    lease.SetTermDate("05/31/2008");
    lease.SetDataPara(&m.para);
    m.para.SetPreviewMap(true);
    EXPECT_EQ(lease.GetTermDate(), "05/31/2008");
}

TEST(LeaseItem, InactiveStatuses)
{
    CKvDbLeaseItem lease;
    const struct
    {
        const char* status;
        bool inactive;
    } cases[] = {{"Expired", true},    {"EXPIRED ", false},  {"TERMINATED", true},
                 {"relinquished or cancelled", true},       {"REJECTED", true},
                 {"CONSOLIDATED", true}, {"FORFEITED", true}, {"Not Issued", true},
                 {"PRIMARY", false},   {"", false},          {"EXPIRE", false}};
    for (const auto& c : cases) {
        lease.SetStatus(c.status);
        EXPECT_EQ(lease.IsInactiveLease(), c.inactive) << c.status;
    }
}

TEST(LeaseItem, TheDataSetCopyLeavesTheTargetsOwnParts)
{
    CKvDbLeaseItem source, target;
    source.SetItemID("SRC");
    source.SetRegularLease("5");
    source.SetFullNBL(true);
    source.SetStatus("NBL");
    source.SetStatusDate("01/01/2000");
    source.SetSourceCode("MMS");
    source.SetAssignment("A");
    source.SetPlotFlag("Y");
    std::vector<std::string> owners{"100"};
    source.SetOwnerCodes(owners);
    target.SetItemID("TGT");
    target.AddPoint(28.0, -91.0, true);
    target = source;
    target.SetShowDate(true);
    EXPECT_EQ(target.GetStatus(), "NBL");
    EXPECT_EQ(target.GetStatusDate(), "01/01/2000");
    EXPECT_EQ(target.GetSourceCode(), "MMS");
    EXPECT_FALSE(target.GetRegularLease());
    EXPECT_TRUE(target.GetFullNBL());
    EXPECT_EQ(target.GetItemID(), "TGT");
    EXPECT_EQ(target.GetPointsList().size(), 1u);
    EXPECT_EQ(target.GetAssignment(), "NO");
    EXPECT_FALSE(target.GetPlotFlag());
    EXPECT_TRUE(target.GetOwnerCodes().empty());
    const CKvDbLeaseItem& itself = target;
    target = itself;
    EXPECT_EQ(target.GetStatus(), "NBL");
}

TEST(LeaseItem, APreviewPadsTheOwnerCodesToTenAndKeepsThem)
{
    TestMap m;
    m.para.SetPreviewMap(true);
    CKvDbLeaseItem lease;
    lease.SetDataPara(&m.para);
    std::vector<std::string> two{"A", "B"};
    std::vector<double> shares{60.0, 40.0};
    lease.SetOwnerCodes(two);
    lease.SetPercents(shares);
    const std::vector<std::string> padded{"A", "B", "A", "A", "A", "A", "A", "A", "A", "A"};
    EXPECT_EQ(lease.GetOwnerCodes(), padded);
    m.para.SetPreviewMap(false);
    EXPECT_EQ(lease.GetOwnerCodes(), padded);
    EXPECT_EQ(lease.GetPercents().size(), 2u);
    m.para.SetPreviewMap(true);
    std::vector<std::string> none, eleven(11, "C");
    lease.SetOwnerCodes(none);
    EXPECT_TRUE(lease.GetOwnerCodes().empty());
    lease.SetOwnerCodes(eleven);
    EXPECT_EQ(lease.GetOwnerCodes().size(), 11u);
}

TEST(LeaseLabel, FieldTextsOfANormalBuild)
{
    TestMap m;
    std::unique_ptr<LeaseProbe> lease = Lease(m);
    lease->SetTermDate("05/31/2008");
    lease->SetExpDate("NO");
    lease->SetEffDate("07/01/1998");
    lease->SetSaleDate("03/15/1998");
    lease->SetStatusDate(" ");
    lease->SetAcreage("5000");
    lease->SetBidPerAcre("246.91");
    lease->SetSaleName("166");
    lease->SetMineral("NO");
    const struct
    {
        const char* field;
        const char* plain;    // DETAIL_TEXT false
        const char* detailed; // DETAIL_TEXT true
    } cases[] = {
        {"TERM_DATE", "5/2008", "TERM. 5/2008"}, {"EXPIRATION_DATE", "NO", ""},
        {"EFFECTIVE_DATE", "7/1998", "EFF. 7/1998"}, {"SALE_DATE", "3/1998", "SALE 3/1998"},
        {"STATUS_DATE", " ", ""},                {"ACRES", "5000", "5000 ACRES"},
        {"BONUS/ACRES", "$246.91/A", "$246.91/ACRE"}, {"SALE_NAME", "SALE 166", "SALE 166"},
        {"MINERAL", "NO", "NO"},                 {"STATUS", "PRIMARY", "PRIMARY"},
        {"LEASE_ID", "G12345", "G12345"},        {"UNKNOWN", "", ""},
        {"operator", "", ""},                    {"LESSEE_&_PERCENT", "", ""},
    };
    for (bool detail : {false, true}) {
        m.settings.SetBoolean(m.Key("DETAIL_TEXT"), detail);
        for (const auto& c : cases)
            EXPECT_EQ(lease->GetTextField(&m.para, c.field), detail ? c.detailed : c.plain) << c.field;
    }
    // BONUS/ACRES needs the acreage, not the bid per acre; SALE_NAME needs a name.
    lease->SetAcreage(" ");
    lease->SetSaleName("");
    EXPECT_EQ(lease->GetTextField(&m.para, "BONUS/ACRES"), "");
    EXPECT_EQ(lease->GetTextField(&m.para, "SALE_NAME"), "");
    lease->SetAssignment("A");
    EXPECT_EQ(lease->GetTextField(&m.para, "LEASE_ID"), "G12345A");
}

TEST(LeaseLabel, BonusForms)
{
    TestMap m;
    std::unique_ptr<LeaseProbe> lease = Lease(m);
    // Form 1: grouped whole dollars, as the standard library groups them.
    for (long long bid : {1234567LL, 45000LL, 950LL, 1000LL, 1000000LL, 1200000000LL, 3000000000LL, 7LL}) {
        lease->SetBid(std::to_string(bid));
        EXPECT_EQ(lease->GetTextField(&m.para, "BONUS"), "$" + Grouped(bid)) << bid;
    }
    lease->SetBid("1234567.89");
    EXPECT_EQ(lease->GetTextField(&m.para, "BONUS"), "$1,234,567");
    for (const char* none : {"0", "NO", "", "0.75"}) {
        lease->SetBid(none);
        EXPECT_EQ(lease->GetTextField(&m.para, "BONUS"), "NO BID INFO") << none;
    }
    // The suffix key is written when missing.
    bool suffix = false;
    EXPECT_TRUE(m.settings.GetBoolean(m.Key("LEASES_BONUS_SUFFIX"), suffix));
    EXPECT_TRUE(suffix);
    // Form 2: millions with two decimals, as printf gives them.
    m.settings.SetInteger(m.Key("LEASE_BONUS"), 2);
    for (long long bid : {12345678LL, 500000LL, 1005000LL, 999LL}) {
        lease->SetBid(std::to_string(bid));
        EXPECT_EQ(lease->GetTextField(&m.para, "BONUS"), LeasePrintf("$%.2fM", bid / 1000000.0)) << bid;
    }
    m.settings.SetBoolean(m.Key("LEASES_BONUS_SUFFIX"), false);
    lease->SetBid("500000");
    EXPECT_EQ(lease->GetTextField(&m.para, "BONUS"), "$0.50");
    m.settings.SetInteger(m.Key("LEASE_BONUS"), 3);
    lease->SetBid("0012345 X");
    EXPECT_EQ(lease->GetTextField(&m.para, "BONUS"), "0012345 X");
}

TEST(LeaseLabel, OperatorNamesAndTheSettingsTheyWrite)
{
    {
        TestMap m; // neither key: the map name, and the field key written true
        std::unique_ptr<LeaseProbe> lease = Lease(m);
        EXPECT_EQ(lease->GetTextField(&m.para, "OPERATOR"), "SHELL OFF");
        bool value = false;
        EXPECT_TRUE(HasBool(m, m.Key("OPERATOR\\STANDARD_OPABBR"), value));
        EXPECT_TRUE(value);
    }
    {
        TestMap m; // the layer-wide key moves to the field
        m.settings.SetBoolean(m.Key("LEASES_STANDARD_OPABBR"), false);
        std::unique_ptr<LeaseProbe> lease = Lease(m);
        EXPECT_FALSE(lease->GetOpSelection("OPERATOR"));
        bool value = true;
        EXPECT_FALSE(HasBool(m, m.Key("LEASES_STANDARD_OPABBR"), value));
        EXPECT_TRUE(HasBool(m, m.Key("OPERATOR\\STANDARD_OPABBR"), value));
        EXPECT_FALSE(value);
        EXPECT_EQ(lease->GetTextField(&m.para, "OPERATOR"), "SHELL");
    }
    {
        TestMap m; // not abbreviated: the database name
        m.settings.SetBoolean(m.Key("OPERATOR\\ABBREVIATE_NAME"), false);
        std::unique_ptr<LeaseProbe> lease = Lease(m);
        EXPECT_EQ(lease->GetTextField(&m.para, "OPERATOR"), "SHELL OFFSHORE INC");
        bool value = false;
        EXPECT_FALSE(HasBool(m, m.Key("OPERATOR\\STANDARD_OPABBR"), value));
    }
}

TEST(LeaseLabel, RegistersOfTheWellItemsAndThePreview)
{
    TestMap m;
    std::unique_ptr<LeaseProbe> lease = Lease(m);
    CKvDataPara::LeOpCodeSet.clear();
    CKvDataPara::LeOCSNameSet.clear();
    CKvDbLeaseItem::S_ClearOCSOperMap();
    m.para.SetPreviewMap(true);
    EXPECT_EQ(lease->GetTextField(&m.para, "OPERATOR"), "100");
    EXPECT_EQ(lease->GetTextField(&m.para, "LEASE_ID"), "G12345");
    EXPECT_TRUE(CKvDataPara::LeOpCodeSet.empty());
    EXPECT_TRUE(CKvDataPara::LeOCSNameSet.empty());
    EXPECT_TRUE(CKvDbLeaseItem::m_statMapOCSOp.empty());
    m.para.SetPreviewMap(false);
    lease->SetOpCode(" 0200X");
    lease->GetTextField(&m.para, "OPERATOR");
    lease->GetTextField(&m.para, "LEASE_ID");
    EXPECT_EQ(CKvDataPara::LeOpCodeSet, std::set<int>{200});
    EXPECT_EQ(CKvDataPara::LeOCSNameSet, std::set<std::string>{"G12345"});
    lease->SetOpCode("200");
    lease->GetTextField(&m.para, "LEASE_ID");
    EXPECT_EQ(CKvDbLeaseItem::m_statMapOCSOp["G12345"], "CHEVRON U S A INC");
    CKvDbLeaseItem::S_ClearOCSOperMap();
    EXPECT_TRUE(CKvDbLeaseItem::m_statMapOCSOp.empty());
}

TEST(LeaseLabel, StatusWithAllQualifiersAndLineCounts)
{
    TestMap m;
    std::unique_ptr<LeaseProbe> lease = Lease(m);
    lease->SetStatus("NO INFO");
    EXPECT_EQ(lease->GetTextField(&m.para, "STATUS"), "NO INFO");
    // The drawing takes the all-qualifiers flag even when it draws nothing.
    m.settings.SetBoolean(m.Key("ALL_QUALIFIERS"), true);
    lease->BuildItem(&m.para);
    EXPECT_TRUE(lease->GetAllQualifiers());
    EXPECT_EQ(lease->GetTextField(&m.para, "STATUS"), " ");

    std::vector<std::string> owners{"100", "200", "300"};
    lease->SetOwnerCodes(owners);
    m.settings.SetInteger(m.Key("NUM_OF_LESSEE_&_PERCENT"), 2);
    EXPECT_EQ(lease->GetTotalTextLine(), 0);
    m.settings.SetVecString(m.Key("CHOSEN_LIST_ITEMS"), {"OPERATOR", "LESSEE_&_PERCENT1"});
    EXPECT_EQ(lease->GetNumLNP(), 2);
    EXPECT_EQ(lease->GetTotalTextLine(), 3);
    m.settings.SetVecString(m.Key("CHOSEN_LIST_ITEMS"), {"OPERATOR", "STATUS"});
    EXPECT_EQ(lease->GetTotalTextLine(), 2);
}

TEST(LeaseLessee, ShareFormatsFollowPrintf)
{
    TestMap m;
    std::unique_ptr<LeaseProbe> lease = Lease(m);
    m.settings.SetBoolean(m.Key("LESSEE_&_PERCENT1\\ABBREVIATE_NAME"), false);
    const char* formats[] = {"%3.0f", "%4.1f", "%5.2f", "%6.3f", "%7.4f", "%8.5f"};
    for (int decimals = -1; decimals <= 6; ++decimals) {
        m.settings.SetInteger(m.Key("PERCENT_DECIMAL_PLACES"), decimals);
        const char* format = decimals >= 0 && decimals <= 5 ? formats[decimals] : formats[0];
        for (double share : {50.0, 100.0, 5.5, 7.0, 12.5, 33.333333, 0.004}) {
            std::vector<std::string> owners{"100"};
            std::vector<double> shares{share};
            lease->SetOwnerCodes(owners);
            lease->SetPercents(shares);
            EXPECT_EQ(lease->GetTextField(&m.para, "LESSEE_&_PERCENT1"),
                      "SHELL OFFSHORE INC " + LeasePrintf(format, share) + "%")
                << decimals << " " << share;
        }
    }
}

TEST(LeaseLessee, TheWidestLineAndAPreview)
{
    TestMap m;
    std::unique_ptr<LeaseProbe> lease = Lease(m);
    // Short names: SHELL, CHEVRON, TEXACO; with 25.5 at one decimal.
    m.settings.SetBoolean(m.Key("LESSEE_&_PERCENT2\\STANDARD_OPABBR"), false);
    m.settings.SetInteger(m.Key("PERCENT_DECIMAL_PLACES"), 1);
    std::vector<std::string> owners{"100", "200", "300", "400"};
    std::vector<double> shares{25.5, 25.5, 25.5};
    lease->SetOwnerCodes(owners);
    lease->SetPercents(shares);
    // CHEVRON 25.5% and the share-less fourth (WALTER OIL G) are 13 and 12
    // characters wide; the first of the widest stays.
    EXPECT_EQ(lease->GetTextField(&m.para, "LESSEE_&_PERCENT2"), "CHEVRON 25.5%");
    std::vector<std::string> none;
    lease->SetOwnerCodes(none);
    EXPECT_EQ(lease->GetTextField(&m.para, "LESSEE_&_PERCENT2"), "");
    m.para.SetPreviewMap(true);
    lease->SetOwnerCodes(owners);
    EXPECT_EQ(lease->GetTextField(&m.para, "LESSEE_&_PERCENT2"), "LESSEE AND %");
}

TEST(LeaseLessee, LesseeKeys)
{
    LeaseProbe lease;
    for (const char* key : {"LESSEE_&_PERCENT", "LESSEE_&_PERCENT1", "LESSEE_&_PERCENT10", "LESSEE_&_PERCENT5"})
        EXPECT_TRUE(lease.IsLNP(key)) << key;
    for (const char* key : {"LESSEE_&_PERCENT11", "lessee_&_percent1", "LESSEE_&_PERCENT0", "LESSEE", "",
                            "LESSEE_&_PERCENT01", "LESSEE_&_PERCENT100", "LESSEE_&_PERCENT1 ", "LESSEE_&_PERCENT-1",
                            "LESSEE_&_PERCENT+1", "LESSEE_&_PERCEN", "XLESSEE_&_PERCENT1"})
        EXPECT_FALSE(lease.IsLNP(key)) << key;
}

TEST(LeaseLessee, TheSingleEntryBecomesNumberedEntries)
{
    TestMap m;
    std::unique_ptr<LeaseProbe> lease = Lease(m);
    m.settings.SetInteger(m.Key("NUM_OF_LESSEE_&_PERCENT"), 3);
    m.settings.SetVecString(m.Key("CHOSEN_LIST_ITEMS"), {"OPERATOR", "LESSEE_&_PERCENT", "STATUS"});
    std::string field = "LESSEE_&_PERCENT";
    EXPECT_EQ(lease->GetLNPCulture(field), C_CULT_LEASE_LNP1_TEXT);
    EXPECT_EQ(field, "LESSEE_&_PERCENT1");
    std::vector<std::string> list;
    m.settings.GetVecString(m.Key("CHOSEN_LIST_ITEMS"), list);
    EXPECT_EQ(list, (std::vector<std::string>{"OPERATOR", "LESSEE_&_PERCENT1", "LESSEE_&_PERCENT2",
                                              "LESSEE_&_PERCENT3", "STATUS"}));
    for (int k = 1; k <= 3; ++k) {
        std::string name;
        m.settings.GetString(m.Key("LESSEE_&_PERCENT" + std::to_string(k) + "\\DESCRIPTIVE_NAME"), name);
        EXPECT_EQ(name, "Lessee and Percentage" + std::string(k - 1, ' '));
    }
    for (int k = 1; k <= 10; ++k) {
        std::string numbered = "LESSEE_&_PERCENT" + std::to_string(k);
        EXPECT_EQ(lease->GetLNPCulture(numbered), C_CULT_LEASE_LNP1_TEXT + k - 1);
    }
    std::string other = "STATUS";
    EXPECT_EQ(lease->GetLNPCulture(other), C_CULT_ALPHA_TEXT);
}

TEST(LeaseLessee, ACountErrorIsLoggedOnceNotShown)
{
    TestMap m;
    std::unique_ptr<LeaseProbe> lease = Lease(m);
    m.settings.SetVecString(m.Key("CHOSEN_LIST_ITEMS"), {"LESSEE_&_PERCENT", "STATUS"});
    LogMark mark;
    kvui::MessageCapture boxes;
    std::string field = "LESSEE_&_PERCENT";
    // No lessee lines wanted: the entry is dropped and has no culture.
    EXPECT_EQ(lease->GetLNPCulture(field), C_CULT_ALPHA_TEXT);
    field = "LESSEE_&_PERCENT";
    lease->GetLNPCulture(field);
    EXPECT_EQ(boxes.Count(), 0u);
    EXPECT_EQ(mark.Count("LNP Count Error! Check GetLNPCulture"), 1u);
    std::vector<std::string> list;
    m.settings.GetVecString(m.Key("CHOSEN_LIST_ITEMS"), list);
    EXPECT_EQ(list, std::vector<std::string>{"STATUS"});
}

TEST(LeaseLabel, DisplayTextsOfFieldAndLesseeLines)
{
    UnitMap m;
    std::unique_ptr<LeaseProbe> lease = Lease(m);
    lease->SetStatus("EXPIRED");
    m.settings.SetBoolean(m.Key("INACTIVE_LEASE_DARK_COLOR"), true);
    m.settings.SetDouble(m.Key("STATUS\\TEXT_HEIGHT"), 0.3);
    m.settings.SetInteger(m.Key("STATUS\\TEXT_COLOR"), 4);
    m.settings.SetString(m.Key("STATUS\\LEASE_PROP_BLOCK_HOR_LOC"), "LEFT");
    m.settings.SetDouble(m.Key("STATUS\\HORIZONTAL_OFFSET"), 0.05);
    CKvDispPoint at(100.0, 200.0, 0.0, true);
    lease->MakeTextString(&m.para, "STATUS", at, "TOP", 50, 30.0);
    // Lessee lines fall back to the group keys.
    m.settings.SetDouble(m.Key("LESSEE_&_PERCENT\\TEXT_HEIGHT"), 0.4);
    m.settings.SetString(m.Key("LESSEE_&_PERCENT1\\LEASE_PROP_BLOCK_HOR_LOC"), "RIGHT");
    m.settings.SetBoolean(m.Key("LESSEE_&_PERCENT1\\ABBREVIATE_NAME"), false);
    std::vector<std::string> owners{"100"};
    std::vector<double> shares{100.0};
    lease->SetOwnerCodes(owners);
    lease->SetPercents(shares);
    lease->MakeLesseeTextString(&m.para, "LESSEE_&_PERCENT1", 0, at, "TOP", 50, 30.0);
    lease->MakeLesseeTextString(&m.para, "LESSEE_&_PERCENT1", 1, at, "TOP", 50, 30.0); // no such lessee
    EXPECT_EQ(at.GetX(), 100.0);

    const std::vector<Drawn> status = m.Of(C_CULT_LEASE_STAT_TEXT, "text", L_LEASES);
    ASSERT_EQ(status.size(), 1u);
    const T_KV_RECORDED& s = status[0].record;
    EXPECT_EQ(s.label, "EXPIRED");
    EXPECT_DOUBLE_EQ(s.points[0].GetX(), 100.05);
    EXPECT_FLOAT_EQ(static_cast<float>(s.height), 0.3f); // SCALE_TEXT off: the scale is not used
    EXPECT_EQ(s.horzJust, 'l');
    EXPECT_EQ(s.vertJust, 'o');
    EXPECT_EQ(s.colour, 4);
    EXPECT_DOUBLE_EQ(s.degree, 30.0);
    EXPECT_TRUE(s.inActive);
    EXPECT_EQ(s.id, "L1");

    const std::vector<Drawn> lessee = m.Of(C_CULT_LEASE_LNP1_TEXT, "text", L_LEASES);
    ASSERT_EQ(lessee.size(), 1u);
    EXPECT_EQ(lessee[0].record.label, "SHELL OFFSHORE INC 100%");
    EXPECT_DOUBLE_EQ(lessee[0].record.points[0].GetX(), 99.99);
    EXPECT_FLOAT_EQ(static_cast<float>(lessee[0].record.height), 0.4f);
    EXPECT_EQ(lessee[0].record.colour, 6);
    EXPECT_EQ(lessee[0].record.horzJust, 'r');

    // Scaled, and on a preview upright.
    m.map.Clear(L_LEASES, 1, 0);
    m.settings.SetBoolean(m.Key("SCALE_TEXT"), true);
    m.para.SetPreviewMap(true);
    m.para.SetPreviewScale(1);
    lease->MakeTextString(&m.para, "STATUS", at, "TOP", 50, 30.0);
    const std::vector<Drawn> scaled = m.Of(C_CULT_LEASE_STAT_TEXT, "text", L_LEASES);
    ASSERT_EQ(scaled.size(), 1u);
    EXPECT_FLOAT_EQ(static_cast<float>(scaled[0].record.height), 0.15f);
    EXPECT_DOUBLE_EQ(scaled[0].record.degree, 0.0);
}
