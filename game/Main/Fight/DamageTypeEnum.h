#pragma once

namespace Main::Fight {

// Type of a hit; 0 means none.
enum class DamageTypeEnum : int {
    None = 0,
    Huo = 1,
    Bing = 2,
    Dian = 3,
    Feng = 4,
    Weapon = 5,
    WuLi = 6,
    NengLiang = 7
};

}  // namespace Main::Fight
