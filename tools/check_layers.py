#!/usr/bin/env python3
"""Checks that includes point down: prints every include that breaks a rule as FILE:LINE and exits 1.

  engine/     includes nothing of game/ or frontends/, and no SDL
  game/       includes nothing of frontends/, and no SDL
  game/Save, game/Gen, game/Base include nothing of game/Main
  SDL only in frontends/sdl
  the running battle is reached through BattleState::Current(): FightManager::Instance() only in the
  battle controller's own files (game/Main/Fight/FightManager*) and in tests

Usage: check_layers.py [ROOT] [--expected FILE] [--known FILE]
  ROOT defaults to the checkout holding this script; with --expected the faults found must be exactly the
  lines of FILE (the check's own test, on a small tree of bad includes). --known FILE lists includes not
  yet moved, one "FILE: TARGET" a line: they are tolerated, and one that no longer occurs must leave the
  list, so it only shrinks.
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
SOURCES = ('.h', '.hpp', '.cpp', '.cc', '.inl')
# First folders of game/ as written in game code ("Main/Fight/...", "Save/...").
GAME_ROOTS = {'Base', 'Gen', 'Main', 'SDK', 'Save', 'Test'}


def resolve(root, rel_file, kind, target):
    """The include as a path from the checkout root where that can be told, else the text as written."""
    if kind == '"' and not target.startswith(('engine/', 'game/', 'frontends/')):
        here = os.path.normpath(os.path.join(os.path.dirname(rel_file), target)).replace(os.sep, '/')
        if os.path.exists(os.path.join(root, here)):
            return here
        first = target.split('/', 1)[0]
        if first in GAME_ROOTS:
            return 'game/' + target
    return target


BATTLE_CALL = re.compile(r'\bFightManager::Instance\(\)')


def reaches_battle_directly(rel_file, line):
    if '/tests/' in rel_file or rel_file.startswith('game/Main/Fight/FightManager'):
        return False
    return BATTLE_CALL.search(line.split('//', 1)[0]) is not None


def is_sdl(target):
    return re.match(r'^SDL2?[/_.]', target) is not None or target == 'SDL.h'


def broken(root, rel_file, kind, target):
    path = resolve(root, rel_file, kind, target)
    if rel_file.startswith('engine/'):
        if path.startswith(('game/', 'frontends/')):
            return 'the engine includes ' + path
    if rel_file.startswith('game/'):
        if path.startswith('frontends/'):
            return 'the game includes ' + path
        if rel_file.startswith(('game/Save/', 'game/Gen/', 'game/Base/')) and path.startswith('game/Main/'):
            return rel_file.split('/')[1] + ' includes ' + path
    if is_sdl(target) and not rel_file.startswith('frontends/sdl/'):
        return 'SDL outside frontends/sdl: ' + target
    return None


def main():
    args = sys.argv[1:]
    expected = None
    if '--expected' in args:
        at = args.index('--expected')
        if at + 1 >= len(args):
            print('--expected needs a file', file=sys.stderr)
            return 2
        expected = args[at + 1]
        del args[at:at + 2]
    known = None
    if '--known' in args:
        at = args.index('--known')
        if at + 1 >= len(args):
            print('--known needs a file', file=sys.stderr)
            return 2
        known = args[at + 1]
        del args[at:at + 2]
    if len(args) > 1 or (args and args[0].startswith('-')):
        print(__doc__.strip(), file=sys.stderr)
        return 2
    root = os.path.abspath(args[0] if args else os.path.join(os.path.dirname(__file__), '..'))
    if not os.path.isdir(root):
        print(f'no folder {root}', file=sys.stderr)
        return 2
    faults = []
    for top in ('engine', 'game', 'frontends'):
        for folder, dirs, files in os.walk(os.path.join(root, top)):
            dirs.sort()
            for name in sorted(files):
                if not name.endswith(SOURCES):
                    continue
                full = os.path.join(folder, name)
                rel = os.path.relpath(full, root).replace(os.sep, '/')
                with open(full, encoding='utf-8', errors='replace') as f:
                    for number, line in enumerate(f, 1):
                        if reaches_battle_directly(rel, line):
                            faults.append((f'{rel}: FightManager::Instance()',
                                           f'{rel}:{number}: FightManager::Instance() outside the battle '
                                           'controller: use BattleState::Current()'))
                        m = INCLUDE.match(line)
                        if not m:
                            continue
                        why = broken(root, rel, m.group(1), m.group(2))
                        if why:
                            faults.append((f'{rel}: {m.group(2)}', f'{rel}:{number}: {why}'))
    stale = []
    if known is not None:
        with open(known, encoding='utf-8') as f:
            tolerated = [line.strip() for line in f if line.strip() and not line.startswith('#')]
        found = {key for key, _ in faults}
        stale = [entry for entry in tolerated if entry not in found]
        faults = [(key, text) for key, text in faults if key not in tolerated]
    lines = [f'{os.path.basename(known)}: "{entry}" no longer occurs: take it off the list' for entry in stale]
    faults = [text for _, text in faults]
    lines += faults
    for line in lines:
        print(line)
    if expected is not None:
        with open(expected, encoding='utf-8') as f:
            wanted = [line.rstrip('\n') for line in f if line.strip()]
        if lines != wanted:
            print('expected:\n' + '\n'.join(wanted), file=sys.stderr)
            return 1
        return 0
    if faults or stale:
        if faults:
            print(f'{len(faults)} line(s) break the layering', file=sys.stderr)
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main())
