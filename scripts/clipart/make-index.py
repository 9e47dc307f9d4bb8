#!/usr/bin/env python3
"""Builds the clip-art gallery's index from the reviewed list and the
pictures' own metadata.

    scripts/clipart/make-index.py [COLLECTION]

COLLECTION is the installed openclipart collection (default
/usr/share/openclipart, from Debian's openclipart-svg). Writes, in
resources/clipart/:

  gallery.tsv  the children's gallery: category, path, label and search words
               of every reviewed picture that is installed and whose own
               title, keywords and description hold no excluded word;
  titles.tsv   a readable title for every picture of the collection, for the
               teacher's "More pictures" view.

The same collection and the same lists always give the same files. Pictures
are never copied: the program reads them from the collection.
"""

import html
import os
import re
import sys
import xml.etree.ElementTree as ElementTree

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
REVIEWED = os.path.join(HERE, 'reviewed.txt')
EXCLUDED = os.path.join(HERE, 'excluded-words.txt')
WORD_BANKS = os.path.join(ROOT, 'resources', 'wordbanks')
OUTPUT = os.path.join(ROOT, 'resources', 'clipart')

# Keywords of the pictures' metadata that say nothing about what is drawn.
META_WORDS = {
    'animal', 'animals', 'art', 'cartoon', 'clip', 'clipart', 'color', 'colour',
    'computer', 'drawing', 'externalsource', 'icon', 'icons', 'illustration', 'image',
    'linux', 'media', 'openclipart', 'picture', 'png', 'public', 'domain', 'remix',
    'shape', 'shapes', 'silhouette', 'svg', 'symbol', 'tux', 'unsorted', 'vector',
}
# Titles that name a collection or a tool rather than the picture.
JUNK_TITLE = re.compile(
    r'^(etiquette icons|various cliparts|homes clipart|svg road signs|open clip art library|'
    r'r1\d (sibmission|general)|part of the flat icon collection|advertising|'
    r'gramastar|clipart by .*|.*\b(collection|theme|iconset)\b.*)$', re.I)
WORD = re.compile(r"^[A-Za-z][A-Za-z'-]*$")


def fail(message):
    sys.exit('make-index: ' + message)


def read_excluded():
    words, stems = set(), []
    with open(EXCLUDED, encoding='utf-8') as f:
        for line in f:
            word = line.strip().lower()
            if not word or word.startswith('#'):
                continue
            if word.endswith('*'):
                stems.append(word[:-1])
            else:
                words.add(word)
    return words, stems


def excluded_word(text, excluded):
    """The first excluded word in text, or None."""
    words, stems = excluded
    for token in re.findall(r"[a-z][a-z'-]*", text.lower()):
        token = token.strip("'-")
        if token in words or any(token.startswith(s) for s in stems):
            return token
    return None


def read_reviewed():
    """[(category, [(path, label, [search words])])] in file order."""
    categories = []
    with open(REVIEWED, encoding='utf-8') as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip('\n')
            if not line.strip() or line.startswith('#'):
                continue
            if line.startswith('[') and line.endswith(']'):
                categories.append((line[1:-1].strip(), []))
                continue
            fields = line.split('\t')
            if not categories or len(fields) not in (2, 3):
                fail('%s:%d: expected "path<TAB>label[<TAB>search words]"' % (REVIEWED, number))
            path, label = fields[0].strip(), ' '.join(fields[1].split())
            words = fields[2].lower().split() if len(fields) == 3 else []
            if not all(WORD.match(w) for w in label.split()) or not 1 <= len(label.split()) <= 2:
                fail('%s:%d: the label "%s" must be a plain word or two' % (REVIEWED, number, label))
            categories[-1][1].append((path, label, words))
    return categories


def metadata(path):
    """(title, keywords, description, creators) of an SVG's own metadata."""
    try:
        tree = ElementTree.parse(path)
    except (ElementTree.ParseError, OSError):
        return '', [], '', []
    work = next((e for e in tree.iter() if isinstance(e.tag, str) and e.tag.endswith('}Work')), None)
    if work is None:
        return '', [], '', []

    def text(element):
        return ' '.join((element.text or '').split()) if element is not None else ''

    def child(name):
        return next((e for e in work if isinstance(e.tag, str) and e.tag.endswith('}' + name)), None)

    keywords = []
    subject = child('subject')
    if subject is not None:
        for item in subject.iter():
            if isinstance(item.tag, str) and item.tag.endswith('}li'):
                keywords.append(text(item))
        if not keywords and text(subject):
            keywords = re.split(r'[,;]', text(subject))
    creators = []
    for role in ('creator', 'rights'):
        element = child(role)
        if element is not None:
            creators += [text(e) for e in element.iter() if isinstance(e.tag, str) and e.tag.endswith('}title')]
    return text(child('title')), [k.strip() for k in keywords if k.strip()], text(child('description')), creators


