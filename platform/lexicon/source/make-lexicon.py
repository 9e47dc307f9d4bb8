#!/usr/bin/env python3
"""Builds the children's lexicon (../lexicon.txt) from the files in this folder.

    python3 platform/lexicon/source/make-lexicon.py

Needs only what Debian packages: python3, hunspell and hunspell-en-gb (to
check every word in British English) and scowl (its lists graded by how
common a word is). Nothing is downloaded; the same inputs give the same list.

How the list is made (README.md beside this script says why):
 1. Word counts from SUBTLEX-US (subtlex-us.tsv), a corpus of film and
    television subtitles, family films and children's programmes among them.
    Forms differing only in case are counted together.
 2. American spellings are respelt in British English (colour, centre,
    travelled, mum) when the dictionary rejects the American form; the counts
    of both forms are added up under the British one.
 3. Contractions (don't, I'm, it's) get counts from their first part, since
    the subtitles were split at apostrophes.
 4. Words the en_GB dictionary does not accept as written are dropped, and so
    are the words of blocklist.txt and the dictionary's hidden words (oaths
    and slurs it never suggests).
 5. Words beyond SCOWL's size 50 (rare or specialist words) are dropped, and
    names that SCOWL does not list up to that size.
 6. Children's words come forward: every word of the current common-word list
    (common-words.txt: the list the program had, already weighted to young
    writers) keeps at least the place it had there, every word of the shipped
    word banks at least place 3,000, and SCOWL's most common words (size 10)
    at least place 8,000.
 7. The best TARGET words, most common first.
"""
import os
import re
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.abspath(os.path.join(HERE, '..', '..', '..'))
OUTPUT = os.path.join(HERE, '..', 'lexicon.txt')
DICTIONARY = '/usr/share/hunspell/en_GB'
SCOWL = '/usr/share/dict/scowl'
TARGET = 25000
WORD_BANK_PLACE = 3000
SCOWL_COMMON_PLACE = 8000
MAX_SCOWL_SIZE = 50
MAX_NAME_SCOWL_SIZE = 50

WORD = re.compile(r"^[A-Za-z]+(?:'[A-Za-z]+)?$")

# Respellings the rules below do not find.
BRITISH = {
    'mom': 'mum', 'moms': 'mums', 'mommy': 'mummy', 'mommies': 'mummies',
    'gray': 'grey', 'grays': 'greys', 'math': 'maths', 'pajamas': 'pyjamas',
    'cozy': 'cosy', 'plow': 'plough', 'mold': 'mould', 'donut': 'doughnut',
    'donuts': 'doughnuts', 'jewelry': 'jewellery', 'aluminum': 'aluminium',
    'tire': None, 'program': None, 'check': None, 'curb': 'kerb',
    'airplane': 'aeroplane', 'airplanes': 'aeroplanes', 'sulfur': 'sulphur',
    'mustache': 'moustache', 'gotten': None, 'skeptical': 'sceptical',
}

# Contractions of the subtitles' split halves: the first part's count is
# shared among them.
CONTRACTION_SHARE = 0.3
FRAGMENTS = {'re', 'll', 've', 'em'}
SPLIT_HALVES = {'don', 'didn', 'doesn', 'isn', 'wasn', 'couldn', 'wouldn', 'shouldn', 'haven', 'hasn', 'hadn',
                'aren', 'weren', 'mustn', 'needn', 'ain'}


def die(text):
    sys.exit('make-lexicon: ' + text)


def read_counts():
    counts = {}
    capitals = {}
    with open(os.path.join(HERE, 'subtlex-us.tsv'), encoding='utf-8') as f:
        for line in f:
            if line.startswith('#'):
                continue
            word, count = line.rstrip('\n').split('\t')
            if not WORD.match(word):
                continue
            key = word.lower()
            counts[key] = counts.get(key, 0) + int(count)
            if word[0].isupper():
                capitals[key] = word
    return counts, capitals


