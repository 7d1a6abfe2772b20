// The user's word list read from and written to its UTF-16LE file.
#include "spelling/user_word_list.h"

#include <algorithm>
#include <new>
#include <string>

#include "core/work_folders.h"
#include "platform/atomic_file.h"
#include "platform/bounded_file.h"
#include "platform/messages.h"

namespace varek {

namespace {

// The file's UTF-16 units as characters: a surrogate pair becomes one character, a lone
// surrogate stays as it is. A final odd byte is ignored.
wxString DecodeUtf16Le(const std::string& bytes)
{
    wxString text;
    const size_t count = bytes.size() / 2;
    auto unit = [&](size_t i) {
        return static_cast<wxUint32>(static_cast<unsigned char>(bytes[2 * i])) |
               static_cast<wxUint32>(static_cast<unsigned char>(bytes[2 * i + 1])) << 8;
    };
    for (size_t i = 0; i < count; ++i) {
        wxUint32 u = unit(i);
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < count) {
            const wxUint32 low = unit(i + 1);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                u = 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00);
                ++i;
            }
        }
        text += wxUniChar(u);
    }
    return text;
}

void AppendUtf16Le(std::string& bytes, const wxString& text)
{
    auto put = [&](wxUint32 u) {
        bytes += static_cast<char>(u & 0xFF);
        bytes += static_cast<char>((u >> 8) & 0xFF);
    };
    for (wxUniChar c : text) {
        const wxUint32 v = c.GetValue();
        if (v > 0xFFFF) {
            put(0xD800 + ((v - 0x10000) >> 10));
            put(0xDC00 + ((v - 0x10000) & 0x3FF));
        } else {
            put(v);
        }
    }
}

bool IsSpace(wxUniChar c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

} // namespace

UserWordList::UserWordList(const wxString& path) : path(path) {}

wxString UserWordList::FilePath() const
{
    return path.empty() ? g_WorkFolders.GetUserDictionaryPath() : path;
}

namespace {

// Adds the words of a file's bytes to `words`; false when there was not memory enough.
bool ParseWords(const std::string& bytes, std::set<wxString>& words)
{
    try {
        const wxString text = DecodeUtf16Le(bytes);
        auto at = text.begin();
        auto skipSpace = [&] {
            while (at != text.end() && IsSpace(*at)) {
                ++at;
            }
        };
        skipSpace();
        // The count only bounds the loop; the words themselves are read as they come.
        unsigned long long count = 0;
        bool haveCount = false;
        for (; at != text.end() && *at >= '0' && *at <= '9'; ++at) {
            haveCount = true;
            count = std::min<unsigned long long>(count * 10 + (*at - '0'), 1ULL << 40);
        }
        if (!haveCount) {
            return true;
        }
        for (unsigned long long i = 0; i < count; ++i) {
            skipSpace();
            if (at == text.end()) {
                break;
            }
            wxString word;
            for (; at != text.end() && !IsSpace(*at); ++at) {
                word += *at;
            }
            words.insert(word);
        }
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

// What the file holds now; false (with the reason shown once) when it is there but refused.
bool ReadWordFile(const wxString& file, std::set<wxString>& words, bool reportRefusal)
{
    std::string bytes;
    wxString error;
    switch (ReadDataFile(file, kUserWordListMaxSize, bytes, &error)) {
    case DataFileRead::Missing:
        return true;
    case DataFileRead::Refused:
        if (reportRefusal) {
            ShowMessage(error, MessageKind::Warning);
        }
        return false;
    case DataFileRead::Read:
        break;
    }
    if (!ParseWords(bytes, words)) {
        if (reportRefusal) {
            ShowMessage("Cannot read " + file + ": there is not enough memory to read it.",
                        MessageKind::Warning);
        }
        return false;
    }
    return true;
}

} // namespace

void UserWordList::Load()
{
    std::set<wxString> read;
    if (ReadWordFile(FilePath(), read, true)) {
        loaded.insert(read.begin(), read.end());
        words.insert(read.begin(), read.end());
    }
}

bool UserWordList::Save()
{
    // The list may be shared with other programs: words they added since it was read here are
    // kept. A word list only grows, so what the file holds and was never read here is theirs.
    std::set<wxString> onDisk;
    if (ReadWordFile(FilePath(), onDisk, false)) {
        for (const wxString& word : onDisk) {
            if (loaded.count(word) == 0) {
                words.insert(word);
            }
        }
    }
    std::string bytes;
    if (!words.empty()) {
        AppendUtf16Le(bytes, wxString::Format("%zu", words.size()));
        for (const wxString& word : words) {
            AppendUtf16Le(bytes, "\r\n" + word);
        }
        AppendUtf16Le(bytes, "\r\n");
    }
    if (!WriteFileAtomically(FilePath(), bytes)) {
        return false;
    }
    loaded = words;
    return true;
}

bool UserWordList::Contains(const wxString& word) const
{
    return words.count(word.Lower()) != 0;
}

void UserWordList::Add(const wxString& word)
{
    words.insert(word.Lower());
}

} // namespace varek
