// The process-wide state behind CKvDispSymbols' static operations: the
// symbol table (definitions, variable texts, descriptions, the number list),
// the list of symbol files already loaded, and the symbol-name map read
// from "symmap.tab".  The table and the name map are made on first use and
// freed by S_ClearSymbolsMap; the loaded-file list lives for the process.
#pragma once

#include "KvDisplayItem.h"

#include <istream>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

// Deletes a member list together with the items it holds.
struct KvDispItemListDeleter
{
    void operator()(KvDispItemList* list) const;
};
using KvOwnedItemList = std::unique_ptr<KvDispItemList, KvDispItemListDeleter>;

class CKvSymbolTable
{
public:
    // The table, made on first use.
    static CKvSymbolTable& Get();
    // Frees the table; the next Get makes an empty one.
    static void Destroy();

    bool IsDefined(int number) const { return m_mapDefinitions.count(number) != 0; }
    KvDispItemList* Members(int number) const;
    KvDispItemList* VariableTexts(int number) const;
    const std::string* Description(int number) const;
    // Takes over both lists; `description` null stores none.
    void Store(int number, KvOwnedItemList members, KvOwnedItemList variableTexts, const std::string* description);
    // Forgets everything of the number; an undefined number changes nothing.
    void Remove(int number);
    // Everything the table holds of one number, taken out and put back whole.
    struct Entry
    {
        int number = 0;
        KvOwnedItemList members;
        KvOwnedItemList variableTexts;
        std::unique_ptr<std::string> description;
    };
    // The number's entry taken out of the table (empty members when undefined).
    Entry Take(int number);
    // Puts an entry back in place of what the table holds of its number.
    void Put(Entry entry);
    std::list<int>& Numbers() { return m_listNumbers; }

private:
    std::list<int> m_listNumbers;                    // every defined number once, in definition order
    std::map<int, KvOwnedItemList> m_mapDefinitions; // number -> member items
    std::map<int, KvOwnedItemList> m_mapVariableTexts; // number -> "VTX:" texts
    std::map<int, std::string> m_mapDescriptions;    // number -> description
};

// Whole-file loads made so far, by their file argument.
std::vector<std::string>& KvLoadedSymbolFiles();

class CKvSymbolNameMap
{
public:
    // The map, made and read on first use.
    static CKvSymbolNameMap& Get();
    static void Destroy();

    // Exact match; 68 for a name the map lacks.
    int LookUp(const std::string& name) const;

    // Reads "symmap.tab" lines: 'c' in column 1 starts a comment; columns
    // 1-6 the name (trailing blanks cut, upper-cased), columns 18-20 the
    // number; later lines replace earlier ones.
    void Parse(std::istream& in);

private:
    void Load();

    std::map<std::string, int> m_mapNames;
};
