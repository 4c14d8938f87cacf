// The keyed indexes of the display model (culture lists' offset, grid and
// secondary indexes, the map's label offsets): a table of 17 buckets whose
// walk order is part of the model's behaviour.  An integer key goes to
// bucket (key / 16) % 17, a text key to its string hash % 17; a new key is
// put at the front of its bucket's chain, a key set again keeps its place.
// A walk visits buckets 0 to 16 and each chain from the front, so items are
// drawn, written and listed in that order.
//
// Memory: the entries live in a few large blocks (16 entries, then twice as
// many each time up to 1024) linked by index, and lookups go through an
// open-addressed table of entry indexes, so a large list neither scans its
// chains nor scatters small allocations among the items it swaps out (which
// would keep their freed pages resident).  Entries never move: pointers to
// values stay valid until their key is removed.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kvdisp {

struct IntBucketHash
{
    unsigned operator()(unsigned key) const { return (key >> 4) % 17u; }
    unsigned operator()(int key) const { return (static_cast<unsigned>(key) >> 4) % 17u; }
};

// h = h * 33 + c over the bytes of the text.
struct TextBucketHash
{
    unsigned operator()(const std::string& key) const
    {
        unsigned hash = 0;
        for (unsigned char c : key)
            hash = (hash << 5) + hash + c;
        return hash % 17u;
    }
};

template <typename Key, typename Value, typename BucketHash>
class HashIndex
{
public:
    static constexpr unsigned BUCKETS = 17;

    HashIndex() = default;
    HashIndex(const HashIndex&) = delete;
    HashIndex& operator=(const HashIndex&) = delete;

    size_t Size() const { return m_nSize; }
    bool Empty() const { return m_nSize == 0; }
    // Counts the changes of the walk order: keys added and removed.
    uint64_t KeyChanges() const { return m_nKeyChanges; }

    // Sets the value of a key; a new key goes to the front of its bucket.
    void Set(const Key& key, const Value& value)
    {
        if (Value* found = Find(key)) {
            *found = value;
            return;
        }
        Add(key, value);
    }

    // The value of a key; an absent key is set to Value{} first.
    Value& Get(const Key& key)
    {
        if (Value* found = Find(key))
            return *found;
        return Add(key, Value{});
    }

    // Pointer to the stored value, null when the key is absent.
    Value* Find(const Key& key)
    {
        const size_t slot = FindSlot(key);
        return slot == NONE ? nullptr : &At(m_slots[slot]).value;
    }
    const Value* Find(const Key& key) const
    {
        const size_t slot = FindSlot(key);
        return slot == NONE ? nullptr : &At(m_slots[slot]).value;
    }

    bool Remove(const Key& key)
    {
        const size_t slot = FindSlot(key);
        if (slot == NONE)
            return false;
        const uint32_t index = m_slots[slot];
        m_slots[slot] = TOMB;
        ++m_nTombs;
        const unsigned bucket = BucketHash()(key);
        uint32_t* link = &m_heads[bucket];
        while (*link != index)
            link = &At(*link).next;
        *link = At(index).next;
        if (m_nCursor == index)
            m_nCursor = At(index).next != END ? At(index).next : NextHead(bucket + 1);
        FreeEntry(index);
        ++m_nKeyChanges;
        if (--m_nSize == 0)
            Clear(); // the last entry releases the table
        return true;
    }

    void Clear()
    {
        for (uint32_t& head : m_heads)
            head = END;
        m_blocks.clear();
        m_slots.clear();
        m_slots.shrink_to_fit();
        m_nSize = m_nTombs = m_nUsed = 0;
        ++m_nKeyChanges;
        m_nFree = END;
        m_nCursor = END;
    }

    // Walk in bucket order.  First/Next give false for an empty table and
    // at the end of the walk.
    bool First(Key& key, Value*& value)
    {
        m_nCursor = NextHead(0);
        return Next(key, value);
    }
    bool Next(Key& key, Value*& value)
    {
        if (m_nCursor == END)
            return false;
        Entry& entry = At(m_nCursor);
        key = entry.key;
        value = &entry.value;
        m_nCursor = entry.next != END ? entry.next : NextHead(BucketHash()(entry.key) + 1);
        return true;
    }

    // Calls f(key, value) for every entry in walk order; the walk cursor of
    // First/Next is not touched.
    template <typename F>
    void ForEach(F f)
    {
        for (uint32_t head : m_heads)
            for (uint32_t index = head; index != END; index = At(index).next)
                f(At(index).key, At(index).value);
    }

    // The keys in walk order.
    std::vector<Key> Keys() const
    {
        std::vector<Key> keys;
        keys.reserve(m_nSize);
        for (uint32_t head : m_heads)
            for (uint32_t index = head; index != END; index = At(index).next)
                keys.push_back(At(index).key);
        return keys;
    }

private:
    static constexpr uint32_t END = 0xFFFFFFFFu;  // end of a chain, no entry
    static constexpr uint32_t EMPTY = 0xFFFFFFFFu; // lookup slot never used
    static constexpr uint32_t TOMB = 0xFFFFFFFEu;  // lookup slot of a removed key
    static constexpr size_t NONE = static_cast<size_t>(-1);
    static constexpr uint32_t FIRST_BLOCK = 16;   // entries of the first block
    static constexpr uint32_t MAX_BLOCK = 1024;   // largest block

