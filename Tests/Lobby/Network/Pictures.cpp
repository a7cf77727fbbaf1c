#include "Pictures.h"

#include <jni.h>

#include <algorithm>
#include <bit>
#include <stdexcept>
#include <vector>

#include "Platform/Bridge/JniBridge.h"

namespace {

constexpr jint kIntRgb = 1;  // BufferedImage.TYPE_INT_RGB
constexpr jint kRed = 0xFF0000;
constexpr jint kBlue = 0x0000FF;
constexpr jint kEncodersScans = 1;  // ImageWriteParam.MODE_DEFAULT

// The calls of one picture, each checked as the virtual machine's checks require.
class Jni {
public:
    Jni() {
        if (!getEnv(&m_env) || m_env->PushLocalFrame(64) != JNI_OK) throw std::runtime_error("no Java to draw with");
    }
    ~Jni() { m_env->PopLocalFrame(nullptr); }
    Jni(const Jni&) = delete;
    Jni& operator=(const Jni&) = delete;

    JNIEnv* operator->() const { return m_env; }

    template <class Value>
    Value Checked(Value value) const {
        if (m_env->ExceptionCheck()) {
            m_env->ExceptionDescribe();
            m_env->ExceptionClear();
            throw std::runtime_error("Java could not make the picture");
        }
        return value;
    }

private:
    JNIEnv* m_env = nullptr;
};

std::string BigEndian(std::uint32_t value) {
    return {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
}

std::string LittleEndian(std::uint16_t value) {
    return {char(value), char(value >> 8)};
}

std::uint32_t Crc32(const std::string& bytes) {
    std::uint32_t crc = 0xFFFFFFFF;
    for (const char byte : bytes) {
        crc ^= static_cast<unsigned char>(byte);
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
    }
    return ~crc;
}

std::string Chunk(const std::string& type, const std::string& data) {
    return BigEndian(static_cast<std::uint32_t>(data.size())) + type + data + BigEndian(Crc32(type + data));
}

std::string TwoBytes(int value) {
    return {char(value >> 8), char(value)};
}

std::uint32_t Adler32(const std::string& bytes) {
    constexpr std::uint32_t kModulus = 65521;
    std::uint32_t low = 1;
    std::uint32_t high = 0;
    for (const char byte : bytes) {
        low = (low + static_cast<unsigned char>(byte)) % kModulus;
        high = (high + low) % kModulus;
    }
    return (high << 16) | low;
}

// `bytes` as a zlib stream of blocks that are stored as they are.
std::string Stored(const std::string& bytes) {
    constexpr std::size_t kLargestBlock = 0xFFFF;
    std::string stream{"\x78\x01", 2};
    for (std::size_t at = 0; at == 0 || at < bytes.size(); at += kLargestBlock) {
        const auto length = static_cast<std::uint16_t>(std::min(kLargestBlock, bytes.size() - at));
        const bool last = at + length >= bytes.size();
        stream += char(last ? 1 : 0);
        stream += LittleEndian(length) + LittleEndian(static_cast<std::uint16_t>(~length));
        stream += bytes.substr(at, length);
    }
    return stream + BigEndian(Adler32(bytes));
}

std::string Segment(unsigned char marker, const std::string& data) {
    return std::string{'\xFF', char(marker)} + TwoBytes(static_cast<int>(data.size()) + 2) + data;
}

// Coded data: bits from the top down, a 0 byte after each 0xFF, and the last byte filled with ones.
class Bits {
public:
    void Put(unsigned value, int count) {
        for (int bit = count - 1; bit >= 0; --bit) {
            m_byte = (m_byte << 1) | ((value >> bit) & 1);
            if (++m_count == 8) Flush();
        }
    }
    std::string Done() {
        while (m_count != 0) Put(1, 1);
        return std::move(m_bytes);
    }

private:
    void Flush() {
        m_bytes += char(m_byte);
        if (m_byte == 0xFF) m_bytes += '\0';
        m_byte = 0;
        m_count = 0;
    }

    std::string m_bytes;
    unsigned m_byte = 0;
    int m_count = 0;
};

std::string LittleEndian32(std::uint32_t value) {
    return LittleEndian(std::uint16_t(value)) + LittleEndian(std::uint16_t(value >> 16));
}

// A run of empty blocks in a JPEG that sharpens as it arrives: a code of four bits for the size class c of the run,
// then c bits of the run beyond 2^c. The longest run is of class 14.
constexpr int kEmptyRunCodeBits = 4;
constexpr int kEmptyRunClasses = 15;
constexpr int kLongestEmptyRun = (1 << kEmptyRunClasses) - 1;

std::string EmptyRunsTable() {
    std::string lengths(16, '\0');
    lengths[kEmptyRunCodeBits - 1] = kEmptyRunClasses;
    std::string symbols;
    for (int sizeClass = 0; sizeClass < kEmptyRunClasses; ++sizeClass) symbols += char(sizeClass << 4);
    return Segment(0xC4, std::string{char(1 << 4)} + lengths + symbols);
}

// A table of one code, the single bit 0, for `symbol`.
std::string HuffmanTable(unsigned char tableClass, unsigned char symbol) {
    std::string lengths(16, '\0');
    lengths[0] = 1;
    return Segment(0xC4, std::string{char(tableClass << 4)} + lengths + char(symbol));
}

// A picture whose left half is red and whose right half is blue.
jobject Halves(const Jni& env, int width, int height) {
    jclass imageClass = env.Checked(env->FindClass("java/awt/image/BufferedImage"));
    jmethodID makeImage = env.Checked(env->GetMethodID(imageClass, "<init>", "(III)V"));
    jobject image = env.Checked(env->NewObject(imageClass, makeImage, width, height, kIntRgb));
    std::vector<jint> pixels(std::size_t(width) * height);
    for (std::size_t at = 0; at < pixels.size(); ++at) pixels[at] = int(at % width) < width / 2 ? kRed : kBlue;
    jintArray array = env.Checked(env->NewIntArray(static_cast<jsize>(pixels.size())));
    env->SetIntArrayRegion(array, 0, static_cast<jsize>(pixels.size()), pixels.data());
    jmethodID setRgb = env.Checked(env->GetMethodID(imageClass, "setRGB", "(IIII[III)V"));
    env->CallVoidMethod(image, setRgb, 0, 0, width, height, array, 0, width);
    return env.Checked(image);
}

jobject NewBytes(const Jni& env) {
    jclass streamClass = env.Checked(env->FindClass("java/io/ByteArrayOutputStream"));
    return env.Checked(env->NewObject(streamClass, env.Checked(env->GetMethodID(streamClass, "<init>", "()V"))));
}

std::string BytesOf(const Jni& env, jobject stream) {
    jclass streamClass = env.Checked(env->FindClass("java/io/ByteArrayOutputStream"));
    jmethodID toBytes = env.Checked(env->GetMethodID(streamClass, "toByteArray", "()[B"));
    auto bytes = static_cast<jbyteArray>(env.Checked(env->CallObjectMethod(stream, toBytes)));
    std::string encoded(env->GetArrayLength(bytes), '\0');
    env->GetByteArrayRegion(bytes, 0, static_cast<jsize>(encoded.size()), reinterpret_cast<jbyte*>(encoded.data()));
    return encoded;
}

}  // namespace

std::string EncodedPicture(const char* format, int width, int height) {
    const Jni env;
    jobject image = Halves(env, width, height);
    jobject stream = NewBytes(env);
    jclass imageIo = env.Checked(env->FindClass("javax/imageio/ImageIO"));
    jmethodID write = env.Checked(env->GetStaticMethodID(
        imageIo, "write", "(Ljava/awt/image/RenderedImage;Ljava/lang/String;Ljava/io/OutputStream;)Z"));
    jstring formatName = env.Checked(env->NewStringUTF(format));
    if (!env.Checked(env->CallStaticBooleanMethod(imageIo, write, image, formatName, stream))) {
        throw std::runtime_error(std::string("Java has no writer of ") + format);
    }
    return BytesOf(env, stream);
}

std::string ProgressiveJpeg(int width, int height) {
    const Jni env;
    jobject image = Halves(env, width, height);
    jclass imageIo = env.Checked(env->FindClass("javax/imageio/ImageIO"));
    jmethodID writersOf = env.Checked(
        env->GetStaticMethodID(imageIo, "getImageWritersByFormatName", "(Ljava/lang/String;)Ljava/util/Iterator;"));
    jobject writers = env.Checked(env->CallStaticObjectMethod(imageIo, writersOf, env->NewStringUTF("jpeg")));
    jclass iterator = env.Checked(env->FindClass("java/util/Iterator"));
    jobject writer =
        env.Checked(env->CallObjectMethod(writers, env->GetMethodID(iterator, "next", "()Ljava/lang/Object;")));
    jclass writerClass = env.Checked(env->FindClass("javax/imageio/ImageWriter"));
    jobject settings = env.Checked(env->CallObjectMethod(
        writer, env->GetMethodID(writerClass, "getDefaultWriteParam", "()Ljavax/imageio/ImageWriteParam;")));
    jclass settingsClass = env.Checked(env->FindClass("javax/imageio/ImageWriteParam"));
    env->CallVoidMethod(settings, env->GetMethodID(settingsClass, "setProgressiveMode", "(I)V"), kEncodersScans);
    env.Checked(0);

    jobject stream = NewBytes(env);
    jclass outClass = env.Checked(env->FindClass("javax/imageio/stream/MemoryCacheImageOutputStream"));
    jobject out = env.Checked(
        env->NewObject(outClass, env->GetMethodID(outClass, "<init>", "(Ljava/io/OutputStream;)V"), stream));
    env->CallVoidMethod(writer, env->GetMethodID(writerClass, "setOutput", "(Ljava/lang/Object;)V"), out);
    env.Checked(0);
    jclass wholeClass = env.Checked(env->FindClass("javax/imageio/IIOImage"));
    jobject whole = env.Checked(env->NewObject(
        wholeClass,
        env->GetMethodID(wholeClass, "<init>",
                         "(Ljava/awt/image/RenderedImage;Ljava/util/List;Ljavax/imageio/metadata/IIOMetadata;)V"),
        image, nullptr, nullptr));
    env->CallVoidMethod(writer,
                        env->GetMethodID(writerClass, "write",
                                         "(Ljavax/imageio/metadata/IIOMetadata;Ljavax/imageio/IIOImage;"
                                         "Ljavax/imageio/ImageWriteParam;)V"),
                        nullptr, whole, settings);
    env.Checked(0);
    env->CallVoidMethod(out, env->GetMethodID(outClass, "close", "()V"));
    env.Checked(0);
    return BytesOf(env, stream);
}

std::string DeepGreyPng(int width, int height, std::uint16_t grey, std::optional<std::uint16_t> alpha) {
    constexpr char kGrey = 0;
    constexpr char kGreyAndAlpha = 4;
    const std::string sixteenBits{16, alpha ? kGreyAndAlpha : kGrey, 0, 0, 0};
    std::string pixel = TwoBytes(grey);
    if (alpha) pixel += TwoBytes(*alpha);
    std::string rows;
    for (int y = 0; y < height; ++y) {
        rows += '\0';  // no filter
        for (int x = 0; x < width; ++x) rows += pixel;
    }
    return "\x89PNG\r\n\x1A\n" +
           Chunk("IHDR", BigEndian(std::uint32_t(width)) + BigEndian(std::uint32_t(height)) + sixteenBits) +
           Chunk("IDAT", Stored(rows)) + Chunk("IEND", "");
}

std::string PngClaiming(std::uint32_t width, std::uint32_t height) {
    const std::string eightBitGrey{8, 0, 0, 0, 0};
    const std::string nothingPacked{"\x78\x9C\x03\x00\x00\x00\x00\x01", 8};
    return "\x89PNG\r\n\x1A\n" + Chunk("IHDR", BigEndian(width) + BigEndian(height) + eightBitGrey) +
           Chunk("IDAT", nothingPacked) + Chunk("IEND", "");
}

std::string GifClaiming(std::uint16_t width, std::uint16_t height) {
    const std::string size = LittleEndian(width) + LittleEndian(height);
    const std::string twoColours{
        "\x80\x00\x00"
        "\x00\x00\x00"
        "\xFF\xFF\xFF",
        9};
    const std::string corner{"\x2C\x00\x00\x00\x00", 5};
    // Codes of three bits: clear, then the end.
    const std::string clearAndEnd{"\x00\x02\x01\x2C\x00", 5};
    return "GIF89a" + size + twoColours + corner + size + clearAndEnd + ";";
}

std::string JpegOfScans(int width, int height, int scans) {
    const int blocks = ((width + 7) / 8) * ((height + 7) / 8);
    // Every block's coefficients are 0 but for its first, which says "no change" in one bit, so the picture is
    // grey. Each later scan is runs of empty blocks over them all.
    const std::string dcScan{"\x01\x01\x00\x00\x00\x00", 6};
    const std::string acScan{"\x01\x01\x00\x01\x3F\x00", 6};
    std::string jpeg = "\xFF\xD8" + Segment(0xDB, '\0' + std::string(64, '\1')) +
                       Segment(0xC2, '\x08' + TwoBytes(height) + TwoBytes(width) + std::string{"\x01\x01\x11\x00", 4}) +
                       HuffmanTable(0, 0) + EmptyRunsTable();
    Bits firsts;
    for (int block = 0; block < blocks; ++block) firsts.Put(0, 1);
    jpeg += Segment(0xDA, dcScan) + firsts.Done();
    for (int scan = 1; scan < scans; ++scan) {
        Bits empty;
        for (int left = blocks; left > 0;) {
            const int run = std::min(left, kLongestEmptyRun);
            const int sizeClass = std::bit_width(unsigned(run)) - 1;
            empty.Put(static_cast<unsigned>(sizeClass), kEmptyRunCodeBits);
            empty.Put(static_cast<unsigned>(run - (1 << sizeClass)), sizeClass);
            left -= run;
        }
        jpeg += Segment(0xDA, acScan) + empty.Done();
    }
    return jpeg + "\xFF\xD9";
}

std::string WithEmptySegments(const std::string& jpeg, unsigned char marker, int count) {
    std::string segments;
    segments.reserve(std::size_t(count) * 4);
    for (int segment = 0; segment < count; ++segment) segments += Segment(marker, "");
    return jpeg.substr(0, 2) + segments + jpeg.substr(2);
}

std::string BmpAround(const std::string& picture, int compression, int width, int height) {
    constexpr std::uint32_t kHeaders = 14 + 40;
    const auto size = static_cast<std::uint32_t>(picture.size());
    return "BM" + LittleEndian32(kHeaders + size) + LittleEndian32(0) + LittleEndian32(kHeaders) + LittleEndian32(40) +
           LittleEndian32(std::uint32_t(width)) + LittleEndian32(std::uint32_t(height)) + LittleEndian(1) +
           LittleEndian(0) + LittleEndian32(std::uint32_t(compression)) + LittleEndian32(size) + std::string(16, '\0') +
           picture;
}

std::string WithBrokenColourProfile(const std::string& jpeg) {
    const std::string profile = std::string("ICC_PROFILE\0\x01\x01", 14) + "no profile, only words";
    return jpeg.substr(0, 2) + Segment(0xE2, profile) + jpeg.substr(2);
}

std::string WithStrayBytes(const std::string& jpeg) {
    const std::size_t firstSegmentEnd = 4 + ((std::size_t(std::uint8_t(jpeg[4])) << 8) | std::uint8_t(jpeg[5]));
    // With an 0xFF and a 0 among them, which the decoder passes over as well.
    const std::string stray{"ab\xFF\0cd", 6};
    return jpeg.substr(0, firstSegmentEnd) + stray + jpeg.substr(firstSegmentEnd);
}
