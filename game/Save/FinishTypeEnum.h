#pragma once

// Result of a battle.
enum class FinishTypeEnum : int { Success = 0, Fail = 1, Perfect = 2 };
