#pragma once
// What word prediction offers: while a word is being typed, up to six words
// that complete it, from the word bank, the child's own words and the
// children's lexicon, most likely first; after a space, words that often
// come next. Knows no widget.
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include "platform/lexicon/nextwords.h"

class ChildLexicon;

class WordPredictor
{
public:
    static constexpr int MaxWords = 6;

    WordPredictor();

    // The children's lexicon and the word pairs that ship with it are
    // English: a story in another language is offered only the word bank's,
    // the child's own and her story's words, until its language has a
    // lexicon of its own.
    void useChildLexicon(bool on) { m_useLexicon = on; }

    // The word bank's entries (phrases too: "Christmas Day" completes "Chr").
    void setWordBank(const QStringList &entries);
    // Words the child counts as right (her spelling lists).
    void setOwnWords(const QStringList &words);
    // The words and word pairs of the document: the child's favourite words
    // come first, and what she wrote after a word is offered after it again.
    void learnDocument(const QString &text);

    struct Offer
    {
        QStringList words;
        int typedLength = 0; // letters before the caret that a chosen word replaces
    };
    // before: the paragraph's text up to the caret.
    Offer predict(const QString &before) const;

    // The word being typed at the end of before ("" after a space).
    static QString typedWord(const QString &before);

private:
    QStringList completions(const QString &typed) const;
    QStringList following(const QString &before) const;
    bool offerable(const QString &word) const;

    const ChildLexicon &m_lexicon;
    QStringList m_wordBank;
    QStringList m_ownWords;
    QSet<QString> m_chosenLower; // the word bank's and own words, lower-case
    QHash<QString, int> m_documentCounts; // lower-case -> uses
    NextWords m_learnt;
    bool m_useLexicon = true;
};
