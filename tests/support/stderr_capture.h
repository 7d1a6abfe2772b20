// StderrCapture, what the process prints on its standard error while it lives.
#pragma once

// What the process prints on its standard error while an object of this kind lives: the
// toolkit's diagnostics go there and nowhere else.

#include <cstdio>
#include <string>

#include <unistd.h>

namespace varek::testing {

class StderrCapture {
public:
    StderrCapture()
    {
        std::fflush(stderr);
        file = std::tmpfile();
        saved = dup(STDERR_FILENO);
        if (file != nullptr && saved >= 0) {
            dup2(fileno(file), STDERR_FILENO);
        }
    }
    ~StderrCapture() { Stop(); }
    StderrCapture(const StderrCapture&) = delete;
    StderrCapture& operator=(const StderrCapture&) = delete;

    // Ends the capture, prints what was caught where it would have gone, and returns it.
    const std::string& Stop()
    {
        if (saved < 0) {
            return text;
        }
        std::fflush(stderr);
        dup2(saved, STDERR_FILENO);
        close(saved);
        saved = -1;
        if (file != nullptr) {
            std::rewind(file);
            char buffer[4096];
            size_t n = 0;
            while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
                text.append(buffer, n);
            }
            std::fclose(file);
            file = nullptr;
        }
        std::fputs(text.c_str(), stderr);
        return text;
    }

private:
    std::FILE* file = nullptr;
    int saved = -1;
    std::string text;
};

} // namespace varek::testing