def hunspell_rejects(words):
    """The words of the list that the en_GB dictionary does not accept as written."""
    try:
        out = subprocess.run(['hunspell', '-d', DICTIONARY, '-l'], input='\n'.join(words) + '\n',
                             capture_output=True, text=True, check=True).stdout
    except (OSError, subprocess.CalledProcessError) as e:
        die('hunspell with the en_GB dictionary is needed (apt-get install hunspell hunspell-en-gb): %s' % e)
    return set(out.split())


def hidden_stems():
    """Stems the dictionary marks as never to be suggested (its oaths and slurs)."""
    flag = None
    with open(DICTIONARY + '.aff', encoding='utf-8') as f:
        for line in f:
            if line.startswith('NOSUGGEST'):
                flag = line.split()[1]
    stems = set()
    if flag:
        with open(DICTIONARY + '.dic', encoding='utf-8') as f:
            next(f)
            for line in f:
                entry = line.split('\t')[0].split(' ')[0]
                if '/' in entry:
                    stem, flags = entry.split('/', 1)
                    if flag in flags:
                        stems.add(stem.lower())
    return stems


def blocked_test():
    exact, prefixes = set(), []
    with open(os.path.join(HERE, 'blocklist.txt'), encoding='utf-8') as f:
        for line in f:
            line = line.strip().lower()
            if not line or line.startswith('#'):
                continue
            if line.endswith('*'):
                prefixes.append(line[:-1])
            else:
                exact.add(line)
    for stem in hidden_stems():
        (prefixes.append(stem) if len(stem) >= 4 else exact.add(stem))
    prefixes = tuple(prefixes)
    return lambda w: w in exact or w.startswith(prefixes)


def scowl_sizes():
    """Each word's smallest SCOWL size among the English and British lists."""
    if not os.path.isdir(SCOWL):
        die('the scowl package is needed (apt-get install scowl)')
    sizes, contractions = {}, set()
    pattern = re.compile(r'^(english|british|british_z)-(words|upper|contractions|proper-names)\.(\d+)$')
    for name in sorted(os.listdir(SCOWL)):
        m = pattern.match(name)
        if not m:
            continue
        size = int(m.group(3))
        with open(os.path.join(SCOWL, name), encoding='latin-1') as f:
            for word in f:
                word = word.strip()
                if word and sizes.get(word, 999) > size:
                    sizes[word] = size
                if word and m.group(2) == 'contractions' and size <= 35:
                    contractions.add(word)
    return sizes, contractions


def british_candidates(word):
    if word in BRITISH:
        return [BRITISH[word]] if BRITISH[word] else []
    out = []
    if 'or' in word:
        out.append(re.sub(r'or(?=s?$|ed$|ing$|ite|ful|able|ably|less|er)', 'our', word))
    for us, gb in (('ter', 'tre'), ('ters', 'tres'), ('ber', 'bre'), ('bers', 'bres'), ('log', 'logue'),
                   ('logs', 'logues'), ('ense', 'ence'), ('yze', 'yse'), ('yzed', 'ysed'), ('yzing', 'ysing')):
        if word.endswith(us):
            out.append(word[:-len(us)] + gb)
    m = re.match(r'^(.*[aeiou])l(ed|ing|er|ers)$', word)
    if m:
        out.append(m.group(1) + 'll' + m.group(2))
    return [c for c in out if c != word]


def read_list(path):
    words = []
    with open(path, encoding='utf-8-sig') as f:
        for line in f:
            if line.strip().startswith('#'):
                continue
            for field in line.split(','):
                w = field.strip().strip('"')
                if w and not w.startswith('#') and '\t' not in w:
                    words.append(w)
    return words


