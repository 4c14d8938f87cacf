// Test environment of the layer library, on the data sets' fixture database
// (kvdb_env.h: installation, settings helpers, progress recorder, message
// capture, log).  A display map with a recording context stands for the
// map: every draw a layer makes is recorded, culture by culture.
#pragma once

#include "KvDispMap.h"
#include "KvDispMapClipper.h"
#include "KvLayer.h"
#include "kvdb_env.h"
#include "recording_context.h"

#include <map>
#include <string>
#include <vector>

namespace layertest
{

using namespace dbtest;

// A layer type with nothing of its own: the base behaviour, with the
// protected operations open to the tests.
class PlainLayer : public CKvLayer
{
public:
    CKvDb* CreateDataSet(CKvDbProgress*, CKvMapBounds*) override { return nullptr; }
    bool Refresh(std::string, std::string) override { return false; }
    // Stands for the sheet's OK: the copy becomes the layer's edit copy.
    void AdoptEditCopy(CKvSettings* copy) { m_pTempSettings = copy; }
    using CKvLayer::IsAnyKeyChanged;
    using CKvLayer::ReportUnpostedIds;
    using CKvLayer::ShowStatus;
};

// A display map whose context records every draw.
class RecordingMap
{
public:
    explicit RecordingMap(CKvMapBounds* bounds);
    ~RecordingMap();
    RecordingMap(const RecordingMap&) = delete;
    RecordingMap& operator=(const RecordingMap&) = delete;

    // The records of one kind ("symbol", "text" ...) of a layer, post, user
    // set and culture (-1: any), in drawing order.
    std::vector<T_KV_RECORDED> Drawn(E_Layer layer, const std::string& kind, int post = -1, int uset = -1,
                                     int culture = -1) const;
    // The number of draws opened so far (one per Draw call that reached the
    // context).
    int Draws() const;
    void Forget() { context.records.clear(); }

    CKvDispMap map;
    CKvRecordingContext context;
};

// A display map with one probe item per culture list of a user set, for the
// restyle tests: a polyline (colour 1, width 1, type 1) in a plain culture;
// for a culture with a member part (culture << 16 | member) a group of
// polylines, one per member 1 to 6, under the culture.
class ProbeMap : public RecordingMap
{
public:
    using RecordingMap::RecordingMap;

    void Add(E_Layer layer, int post, int uset, const std::vector<int>& cultures);

    struct Look {
        int colour = -1, width = -1, type = -1;
        bool shown = false;
        bool operator==(const Look&) const = default;
    };
    static constexpr Look kUntouched{1, 1, 1, true};
    // How a draw of the user set shows the probe of each culture value.
    std::map<int, Look> Looks(E_Layer layer, int post, int uset);
};

class LayerTest : public DataSetTest
{
protected:
    // The data set's set-up, the standard symbols loaded, and no lease
    // labels registered.
    void SetUp() override;

    // The log lines written since the test began (the blank separator lines
    // left out), with their time stamps.
    std::vector<std::string> LogLines() const;
    // How many lines equal the text, or begin with it and a time stamp.
    int LogCount(const std::string& line, bool timeStamp) const;

    // Posts and user sets of the settings: each post with its user sets.
    void Layout(const std::vector<std::pair<std::string, std::vector<std::string>>>& posts);
};

} // namespace layertest