def readable_title(title, creators):
    """A title as people write it, or '' when the picture has none worth showing."""
    title = html.unescape(html.unescape(title))
    try:  # UTF-8 read as Latin-1 somewhere on the way ("LÃ©zard")
        title = title.encode('latin-1').decode('utf-8')
    except (UnicodeEncodeError, UnicodeDecodeError):
        pass
    title = re.sub(r'\(?\s*e-?mail:[^)]*\)?', ' ', title, flags=re.I)
    title = re.sub(r'\S+@\S+', ' ', title)
    title = re.sub(r'\.svg\b', ' ', title, flags=re.I).replace('_', ' ')
    title = re.sub(r'(?<=[a-z])-(?=[a-z])', ' ', title)
    title = re.sub(r'\s*#\s*\d+\s*$', '', title)
    title = re.sub(r'(?<=[A-Za-z])\d+$', '', title)
    title = re.sub(r'\s+\d+$', '', title)
    title = re.sub(r'\b(\d+)\b(?= [A-Za-z])', lambda m: m.group(1) if len(m.group(1)) > 2 else '', title)
    title = ' '.join(title.split()).strip(' -,;:')
    if not title or JUNK_TITLE.match(title) or title.lower() in (c.lower() for c in creators):
        return ''
    return title[0].upper() + title[1:]


def child_vocabulary(categories):
    """Words a young child reads: the word banks and the reviewed labels and words."""
    words = set()
    for name in sorted(os.listdir(WORD_BANKS)):
        if name.endswith('.txt'):
            with open(os.path.join(WORD_BANKS, name), encoding='utf-8-sig') as f:
                for line in f:
                    words.update(w.lower() for w in re.findall(r"[A-Za-z']+", line))
    for _, pictures in categories:
        for _, label, extra in pictures:
            words.update(w.lower() for w in label.split())
            words.update(extra)
    return words


def all_svgs(collection):
    found = []
    for folder, dirs, files in os.walk(collection):
        dirs.sort()
        for name in sorted(files):
            if name.lower().endswith('.svg'):
                found.append(os.path.relpath(os.path.join(folder, name), collection))
    return found


def main():
    collection = sys.argv[1] if len(sys.argv) > 1 else '/usr/share/openclipart'
    if not os.path.isdir(collection):
        fail('no clip-art collection at %s (apt-get install openclipart-svg)' % collection)
    excluded = read_excluded()
    categories = read_reviewed()
    vocabulary = child_vocabulary(categories)
    cache = {}

    def meta(relative):
        if relative not in cache:
            cache[relative] = metadata(os.path.join(collection, relative))
        return cache[relative]

    gallery, seen, left_out = [], set(), []
    for category, pictures in categories:
        for path, label, extra in pictures:
            if path in seen:
                fail('%s is listed twice' % path)
            seen.add(path)
            bad = excluded_word(' '.join([label] + extra), excluded)
            if bad:
                fail('the label or search words of %s hold the excluded word "%s"' % (path, bad))
            if not os.path.isfile(os.path.join(collection, path)):
                left_out.append((path, 'not installed'))
                continue
            title, keywords, description, _ = meta(path)
            bad = excluded_word(' '.join([title, description] + keywords), excluded)
            if bad:
                left_out.append((path, 'its metadata says "%s"' % bad))
                continue
            words = []
            for word in extra + [w.lower() for k in keywords for w in k.split()]:
                word = word.strip(".,;:!?()\"'")
                if (word and word in vocabulary and word not in META_WORDS and word not in words
                        and word not in label.lower().split() and not excluded_word(word, excluded)):
                    words.append(word)
            gallery.append((category, path, label, ' '.join(words)))

    labels = {path: label for _, path, label, _ in gallery}
    titles = []
    for path in all_svgs(collection):
        title, keywords, _, creators = meta(os.path.join('', path))
        readable = readable_title(title, creators) or labels.get(path, '')
        if not readable:
            useful = [k for k in keywords if k.lower() not in META_WORDS and not k.lower().startswith('hash')
                      and WORD.match(k.replace(' ', ''))]
            # Else the name of its group, such as "Arrows" or "Gradients".
            readable = ' '.join(useful[:2]) if useful else os.path.basename(os.path.dirname(path)).replace('_', ' ')
        titles.append((path, (readable[:1].upper() + readable[1:]).replace('\t', ' ')))

    os.makedirs(OUTPUT, exist_ok=True)
    header = '# Made by scripts/clipart/make-index.py from scripts/clipart/reviewed.txt; do not edit.\n'
    with open(os.path.join(OUTPUT, 'gallery.tsv'), 'w', encoding='utf-8', newline='\n') as f:
        f.write(header + '# category\tpath\tlabel\tsearch words\n')
        for row in gallery:
            f.write('\t'.join(row) + '\n')
    with open(os.path.join(OUTPUT, 'titles.tsv'), 'w', encoding='utf-8', newline='\n') as f:
        f.write(header.replace('from scripts/clipart/reviewed.txt', 'from the collection\'s own titles'))
        f.write('# path\ttitle\n')
        for row in titles:
            f.write('\t'.join(row) + '\n')
    for path, why in left_out:
        print('left out %s: %s' % (path, why), file=sys.stderr)
    print('%d pictures in %d categories; %d titles' % (len(gallery), len(categories), len(titles)))


if __name__ == '__main__':
    main()
