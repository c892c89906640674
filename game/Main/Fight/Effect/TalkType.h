#pragma once

namespace Main::Fight {

// Kinds of talk bubble.
enum class TalkType : int { FenNu = 0, Yun = 1, Yb = 2, Bang = 3, Crack = 4 };

}  // namespace Main::Fight
