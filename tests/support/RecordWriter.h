#pragma once
// Player records made from short JSON descriptions, through the record's own operations and save path, so
// the file is what the game itself writes. Descriptions live in tests/data/records/NAME.json:
//
//   {"unlockLevel": 30, "heroLevel": 20, "stamina": 40, "gold": 5000, "diamonds": 100,
//    "weapon": {"id": 12, "quality": 6, "star": 2, "level": 80, "attack": 500},
//    "pieces": [{"id": 1, "quality": 4, "star": 1, "level": 40}],
//    "skills": [{"id": 10000, "level": 5}],
//    "house": {"level": 20, "health": 1000000000},
//    "devices": [{"id": 2, "quality": 4, "level": 30, "part": "LeftPaoTa", "affixes": [3]}],
//    "mercenaries": [{"id": 3, "quality": 4, "star": 1, "level": 20, "placed": true}],
//    "crystals": [{"id": 12, "quality": 5, "socketed": true}],
//    "materials": [{"id": 12, "num": 30}],
//    "buildings": [{"type": 1, "state": "built"}, {"type": 5, "state": "building", "left": 5400},
//                  {"type": 8, "state": "built", "hours": 6}],
//    "zombiesMet": [1, 2, 64], "zombiesRewarded": [1],
//    "kills": 1200, "piggyBank": 600, "signIn": {"dayIndex": 3, "claimedDays": [1, 3], "senior": false},
//    "topUps": [{"diamonds": 300, "daysAgo": 1}],
//    "seed": 1}
//
// Every field is optional; what is left out keeps the new game's value. An unknown field, an id the shipped
// tables do not have or a value the record cannot reach is refused with a message naming it; the weapon's
// "attack" and the house's "health" alone are set as stored, after the steps up, whatever they reach.
// A building stands at its default place, finished ("built"), or under construction ("building") with its
// whole build time or "left" seconds to go by the device clock; a finished flower (8) holds "hours" of gold.
#include <filesystem>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

class GameRuntimeData;

namespace support {

class BadDescription : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Forgets the cached record and builds the described one as the instance (tables loaded, data folder set).
// Throws BadDescription.
GameRuntimeData& BuildRecord(const nlohmann::json& description);
// BuildRecord, then saves it as "Game-Save" in the data folder. Throws BadDescription, or runtime_error
// when the save fails.
GameRuntimeData& WriteRecord(const nlohmann::json& description);
// Parses a description file (BadDescription naming the file when it is not JSON).
nlohmann::json ReadDescription(const std::filesystem::path& file);
// tests/data/records/NAME.json of this checkout.
std::filesystem::path DescriptionPath(const std::string& name);

}  // namespace support
