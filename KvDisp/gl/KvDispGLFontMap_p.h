// CKvDispFontMap: the free faces drawn in place of the face names the map
// keeps ("Times", "Arial Black" ...), read once a process from the home
// folder's "template\glfonts.tab": one "face = family [, bold] [, italic]"
// line per face, '#' starting a comment.  Face names match without regard
// to case; a face the file does not name is drawn with its own name, which
// the font system then matches as best it can.
#pragma once

#include <map>
#include <string>

struct T_KV_FONT_FACE
{
    std::string m_strFamily; // family name to ask the font system for
    bool m_bBold = false;    // the face is the family's bold
    bool m_bItalic = false;  // the face is the family's italic
};

class CKvDispFontMap
{
public:
    typedef std::map<std::string, T_KV_FONT_FACE> FaceMap; // key: lower-case face name

    // The mapping of a file's text; lines it cannot read are left out.
    static FaceMap S_Parse(const std::string& text);
    // The face drawn for a face name.
    static T_KV_FONT_FACE S_Resolve(const std::string& face);
    // Forgets the file read, so the next S_Resolve reads it again.
    static void S_Reset();

    static constexpr const char* FILE_NAME = "template\\glfonts.tab";
};
