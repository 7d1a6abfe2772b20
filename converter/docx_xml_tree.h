#pragma once

// The tree of elements a part of a DOCX package is read into, bounded in depth, with the
// fault where a damaged part stopped the reading.

#include <cstdint>
#include <cwchar>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <vector>

#include <wx/string.h>

namespace varek {

// The attributes of an element by local name, in the order read: an element has a handful,
// and a tree of many small elements (a paragraph of many runs) holds one list per node.
class DocxAttributes {
public:
    using Entry = std::pair<wxString, wxString>;

    // Adds the attribute unless one of that name is there already.
    void emplace(const wxString& name, const wxString& value);
    void reserve(size_t count) { entries.reserve(count); }
    // The value of the attribute `name`; throws std::out_of_range when there is none.
    const wxString& at(const wxString& name) const;
    bool empty() const { return entries.empty(); }
    size_t size() const { return entries.size(); }
    void clear() { entries.clear(); }
    std::vector<Entry>::const_iterator begin() const { return entries.begin(); }
    std::vector<Entry>::const_iterator end() const { return entries.end(); }

private:
    std::vector<Entry> entries;
};

// The face a block's runs name: a block's annotation, which the many nodes that are no block
// hold as a pointer's room.
class DocxFontFace {
public:
    DocxFontFace() = default;
    DocxFontFace(const DocxFontFace& other);
    DocxFontFace(DocxFontFace&&) noexcept = default;
    DocxFontFace& operator=(const DocxFontFace& other);
    DocxFontFace& operator=(DocxFontFace&&) noexcept = default;
    DocxFontFace& operator=(const wxString& face);

    bool empty() const { return !face || face->empty(); }
    operator const wxString&() const;

private:
    std::unique_ptr<wxString> face;
};

// One element or one piece of character data of a package part. An element keeps its local
// name (prefix dropped) and its attributes by local name; character data keeps its text in
// `name` and has neither attributes nor children.
struct DocxNode {
    DocxNode() = default;
    DocxNode(const DocxNode&) = default;
    DocxNode& operator=(const DocxNode&) = default;
    // Moving must not throw, so that a growing child list moves its subtrees instead of
    // copying them. The strings are swapped: the toolkit's string has no move of its own,
    // and a defaulted move would copy a long text once more each time a node moves.
    DocxNode(DocxNode&& other) noexcept;
    DocxNode& operator=(DocxNode&& other) noexcept;

    // Annotations written by the conversion.
    int centered = 0;
    int numbering = 0;
    DocxFontFace fontName;
    int fontSize = 0;
    bool bold = false;
    bool italic = false;
    // The paragraph's numbering mark came from a number typed at its start.
    bool typedNumber = false;

    wxString name;
    DocxAttributes attributes;
    std::vector<DocxNode> children;

    // The attribute's value, or nullptr when the element has none of that name.
    const wxString* FindAttribute(const wchar_t* key) const;
    // Whether the node's name is exactly `localName`.
    bool Is(const wchar_t* localName) const { return std::wcscmp(name.wc_str(), localName) == 0; }
};

// Thrown by the loaders when the trees read so far and the part being read would together
// hold more memory than kDocxTreeMemory: the part is refused (the conversion must end, since
// going on without it would drop what it holds). A tree takes many times the bytes of its
// XML (a node per element and attribute), so a small package can hold a part that would fill
// the memory. `path` is the part's file, empty for a part read from memory.
class DocxPartTooLarge : public std::runtime_error {
public:
    explicit DocxPartTooLarge(const wxString& path);
    wxString path;
};

// The memory the trees of one conversion may hold together, as the readers count it.
constexpr std::uint64_t kDocxTreeMemory = std::uint64_t{160} << 20;

// What the trees alive hold now, as the readers count it.
std::uint64_t DocxTreeMemoryHeld();

// The in-memory tree of one XML part.
class DocxXmlTree {
public:
    DocxXmlTree();
    DocxXmlTree(DocxXmlTree&& other) noexcept;
    DocxXmlTree& operator=(DocxXmlTree&& other) noexcept;
    ~DocxXmlTree();

