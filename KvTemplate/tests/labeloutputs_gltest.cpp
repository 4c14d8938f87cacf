// The outputs that lay out the map's labels for a page, through their
// list: the print (to PDF), the CGM and the picture of the printed page
// (SVG).  On one crowded map each asks before it writes which labels it
// leaves out, counts the map's labels alike (the texts whose anchor lies on
// the map), and leaves out the ring's
// block numbers before those of the map's own area (the blocks asked for
// and the blocks drawn whole inside the neat line).
#include "mapview_env.h"

#include "KvDispPolygon.h"
#include "KvDispText.h"
#include "KvGuiPrintControl.h"
#include "KvGuiSizingDlg.h"
#include "KvMapBounds.h"
#include "kvfs.h"
#include "kvmodalscript.h"

#include <QPageSize>
#include <QPrinter>

#include <functional>
#include <regex>
#include <set>

namespace {

using namespace viewtest;

// The block numbers of the map's own area, and those of the ring around
// it, all at one place where few of them have room.
const std::vector<std::string> kOwn = {"24", "25"};
constexpr int kRing = 22;

// The print settings answered at a print scale of 10,000 feet to the inch.
void PrintAtTenThousand(kvui::KvDialog& d)
{
    static_cast<CKvGuiPrintControl&>(d).SetPrintScale(10000, true);
    temptest::DialogScript::Press(d, kvui::IDOK);
}

// One output of the map's labels: what writes it (its dialog answered OK)
// and the file it writes.
struct Output
{
    const char* what;
    std::function<void()> write;
    std::string file;
};

class LabelOutputs : public BuiltMapView
{
protected:
    void SetUp() override
    {
        BuiltMapView::SetUp();
        if (HasFatalFailure())
            return;
        map->Clear(true);
        CKvMapBounds& bounds = doc->GetBounds();
        bounds.SetFeet(true);
        bounds.SetScale(10000);
        bounds.ResetABEVec();
        bounds.SetPickArea("17705");
        bounds.SetPickBlock("24");
        UseMapBounds(0, 0, 40000, 20000);
        // block 24 asked for, 25 drawn whole, the ring's not drawn or cut to
        // a sliver at the neat line
        Block("17705#24# ", {P(10000, 5000), P(20000, 5000), P(20000, 15000), P(10000, 15000)});
        Block("17705#25# ", {P(20000, 5000), P(30000, 5000), P(30000, 15000), P(20000, 15000)});
        Block("17705#4# ", {P(20000, 20000), P(30000, 20000), P(30000, 19999)});
        for (int i = 0; i < kRing; ++i)
            Text("R" + std::to_string(i), "17705#" + std::to_string(100 + i) + "# ", P(20000, 10000));
        for (const std::string& own : kOwn)
            Text(own, "17705#" + own + "# ", P(20000, 10000));
        // a text off the map is no label of it
        Text("FAR", "17705#99# ", P(90000, 10000));
        Compile();
        pdf = ViewEnvironment::Install().work / "labels.pdf";
        fs::remove(pdf);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(pdf.string()));
        printer.setPageSize(QPageSize(QPageSize::Letter));
        view->SetPrinter(&printer);
    }
    void Block(const std::string& id, std::vector<CKvDispPoint> outline)
    {
        outline.push_back(outline.front());
        auto* block = new CKvDispPolygon(outline);
        block->SetID(id);
        map->AddItem(block, L_LEASE_BLOCKS, 1, 0, C_CULT_LB_BOUND, false);
    }
    void Text(const std::string& label, const std::string& id, CKvDispPoint at)
    {
        auto* text = new CKvDispText();
        text->SetLabel(label);
        text->SetID(id);
        text->SetPoint(at);
        text->SetHorzJustify('c');
        text->SetVertJustify('o');
        text->SetVertHeight(600.0f);
        map->AddItem(text, L_LEASE_BLOCKS, 1, 0, C_CULT_LB_TEXT, false);
    }
    std::string Work(const std::string& name) const { return (ViewEnvironment::Install().work / name).string(); }
    // The outputs that lay the labels out, in their list, writing files of
    // the stem: the print, the CGM and the picture of the printed page.
    std::vector<Output> Outputs(const std::string& stem);

