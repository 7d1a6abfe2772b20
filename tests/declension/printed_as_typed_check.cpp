// Every test of this binary fails where a declined value's form changed more than the endings
// of the words typed (tests/support/printed_as_typed_check.h).
#include "tests/support/printed_as_typed_check.h"

namespace {

[[maybe_unused]] ::testing::Environment* const kCheck =
    ::testing::AddGlobalTestEnvironment(new PrintedAsTypedCheck);

} // namespace
