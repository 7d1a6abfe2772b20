// The main frame's direct-access state (page paragraphs clickable in the Design tab) as the
// interpreter pauses and restores it.
#pragma once

namespace varek {

// The main frame's current direct-access state: On while the Design tab lets the page's
// paragraphs be clicked open, Off otherwise. Whoever expands a value for itself saves it, sets
// it Off and restores it afterwards.
enum class DirectAccessState : int {
    Off = 0,
    On = 1,
};

// The main frame's direct-access switches as the interpreter reads them. The defaults: Off,
// and nothing kept.
class DirectAccessFlags {
public:
    virtual ~DirectAccessFlags() = default;
    virtual DirectAccessState GetDirectAccessState() const { return DirectAccessState::Off; }
    virtual void SetDirectAccessState(DirectAccessState /*state*/) {}
    // Direct access to text: clause blocks show the hand cursor.
    virtual bool GetDirectTextAccess() const { return false; }
};

} // namespace varek
