// Finding a package's parts through its relationships and content types: targets resolved
// against their source part's folder, percent escapes decoded, names matched without regard
// to case, as the package format has part names compared.

#include "converter/package_parts.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <libxml/parser.h>
#include <wx/filename.h>

#include "converter/conversion_result.h"
#include "converter/docx_xml_tree.h"

namespace varek {

namespace {

// The last segment of a relationship type: "styles" for
// ".../officeDocument/2006/relationships/styles" (and for the strict form's own namespace).
wxString TypeName(const wxString& type)
{
    return type.AfterLast('/');
}

// "%20" and the like decoded; an escape that is no byte stays as written.
wxString DecodePercents(const wxString& uri)
{
    if (!uri.Contains("%")) {
        return uri;
    }
    std::string bytes = uri.utf8_string();
    std::string out;
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '%' && i + 2 < bytes.size() &&
            std::isxdigit(static_cast<unsigned char>(bytes[i + 1])) &&
            std::isxdigit(static_cast<unsigned char>(bytes[i + 2]))) {
            out += static_cast<char>(std::stoi(bytes.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += bytes[i];
        }
    }
    const wxString decoded = wxString::FromUTF8(out);
    return decoded.empty() && !out.empty() ? uri : decoded;
}

// The part name `target` points at from a part in the folder `base` ("" for the package's own
// relationships, "word/" for the main part's): absolute targets from the package's root,
// relative ones from `base`. Empty when it climbs out of the package or names no part.
wxString ResolveTarget(const wxString& base, const wxString& target)
{
    std::wstring path = DecodePercents(target.BeforeFirst('#')).ToStdWstring();
    std::replace(path.begin(), path.end(), L'\\', L'/');
    if (path.empty() || path.find(L"://") != std::wstring::npos) {
        return wxString();
    }
    if (path[0] == L'/') {
        path.erase(0, 1);
    } else {
        path.insert(0, base.ToStdWstring());
    }
    std::wstring name;
    for (size_t at = 0; at <= path.size();) {
        size_t end = path.find(L'/', at);
        if (end == std::wstring::npos) {
            end = path.size();
        }
        const std::wstring_view segment(path.data() + at, end - at);
        at = end + 1;
        if (segment.empty() || segment == L".") {
            continue;
        }
        if (segment == L"..") {
            if (name.empty()) {
                return wxString();
            }
            const size_t slash = name.rfind(L'/');
            name.erase(slash == std::wstring::npos ? 0 : slash);
            continue;
        }
        if (!name.empty()) {
            name += L'/';
        }
        name += segment;
    }
    return wxString(name);
}

// UTF-8 text as a string; ASCII, as these parts nearly always are, without a converter.
wxString TextOfUtf8(const char* text, size_t length)
{
    if (std::all_of(text, text + length, [](char c) { return (c & 0x80) == 0; })) {
        return wxString(std::wstring(text, text + length));
    }
    return wxString::FromUTF8(text, length);
}

// The files of the unpacked package, found in one walk of its folder: a part is then looked up
// by its name, or by one that differs from it only in case (part names are compared without
// it), with no further look at the disk.
class PackageFolderIndex {
public:
    explicit PackageFolderIndex(const wxString& folder)
    {
        std::vector<std::string> pending{std::string()};
        const std::string root = folder.utf8_string();
        while (!pending.empty()) {
            const std::string below = std::move(pending.back());
            pending.pop_back();
            DIR* dir = opendir((root + below).c_str());
            if (!dir) {
                continue;
            }
            while (const dirent* entry = readdir(dir)) {
                const std::string name = entry->d_name;
                if (name == "." || name == "..") {
                    continue;
                }
                unsigned char type = entry->d_type;
                if (type == DT_UNKNOWN) {
                    struct stat info {};
                    if (fstatat(dirfd(dir), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0) {
                        continue;
                    }
                    type = S_ISDIR(info.st_mode) ? DT_DIR : S_ISREG(info.st_mode) ? DT_REG : 0;
                }
                if (type == DT_DIR) {
                    pending.push_back(below + name + "/");
                } else if (type == DT_REG) {
                    const wxString part =
                        TextOfUtf8((below + name).data(), below.size() + name.size());
                    exact.insert(part);
                    folded.emplace(part.Lower(), part);
                }
            }
            closedir(dir);
        }
    }

    // The name of the part `name` as it lies in the folder; empty when there is none.
    wxString Find(const wxString& name) const
    {
        if (name.empty() || exact.count(name) != 0) {
            return name;
        }
        const auto found = folded.find(name.Lower());
        return found != folded.end() ? found->second : wxString();
    }

private:
    std::set<wxString> exact;
    std::map<wxString, wxString> folded; // by the name in lower case
};

// The relationships part of the part `name`: "word/_rels/document.xml.rels" for
// "word/document.xml", "_rels/.rels" for the package (an empty name).
wxString RelationshipsPartOf(const wxString& name)
{
    const wxString folder = name.Contains("/") ? name.BeforeLast('/') + "/" : wxString();
    const wxString file = name.Contains("/") ? name.AfterLast('/') : name;
    return folder + "_rels/" + file + ".rels";
}

// An element directly below the root of a package's relationships or content types, with
// the attributes the reader asked for (by their local names).
struct ListedElement {
    static constexpr size_t kMost = 4; // attributes asked for, at most
    std::string name;                  // local name
    std::array<wxString, kMost> values;
    unsigned present = 0; // bit i: values[i] was given

