#pragma once
// A file of lines in the data folder that lines are appended to, such as an events log a tester reads. It never
// grows past its limit: a line that would pass it first rotates the file to one older file (the name plus ".1",
// replacing the one before), so the two together stay under twice the limit. A line is written whole or not at
// all: a short write (a full disk) is cut off again, and a tail torn by a crash is cut before the next line. The
// name is never followed as a link, and anything but a regular file there is refused.
#include <cstddef>
#include <string>
#include <string_view>

namespace Engine {

class DataFolder;

class CappedLineFile {
public:
    /// `name` lies directly in the data folder.
    CappedLineFile(DataFolder& folder, std::string name, size_t limitBytes);

    /// Appends `line` (which holds no line end) and a line end; false with the reason in `error` when nothing
    /// was written.
    bool Append(std::string_view line, std::string* error = nullptr);

    const std::string& Name() const { return name; }
    /// The older file the current one is rotated to.
    std::string OlderName() const { return name + ".1"; }
    size_t Limit() const { return limit; }

private:
    DataFolder& folder;
    std::string name;
    size_t limit;
};

}  // namespace Engine
