// The user word list ("custom.dic") on any bytes: no crash; the words read are stored and read
// back the same, none empty and none holding a blank.
#include "fuzz/fuzz_support.h"
#include "spelling/user_word_list.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const wxString file =
        varek::fuzz::ScratchFile(std::string_view(reinterpret_cast<const char*>(data), size));
    varek::UserWordList list(file);
    list.Load();
    for (const wxString& word : list.GetWords()) {
        if (word.empty() || word.find_first_of(L" \t\r\n") != wxString::npos) {
            varek::fuzz::Fail("a word read is empty or holds a blank");
        }
    }
    if (!list.Save()) {
        varek::fuzz::Fail("the word list cannot be stored");
    }
    varek::UserWordList again(file);
    again.Load();
    if (again.GetWords() != list.GetWords()) {
        varek::fuzz::Fail("the word list changes between a store and a load");
    }
    return 0;
}
