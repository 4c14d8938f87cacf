// CKvDispLayer: everything the display map shows for one layer, arranged as
// posts (KvDispPost.h), their user sets and the user sets' culture lists.
// The layer routes additions, deletions, attribute changes, visibility and
// drawing down this tree (99 standing for all posts or user sets, 900 for
// all cultures) and owns the memory-control objects of the layers that use
// them (KvDispMemCtrl.h): wells, leases, pipelines, lease blocks (both
// kinds), platforms and APDs.
#pragma once

#include "KvDispFileParam.h"
#include "KvDisplayItem.h"
#include "KvLayerInfo.h"

#include <map>
#include <vector>

class CKvDisplayContext;
class CKvDispMap;
class CKvDispMapClipper;
class CKvDispMemCtrl;
class CKvDispMemCtrlExt;
class CKvDispPost;
class CKvDispUSet;

class CKvDispLayer
{
public:
    explicit CKvDispLayer(E_Layer layer);
    CKvDispLayer(const CKvDispLayer&) = delete;
    CKvDispLayer& operator=(const CKvDispLayer&) = delete;
    // Deletes every post, then the memory-control objects.
    virtual ~CKvDispLayer();

    void SetMapPtr(CKvDispMap* map) { m_pMap = map; }
    E_Layer GetLayerName() const { return m_eLayer; }
    CKvDispMemCtrl* GetMemCtrl() const { return m_pMemCtrl; }
    CKvDispMemCtrlExt* GetMemCtrlExt() const { return m_pMemCtrlExt; }
    void SetPara(CKvDispFileParam& param, void* context);

    bool AddItem(int post, int userSet, KVCulture culture, CKvDisplayItem* item, CKvDispMapClipper* clipper,
                 bool clip);
    // While the map keeps what a build replaces (CKvDispMap::BeginKeep), the
    // user sets a deletion of every culture takes off go to the map's keep.
    void Delete(int post, int userSet, int culture);
    // A user set taken out whole (null when absent), the caller owning it;
    // PutUSet puts one in, making its post when needed.
    CKvDispUSet* TakeUSet(int post, int userSet);
    void PutUSet(int post, int userSet, CKvDispUSet* uset);

    void SetColor(KVColor color, int post, int userSet, int culture);
    void SetLineType(unsigned char type, int post, int userSet, int culture);
    void SetLineWidth(double width, int post, int userSet, int culture);
    // These change nothing: the items keep their own degree, fill, fill
    // style and smoothing.
    void SetDegree(double degrees, int post, int userSet, int culture);
    void SetFill(bool fill, int post, int userSet, int culture);
    void SetFillStyle(E_FILL_STYLE style, int post, int userSet, int culture);
    void SetSmooth(bool smooth, int post, int userSet, int culture);
    // Post 99: every culture list of the layer, whatever the culture; user
    // set 99: every culture list of the post.
    void SetVisibility(bool visible, int post, int userSet, int culture);

    bool GetPostList(std::vector<int>& posts) const;
    std::vector<int> GetUSetList(int post) const;
    std::vector<int> GetCultureList(int post, int userSet) const;
    KvDispItemList* GetDispList(int post, int userSet, int culture) const;
    int GetCultureCount(int post, int userSet, int culture) const;
    CKvDispPost* GetPost(int post) const;
    CKvDispPost* GetFirstPost();
    CKvDispPost* GetNextPost();
    bool IsLastPost() const;

    void Draw(CKvDisplayContext* context, int post, int userSet, int culture, bool redraw);
    // Prepares (redraw false) or updates (redraw true) the memory-control
    // zones; only for an OpenGL owner context.
    void PopulateMemCtrl(bool redraw);

private:
    // Every culture number used by any user set of any post, ascending, once.
    bool GetSubLayerList(std::vector<int>& cultures) const;
    void InitializeMemCtrl();
    void DeletePost(int post);
    // Whether Delete with these numbers would take anything off.
    bool Holds(int post, int userSet, int culture) const;
    // The post, made (with the layer's context and map) when it is absent.
    CKvDispPost* MakePost(int post);
    // Delete's part while the map keeps: the user sets to the keep, the
    // posts they leave empty removed.
    void KeepUSets(int post, int userSet);
    void DrawPost(CKvDisplayContext* context, int postNumber, CKvDispPost* post, int userSet, int culture,
                  bool redraw);

    void* m_pPara = nullptr;             // owner context, not owned
    E_Layer m_eLayer;
    std::map<int, CKvDispPost*> m_mapPosts; // owned
    std::map<int, CKvDispPost*>::iterator m_itCursor;
    CKvDispMap* m_pMap = nullptr;        // not owned
    CKvDispMemCtrl* m_pMemCtrl = nullptr;        // owned
    CKvDispMemCtrlExt* m_pMemCtrlExt = nullptr;  // owned
};
