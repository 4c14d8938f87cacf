// The exporters' small display map, scratch folders and the runs of
// outside programs (export_env.h).
#include "export_env.h"

#include "KvDispCircle.h"
#include "KvDispPolygon.h"
#include "KvDispText.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace exporttest {

namespace {

CKvDispPoint P(double x, double y)
{
    return CKvDispPoint(x, y, 0.0, true);
}

KvDispItemList* ListSymbol()
{
    auto* members = new KvDispItemList;
    auto* square = new CKvDispPolygon({P(-100, -100), P(100, -100), P(100, 100), P(-100, 100), P(-100, -100)});
    square->SetFill(true);
    members->push_back(square);
    members->push_back(new CKvDispPolyLine({P(-150, 0), P(150, 0)}));
    return members;
}

KvDispItemList* MemberSymbol()
{
    auto* members = new KvDispItemList;
    members->push_back(new CKvDispCircle(P(0, 0), 120.0));
    auto* label = new CKvDispText;
    label->SetLabel("W");
    label->SetPoint(P(0, 0));
    label->SetVertHeight(80.0f);
    label->SetHorzJustify('c');
    label->SetVertJustify('o');
    members->push_back(label);
    return members;
}

} // namespace

SmallMap::SmallMap()
{
    map.SetUseWaitCursor(false);
    CKvDispSymbols::S_AddExternalSymbols(ListSymbol(), 27);
    CKvDispSymbols::S_AddExternalSymbols(MemberSymbol(), 1200);

    auto* line = new CKvDispPolyLine({P(1000, 1000), P(5000, 2000), P(9000, 1500)});
    line->SetColor(5, 0);
    line->SetLineWidth(1, 0);
    line->SetID("PIPE-1");
    map.AddItem(line, L_PIPELINES, 0, 0, C_CULT_PIPE_LINE, false);

    auto* lease = new CKvDispPolygon({P(2000, 4000), P(5000, 4000), P(5000, 7000), P(2000, 7000), P(2000, 4000)});
    lease->SetFill(true);
    lease->SetColor(6, 0);
    lease->SetID("G1234");
    map.AddItem(lease, L_LEASES, 0, 0, C_CULT_LEASE_CLR_FILL, false);

    auto* number = new CKvDispText;
    number->SetLabel("OCS-G 1234");
    number->SetPoint(P(7000, 5000));
    number->SetVertHeight(300.0f);
    number->SetDegree(30.0);
    number->SetHorzJustify('c');
    number->SetVertJustify('o');
    number->SetColor(4, 0);
    map.AddItem(number, L_LEASES, 0, 0, C_CULT_LEASE_NUM_TEXT, false);

    auto* frame = new CKvDispPolygon({P(200, 200), P(11800, 200), P(11800, 7800), P(200, 7800), P(200, 200)});
    frame->SetFill(false);
    frame->SetColor(0, 0);
    frame->SetID("FRAME");
    map.AddItem(frame, L_LEASE_BLOCKS, 0, 0, C_CULT_LB_BOUND, false);

    auto* platform = new CKvDispCircle(P(10500, 2500), 400.0);
    platform->SetColor(2, 0);
    map.AddItem(platform, L_PLATFORMS, 0, 0, C_CULT_PLAT_STRUC, false);

    auto* listed = new CKvDispSymbols(P(8000, 3000), 27);
    listed->SetColor(2, 0);
    map.AddItem(listed, L_WELLS, 0, 0, C_CULT_WELL_SURFACE, false);
    auto* drawn = new CKvDispSymbols(P(10000, 6000), 1200);
    drawn->SetColor(3, 0);
    drawn->SetDegree(45.0);
    map.AddItem(drawn, L_WELLS, 0, 0, C_CULT_WELL_SURFACE, false);

    map.SetViewPort(0, 0, kWidth, kHeight, 0);
}

SmallMap::~SmallMap()
{
    CKvDispSymbols::S_DeleteSymbol(27);
    CKvDispSymbols::S_DeleteSymbol(1200);
}

Scratch::Scratch()
{
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    path = fs::temp_directory_path() /
           ("kvexport_" + std::to_string(::getpid()) + "_" + (info ? info->name() : std::string("env")));
    fs::remove_all(path);
    fs::create_directories(path);
}

Scratch::~Scratch()
{
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

} // namespace exporttest
