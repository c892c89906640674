/*
 * Turns a skeleton's JSON document into checked data that can be searched by name, and shares the
 * result through a process-wide cache. Load takes the lock, looks the path up and otherwise hands
 * the document to Parse, which reads bones, slots, skins and animations in that order, since slots
 * refer to bones and skins to slots. A broken element makes Parse throw through Fail, so a caller
 * gets complete data or none; Load turns that exception into a log line and a null result.
 * FindBone and FindSlot also serve Parse itself while the tables are still growing.
 */
#include "engine/anim/SkeletonData.h"

#include <nlohmann/json.hpp>

#include <mutex>
#include <optional>
#include <stdexcept>
#include <vector>

#include "engine/io/Json.h"
#include "engine/io/Resources.h"
#include "engine/log/Log.h"

namespace eng {
using nlohmann::json;

namespace {

// Bones and slots a skeleton may have, and how long a chain of parents may be: a bone's world placement
// is found through its parents, one call per level.
constexpr size_t MaxBones = 4096;
// The limits also bound the duplicate checks in Parse, which compare a new name with the earlier
// ones one by one: 4096 names cost at most 4096 * 4095 / 2 = 8386560 comparisons.
constexpr size_t MaxSlots = 4096;
constexpr int MaxBoneDepth = 64;

// Guards gCache. It is not recursive, so code that runs under Load's lock must not call Load or
// ClearCache.
std::mutex gMutex;
// Keyed by the exact path text. A null value is a remembered failure, which differs from having no
// entry.
std::map<std::string, std::shared_ptr<const SkeletonData>> gCache;

[[noreturn]] void Fail(const std::string& source, const std::string& where, const std::string& what) {
    throw std::runtime_error("skeleton data \"" + source + "\", " + where + ": " + what);
}

// The fallback stands in for an absent key only; a key that is present with an unusable value
// fails instead of quietly becoming the default.
float Number(const json& node, const char* key, float fallback, const std::string& source, const std::string& where) {
    auto it = node.find(key);
    if (it == node.end()) return fallback;
    auto value = Json::ToFloat(*it);
    if (!value) Fail(source, where, std::string("\"") + key + "\" is not a number within the float range");
    return *value;
}

// An optional text that is absent comes back as "", the same as an explicit "", so callers test
// empty() for both. A present value of another type, null included, fails even when the text is
// optional.
std::string Text(const json& node, const char* key, const std::string& source, const std::string& where,
                 bool required) {
    auto it = node.find(key);
    if (it == node.end()) {
        if (required) Fail(source, where, std::string("missing \"") + key + "\"");
        return {};
    }
    if (!it->is_string()) Fail(source, where, std::string("\"") + key + "\" is not a text");
    return it->get<std::string>();
}

}  // namespace

// Searches this one skin, with no step to the default skin. The pointer refers into the
// Attachments map, so it lasts as long as the skin and that entry do.
const AttachmentData* SkinData::Find(const std::string& slot, const std::string& attachment) const {
    auto s = Attachments.find(slot);
    if (s == Attachments.end()) return nullptr;
    auto a = s->second.find(attachment);
    return a == s->second.end() ? nullptr : &a->second;
}

std::shared_ptr<SkeletonData> SkeletonData::Parse(const json& doc, const std::string& source) {
    Json::CheckDepth(doc, source);
    if (!doc.is_object()) Fail(source, "document", "must be an object");
    auto data = std::make_shared<SkeletonData>();
    data->_path = source;

    // One branch is a temporary, so the conditional yields a new array (a copy when "Bones" is
    // present) and the reference keeps it alive for the whole function. An absent section thus
    // reads as an empty one.
    const json& bones = doc.contains("Bones") ? doc["Bones"] : json::array();
    if (!bones.is_array()) Fail(source, "\"Bones\"", "must be an array");
    if (bones.size() > MaxBones) Fail(source, "\"Bones\"", "more than " + std::to_string(MaxBones) + " bones");
    std::vector<int> depths;
    for (size_t i = 0; i < bones.size(); ++i) {
        const json& b = bones[i];
        // Errors name the bone by its position until its name has been read, and by its name from
        // then on.
        std::string where = "bone " + std::to_string(i);
        if (!b.is_object()) Fail(source, where, "must be an object");
        BoneData bone;
        bone.Name = Text(b, "Name", source, where, true);
        where = "bone " + Json::Quote(bone.Name);
        // The bone itself is not in the table yet, so a hit here is an earlier bone of the same
        // name. Names must be unique because parents and slots are resolved by name.
        if (data->FindBone(bone.Name) >= 0) Fail(source, where, "defined twice");
        std::string parent = Text(b, "Parent", source, where, false);
        if (!parent.empty()) {
            // FindBone sees only the bones read so far, so a parent's index is lower than its
            // child's. That rules out cycles and a bone being its own parent, and lets a single
            // pass in index order meet parents first.
            bone.Parent = data->FindBone(parent);
            if (bone.Parent < 0)
                Fail(source, where, "parent " + Json::Quote(parent) + " is not a bone defined before it");
        }
        // depths runs parallel to the bone table, so the parent's entry is already there. A root
        // has depth 1, its child 2, and so on: a chain of 64 bones passes and the 65th fails.
        depths.push_back(bone.Parent < 0 ? 1 : depths[static_cast<size_t>(bone.Parent)] + 1);
        if (depths.back() > MaxBoneDepth)
            Fail(source, where, "more than " + std::to_string(MaxBoneDepth) + " levels of parents");
        bone.X = Number(b, "X", 0, source, where);
        bone.Y = Number(b, "Y", 0, source, where);
        bone.Rotation = Number(b, "Rotation", 0, source, where);
        // Scales fall back to 1 rather than 0, so a bone that gives none leaves its size
        // unchanged.
        bone.ScaleX = Number(b, "ScaleX", 1, source, where);
        bone.ScaleY = Number(b, "ScaleY", 1, source, where);
        data->_bones.push_back(bone);
    }

    const json& slots = doc.contains("Slots") ? doc["Slots"] : json::array();
    if (!slots.is_array()) Fail(source, "\"Slots\"", "must be an array");
    if (slots.size() > MaxSlots) Fail(source, "\"Slots\"", "more than " + std::to_string(MaxSlots) + " slots");
    for (size_t i = 0; i < slots.size(); ++i) {
        const json& s = slots[i];
        std::string where = "slot " + std::to_string(i);
        if (!s.is_object()) Fail(source, where, "must be an object");
        SlotData slot;
        slot.Name = Text(s, "Name", source, where, true);
        where = "slot " + Json::Quote(slot.Name);
        if (data->FindSlot(slot.Name) >= 0) Fail(source, where, "defined twice");
        std::string bone = Text(s, "Bone", source, where, true);
        // The bone table is complete by now, so the index stored here stays valid for the life of
        // the data.
        slot.Bone = data->FindBone(bone);
        if (slot.Bone < 0) Fail(source, where, "bone " + Json::Quote(bone) + " does not exist");
        slot.Attachment = Text(s, "Attachment", source, where, false);
        std::string color = Text(s, "Color", source, where, false);
        // Without a colour the slot keeps the default of SetupColor; a text that does not parse is
        // an error, not a fallback.
        if (!color.empty()) {
            auto parsed = Color::FromHex(color);
            if (!parsed) Fail(source, where, "\"Color\" is not \"#RRGGBB\" or \"#RRGGBBAA\"");
            slot.SetupColor = *parsed;
        }
        data->_slots.push_back(slot);
    }

    if (doc.contains("Skins")) {
        const json& skins = doc["Skins"];
        if (!skins.is_object()) Fail(source, "\"Skins\"", "must be an object from skin name to slots");
        for (const auto& [skinName, skinSlots] : skins.items()) {
            std::string where = "skin " + Json::Quote(skinName);
            if (!skinSlots.is_object()) Fail(source, where, "must be an object from slot name to attachments");
            SkinData skin;
            skin.Name = skinName;
            for (const auto& [slotName, attachments] : skinSlots.items()) {
                std::string slotWhere = where + ", slot " + Json::Quote(slotName);
                // Skins may name only slots defined above, so a misspelt slot is reported here
                // instead of leaving an attachment that no slot could show.
                if (data->FindSlot(slotName) < 0) Fail(source, slotWhere, "no such slot");
                if (!attachments.is_object()) Fail(source, slotWhere, "must be an object of attachments");
                for (const auto& [name, a] : attachments.items()) {
                    std::string aWhere = slotWhere + ", attachment " + Json::Quote(name);
                    if (!a.is_object()) Fail(source, aWhere, "must be an object");
                    AttachmentData att;
                    att.Name = name;
                    if (auto size = a.find("Size"); size != a.end()) {
                        // Both stay empty when "Size" is not an array of two, so the test below
                        // catches a wrong shape and a bad number alike: [120] and [120, "x"] end
                        // in the same error. With no "Size" at all the attachment stays 0 by 0.
                        std::optional<float> width, height;
                        if (size->is_array() && size->size() == 2) {
                            width = Json::ToFloat((*size)[0]);
                            height = Json::ToFloat((*size)[1]);
                        }
                        if (!width || !height)
                            Fail(source, aWhere, "\"Size\" is not [width, height] within the float range");
                        att.Width = *width;
                        att.Height = *height;
                        if (att.Width < 0 || att.Height < 0) Fail(source, aWhere, "\"Size\" must not be negative");
                    }
                    att.X = Number(a, "X", 0, source, aWhere);
                    att.Y = Number(a, "Y", 0, source, aWhere);
                    att.Rotation = Number(a, "Rotation", 0, source, aWhere);
                    std::string shape = Text(a, "Shape", source, aWhere, false);
                    if (!shape.empty()) {
                        auto parsed = ParseShape(shape);
                        if (!parsed)
                            Fail(source, aWhere, "\"Shape\" " + Json::Quote(shape) + " is not a known outline");
                        att.Outline = *parsed;
                    }
                    std::string color = Text(a, "Color", source, aWhere, false);
                    if (!color.empty()) {
                        auto parsed = Color::FromHex(color);
                        if (!parsed) Fail(source, aWhere, "\"Color\" is not \"#RRGGBB\" or \"#RRGGBBAA\"");
                        att.Tint = *parsed;
                    }
                    // The inner map is created by the first attachment stored, so a slot listed
                    // with an empty object leaves no entry, and Find returns null for it.
                    skin.Attachments[slotName][name] = att;
                }
            }
            data->_skins.emplace(skinName, std::move(skin));
        }
    }

    if (doc.contains("Animations")) {
        const json& animations = doc["Animations"];
        if (!animations.is_object()) Fail(source, "\"Animations\"", "must be an object from name to length");
        for (const auto& [name, length] : animations.items()) {
            std::string where = "animation " + Json::Quote(name);
            auto value = Json::ToFloat(length);
            if (!value) Fail(source, where, "length is not a number within the float range");
            float duration = *value;
            // Written as a negated comparison so that NaN, which compares false with everything,
            // would be refused too. A length of 0 is allowed.
            if (!(duration >= 0)) Fail(source, where, "length must be 0 or more");
            data->_animations.emplace(name, AnimationData{name, duration});
        }
    }

    // This check has to come after the skins are read. One skin holding the attachment is enough:
    // "1" found only in a skin other than "default" passes, while a document without skins fails
    // on the first slot that names an attachment.
    for (const auto& slot : data->_slots) {
        if (slot.Attachment.empty()) continue;
        const SkinData* def = data->DefaultSkin();
        bool found = def && def->Find(slot.Name, slot.Attachment);
        for (const auto& [_, skin] : data->_skins) found = found || skin.Find(slot.Name, slot.Attachment);
        if (!found)
            Fail(source, "slot " + Json::Quote(slot.Name),
                 "set-up attachment " + Json::Quote(slot.Attachment) + " is in no skin");
    }
    return data;
}

std::shared_ptr<const SkeletonData> SkeletonData::Load(const std::string& path) {
    // The lock is held through reading and parsing, so a second thread asking for the same path
    // waits and then finds the entry instead of parsing again.
    std::lock_guard<std::mutex> lock(gMutex);
    if (auto it = gCache.find(path); it != gCache.end()) return it->second;
    std::shared_ptr<const SkeletonData> data;
    if (auto doc = Resources::LoadJson(path)) {
        try {
            data = Parse(*doc, path);
        } catch (const std::exception& e) {
            Log::Error(e.what());
        }
    }
    // Failures are stored as well, so a broken file is read and logged once and further calls
    // return null at once, until ClearCache.
    gCache.emplace(path, data);
    return data;
}

// Drops the cache's own references only: data still held through a shared pointer lives on, and
// the next Load of its path builds a separate object.
void SkeletonData::ClearCache() {
    std::lock_guard<std::mutex> lock(gMutex);
    gCache.clear();
}

// A linear search whose result is the position in Bones(). The cast to int cannot overflow, as
// Parse stops at MaxBones.
int SkeletonData::FindBone(const std::string& name) const {
    for (size_t i = 0; i < _bones.size(); ++i)
        if (_bones[i].Name == name) return static_cast<int>(i);
    return -1;
}

int SkeletonData::FindSlot(const std::string& name) const {
    for (size_t i = 0; i < _slots.size(); ++i)
        if (_slots[i].Name == name) return static_cast<int>(i);
    return -1;
}

// The pointer belongs to this object, so the caller must keep the shared pointer from Load for as
// long as it uses the skin.
const SkinData* SkeletonData::FindSkin(const std::string& name) const {
    auto it = _skins.find(name);
    return it == _skins.end() ? nullptr : &it->second;
}

const AnimationData* SkeletonData::FindAnimation(const std::string& name) const {
    auto it = _animations.find(name);
    return it == _animations.end() ? nullptr : &it->second;
}

}  // namespace eng
