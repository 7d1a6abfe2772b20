// The paragraph style sets of the ribbon's galleries: loaded, stored, applied to a paragraph,
// and their sizes taken relative to a base.
#include "core/style_sets.h"

#include <sys/stat.h>

#include "core/model_codes.h"
#include "core/page_setup_view.h"
#include "core/paragraph_view.h"
#include "core/template_document.h"
#include "core/template_text_view.h"
#include "platform/archive.h"
#include "platform/atomic_file.h"
#include "platform/bounded_file.h"
#include "platform/messages.h"
#include "platform/paths.h"

namespace varek {

namespace {

// Keeps two lists of paragraph styles, reads and writes them as one gallery file, and applies a
// chosen style to the attached template. Attach comes first, as it picks the list and the main
// part that Apply and EditStyle work with. Apply shifts part and group sizes by the difference
// between the style's size and a base, and carries numbering indents over through
// RememberNumbering and ApplyNumbering. LoadGallery and StoreGallery wrap LoadStore; the flags and
// file stamp they share decide whether the file may be overwritten.
wxString WithoutBlanksUpper(const wxString& text)
{
    wxString result = text;
    result.Replace(" ", "");
    return result.Upper();
}

bool IsCentredOrRight(const TemplateItem& p)
{
    const auto alignment = static_cast<Alignment>(ParagraphView(p).AlignmentValue());
    return alignment == Alignment::Centred || alignment == Alignment::Right;
}

// A paragraph without space before stays without it. Otherwise a style's 0 becomes 1, so the space
// is still nonzero when the next style is applied: 6 under a style of 0 gives 1, and a later style
// of 12 gives 12.
void SetTopMargin(TemplateItem& p, const TemplateItem& style)
{
    if (ParagraphView(p).SpaceBefore() != 0) {
        ParagraphEdit(p).SetSpaceBefore(
            ParagraphView(style).SpaceBefore() != 0 ? ParagraphView(style).SpaceBefore() : 1);
    }
}

} // namespace

void StyleSets::Attach(TemplateDocument* doc)
{
    document = doc;
    mainPartIndex = doc ? TemplateTextView(doc->body.templateText).FirstMainPart().value_or(0) : 0;
    // List 0 serves templates of type Document; list 1 serves other types and the state with no
    // document.
    listSelector =
        doc && PageSetupView(doc->body.pageSetup).Type() == TemplateType::Document ? 0 : 1;
}

TemplateGroup* StyleSets::GetStyle(unsigned t, std::uint16_t n)
{
    if (t >= 2) {
        return nullptr;
    }
    if (n >= lists[t].GetSize()) {
        ShowMessage(wxString("n >= l[t].GetSize()\n\n") + wxString::Format("t - %d, n - %d", t, n),
                    MessageKind::Warning);
        return nullptr;
    }
    return lists[t].GetAt(n);
}

// The first paragraph seen with a numbering style sets the row for that style; later ones leave it
// alone. It must run before the paragraph's indents are overwritten, or the new style's indent
// would be remembered instead.
void StyleSets::RememberNumbering(const TemplateItem& paragraph)
{
    const NumberingCode code = TemplateTextView::Numbering(paragraph);
    const auto b = static_cast<size_t>(code.style);
    if (code.style == NumberingStyle::None || b >= numbering.size() || numbering[b].used) {
        return;
    }
    numbering[b] = {true, code.numberColumn, ParagraphView(paragraph).FirstLineIndent(),
                    ParagraphView(paragraph).LeftIndent()};
}

void StyleSets::ApplyNumbering(TemplateItem& paragraph) const
{
    const NumberingCode code = TemplateTextView::Numbering(paragraph);
    const auto b = static_cast<size_t>(code.style);
    if (code.style == NumberingStyle::None || b >= numbering.size() || !numbering[b].used) {
        return;
    }
    const NumberingRow& row = numbering[b];
    ParagraphEdit(paragraph).SetFirstLineIndent(row.indent);
    ParagraphEdit(paragraph).SetLeftIndent(static_cast<std::int16_t>(row.leftMargin));
    // The paragraph keeps its own numbering style and restart; only the number column comes from
    // the remembered row.
    TemplateTextEdit::SetNumbering(paragraph,
                                   NumberingCode(code.style, code.restart, row.numberColumn));
}

// Gives a template whose first item has size 0 a starting size. Besides the sizes, it marks the
// parts as included and makes the main part's groups centred and bold. The caller must have
// checked that a document is attached.
void StyleSets::SetSizesFrom(int size)
{
    TemplateTree& text = document->body.templateText;
    TemplatePart* main = text.GetAt(mainPartIndex);
    if (!main || !main->GetAt(0) || !main->GetAt(0)->GetAt(0)) {
        return;
    }
    ParagraphEdit(*main->GetAt(0)->GetAt(0)).SetFontSize(static_cast<std::int16_t>(size));
    for (const auto& part : text.parts) {
        ParagraphEdit(part->format).SetIncludedValue(1);
        ParagraphEdit(part->format).SetFontSize(static_cast<std::int16_t>(size));
    }
    for (const auto& group : main->groups) {
        ParagraphEdit(group->format).SetFontSize(static_cast<std::int16_t>(size));
        ParagraphEdit(group->format)
            .SetAlignmentValue(static_cast<std::int16_t>(Alignment::Centred));
        ParagraphEdit(group->format).SetBold(1);
    }
}

void StyleSets::Apply(int n)
{
    // Rows remembered from an earlier call must not leak into this one, so even n = -1 clears
    // them.
    numbering = {};
    if (!document) {
        return;
    }
    const unsigned t = listSelector;
    TemplateTree& text = document->body.templateText;
    TemplatePart* main = text.GetAt(mainPartIndex);
    const TemplateGroup* style = n >= 0 ? GetStyle(t, static_cast<std::uint16_t>(n)) : nullptr;
    // The formatting of a style is read from its second item; a style without one is not applied.
    const TemplateItem* s = style ? style->GetAt(1) : nullptr;
    if (n >= 0 && !s) {
        return;
    }

    // The base size: style sizes are applied relative to it. A document template whose main
    // part has no first item has no base; its sizes are then taken as they are.
    int base = 0;
    if (t == 1) {
        base = main ? ParagraphView(main->format).FontSize() : 0;
    } else {
        // The base must be read before the loops, which overwrite the sizes it comes from. With a
        // first item of 12, a group of 14 and a style of 14, the group becomes 14 + 14 - 12 = 16
        // and the items 14. A following style of 11 finds base 14 and gives 13 and 11, so the
        // group stays 2 larger.
        TemplateItem* first = main && main->GetAt(0) ? main->GetAt(0)->GetAt(0) : nullptr;
        if (first && ParagraphView(*first).FontSize() == 0 && s) {
            SetSizesFrom(ParagraphView(*s).FontSize());
        }
        base = first ? ParagraphView(*first).FontSize() : (s ? ParagraphView(*s).FontSize() : 0);
    }
    if (n == -1 || !s) {
        return;
    }

    for (const auto& partPtr : text.parts) {
        TemplateItem& p = partPtr->format;
        ParagraphEdit(p).SetLineSpacing(ParagraphView(*s).LineSpacing());
        ParagraphEdit(p).SetFontFace(ParagraphView(*s).FontFace());
        ParagraphEdit(p).SetWidth(ParagraphView(*s).Width());
        // Blanks are dropped and case is raised first, so "{ Block" is found as "{BLOCK". Such
        // parts get no first line indent, and neither do centred or right-aligned ones.
        wxString upper = WithoutBlanksUpper(ParagraphView(p).Text());
        bool block =
            upper.Contains("{БЛОК") || upper.Contains("{ТАБЛИЦА") || upper.Contains("{BLOCK");
        ParagraphEdit(p).SetFirstLineIndent(
            !block && !IsCentredOrRight(p) ? ParagraphView(*s).FirstLineIndent() : 0);
        // In list 1 the main part's format is itself the base, so it takes the style's size
        // directly while the other parts shift by the difference.
        if (t == 1 && partPtr.get() == main) {
            ParagraphEdit(p).SetFontSize(ParagraphView(*s).FontSize());
        } else {
            ParagraphEdit(p).SetFontSize(static_cast<std::int16_t>(
                ParagraphView(p).FontSize() + ParagraphView(*s).FontSize() - base));
        }
    }
    // With list 1 only the part formats change; groups and items are restyled for list 0 alone.
    if (t != 0 || !main) {
        return;
    }
    auto indentFor = [s](const TemplateItem& p) {
        wxString upper = WithoutBlanksUpper(ParagraphView(p).Text());
        bool block = upper.Contains("БЛОК:") || upper.Contains("{ТАБЛИЦА");
        return !block && !IsCentredOrRight(p) ? ParagraphView(*s).FirstLineIndent() : 0.0;
    };
    for (const auto& groupPtr : main->groups) {
        TemplateItem& g = groupPtr->format;
        // Groups and their items are visited in document order, so the first numbered paragraph of
        // each numbering style decides the indents for those after it.
        RememberNumbering(g);
        SetTopMargin(g, *s);
        ParagraphEdit(g).SetLineSpacing(ParagraphView(*s).LineSpacing());
        ParagraphEdit(g).SetFontFace(ParagraphView(*s).FontFace());
        ParagraphEdit(g).SetFontSize(static_cast<std::int16_t>(
            ParagraphView(g).FontSize() + ParagraphView(*s).FontSize() - base));
        ParagraphEdit(g).SetWidth(ParagraphView(*s).Width());
        ParagraphEdit(g).SetFirstLineIndent(indentFor(g));
        // Must follow the indent set above: for a numbered paragraph the remembered indents
        // replace the style's.
        ApplyNumbering(g);
        for (const auto& itemPtr : groupPtr->items) {
            TemplateItem& i = *itemPtr;
            RememberNumbering(i);
            SetTopMargin(i, *s);
            ParagraphEdit(i).SetLineSpacing(ParagraphView(*s).LineSpacing());
            ParagraphEdit(i).SetFontFace(ParagraphView(*s).FontFace());
            ParagraphEdit(i).SetFontSize(ParagraphView(*s).FontSize());
            ParagraphEdit(i).SetWidth(ParagraphView(*s).Width());
            // Set before indentFor, which looks at the alignment: under a centred style the item
            // gets indent 0 whatever its alignment was before.
            ParagraphEdit(i).SetAlignmentValue(ParagraphView(*s).AlignmentValue());
            ParagraphEdit(i).SetFirstLineIndent(indentFor(i));
            ApplyNumbering(i);
        }
    }
}

bool StyleSets::EditStyle(int n)
{
    if (n < 0 || !styleEditor) {
        return false;
    }
    TemplateGroup* style = GetStyle(listSelector, static_cast<std::uint16_t>(n));
    if (style && styleEditor(*style)) {
        // Set only when the editor reports a change; it also lets StoreGallery replace a gallery
        // that failed to load.
        edited = true;
        return true;
    }
    return false;
}

StyleSets::FileStamp StyleSets::StampOf(const wxString& file)
{
    struct stat info {};
    if (::stat(ToSlashPath(file).utf8_string().c_str(), &info) != 0) {
        return {};
    }
    // Size, time to the nanosecond and inode are compared together, so a file swapped for another
    // of the same size can still be told apart.
    return {true, static_cast<std::int64_t>(info.st_size),
            static_cast<std::int64_t>(info.st_mtim.tv_sec),
            static_cast<std::int64_t>(info.st_mtim.tv_nsec),
            static_cast<std::uint64_t>(info.st_ino)};
}

void StyleSets::LoadStore(FileDirection direction, const wxString& file)
{
    // A missing file is no failure when loading, and storing never creates one.
    if (!FileExists(file)) {
        // A pipe, a folder or a device under the gallery's name is no gallery: told, and
        // never written over.
        if (direction == FileDirection::Load && PathExists(file)) {
            readFailed = true;
            readError = "Cannot read " + file + ": it is not a regular file.";
        }
        return;
    }
    if (direction == FileDirection::Load) {
        std::string bytes;
        // Taken before the read: if another program saves in between, the older stamp will not
        // match at store time and the change is noticed.
        const FileStamp stamp = StampOf(file);
        if (ReadDataFile(ToSlashPath(file), kStyleGalleryMaxSize, bytes, &readError) !=
            DataFileRead::Read) {
            readFailed = true;
            return;
        }
        CArchive ar(bytes);
        // Both lists are read into locals first, so an exception halfway leaves the styles in use
        // untouched.
        OwnedList<TemplateGroup> loaded[2];
        std::int32_t loadedCounts[2] = {0, 0};
        for (int t = 0; t < 2; ++t) {
            loadedCounts[t] = ar.ReadInt32();
            // Each style takes bytes: a count larger than what is left is damage.
            if (loadedCounts[t] < 0 || static_cast<std::size_t>(loadedCounts[t]) > ar.BytesLeft()) {
                throw CArchiveException(CArchiveException::badIndex);
            }
            for (std::int32_t i = 0; i < loadedCounts[t]; ++i) {
                loaded[t].AddNew()->Serialize(ar);
            }
        }
        for (int t = 0; t < 2; ++t) {
            lists[t] = std::move(loaded[t]);
            counts[t] = loadedCounts[t];
        }
        readFailed = false;
        edited = false;
        readStamp = stamp;
        return;
    }
    CArchive ar;
    for (int t = 0; t < 2; ++t) {
        counts[t] = static_cast<std::int16_t>(lists[t].GetSize());
        ar.WriteInt32(counts[t]);
        for (const auto& style : lists[t]) {
            style->Serialize(ar);
        }
    }
    wxString error;
    if (!WriteFileAtomically(ToSlashPath(file), ar.Bytes(), &error)) {
        ShowMessage(error, MessageKind::Error);
        return;
    }
    // Stamped anew, or our own save would later look like another program's.
    readStamp = StampOf(file);
}

void StyleSets::LoadGallery(const wxString& file)
{
    readFailed = false;
    readError.clear();
    try {
        // Damage found while parsing arrives as an exception and ends in the same readFailed state
        // as an unreadable file.
        LoadStore(FileDirection::Load, file);
    } catch (const std::exception&) {
        readFailed = true;
    }
    if (readFailed) {
        ShowMessage("The style gallery " + file +
                        " could not be read. It is kept as it is and is not written over." +
                        (readError.empty() ? wxString() : "\n" + readError),
                    MessageKind::Error);
    }
}

void StyleSets::StoreGallery(const wxString& file)
{
    // After a failed load the file is left alone unless the user has edited a style since.
    if (!FileExists(file) || (readFailed && !edited)) {
        return;
    }
    // Another program sharing the gallery saved it after it was read here: its styles are
    // newer than ours unless the user changed some here too, and then the user decides.
    if (!readFailed && readStamp.known && StampOf(file) != readStamp) {
        // With no edits here the newer file is kept without asking; with edits, only Yes goes on
        // to overwrite it.
        if (!edited || AskQuestion("The style gallery " + file +
                                       " was changed by another program after it was read here.\n"
                                       "Replace it with the styles changed here?",
                                   QuestionButtons::YesNo) != Answer::Yes) {
            return;
        }
    }
    // The unreadable gallery is saved beside itself as ".bak" before it is replaced; if that copy
    // cannot be made, nothing is written. An empty error means the reading failed, not the
    // writing.
    if (readFailed) {
        std::string old;
        wxString error;
        if (!ReadWholeFile(ToSlashPath(file), old, kStyleGalleryMaxSize) ||
            !WriteFileAtomically(ToSlashPath(file) + ".bak", old, &error)) {
            ShowMessage(error.empty() ? "Cannot read " + file : error, MessageKind::Error);
            return;
        }
    }
    LoadStore(FileDirection::Store, file);
}

} // namespace varek
