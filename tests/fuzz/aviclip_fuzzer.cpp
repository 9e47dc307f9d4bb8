// libFuzzer harness: any bytes, read as the About box reads a reseller's clip,
// then every frame decoded in order as the player does, twice round the loop.
// Crashes, hangs and runaway memory are findings.
#include "platform/animation/aviclip.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const AviClip clip = AviClip::fromData(bytes);
    if (clip.isNull())
        return 0;
    if (clip.frameCount() > AviClip::MaxFrames || clip.size().width() > AviClip::MaxDimension
        || clip.size().height() > AviClip::MaxDimension || clip.frameIntervalMs() < 10)
        std::abort();
    for (int round = 0; round < 2; ++round) {
        QImage canvas = clip.blankCanvas();
        for (int i = 0; i < clip.frameCount(); ++i) {
            clip.decodeFrame(i, canvas);
            if (canvas.size() != clip.size())
                std::abort();
        }
    }
    return 0;
}
