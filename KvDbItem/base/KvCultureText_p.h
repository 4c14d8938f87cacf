// Shared by the onshore culture items (land culture, survey abstracts,
// townships): the justification words of their label settings.
#pragma once

#include "KvDispText.h"

#include <string>

namespace kvitem {

// "LEFT" 'l', "CENTER" 'c', "RIGHT" 'r'; "ABOVE" 'a', "ON" 'o', "BELOW" 'b';
// any other word leaves the text's own letter.
inline void SetJustification(CKvDispText* text, const std::string& horizontal, const std::string& vertical)
{
    if (horizontal == "LEFT")
        text->SetHorzJustify('l');
    else if (horizontal == "CENTER")
        text->SetHorzJustify('c');
    else if (horizontal == "RIGHT")
        text->SetHorzJustify('r');
    if (vertical == "ABOVE")
        text->SetVertJustify('a');
    else if (vertical == "ON")
        text->SetVertJustify('o');
    else if (vertical == "BELOW")
        text->SetVertJustify('b');
}

} // namespace kvitem
