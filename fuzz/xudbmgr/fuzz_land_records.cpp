// The Halvik land records on arbitrary lines: every record is decoded the
// ways the loader decodes it; keys stay 12 characters, an outline's key is
// made from a valid one (normalising may move its letters), and the names
// fit their columns.
#include "land_file.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace xudbmgr::land;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string r = Record(text.substr(start, end - start));
        start = end + 1;
        if (r.size() != kRecordWidth)
            std::abort();
        int type = 0, subcode = 0, code = 0;
        if (!TypeAndSubcode(r, type, subcode))
            continue;
        std::string key;
        const ItemKind kind = KindOf(r, type, subcode, key);
        const std::string raw = TownshipKey(r.substr(10, 8));
        if ((kind == ItemKind::Township || kind == ItemKind::Section) && (key.size() != 12 || !IsValidKey(raw)))
            std::abort();
        if (raw.size() != 12 || NormalisedKey(raw).size() != 12)
            std::abort();
        Box box;
        HeaderBox(r, box, code);
        Point p;
        PointAt(r, false, p, code);
        PointAt(r, true, p, code);
        Label label;
        if (ParseLabel(r, label, code) == BadField::None && label.text.size() > 32)
            std::abort();
        int number = 0;
        std::string section;
        bool unreadable = false;
        SectionNumber(r, number, section, unreadable);
        if (section.size() > 3 || (unreadable && number != -99))
            std::abort();
        SurveyHeader h;
        if (ParseSurveyHeader(r, h) && (h.nctnam.size() > 20 || h.section.size() > 16))
            std::abort();
        std::string svclass, subclass;
        CultureClass(type, svclass, subclass);
    }
    return 0;
}
