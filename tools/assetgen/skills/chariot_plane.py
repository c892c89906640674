"""War chariot 4000 and fighter plane 10000: sprites, skeletons, sounds and templates (see skills/__init__.py)."""

SPRITES = {}
SKELETONS = {}
SOUNDS = {}


def prefabs():
    return {}
