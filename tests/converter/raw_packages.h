#pragma once

// Files written byte by byte, as the tests need them and no library writes them: zip packages
// with names exactly as given, Unix file modes and the zip64 layout for small entries, and the
// directory of an OLE compound file (the older Office formats' container).

#include <cstdint>
#include <string>
#include <vector>

namespace varek::testing {

// A stored entry; made on Unix with the file mode `unixMode` when it is not 0.
struct RawEntry {
    std::string name;
    std::string data;
    std::uint32_t unixMode = 0;
};

inline void Put16(std::string& out, unsigned value)
{
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>((value >> 8) & 0xFF);
}

inline void Put32(std::string& out, std::uint32_t value)
{
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

inline void Put64(std::string& out, std::uint64_t value)
{
    Put32(out, static_cast<std::uint32_t>(value));
    Put32(out, static_cast<std::uint32_t>(value >> 32));
}

inline std::uint32_t Crc32(const std::string& data)
{
    std::uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char c : data) {
        crc ^= c;
        for (int k = 0; k < 8; ++k) {
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
    }
    return ~crc;
}

// The package of `entries`, stored. In the zip64 layout every size, offset and count the
// classic records have room for reads 0xFFFFFFFF (0xFFFF for counts), and the true values
// stand in each entry's zip64 extra field and in the zip64 end records, as a writer that
// streams its entries (not knowing their sizes ahead) leaves them.
inline std::string RawZip(const std::vector<RawEntry>& entries, bool zip64 = false)
{
    std::string out, directory;
    for (const RawEntry& e : entries) {
        const std::uint64_t offset = out.size();
        const std::uint32_t crc = Crc32(e.data);
        const std::uint64_t size = e.data.size();
        const std::uint32_t shown = zip64 ? 0xFFFFFFFFu : static_cast<std::uint32_t>(size);
        Put32(out, 0x04034b50);
        Put16(out, zip64 ? 45 : 10); // version needed
        Put16(out, 0);               // flags
        Put16(out, 0);               // stored
        Put32(out, 0);               // time, date
        Put32(out, crc);
        Put32(out, shown);
        Put32(out, shown);
        Put16(out, static_cast<unsigned>(e.name.size()));
        Put16(out, zip64 ? 20 : 0);
        out += e.name;
        if (zip64) {
            Put16(out, 0x0001);
            Put16(out, 16);
            Put64(out, size); // unpacked
            Put64(out, size); // packed
        }
        out += e.data;

        Put32(directory, 0x02014b50);
        Put16(directory, (e.unixMode ? (3u << 8) : 0u) | (zip64 ? 45 : 20)); // made by
        Put16(directory, zip64 ? 45 : 10);
        Put16(directory, 0);
        Put16(directory, 0);
        Put32(directory, 0);
        Put32(directory, crc);
        Put32(directory, shown);
        Put32(directory, shown);
        Put16(directory, static_cast<unsigned>(e.name.size()));
        Put16(directory, zip64 ? 28 : 0); // extra length
        Put16(directory, 0);              // comment length
        Put32(directory, 0);              // disk, internal attributes
        Put32(directory, e.unixMode << 16);
        Put32(directory, zip64 ? 0xFFFFFFFFu : static_cast<std::uint32_t>(offset));
        directory += e.name;
        if (zip64) {
            Put16(directory, 0x0001);
            Put16(directory, 24);
            Put64(directory, size);   // unpacked
            Put64(directory, size);   // packed
            Put64(directory, offset); // of the local header
        }
    }
    const std::uint64_t directoryOffset = out.size();
    out += directory;
    if (zip64) {
        const std::uint64_t record = out.size();
        Put32(out, 0x06064b50);
        Put64(out, 44); // the record's size after this field
        Put16(out, 45);
        Put16(out, 45);
        Put32(out, 0); // this disk
        Put32(out, 0); // the directory's disk
        Put64(out, entries.size());
        Put64(out, entries.size());
        Put64(out, directory.size());
        Put64(out, directoryOffset);
        Put32(out, 0x07064b50); // the locator
        Put32(out, 0);
        Put64(out, record);
        Put32(out, 1); // disks
    }
    Put32(out, 0x06054b50);
    Put32(out, 0);
    Put16(out, zip64 ? 0xFFFF : static_cast<unsigned>(entries.size()));
    Put16(out, zip64 ? 0xFFFF : static_cast<unsigned>(entries.size()));
    Put32(out, zip64 ? 0xFFFFFFFFu : static_cast<std::uint32_t>(directory.size()));
    Put32(out, zip64 ? 0xFFFFFFFFu : static_cast<std::uint32_t>(directoryOffset));
    Put16(out, 0);
    return out;
}

// An OLE compound file of 512-byte sectors whose directory holds the root and streams named
// `names` (without their contents): sector 0 holds the allocation table, the directory fills
// the sectors after it, four entries a sector, chained through the table.
inline std::string OleFile(const std::vector<std::string>& names)
{
    std::vector<std::string> entries{"Root Entry"};
    entries.insert(entries.end(), names.begin(), names.end());
    const std::uint32_t directorySectors = static_cast<std::uint32_t>((entries.size() + 3) / 4);
    std::string out = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";
    out += std::string(16, '\0'); // class id
    Put16(out, 0x3E);             // minor version
    Put16(out, 3);                // major version: 512-byte sectors
    Put16(out, 0xFFFE);           // byte order
    Put16(out, 9);                // sector shift
    Put16(out, 6);                // mini sector shift
    out += std::string(6, '\0');
    Put32(out, 0);          // directory sectors (none counted in version 3)
    Put32(out, 1);          // allocation table sectors
    Put32(out, 1);          // the directory's first sector
    Put32(out, 0);          // transaction
    Put32(out, 4096);       // mini stream cutoff
    Put32(out, 0xFFFFFFFE); // mini allocation table: none
    Put32(out, 0);
    Put32(out, 0xFFFFFFFE); // no further table sector list
    Put32(out, 0);
    Put32(out, 0); // the allocation table is sector 0
    while (out.size() < 512) {
        Put32(out, 0xFFFFFFFF);
    }
    std::string table;
    Put32(table, 0xFFFFFFFD); // sector 0 holds the table
    for (std::uint32_t i = 1; i <= directorySectors; ++i) {
        Put32(table, i < directorySectors ? i + 1 : 0xFFFFFFFE);
    }
    while (table.size() < 512) {
        Put32(table, 0xFFFFFFFF);
    }
    out += table;
    for (size_t i = 0; i < directorySectors * 4; ++i) {
        std::string entry;
        if (i < entries.size()) {
            for (char c : entries[i]) {
                Put16(entry, static_cast<unsigned char>(c));
            }
            Put16(entry, 0);
        }
        const auto length = static_cast<unsigned>(entry.size());
        entry.resize(64, '\0');
        Put16(entry, length);
        entry += static_cast<char>(i >= entries.size() ? 0 : i == 0 ? 5 : 2); // root, stream
        entry += static_cast<char>(1);                                        // black
        for (int k = 0; k < 3; ++k) {
            Put32(entry, 0xFFFFFFFF); // siblings, child
        }
        entry.resize(116, '\0');
        Put32(entry, 0xFFFFFFFE); // first sector: none
        Put32(entry, 0);
        Put32(entry, 0); // size
        out += entry;
    }
    return out;
}

} // namespace varek::testing
