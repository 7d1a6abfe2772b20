// ShowMessage and AskQuestion, the kinds of message and answer, and the sink that shows them
// (a window in the program, a recording in tests).
#pragma once

#include <deque>
#include <vector>

#include <wx/string.h>

namespace varek {

enum class MessageKind { Info, Warning, Error };
// ReplaceCancel: OK reads "Replace" (answered Ok).
enum class QuestionButtons { YesNo, YesNoCancel, OkCancel, ReplaceCancel };
enum class Answer { Yes, No, Cancel, Ok };

// Where messages and questions of headless code go. The GUI installs a sink that shows
// message boxes; tests install a RecordingMessageSink.
class MessageSink {
public:
    virtual ~MessageSink() = default;
    virtual void Message(const wxString& text, MessageKind kind) = 0;
    virtual Answer Ask(const wxString& text, QuestionButtons buttons) = 0;
};

// Installs `sink` (borrowed; nullptr restores the default, which writes to stderr and
// answers every question with No or Cancel) and returns the previous one.
MessageSink* SetMessageSink(MessageSink* sink);

void ShowMessage(const wxString& text, MessageKind kind = MessageKind::Info);
Answer AskQuestion(const wxString& text, QuestionButtons buttons = QuestionButtons::YesNo);

// Records every message and answers questions from a script (Yes when the script is empty).
// Installs itself for its lifetime.
class RecordingMessageSink : public MessageSink {
public:
    RecordingMessageSink();
    ~RecordingMessageSink() override;
    RecordingMessageSink(const RecordingMessageSink&) = delete;
    RecordingMessageSink& operator=(const RecordingMessageSink&) = delete;

    void Message(const wxString& text, MessageKind kind) override;
    Answer Ask(const wxString& text, QuestionButtons buttons) override;

    std::vector<wxString> messages;  // in order
    std::vector<wxString> questions; // in order
    std::deque<Answer> answers;      // taken from the front

private:
    MessageSink* previous;
};

} // namespace varek
