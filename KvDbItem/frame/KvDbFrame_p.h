// What the map-frame items (final border, tick marks) share: typed reads of
// one settings group, the making of their texts and lines, and numbers
// written with thousands separators.
#pragma once

#include "KvDataPara.h"
#include "KvDispPoint.h"
#include "KvItemSettings_p.h"

#include <string>
#include <vector>

class CKvDispGroup;
class CKvDispPolyLine;
class CKvDispText;

namespace kvframe {

// The settings of one group: its prefix ("Post#1\SCALE_TEXT_DETAIL"), a
// backslash and a word.  A missing key, or one of another type, reads as
// the fallback.
class Group
{
public:
    Group(const CKvDataPara* para, std::string prefix) : m_pPara(para), m_strPrefix(std::move(prefix)) {}
    // The group of the post being built.
    static Group Post(const CKvDataPara* para) { return Group(para, para->GetStrPost()); }

    Group Under(const std::string& word) const { return Group(m_pPara, Key(word)); }
    std::string Key(const std::string& word) const { return m_strPrefix + "\\" + word; }
    const std::string& Prefix() const { return m_strPrefix; }

    bool Bool(const std::string& word, bool fallback) const { return kvitem::ReadBool(m_pPara, Key(word), fallback); }
    int Int(const std::string& word, int fallback) const { return kvitem::ReadInt(m_pPara, Key(word), fallback); }
    double Dbl(const std::string& word, double fallback) const
    {
        return kvitem::ReadDouble(m_pPara, Key(word), fallback);
    }
    std::string Str(const std::string& word, const std::string& fallback = std::string()) const
    {
        return kvitem::ReadString(m_pPara, Key(word), fallback);
    }
    std::vector<std::string> List(const std::string& word) const { return kvitem::ReadList(m_pPara, Key(word)); }
    // The switch of a group that can be turned off; off when missing.
    bool On() const;

private:
    const CKvDataPara* m_pPara;
    std::string m_strPrefix;
};

// The decimal digits of the value with "," between groups of three,
// "-" in front of a negative value: 1234567 gives "1,234,567".
std::string GroupThousands(long long value);

// A text of the given anchor, justification letters, height (map units),
// colour and line width; rotation 0.
CKvDispText* NewText(const std::string& label, const CKvDispPoint& anchor, char horz, char vert, double height,
                     int colour, int width);

// A group of the origin and id, with no members.
CKvDispGroup* NewGroup(const CKvDispPoint& origin, const std::string& id);

// A polyline of the points with colour, line width and line type.
CKvDispPolyLine* NewLine(const std::vector<CKvDispPoint>& points, int colour, int width, int type);

} // namespace kvframe
