"""Lightning strike 8000 and conduction chain 3000: sprites, skeletons, sounds and templates (see skills/__init__.py)."""

SPRITES = {}
SKELETONS = {}
SOUNDS = {}


def prefabs():
    return {}
