"""Black hole 6000 and flame 12000: sprites, skeletons, sounds and templates (see skills/__init__.py)."""

SPRITES = {}
SKELETONS = {}
SOUNDS = {}


def prefabs():
    return {}
