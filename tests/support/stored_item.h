// An item's sixteen stored fields as plain values, through the item's archive form.
#pragma once

// An item's sixteen stored fields as plain values, for the tests that check which stored field a
// view reads or writes, or that put a value no view writes into a field. The values pass through
// the item's archive form, so a test sees what a file would hold.

#include <cstdint>

#include <wx/string.h>

#include "core/template_model.h"
#include "platform/archive.h"

namespace varek::testing {

struct StoredItem {
    std::int16_t code = 0;
    std::int16_t onOff = 0;
    std::int16_t spacing = 0;
    wxString caption;
    wxString text;
    wxString fontFace;
    std::int16_t fontSize = 0;
    std::int16_t italic = 0;
    std::int16_t bold = 0;
    std::int16_t alignment = 0;
    std::int16_t topMargin = 0;
    std::int16_t leftMargin = 0;
    double width = 0;
    double indent = 0;
    wxString body;
    wxString extraText;

    static StoredItem Of(const TemplateItem& item)
    {
        TemplateItem copy;
        CopyItem(copy, item);
        CArchive out;
        copy.Serialize(out);
        CArchive in(out.TakeBytes());
        StoredItem s;
        s.code = in.ReadInt16();
        s.onOff = in.ReadInt16();
        s.spacing = in.ReadInt16();
        s.caption = in.ReadString();
        s.text = in.ReadString();
        s.fontFace = in.ReadString();
        s.fontSize = in.ReadInt16();
        s.italic = in.ReadInt16();
        s.bold = in.ReadInt16();
        s.alignment = in.ReadInt16();
        s.topMargin = in.ReadInt16();
        s.leftMargin = in.ReadInt16();
        s.width = in.ReadDouble();
        s.indent = in.ReadDouble();
        s.body = in.ReadString();
        s.extraText = in.ReadString();
        return s;
    }

    void StoreInto(TemplateItem& item) const
    {
        CArchive out;
        out.WriteInt16(code);
        out.WriteInt16(onOff);
        out.WriteInt16(spacing);
        out.WriteString(caption);
        out.WriteString(text);
        out.WriteString(fontFace);
        out.WriteInt16(fontSize);
        out.WriteInt16(italic);
        out.WriteInt16(bold);
        out.WriteInt16(alignment);
        out.WriteInt16(topMargin);
        out.WriteInt16(leftMargin);
        out.WriteDouble(width);
        out.WriteDouble(indent);
        out.WriteString(body);
        out.WriteString(extraText);
        CArchive in(out.TakeBytes());
        item.Serialize(in);
    }
};

// Changes stored fields of `item` through the archive form: `change` gets them as plain values.
template <class Change> void ChangeStored(TemplateItem& item, Change&& change)
{
    StoredItem s = StoredItem::Of(item);
    change(s);
    s.StoreInto(item);
}

} // namespace varek::testing
