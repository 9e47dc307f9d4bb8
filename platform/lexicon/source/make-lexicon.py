#!/usr/bin/env python3
"""Builds a children's lexicon (../LANGUAGE/lexicon.txt) from the files in this folder.

    python3 platform/lexicon/source/make-lexicon.py [--language en]

Needs only what Debian packages: python3, hunspell and the language's
dictionary (to check every word), and for English scowl (its lists graded by
how common a word is). Nothing is downloaded; the same inputs give the same
list. Each language is one entry of LANGUAGES below: its dictionary, its
word counts, its lists of children's words, its word banks and its list of
words kept out; another language is added there, with its files in
source/LANGUAGE/ and LANGUAGE/.

How the list is made (README.md beside this script says why):
 1. Word counts from a large corpus of everyday language (for English,
    SUBTLEX-US, film and television subtitles, family films and children's
    programmes among them). Forms differing only in case are counted together.
 2. English: American spellings are respelt in British English (colour,
    centre, travelled, mum) when the dictionary rejects the American form;
    the counts of both forms are added up under the British one.
 3. English: contractions (don't, I'm, it's) get counts from their first
    part, since the subtitles were split at apostrophes.
 4. Only words: letters, with an apostrophe or a hyphen inside. Words the
    dictionary does not accept as written are dropped, and so are the words
    of the language's excluded-words.txt and the dictionary's hidden words
    (oaths and slurs it never suggests).
 5. English: words beyond SCOWL's size 50 (rare or specialist words) are
    dropped, and names that SCOWL does not list up to that size.
 6. Children's words first: every word of the children's lists (the early
    readers' lists, the common words of young writers, the word banks that
    ship with the program) comes before every other word, in the order of
    their counts (a word of the common-word list keeps at least its place
    there). Behind them come the everyday words (SCOWL up to size 35), which
    word prediction also offers; last the rarer words, which only the
    spelling check uses.
 7. The best TARGET words are written, with the number that word prediction
    offers from ("# offered: N").
"""
import argparse
import os
import re
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.abspath(os.path.join(HERE, '..', '..', '..'))
SCOWL = '/usr/share/dict/scowl'
TARGET = 25000
WORD_BANK_PLACE = 3000
SCOWL_COMMON_PLACE = 8000
MAX_SCOWL_SIZE = 50
MAX_NAME_SCOWL_SIZE = 50
# Words up to this SCOWL size are everyday words: word prediction offers them
# behind the children's words. Rarer ones are there for the spelling check.
MAX_OFFERED_SCOWL_SIZE = 35

# What each language's lexicon is made from. Files are named relative to
# source/LANGUAGE/ (inputs) and LANGUAGE/ (the lists the program carries).
LANGUAGES = {
    'en': {
        'dictionary': '/usr/share/hunspell/en_GB',
        'packages': 'hunspell hunspell-en-gb scowl',
        'counts': 'subtlex-us.tsv',
        # Ranked lists of everyday words, most common first: each word keeps
        # at least its place.
        'ranked_common': ['common-words.txt'],
        # Children's words, in no order of their own.
        'children': ['early-readers.txt', 'young-writers.txt'],
        'word_banks': os.path.join(ROOT, 'resources', 'wordbanks'),
        'english': True,
    },
}

# A word as the program offers it: letters, with an apostrophe or a hyphen inside.
WORD = re.compile(r"^[^\W\d_]+(?:['-][^\W\d_]+)*$")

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


class Language:
    def __init__(self, code):
        if code not in LANGUAGES:
            die('no such language: %s (known: %s)' % (code, ', '.join(sorted(LANGUAGES))))
        self.code = code
        self.config = LANGUAGES[code]
        self.source = os.path.join(HERE, code)
        self.data = os.path.join(HERE, '..', code)
        self.dictionary = self.config['dictionary']
        self.english = self.config.get('english', False)

    def source_file(self, name):
        return os.path.join(self.source, name)


def read_counts(lang):
    counts = {}
    capitals = {}
    with open(lang.source_file(lang.config['counts']), encoding='utf-8') as f:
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


def hunspell_rejects(lang, words):
    """The words of the list that the dictionary does not accept as written."""
    try:
        out = subprocess.run(['hunspell', '-d', lang.dictionary, '-l'], input='\n'.join(words) + '\n',
                             capture_output=True, text=True, check=True).stdout
    except (OSError, subprocess.CalledProcessError) as e:
        die('hunspell with the dictionary is needed (apt-get install %s): %s' % (lang.config['packages'], e))
    return set(out.split())


def hidden_stems(lang):
    """Stems the dictionary marks as never to be suggested (its oaths and slurs)."""
    flag = None
    with open(lang.dictionary + '.aff', encoding='utf-8') as f:
        for line in f:
            if line.startswith('NOSUGGEST'):
                flag = line.split()[1]
    stems = set()
    if flag:
        with open(lang.dictionary + '.dic', encoding='utf-8') as f:
            next(f)
            for line in f:
                entry = line.split('\t')[0].split(' ')[0]
                if '/' in entry:
                    stem, flags = entry.split('/', 1)
                    if flag in flags:
                        stems.add(stem.lower())
    return stems


