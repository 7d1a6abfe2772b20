#pragma once

// How much of a mapped file this process holds resident, read from /proc/self/smaps.

#include <cstddef>
#include <fstream>
#include <string>

namespace varek::test {

// The resident bytes of every mapping of the file at `path` (its full path, as the mapping
// names it); 0 where it is not mapped.
inline std::size_t ResidentBytesOfFile(const std::string& path)
{
    std::ifstream smaps("/proc/self/smaps");
    std::string line;
    bool ofFile = false;
    std::size_t kilobytes = 0;
    while (std::getline(smaps, line)) {
        // A mapping's first line: "start-end perms offset dev inode   path".
        const std::size_t dash = line.find('-');
        if (dash != std::string::npos && dash > 0 && line.find(':') > dash &&
            line.find_first_not_of("0123456789abcdef") == dash) {
            ofFile = line.size() > path.size() && line.ends_with(" " + path);
            continue;
        }
        if (ofFile && line.starts_with("Rss:"))
            kilobytes += std::stoul(line.substr(4));
    }
    return kilobytes * 1024;
}

} // namespace varek::test