    struct Entry
    {
        Key key{};
        Value value{};
        uint32_t next = END; // next entry of the bucket chain, or of the free list
    };

    // Blocks hold 16, 32, ..., 512 entries (1008 in all), then 1024 each.
    // Block b < 6 starts at entry 16 * (2^b - 1).
    static constexpr uint32_t SMALL_ENTRIES = 1008;
    static void Locate(uint32_t index, size_t& block, uint32_t& offset)
    {
        if (index >= SMALL_ENTRIES) {
            block = 6 + (index - SMALL_ENTRIES) / MAX_BLOCK;
            offset = (index - SMALL_ENTRIES) % MAX_BLOCK;
            return;
        }
        block = static_cast<size_t>(std::bit_width(index / FIRST_BLOCK + 1) - 1);
        offset = index - FIRST_BLOCK * ((1u << block) - 1);
    }

    // A new key at the front of its bucket; its value.
    Value& Add(const Key& key, const Value& value)
    {
        const uint32_t index = NewEntry();
        Entry& entry = At(index);
        entry.key = key;
        entry.value = value;
        const unsigned bucket = BucketHash()(key);
        entry.next = m_heads[bucket];
        m_heads[bucket] = index;
        ++m_nSize;
        ++m_nKeyChanges;
        Insert(index);
        return entry.value;
    }
    Entry& At(uint32_t index) const
    {
        size_t block = 0;
        uint32_t offset = 0;
        Locate(index, block, offset);
        return m_blocks[block][offset];
    }

    uint32_t NewEntry()
    {
        if (m_nFree != END) {
            const uint32_t index = m_nFree;
            m_nFree = At(index).next;
            return index;
        }
        size_t block = 0;
        uint32_t offset = 0;
        Locate(m_nUsed, block, offset);
        if (block == m_blocks.size()) {
            const uint32_t size = block < 7 ? FIRST_BLOCK << block : MAX_BLOCK;
            m_blocks.push_back(std::make_unique<Entry[]>(size));
        }
        return m_nUsed++;
    }

    void FreeEntry(uint32_t index)
    {
        Entry& entry = At(index);
        entry.key = Key{};
        entry.value = Value{};
        entry.next = m_nFree;
        m_nFree = index;
    }

    uint32_t NextHead(unsigned bucket) const
    {
        for (; bucket < BUCKETS; ++bucket)
            if (m_heads[bucket] != END)
                return m_heads[bucket];
        return END;
    }

    static size_t Mix(const Key& key)
    {
        const size_t h = std::hash<Key>()(key);
        return static_cast<size_t>((static_cast<uint64_t>(h) * 0x9E3779B97F4A7C15ull) >> 17);
    }

    size_t FindSlot(const Key& key) const
    {
        if (m_slots.empty())
            return NONE;
        const size_t mask = m_slots.size() - 1;
        for (size_t slot = Mix(key) & mask;; slot = (slot + 1) & mask) {
            const uint32_t index = m_slots[slot];
            if (index == EMPTY)
                return NONE;
            if (index != TOMB && At(index).key == key)
                return slot;
        }
    }

    // Adds an entry to the lookup table, growing it to keep it at most half full.
    void Insert(uint32_t index)
    {
        if ((m_nSize + m_nTombs) * 2 > m_slots.size())
            Rehash(m_nSize * 4 < 16 ? 16 : m_nSize * 4);
        const size_t mask = m_slots.size() - 1;
        size_t slot = Mix(At(index).key) & mask;
        while (m_slots[slot] != EMPTY && m_slots[slot] != TOMB)
            slot = (slot + 1) & mask;
        if (m_slots[slot] == TOMB)
            --m_nTombs;
        m_slots[slot] = index;
    }

    void Rehash(size_t wanted)
    {
        size_t capacity = 16;
        while (capacity < wanted)
            capacity *= 2;
        std::vector<uint32_t> old;
        old.swap(m_slots);
        m_slots.assign(capacity, EMPTY);
        m_nTombs = 0;
        const size_t mask = capacity - 1;
        for (uint32_t index : old) {
            if (index == EMPTY || index == TOMB)
                continue;
            size_t slot = Mix(At(index).key) & mask;
            while (m_slots[slot] != EMPTY)
                slot = (slot + 1) & mask;
            m_slots[slot] = index;
        }
    }

    uint32_t m_heads[BUCKETS] = {END, END, END, END, END, END, END, END, END,
                                 END, END, END, END, END, END, END, END};
    std::vector<std::unique_ptr<Entry[]>> m_blocks;
    std::vector<uint32_t> m_slots; // lookup table of entry indexes
    size_t m_nSize = 0;
    uint64_t m_nKeyChanges = 0;
    size_t m_nTombs = 0;
    uint32_t m_nUsed = 0;          // entries ever handed out
    uint32_t m_nFree = END;        // removed entries for reuse
    uint32_t m_nCursor = END;      // next entry of the First/Next walk
};

} // namespace kvdisp