def blocked_test(lang):
    exact, prefixes = set(), []
    with open(os.path.join(lang.data, 'excluded-words.txt'), encoding='utf-8') as f:
        for line in f:
            line = line.strip().lower()
            if not line or line.startswith('#'):
                continue
            if line.endswith('*'):
                prefixes.append(line[:-1])
            else:
                exact.add(line)
    for stem in hidden_stems(lang):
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
    """The words of a list: one a line or comma-separated; '#' starts a comment.
    Entries that are not words (phrases, numbers, anything else) are left out."""
    words = []
    with open(path, encoding='utf-8-sig') as f:
        for line in f:
            if line.strip().startswith('#'):
                continue
            for field in line.split(','):
                w = field.strip().strip('"')
                if WORD.match(w):
                    words.append(w)
    return words


def word_bank_files(folder):
    """The word banks that ship with the program: the .txt lists of the folder,
    never the build's own files kept beside them."""
    if not folder or not os.path.isdir(folder):
        return []
    return [os.path.join(folder, name) for name in sorted(os.listdir(folder))
            if name.endswith('.txt') and name != 'CMakeLists.txt']


def main():
    parser = argparse.ArgumentParser(description='Builds the children\'s lexicon of a language.')
    parser.add_argument('--language', default='en', help='language code (default en)')
    lang = Language(parser.parse_args().language)

    counts, capitals = read_counts(lang)
    blocked = blocked_test(lang)
    sizes, contractions = scowl_sizes() if lang.english else ({}, set())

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
    rejected = hunspell_rejects(lang, [shown(k) for k in candidates] + [k for k in candidates if k in capitals])
    # A capitalised word whose lower-case form the dictionary takes is an
    # ordinary word that often starts a sentence ("Well"): shown in lower case.
    for key in list(capitals):
        if key not in rejected and key != 'i':
            del capitals[key]

    # American spellings to British ones.
    respelt = {}
    gb_rejected = set()
    if lang.english:
        for key in candidates:
            if shown(key) in rejected or key in BRITISH:
                for gb in british_candidates(key):
                    respelt[key] = gb
        gb_rejected = hunspell_rejects(lang, sorted(set(respelt.values())))
        for us, gb in respelt.items():
            if gb not in gb_rejected:
                counts[gb] = counts.get(gb, 0) + counts.pop(us, 0)

    def size_of(word):
        return min(sizes.get(word, 999), sizes.get(word.lower(), 999)) if lang.english else 0

    keep = {}
    for key, count in counts.items():
        word = shown(key)
        # The subtitles' pieces of contractions, and lone letters, are no words to offer.
        if key in FRAGMENTS or (len(key) == 1 and key not in ('a', 'i')) or word == 'i':
            continue
        if lang.english and "'" in key and key not in {c.lower() for c in contractions}:
            continue
        if blocked(key) or word in rejected:
            continue
        if key in respelt and respelt[key] not in gb_rejected:
            continue
        if lang.english:
            # A name must be a common name in its own right, not a common word's letters.
            size = sizes.get(word, 999) if word != key else size_of(word)
            if size > (MAX_NAME_SCOWL_SIZE if word != key else MAX_SCOWL_SIZE):
                continue
        keep[word] = count
    # Every word that the first pass rejected got a second look above when
    # it was respelt; the British forms are checked here.
    still = hunspell_rejects(lang, sorted(keep))
    for w in still:
        keep.pop(w, None)

    ranked = sorted(keep, key=lambda w: (-keep[w], w))
    count_at = lambda place: keep[ranked[min(place, len(ranked)) - 1]] + 1

    # The ranked lists' words keep at least their places; the children's
    # lists and the word banks at least place WORD_BANK_PLACE.
    floor = {}
    for name in lang.config.get('ranked_common', []):
        for place, w in enumerate(read_list(lang.source_file(name)), 1):
            floor[w] = max(floor.get(w, 0), count_at(place))
    children = set()
    unranked = [lang.source_file(name) for name in lang.config.get('children', [])]
    for path in unranked + word_bank_files(lang.config.get('word_banks')):
        for w in read_list(path):
            floor[w] = max(floor.get(w, 0), count_at(WORD_BANK_PLACE))
            children.add(w)
    extra = [w for w in floor if w not in keep]
    for w in hunspell_rejects(lang, extra) | {w for w in extra if blocked(w.lower()) or w == 'i'}:
        floor.pop(w, None)
    children &= set(floor)
    # Everyday words: SCOWL's most common (size 10) come forward among them.
    if lang.english:
        common = count_at(SCOWL_COMMON_PLACE)
        for w in keep:
            if size_of(w) <= 10:
                floor[w] = max(floor.get(w, 0), common)
    for w, f in floor.items():
        keep[w] = max(keep.get(w, 0), f)

    def tier(w):
        if w in children:
            return 0
        # Names are offered only for a capital typed: every name kept is offered.
        if w[0].isupper():
            return 1
        return 1 if size_of(w) <= MAX_OFFERED_SCOWL_SIZE else 2

    ranked = sorted(keep, key=lambda w: (tier(w), -keep[w], w))[:TARGET]
    offered = sum(1 for w in ranked if tier(w) < 2)
    os.makedirs(lang.data, exist_ok=True)
    with open(os.path.join(lang.data, 'lexicon.txt'), 'w', encoding='utf-8') as f:
        f.write('# The children\'s lexicon: %d words, children\'s words first, then by how\n'
                '# common they are. Made by platform/lexicon/source/make-lexicon.py; see the\n'
                '# README there for the sources and their licences. Word prediction offers\n'
                '# the first words, up to the number on the next line.\n'
                '# offered: %d\n' % (len(ranked), offered))
        for w in ranked:
            f.write(w + '\n')
    print('make-lexicon: %d words written (%d children\'s, %d offered)' % (len(ranked), len(children), offered))


if __name__ == '__main__':
    main()
