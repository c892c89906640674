/*
 * Loads the sprite, sound and font catalogues from JSON on first use and answers lookups from
 * memory. A public Find takes the lock and goes through Lookup to Load, which reads the files of
 * its kind once and hands their entries to that kind's reader. Readers throw EntryError for a bad
 * entry; Load logs it, counts it and moves on. Reload empties all this state, so the next lookup
 * reads the files again.
 */
#include "engine/res/Catalogues.h"
#include "engine/ui/Texture2D.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/io/Resources.h"
#include "engine/log/Log.h"

namespace eng {
namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// One kind's loaded state. A default-constructed one counts as not loaded, which is what Reload
// relies on.
template <class Entry>
struct Catalogue {
    bool Loaded = false;
    int Errors = 0;
    std::map<std::string, Entry> Entries;
    std::map<std::string, std::string> SourceOf;  // path -> file that defined it
};

// Guards the catalogues and the set of logged paths. Load and Lookup do not lock, so their callers
// must hold it.
std::recursive_mutex gMutex;
Catalogue<SpriteInfo> gSprites;
Catalogue<SoundClipInfo> gSounds;
Catalogue<FontInfo> gFonts;
std::set<std::string> gMissingSpritesLogged;

// Thrown by the entry readers; the message says what is wrong with the entry.
struct EntryError {
    std::string Message;
};

// An optional key may be absent, but one that is present with the wrong type is still an error.
float ReadNumber(const json& entry, const char* key, bool required, float fallback) {
    auto it = entry.find(key);
    if (it == entry.end()) {
        if (required) throw EntryError{std::string("missing \"") + key + "\""};
        return fallback;
    }
    if (!it->is_number()) throw EntryError{std::string("\"") + key + "\" is not a number"};
    return it->get<float>();
}

Color ReadColor(const json& entry, const char* key, Color fallback) {
    auto it = entry.find(key);
    if (it == entry.end()) return fallback;
    if (!it->is_string()) throw EntryError{std::string("\"") + key + "\" is not a colour text"};
    auto color = Color::FromHex(it->get<std::string>());
    if (!color) throw EntryError{std::string("\"") + key + "\" is not \"#RRGGBB\" or \"#RRGGBBAA\""};
    return *color;
}

SpriteInfo ReadSprite(const std::string& path, const json& entry) {
    SpriteInfo info;
    info.Path = path;
    auto size = entry.find("Size");
    if (size == entry.end()) throw EntryError{"missing \"Size\""};
    if (!size->is_array() || size->size() != 2 || !(*size)[0].is_number() || !(*size)[1].is_number())
        throw EntryError{"\"Size\" is not [width, height]"};
    info.Width = (*size)[0].get<float>();
    info.Height = (*size)[1].get<float>();
    if (!(info.Width > 0) || !(info.Height > 0)) throw EntryError{"\"Size\" must be above 0"};
    if (info.Width > Texture2D::MaxSide || info.Height > Texture2D::MaxSide)
        throw EntryError{"\"Size\" is above " + std::to_string(Texture2D::MaxSide) + " pixels a side"};
    info.Tint = ReadColor(entry, "Color", Color::White());
    if (auto shape = entry.find("Shape"); shape != entry.end()) {
        // A value that is not a text takes the same error path as an unknown outline name.
        auto parsed = shape->is_string() ? ParseShape(shape->get<std::string>()) : std::nullopt;
        if (!parsed) throw EntryError{"\"Shape\" is not one of the placeholder outlines"};
        info.Outline = *parsed;
    }
    return info;
}

SoundClipInfo ReadSound(const std::string& path, const json& entry) {
    SoundClipInfo info;
    info.Path = path;
    info.Length = ReadNumber(entry, "Length", true, 0);
    if (!(info.Length >= 0)) throw EntryError{"\"Length\" must be 0 or more"};
    return info;
}

FontInfo ReadFont(const std::string& path, const json& entry) {
    FontInfo info;
    info.Path = path;
    if (auto face = entry.find("Face"); face != entry.end()) {
        if (!face->is_string()) throw EntryError{"\"Face\" is not a text"};
        info.Face = face->get<std::string>();
    }
    info.OutlineWidth = ReadNumber(entry, "OutlineWidth", false, 0);
    if (!(info.OutlineWidth >= 0 && info.OutlineWidth <= 1)) throw EntryError{"\"OutlineWidth\" must be in [0, 1]"};
    info.OutlineColor = ReadColor(entry, "OutlineColor", Color::Black());
    return info;
}

std::vector<fs::path> CatalogueFiles(const std::string& kind) {
    std::vector<fs::path> files;
    fs::path dir = Resources::Root() / "Catalogues" / kind;
    std::error_code ec;
    // A kind without a directory has no files; that is not an error.
    if (!fs::is_directory(dir, ec)) return files;
    for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (it->is_regular_file(ec) && it->path().extension() == ".json") files.push_back(it->path());
    }
    // Directory iteration has no set order. Since the first definition of a path wins, sorting
    // makes the winner the same on each run.
    std::sort(files.begin(), files.end());
    return files;
}

