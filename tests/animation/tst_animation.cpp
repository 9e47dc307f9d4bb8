// The clip reader and player: the formats a clip may use, playing in order
// and looping, and damaged or hostile files that must play nothing.
#include "platform/animation/animationwidget.h"
#include "platform/animation/aviclip.h"
#include "tests/support/aviwriter.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace AviWriter;

namespace {
// The order of these colours in the 8-bit palettes below gives Black index 0 through White index
// 4.
const QRgb Red = qRgb(255, 0, 0);
const QRgb Green = qRgb(0, 255, 0);
const QRgb Blue = qRgb(0, 0, 255);
const QRgb White = qRgb(255, 255, 255);
const QRgb Black = qRgb(0, 0, 0);

// bitCount, and for 8 bits the palette, are set on s before solid(s, c) builds each single-colour
// frame from it; other depths get no palette.
Spec rgbClip(int bitCount, QList<QRgb> colours)
{
    Spec s;
    s.bitCount = bitCount;
    if (bitCount == 8)
        s.palette = {Black, Red, Green, Blue, White};
    for (QRgb c : colours)
        s.frames.append(solid(s, c));
    return s;
}

// Compression 1 with 8 bits a pixel and the same five-colour palette; the frames are passed as
// already encoded chunks, not built from colours.
Spec rleClip(QList<QByteArray> frames)
{
    Spec s;
    s.bitCount = 8;
    s.compression = 1;
    s.palette = {Black, Red, Green, Blue, White};
    s.frames = frames;
    return s;
}

// All frames are decoded in order onto one canvas, as a player does, so a delta frame changes only
// what it paints on top of the frame before it. One pixel is sampled after each frame. Any frame
// that fails to decode returns an empty list, which no row that expects pixels will match.
QList<QRgb> decodeAll(const AviClip &clip, QPoint at)
{
    QList<QRgb> pixels;
    QImage canvas = clip.blankCanvas();
    for (int i = 0; i < clip.frameCount(); ++i) {
        if (!clip.decodeFrame(i, canvas))
            return {};
        pixels.append(canvas.pixel(at));
    }
    return pixels;
}
} // namespace

class TestAnimation : public QObject
{
    Q_OBJECT

private slots:
    // formats() expects every clip here to be 4 by 3, so each row's Spec keeps that size,
    // including the top-down row, whose negative height still gives three lines.
    void formats_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QList<QRgb>>("pixels");
        // A red, green, blue clip at each supported depth, sampled at (1, 1).
        for (int bits : {8, 16, 24, 32})
            QTest::addRow("%d-bit", bits) << make(rgbClip(bits, {Red, Green, Blue})) << QPoint(1, 1)
                                          << QList<QRgb>{Red, Green, Blue};
        // Rows are stored bottom-up: the first row in the file is the bottom line.
        Spec s = rgbClip(24, {});
        QByteArray frame = solid(s, Black);
        // The first three bytes are the first pixel of the first stored row. With three lines
        // stored bottom-up, stored row 0 lands at y = 3 - 1 - 0 = 2, so white appears at (0, 2).
        frame.replace(0, 3, QByteArray("\xff\xff\xff", 3));
        s.frames = {frame};
        QTest::newRow("bottom-up") << make(s) << QPoint(0, 2) << QList<QRgb>{White};
        s.height = -3; // a negative height stores them top-down
        QTest::newRow("top-down") << make(s) << QPoint(0, 0) << QList<QRgb>{White};

