# Makes a Hunspell dictionary of aspell's Welsh word list (aspell-cy), which
# Debian has no Hunspell dictionary for:
#   cmake -DASPELL=/usr/bin/aspell -DEXTRA=welsh-extra-words.txt -DOUT=folder -P make-welsh-dictionary.cmake
# The list holds every form of each word, so the affix file needs no rules
# but the encoding, the letters to try in suggestions, the common slips of
# Welsh spelling (a single letter for a double one, and back) and one
# compound: a word with a clitic ('r, 'n, 'i, 'w ...) written onto it, as
# in "Mae'r" and "hi'n", is right when both halves are.
cmake_policy(SET CMP0007 NEW)
execute_process(
  COMMAND ${ASPELL} --lang=cy --encoding=utf-8 dump master
  OUTPUT_VARIABLE words
  RESULT_VARIABLE failed)
if(failed OR words STREQUAL "")
  message(FATAL_ERROR "aspell could not list its Welsh words: install aspell-cy")
endif()
# With the words young writers use that the list lacks.
file(STRINGS ${EXTRA} extra ENCODING UTF-8 REGEX "^[^#]")
string(REPLACE "\n" ";" words "${words}")
list(APPEND words ${extra})
list(FILTER words EXCLUDE REGEX "^$")
list(REMOVE_DUPLICATES words)
list(SORT words)
list(LENGTH words count)
string(REPLACE ";" "\n" words "${words}")
# A begins a compound, B (the clitics) ends one.
string(REGEX REPLACE "([^\n]+)" "\\1/A" words "${words}")
string(REGEX REPLACE "(^|\n)('[^/\n]*)/A" "\\1\\2/B" words "${words}")
file(WRITE ${OUT}/cy_GB.dic.part "${count}\n${words}\n")
file(WRITE ${OUT}/cy_GB.aff.part
"SET UTF-8
TRY aeinrdoylwgthcsmubfpâŵŷêôîûëïöüjkqvxzAEINRDOYLWGTHCSMUBFP
WORDCHARS '-
MAXNGRAMSUGS 4
REP 10
REP f ff
REP ff f
REP dd d
REP d dd
REP ll l
REP l ll
REP ch c
REP th dd
REP w ŵ
REP y ŷ
COMPOUNDBEGIN A
COMPOUNDEND B
COMPOUNDMIN 1
")
# Whole files or none: a build broken off leaves no half dictionary.
file(RENAME ${OUT}/cy_GB.dic.part ${OUT}/cy_GB.dic)
file(RENAME ${OUT}/cy_GB.aff.part ${OUT}/cy_GB.aff)
