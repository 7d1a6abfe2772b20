// One run of the converter as the program starts it: a private work folder, the package
// unpacked into it, the document converted and written as a template beside it as it is
// made, and the outcome told.

#include "converter/converter_run.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <wx/filename.h>

#include "converter/conversion_notes.h"
#include "converter/conversion_result.h"
#include "converter/document_conversion.h"
#include "converter/header_footer_conversion.h"
#include "converter/package_parts.h"
#include "converter/progress.h"
#include "converter/template_skeleton.h"
#include "core/paragraph_view.h"
#include "core/template_model.h"
#include "platform/messages.h"
#include "platform/termination_cleanup.h"

namespace varek {

namespace {

// Holds an advisory lock on a folder while it lives; `held` tells whether it was had.
class FolderLock {
public:
    FolderLock(const wxString& folder, bool wait)
    {
        fd = open(folder.utf8_str().data(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd >= 0) {
            held = flock(fd, LOCK_EX | (wait ? 0 : LOCK_NB)) == 0;
        }
    }
    ~FolderLock()
    {
        if (fd >= 0) {
            close(fd); // the lock goes with the descriptor
        }
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    bool held = false;

private:
    int fd = -1;
};

// Removes the work folders below `root` that no live run holds: a run killed outright
// (SIGKILL, a power cut) cannot remove its own. A run holds a lock on its folder for its
// whole life, and the kernel lets go of it however the run ends. Where locks cannot be had
// (some network file systems) nothing is removed.
void RemoveAbandonedWorkFolders(const wxString& root)
{
    DIR* dir = opendir(root.utf8_str().data());
    if (!dir) {
        return;
    }
    std::vector<wxString> abandoned;
    while (const dirent* entry = readdir(dir)) {
        if (std::strncmp(entry->d_name, "run-", 4) != 0) {
            continue;
        }
        const wxString folder = root + "/" + wxString::FromUTF8(entry->d_name);
        struct stat info {};
        if (lstat(folder.utf8_str().data(), &info) != 0 || !S_ISDIR(info.st_mode)) {
            continue;
        }
        if (FolderLock(folder, false).held) {
            abandoned.push_back(folder);
        }
    }
    closedir(dir);
    // The caller holds the root's lock: no run makes its folder meanwhile, and one found free
    // stays free (a run locks its folder before it lets go of the root).
    for (const wxString& folder : abandoned) {
        wxFileName::Rmdir(folder, wxPATH_RMDIR_RECURSIVE);
    }
}

// A private folder made fresh for one run and removed with what it holds at the end.
class WorkFolder {
public:
    explicit WorkFolder(const wxString& root)
    {
        if (!wxFileName::DirExists(root) && !wxFileName::Mkdir(root, 0700, wxPATH_MKDIR_FULL)) {
            error = errno;
            return;
        }
        // The root's lock keeps a run that is clearing away abandoned folders from taking a
        // folder just made and not yet locked for one.
        const FolderLock rootLock(root, true);
        if (rootLock.held) {
            RemoveAbandonedWorkFolders(root);
        }
        std::string pattern = (root + "/run-XXXXXX").utf8_str().data();
        if (mkdtemp(pattern.data())) {
            path = wxString::FromUTF8(pattern) + "/";
            lock = std::make_unique<FolderLock>(path, false);
            // A signal that ends the program mid-run removes the folder too.
            removal = std::make_unique<RemovalOnTermination>(pattern, true);
        } else {
            error = errno;
        }
    }
    ~WorkFolder()
    {
        if (!path.empty()) {
            wxFileName::Rmdir(path, wxPATH_RMDIR_RECURSIVE);
        }
        removal.reset();
        lock.reset();
    }
    WorkFolder(const WorkFolder&) = delete;
    WorkFolder& operator=(const WorkFolder&) = delete;

    wxString path; // empty when the folder could not be made
    int error = 0; // why it could not

private:
    std::unique_ptr<FolderLock> lock;
    std::unique_ptr<RemovalOnTermination> removal;
};

// While the package's parts are read, their messages name the file the user gave: the parts
// themselves sit in the private work folder, which means nothing to the user.
class NamingSink : public MessageSink {
public:
    explicit NamingSink(const wxString& file) : file(file), previous(SetMessageSink(this)) {}
    ~NamingSink() override { SetMessageSink(previous); }
    NamingSink(const NamingSink&) = delete;
    NamingSink& operator=(const NamingSink&) = delete;

    void Message(const wxString& text, MessageKind kind) override
    {
        Forward([&] { ShowMessage(text.Contains(file) ? text : text + ": " + file, kind); });
    }
    Answer Ask(const wxString& text, QuestionButtons buttons) override
    {
        Answer answer = Answer::Cancel;
        Forward([&] { answer = AskQuestion(text, buttons); });
        return answer;
    }

private:
    template <class F> void Forward(F&& call)
    {
        SetMessageSink(previous);
        call();
        SetMessageSink(this);
    }

    wxString file;
    MessageSink* previous;
};

// Which part was taken where the package offers more than one for the same place: parts
// named twice (`repeated`: the entries left out), and more than one main part.
wxString PackageNotes(const PackageParts& parts, const std::vector<wxString>& repeated,
                      const wxString& inputPath)
{
    wxString notes;
    std::set<wxString> told;
    for (const wxString& name : repeated) {
        if (told.insert(name.Lower()).second) {
            notes += (notes.empty() ? "" : "\n") + inputPath + " holds more than one part named " +
                     name + ": the first of them was read, the others were left out.";
        }
    }
    if (!parts.otherDocuments.empty()) {
        wxString others;
        for (const wxString& other : parts.otherDocuments) {
            others += (others.empty() ? "" : ", ") + other;
        }
        notes += (notes.empty() ? "" : "\n") + inputPath +
                 " names more than one main part: " + parts.document +
                 ", the first, was converted; " + others +
                 (parts.otherDocuments.size() == 1 ? " was" : " were") + " left out.";
    }
    return notes;
}

// A template the user may have edited since it was made is never lost to a run that was not
// told to replace it.
void TellTemplateExists(const wxString& output, const wxString& inputPath)
{
    ShowMessage("The template " + output + " exists already and was left as it is; " +
                    "docx2kvr --replace " + inputPath + " replaces it.",
                MessageKind::Error);
}

// What became of the conversion told to the user: a damaged document, nothing to import, a
// template that would replace its document or could not be written are failures (1); a
// written template is told with what it lacks (0).
int TellConversionOutcome(const ConversionResult& result, const wxString& inputPath,
                          const wxString& output, bool overInput, StreamedWriteResult written,
                          const wxString& error, const wxString& packageNotes)
{
    if (result.documentDamaged) {
        // The text after the fault is lost: that is a failure, never a silent success, and no
        // template is written.
        ShowMessage(wxString::Format("The document text of %s is damaged (%s, line %d: %s); no "
                                     "template was written.",
                                     inputPath,
                                     result.package ? result.package->document
                                                    : wxString("word/document.xml"),
                                     result.documentFaultLine, result.documentFault),
                    MessageKind::Error);
        return 1;
    }
    const LeftOut& left = result.leftOut;
    if (result.groupsHandedOver == 0) {
        // A document part that could not be opened has already said so.
        if (result.documentOpened && left.Any()) {
            ShowMessage(inputPath + " holds only " + left.Describe() + ", which " +
                            (left.Count() == 1 ? "was" : "were") + " not imported.",
                        MessageKind::Error);
        } else if (result.documentOpened) {
            ShowMessage("Nothing to import from " + inputPath, MessageKind::Error);
        }
        return 1;
    }
    if (overInput) {
        ShowMessage("Cannot write the template " + output +
                        ": it would replace the document being converted.",
                    MessageKind::Error);
        return 1;
    }
    if (written == StreamedWriteResult::Exists) {
        TellTemplateExists(output, inputPath);
        return 1;
    }
    if (written != StreamedWriteResult::Written) {
        // The writer's own text names the file and the cause; a bare archive fault does not.
        ShowMessage(error.StartsWith("Cannot ") ? error
                    : error.empty()             ? "Cannot write " + output
                                                : "Cannot write " + output + ": " + error,
                    MessageKind::Error);
        return 1;
    }
    // The template was written, but the user must know what it lacks and what it reads
    // otherwise than the document.
    wxString notes = ClosingNotes(result, inputPath);
    if (!packageNotes.empty()) {
        notes = notes.empty() ? packageNotes : packageNotes + "\n" + notes;
    }
    if (!notes.empty()) {
        ShowMessage(notes, MessageKind::Warning);
    }
    return 0;
}

// Whether a header or footer shows any text besides page numbers.
bool ShowsText(const ConvertedHeaders& headers)
{
    const auto any = [](const HeaderFooterTexts& texts) {
        for (wxString text : texts) {
            text.Replace("{page number}", "");
            text.Replace("{\\}", "");
            if (!text.Trim().Trim(false).empty()) {
                return true;
            }
        }
        return false;
    };
    return (headers.hasHeader && any(headers.header)) || (headers.hasFooter && any(headers.footer));
}

// The group of a template whose body is empty: one empty paragraph, where the user types.
std::unique_ptr<TemplateGroup> EmptyGroup()
{
    auto group = std::make_unique<TemplateGroup>();
    ParagraphEdit(group->format).SetIncludedValue(1);
    ParagraphEdit(*group->items.AddNew()).SetIncludedValue(1);
    return group;
}

// Keeps the messages of a second reading of a document to itself: the first told them.
class QuietSink : public MessageSink {
public:
    QuietSink() : previous(SetMessageSink(this)) {}
    ~QuietSink() override { SetMessageSink(previous); }
    QuietSink(const QuietSink&) = delete;
    QuietSink& operator=(const QuietSink&) = delete;

    void Message(const wxString&, MessageKind) override {}
    Answer Ask(const wxString&, QuestionButtons) override { return Answer::Cancel; }

private:
    MessageSink* previous;
};

// Converts the document unpacked in `folder` into `result` and writes its template to
// `output` as it is made (nothing is written where `output` is empty). A document whose text
// stands only in its header and footer (a letterhead) gives a template with an empty body.
// `readAgain` is set, and nothing written, where the reading found assignments it kept as text
// that the document's commands read (ResolveAssignments): the header, written first, and the
// text before the commands that read them may hold them, so the document is read again with
// what this reading found.
StreamedWriteResult ConvertAndWrite(const wxString& inputPath, const wxString& folder,
                                    const wxString& output, int year, bool replaceExisting,
                                    ConversionResult& result, wxString& error, bool& readAgain)
{
    // The header and footer go into the page set-up, which is written before the body.
    // Made in place: the texts are not copied (a header may be one paragraph as long as a book).
    ConvertedHeaders headers = [&] {
        NamingSink naming(inputPath);
        return ConvertHeadersAndFooters(folder, result);
    }();
    const bool letterhead = ShowsText(headers);
    bool converted = false;
    // Converts the document, handing each group over as soon as it is finished; true when
    // there was anything to import.
    const auto convert = [&](const GroupHandler& take) {
        converted = true;
        NamingSink naming(inputPath);
        ConvertDocument(result, folder, take);
        // A damaged document is never written: what it held after the fault would be missing.
        if (result.documentDamaged || !result.documentOpened) {
            return false;
        }
        BraceAssignments& assignments = result.textBraces.assignments;
        if (!assignments.read && ResolveAssignments(assignments)) {
            readAgain = true;
            return false;
        }
        if (result.groupsHandedOver == 0 && letterhead) {
            take(EmptyGroup());
            ++result.groupsHandedOver;
        }
        if (result.groupsHandedOver == 0) {
            return false;
        }
        SetProgressPosition(1000);
        return true;
    };
    // The groups go into the file as they are made: the converted document is never held
    // whole.
    StreamedWriteResult written = StreamedWriteResult::Abandoned;
    if (!output.empty()) {
        written = WriteTemplateFileAsMade(
            output, year, convert, &error,
            [&headers](TemplateContent& body) { ApplyHeadersAndFooters(headers, body); },
            replaceExisting);
    }
    if (!converted) {
        // No file could be begun: the document is read all the same, so that its own faults
        // and an empty document are told as they would be otherwise.
        convert([](std::unique_ptr<TemplateGroup>) {});
    }
    return written;
}

} // namespace

wxString DefaultWorkRoot()
{
    wxString dataHome;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/') {
        dataHome = wxString::FromUTF8(xdg);
    } else if (const char* home = std::getenv("HOME"); home && home[0] == '/') {
        dataHome = wxString::FromUTF8(home) + "/.local/share";
    } else {
        dataHome = wxFileName::GetTempDir();
    }
    return dataHome + "/varekdocs/docx2kvr";
}

wxString TemplatePathFor(const wxString& inputPath)
{
    wxFileName name(inputPath);
    if (name.GetName().empty() || !name.HasExt()) {
        return inputPath + ".kvr";
    }
    name.SetExt("kvr");
    return name.GetFullPath();
}

int RunConverter(const wxString& inputPath, const ConverterRunOptions& options)
{
    if (inputPath.empty()) {
        ShowMessage("No document was given to convert.", MessageKind::Error);
        return 1;
    }
    const wxString output = TemplatePathFor(inputPath);
    wxFileName in(inputPath), out(output);
    in.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE);
    out.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE);
    const bool overInput = in.GetFullPath() == out.GetFullPath();
    // A template the user may have edited since it was made is never lost to a second run:
    // it is replaced only when the caller asked first. A link in its place counts too, even
    // one that leads nowhere. Looked at here so that no work is done for nothing; the final
    // move looks again, in the same step as it moves.
    struct stat existing {};
    if (!overInput && !options.replaceExisting && wxFileName::Exists(inputPath) &&
        lstat(output.utf8_str().data(), &existing) == 0) {
        TellTemplateExists(output, inputPath);
        return 1;
    }
    const wxString workRoot = options.workRoot.empty() ? DefaultWorkRoot() : options.workRoot;
    WorkFolder work(workRoot);
    if (work.path.empty()) {
        ShowMessage("Cannot make a work folder in " + workRoot + ": " +
                        wxString::FromUTF8(std::strerror(work.error)),
                    MessageKind::Error);
        return 1;
    }
    UnzipFailure unzipFailure;
    std::vector<wxString> repeated;
    if (!UnzipPackage(inputPath, work.path, options.limits, &unzipFailure, &repeated)) {
        ShowMessage(DescribeUnzipFailure(unzipFailure, inputPath, options.limits),
                    MessageKind::Error);
        return 1;
    }