template <class Entry>
void Load(Catalogue<Entry>& catalogue, const std::string& kind,
          const std::function<Entry(const std::string&, const json&)>& read) {
    if (catalogue.Loaded) return;
    // Set before reading, so files with errors are read and logged once, not at each lookup, until
    // Reload.
    catalogue.Loaded = true;
    fs::path root = Resources::Root();
    for (const auto& file : CatalogueFiles(kind)) {
        // Relative to the resource root with forward slashes, so messages read the same on each
        // platform.
        std::string name = file.lexically_relative(root).generic_string();
        auto fail = [&](const std::string& what) {
            Log::Error("catalogue \"" + name + "\": " + what);
            ++catalogue.Errors;
        };
        json doc;
        try {
            doc = Json::ReadFile(file);
        } catch (const BrokenFile& e) {
            fail("malformed JSON: " + e.Reason());
            continue;
        }
        if (!doc.is_object()) {
            fail("must be an object from resource path to entry");
            continue;
        }
        for (const auto& [path, entry] : doc.items()) {
            if (auto known = catalogue.SourceOf.find(path); known != catalogue.SourceOf.end()) {
                fail("entry " + Json::Quote(path) + " is already defined in \"" + known->second + "\"; kept that one");
                continue;
            }
            try {
                if (!entry.is_object()) throw EntryError{"entry is not an object"};
                catalogue.Entries.emplace(path, read(path, entry));
                // Reached only after the reader succeeded: a broken entry does not claim its path,
                // so a later file can still define it without a duplicate error.
                catalogue.SourceOf.emplace(path, name);
            } catch (const EntryError& e) {
                fail("entry " + Json::Quote(path) + ": " + e.Message);
            } catch (const json::exception& e) {
                // An error thrown by the JSON library itself is also held to this one entry.
                fail("entry " + Json::Quote(path) + ": " + Json::Describe(e));
            }
        }
    }
}

template <class Entry>
std::optional<Entry> Lookup(Catalogue<Entry>& catalogue, const std::string& kind,
                            const std::function<Entry(const std::string&, const json&)>& read,
                            const std::string& path) {
    Load(catalogue, kind, read);
    auto it = catalogue.Entries.find(path);
    if (it == catalogue.Entries.end()) return std::nullopt;
    // A copy, so the result outlives a Reload that empties the map.
    return it->second;
}

}  // namespace

std::optional<SpriteInfo> Sprites::Find(const std::string& path) {
    std::lock_guard<std::recursive_mutex> lock(gMutex);
    return Lookup<SpriteInfo>(gSprites, "Sprites", ReadSprite, path);
}

SpriteInfo Sprites::Get(const std::string& path) {
    if (auto found = Find(path)) return *found;
    {
        // Find has already released its own lock; this one covers the set of logged paths.
        std::lock_guard<std::recursive_mutex> lock(gMutex);
        // insert reports true only for a path not yet in the set, which gives one warning per path
        // until Reload.
        if (gMissingSpritesLogged.insert(path).second)
            Log::Warning("sprite \"" + path + "\" is not in the catalogue; drawn as a placeholder");
    }
    SpriteInfo info;
    // The path asked for is kept, so SpriteRenderer::HasSprite is true for a placeholder with a
    // non-empty path.
    info.Path = path;
    info.Width = PlaceholderWidth;
    info.Height = PlaceholderHeight;
    info.Tint = Color{1.0f, 0.0f, 1.0f, 1.0f};
    info.Placeholder = true;
    return info;
}

std::optional<SoundClipInfo> SoundClips::Find(const std::string& path) {
    std::lock_guard<std::recursive_mutex> lock(gMutex);
    return Lookup<SoundClipInfo>(gSounds, "Sounds", ReadSound, path);
}

std::optional<FontInfo> Fonts::Find(const std::string& path) {
    std::lock_guard<std::recursive_mutex> lock(gMutex);
    auto found = Lookup<FontInfo>(gFonts, "Fonts", ReadFont, path);
    // Unlike a missing sprite, a missing font is logged on each call.
    if (!found) Log::Error("font \"" + path + "\" is not in the catalogue");
    return found;
}

void Catalogues::Reload() {
    std::lock_guard<std::recursive_mutex> lock(gMutex);
    // Fresh values also clear Loaded and Errors, so the next lookup reads again and errors are
    // counted from 0.
    gSprites = {};
    gSounds = {};
    gFonts = {};
    // Paths still missing after the reload are warned about again.
    gMissingSpritesLogged.clear();
}

int Catalogues::ErrorCount() {
    std::lock_guard<std::recursive_mutex> lock(gMutex);
    // All three are loaded first; a kind not looked up yet would otherwise count 0 errors.
    Load<SpriteInfo>(gSprites, "Sprites", ReadSprite);
    Load<SoundClipInfo>(gSounds, "Sounds", ReadSound);
    Load<FontInfo>(gFonts, "Fonts", ReadFont);
    return gSprites.Errors + gSounds.Errors + gFonts.Errors;
}

}  // namespace eng
