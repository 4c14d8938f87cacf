// CKvDispFontMap: reading the face mapping of map text (glfonts.tab) and
// answering the face to draw for a face name.
#include "KvDispGLFontMap_p.h"

#include "KvUtRegistry.h"
#include "kvfs.h"

#include <cctype>
#include <sstream>

namespace {

bool g_loaded = false;
CKvDispFontMap::FaceMap g_faces;

std::string Trim(const std::string& text)
{
    size_t first = 0, last = text.size();
    while (first < last && std::isspace(static_cast<unsigned char>(text[first])))
        ++first;
    while (last > first && std::isspace(static_cast<unsigned char>(text[last - 1])))
        --last;
    return text.substr(first, last - first);
}

std::string Lower(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// "family [, bold] [, italic]"; false for an empty family or an unknown word.
bool ParseFace(const std::string& value, T_KV_FONT_FACE& face)
{
    std::istringstream in(value);
    std::string part;
    bool first = true;
    while (std::getline(in, part, ',')) {
        const std::string word = Trim(part);
        if (first) {
            face.m_strFamily = word;
            first = false;
        } else if (Lower(word) == "bold") {
            face.m_bBold = true;
        } else if (Lower(word) == "italic") {
            face.m_bItalic = true;
        } else {
            return false;
        }
    }
    return !face.m_strFamily.empty();
}

} // namespace

CKvDispFontMap::FaceMap CKvDispFontMap::S_Parse(const std::string& text)
{
    FaceMap faces;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        const size_t hash = line.find('#');
        if (hash != std::string::npos)
            line.erase(hash);
        const size_t equals = line.find('=');
        if (equals == std::string::npos)
            continue;
        const std::string name = Trim(line.substr(0, equals));
        T_KV_FONT_FACE face;
        if (name.empty() || !ParseFace(line.substr(equals + 1), face))
            continue;
        faces[Lower(name)] = face;
    }
    return faces;
}

T_KV_FONT_FACE CKvDispFontMap::S_Resolve(const std::string& face)
{
    if (!g_loaded) {
        g_loaded = true;
        const std::string home =
            CKvUtRegistry::GetRegistry(CKvUtRegistry::S_GetHomePath(), CKvUtRegistry::S_GetHomeKey(), false);
        std::string text;
        if (kvfs::ReadFile(kvfs::NativePath(kvfs::JoinPath(home, FILE_NAME)), text))
            g_faces = S_Parse(text);
    }
    const auto found = g_faces.find(Lower(Trim(face)));
    if (found != g_faces.end())
        return found->second;
    T_KV_FONT_FACE own;
    own.m_strFamily = face;
    return own;
}

void CKvDispFontMap::S_Reset()
{
    g_loaded = false;
    g_faces.clear();
}
