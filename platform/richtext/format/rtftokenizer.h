#pragma once
// Splits RTF bytes into tokens. Knows nothing of what the control words mean,
// except \bin, whose binary payload cannot be tokenized as text.
#include <QByteArray>
#include <QByteArrayView>

struct RtfToken {
    enum Type { End, GroupOpen, GroupClose, ControlWord, ControlSymbol, Text, HexByte, Binary };
    Type type = End;
    QByteArrayView word;   // ControlWord: its name (at most MaxWordLength letters)
    bool hasParam = false; // ControlWord: a numeric parameter followed the name
    int param = 0;         // clamped to the int range
    char symbol = 0;       // ControlSymbol: the character after the backslash
    uchar hex = 0;         // HexByte: the value of \'hh
    QByteArrayView data;   // Text (no CR/LF inside) or Binary payload
};

class RtfTokenizer
{
public:
    static constexpr int MaxWordLength = 32;

    explicit RtfTokenizer(QByteArrayView input) : m_pos(input.data()), m_end(input.data() + input.size()) {}

    RtfToken next();
    bool atEnd() const { return m_pos >= m_end && m_pendingBinary < 0; }
    // Where the next token starts in the input.
    const char *position() const { return m_pos; }

private:
    RtfToken readControl();

    const char *m_pos;
    const char *m_end;
    qint64 m_pendingBinary = -1; // bytes of \bin data that follow the current token
};
