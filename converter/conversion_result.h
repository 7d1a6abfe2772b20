#pragma once

// What one conversion reads and gathers as it goes: the context carried from paragraph to
// paragraph, the package's styles and lists, the section being made, and what the closing
// message will tell (what was left out, changed or written otherwise, with examples).

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "converter/conversion_notes.h"
#include "converter/docx_xml_tree.h"
#include "converter/list_numbering.h"
#include "converter/package_parts.h"
#include "converter/raised_text.h"
#include "converter/styles.h"
#include "converter/template_braces.h"
#include "converter/typed_number.h"
#include "core/number_label.h"

namespace varek {

class TemplateGroup;
class TemplatePart;
class ListNumbering;

// Takes a finished group of the converted section over.
using GroupHandler = std::function<void(std::unique_ptr<TemplateGroup> group)>;

// Values carried from one paragraph to the next through a whole conversion.
struct ConversionContext {
    int previousSpacingAfter = 0;
    int lastIndent = 10;
    int lastFontSize = 12;
    TypedListState typedList;
};

// What the document holds that a template cannot: counted as it is met, so that the user is
// told what was left out.
// The kinds of fields whose results the template holds as fixed text, as the user knows them.
enum class FieldKind {
    Date,
    Citation,
    Bibliography,
    Contents,
    Index,
    PageNumber,
    CrossReference,
    Caption,
    MergeField,
    FormField,
    DocumentProperty,
    Other,
    Count
};

// The kind of the field whose instruction is `instruction` (" TOC \o ..."); Count for a link,
// whose text is no result that changes.
FieldKind FieldKindOf(const wxString& instruction);

struct LeftOut {
    int pictures = 0;
    int equations = 0;
    int charts = 0;
    int comments = 0;
    // Shapes that hold no text (lines, connectors, decorations) and horizontal rules.
    int shapes = 0;
    int rules = 0;
    // Tracked changes (insertions, deletions, moves, changed paragraph marks): the text is
    // read with every one accepted. Not counted as left out.
    int trackedChanges = 0;
    // Text boxes (and shapes holding text): their paragraphs follow the paragraph they are
    // anchored in. Not counted as left out.
    int textBoxes = 0;
    // Fields, whose results are imported as the text they showed, by kind; the outermost only
    // (a table of contents is one field however many it holds). Not counted as left out.
    std::array<int, static_cast<size_t>(FieldKind::Count)> fields{};
    // How deep the reading is inside fields, and whether the outermost one's kind is known:
    // a field may begin in one paragraph and end in another.
    int fieldDepth = 0;
    bool fieldKnown = true;

    int Count() const { return pictures + equations + charts + comments + shapes + rules; }
    bool Any() const { return Count() > 0; }
    int Fields() const;
    // "2 pictures and 1 equation": each kind met, with its count.
    wxString Describe() const;
    // "2 dates and 1 table of contents": each kind of field met, with its count.
    wxString DescribeFields() const;
};

// The visible formatting a style gives the text of its paragraphs: unset where neither the
// style, the styles it is based on, its linked character style nor the document's defaults
// give it.
struct StyleLook {
    std::optional<bool> bold;
    std::optional<bool> italic;
    int size = 0;       // points; 0 when unset
    int alignment = -1; // the item's alignment value; -1 when unset
    // The level a character style's "vertAlign" puts text at; unset where no style of its
    // chain gives one, so that a "baseline" one still hides a raised style's under it.
    std::optional<TextLevel> aligned;
    // Its baseline shift ("position"), in half-points: positive raises, negative lowers.
    std::optional<int> shift;

    // Fills what this look leaves unset from `under`.
    void FillFrom(const StyleLook& under);
};

// A footnote or endnote referred to from the text; its number is its place in the list of
// references + 1.
struct NoteReference {
    bool endnote = false;
    wxString id;
};

// What a conversion produces: the converted section (none until the conversion makes one)
// and the style table it answered its questions from.
class ConversionResult {
public:
    ConversionResult();
    ~ConversionResult();
    ConversionResult(const ConversionResult&) = delete;
    ConversionResult& operator=(const ConversionResult&) = delete;

    const DocxNode& Styles() const { return styles->Root(); }
    // The index of Styles(), made on first use and again whenever `styles` was replaced.
    const StyleIndex& StyleTable() const
    {
        if (!styleIndex || &styleIndex->Root() != &styles->Root()) {
            styleIndex = std::make_unique<StyleIndex>(styles->Root());
        }
        return *styleIndex;
    }