    QPrinter printer{QPrinter::HighResolution};
    fs::path pdf;
};

std::vector<Output> LabelOutputs::Outputs(const std::string& stem)
{
    const std::string cgm = stem + ".cgm";
    return {
        {"the print",
         [this] {
             temptest::DialogScript answer(PrintAtTenThousand, CKvGuiPrintControl::IDD);
             view->OnFilePrint(true);
             EXPECT_EQ(answer.Runs(), 1);
         },
         pdf.string()},
        {"the CGM",
         [this, cgm] {
             temptest::DialogScript answer([](kvui::KvDialog& d) { temptest::DialogScript::Press(d, kvui::IDOK); },
                                           CKvGuiSizingDlg::IDD);
             view->BuildCGM(CKvDispDoc::STATE_MAP_BUILT, Work(cgm), cgm);
             EXPECT_EQ(answer.Runs(), 1);
         },
         kvfs::NativePath(Work(cgm))},
        {"the picture",
         [this, stem] {
             temptest::DialogScript answer(PrintAtTenThousand, CKvGuiPrintControl::IDD);
             view->BuildEMF(Work(stem + ".emf"));
             EXPECT_EQ(answer.Runs(), 1);
         },
         kvfs::NativePath(Work(stem + ".svg"))},
    };
}

TEST_F(LabelOutputs, EachOutputCountsTheLabelsAlikeAndKeepsTheMapsOwnFirst)
{
    const std::regex counted(
        R"re(^(\d+) of the map's (\d+) labels ha(?:ve|s) no room (at this print scale|on the CGM's page))re");
    std::set<std::string> totals;
    for (const Output& o : Outputs("labels")) {
        boxes->Clear();
        o.write();
        ASSERT_EQ(boxes->Count(), 1u) << o.what << ": the question before the file";
        const std::string question = boxes->Texts()[0];
        std::smatch m;
        ASSERT_TRUE(std::regex_search(question, m, counted)) << o.what << ": " << question;
        totals.insert(m[2]);
        EXPECT_EQ(std::stoi(m[2]), kRing + static_cast<int>(kOwn.size())) << o.what << ": " << question;
        EXPECT_GT(std::stoi(m[1]), 0) << o.what;
        // the ring's numbers named, none of the map's own
        EXPECT_NE(question.find("\"R"), std::string::npos) << o.what << ": " << question;
        for (const std::string& own : kOwn)
            EXPECT_EQ(question.find("\"" + own + "\""), std::string::npos) << o.what << ": " << question;
        EXPECT_TRUE(fs::exists(o.file)) << o.what << ": written on Yes";
    }
    EXPECT_EQ(totals.size(), 1u) << "the outputs count the map's labels alike";
}

// One label left out is said in the singular, more in the plural.
TEST(LabelOutputsQuestion, CountsTheLabelsLeftOutInNumber)
{
    struct Case
    {
        size_t leftOut;
        const char* said;
    };
    const Case cases[] = {
        {1, "1 of the map's 3 labels has no room here and is left out"},
        {2, "2 of the map's 3 labels have no room here and are left out"},
        {3, "3 of the map's 3 labels have no room here and are left out"},
    };
    for (const Case& c : cases) {
        T_KV_LABEL_LAYOUT layout;
        layout.labels = {"A", "B", "C"};
        layout.leftOut.assign(layout.labels.begin(), layout.labels.begin() + static_cast<long>(c.leftOut));
        EXPECT_EQ(CKvDispView::S_NoRoom(layout, "here"), c.said);
    }
}

