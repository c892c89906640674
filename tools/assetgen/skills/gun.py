"""Gun upgrade line 14000: sprites, skeletons, sounds and templates (see skills/__init__.py)."""

SPRITES = {}
SKELETONS = {}
SOUNDS = {}


def prefabs():
    return {}
