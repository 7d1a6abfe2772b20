// The fuzz targets' shared set-up, texts from bytes and scratch files.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include <wx/string.h>

namespace varek::fuzz {

// Sets up what every program of the system sets up first (the UTF-8 character type, wxBase)
// and sends messages of headless code nowhere. Called once, from LLVMFuzzerInitialize.
void Initialize();

// The input as text: UTF-8 when it is valid UTF-8, else one character per byte, so that
// every input reaches the code under test.
wxString Text(std::string_view bytes);

// A file of this process's own in a scratch folder (on a memory file system when there is
// one), holding `bytes`; the same path at every call. For readers that read only files.
wxString ScratchFile(std::string_view bytes);

// A finding that is no crash: libFuzzer reports the input that led here.
[[noreturn]] void Fail(const char* what);

} // namespace varek::fuzz

// The libFuzzer entry points every target defines.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
