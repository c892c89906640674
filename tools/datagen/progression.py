"""Every growth rule of the data set, one function per progression.

Tune the game here: the table builders only call these functions.
"""

LEVEL_COUNT = 60          # campaign levels 1..LEVEL_COUNT
PLAYER_LEVEL_COUNT = 80   # player levels; TbLevelUp holds ids 1..PLAYER_LEVEL_COUNT + 1
SKILL_MAX_LEVEL = 40      # every main skill has level rows 1..SKILL_MAX_LEVEL
DEVICE_MAX_LEVEL = 200    # device level rows 0..200
MERC_MAX_LEVEL = 200      # mercenary level rows 1..200
HOUSE_MAX_LEVEL = 100     # house level rows 1..100


def r3(x):
    return round(x, 3)


# ---- campaign levels -------------------------------------------------------

EARLY_EASING = 0.65       # zombie health and attack taken off level 1 (fraction)
EARLY_EASING_LEVELS = 14  # the easing fades out smoothly and is gone from level 15


def early_level_easing(level):
    """Makes the first levels winnable with the starting stock and the in-battle picks.

    Waves 21-25 always add 12 zombies per wave, so the first levels are eased through
    health and attack rather than through zombie counts.
    """
    left = max(0.0, 1 - (level - 1) / EARLY_EASING_LEVELS)
    return EARLY_EASING * left * left


def level_health_addition(level):
    """Level-wide extra zombie health (fraction; negative on the eased first levels)."""
    n = level - 1
    return r3(0.08 * n + 0.003 * n * n - early_level_easing(level))


def level_attack_addition(level):
    n = level - 1
    return r3(0.08 * n + 0.002 * n * n - early_level_easing(level))


def level_gold(level):
    return 150 + 60 * (level - 1) + 3 * (level - 1) ** 2


def level_exp(level):
    return 30 + 12 * (level - 1)


def level_manuals(level):
    return 3 + level // 3


def level_drawings(level):
    return 3 + level // 2


def level_crystals(level):
    return 1 + level // 8


def level_gives_shard(level):
    return 1 if level % 5 == 0 else 0


def wave_count(level, wave):
    """Zombies in wave 1..20 of a level, before the split over kinds."""
    base = 2 + level // 3
    return base + (wave * (3 + level // 5)) // 6


def wave_health_percent(wave):
    """Per-wave extra health in percent for waves 1..20 (later waves reuse wave 20)."""
    return 3 * (wave - 1)


def wave_attack_percent(wave):
    return 2 * (wave - 1)


def wave_interval_seconds(level, wave):
    return max(6, 14 - wave // 4 - level // 20)


def crystal_quality_weights(level):
    """Weights of crystal qualities 1..5 in a level's reward."""
    t = min(1.0, (level - 1) / (LEVEL_COUNT - 1))
    weights = [0.60 - 0.40 * t, 0.28 - 0.03 * t, 0.10 + 0.20 * t, 0.02 + 0.15 * t, 0.08 * t]
    return [r3(w) for w in weights]


# ---- equipment and weapon strengthening ------------------------------------

EQUIP_STEP_COUNT = 21     # quality steps 0..20


def equip_step_max_level(step):
    return 10 + 10 * step          # step 20 caps at 210


def equip_max_level():
    return equip_step_max_level(EQUIP_STEP_COUNT - 1)


def equip_attack(level):
    return 3 * level + (level * level) // 40


def equip_cost_gold(level):
    return 100 + 40 * level + (level * level) // 2


def equip_cost_drawings(level):
    return 2 + level // 8


def equip_step_attack(step):
    return 15 + 10 * step


def equip_step_stones(step):
    return 5 + 5 * step


# ---- player levels and the level funds --------------------------------------

def player_level_exp(level):
    """Experience to rise from level - 1 to level."""
    return 100 + 40 * (level - 1) + 2 * (level - 1) ** 2


def fund_free_gold(level):
    return 500 + 100 * level


def fund_diamonds_2(level):
    return 30 + 2 * level


def fund_diamonds_3(level):
    return 60 + 4 * level


# ---- hero skills ------------------------------------------------------------

def skill_damage_step(level):
    """Damage factor added at each skill level above 1."""
    return 0 if level == 1 else r3(0.04 + 0.002 * level)


def skill_cooldown(base, level):
    return r3(max(base * 0.5, base * (1 - 0.012 * (level - 1))))


def skill_cost_gold(level):
    return 200 + 120 * level + 6 * level * level


def skill_cost_manuals(level):
    return 2 + level + level // 5 * 2


# ---- house devices -----------------------------------------------------------

def device_attack(level):
    return 20 + 8 * level + (level * level) // 25


def device_health(level):
    return 200 + 60 * level + (level * level) // 2


def device_cost_gold(level):
    return 300 + 90 * level + 2 * level * level


def device_cost_parts(level):
    return 2 + level // 5


def device_quality_max_level(quality):
    return (20, 40, 60, 90, 120, 160, 200)[quality - 1]


def device_stageup_attack(quality):
    return 40 * quality


def device_stageup_health(quality):
    return 300 * quality


# ---- mercenaries -------------------------------------------------------------

def merc_attack(level):
    return 10 + 5 * level + (level * level) // 50


def merc_cost_gold(level):
    return 200 + 80 * level + 2 * level * level


def merc_cost_material(level):
    return 1 + level // 4


MERC_STAGES = [(q, s) for q in range(2, 7) for s in range(0, 4)]   # 2_0 .. 6_3


def merc_inherit_pct(index):
    return r3(0.20 + 0.03 * index)


def merc_stage_cost(index):
    return 10 + 10 * index


def merc_stage_attack(index):
    return 50 + 25 * index


# ---- the house ---------------------------------------------------------------

def house_health(level):
    return 3000 + 250 * (level - 1) + 5 * (level - 1) ** 2


def house_defense(level):
    return 1 + (level - 1) // 10 * 3


def house_level_cost(level):
    return 5 + 2 * level


def house_stage_cost(level):
    """Stage-up material at every tenth level (not at the last level)."""
    return 20 + 4 * level if level % 10 == 0 and level < HOUSE_MAX_LEVEL else 0