def main():
    counts, capitals = read_counts()
    blocked = blocked_test()
    sizes, contractions = scowl_sizes()

    # Contractions, from their first part. The halves of "don't" and its
    # kind that the subtitles were split into go over to the contraction.
    for contraction in sorted(contractions):
        first, rest = contraction.lower().split("'", 1)
        if first in SPLIT_HALVES and rest == 't':
            counts[contraction.lower()] = counts.get(first, 0)
            counts[first] = int(counts.get(first, 0) * 0.02)
        elif counts.get(first):
            counts[contraction.lower()] = int(counts[first] * CONTRACTION_SHARE)
        if contraction[0].isupper() and contraction.lower() in counts:
            capitals[contraction.lower()] = contraction

    # Spellings as they are shown: names and "I" with their capital.
    def shown(key):
        return capitals.get(key, key)

    candidates = sorted(counts, key=lambda k: -counts[k])
    rejected = hunspell_rejects([shown(k) for k in candidates] + [k for k in candidates if k in capitals])
    # A capitalised word whose lower-case form the dictionary takes is an
    # ordinary word that often starts a sentence ("Well"): shown in lower case.
    for key in list(capitals):
        if key not in rejected and key != 'i':
            del capitals[key]

    # American spellings to British ones.
    respelt = {}
    for key in candidates:
        if shown(key) in rejected or key in BRITISH:
            for gb in british_candidates(key):
                respelt[key] = gb
    gb_rejected = hunspell_rejects(sorted(set(respelt.values())))
    for us, gb in respelt.items():
        if gb not in gb_rejected:
            counts[gb] = counts.get(gb, 0) + counts.pop(us, 0)

    keep = {}
    for key, count in counts.items():
        word = shown(key)
        # The subtitles' pieces of contractions, and lone letters, are no words to offer.
        if key in FRAGMENTS or (len(key) == 1 and key not in ('a', 'i')) or word == 'i':
            continue
        if "'" in key and key not in {c.lower() for c in contractions}:
            continue
        if blocked(key) or word in rejected:
            continue
        if key in respelt and respelt[key] not in gb_rejected:
            continue
        # A name must be a common name in its own right, not a common word's letters.
        size = sizes.get(word, 999) if word != key else min(sizes.get(word, 999), sizes.get(key, 999))
        if size > (MAX_NAME_SCOWL_SIZE if word != key else MAX_SCOWL_SIZE):
            continue
        keep[word] = count
    # Every word that the first pass rejected got a second look above when
    # it was respelt; the British forms are checked here.
    still = hunspell_rejects(sorted(keep))
    for w in still:
        keep.pop(w, None)

    ranked = sorted(keep, key=lambda w: (-keep[w], w))
    count_at = lambda place: keep[ranked[min(place, len(ranked)) - 1]] + 1

    # Children's words come forward.
    floor = {}
    current = [w for w in read_list(os.path.join(HERE, 'common-words.txt'))]
    for place, w in enumerate(current, 1):
        floor[w] = max(floor.get(w, 0), count_at(place))
    banks = os.path.join(ROOT, 'resources', 'wordbanks')
    for name in sorted(os.listdir(banks)):
        if name.endswith('.txt'):
            for w in read_list(os.path.join(banks, name)):
                if ' ' not in w:
                    floor[w] = max(floor.get(w, 0), count_at(WORD_BANK_PLACE))
    common = count_at(SCOWL_COMMON_PLACE)
    for w in keep:
        if min(sizes.get(w, 999), sizes.get(w.lower(), 999)) <= 10:
            floor[w] = max(floor.get(w, 0), common)
    extra = [w for w in floor if w not in keep]
    for w in hunspell_rejects(extra) | {w for w in extra if blocked(w.lower()) or w == 'i'}:
        floor.pop(w, None)
    for w, f in floor.items():
        keep[w] = max(keep.get(w, 0), f)

    ranked = sorted(keep, key=lambda w: (-keep[w], w))[:TARGET]
    with open(OUTPUT, 'w', encoding='utf-8') as f:
        f.write('# The children\'s lexicon: %d words, most common first. Made by\n'
                '# platform/lexicon/source/make-lexicon.py; see the README there for the\n'
                '# sources and their licences.\n' % len(ranked))
        for w in ranked:
            f.write(w + '\n')
    print('make-lexicon: %d words written' % len(ranked))


if __name__ == '__main__':
    main()
