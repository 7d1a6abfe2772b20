// The recent file list loaded, saved, added to and removed from.
#include "app/recent_file_list.h"

#include <algorithm>

#include "platform/settings_store.h"

namespace varek {

const wxString RecentFileList::kKey = "Software\\Vareksoft\\Varekdocs\\Recent File List";

namespace {

wxString ValueName(size_t index)
{
    return wxString::Format("File%zu", index + 1);
}

} // namespace

void RecentFileList::Load()
{
    files.clear();
    SettingsStore& store = SettingsStore::Get();
    for (size_t i = 0; i < kSize; ++i) {
        wxString path;
        if (store.ReadString(kKey, ValueName(i), path) && !path.empty() &&
            std::find(files.begin(), files.end(), path) == files.end()) {
            files.push_back(path);
        }
    }
}

void RecentFileList::Save() const
{
    SettingsStore& store = SettingsStore::Get();
    for (size_t i = 0; i < kSize; ++i) {
        if (i < files.size()) {
            store.WriteString(kKey, ValueName(i), files[i]);
        } else {
            store.DeleteValue(kKey, ValueName(i));
        }
    }
}

void RecentFileList::Add(const wxString& path)
{
    if (path.empty()) {
        return;
    }
    Remove(path);
    files.insert(files.begin(), path);
    if (files.size() > kSize) {
        files.resize(kSize);
    }
}

void RecentFileList::Remove(const wxString& path)
{
    files.erase(std::remove(files.begin(), files.end(), path), files.end());
}

} // namespace varek