    if (options.onConversionStart) {
        options.onConversionStart(inputPath);
    }

    // Not movable: a second reading gets a result of its own.
    auto result = std::make_unique<ConversionResult>();
    wxString packageNotes;
    wxString error;
    StreamedWriteResult written = StreamedWriteResult::Abandoned;
    try {
        // The parts are found as the package names them; without its document there is
        // nothing to convert, and the user is told which part is missing.
        const PackageParts& parts = PackagePartsOf(*result, work.path);
        const wxString missing = DescribeMissingMainPart(parts, inputPath);
        if (!missing.empty()) {
            ShowMessage(missing, MessageKind::Error);
            return 1;
        }
        // A part is bounded by what it is read as, whatever its name: an XML part held under
        // a picture's name is still read whole as XML.
        for (const wxString& part : parts.readAsXml) {
            struct stat info {};
            if (stat(parts.PathOf(part).utf8_str().data(), &info) == 0 &&
                static_cast<std::uint64_t>(info.st_size) > options.limits.maxXmlEntryBytes) {
                UnzipFailure tooLarge;
                tooLarge.kind = UnzipFailure::Kind::PartTooLarge;
                tooLarge.part = part;
                ShowMessage(DescribeUnzipFailure(tooLarge, inputPath, options.limits),
                            MessageKind::Error);
                return 1;
            }
        }
        packageNotes = PackageNotes(parts, repeated, inputPath);
        const auto convert = [&](ConversionResult& into, bool& readAgain) {
            return ConvertAndWrite(inputPath, work.path, overInput ? wxString() : output,
                                   options.year ? options.year : CurrentYear(),
                                   options.replaceExisting, into, error, readAgain);
        };
        bool readAgain = false;
        written = convert(*result, readAgain);
        if (readAgain) {
            // Read once more, knowing what the commands of the whole document read; that
            // reading keeps nothing its commands read as text, and needs no other.
            auto again = std::make_unique<ConversionResult>();
            again->package = result->package;
            again->textBraces.assignments.read = std::move(result->textBraces.assignments.read);
            result = std::move(again);
            ResetProgressCounters();
            error.clear();
            QuietSink quiet;
            written = convert(*result, readAgain);
        }
    } catch (const DocxPartTooLarge& refused) {
        // Going on without the part would drop what it holds; the template begun is removed
        // as the writer unwinds.
        const wxString part =
            refused.path.StartsWith(work.path) ? refused.path.Mid(work.path.size()) : refused.path;
        ShowMessage(wxString::Format("%s cannot be converted: reading its part %s would take "
                                     "more than the %llu MB of memory a document's parts may "
                                     "take.",
                                     inputPath, part,
                                     static_cast<unsigned long long>(kDocxTreeMemory >> 20)),
                    MessageKind::Error);
        return 1;
    }
    return TellConversionOutcome(*result, inputPath, output, overInput, written, error,
                                 packageNotes);
}

} // namespace varek
