// Drives the survey library from a script on standard input, so that tests
// can run it from a temporary home folder (the library takes its home from
// the running program).  One command per line, fields separated by blanks,
// "-" standing for an empty text:
//   call <the 27 input arguments of dirsurv in order, arguments 30 and 31
//        giving the declination and convergence passed in>
//   test <text> <mode>
// Each call prints "OUT tvd east north azimuth declination convergence";
// message boxes are printed as "BOX<tab>caption<tab>text<tab>type".
#include "dirsurv.h"
#include "kvmsgbox.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

extern "C" int KvMessageBoxHook(const char* text, const char* caption, unsigned type)
{
    std::printf("BOX\t%s\t%s\t%u\n", caption, text, type);
    std::fflush(stdout);
    return KV_IDOK;
}

namespace {

std::string Text(const std::string& field)
{
    return field == "-" ? std::string() : field;
}

bool RunCall(const std::vector<std::string>& f)
{
    if (f.size() != 28)
        return false;
    auto i = [&](size_t k) { return std::atoi(f[k].c_str()); };
    auto d = [&](size_t k) { return std::strtod(f[k].c_str(), nullptr); };
    const std::string method = Text(f[20]);
    const std::string azimuthReference = Text(f[21]);
    const std::string correctionReference = Text(f[23]);
    const std::string side = Text(f[24]);
    double tvd = 0, east = 0, north = 0, azimuth = 0;
    double declination = d(26);
    double convergence = d(27);
    dirsurv(i(1), i(2), i(3), i(4), i(5), i(6), &tvd, &east, &north, d(7), d(8), d(9), d(10), d(11), d(12), d(13),
            d(14), d(15), d(16), d(17), d(18), d(19), &azimuth, method.c_str(), azimuthReference.c_str(), d(22),
            correctionReference.c_str(), side.c_str(), i(25), &declination, &convergence);
    std::printf("OUT %.17g %.17g %.17g %.17g %.17g %.17g\n", tvd, east, north, azimuth, declination, convergence);
    std::fflush(stdout);
    return true;
}

} // namespace

int main()
{
    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream in(line);
        std::vector<std::string> f;
        for (std::string word; in >> word;)
            f.push_back(word);
        if (f.empty())
            continue;
        if (f[0] == "call" && RunCall(f))
            continue;
        if (f[0] == "test" && f.size() == 3) {
            dirsurvTest(Text(f[1]).c_str(), std::atoi(f[2].c_str()));
            continue;
        }
        std::fprintf(stderr, "bad command: %s\n", line.c_str());
        return 2;
    }
    return 0;
}
