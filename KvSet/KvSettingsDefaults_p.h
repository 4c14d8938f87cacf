// Helpers of the layer default writers (defaults_*.cpp): typed writes under
// one key path of a store, the six change lists, the single user set of a
// layer that draws all its items, the chosen texts of a post, and the date
// text of the map frame's title block.
#pragma once

#include <ctime>
#include <optional>
#include <string>
#include <vector>

class CKvSettings;

using KvStringList = std::vector<std::string>;

// The parts joined by single backslashes: Join("A", "B") is "A\B".
std::string KvSetJoin(const std::string& first, const std::string& second);

// Writes typed items under one path of a store: the path, a backslash and
// the key; an empty path writes top-level keys.
class CKvDefaultsPath
{
public:
    CKvDefaultsPath(CKvSettings* store, std::string path);

    // The path one level further down.
    CKvDefaultsPath Under(const std::string& part) const;
    std::string Key(const std::string& key) const;

    void Int(const std::string& key, int value) const;
    void Dbl(const std::string& key, double value) const;
    void Str(const std::string& key, const std::string& value) const;
    void Bool(const std::string& key, bool value) const;
    void List(const std::string& key, const KvStringList& value) const;

private:
    CKvSettings* m_pStore;
    std::string m_strPath;
};

// The change lists of a layer; a list without value is not written.
struct KvChangeLists
{
    std::optional<KvStringList> postRequery;
    std::optional<KvStringList> postRebuild;
    std::optional<KvStringList> postModify;
    std::optional<KvStringList> usetRequery;
    std::optional<KvStringList> usetRebuild;
    std::optional<KvStringList> usetModify;
};

// Writes the lists that have a value as whole top-level lists, in the order
// POST_REQUERY, POST_REBUILD, POST_MODIFY, USET_REQUERY, USET_REBUILD,
// USET_MODIFY.
void KvSetWriteChangeLists(CKvSettings* store, const KvChangeLists& lists);

// The post of a layer that draws every item of its dataset through the one
// user set "USET#0" (the "All" mode of the qualifier sets): the two mode
// switches, the user-set list and the user set's dataset "GULF_MEXICO".
// Returns the path of the user set.
CKvDefaultsPath KvSetWriteAllItemsSet(const CKvDefaultsPath& post);

// The boundary of a user set: drawn ("PLOT_BOUNDARY") in the colour, line
// width and type 0.
void KvSetWriteBoundary(const CKvDefaultsPath& uset, int color);

// The requery lists of such a layer: the two mode switches of the post and
// the dataset of a user set.
void KvSetSetQualifierRequery(KvChangeLists& lists);

// A text a layer can post beside its items: the word its keys use and the
// name the layer's text page shows for it.
struct KvPostedText
{
    const std::string& moniker;
    const char* caption;
};

// The chosen texts of a post under the list key: the list and each text's
// caption under the text ("DESCRIPTIVE_NAME"), which the text page needs to
// show a chosen text.  Returns the paths of the chosen texts.
std::vector<CKvDefaultsPath> KvSetWriteChosenTexts(const CKvDefaultsPath& post, const std::string& listKey,
                                                   const std::vector<KvPostedText>& texts);

// The date of the title block: month, day and four-digit year joined by "-",
// without leading zeros (7 March 2014 gives "3-7-2014").
std::string KvSetTitleDate(const std::tm& date);