// A layout whose grid annotation found no place clear beside the neat line
// (a frame with no room about the map) is said before the print, with the
// way that gives it room; Yes prints, No does not.
TEST_F(LabelOutputs, TheQuestionSaysWhenTheGridsAnnotationLiesOverTheMap)
{
    const struct
    {
        size_t crowded;
        int answer;
        const char* said;
    } cases[] = {
        {1, KV_IDYES, "1 of its texts is printed over"},
        {3, KV_IDNO, "3 of its texts are printed over"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.said);
        T_KV_LABEL_LAYOUT layout;
        layout.labels = {"2,080,000", "24"};
        layout.gridCrowded = c.crowded;
        boxes->Clear();
        boxes->Answer(c.answer);
        EXPECT_EQ(view->ConfirmLabelLayout(layout), c.answer == KV_IDYES);
        ASSERT_EQ(boxes->Count(), 1u);
        const std::string question = boxes->Texts()[0];
        EXPECT_EQ(question.rfind("The grid's annotation has no room beside the map's neat line at this print scale: ", 0),
                  0u)
            << question;
        EXPECT_NE(question.find(c.said), std::string::npos) << question;
        EXPECT_NE(question.find("A print scale of more feet to the inch gives them room."), std::string::npos)
            << question;
    }
    // a layout with nothing to say asks nothing
    boxes->Clear();
    EXPECT_TRUE(view->ConfirmLabelLayout(T_KV_LABEL_LAYOUT()));
    EXPECT_EQ(boxes->Count(), 0u);
}

// No to the question writes nothing, in each of them.
TEST_F(LabelOutputs, NoToTheQuestionWritesNothing)
{
    for (const Output& o : Outputs("refused")) {
        boxes->Clear();
        boxes->Answer(KV_IDNO);
        o.write();
        EXPECT_EQ(boxes->Count(), 1u) << o.what;
        EXPECT_FALSE(fs::exists(o.file)) << o.what;
    }
}

} // namespace

