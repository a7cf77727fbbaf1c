#include "Pictures.h"

#include <jni.h>

#include <stdexcept>
#include <vector>

#include "Platform/Bridge/JniBridge.h"

namespace {

constexpr jint kIntRgb = 1;  // BufferedImage.TYPE_INT_RGB
constexpr jint kRed = 0xFF0000;
constexpr jint kBlue = 0x0000FF;

// The calls of one picture, each checked as the virtual machine's checks require.
class Jni {
public:
    Jni() {
        if (!getEnv(&m_env) || m_env->PushLocalFrame(32) != JNI_OK) throw std::runtime_error("no Java to draw with");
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

// A table of one code, the single bit 0, for `symbol`.
std::string HuffmanTable(unsigned char tableClass, unsigned char symbol) {
    std::string lengths(16, '\0');
    lengths[0] = 1;
    return Segment(0xC4, std::string{char(tableClass << 4)} + lengths + char(symbol));
}

}  // namespace

std::string EncodedPicture(const char* format, int width, int height) {
    const Jni env;
    jclass imageClass = env.Checked(env->FindClass("java/awt/image/BufferedImage"));
    jmethodID makeImage = env.Checked(env->GetMethodID(imageClass, "<init>", "(III)V"));
    jobject image = env.Checked(env->NewObject(imageClass, makeImage, width, height, kIntRgb));
    std::vector<jint> pixels(std::size_t(width) * height);
    for (std::size_t at = 0; at < pixels.size(); ++at) pixels[at] = int(at % width) < width / 2 ? kRed : kBlue;
    jintArray array = env.Checked(env->NewIntArray(static_cast<jsize>(pixels.size())));
    env->SetIntArrayRegion(array, 0, static_cast<jsize>(pixels.size()), pixels.data());
    jmethodID setRgb = env.Checked(env->GetMethodID(imageClass, "setRGB", "(IIII[III)V"));
    env->CallVoidMethod(image, setRgb, 0, 0, width, height, array, 0, width);
    env.Checked(0);

    jclass streamClass = env.Checked(env->FindClass("java/io/ByteArrayOutputStream"));
    jmethodID makeStream = env.Checked(env->GetMethodID(streamClass, "<init>", "()V"));
    jobject stream = env.Checked(env->NewObject(streamClass, makeStream));
    jclass imageIo = env.Checked(env->FindClass("javax/imageio/ImageIO"));
    jmethodID write = env.Checked(env->GetStaticMethodID(
        imageIo, "write", "(Ljava/awt/image/RenderedImage;Ljava/lang/String;Ljava/io/OutputStream;)Z"));
    jstring formatName = env.Checked(env->NewStringUTF(format));
    if (!env.Checked(env->CallStaticBooleanMethod(imageIo, write, image, formatName, stream))) {
        throw std::runtime_error(std::string("Java has no writer of ") + format);
    }
    jmethodID toBytes = env.Checked(env->GetMethodID(streamClass, "toByteArray", "()[B"));
    auto bytes = static_cast<jbyteArray>(env.Checked(env->CallObjectMethod(stream, toBytes)));
    std::string encoded(env->GetArrayLength(bytes), '\0');
    env->GetByteArrayRegion(bytes, 0, static_cast<jsize>(encoded.size()), reinterpret_cast<jbyte*>(encoded.data()));
    return encoded;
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
    if (blocks > 32767) throw std::invalid_argument("more blocks than one run of empty ones can cover");
    // Every block's coefficients are 0 but for its first, which says "no change" in one bit, so the picture is
    // grey. Each later scan is one run of empty blocks over them all: 2^run + extra.
    int run = 0;
    while ((2 << run) <= blocks) ++run;
    const std::string dcScan{"\x01\x01\x00\x00\x00\x00", 6};
    const std::string acScan{"\x01\x01\x00\x01\x3F\x00", 6};
    std::string jpeg = "\xFF\xD8" + Segment(0xDB, '\0' + std::string(64, '\1')) +
                       Segment(0xC2, '\x08' + TwoBytes(height) + TwoBytes(width) + std::string{"\x01\x01\x11\x00", 4}) +
                       HuffmanTable(0, 0) + HuffmanTable(1, static_cast<unsigned char>(run << 4));
    Bits firsts;
    for (int block = 0; block < blocks; ++block) firsts.Put(0, 1);
    jpeg += Segment(0xDA, dcScan) + firsts.Done();
    for (int scan = 1; scan < scans; ++scan) {
        Bits empty;
        empty.Put(0, 1);
        empty.Put(static_cast<unsigned>(blocks - (1 << run)), run);
        jpeg += Segment(0xDA, acScan) + empty.Done();
    }
    return jpeg + "\xFF\xD9";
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
