// The exporters' small display map, scratch folders and the runs of
// outside programs (export_env.h).
#include "export_env.h"

#include "KvDispCircle.h"
#include "KvDispPolygon.h"
#include "KvDispText.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <sys/wait.h>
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

std::string Run(const std::vector<std::string>& argv, int* status)
{
    int out[2];
    if (argv.empty() || ::pipe(out) != 0) {
        if (status)
            *status = -1;
        return std::string();
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(out[1], STDOUT_FILENO);
        ::close(out[0]);
        ::close(out[1]);
        std::vector<char*> args;
        for (const std::string& a : argv)
            args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        ::execvp(args[0], args.data());
        ::_exit(127);
    }
    ::close(out[1]);
    std::string text;
    char buffer[65536];
    ssize_t n = 0;
    while ((n = ::read(out[0], buffer, sizeof buffer)) > 0)
        text.append(buffer, static_cast<size_t>(n));
    ::close(out[0]);
    int code = -1;
    ::waitpid(child, &code, 0);
    if (status)
        *status = WIFEXITED(code) ? WEXITSTATUS(code) : -1;
    return text;
}

bool HaveProgram(const std::string& name)
{
    const char* path = std::getenv("PATH");
    std::istringstream folders(path ? path : "");
    std::string folder;
    while (std::getline(folders, folder, ':'))
        if (!folder.empty() && ::access((fs::path(folder) / name).c_str(), X_OK) == 0)
            return true;
    return false;
}

std::vector<std::map<std::string, std::string>> OgrFeatures(const std::string& file,
                                                            const std::vector<std::string>& options)
{
    std::vector<std::string> argv = {"ogrinfo", "-ro", "-al", "-q"};
    argv.insert(argv.end(), options.begin(), options.end());
    argv.push_back(file);
    std::istringstream in(Run(argv));
    std::vector<std::map<std::string, std::string>> features;
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("OGRFeature(", 0) == 0) {
            features.emplace_back();
            features.back()["layer"] = line.substr(11, line.find(')') - 11);
            continue;
        }
        if (features.empty() || line.size() < 3 || line[0] != ' ')
            continue;
        // "  Name (Type) = value", "  Style = value", or the geometry.
        const size_t equals = line.find(" = ");
        const size_t type = line.find(" (");
        if (equals != std::string::npos) {
            const size_t end = type != std::string::npos && type < equals ? type : equals;
            features.back()[line.substr(2, end - 2)] = line.substr(equals + 3);
        } else {
            const size_t start = line.find_first_not_of(' ');
            const std::string geometry = line.substr(start);
            if (!features.back().count("geometry"))
                features.back()["geometry"] = geometry;
        }
    }
    return features;
}

} // namespace exporttest
