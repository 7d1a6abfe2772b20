// The settings file on any bytes: no crash; a file refused is told once and never written; a
// value written is read back from the store, and, when the store wrote the file, from the file
// read again, which it then does not refuse. A file not written is left byte for byte as it was.
// The settings library never asserts on what it is given: in the program an assertion shows a
// window of its own.
#include <fstream>
#include <iterator>
#include <string>

#include <wx/debug.h>

#include "fuzz/fuzz_support.h"
#include "platform/messages.h"
#include "platform/settings_store.h"

namespace {

std::string Bytes(const wxString& file)
{
    std::ifstream in(file.utf8_string(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool handled = [] {
        wxSetAssertHandler([](const wxString&, int, const wxString&, const wxString&,
                              const wxString&) { varek::fuzz::Fail("the settings library asserts"); });
        return true;
    }();
    (void)handled;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const wxString file = varek::fuzz::ScratchFile(bytes);
    const wxString key = "Software\\Vareksoft\\Varekdocs\\Settings";
    const wxString value = wxString::FromUTF8("a = [b] \\ ; # \xC3\xA9");
    varek::RecordingMessageSink messages;
    bool stored = false;
    {
        varek::SettingsStore store(file);
        if (messages.messages.size() > 1) {
            varek::fuzz::Fail("the file is refused more than once");
        }
        wxString text;
        std::uint32_t number = 0;
        store.ReadString(key, "folder_local_db", text);
        store.ReadDword(key, "Zoom", number);
        store.KeyExists("Software\\Vareksoft\\Varekdocs\\Recent File List");
        stored = store.WriteString(key, "fuzz", value);
        if (stored && !messages.messages.empty()) {
            varek::fuzz::Fail("a refused file is written");
        }
        if (stored && (!store.ReadString(key, "FUZZ", text) || text != value)) {
            varek::fuzz::Fail("the value written is not read back from the store");
        }
    }
    if (!stored) {
        if (Bytes(file) != bytes) {
            varek::fuzz::Fail("a refused file was changed");
        }
        return 0;
    }
    messages.messages.clear();
    varek::SettingsStore again(file);
    wxString text;
    if (!messages.messages.empty()) {
        varek::fuzz::Fail("the file the store wrote is refused when read again");
    }
    if (!again.ReadString(key, "fuzz", text) || text != value) {
        varek::fuzz::Fail("the value written is not read back from the file");
    }
    return 0;
}
