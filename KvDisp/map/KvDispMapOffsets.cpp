// The display map's label offsets: the ids under which moved labels keep
// their displacement, the table of displacements and its text file
// "<map>.off":
//
//   CULTURE NAME                            X              Y
//   e222+API17700-1234  1520.5  -310  <CR LF>
//
// The header is "CULTURE NAME", "X" and "Y" left-aligned in fields of 40,
// 15 and 15 characters; then one line per offset: id, X and Y (six
// significant digits), each followed by two blanks.  The reader splits the
// file on white space, drops the four header words and reads triples.
#include "KvDispMap.h"

#include "KvDispOffsetTable_p.h"
#include "KvDispText.h"
#include "KvLog.h"
#include "kvfs.h"

#include <cctype>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iomanip>
#include <locale>
#include <sstream>
#include <utility>
#include <vector>

namespace {

// Offset ids are written as single words.
std::string AsWord(std::string id)
{
    for (char& c : id)
        if (std::isspace(static_cast<unsigned char>(c)))
            c = '-';
    return id;
}

} // namespace

void CKvDispMap::SetOffsetFileName(const std::string& mapFileName)
{
    const std::string base = mapFileName.size() >= 3 ? mapFileName.substr(0, mapFileName.size() - 3) : mapFileName;
    m_strOffsetFileName = base + "off";
}

namespace {

// The words of a text with the line each starts on.
std::vector<std::pair<std::string, int>> WordsOf(const std::string& text)
{
    std::vector<std::pair<std::string, int>> words;
    int line = 1;
    for (size_t at = 0; at < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[at]);
        if (std::isspace(c)) {
            line += c == '\n';
            ++at;
            continue;
        }
        size_t end = at;
        while (end < text.size() && !std::isspace(static_cast<unsigned char>(text[end])))
            ++end;
        words.emplace_back(text.substr(at, end - at), line);
        at = end;
    }
    return words;
}

bool IsNumber(const std::string& word, double& value)
{
    char* end = nullptr;
    value = std::strtod(word.c_str(), &end);
    return !word.empty() && end == word.c_str() + word.size();
}

} // namespace

int CKvDispMap::LoadOffsetItems()
{
    ResetOffsetItems(static_cast<E_Layer>(DISP_SELECT_ALL));
    m_strOffsetError.clear();
    std::string text;
    const std::string file = kvfs::NativePath(m_strOffsetFileName);
    m_strOffsetStamp = kvfs::StampOf(file);
    if (!kvfs::ReadFile(file, text))
        return 0;
    // Damage is said (the moved labels would go back to their first places
    // on the next rebuild without a word), and what was read before it kept.
    const std::vector<std::pair<std::string, int>> words = WordsOf(text);
    const char* const header[] = {"CULTURE", "NAME", "X", "Y"};
    for (size_t i = 0; i < 4; ++i) {
        if (i == words.size()) {
            m_strOffsetError = words.empty() ? "it is empty" : "its header is cut short";
            return 0;
        }
        if (words[i].first != header[i]) {
            m_strOffsetError = "it is no label offset file: it does not start with \"CULTURE NAME X Y\"";
            return 0;
        }
    }
    for (size_t i = 4; i < words.size(); i += 3) {
        const std::string where = "line " + std::to_string(words[i].second);
        double x = 0.0, y = 0.0;
        if (i + 2 >= words.size()) {
            m_strOffsetError = "it ends inside the entry of " + where;
            break;
        }
        if (!IsNumber(words[i + 1].first, x) || !IsNumber(words[i + 2].first, y)) {
            m_strOffsetError = "the entry of " + where + " is not a label's name and two numbers";
            break;
        }
        SetOffsetPoint(words[i].first, CKvDispPoint(x, y, 0.0, true));
    }
    return static_cast<int>(m_pOffsets->Size());
}

int CKvDispMap::SaveOffsetItems()
{
    if (m_pOffsets->Empty())
        return 0;
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << std::left << std::setw(40) << "CULTURE NAME" << std::setw(15) << "X" << std::setw(15) << "Y" << "\r\n";
    int count = 0;
    m_pOffsets->ForEach([&](const std::string& id, const CKvDispPoint& point) {
        if (id.empty())
            return;
        out << AsWord(id) << "  " << point.GetX() << "  " << point.GetY() << "  " << "\r\n";
        ++count;
    });
    kvfs::AtomicFile file(kvfs::NativePath(m_strOffsetFileName));
    const bool written = file.Write(out.str()) && (m_pFileSet ? m_pFileSet->Take(file) : file.Commit());
    if (!written) {
        const std::string error = m_pFileSet && file.Error().empty() ? m_pFileSet->Error() : file.Error();
        m_strOffsetSaveError = "the label offset file " + kvfs::NativePath(m_strOffsetFileName) +
                               " could not be written: " + error;
        CKvLog::Output(m_strOffsetSaveError, KVLOG_SYSTEM, true);
        return -1;
    }
    m_strOffsetSaveError.clear();
    return count;
}

