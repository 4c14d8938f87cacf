// The data sets of the offshore culture lines, one polyline item per line
// whose stored box (index table) meets the map window, with its vertices
// (vertex table) in point order:
//   CKvDb3MileSet      layer 4   _MIi/_MIv  point numbers
//   CKvDb8MileSet      layer 5   _8GI/_8GV
//   CKvDbShoreLineSet  layer 6   _SHi/_SHv  point numbers, one vertex
//                                           statement per line, no Cancel
//   CKvDbFairWaySet    layer 7   _FWi/_FWv  point numbers
//   CKvDbLTILineSet    layer 56  _LTI/_LTV
//   CKvDbPlanAreaSet   layer 57  _PAI/_PAV
// A vertex of point type "u" or "U" starts a new stroke.  The fairway and
// shoreline sets write the window with six decimals, the others with six
// significant digits.  Source: KvDbLineCultureSets.cpp.
#pragma once

#include "KvDatasetIndex.h"
#include "KvDb.h"

class CKvDbLineCultureSet : public CKvDb
{
public:
    using CKvDb::CKvDb;

protected:
    struct Tables {
        E_DATASET_INDEX family;
        const char* index;  // suffix of the index table
        const char* vertex; // suffix of the vertex table
        bool fixed;         // six decimals in the window
    };
    // All lines of the window in one statement, cut into lines where the
    // refnum changes.
    template <class Item>
    unsigned QueryLines(const std::string& key, int post, int uset, const Tables& tables);
    // The lines of the window first, then one vertex statement per line.
    template <class Item>
    unsigned QueryLinesEach(const std::string& key, int post, int uset, const Tables& tables);

private:
    // " WHERE nvl(maxlon,0) >= <west> ... AND nvl(minlat,0) <= <north>".
    std::string WindowOf(bool fixed);
};

class CKvDb3MileSet : public CKvDbLineCultureSet
{
public:
    using CKvDbLineCultureSet::CKvDbLineCultureSet;
    unsigned V_QueryUSet(std::string key, int post, int uset) override;
};

class CKvDb8MileSet : public CKvDbLineCultureSet
{
public:
    using CKvDbLineCultureSet::CKvDbLineCultureSet;
    unsigned V_QueryUSet(std::string key, int post, int uset) override;
};

class CKvDbShoreLineSet : public CKvDbLineCultureSet
{
public:
    using CKvDbLineCultureSet::CKvDbLineCultureSet;
    unsigned V_QueryUSet(std::string key, int post, int uset) override;
};

class CKvDbFairWaySet : public CKvDbLineCultureSet
{
public:
    using CKvDbLineCultureSet::CKvDbLineCultureSet;
    unsigned V_QueryUSet(std::string key, int post, int uset) override;
};

class CKvDbLTILineSet : public CKvDbLineCultureSet
{
public:
    using CKvDbLineCultureSet::CKvDbLineCultureSet;
    unsigned V_QueryUSet(std::string key, int post, int uset) override;
};

class CKvDbPlanAreaSet : public CKvDbLineCultureSet
{
public:
    using CKvDbLineCultureSet::CKvDbLineCultureSet;
    unsigned V_QueryUSet(std::string key, int post, int uset) override;
};
