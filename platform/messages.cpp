// Messages and questions to the user through the installed sink (standard error when none),
// and the sink that records them for tests.
#include "platform/messages.h"

#include <cstdio>

namespace varek {

namespace {

class StderrSink : public MessageSink {
public:
    void Message(const wxString& text, MessageKind) override
    {
        std::fprintf(stderr, "%s\n", text.utf8_str().data());
    }
    Answer Ask(const wxString& text, QuestionButtons buttons) override
    {
        std::fprintf(stderr, "%s\n", text.utf8_str().data());
        return buttons == QuestionButtons::YesNo ? Answer::No : Answer::Cancel;
    }
};

StderrSink g_stderrSink;
MessageSink* g_sink = &g_stderrSink;

} // namespace

MessageSink* SetMessageSink(MessageSink* sink)
{
    MessageSink* old = g_sink == &g_stderrSink ? nullptr : g_sink;
    g_sink = sink ? sink : &g_stderrSink;
    return old;
}

void ShowMessage(const wxString& text, MessageKind kind)
{
    g_sink->Message(text, kind);
}

Answer AskQuestion(const wxString& text, QuestionButtons buttons)
{
    return g_sink->Ask(text, buttons);
}

RecordingMessageSink::RecordingMessageSink() : previous(SetMessageSink(this)) {}

RecordingMessageSink::~RecordingMessageSink()
{
    SetMessageSink(previous);
}

void RecordingMessageSink::Message(const wxString& text, MessageKind)
{
    messages.push_back(text);
}

Answer RecordingMessageSink::Ask(const wxString& text, QuestionButtons)
{
    questions.push_back(text);
    if (answers.empty()) {
        return Answer::Yes;
    }
    Answer a = answers.front();
    answers.pop_front();
    return a;
}

} // namespace varek
