#pragma once

namespace Main::Fight {

// The wall's damage state.
enum class HouseStateEnum : int { H_100 = 0, H_80 = 1, H_50 = 2, H_20 = 3 };

}  // namespace Main::Fight
