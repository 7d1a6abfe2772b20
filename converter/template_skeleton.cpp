// The converted template's defaults and sections, and its file written atomically, whole or
// as its main text is made.

#include "converter/template_skeleton.h"

#include <cerrno>
#include <cstddef>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include <wx/datetime.h>

#include "core/header_footer_view.h"
#include "core/interview_view.h"
#include "core/page_geometry.h"
#include "core/page_setup_view.h"
#include "core/paragraph_view.h"
#include "core/template_model.h"
#include "core/template_text_view.h"
#include "platform/archive.h"
#include "platform/atomic_file.h"
#include "platform/ole_date.h"

namespace varek {

int CurrentYear()
{
    return wxDateTime::Now().GetYear();
}

void SetDefaultBody(TemplateContent& body, int year)
{
    body.version = kTemplateVersion;

    TemplateTree& page = body.pageSetup;
    PageSetupEdit pageSetup(page);
    pageSetup.SetType(TemplateType::Document);
    pageSetup.SetSwitchValue(0);
    pageSetup.SetBoldValue(1);
    pageSetup.SetStoredViewMode(ViewMode::Design);
    pageSetup.SetPeriod({static_cast<double>(OleDayNumber(year, 1, 1)),
                         static_cast<double>(OleDayNumber(year, 12, 31)), DatePictureForm::Long});

    TemplatePart& setup = *page.parts.AddNew();
    PageItemEdit(setup.format).SetName("PageSetup");
    // An A4 page, in millimetres.
    StorePageGeometry(setup.format,
                      {210.0, 297, {.top = 10, .bottom = 15, .left = 19, .right = 15}});
    for (int i = 0; i < 6; ++i) {
        setup.groups.AddNew();
    }
    HeaderFooterParagraphEdit header(setup.GetAt(0)->format);
    header.SetFace("Arial");
    header.SetSize(8);
    header.SetDistance(3);
    header.SetSeparatorValue(0);
    header.SetCentreText("{page number}");
    HeaderFooterParagraphEdit footer(setup.GetAt(1)->format);
    footer.SetFace("Arial");
    footer.SetSize(8);
    footer.SetDistance(12);
    footer.SetSeparatorValue(0);

    page.parts.AddNew()->groups.AddNew();
    TemplatePart& third = *page.parts.AddNew();
    for (int i = 0; i < 3; ++i) {
        third.groups.AddNew();
    }
    pageSetup.SetKeptValues({-1.0, wxString(), 0.0});

    TemplatePart& interviewPage = *body.interview.parts.AddNew();
    InterviewPageEdit details(interviewPage);
    details.SetName("Document Details");
    details.SetFontFace("Tahoma");
    details.SetFontSize(8);
    details.SetWidth(500.0);
    details.SetLabelWidth(150);
    VariableEdit variable(*interviewPage.groups.AddNew());
    variable.SetKind(VariableKind::Text);
    variable.SetName("new variable1");
    variable.SetPrompt("New Data");
    variable.SetHeight(14);
    variable.SetTop(0);
}

namespace {

// Bytes handed to the file at a time.
constexpr std::size_t kTemplateWritePiece = 64 * 1024;

// The three sections of the template text around the main text, which `fillMain` fills.
template <class FillMain>
void BuildTemplateText(TemplateContent& body, int year, FillMain&& fillMain)
{
    SetDefaultBody(body, year);

    TemplatePart& variables = *body.templateText.parts.AddNew();
    ParagraphEdit variablesFormat(variables.format);
    variablesFormat.SetName(wxString::FromUTF8("[переменные/алгоритмы]"));
    variablesFormat.SetIncludedValue(1);
    variablesFormat.SetFontFace("Tahoma");
    variablesFormat.SetFontSize(10);

    TemplatePart& main = *body.templateText.parts.AddNew();
    TemplateTextEdit::SetMainPart(main);
    ParagraphEdit(main.format).SetName(wxString::FromUTF8("Основной текст"));
    fillMain(main);

    TemplatePart& information = *body.templateText.parts.AddNew();
    ParagraphEdit informationFormat(information.format);
    informationFormat.SetName(wxString::FromUTF8("[информация]"));
    informationFormat.SetIncludedValue(1);
    informationFormat.SetFontFace("Tahoma");
    informationFormat.SetFontSize(10);
}

} // namespace

void ConvertedTemplate::BuildSkeleton(const TemplatePart& section, int year)
{
    BuildTemplateText(body, year, [&](TemplatePart& main) {
        for (const auto& group : section.groups) {
            CopyGroup(*main.groups.AddNew(), *group);
        }
    });
}

void ConvertedTemplate::BuildSkeleton(TemplatePart&& section, int year)
{
    BuildTemplateText(body, year, [&](TemplatePart& main) {
        // Taken from the back so that no group is shifted; put back in order below.
        std::vector<std::unique_ptr<TemplateGroup>> taken;
        taken.reserve(static_cast<std::size_t>(section.groups.GetSize()));
        while (!section.groups.IsEmpty()) {
            taken.push_back(section.groups.Detach(section.groups.GetSize() - 1));
        }
        for (auto group = taken.rbegin(); group != taken.rend(); ++group) {
            // A copy would leave the nested tree's own format item empty; so does the move.
            (*group)->nested.format.Clear();
            main.groups.Add(std::move(*group));
        }
    });
}

bool WriteTemplateFile(const wxString& path, ConvertedTemplate& document, wxString* error)
{
    // Stored here rather than through SaveTemplateFile: the path is used exactly as given,
    // a backslash in a Linux file name included. The bytes go to the file as they are made:
    // a large template is never held twice, as a tree and as its bytes.
    struct PieceNotWritten {
        int code; // errno of the failed write, given back to the file writer
    };
    wxString archiveError;
    const bool written = WriteFileAtomically(
        path,
        [&](const FileChunkWriter& write) {
            try {
                CArchive archive(
                    [&](std::string_view bytes) {
                        if (!write(bytes)) {
                            throw PieceNotWritten{errno};
                        }
                    },
                    kTemplateWritePiece);
                document.body.Serialize(archive);
                archive.Flush();
                return true;
            } catch (const PieceNotWritten& failure) {
                errno = failure.code;
                return false;
            } catch (const CArchiveException& e) {
                archiveError = wxString::FromUTF8(e.what());
                return false;
            }
        },
        error);
    if (!written && !archiveError.empty() && error) {
        *error = archiveError;
    }
    return written;
}

StreamedWriteResult WriteTemplateFileAsMade(
    const wxString& path, int year, const std::function<bool(const GroupHandler&)>& makeGroups,
    wxString* error, const std::function<void(TemplateContent&)>& adjustBody, bool replaceExisting)
{
    TemplateContent body;
    BuildTemplateText(body, year, [](TemplatePart&) {});
    if (adjustBody) {
        adjustBody(body);
    }
    TemplateTree& text = body.templateText;

    struct PieceNotWritten {
        int code; // errno of the failed write, given back to the file writer
    };
    bool abandoned = false;
    bool existed = false;
    wxString archiveError;
    const auto produce = [&](const FileChunkWriter& write, const FilePatchWriter& patch) {
        CArchive archive(
            [&](std::string_view bytes) {
                if (!write(bytes)) {
                    throw PieceNotWritten{errno};
                }
            },
            kTemplateWritePiece);
        int failedWrite = 0;
        // Runs one storing step; false once any step has failed.
        const auto store = [&](auto&& step) {
            if (failedWrite != 0 || !archiveError.empty()) {
                return false;
            }
            try {
                step();
                return true;
            } catch (const PieceNotWritten& failure) {
                failedWrite = failure.code;
            } catch (const CArchiveException& e) {
                archiveError = wxString::FromUTF8(e.what());
            }
            return false;
        };

        // The bytes of TemplateContent::Serialize, the main text's groups taken as they come.
        std::uint64_t countAt = 0;
        store([&] {
            archive.WriteString(kTemplateVersion);
            body.pageSetup.Serialize(archive);
            text.format.Serialize(archive);
            archive.WriteInt32(text.parts.GetSize());
            text.parts.GetAt(0)->Serialize(archive);
            text.parts.GetAt(1)->format.Serialize(archive);
            countAt = archive.StoredSize();
            archive.WriteInt32(0); // the group count, written over at the end
        });
        std::int32_t groups = 0;
        const GroupHandler take = [&](std::unique_ptr<TemplateGroup> group) {
            group->nested.format.Clear();
            if (store([&] { group->Serialize(archive); })) {
                ++groups;
            }
        };
        if (!makeGroups(take)) {
            abandoned = true;
            return false;
        }
        const bool stored = store([&] {
            text.parts.GetAt(2)->Serialize(archive);
            body.interview.Serialize(archive);
            archive.Flush();
        });
        if (!stored) {
            errno = failedWrite;
            return false;
        }
        CArchive count;
        count.WriteInt32(groups);
        return patch(countAt, count.Bytes());
    };
    const bool written = replaceExisting ? WriteFileAtomically(path, produce, error)
                                         : WriteNewFileAtomically(path, produce, existed, error);
    if (written) {
        return StreamedWriteResult::Written;
    }
    if (abandoned) {
        return StreamedWriteResult::Abandoned;
    }
    if (existed) {
        return StreamedWriteResult::Exists;
    }
    if (!archiveError.empty() && error) {
        *error = archiveError;
    }
    return StreamedWriteResult::Failed;
}

} // namespace varek
