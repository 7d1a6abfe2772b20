// A fresh user's home and settings for one test.
#pragma once

// A fresh user for one test: HOME, XDG_CONFIG_HOME and XDG_DATA_HOME point into a temporary
// folder, and the settings store is reopened there. Everything is put back afterwards.

#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <unistd.h>

#include <wx/string.h>

#include "platform/settings_store.h"

namespace varek::testing {

class TempHome {
public:
    TempHome()
    {
        static int counter = 0;
        root = std::filesystem::temp_directory_path() /
               ("varek_home_" + std::to_string(::getpid()) + "_" + std::to_string(++counter));
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "home");
        Set("HOME", root / "home");
        Set("XDG_CONFIG_HOME", root / "config");
        Set("XDG_DATA_HOME", root / "data");
        SettingsStore::UseFile(wxString());
    }
    ~TempHome()
    {
        for (const auto& [name, value] : saved) {
            if (value) {
                ::setenv(name.c_str(), value->c_str(), 1);
            } else {
                ::unsetenv(name.c_str());
            }
        }
        SettingsStore::UseFile(wxString());
        // The web engine's processes may still be writing their data folders: a folder that
        // fills while it is removed is tried again, and what is left is not the test's fault
        // (a destructor must not throw).
        for (int attempt = 0; attempt < 5; ++attempt) {
            std::error_code error;
            std::filesystem::remove_all(root, error);
            if (!error) {
                break;
            }
        }
    }
    TempHome(const TempHome&) = delete;
    TempHome& operator=(const TempHome&) = delete;

    std::filesystem::path Home() const { return root / "home"; }
    std::filesystem::path Root() const { return root; }
    static wxString Text(const std::filesystem::path& path)
    {
        return wxString::FromUTF8(path.string());
    }

private:
    void Set(const std::string& name, const std::filesystem::path& value)
    {
        const char* old = std::getenv(name.c_str());
        saved[name] = old ? std::optional<std::string>(old) : std::nullopt;
        ::setenv(name.c_str(), value.c_str(), 1);
    }

    std::filesystem::path root;
    std::map<std::string, std::optional<std::string>> saved;
};

} // namespace varek::testing
