/*
 * Lists which skill and weapon rows the weapon code depends on and which of their fields it reads,
 * and judges whether a field's value can serve. A checker walks a list, finds each row by its id
 * and passes each listed field to the matching Fault function, where an empty text means the value
 * is accepted.
 */
#include "Gen/WeaponSkillRowReads.h"

#include "Gen/CfgSkill.h"
#include "Gen/CfgWeapon.h"
#include "Gen/NumberText.h"

namespace cfg {

const std::vector<WeaponSkillRowRead>& WeaponSkillRowReads() {
    using F = SkillRowField;
    // A row id may repeat, since an entry stands for one reader of a row: 100002 has one reader
    // that needs two fields and another that needs only the row.
    static const std::vector<WeaponSkillRowRead> reads = {
        {100001, "WeaponJiMono", {F::Duration, F::Speed, F::DamageFactor}},
        {100004, "WeaponYouLingMono", {F::Speed, F::DamageFactor, F::Puncture}},
        {100002, "WeaponShenLuoMono", {F::Speed, F::DamageFactor}},
        {100002, "WeaponTianXingZheSkillBullet", {}},
        {100003, "WeaponChenFaZheMono", {}},
        {100003, "WeaponYiFuLiTeHuoKen", {}},
        {100003, "WeaponSiXingJiguang", {}},
    };
    return reads;
}

const char* SkillRowFieldKey(SkillRowField field) {
    switch (field) {
        case SkillRowField::Duration: return "duration";
        case SkillRowField::Speed: return "speed";
        case SkillRowField::DamageFactor: return "damage_factor";
        case SkillRowField::Puncture: return "puncture";
    }
    // Reached only by a value outside the enum; a new enumerator needs its own case here and in
    // SkillRowFieldFault.
    return "";
}

std::string SkillRowFieldFault(const CfgSkill& row, SkillRowField field) {
    // The keys passed in repeat the texts of SkillRowFieldKey and must be changed together with
    // them.
    const auto notPositive = [](const char* key, float v) {
        return std::string(key) + " " + NumberText::Format(v) + " must be above 0";
    };
    switch (field) {
        case SkillRowField::Duration: return row.Duration > 0 ? "" : notPositive("duration", row.Duration);
        case SkillRowField::Speed: return row.Speed > 0 ? "" : notPositive("speed", row.Speed);
        case SkillRowField::DamageFactor:
            return row.DamageFactor > 0 ? "" : notPositive("damage_factor", row.DamageFactor);
        case SkillRowField::Puncture:
            // Zero is accepted as well: -1 and 0 pass, while -2 is refused.
            return row.Puncture >= -1 ? ""
                                      : "puncture " + std::to_string(row.Puncture) + " must be -1 (no limit) or more";
    }
    return "";
}

const std::vector<WeaponRowRead>& WeaponRowReads() {
    static const std::vector<WeaponRowRead> reads = {
        {10, "WeaponYiFuLiTeSkill", {WeaponRowField::ExplosionRange}},
    };
    return reads;
}

const char* WeaponRowFieldKey(WeaponRowField field) {
    switch (field) {
        case WeaponRowField::ExplosionRange: return "explosion_range";
    }
    return "";
}

std::string WeaponRowFieldFault(const CfgWeapon& row, WeaponRowField field) {
    switch (field) {
        case WeaponRowField::ExplosionRange:
            return row.ExplosionRange > 0
                       ? ""
                       : "explosion_range " + NumberText::Format(row.ExplosionRange) + " must be above 0";
    }
    return "";
}

}  // namespace cfg
