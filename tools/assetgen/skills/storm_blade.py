"""Ice storm 7000, hurricane 11000, whirlwind 9000 and spinning blade 13000: sprites, skeletons, sounds and templates (see skills/__init__.py)."""

SPRITES = {}
SKELETONS = {}
SOUNDS = {}


def prefabs():
    return {}