        // Key frame: three lines of red, green and blue, from the bottom; then a delta that
        // skips one pixel right and one line up and paints two blue pixels.
        const QByteArray key("\x04\x01\x00\x00\x04\x02\x00\x00\x04\x03\x00\x01", 12);
        const QByteArray delta("\x00\x02\x01\x01\x02\x03\x00\x01", 8);
        const QByteArray literal("\x00\x00\x00\x03\x03\x02\x01\x00\x00\x01", 10);
        QTest::newRow("RLE8 key frame") << make(rleClip({key})) << QPoint(0, 0) << QList<QRgb>{Blue};
        // (3, 1) lies outside the two painted pixels, so it stays green in both frames, while (1,
        // 1) turns from green to blue.
        QTest::newRow("RLE8 delta keeps the rest") << make(rleClip({key, delta})) << QPoint(3, 1)
                                                    << QList<QRgb>{Green, Green};
        QTest::newRow("RLE8 delta paints") << make(rleClip({key, delta})) << QPoint(1, 1)
                                            << QList<QRgb>{Green, Blue};
        QTest::newRow("RLE8 literal run") << make(rleClip({literal})) << QPoint(1, 1) << QList<QRgb>{Green};
        Spec dropped = rgbClip(24, {Red});
        dropped.frames.append(QByteArray());
        // The second frame's chunk is empty, so the red picture from the first frame is shown
        // again.
        QTest::newRow("empty frame keeps the picture") << make(dropped) << QPoint(0, 0) << QList<QRgb>{Red, Red};
    }
    void formats()
    {
        QFETCH(QByteArray, file);
        QFETCH(QPoint, at);
        QFETCH(QList<QRgb>, pixels);
        const AviClip clip = AviClip::fromData(file);
        QVERIFY(!clip.isNull());
        QCOMPARE(clip.size(), QSize(4, 3));
        QCOMPARE(decodeAll(clip, at), pixels);
    }

    // The interval is scale/rate seconds, in whole milliseconds: 1/8 s gives 125, and 100/1500 s =
    // 66.7 ms is cut to 66. When scale and rate are both zero, usPerFrame is used (250000 µs gives
    // 250). A result below 10 ms is raised to 10, and 4e9 s is lowered to 60000.
    void frameRate_data()
    {
        QTest::addColumn<quint32>("scale");
        QTest::addColumn<quint32>("rate");
        QTest::addColumn<quint32>("usPerFrame");
        QTest::addColumn<int>("intervalMs");
        QTest::newRow("stream rate") << 1u << 8u << 0u << 125;
        QTest::newRow("scaled rate") << 100u << 1500u << 0u << 66;
        QTest::newRow("main header when the stream has none") << 0u << 0u << 250000u << 250;
        QTest::newRow("too fast") << 1u << 100000u << 0u << 10;
        QTest::newRow("too slow") << 4000000000u << 1u << 0u << 60000;
    }
    void frameRate()
    {
        QFETCH(quint32, scale);
        QFETCH(quint32, rate);
        QFETCH(quint32, usPerFrame);
        QFETCH(int, intervalMs);
        Spec s = rgbClip(24, {Red, Green});
        s.scale = scale;
        s.rate = rate;
        s.usPerFrame = usPerFrame;
        QCOMPARE(AviClip::fromData(make(s)).frameIntervalMs(), intervalMs);
    }

    // The clip is written to a temporary file because this test opens it by path. The slot samples
    // currentImage while frameShown is being handled, so each colour belongs to the index reported
    // with it.
    void playsInOrderAndLoops()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("clip.avi"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(make(rgbClip(24, {Red, Green, Blue})));
        file.close();

        AnimationWidget widget;
        widget.resize(40, 30);
        widget.show();
        QList<int> order;
        QList<QRgb> seen;
        connect(&widget, &AnimationWidget::frameShown, &widget, [&](int index) {
            order.append(index);
            seen.append(widget.currentImage().pixel(2, 1));
        });
        QVERIFY(widget.open(path));
        QVERIFY(widget.isPlaying());
        QTRY_VERIFY(order.size() >= 7);
        // Seven signals cover the three frames twice and then frame 0 again, so the player loops
        // back to the start after the last frame.
        QCOMPARE(order.mid(0, 7), (QList<int>{0, 1, 2, 0, 1, 2, 0}));
        QCOMPARE(seen.mid(0, 7), (QList<QRgb>{Red, Green, Blue, Red, Green, Blue, Red}));
        // What is painted is the clip's picture, centred.
        const QImage shown = widget.grab().toImage();
        const QRgb centre = shown.pixel(20, 15);
        QVERIFY(centre == Red || centre == Green || centre == Blue);
    }

    // Each row damages a copy of one good two-frame clip in a single way; hostile() expects every
    // row to open nothing.
    void hostile_data()
    {
        QTest::addColumn<QByteArray>("file");
        const Spec good = rgbClip(24, {Red, Green});
        const QByteArray whole = make(good);

        QTest::newRow("empty") << QByteArray();
        QTest::newRow("not RIFF") << QByteArray("RIFX") + whole.mid(4);
        // riff wraps an empty body, and the form type is then changed so the file is a RIFF file
        // of the wrong kind.
        QTest::newRow("wave, not AVI") << riff(QByteArray()).replace("AVI ", "WAVE");
        QTest::newRow("cut in the headers") << whole.left(60);
        // The cut keeps the "movi" tag itself, so the frame list exists but holds no chunks.
        QTest::newRow("cut before the frames") << whole.left(whole.indexOf("movi") + 4);
        QByteArray bigHeader = whole;
        // In RIFF a LIST's size comes just before its type, so the four bytes before "hdrl" are
        // the header list's size; it is set far beyond the file's length.
        bigHeader.replace(bigHeader.indexOf("hdrl") - 4, 4, u32(0x7ffffff0));
        QTest::newRow("header list beyond the file") << bigHeader;
        QByteArray bigStrf = whole;
        // A chunk's size follows its four-character id, hence the offset of +4.
        bigStrf.replace(bigStrf.indexOf("strf") + 4, 4, u32(0xfffffff0));
        QTest::newRow("format beyond the file") << bigStrf;
        QByteArray bigFrame = whole;
        bigFrame.replace(bigFrame.indexOf("00db") + 4, 4, u32(0xffffffff));
        QTest::newRow("first frame beyond the file") << bigFrame;

        Spec s = good;
        s.width = 100000;
        s.height = 100000;
        QTest::newRow("huge frame") << make(s);
        s.width = 1025;
        s.height = 1;
        QTest::newRow("too wide") << make(s);
        s = good;
        s.width = -4;
        QTest::newRow("negative width") << make(s);
        s = good;
        // This is the lowest int; its negation does not fit in an int, so turning it into a
        // top-down line count has to fail.
        s.height = -0x7fffffff - 1;
        QTest::newRow("most negative height") << make(s);
        s = good;
        s.height = 0;
        QTest::newRow("no height") << make(s);

        s = good;
        s.scale = 0;
        s.rate = 0;
        s.usPerFrame = 0;
        QTest::newRow("no frame rate") << make(s);
        s = good;
        s.rate = 0;
        s.usPerFrame = 0;
        // Scale stays 1 while rate is 0, so scale/rate has no usable value, and there is no
        // usPerFrame to fall back on.
        QTest::newRow("zero rate") << make(s);

        s = good;
        s.compression = 0x47504a4d; // MJPG
        QTest::newRow("compressed video") << make(s);
        s = good;
        s.bitCount = 4;
        QTest::newRow("4-bit") << make(s);
        s = good;
        s.compression = 1; // RLE8 needs 8 bits a pixel
        QTest::newRow("24-bit RLE") << make(s);
        s = good;
        s.streamType = "auds";
        QTest::newRow("sound only") << make(s);
        s = good;
        // By AVI convention the two digits of a chunk id name the stream, so frames tagged 01 do
        // not belong to video stream 00.
        s.frameId = "01db";
        QTest::newRow("frames of another stream") << make(s);
        s = good;
        s.frames.clear();
        QTest::newRow("no frames") << make(s);
        s = good;
        // Ten bytes, where a 4×3 picture at 24 bits needs 4 × 3 × 3 = 36.
        s.frames = {solid(good, Red).left(10)};
        QTest::newRow("frame shorter than the picture") << make(s);

        s = good;
        s.width = 1;
        s.height = 1;
        // Each empty chunk costs only its header, so a million frames make a small file; the clip
        // must be refused all the same.
        s.frames = QList<QByteArray>(1'000'000, QByteArray());
        QTest::newRow("a million tiny frames") << make(s);
    }
    void hostile()
    {
        QFETCH(QByteArray, file);
        AnimationWidget widget;
        widget.show();
        // This overload takes an already parsed clip, so a null clip from fromData must be refused
        // and leave no image behind.
        QVERIFY(!widget.open(AviClip::fromData(file)));
        QVERIFY(!widget.isPlaying());
        QVERIFY(widget.currentImage().isNull());
    }

    // Runs and literal runs that reach past a line or the frame are cut at
    // the edge; they neither wrap onto the next line nor write outside.
    void rleOverrunsAreCut_data()
    {
        QTest::addColumn<QByteArray>("frame");
        QTest::newRow("run past the line") << QByteArray("\xff\x01\x00\x01", 4);
        QTest::newRow("literal past the line") << QByteArray("\x00\x07\x01\x01\x01\x01\x01\x01\x01\x00", 10);
        QTest::newRow("literal past the chunk") << QByteArray("\x00\xfe\x01\x01", 4);
        QTest::newRow("delta past the frame") << QByteArray("\x00\x02\xff\xff\x04\x01", 6);
        QTest::newRow("lines past the frame")
            << QByteArray("\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\xff\x01", 12);
        QTest::newRow("cut delta") << QByteArray("\x00\x02\x01", 3);
    }
    // Each damaged frame must still decode. The bottom line is the first one stored, so only y = 0
    // and y = 1 are checked for being untouched.
    void rleOverrunsAreCut()
    {
        QFETCH(QByteArray, frame);
        const AviClip clip = AviClip::fromData(make(rleClip({frame})));
        QVERIFY(!clip.isNull());
        QImage canvas = clip.blankCanvas();
        QVERIFY(clip.decodeFrame(0, canvas));
        QCOMPARE(canvas.size(), QSize(4, 3));
        // The bottom line may be red; nothing above it is.
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 4; ++x)
                QCOMPARE(canvas.pixel(x, y), Black);
    }

    void damagedLaterFramesStillPlay()
    {
        // A frame chunk claiming more than the file holds ends the frames;
        // those before it play.
        Spec s = rgbClip(24, {Red, Green, Blue});
        QByteArray file = make(s);
        // lastIndexOf finds the third frame's chunk; its size is set to 1,000,000, past the file's
        // end, so reading stops after two frames.
        const int third = file.lastIndexOf("00db");
        file.replace(third + 4, 4, u32(1000000));
        const AviClip clip = AviClip::fromData(file);
        QCOMPARE(clip.frameCount(), 2);
        QCOMPARE(decodeAll(clip, QPoint(0, 0)), (QList<QRgb>{Red, Green}));
    }

    // Clips made by a real encoder, Debian's ffmpeg, here and now: two
    // frames of each colour at two frames a second, the first colour white
    // above and red below. The uncompressed kinds it writes play as made; a
    // compressed one (Motion JPEG) plays nothing.
    void clipsFromARealEncoder_data()
    {
        // Each row gives ffmpeg a pixel format and a codec, and says whether the reader should
        // accept the result.
        QTest::addColumn<QString>("pixels");
        QTest::addColumn<QString>("codec");
        QTest::addColumn<bool>("plays");
        QTest::newRow("8-bit with a palette") << "pal8" << "rawvideo" << true;
        QTest::newRow("16-bit") << "rgb555le" << "rawvideo" << true;
        QTest::newRow("24-bit") << "bgr24" << "rawvideo" << true;
        QTest::newRow("32-bit") << "bgra" << "rawvideo" << true;
        QTest::newRow("Motion JPEG") << "yuvj420p" << "mjpeg" << false;
    }
    void clipsFromARealEncoder()
    {
        QFETCH(QString, pixels);
        QFETCH(QString, codec);
        QFETCH(bool, plays);
        const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
        if (ffmpeg.isEmpty())
            QSKIP("ffmpeg is not installed (scripts/install-deps.sh --test installs it)");
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("clip.avi"));
        QProcess encoder;
        encoder.setProcessChannelMode(QProcess::MergedChannels);
        // Three one-second inputs at two frames a second give two frames per colour: six frames
        // 500 ms apart, 8×6. drawbox fills the top three rows of the first input with white, so
        // (3, 0) and (3, 5) sample the two halves.
        encoder.start(ffmpeg, {QStringLiteral("-nostdin"), QStringLiteral("-loglevel"), QStringLiteral("error"),
                               QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                               QStringLiteral("color=c=red:s=8x6:r=2:d=1,drawbox=x=0:y=0:w=8:h=3:color=white:t=fill"),
                               QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                               QStringLiteral("color=c=lime:s=8x6:r=2:d=1"),
                               QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                               QStringLiteral("color=c=blue:s=8x6:r=2:d=1"),
                               QStringLiteral("-filter_complex"),
                               QStringLiteral("[0][1][2]concat=n=3:v=1,format=%1").arg(pixels),
                               QStringLiteral("-c:v"), codec, path});
        // Merged output lets readAll carry ffmpeg's error text into the failure message.
        QVERIFY(encoder.waitForFinished(120000));
        QVERIFY2(encoder.exitCode() == 0, encoder.readAll().constData());

        const AviClip clip = AviClip::fromFile(path);
        // A clip that should not play must be refused both by fromFile and by the widget opening
        // the same path.
        if (!plays) {
            QVERIFY(clip.isNull());
            AnimationWidget widget;
            QVERIFY(!widget.open(path));
            return;
        }
        QVERIFY(!clip.isNull());
        QCOMPARE(clip.size(), QSize(8, 6));
        QCOMPARE(clip.frameCount(), 6);
        QCOMPARE(clip.frameIntervalMs(), 500);
        // Sixteen-bit colour keeps five bits a channel: near enough.
        const auto near = [](QRgb a, QRgb b) {
            return qAbs(qRed(a) - qRed(b)) <= 8 && qAbs(qGreen(a) - qGreen(b)) <= 8 && qAbs(qBlue(a) - qBlue(b)) <= 8;
        };
        const QList<std::pair<QRgb, QRgb>> expected = {{White, Red}, {White, Red}, {Green, Green},
                                                       {Green, Green}, {Blue, Blue}, {Blue, Blue}};
        QImage canvas = clip.blankCanvas();
        for (int i = 0; i < clip.frameCount(); ++i) {
            QVERIFY(clip.decodeFrame(i, canvas));
            const QRgb top = canvas.pixel(3, 0), bottom = canvas.pixel(3, 5);
            QVERIFY2(near(top, expected[i].first) && near(bottom, expected[i].second),
                     qPrintable(QStringLiteral("frame %1: %2 above, %3 below").arg(i).arg(top, 0, 16).arg(bottom, 0, 16)));
        }
    }

    void missingFile()
    {
        AnimationWidget widget;
        // A path that cannot be read must fail to open and leave nothing playing.
        QVERIFY(!widget.open(QStringLiteral("/nonexistent/clip.avi")));
        QVERIFY(!widget.isPlaying());
    }
};

QTEST_MAIN(TestAnimation)
#include "tst_animation.moc"
