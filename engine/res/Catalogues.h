#pragma once
// Placeholder asset catalogues: sprites, sound clips and fonts by resource path.
//
// Every .json file under data/Resources/Catalogues/Sprites/, .../Sounds/ and .../Fonts/ is one catalogue
// file: a JSON object from resource path to entry. Files are read in name order and merged; a path named
// in two files keeps the first entry (the second is an error naming both files). A broken entry is an
// error naming its file and path and is skipped; the other entries still load.
//
//   Sprites/<any>.json  { "IconHE/1": { "Size": [128, 128], "Color": "#FFAA00" } }
//       Size: pixel width and height (> 0, required); Color: "#RRGGBB" or "#RRGGBBAA" (default white);
//       Shape: outline of the placeholder (engine/res/Shape.h; default "auto", the front end's choice).
//   Sounds/<any>.json   { "Audio/weapon1": { "Length": 0.35 } }
//       Length: seconds (>= 0, required).
//   Fonts/<any>.json    { "FontMaterials/DouyinSansBold Atlas Material_balck56":
//                           { "Face": "DouyinSansBold", "OutlineWidth": 0.2, "OutlineColor": "#000000" } }
//       Face: font face name (default ""); OutlineWidth: outline width in [0, 1] (default 0);
//       OutlineColor (default black). Fonts and font materials share this catalogue.
#include <optional>
#include <string>

#include "engine/res/Color.h"
#include "engine/res/Shape.h"

namespace eng {

struct SpriteInfo {
    std::string Path;
    float Width = 0, Height = 0;  // pixels (100 pixels = 1 world unit)
    Color Tint;                   // colour the placeholder is drawn with
    Shape Outline = Shape::Auto;  // outline the placeholder is drawn with
    bool Placeholder = false;     // true when the path is not in the catalogue
};

struct SoundClipInfo {
    std::string Path;
    float Length = 0;  // seconds
};

struct FontInfo {
    std::string Path;
    std::string Face;
    float OutlineWidth = 0;
    Color OutlineColor = Color::Black();
};

class Sprites {
public:
    // Size given to a sprite missing from the catalogue, in pixels.
    static constexpr float PlaceholderWidth = 100;
    static constexpr float PlaceholderHeight = 100;

    // The catalogue entry, or nothing (no log).
    static std::optional<SpriteInfo> Find(const std::string& path);
    // The catalogue entry, or a placeholder of the fixed size (logged once per path).
    static SpriteInfo Get(const std::string& path);
    static bool Exists(const std::string& path) { return Find(path).has_value(); }
};

class SoundClips {
public:
    // The clip, or nothing (no log: callers treat a missing clip as none).
    static std::optional<SoundClipInfo> Find(const std::string& path);
};

class Fonts {
public:
    // The font or font material, or nothing (logged).
    static std::optional<FontInfo> Find(const std::string& path);
};

class Catalogues {
public:
    // Forgets the loaded catalogues; the next lookup reads the files again (after Resources::SetRoot).
    static void Reload();
    // Number of load errors logged by the last read of all three catalogues (reads them if needed).
    static int ErrorCount();
};

}  // namespace eng