    const wxString* Find(size_t i) const { return (present >> i) & 1 ? &values[i] : nullptr; }
};

// Collects the elements directly below the root from libxml2's SAX2 events, as the documents'
// reader does: no document type declaration is accepted (so no entity but the predefined ones
// exists, and nothing is fetched), and what precedes a fault is kept.
class ListPartReader {
public:
    ListPartReader(const wxString& path, std::initializer_list<const char*> wanted)
        : path(path), wanted(wanted)
    {
        std::memset(&handler, 0, sizeof handler);
        handler.initialized = XML_SAX2_MAGIC;
        handler.startElementNs = &ListPartReader::OnStart;
        handler.endElementNs = &ListPartReader::OnEnd;
        handler.internalSubset = &ListPartReader::OnDocumentType;
        handler.externalSubset = &ListPartReader::OnDocumentType;
        handler.serror = [](void*, xmlError*) {};
    }

    std::vector<ListedElement> Read()
    {
        std::FILE* file = std::fopen(path.utf8_str().data(), "rb");
        if (!file) {
            return std::move(elements);
        }
        char buffer[16384];
        const size_t first = std::fread(buffer, 1, sizeof buffer, file);
        context = xmlCreatePushParserCtxt(&handler, this, nullptr, 0, nullptr);
        if (context) {
            // Never XML_PARSE_NOENT, XML_PARSE_DTDLOAD or XML_PARSE_HUGE.
            xmlCtxtUseOptions(context, XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
            size_t size = first;
            for (;;) {
                const bool last = size < sizeof buffer;
                if (xmlParseChunk(context, buffer, static_cast<int>(size), last ? 1 : 0) != 0 ||
                    stopped || last) {
                    break;
                }
                size = std::fread(buffer, 1, sizeof buffer, file);
            }
            xmlFreeParserCtxt(context);
        }
        std::fclose(file);
        if (tooLarge) {
            throw DocxPartTooLarge(path);
        }
        return std::move(elements);
    }

private:
    static void OnStart(void* ctx, const xmlChar* localName, const xmlChar*, const xmlChar*, int,
                        const xmlChar**, int attributeCount, int, const xmlChar** attributes)
    {
        ListPartReader& self = *static_cast<ListPartReader*>(ctx);
        if (self.depth++ != 1 || self.stopped) {
            return;
        }
        ListedElement element;
        element.name = reinterpret_cast<const char*>(localName);
        self.held += sizeof(ListedElement) + element.name.size();
        for (int n = 0; n < attributeCount; ++n) {
            const xmlChar** a = attributes + 5 * n;
            size_t i = 0;
            for (const char* attribute : self.wanted) {
                if (i < ListedElement::kMost &&
                    std::strcmp(reinterpret_cast<const char*>(a[0]), attribute) == 0) {
                    wxString value = TextOfUtf8(reinterpret_cast<const char*>(a[3]),
                                                static_cast<size_t>(a[4] - a[3]));
                    // Without entity substitution "&" comes back as "&#38;"; every literal
                    // "&" comes this way, so the reverse is exact.
                    if (value.find("&#38;") != wxString::npos) {
                        value.Replace("&#38;", "&");
                    }
                    self.held += value.size() * sizeof(wchar_t);
                    element.values[i] = std::move(value);
                    element.present |= 1u << i;
                }
                ++i;
            }
        }
        self.elements.push_back(std::move(element));
        if (self.held > kDocxTreeMemory) {
            self.tooLarge = true;
            self.Stop();
        }
    }

    static void OnEnd(void* ctx, const xmlChar*, const xmlChar*, const xmlChar*)
    {
        --static_cast<ListPartReader*>(ctx)->depth;
    }

    static void OnDocumentType(void* ctx, const xmlChar*, const xmlChar*, const xmlChar*)
    {
        static_cast<ListPartReader*>(ctx)->Stop();
    }

    void Stop()
    {
        stopped = true;
        xmlStopParser(context);
    }

    wxString path;
    std::initializer_list<const char*> wanted;
    xmlSAXHandler handler;
    xmlParserCtxtPtr context = nullptr;
    std::vector<ListedElement> elements;
    std::uint64_t held = 0; // bytes, roughly
    int depth = 0;
    bool stopped = false;
    bool tooLarge = false;
};

// The elements directly below the root of the XML part at `path`, each with those of its
// attributes that `wanted` names (Find(i) gives the i-th). These parts are flat lists read for
// a few attributes: they are read as a stream, without a tree. The elements kept are bounded
// as the documents' trees are: a part that would pass the bound is refused (DocxPartTooLarge).
std::vector<ListedElement> ReadListPart(const wxString& path,
                                        std::initializer_list<const char*> wanted)
{
    return ListPartReader(path, wanted).Read();
}

struct Relationship {
    wxString id;
    wxString type; // the last segment of its type
    wxString part; // the target within the package; empty for an external one
};

// The relationships of the part `source` (empty: of the package); `found` tells whether its
// relationships part is there.
std::vector<Relationship> ReadRelationships(const wxString& folder, const PackageFolderIndex& files,
                                            const wxString& source, bool& found)
{
    std::vector<Relationship> relationships;
    const wxString name = files.Find(RelationshipsPartOf(source));
    found = !name.empty();
    if (!found) {
        return relationships;
    }
    const wxString base = source.Contains("/") ? source.BeforeLast('/') + "/" : wxString();
    for (const ListedElement& node :
         ReadListPart(folder + name, {"Id", "Type", "Target", "TargetMode"})) {
        const wxString* id = node.Find(0);
        const wxString* type = node.Find(1);
        const wxString* target = node.Find(2);
        const wxString* mode = node.Find(3);
        if (node.name != "Relationship" || !target) {
            continue;
        }
        Relationship relationship;
        relationship.id = id ? *id : wxString();
        relationship.type = type ? TypeName(*type) : wxString();
        if (!mode || !mode->IsSameAs("External", false)) {
            relationship.part = ResolveTarget(base, *target);
        }
        relationships.push_back(relationship);
    }
    return relationships;
}

// The content type of each part [Content_Types].xml names, and the defaults by extension.
struct ContentTypes {
    std::map<wxString, wxString> overrides; // by part name, lower case
    std::map<wxString, wxString> defaults;  // by extension, lower case

