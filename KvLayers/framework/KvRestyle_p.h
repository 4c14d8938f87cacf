// The restyle of one user set by a layer type (its Modify and the matching
// change test, Refresh): a table of steps, each naming a settings key, the
// display attribute its value sets and the culture list it goes to.  A step
// applies only when its key exists and its changed flag is set; the steps
// never stop each other.
//
// Values: a colour, width or line-type key that changed but cannot be read
// as an integer applies the value carried from the last read of the same
// kind in the call (starting at the type's start value), or the step's own
// fallback.  A visibility key that cannot be read as a boolean applies
// nothing.
#pragma once

#include "KvLayer.h"

#include <string>
#include <vector>

class CKvDispLayer;
class CKvSettings;

namespace kvlayers
{

enum class Attr { Color, Width, Type, Visibility };

inline constexpr int kCarry = -1000000; // no fallback: the carried value
inline constexpr int kNoCulture = -1;   // a step only tested for a change, never applied

struct Step {
    std::string key;      // full settings key
    Attr attr;
    int culture;          // may name a group member (culture << 16 | member)
    int fallback = kCarry;
    bool lowByte = false; // a width taken from the low 8 bits only
};

// The start values of the carried colour, width and line type.
struct StartValues {
    int colour = 8;
    int width = 1;
    int type = 0;
};

class Restyle
{
public:
    Restyle(const CKvLayer& layer, const std::string& post, const std::string& uset, StartValues start = {});

    // The display layer exists; otherwise the line is logged (debug, no time
    // stamp) and false returned.
    bool HasDisplay(const std::string& missing) const;

    // The modify frame of a layer type: false (and the missing line) without
    // a display layer; else the status "Modifying Primitives...", the steps
    // in order, and true.
    bool Modify(const std::string& missing, CKvDbProgress* progress, const std::vector<Step>& steps);
    // The matching change test: false (and the missing line) without a
    // display layer; else whether a step's key changed.
    bool Refresh(const std::string& missing, const std::vector<Step>& steps) const;

    bool Changed(const std::string& key) const;
    // Applies every step in order.
    void Apply(const std::vector<Step>& steps);
    void Apply(const Step& step);
    // True at the first step whose key changed.
    bool AnyChanged(const std::vector<Step>& steps) const;

    // Reads an integer into value when the key holds one (value kept otherwise).
    void Read(const std::string& key, int& value) const;
    bool ReadBool(const std::string& key, bool& value) const;

    void SetColor(int colour, int culture);
    void SetWidth(double width, int culture);
    void SetType(int type, int culture);
    void SetVisible(bool visible, int culture);

    const std::string& Post() const { return m_post; }
    const std::string& Uset() const { return m_uset; }
    std::string PostKey(const std::string& name) const { return m_post + "\\" + name; }
    std::string UsetKey(const std::string& name) const { return m_post + "\\" + m_uset + "\\" + name; }
    CKvSettings* Settings() const { return m_settings; }

    int colour; // carried values
    int width;
    int type;

private:
    const CKvLayer& m_layer;
    CKvSettings* m_settings;
    CKvDispLayer* m_display;
    std::string m_post, m_uset;
    int m_p, m_u;
};

// post\CHOSEN_LIST_ITEMS (empty when missing).
std::vector<std::string> ChosenItems(const CKvSettings* settings, const std::string& post);

} // namespace kvlayers