namespace {

using namespace viewtest;

T_KV_LABEL_LAYOUT Laid(std::vector<std::string> labels, std::vector<std::string> leftOut)
{
    T_KV_LABEL_LAYOUT layout;
    layout.labels = std::move(labels);
    layout.leftOut = std::move(leftOut);
    return layout;
}

// What the other output of the view kept or left out of the labels both
// have, said in the second's question; the labels only one of them has
// (a part of the map) are not compared.
TEST(LabelOutputsQuestion, ThePrintAndTheCgmAreComparedLabelByLabel)
{
    const struct
    {
        T_KV_LABEL_LAYOUT here, other;
        const char* said;
    } cases[] = {
        {Laid({"A", "B"}, {}), Laid({"A", "B"}, {}), ""},
        {Laid({"A", "B"}, {"B"}), Laid({"A", "B"}, {"B"}), ""},
        {Laid({"A", "B"}, {"B"}), Laid({"A", "B"}, {}),
         "The print of this map kept \"B\", which the CGM leaves out."},
        {Laid({"A", "B"}, {}), Laid({"A", "B"}, {"A"}),
         "The print of this map left out \"A\", which the CGM keeps."},
        {Laid({"A", "B", "C"}, {"A"}), Laid({"A", "B", "C"}, {"C"}),
         "The print of this map kept \"A\", which the CGM leaves out; it left out \"C\", which the CGM keeps."},
        // twice on the map, once left out of one of them
        {Laid({"24", "24"}, {"24"}), Laid({"24", "24"}, {}),
         "The print of this map kept \"24\", which the CGM leaves out."},
        // a label only the CGM has (the print of the middle of the map)
        {Laid({"A", "Z"}, {"Z"}), Laid({"A"}, {}), ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CKvDispView::S_Compared(c.here, "CGM", c.other, "print"), c.said);
}

// The print and then the CGM of one view: the CGM's question names, label
// by label, what the print kept that it leaves out and what the print left
// out that it keeps; and the print after the CGM says it of the CGM.
TEST_F(LabelOutputs, TheSecondOutputsQuestionNamesWhatTheOtherKeptOrLeftOut)
{
    // a lease's label wider than the map's own area on the print, which the
    // CGM's smaller texts keep in its block
    auto* lease = new CKvDispText();
    lease->SetLabel("G05393 GALVESTON BAY ATCHAFALAYA");
    lease->SetID("G05393");
    lease->SetPoint(P(25000, 8000));
    lease->SetHorzJustify('c');
    lease->SetVertJustify('o');
    lease->SetVertHeight(300.0f);
    map->AddItem(lease, L_LEASES, 1, 0, C_CULT_LEASE_NUM_TEXT, false);
    Compile();
    const std::vector<Output> outputs = Outputs("compared");
    for (const int second : {1, 0}) {
        boxes->Clear();
        outputs[1 - second].write();
        boxes->Clear();
        outputs[second].write();
        ASSERT_EQ(boxes->Count(), 1u) << outputs[second].what;
        const std::string question = boxes->Texts()[0];
        const T_KV_LABEL_LAYOUT* print = view->LastLabelLayout(false);
        const T_KV_LABEL_LAYOUT* cgm = view->LastLabelLayout(true);
        ASSERT_TRUE(print && cgm);
        const T_KV_LABEL_LAYOUT& here = second ? *cgm : *print;
        const T_KV_LABEL_LAYOUT& other = second ? *print : *cgm;
        // label by label: kept on one and left out of the other
        std::set<std::string> outHere(here.leftOut.begin(), here.leftOut.end());
        std::set<std::string> outThere(other.leftOut.begin(), other.leftOut.end());
        std::vector<std::string> differ;
        for (const std::string& label : here.labels)
            if (std::count(other.labels.begin(), other.labels.end(), label) && outHere.count(label) != outThere.count(label))
                differ.push_back(label);
        const std::string otherName = second ? "print" : "CGM";
        const std::string sentence = "The " + otherName + " of this map ";
        EXPECT_EQ(std::count(differ.begin(), differ.end(), "G05393 GALVESTON BAY ATCHAFALAYA"), 1) << question;
        EXPECT_EQ(question.find(sentence) != std::string::npos, !differ.empty()) << question;
        for (const std::string& label : differ.size() <= 5 ? differ : std::vector<std::string>{}) {
            EXPECT_NE(question.find("\"" + label + "\"", question.find(sentence)), std::string::npos)
                << label << ": " << question;
        }
    }
}

} // namespace

namespace {

// The advice holds for the print asked: on the print of the middle of a
// larger map a print scale of fewer feet to the inch prints less of the
// map, so a smaller Minimal Font Size is what keeps more; a neighbour's
// label left out is said as the neighbour's.
TEST_F(LabelOutputs, TheAdviceHoldsForThePrintAndANeighboursLabelIsSaidAsSuch)
{
    const struct
    {
        bool partial;
        std::vector<bool> own;
        std::vector<const char*> said, unsaid;
    } cases[] = {
        {false,
         {true},
         {": \"EUGENE ISLAND CONCESSION\". A print scale of fewer feet to the inch, or a smaller Minimal Font Size, "
          "keeps more of them."},
         {"neighbouring", "The map's own blocks keep"}},
        {true,
         {false},
         {": a neighbouring block's label \"EUGENE ISLAND CONCESSION\". The map's own blocks keep all their labels. ",
          "A smaller Minimal Font Size keeps more of them on this page; a print scale of fewer feet to the inch "
          "prints less of the map."},
         {"or a smaller Minimal Font Size, keeps more"}},
        {false,
         {true, false},
         {": \"EUGENE ISLAND CONCESSION\"; and a neighbouring block's label \"EWING BANK CONCESSION\"."},
         {"The map's own blocks keep"}},
    };
    for (const auto& c : cases) {
        T_KV_LABEL_LAYOUT layout;
        layout.labels = {"24", "EUGENE ISLAND CONCESSION", "EWING BANK CONCESSION"};
        const char* names[] = {"EUGENE ISLAND CONCESSION", "EWING BANK CONCESSION"};
        for (size_t i = 0; i < c.own.size(); ++i) {
            const char* name = c.own.size() == 1 ? names[0] : names[i];
            layout.leftOut.push_back(name);
            layout.leftOutNamed.push_back(name);
            layout.leftOutOwn.push_back(c.own[i]);
        }
        boxes->Clear();
        boxes->Answer(KV_IDNO);
        EXPECT_FALSE(view->ConfirmLabelLayout(layout, false, c.partial));
        ASSERT_EQ(boxes->Count(), 1u);
        const std::string question = boxes->Texts()[0];
        for (const char* said : c.said)
            EXPECT_NE(question.find(said), std::string::npos) << said << "\n" << question;
        for (const char* unsaid : c.unsaid)
            EXPECT_EQ(question.find(unsaid), std::string::npos) << unsaid << "\n" << question;
    }
}

} // namespace
