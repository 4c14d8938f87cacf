// The multi-post lease map: each DoMultiPostLeaseMap call posts the leases
// of one lease query on the report map, up to ten posts, with the legend
// and the lease-block layer of that map.
#pragma once

#include <QPointer>
#include <QWidget>

#include <set>
#include <string>
#include <vector>

#include "mapgfx.h"

namespace mapgfx {

// Whether `sql` is one SELECT statement (a final ";" allowed): literals,
// quoted names and comments are skipped when looking for a second one.
bool IsSingleSelect(const std::string& sql);

// `window`, then the windows below it by their transient parents, progress
// windows left out: the windows a post's Yes may go back to, nearest first.
std::vector<QPointer<QWidget>> WindowsStoodOver(QWidget* window);

// The posts one map takes.
constexpr int kPostLimit = 10;

struct PostRecord
{
    int colour = 0;
    int count = 0;
    std::string title;
    std::set<std::string> keys;
    std::set<std::string> drawn; // the keys of those drawn
    // The intensities its leases were drawn in: active ones at the fill's,
    // inactive ones at half of it.
    bool active = false;
    bool inactive = false;
};

class PostRegistry
{
public:
    bool Contains(const std::string& key) const;
    void Add(int post, const std::string& key);
    // Takes the keys of `post` out again.
    void Forget(int post);
    void Set(int post, int colour, const std::string& title, int count);
    // Whether a post drew the lease or block of `key`.
    bool Drawn(const std::string& key) const;
    // Notes that `post` drew the lease or block of `key` in that intensity.
    void MarkDrawn(int post, const std::string& key, bool inactive);
    const PostRecord* Get(int post) const;
    int Size() const { return static_cast<int>(m_records.size()); }
    void Clear() { m_records.clear(); }

private:
    std::vector<PostRecord> m_records;
};
PostRegistry& grpPostRegistry();

// The lease is drawn from its block outline (kind 1) below lease flag 4,
// from its own outline (kind 2) from 4 on; the flag read as a number.
int LeaseOutlineKind(const std::string& leaseFlag);
// "#area#block#ext#" of a never-leased block id; false when malformed.
bool SplitNblKey(const std::string& text, std::string& area, std::string& block, std::string& extension);
// The point query of a lease outline (values quoted); empty for another
// kind.
std::string BuildLeaseBlockSql(int kind, const std::string& area, const std::string& block,
                               const std::string& extension, const std::string& refnum);
// Percentage shown for row `index` of `total`, and whether it repaints.
int PostProgress(int total, int* lastShown, int index, bool* repaint);

void multiPostLeases();
void endMultiPostMap();
int grpPostCount();
bool grpPostRunning(); // a post is being drawn

// The legend and the lease-block layer of the report map.
void drawPostLegend();
bool getLegendPosition(int slot, double* x, double* y);
// The bands of the view the legend takes, above and below the map, as
// parts of the view's height: the top band always, the bottom one once
// more than six posts are listed.
void grpLegendBands(double* top, double* bottom);
void getLeaseBlocks(int force);
void clearLeaseBlocks();
bool grpLeaseBlocksShown();
int grpBlocksZoomFlag();

} // namespace mapgfx