    wxString Of(const wxString& part) const
    {
        if (auto found = overrides.find(part.Lower()); found != overrides.end()) {
            return found->second;
        }
        const wxString extension = part.AfterLast('/').Contains(".") ? part.AfterLast('.') : "";
        auto found = defaults.find(extension.Lower());
        return found != defaults.end() ? found->second : wxString();
    }
};

ContentTypes ReadContentTypes(const wxString& folder, const PackageFolderIndex& files)
{
    ContentTypes types;
    const wxString name = files.Find("[Content_Types].xml");
    if (name.empty()) {
        return types;
    }
    for (const ListedElement& node :
         ReadListPart(folder + name, {"ContentType", "PartName", "Extension"})) {
        const wxString* type = node.Find(0);
        if (!type) {
            continue;
        }
        if (const wxString* part = node.Find(1); part && node.name == "Override") {
            types.overrides[ResolveTarget(wxString(), *part).Lower()] = *type;
        } else if (const wxString* extension = node.Find(2); extension && node.name == "Default") {
            types.defaults[extension->Lower()] = *type;
        }
    }
    return types;
}

// A word-processing document's main part, as a template, with macros, or as a template with
// macros ("...wordprocessingml.document.main+xml", "application/vnd.ms-word...main+xml").
bool IsDocumentMainType(const wxString& type)
{
    const wxString lower = type.Lower();
    return lower.EndsWith(".main+xml") &&
           (lower.Contains("wordprocessingml") || lower.Contains("ms-word"));
}

} // namespace

wxString PackageParts::PathOf(const wxString& name) const
{
    return name.empty() ? wxString() : folder + name;
}

wxString PackageParts::Related(const wxString& id) const
{
    const auto found = related.find(id);
    return found != related.end() ? found->second : wxString();
}

PackageParts FindPackageParts(const wxString& folder)
{
    PackageParts parts;
    parts.folder = folder.EndsWith("/") ? folder : folder + "/";
    const PackageFolderIndex files(parts.folder);
    const ContentTypes types = ReadContentTypes(parts.folder, files);

    bool packageRelationships = false;
    for (const Relationship& relationship :
         ReadRelationships(parts.folder, files, wxString(), packageRelationships)) {
        if (relationship.type != L"officeDocument" || relationship.part.empty()) {
            continue;
        }
        // The first one names the main part; others are told, never taken silently.
        if (!parts.documentNamed) {
            parts.document = relationship.part;
            parts.documentNamed = true;
        } else if (!relationship.part.IsSameAs(parts.document, false)) {
            parts.otherDocuments.push_back(relationship.part);
        }
    }
    if (!parts.documentNamed) {
        for (const auto& [name, type] : types.overrides) {
            if (IsDocumentMainType(type)) {
                parts.document = name;
                break;
            }
        }
    }
    if (parts.document.empty()) {
        parts.document = "word/document.xml";
    }
    if (const wxString existing = files.Find(parts.document); !existing.empty()) {
        parts.document = existing;
    }
    parts.documentType = types.Of(parts.document);
    parts.readAsXml.push_back(parts.document);

    bool documentRelationships = false;
    const std::vector<Relationship> relationships =
        ReadRelationships(parts.folder, files, parts.document, documentRelationships);
    struct Kind {
        const wchar_t* type;
        const char* usualName;
        wxString PackageParts::*part;
    };
    const Kind kinds[] = {
        {L"styles", "styles.xml", &PackageParts::styles},
        {L"numbering", "numbering.xml", &PackageParts::numbering},
        {L"footnotes", "footnotes.xml", &PackageParts::footnotes},
        {L"endnotes", "endnotes.xml", &PackageParts::endnotes},
        {L"theme", "theme/theme1.xml", &PackageParts::theme},
    };
    for (const Relationship& relationship : relationships) {
        if (relationship.part.empty()) {
            continue;
        }
        const wxString existing = files.Find(relationship.part);
        const wxString part = existing.empty() ? relationship.part : existing;
        parts.related.emplace(relationship.id, part);
        for (const Kind& kind : kinds) {
            if (relationship.type == kind.type && (parts.*kind.part).empty()) {
                parts.*kind.part = part;
            }
        }
        if (relationship.type == L"header" || relationship.type == L"footer") {
            parts.readAsXml.push_back(part);
        }
    }
    // The usual names beside the main part stand in where its relationships name no part of
    // a kind (packages written without them).
    const wxString beside =
        parts.document.Contains("/") ? parts.document.BeforeLast('/') + "/" : wxString();
    for (const Kind& kind : kinds) {
        if ((parts.*kind.part).empty()) {
            parts.*kind.part = files.Find(beside + kind.usualName);
        }
        if (!(parts.*kind.part).empty()) {
            parts.readAsXml.push_back(parts.*kind.part);
        }
    }
    return parts;
}

wxString DescribeMissingMainPart(const PackageParts& parts, const wxString& inputPath)
{
    if (!wxFileName::FileExists(parts.PathOf(parts.document))) {
        if (parts.documentNamed) {
            return inputPath + " cannot be converted: its document part " + parts.document +
                   ", which the package's relationships name, is missing from it.";
        }
        return inputPath + " cannot be converted: it has no document part (" + parts.document +
               "), and no relationship of the package names another.";
    }
    const wxString type = parts.documentType.Lower();
    if (type.EndsWith(".main+xml") && !IsDocumentMainType(type)) {
        return inputPath + " cannot be converted: its main part " + parts.document +
               " is not a word-processing document but " + parts.documentType + ".";
    }
    if (!wxFileName::IsFileReadable(parts.PathOf(parts.document))) {
        return inputPath + " cannot be converted: its document part " + parts.document +
               " cannot be read.";
    }
    return wxString();
}

const PackageParts& PackagePartsOf(ConversionResult& result, const wxString& folder)
{
    const wxString base = folder.EndsWith("/") ? folder : folder + "/";
    if (!result.package || result.package->folder != base) {
        result.package = std::make_shared<const PackageParts>(FindPackageParts(base));
    }
    return *result.package;
}

} // namespace varek
