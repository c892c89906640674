/*
 * Loads a player record from a chosen file and makes it the current save. Both functions report
 * through their return value: an empty string is success, anything else is a message that begins
 * with the quoted path. Install takes the text itself and uses the path only for those messages.
 */
#include "Save/RecordFile.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "Save/GameRuntimeData.h"
#include "engine/io/SaveFile.h"

std::string RecordFile::Read(const std::filesystem::path& path, std::string& text) {
    std::string name(1, '\'');
    name += path.string();
    name += '\'';
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return name + " is not a readable file";
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) return name + " cannot be read";
    // Checked before reading, so an oversized file is never pulled into memory.
    if (size > eng::SaveFile::MaxBytes) return name + " is too large for a player record";
    if (size == 0) return name + " is empty, not a player record";
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    if (!in) return name + " cannot be read";
    text = out.str();
    // Checked again on the text itself, because the file can change after its size was taken.
    if (text.empty()) return name + " is empty, not a player record";
    return {};
}

std::string RecordFile::Install(const std::filesystem::path& path, const std::string& text) {
    std::string name(1, '\'');
    name += path.string();
    name += '\'';
    std::string error;
    // Parsed before anything is written, so a text that does not load leaves the existing save
    // untouched. What gets stored is the parsed record written out again, not the original text.
    auto record = GameRuntimeData::LoadFromJson(text, &error);
    if (!record) return name + " cannot be used: " + error;
    // Landed before anything reads the copy back.
    if (!eng::SaveFile::WriteText(GameRuntimeData::SaveId, record->ToText()) || !eng::SaveFile::Flush())
        return name + " cannot be copied";
    // Reached only after both the write and the flush succeeded; on a failure the record in memory
    // is not cleared.
    GameRuntimeData::Clear();
    return {};
}
