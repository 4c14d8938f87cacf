// Test environment of the interpretation-system converters: the shapefile
// tests' fixture (export folder, settings manager, map of 28.5 to 29.5 N in
// zone 3, the drive of one user set) with a converter of the test's own, a
// well of the fixture data set with its survey, the installation's type
// tables written per test, and readers of the fixed-column files.
#pragma once

#include "converter_env.h"
#include "shapefile_env.h"

#include "KvDbAPDItem.h"
#include "KvDbDirectionalItem.h"
#include "KvDbWellItem.h"

#include <memory>
#include <string>
#include <vector>

namespace convtest
{

using namespace shptest;

// The lines of a file split at CR LF; `crlf` false when a line ends in a
// bare LF or the last one has no line end.
std::vector<std::string> Lines(const fs::path& path, bool* crlf = nullptr);
// Characters first to last (counted from 1) of a line; what there is of
// them.
std::string Columns(const std::string& line, size_t first, size_t last);
// The number standing in the columns.
double NumberAt(const std::string& line, size_t first, size_t last);

// Operators 900 (SHELL OFFSHORE, map name SHELL, short name SHL), 901, and
// 902 and 903 of 14 and 15 characters (FOURTEEN LETTE, FIFTEEN LETTERS);
// area 17799 abbreviated S.
// A well of the fixture data set: id 177094001100 (Eugene Island, zone 3),
// operator 900, type gas,
// MD 12345.9, TVD 9000, DE 80, surface block 330 at 29 N 91 W, bottom block
// 331 A at 29.01 N 91.02 W, number A001, lease OCS-G 1234.
std::unique_ptr<CKvDbWellItem> Well(const std::string& id = "177094001100");
// A survey of the well under its position in the post's directional list
// (-1: no survey, the straight path to the bottom): stations at the given
// offsets (feet east and north of the surface), measured depths and true
// vertical depths, each with inclination 10 and bearing SE 44.5.
CKvDbDirectionalItem* AddSurvey(CKvDbWellItem& well, int index, const std::vector<CKvDispPoint>& offsets,
                                const std::vector<double>& md, const std::vector<double>& tvd);

// A table of the installation's "Template" folder; Remove takes it away.
// What the folder held before goes back at the end of the test.
void WriteTemplate(const std::string& name, const std::string& text);
void RemoveTemplate(const std::string& name);

// A permit of operator 900 at 29 N 91 W: name B002, surface block 330,
// bottom block 45 B, bottom lease G12345.
std::unique_ptr<CKvDbAPDItem> Apd(const std::string& id);
// n wells of the fixture, ids 177094010000 on.
std::vector<std::unique_ptr<CKvDbWellItem>> Wells(int n);
// The items of a list the test owns.
template <typename T>
std::vector<CKvDataItem*> Items(const std::vector<std::unique_ptr<T>>& owned)
{
    std::vector<CKvDataItem*> items;
    for (const auto& item : owned)
        items.push_back(item.get());
    return items;
}

class ConvTest : public ShapeTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    // The converter gets the fixture's settings, bounds, export name "Gulf"
    // and folder, and becomes the one Open, Convert and Close drive.
    void Use(CKvConverter& converter);
    // The layer through the converter as the layer export runs it: posts 1,
    // 2 ... of user sets 0, 1 ... of items; a refused level stops it and
    // closes the levels open.  False when a level was refused or a close
    // failed.
    using Post = std::vector<std::vector<CKvDataItem*>>;
    bool Drive(E_Layer layer, const std::vector<Post>& posts);
    // Marks the wells' surveys as posted on the map (the layer's .ptm file
    // of post 1 and the user set).
    void PostSurveys(const std::vector<std::string>& ids, int uset = 0);
    // One user set of the items written while files may not grow past the
    // limit: the export fails, logs a line starting with `logged` and leaves
    // no file.
    void ExpectWriteErrorLeavesNothing(E_Layer layer, const std::vector<CKvDataItem*>& items,
                                       const std::string& logged, unsigned long limit = 64 * 1024);
    // Whether a log line written since the test began starts with the text.
    bool Logged(const std::string& start) const;
    // The files of the export folder.
    std::vector<std::string> Files() const { return FilesIn(m_folder); }
};

} // namespace convtest
