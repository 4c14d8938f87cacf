// The restyle steps of the layer types (see KvRestyle_p.h).
#include "KvRestyle_p.h"

#include "KvDispLayer.h"
#include "KvDispMap.h"
#include "KvLog.h"
#include "KvSettings.h"
#include "KvLayerKeys_p.h"

namespace kvlayers
{

Restyle::Restyle(const CKvLayer& layer, const std::string& post, const std::string& uset, StartValues start)
    : colour(start.colour)
    , width(start.width)
    , type(start.type)
    , m_layer(layer)
    , m_settings(layer.GetSettings())
    , m_display(layer.GetDispMap() ? layer.GetDispMap()->GetDispLayer(layer.GetLayerID()) : nullptr)
    , m_post(post)
    , m_uset(uset)
    , m_p(CKvLayer::S_KeyNumber(post))
    , m_u(CKvLayer::S_KeyNumber(uset))
{
}

bool Restyle::HasDisplay(const std::string& missing) const
{
    if (m_display)
        return true;
    CKvLog::Output(missing, KVLOG_DEBUG, false);
    return false;
}

bool Restyle::Modify(const std::string& missing, CKvDbProgress* progress, const std::vector<Step>& steps)
{
    if (!HasDisplay(missing))
        return false;
    m_layer.ShowStatus("Modifying Primitives...", progress, KVLOG_DEBUG);
    Apply(steps);
    return true;
}

bool Restyle::Refresh(const std::string& missing, const std::vector<Step>& steps) const
{
    return HasDisplay(missing) && AnyChanged(steps);
}

bool Restyle::Changed(const std::string& key) const
{
    return IsKeyChanged(m_settings, key);
}

void Restyle::Read(const std::string& key, int& value) const
{
    if (m_settings)
        m_settings->GetInteger(key, value);
}

bool Restyle::ReadBool(const std::string& key, bool& value) const
{
    return m_settings && m_settings->GetBoolean(key, value);
}

void Restyle::Apply(const Step& step)
{
    if (step.culture == kNoCulture || !Changed(step.key))
        return;
    const auto value = [&](int& carried) {
        int v = step.fallback == kCarry ? carried : step.fallback;
        Read(step.key, v);
        if (step.fallback == kCarry)
            carried = v;
        return v;
    };
    switch (step.attr) {
    case Attr::Color:
        SetColor(value(colour), step.culture);
        break;
    case Attr::Width: {
        const int w = value(width);
        SetWidth(step.lowByte ? static_cast<double>(static_cast<unsigned char>(w)) : static_cast<double>(w),
                 step.culture);
        break;
    }
    case Attr::Type:
        SetType(value(type), step.culture);
        break;
    case Attr::Visibility: {
        bool visible = false;
        if (ReadBool(step.key, visible))
            SetVisible(visible, step.culture);
        break;
    }
    }
}

void Restyle::Apply(const std::vector<Step>& steps)
{
    for (const Step& step : steps)
        Apply(step);
}

bool Restyle::AnyChanged(const std::vector<Step>& steps) const
{
    for (const Step& step : steps) {
        if (Changed(step.key))
            return true;
    }
    return false;
}

void Restyle::SetColor(int value, int culture)
{
    if (m_display)
        m_display->SetColor(static_cast<KVColor>(value), m_p, m_u, culture);
}

void Restyle::SetWidth(double value, int culture)
{
    if (m_display)
        m_display->SetLineWidth(value, m_p, m_u, culture);
}

void Restyle::SetType(int value, int culture)
{
    if (m_display)
        m_display->SetLineType(static_cast<unsigned char>(value), m_p, m_u, culture);
}

void Restyle::SetVisible(bool visible, int culture)
{
    if (m_display)
        m_display->SetVisibility(visible, m_p, m_u, culture);
}

std::vector<std::string> ChosenItems(const CKvSettings* settings, const std::string& post)
{
    std::vector<std::string> items;
    if (settings)
        settings->GetVecString(PostKey(post, "CHOSEN_LIST_ITEMS"), items);
    return items;
}

} // namespace kvlayers
