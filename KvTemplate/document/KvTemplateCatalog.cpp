// The onshore template catalogue: header, token records and the lookup of a
// template's primary projection.
#include "KvTemplateCatalog_p.h"

#include "KvUtRegistry.h"
#include "kvfs.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <istream>

namespace {

constexpr int kPairs = 13;         // label/value pairs of a record
constexpr int kNamePair = 3;       // its value is the template name
constexpr int kProjectionPair = 8; // its value is the primary projection
const char* const kNameEnd = "longmin:";

// The header line; false when it cannot be read or is longer than allowed.
bool SkipHeader(std::istream& in)
{
    std::string line;
    char c = 0;
    while (in.get(c) && c != '\n') {
        line.push_back(c);
        if (line.size() > CKvTemplateCatalog::MAX_HEADER)
            return false;
    }
    return !line.empty() || c == '\n';
}

// One record; false at the end of the stream or on a read that fails.
bool ReadRecord(std::istream& in, std::string& name, std::string& projection)
{
    name.clear();
    projection.clear();
    std::string label, value;
    for (int pair = 1; pair <= kPairs; ++pair) {
        if (pair == kNamePair) {
            if (!(in >> label >> value))
                return false;
            name = value;
            std::string token;
            while (true) {
                if (!(in >> token))
                    return false;
                if (token == kNameEnd)
                    break;
                name += token;
            }
            continue;
        }
        if (pair == kNamePair + 1) { // its label ended the name
            if (!(in >> value))
                return false;
            continue;
        }
        if (!(in >> label >> value))
            return false;
        if (pair == kProjectionPair)
            projection = value;
    }
    return true;
}

// The leading decimal integer of a value; 0 without digits or beyond int.
int LeadingInteger(const std::string& value)
{
    errno = 0;
    const long n = std::strtol(value.c_str(), nullptr, 10);
    if (errno == ERANGE || n < INT_MIN || n > INT_MAX)
        return 0;
    return static_cast<int>(n);
}

} // namespace

int CKvTemplateCatalog::S_FindProjection(std::istream& in, const std::string& name)
{
    if (!SkipHeader(in))
        return 0;
    std::string recordName, projection;
    while (ReadRecord(in, recordName, projection)) {
        if (recordName == name)
            return LeadingInteger(projection);
    }
    return 0;
}

int CKvTemplateCatalog::S_FindProjectionInFile(const std::string& path, const std::string& name)
{
    kvfs::InFile in(kvfs::NativePath(path));
    if (!in)
        return 0;
    return S_FindProjection(in, name);
}

std::string CKvTemplateCatalog::S_GetCataloguePath()
{
    const std::string home = CKvUtRegistry::GetRegistry(CKvUtRegistry::S_GetHomePath(), CKvUtRegistry::S_GetHomeKey(), false);
    return home + "\\template\\onshore\\template.txt";
}

std::string CKvTemplateCatalog::S_LookupName(const std::string& pickName)
{
    const size_t slash = pickName.find('\\');
    return slash == std::string::npos ? pickName : pickName.substr(slash + 1);
}
