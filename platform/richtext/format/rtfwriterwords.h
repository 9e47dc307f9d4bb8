#pragma once
// Small pieces the RTF writer's parts share.
#include <QByteArray>

namespace RtfWriting {

// A control word and its number: "\li" and 567 give "\li567".
inline void appendNumber(QByteArray &out, const char *word, long long value)
{
    out.append(word);
    out.append(QByteArray::number(value));
}

} // namespace RtfWriting