    // Reads the document part at `path`. Counts every "p" and "tbl" element in
    // g_BlockCounter and moves the progress bar one step for each. A missing file shows
    // "Error opening file" and gives an empty root; the nodes read before a fault in the
    // XML stay in the tree. Every loader throws DocxPartTooLarge for a part past the memory
    // the trees may hold.
    static DocxXmlTree LoadDocument(const wxString& path);
    // The same from bytes already in memory; no message.
    static DocxXmlTree ParseDocument(std::string_view xml);

    // Receives each block of the body (a "p" or "tbl" that is a child of the first "body",
    // or of the "sdtContent" of a block-level "sdt" there) once its end tag is read.
    using BlockHandler = std::function<void(DocxNode& block)>;
    // LoadDocument and ParseDocument that hand each block to `onBlock` as soon as it is
    // read and then drop it, so the tree never holds more than the block being read and the
    // elements around it. Blocks still open where the reader stopped at a fault stay in the
    // tree. The progress bar follows the bytes read (0 to 1000) instead of the blocks.
    static DocxXmlTree LoadDocumentInBlocks(const wxString& path, const BlockHandler& onBlock);
    static DocxXmlTree ParseDocumentInBlocks(std::string_view xml, const BlockHandler& onBlock);

    // Reads the styles part at `path`: elements and attributes only, without "latentStyles"
    // and what it holds. A package need not have one: a missing part gives an empty table
    // that is not Opened(), and no message.
    static DocxXmlTree LoadStylesPart(const wxString& path);
    static DocxXmlTree ParseStyles(std::string_view xml);

    // Reads a part that a package may lack (the list numbering, the notes): a missing file
    // gives an empty root that is not Opened(), and no message. With `keepText` the part's
    // character data is kept as in a document part; its blocks are neither counted nor
    // shown on the progress bar.
    static DocxXmlTree LoadOptionalPart(const wxString& path, bool keepText);
    static DocxXmlTree ParseOptionalPart(std::string_view xml, bool keepText);

    // Places `node` read at nesting `depth` (0: the document element) below the last child
    // chain of the root, in constant time. False when the chain is too short for that depth
    // (the node is then dropped). The tree must not be changed through Root() between
    // additions.
    bool AddNodeAtDepth(int depth, DocxNode node);

    static void ClearNode(DocxNode& node);

    DocxNode& Root() { return *root; }
    const DocxNode& Root() const { return *root; }

    // True when the XML reader stopped at a fault (malformed XML, a document type
    // declaration, elements nested deeper than any word processor writes) before the end of
    // the part.
    bool StoppedAtFault() const { return stoppedAtFault; }
    // Where the reader stopped (1 for the first line) and the reason, when it stopped at a
    // fault.
    int FaultLine() const { return faultLine; }
    const wxString& FaultText() const { return faultText; }
    // False when the part's file could not be opened, or was refused whole for its nesting
    // (the root is then empty; the file loaders have shown "Error parsing docx file" with
    // what nests too deep and how deep a part may nest).
    bool Opened() const { return opened; }
    // How many characters that XML forbids (control characters, raw or as references) were
    // taken out of the part before it was read.
    int DroppedCharacters() const { return droppedCharacters; }

private:
    enum class PartKind { Document, Styles, Text };
    static DocxXmlTree LoadPart(const wxString& path, PartKind kind,
                                const BlockHandler* onBlock = nullptr, bool optional = false);
    static DocxXmlTree ParsePart(std::string_view xml, PartKind kind,
                                 const BlockHandler* onBlock = nullptr);
    void RefuseIfTooDeep(bool show);
    // Counts `bytes` more (or fewer) as held by this tree.
    void Charge(std::int64_t bytes);
    // Empties the tree and gives back what it held; throws DocxPartTooLarge when it was
    // refused for its memory.
    void ThrowIfTooLarge(const wxString& path);
    friend class DocxSaxReader;

    std::unique_ptr<DocxNode> root;
    // The node placed last at each depth, the root first.
    std::vector<DocxNode*> lastChain;
    bool stoppedAtFault = false;
    int faultLine = 0;
    wxString faultText;
    bool tooDeep = false;
    wxString tooDeepWhat; // what nested too deep, in the user's words
    bool opened = true;
    int droppedCharacters = 0;
    bool tooLarge = false;
    std::uint64_t held = 0; // the bytes this tree is counted to hold
};

} // namespace varek
