// The onshore template catalogue "template.txt" of the home folder's
// "template\onshore" folder: which primary projection an onshore template
// is drawn in.
//
// Format: one header line (at most 499 characters; a longer one makes every
// later read fail), then a stream of white-space separated tokens in records
// of 13 label/value pairs.  Pair 3's value is every token up to the token
// "longmin:", joined without separator (the template name); pair 8's value
// is the primary projection, read as a leading decimal integer.  Only the
// label "longmin:" is compared; the other labels and values are dropped.
#pragma once

#include <iosfwd>
#include <string>

class CKvTemplateCatalog
{
public:
    static constexpr size_t MAX_HEADER = 499; // characters of the header line

    // The projection of the first record named `name` (exactly, case
    // sensitive); 0 when no record before the end or the first failed read
    // has that name, or when its value has no leading digits.
    static int S_FindProjection(std::istream& in, const std::string& name);
    // The same on a file; 0 when it cannot be opened.
    static int S_FindProjectionInFile(const std::string& path, const std::string& name);
    // The catalogue of the installation: the home folder from the registry
    // followed by "\template\onshore\template.txt".
    static std::string S_GetCataloguePath();
    // The name a pick-list entry is looked up by: the text after its first
    // backslash, or the whole entry without one.
    static std::string S_LookupName(const std::string& pickName);
};
