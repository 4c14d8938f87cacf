// What the three list-report builders of the tops application share: the
// report's names, and the check of the wells text.
#pragma once

#include <string>

namespace kvtopsrpt {

struct TopsValues
{
    const char* kind;
    const char* head; // the condition's column text, the wells text follows
    const char* reportId;
    const char* reportKey;
    const char* title;
    bool oneWell; // one quoted well id, else a parenthesised list of them
};

extern const TopsValues kTops;
extern const TopsValues kCorrelation;
extern const TopsValues kTimeDepth;

// Dataset and window name of all three.
extern const char* const DATASET; // "GULF_MEXICO"
extern const char* const WINDOW;  // "TTOPS0"

// Whether the wells text has the form the condition head needs.
bool AcceptsWells(const TopsValues& values, const std::string& wells);

} // namespace kvtopsrpt
