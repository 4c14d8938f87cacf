// CKv2DLayer: the 2-D data set and the restyle of lines (72), annotation
// (73), symbols (70) and the line-number groups' text (71 member 5) and
// symbol (71 member 6), with the same-colour switches.
#include "Kv2DLayer.h"

#include "KvDbSeismicSets.h"
#include "KvRestyle_p.h"

using namespace kvlayers;

namespace
{

const char* const kMissing = "2D Layer does not exist.  No need to refresh!";
constexpr int kNumberText = (C_CULT_2D_LN_GROUP << 16) + 5;
constexpr int kNumberSymbol = (C_CULT_2D_LN_GROUP << 16) + 6;
constexpr StartValues kStart{5, 1, 0}; // values of keys that cannot be read

// A part that may follow the line colour: its switch, its own colour key
// and its culture.
struct SameColour {
    const char* same;
    const char* colour;
    int culture;
};
constexpr SameColour kParts[] = {
    {"2D_SAME_TEXT_COLOR", "2D_TEXT_COLOR", C_CULT_2D_TEXT},
    {"2D_SAME_SYMBOL_COLOR", "2D_SYMBOL_COLOR", C_CULT_2D_SYMBOL},
    {"2D_LN_SAME_TEXT_COLOR", "2D_LN_TEXT_COLOR", kNumberText},
    {"2D_LN_SAME_SYM_COLOR", "2D_LN_SYM_COLOR", kNumberSymbol},
};

bool IsOn(const Restyle& run, const char* name)
{
    bool on = false;
    return run.ReadBool(run.PostKey(name), on) && on;
}

// The thirteen keys in order, for the change test.
std::vector<Step> Keys(const Restyle& run)
{
    std::vector<Step> keys{{run.UsetKey("COLOR"), Attr::Color, C_CULT_2D_LINE},
                           {run.UsetKey("WIDTH"), Attr::Width, C_CULT_2D_LINE},
                           {run.UsetKey("TYPE"), Attr::Type, C_CULT_2D_LINE}};
    for (const SameColour& part : kParts) {
        keys.push_back({run.PostKey(part.same), Attr::Color, part.culture});
        keys.push_back({run.PostKey(part.colour), Attr::Color, part.culture});
        if (part.culture == C_CULT_2D_TEXT)
            keys.push_back({run.PostKey("2D_TEXT_WEIGHT"), Attr::Width, C_CULT_2D_TEXT, kCarry, true});
        if (part.culture == C_CULT_2D_SYMBOL)
            keys.push_back({run.PostKey("2D_SYMBOL_WEIGHT"), Attr::Width, C_CULT_2D_SYMBOL, kCarry, true});
    }
    return keys;
}

} // namespace

CKvDb* CKv2DLayer::CreateDataSet(CKvDbProgress* progress, CKvMapBounds* bounds)
{
    return MakeDataSet<CKvDb2DSet>(progress, bounds);
}

bool CKv2DLayer::Modify(std::string post, std::string uset, CKvDbProgress* progress, CKvMapBounds*)
{
    Restyle run(*this, post, uset, kStart);
    if (!run.Modify(kMissing, progress, {}))
        return false;
    // Step 1: the line colour, followed by the parts whose switch is on.
    if (run.Changed(run.UsetKey("COLOR"))) {
        run.Read(run.UsetKey("COLOR"), run.colour);
        run.SetColor(run.colour, C_CULT_2D_LINE);
        for (const SameColour& part : kParts) {
            if (IsOn(run, part.same))
                run.SetColor(run.colour, part.culture);
        }
    }
    run.Apply(Step{run.UsetKey("WIDTH"), Attr::Width, C_CULT_2D_LINE});
    run.Apply(Step{run.UsetKey("TYPE"), Attr::Type, C_CULT_2D_LINE});
    // Then each part: its switch (the line colour or its own), its colour,
    // and for texts and symbols their weight (low 8 bits).
    for (const SameColour& part : kParts) {
        if (run.Changed(run.PostKey(part.same))) {
            int colour = run.colour;
            if (IsOn(run, part.same))
                run.Read(run.UsetKey("COLOR"), colour);
            else
                run.Read(run.PostKey(part.colour), colour);
            run.colour = colour;
            run.SetColor(colour, part.culture);
        }
        run.Apply(Step{run.PostKey(part.colour), Attr::Color, part.culture});
        if (part.culture == C_CULT_2D_TEXT)
            run.Apply(Step{run.PostKey("2D_TEXT_WEIGHT"), Attr::Width, C_CULT_2D_TEXT, kCarry, true});
        if (part.culture == C_CULT_2D_SYMBOL)
            run.Apply(Step{run.PostKey("2D_SYMBOL_WEIGHT"), Attr::Width, C_CULT_2D_SYMBOL, kCarry, true});
    }
    return true;
}

bool CKv2DLayer::Refresh(std::string post, std::string uset)
{
    Restyle run(*this, post, uset, kStart);
    return run.Refresh(kMissing, Keys(run));
}
