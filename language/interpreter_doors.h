// InterpreterDoors, everything the interpreter reads from around it, one door per concern.
#pragma once

#include <type_traits>

#include "language/assembled_document.h"
#include "language/direct_access.h"
#include "language/field_declension.h"
#include "language/register_reports.h"
#include "language/rendered_paragraph.h"
#include "language/user_formats.h"

namespace varek {

// Everything the interpreter reads from the world around it, one small door per concern: the
// document being assembled, the paragraph being rendered, the user's formats, the main frame's
// direct-access switches, the register reports and the declension. The document's renderer
// implements them all; a test's fake implements the doors it needs, and every other door
// gives its defaults.
struct InterpreterDoors {
    AssembledDocument& document;
    RenderedParagraph& paragraph;
    UserFormats& formats;
    DirectAccessFlags& directAccess;
    RegisterReports& registers;
    FieldDeclension& declension;

    // Each door `host` (borrowed; null for none) implements, the defaults for the others.
    template <class Host>
    explicit InterpreterDoors(Host* host)
        : document(DoorOf<AssembledDocument>(host)), paragraph(DoorOf<RenderedParagraph>(host)),
          formats(DoorOf<UserFormats>(host)), directAccess(DoorOf<DirectAccessFlags>(host)),
          registers(DoorOf<RegisterReports>(host)), declension(DoorOf<FieldDeclension>(host))
    {
        static_assert(std::is_base_of_v<AssembledDocument, Host> ||
                          std::is_base_of_v<RenderedParagraph, Host> ||
                          std::is_base_of_v<UserFormats, Host> ||
                          std::is_base_of_v<DirectAccessFlags, Host> ||
                          std::is_base_of_v<RegisterReports, Host> ||
                          std::is_base_of_v<FieldDeclension, Host>,
                      "a host implements at least one of the interpreter's doors");
    }

private:
    // The defaults hold no state, so one of each serves every interpreter.
    template <class Door> static Door& DefaultDoor()
    {
        static Door door;
        return door;
    }
    template <class Door, class Host> static Door& DoorOf(Host* host)
    {
        if constexpr (std::is_base_of_v<Door, Host>) {
            if (host != nullptr) {
                return *static_cast<Door*>(host);
            }
        }
        return DefaultDoor<Door>();
    }
};

} // namespace varek
