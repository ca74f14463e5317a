#pragma once

#include <filesystem>
#include <string>

namespace game {

// Looks at the save kept in a data folder without changing anything there: the store file is
// copied aside and the copy is opened, so neither the file nor its write-ahead log is touched. It
// takes no lock, so it works beside a game running on the folder (a copy taken while that game
// saves is taken again).
class SaveInspector {
public:
    struct Report {
        // 0 when the save could be read; 1 when there is none or it cannot be read.
        int exitCode = 1;
        // What goes to standard output: the record as JSON, or the verdict line.
        std::string output;
        // Why the save could not be read, one line; empty when it could.
        std::string error;
    };

    // The stored record as indented JSON.
    static Report Dump(const std::filesystem::path& _dataDirectory);
    // One line saying the save loads.
    static Report Verify(const std::filesystem::path& _dataDirectory);
};

}  // namespace game
