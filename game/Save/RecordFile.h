#pragma once
// A player record file named by a person (a front end's --save): read with care, and copied into the
// current data folder as its "Game-Save" so that a battle plays on the copy and never writes the file.
#include <filesystem>
#include <string>

class RecordFile {
public:
    // Reads the file into text. Empty when it worked, else what is wrong, naming the file: it is not a
    // regular file, larger than a save may be, empty, or cannot be read.
    static std::string Read(const std::filesystem::path& path, std::string& text);
    // Parses text (read from path) as a player record, the tables loaded, and writes it as "Game-Save" of
    // the current data folder. Empty when it worked, else what is wrong, naming the file.
    static std::string Install(const std::filesystem::path& path, const std::string& text);
};
