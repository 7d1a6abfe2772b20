#pragma once

// The sections of the tagged lexicon's image (lexicon_image.h tells the header and the key
// table), shared by its writer and its reader:
//   numbers    u32 lexeme count, longest probe of the stems, longest ending
//   letters    the codes of every stem, ending and lemma ending
//   stems      key table: a stem (folded: ё as е) -> the index of its first lexeme
//   lexemes    {u32 offset of the stem in letters, u32 its length | bit 31 the last lexeme
//              of its stem | bit 30 a lexeme of the second source, u32 paradigm index}; the
//              lexemes of one stem follow each other, the first source's ahead
//   paradigms  {u32 first entry, u32 entry count, u32 offset of the lemma's ending in
//              letters, u32 its length}
//   entries    {u32 offset of the ending in letters, u32 its length << 24 | packed tags}
//
// One image holds the words of two sources: the open dictionary's, and the Apertium analysers'
// words laid out behind them, marked as the second source, so that a word is looked up once.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace varek::declension::grammar_layout {

constexpr std::string_view kMagic = "VRKGRAMM";
enum SectionIndex : std::size_t {
    kNumbers,
    kLetters,
    kStems,
    kLexemes,
    kParadigms,
    kEntries,
    kSectionCount
};
constexpr std::size_t kLexemeSize = 12;
constexpr std::size_t kParadigmSize = 16;
constexpr std::size_t kEntrySize = 8;
constexpr std::uint32_t kLastOfStem = 0x80000000u;
constexpr std::uint32_t kOfSecondSource = 0x40000000u;
constexpr std::uint32_t kStemLength = 0xFFu;
// The most lexemes of one stem read from each source, as the build never writes more.
constexpr std::uint32_t kMaxLexemesOfStem = 64;

} // namespace varek::declension::grammar_layout