void CKvDispMap::ResetOffsetItems(E_Layer)
{
    if (!m_pOffsets->Empty())
        NoteChange();
    m_pOffsets->Clear();
}

void CKvDispMap::ResetOffsetSeqs(E_Layer) {}

void CKvDispMap::SetOffsetPoint(const std::string& id, const CKvDispPoint& point)
{
    const CKvDispPoint* stored = m_pOffsets->Find(id);
    if (!stored || stored->GetX() != point.GetX() || stored->GetY() != point.GetY())
        NoteChange();
    m_pOffsets->Set(id, point);
}

bool CKvDispMap::GetOffsetPoint(const std::string& id, CKvDispPoint& point) const
{
    const CKvDispPoint* stored = m_pOffsets->Find(id);
    if (!stored)
        return false;
    point = *stored;
    return true;
}

bool CKvDispMap::IsOffsetIDExisted(const std::string& id) const
{
    return m_pOffsets->Find(id) != nullptr;
}

bool CKvDispMap::IsOffsetAllow(E_Layer, KVCulture culture, KVDispType type) const
{
    return type == KV_DISP_TEXT && culture != 0;
}

std::string CKvDispMap::GetCultureAsText(KVCulture culture) const
{
    char buffer[16] = {'e'};
    const auto end = std::to_chars(buffer + 1, buffer + sizeof buffer, static_cast<int>(culture)).ptr;
    return std::string(buffer, end);
}

std::string CKvDispMap::GetLayerAsText(E_Layer layer) const
{
    return "L" + std::to_string(static_cast<int>(layer));
}

namespace {

// The text's offset id: its culture, then its id (and label) or its anchor.
void SetMapOffsetID(const CKvDispMap& map, CKvDispText& text, E_Layer layer, KVCulture culture)
{
    std::string id = map.GetCultureAsText(culture);
    switch (layer) {
    case L_CONCESSIONS:
    case L_PROSPECTS:
        id += '+';
        id += text.GetID();
        id += '+';
        id += text.GetLabel();
        break;
    case L_WATER_DEPTH:
    case L_PIPELINES: {
        char buffer[128];
        std::snprintf(buffer, sizeof buffer, "+%.2f+%.2f", text.GetPoint().GetX(), text.GetPoint().GetY());
        id += buffer;
        break;
    }
    default:
        id += '+';
        id += text.GetID();
        break;
    }
    text.SetOffsetID(AsWord(std::move(id)));
}

} // namespace

bool CKvDispMap::BuildMapOffsetID(CKvDisplayItem* item, E_Layer layer, int, int, KVCulture culture, bool)
{
    if (auto* text = dynamic_cast<CKvDispText*>(item))
        SetMapOffsetID(*this, *text, layer, culture);
    return true;
}

bool CKvDispMap::AddItemWithOffsetOption(CKvDisplayItem* item, E_Layer layer, int post, int userSet,
                                         KVCulture culture, bool clip, bool useOffset, bool)
{
    if (auto* text = dynamic_cast<CKvDispText*>(item)) {
        SetMapOffsetID(*this, *text, layer, culture);
        CKvDispPoint offset;
        if (useOffset && !m_pOffsets->Empty() && GetOffsetPoint(text->GetOffsetID(), offset))
            text->SetPoint(text->GetPoint() + offset);
    }
    return AddItem(item, layer, post, userSet, culture, clip);
}

bool CKvDispMap::AddOffsetItem(CKvDisplayItem* item)
{
    auto* text = dynamic_cast<CKvDispText*>(item);
    if (!text || !text->GetUseOffsetFlag())
        return false;
    const std::string id = text->GetOffsetID();
    if (id.size() < 2 || !IsOffsetAllow(item->GetLayerID(), item->GetCultureID(), item->GetDispType()))
        return false;
    CKvDispPoint offset = text->GetOffsetPoint();
    CKvDispPoint stored;
    if (GetOffsetPoint(id, stored))
        offset = offset + stored;
    SetOffsetPoint(id, offset);
    return true;
}
