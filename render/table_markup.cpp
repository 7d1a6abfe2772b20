// The table markup of a paragraph balanced, so that every table it opens is closed.
#include <vector>

#include "render/document_renderer.h"

namespace varek {

namespace {

const wxString kClose = "</TD></TR></TABLE>";
const wxString kOpen = "<TABLE ";
const wxString kWrap = "<TABLE WIDTH=100%>";

bool Has(const wxString& text, const char* what)
{
    return text.find(what) != wxString::npos;
}

} // namespace

wxString BalanceTableMarkup(const wxString& input)
{
    if (input.find("TABLE") == wxString::npos && input.find("<T") == wxString::npos) {
        return input;
    }
    wxString text = input;
    for (;;) {
        const size_t close = text.find(kClose);
        const size_t open = text.find(kOpen);
        if (close == wxString::npos || (open != wxString::npos && close > open)) {
            break;
        }
        text.erase(close, kClose.length());
    }

    std::vector<wxString> pieces;
    size_t start = 0;
    for (size_t open = text.find(kOpen); open != wxString::npos;
         open = text.find(kOpen, open + 1)) {
        pieces.push_back(text.Mid(start, open - start));
        start = open + 1; // the next piece starts after its '<'
    }
    pieces.push_back(text.Mid(start));

    for (size_t k = 0; k < pieces.size(); ++k) {
        wxString& piece = pieces[k];
        // Only pieces cut at a "<TABLE " start a table: a text that merely begins with the
        // word TABLE keeps its words and gets no '<' in front.
        const bool tableStart = k > 0;
        if (Has(piece, "</TABLE>")) {
            if (!tableStart) {
                piece.insert(0, kWrap);
                if (!Has(piece, "<TR")) {
                    piece.insert(kWrap.length(), "<TR>");
                    if (!Has(piece, "<TD")) {
                        piece.insert(kWrap.length() + 4, "<TD>");
                    }
                }
            }
        } else if ((Has(piece, "<TD") || Has(piece, "<TR")) && !tableStart) {
            piece.insert(0, kWrap);
        }
    }

    wxString out;
    out.reserve(text.length() + 64);
    for (size_t k = 0; k < pieces.size(); ++k) {
        wxString piece = k > 0 ? "<" + pieces[k] : pieces[k];
        if (piece.find(kOpen) != wxString::npos) {
            const size_t close = piece.find(kClose);
            if (close == wxString::npos) {
                piece += kClose;
            } else {
                const size_t headEnd = close + kClose.length();
                wxString rest = piece.Mid(headEnd);
                rest.Replace(kClose, "");
                if (Has(rest, "<TD") || Has(rest, "<TR")) {
                    rest = kWrap + rest + kClose;
                }
                piece = piece.Left(headEnd) + rest;
            }
        }
        out += piece;
    }
    return out;
}

} // namespace varek
