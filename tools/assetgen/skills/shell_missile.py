"""Burning shell 1000 and freezing missile 2000: sprites, skeletons, sounds and templates (see skills/__init__.py)."""

SPRITES = {}
SKELETONS = {}
SOUNDS = {}


def prefabs():
    return {}