    std::unique_ptr<TemplatePart> section;
    // The package's parts as its relationships name them (PackagePartsOf finds them).
    std::shared_ptr<const PackageParts> package;
    std::unique_ptr<DocxXmlTree> styles;
    // The faces of the package's theme (word/theme/theme1.xml) that run properties may name
    // instead of a face; empty when it has none.
    struct ThemeFonts {
        wxString major;
        wxString minor;
    } themeFonts;
    ConversionContext context;
    // False when the document part could not be opened (its loader showed why).
    bool documentOpened = false;
    // The document part was read only up to a fault: where, and why.
    bool documentDamaged = false;
    int documentFaultLine = 0;
    wxString documentFault;
    // Groups handed to a GroupHandler instead of being kept in `section`.
    int groupsHandedOver = 0;

    // The word list numbering of the package (word/numbering.xml); none when it has none.
    std::unique_ptr<ListNumbering> numbering;
    // The lists whose first paragraph was converted, by "numId".
    std::set<wxString> listsStarted;
    // The labels the document's lists show, counted as its paragraphs are converted.
    ListLabels listLabels;
    // The counters of the template's numbering as the rendering will advance them over the
    // items converted so far: an item is numbered only where it prints the label the
    // document shows.
    NumberingCounters templateCounters{};
    // The label a list paragraph of a table cell shows, with a blank after it, counted; empty
    // for a paragraph in no list. A cell holds no numbered items: the label is its text.
    wxString CellListLabel(const DocxNode& paragraph);
    // Notes on `paragraph`, which the label `listLabels` gave last is for: a cut label, and
    // numbers written otherwise than the document shows them.
    void NoteListLabel(const DocxNode& paragraph);

    LeftOut leftOut;
    // The first paragraphs that hold what was left out, and tracked changes.
    NoteCause leftOutAt;
    NoteCause trackedAt;
    NoteCause fieldsAt;
    // The converter's check of itself: the paragraphs (and tables) of the document whose
    // words the template lacks, named by their first words, and how many words they lack.
    NoteCause lostParagraphs;
    int lostWords = 0;
    // The list labels cut at kMaxListLabel characters, and the items whose list numbers were
    // written otherwise than the document shows them (listLabels tells how, by format).
    NoteCause cutLabels;
    NoteCause otherForms;
    // Brace expressions the document typed, which the template reads as its commands: how
    // many, and the first few.
    int typedCommands = 0;
    std::vector<wxString> typedCommandExamples;
    // Braces the document typed that the template language reads as no command, stored as
    // text: how many, and the first few.
    TextBraces textBraces;
    // The fields whose runs are being read, innermost last: whether each is past its
    // instruction, showing its result. A result is text a program wrote (a citation manager's
    // "{DNA}", kept from a bibliography's case rules), never a command typed.
    std::vector<bool> fieldsRead;
    // Control characters, which no XML document may hold, taken out of the parts read.
    int droppedCharacters = 0;
    // The headers and footers of the document that the template has no place for ("first-page
    // header", "even-page footer", "header of section 3").
    NoteCause headersLeftOut;
    // The label the template prints on the paragraph converted last (a typed number it took
    // over as numbering), whose words the check counts with the item's.
    wxString printedLabel;
    // The notes referred to, in the order their references were read.
    std::vector<NoteReference> notes;
    // What the template holds elsewhere or otherwise than the document: the text boxes whose
    // paragraphs follow their anchors, the footnotes and endnotes put after the text, and the
    // tables inside table cells written as lines; each named by its first words.
    NoteCause textBoxesMoved;
    NoteCause footnotesMoved;
    NoteCause endnotesMoved;
    NoteCause tablesFlattened;
    // Raised and lowered texts marked up as superscript or subscript for want of raised or
    // lowered characters, as typed.
    NoteCause levelMarkedUp;
    // What the template's page cannot lay out as the document does: the paragraphs whose text
    // stands at a right, centred or decimal tab stop, those whose first line hangs left of the
    // rest, and the coloured texts that hold a brace (written in the paragraph's colour).
    NoteCause alignedTabs;
    NoteCause hangingIndents;
    NoteCause coloursDropped;
    // The looks of the styles asked for so far, each worked out once, by type and id.
    // Kept for the style table `looksOf`: cleared when `styles` is replaced.
    mutable std::map<wxString, StyleLook> paragraphLooks;
    mutable std::map<wxString, StyleLook> characterLooks;
    mutable const DocxNode* looksOf = nullptr;
    // The number of the note whose text is being converted; 0 in the body.
    int currentNote = 0;
    // The number of the note `id` (1 for the first referred to), given on its first reference.
    int NoteNumber(bool endnote, const wxString& id);

private:
    mutable std::unique_ptr<StyleIndex> styleIndex;
};

} // namespace varek
