// The default message door (standard error), and the one installed at start-up.
#include "core/services.h"

#include <cstdio>

#include "core/services_adapters.h"

namespace varek {

namespace {

ServicesMessageSink g_servicesSink;
// The message sink that was set when messages were installed over the defaults.
MessageSink* g_sinkBeforeServices = nullptr;

void WriteToStderr(const wxString& text)
{
    std::fprintf(stderr, "%s\n", text.utf8_str().data());
}

} // namespace

void UserMessages::Message(const wxString& text, MessageKind kind)
{
    if (g_sinkBeforeServices != nullptr) {
        g_sinkBeforeServices->Message(text, kind);
        return;
    }
    WriteToStderr(text);
}

Answer UserMessages::Ask(const wxString& text, QuestionButtons buttons)
{
    if (g_sinkBeforeServices != nullptr) {
        return g_sinkBeforeServices->Ask(text, buttons);
    }
    WriteToStderr(text);
    return buttons == QuestionButtons::YesNo ? Answer::No : Answer::Cancel;
}

template <> UserMessages* InstallService<UserMessages>(UserMessages* door)
{
    UserMessages* previous = ServiceSlot<UserMessages>::Install(door);
    if (door != nullptr && previous == nullptr) {
        g_sinkBeforeServices = SetMessageSink(&g_servicesSink);
    } else if (door == nullptr && previous != nullptr) {
        SetMessageSink(g_sinkBeforeServices);
        g_sinkBeforeServices = nullptr;
    }
    return previous;
}

UserMessages& GetMessages()
{
    return InstalledOrDefault<UserMessages>();
}

} // namespace varek
