#pragma once

// The answers a step keeps for the last few words it was asked about, per thread, for the
// sources they were found with. A field's value is mostly asked in several cases one after
// another, and the facts of its words that no case changes (whether a compound's part declines
// as a noun, the animacy of a phrase's head) are then found once rather than in every case.

#include "declension/declension_sources.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace varek::declension {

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
        if (key.empty() || !FoundWith(sources))
            return;
        Entry& slot = entries_[next_];
        next_ = (next_ + 1) % Count;
        slot.key.assign(key);
        slot.answer = answer;
    }

private:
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

} // namespace varek::declension
