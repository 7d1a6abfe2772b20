#pragma once

// The answers the declension keeps between the questions of a value and of a document, all in
// one store per thread. A field's value is mostly asked in several cases one after another, and
// the facts of its words that no case changes (a word's readings, whether a compound's part
// declines as a noun, the animacy of a phrase's head) are then found once rather than in every
// case. Each step's table lies in the store under its type (KeptFor) and is emptied there when
// the sources it is asked with differ from those its answers were found with, or any source was
// installed again; no step keeps a table of its own.
//
//   struct HeadAnimacies { KeptAnswers<Animacy> answers; };
//   KeptAnswers<Animacy>& kept = KeptFor<HeadAnimacies>(sources).answers;
//   auto& readings = KeptFor<Readings, KeptBy::Grammar>(sources);   // other sources may differ

#include "declension/declension_sources.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace varek::declension {

// The answers of the last few words asked, for the sources they were found with.
template <typename Answer, std::size_t Count = 16> class KeptAnswers {
public:
    // The answer kept for `key` with these sources, or null. Answers found with other sources,
    // or before another tagged lexicon was installed, are forgotten.
    const Answer* Find(std::wstring_view key, const DeclensionSources& sources)
    {
        if (!FoundWith(sources)) {
            for (Entry& entry : entries_)
                entry.key.clear();
            installs_ = DeclensionSourcesInstalls() + 1;
            sources_ = sources;
            return nullptr;
        }
        for (const Entry& entry : entries_) {
            if (!entry.key.empty() && entry.key == key)
                return &entry.answer;
        }
        return nullptr;
    }

    // Keeps `answer` for `key` (not empty) in place of the oldest kept, where the answers kept
    // are still those of the sources it was found with.
    void Keep(std::wstring_view key, const Answer& answer, const DeclensionSources& sources)
    {
        if (Entry* slot = Slot(key, sources))
            slot->answer = answer;
    }
    // The same, the answer moved in (what the oldest answer held is let go in its place).
    void Keep(std::wstring_view key, Answer&& answer, const DeclensionSources& sources)
    {
        if (Entry* slot = Slot(key, sources))
            slot->answer = std::move(answer);
    }

    // The answer kept for `key`, else the one `find` gives, kept.
    template <typename Finder>
    Answer Ask(std::wstring_view key, const DeclensionSources& sources, Finder&& find)
    {
        if (const Answer* kept = Find(key, sources))
            return *kept;
        Answer answer = find();
        Keep(key, answer, sources);
        return answer;
    }

private:
    struct Entry;
    // The place of the oldest answer, keyed `key` afresh; null where nothing is to be kept.
    Entry* Slot(std::wstring_view key, const DeclensionSources& sources)
    {
        if (key.empty() || !FoundWith(sources))
            return nullptr;
        Entry& slot = entries_[next_];
        next_ = (next_ + 1) % Count;
        slot.key.assign(key);
        return &slot;
    }

    bool FoundWith(const DeclensionSources& sources) const
    {
        return installs_ == DeclensionSourcesInstalls() + 1 && sources_.words == sources.words &&
               sources_.dictionary == sources.dictionary && sources_.nouns == sources.nouns &&
               sources_.grammar == sources.grammar && sources_.firstNames == sources.firstNames;
    }

    struct Entry {
        std::wstring key; // empty: no answer
        Answer answer{};
    };
    std::array<Entry, Count> entries_;
    std::size_t next_ = 0;
    std::uint64_t installs_ = 0;
    DeclensionSources sources_; // the sources the answers were found with
};

// Which sources a table's answers depend on: it is emptied when one of these differs from the
// ones its answers were found with (and whenever any source is installed again).
enum class KeptBy : std::uint8_t {
    Words = 1,
    Dictionary = 2,
    Nouns = 4,
    Grammar = 8,
    FirstNames = 16,
    AllSources = 31,
};
constexpr KeptBy operator|(KeptBy a, KeptBy b)
{
    return static_cast<KeptBy>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

namespace kept_store {

struct Held {
    virtual ~Held() = default;
};

// A table's place in the store, with the sources its answers were found with. A place is 64
// bytes, so that finding one in the store is a shift, not a multiplication, on every look-up.
struct alignas(64) Slot {
    std::unique_ptr<Held> table;
    std::uint64_t installs = 0; // 0: nothing kept yet
    std::array<const void*, 5> sources{};
};

// A new place for a kind of table, the same on every thread.
std::size_t NewSlot();

// The calling thread's place `slot` of the store: the store itself is the one table of the
// declension kept per thread, asked inline since every look-up of a kept answer asks it.
inline Slot& SlotHere(std::size_t slot)
{
    thread_local std::vector<Slot> store;
    if (slot >= store.size()) [[unlikely]]
        store.resize(slot + 1);
    return store[slot];
}

constexpr std::array<const void*, 5> SourcesKey(const DeclensionSources& sources, KeptBy by)
{
    const auto kept = [by](KeptBy source, const void* pointer) {
        return (static_cast<unsigned>(by) & static_cast<unsigned>(source)) != 0 ? pointer : nullptr;
    };
    return {kept(KeptBy::Words, sources.words), kept(KeptBy::Dictionary, sources.dictionary),
            kept(KeptBy::Nouns, sources.nouns), kept(KeptBy::Grammar, sources.grammar),
            kept(KeptBy::FirstNames, sources.firstNames)};
}

// Whether two keys of sources are one, compared pointer by pointer: a look-up asks this on
// every question, where a call to compare their bytes would cost more than the look-up itself.
constexpr bool SameSources(const std::array<const void*, 5>& a, const std::array<const void*, 5>& b)
{
    return a[0] == b[0] && a[1] == b[1] && a[2] == b[2] && a[3] == b[3] && a[4] == b[4];
}

} // namespace kept_store

// This thread's table of the type `Table` (default-constructed where new), emptied first where
// the sources named by `by` are others than those its answers were found with or a source was
// installed since. The table stays good until the store is asked for it with other sources.
namespace kept_store {

template <typename Table> struct HeldTable final : Held {
    Table table{};
};

// The table made or emptied afresh for the sources `key` (apart, so that the look-up of a table
// that answers stays small enough to be inlined where it is asked).
template <typename Table>
[[gnu::noinline]] Table& RenewTable(Slot& slot, std::uint64_t installs,
                                    const std::array<const void*, 5>& key)
{
    if (slot.table == nullptr)
        slot.table = std::make_unique<HeldTable<Table>>();
    else
        static_cast<HeldTable<Table>&>(*slot.table).table = Table{};
    slot.installs = installs;
    slot.sources = key;
    return static_cast<HeldTable<Table>&>(*slot.table).table;
}

} // namespace kept_store

// This thread's table of the type `Table` (default-constructed where new), emptied first where
// the sources named by `by` are others than those its answers were found with or a source was
// installed since. The table stays good until the store is asked for it with other sources.
template <typename Table, KeptBy by = KeptBy::AllSources>
[[gnu::always_inline]] inline Table& KeptFor(const DeclensionSources& sources)
{
    static const std::size_t slotOfTable = kept_store::NewSlot();
    kept_store::Slot& slot = kept_store::SlotHere(slotOfTable);
    const std::uint64_t installs = DeclensionSourcesInstalls() + 1;
    const std::array<const void*, 5> key = kept_store::SourcesKey(sources, by);
    if (slot.installs == installs && kept_store::SameSources(slot.sources, key) &&
        slot.table != nullptr) [[likely]]
        return static_cast<kept_store::HeldTable<Table>&>(*slot.table).table;
    return kept_store::RenewTable<Table>(slot, installs, key);
}

} // namespace varek::declension
