#include "core/style_sets.h"

#include <sys/stat.h>

#include "core/model_codes.h"
#include "core/page_setup_view.h"
#include "core/template_document.h"
#include "core/template_text_view.h"
#include "platform/archive.h"
#include "platform/atomic_file.h"
#include "platform/bounded_file.h"
#include "platform/messages.h"
#include "platform/paths.h"

namespace varek {

namespace {

wxString WithoutBlanksUpper(const wxString& text)
{
    wxString result = text;
    result.Replace(" ", "");
    return result.Upper();
}

bool IsCentredOrRight(const TemplateItem& p)
{
    const auto alignment = static_cast<Alignment>(p.alignment);
    return alignment == Alignment::Centred || alignment == Alignment::Right;
}

void SetTopMargin(TemplateItem& p, const TemplateItem& style)
{
    if (p.topMargin != 0) {
        p.topMargin = style.topMargin != 0 ? style.topMargin : 1;
    }
}

} // namespace

void StyleSets::Attach(TemplateDocument* doc)
{
    document = doc;
    mainPartIndex = doc ? TemplateTextView(doc->body.templateText).FirstMainPart().value_or(0) : 0;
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

void StyleSets::RememberNumbering(const TemplateItem& paragraph)
{
    const NumberingCode code = TemplateTextView::Numbering(paragraph);
    const auto b = static_cast<size_t>(code.style);
    if (code.style == NumberingStyle::None || b >= numbering.size() || numbering[b].used) {
        return;
    }
    numbering[b] = {true, code.numberColumn, paragraph.indent, paragraph.leftMargin};
}

void StyleSets::ApplyNumbering(TemplateItem& paragraph) const
{
    const NumberingCode code = TemplateTextView::Numbering(paragraph);
    const auto b = static_cast<size_t>(code.style);
    if (code.style == NumberingStyle::None || b >= numbering.size() || !numbering[b].used) {
        return;
    }
    const NumberingRow& row = numbering[b];
    paragraph.indent = row.indent;
    paragraph.leftMargin = static_cast<std::int16_t>(row.leftMargin);
    TemplateTextEdit::SetNumbering(paragraph,
                                   NumberingCode(code.style, code.restart, row.numberColumn));
}

void StyleSets::SetSizesFrom(int size)
{
    TemplateTree& text = document->body.templateText;
    TemplatePart* main = text.GetAt(mainPartIndex);
    if (!main || !main->GetAt(0) || !main->GetAt(0)->GetAt(0)) {
        return;
    }
    main->GetAt(0)->GetAt(0)->fontSize = static_cast<std::int16_t>(size);
    for (const auto& part : text.parts) {
        part->format.onOff = 1;
        part->format.fontSize = static_cast<std::int16_t>(size);
    }
    for (const auto& group : main->groups) {
        group->format.fontSize = static_cast<std::int16_t>(size);
        group->format.alignment = static_cast<std::int16_t>(Alignment::Centred);
        group->format.bold = 1;
    }
}

void StyleSets::Apply(int n)
{
    numbering = {};
    if (!document) {
        return;
    }
    const unsigned t = listSelector;
    TemplateTree& text = document->body.templateText;
    TemplatePart* main = text.GetAt(mainPartIndex);
    const TemplateGroup* style = n >= 0 ? GetStyle(t, static_cast<std::uint16_t>(n)) : nullptr;
    const TemplateItem* s = style ? style->GetAt(1) : nullptr;
    if (n >= 0 && !s) {
        return;
    }

    // The base size: style sizes are applied relative to it. A document template whose main
    // part has no first item has no base; its sizes are then taken as they are.
    int base = 0;
    if (t == 1) {
        base = main ? main->format.fontSize : 0;
    } else {
        TemplateItem* first = main && main->GetAt(0) ? main->GetAt(0)->GetAt(0) : nullptr;
        if (first && first->fontSize == 0 && s) {
            SetSizesFrom(s->fontSize);
        }
        base = first ? first->fontSize : (s ? s->fontSize : 0);
    }
    if (n == -1 || !s) {
        return;
    }

    for (const auto& partPtr : text.parts) {
        TemplateItem& p = partPtr->format;
        p.spacing = s->spacing;
        p.fontFace = s->fontFace;
        p.width = s->width;
        wxString upper = WithoutBlanksUpper(p.text);
        bool block =
            upper.Contains("{БЛОК") || upper.Contains("{ТАБЛИЦА") || upper.Contains("{BLOCK");
        p.indent = !block && !IsCentredOrRight(p) ? s->indent : 0;
        if (t == 1 && partPtr.get() == main) {
            p.fontSize = s->fontSize;
        } else {
            p.fontSize = static_cast<std::int16_t>(p.fontSize + s->fontSize - base);
        }
    }
    if (t != 0 || !main) {
        return;
    }
    auto indentFor = [s](const TemplateItem& p) {
        wxString upper = WithoutBlanksUpper(p.text);
        bool block = upper.Contains("БЛОК:") || upper.Contains("{ТАБЛИЦА");
        return !block && !IsCentredOrRight(p) ? s->indent : 0.0;
    };
    for (const auto& groupPtr : main->groups) {
        TemplateItem& g = groupPtr->format;
        RememberNumbering(g);
        SetTopMargin(g, *s);
        g.spacing = s->spacing;
        g.fontFace = s->fontFace;
        g.fontSize = static_cast<std::int16_t>(g.fontSize + s->fontSize - base);
        g.width = s->width;
        g.indent = indentFor(g);
        ApplyNumbering(g);
        for (const auto& itemPtr : groupPtr->items) {
            TemplateItem& i = *itemPtr;
            RememberNumbering(i);
            SetTopMargin(i, *s);
            i.spacing = s->spacing;
            i.fontFace = s->fontFace;
            i.fontSize = s->fontSize;
            i.width = s->width;
            i.alignment = s->alignment;
            i.indent = indentFor(i);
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
    return {true, static_cast<std::int64_t>(info.st_size),
            static_cast<std::int64_t>(info.st_mtim.tv_sec),
            static_cast<std::int64_t>(info.st_mtim.tv_nsec),
            static_cast<std::uint64_t>(info.st_ino)};
}

void StyleSets::LoadStore(FileDirection direction, const wxString& file)
{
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
        const FileStamp stamp = StampOf(file);
        if (ReadDataFile(ToSlashPath(file), kStyleGalleryMaxSize, bytes, &readError) !=
            DataFileRead::Read) {
            readFailed = true;
            return;
        }
        CArchive ar(bytes);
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
    readStamp = StampOf(file);
}

void StyleSets::LoadGallery(const wxString& file)
{
    readFailed = false;
    readError.clear();
    try {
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
    if (!FileExists(file) || (readFailed && !edited)) {
        return;
    }
    // Another program sharing the gallery saved it after it was read here: its styles are
    // newer than ours unless the user changed some here too, and then the user decides.
    if (!readFailed && readStamp.known && StampOf(file) != readStamp) {
        if (!edited || AskQuestion("The style gallery " + file +
                                       " was changed by another program after it was read here.\n"
                                       "Replace it with the styles changed here?",
                                   QuestionButtons::YesNo) != Answer::Yes) {
            return;
        }
    }
    if (readFailed) {
        std::string old;
        wxString error;
        if (!ReadWholeFile(ToSlashPath(file), old) ||
            !WriteFileAtomically(ToSlashPath(file) + ".bak", old, &error)) {
            ShowMessage(error.empty() ? "Cannot read " + file : error, MessageKind::Error);
            return;
        }
    }
    LoadStore(FileDirection::Store, file);
}

} // namespace varek
