// The data sets of the layers of attached files, which run no query: each
// files one placeholder item that reads its files when it is drawn.
//   CKvDbExternalDataSet  layer 91  "EXTDATA"     10 steps
//   CKvDbExternalShpSet   layer 92  "EXTSHPDATA"  11 steps; only when user
//                                   set 0 of the post imports "SHP"
//   CKvDbExternalDxfSet   layer 93  "EXTSHPDATA"  11 steps
//   CKvDbExternalLMSet    layer 94  "EXTLMDATA"   no step
// Source: KvDbExternalSets.cpp.
#pragma once

#include "KvDb.h"

class CKvDbExternalDataSet : public CKvDb
{
public:
    using CKvDb::CKvDb;
    unsigned V_QueryUSet(std::string key, int post, int uset) override;
};

class CKvDbExternalShpSet : public CKvDb
{
public:
    using CKvDb::CKvDb;
    unsigned V_QueryUSet(std::string key, int post, int uset) override;
};

class CKvDbExternalDxfSet : public CKvDb
{
public:
    using CKvDb::CKvDb;
    unsigned V_QueryUSet(std::string key, int post, int uset) override;
};

class CKvDbExternalLMSet : public CKvDb
{
public:
    using CKvDb::CKvDb;
    unsigned V_QueryUSet(std::string key, int post, int uset) override;
};
