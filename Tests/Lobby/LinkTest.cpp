/*
 * Checks the link layer from the bottom up: the ciphers, the growing buffer, the cutting of a byte
 * stream into packets, and the socket built on top. The lower tests drive one class directly with
 * fixed bytes. The socket tests run inside a fixture that is itself the socket under test and
 * talks to a scripted server: what the server pushes shows up as commands sent back, as a change
 * of link step, or as text gathered by the fixture.
 */
#include "Lobby/Link/SmartSocket.h"
#include "Lobby/Text/TextHelpers.h"
#include "OnlineTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

const std::array<std::uint8_t, 16> kIv = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};

// The bytes run from first up to 31, so 0, 8 and 16 give keys of 32, 24 and 16 bytes, the three
// AES lengths.
std::vector<std::uint8_t> KeyFrom(int first) {
    std::vector<std::uint8_t> key;
    for (int byte = first; byte < 32; ++byte) key.push_back(static_cast<std::uint8_t>(byte));
    return key;
}

// The expected texts are those of `openssl enc -aes-N-cfb`.
TEST(Cipher, EveryBodyStartsFromTheIvUnderTheLastValidKey) {
    const std::string plain = "the quick brown fox jumps";
    const std::pair<int, const char*> cases[] = {
        {0, "2e066177798e18f59b0e374f6db4c8b260baa79e53ce299233"},
        {8, "b4e0ae42c0b9926fdb96d01d982d7492be2f6bab4ba3677ba7"},
        {16, "e83cb0510159936c68d30067081cc5582c80b0300d312a9f51"},
    };
    CZqEncrypt cipher;
    for (const auto& [firstKeyByte, expected] : cases) {
        ASSERT_TRUE(cipher.setAesKey(KeyFrom(firstKeyByte)));
        // Starting at 12 gives 20 bytes, which is no AES length. The refusal must leave the key
        // set just before in force.
        EXPECT_FALSE(cipher.setAesKey(KeyFrom(12)));
        // The second pass matches only if no chaining state outlives a call. The 25 bytes also end
        // in a partial block, which CFB handles without padding.
        for (int packet = 0; packet < 2; ++packet) {
            std::string text = plain;
            ASSERT_TRUE(cipher.encrypt(text.data(), text.data(), text.size(), kIv));
            EXPECT_EQ(ToHex(text), expected);
            ASSERT_TRUE(cipher.decrypt(text.data(), text.data(), text.size(), kIv));
            EXPECT_EQ(text, plain);
        }
    }
}

TEST(Cipher, Rc4GoesOnInItsKeyStreamUntilTheKeyIsSetAgain) {
    CZqEncrypt cipher;
    for (int connection = 0; connection < 2; ++connection) {
        std::string text = "device-1";
        cipher.setDefaultRc4Key();
        cipher.rc4Encrypt(text.data(), text.data(), 3);
        // Two calls of 3 and 5 bytes share one key stream, so the second must pick up at its
        // fourth byte.
        cipher.rc4Encrypt(text.data() + 3, text.data() + 3, 5);
        EXPECT_EQ(ToHex(text), "744187a0c9ca840c");
    }
}

TEST(Cipher, SeedsTheGeneratorWithTheTimeInSeconds) {
    support::TestClock clock;
    clock.Advance(std::chrono::seconds(7));
    const CZqEncrypt cipher;
    const long drawn = lrand48();
    // Seeding with the same second restarts the sequence, so the next draw equals the one taken
    // after construction.
    srand48(static_cast<long>(platform::WallSeconds()));
    EXPECT_EQ(drawn, lrand48());
}

TEST(BufferBlock, GrowsInWholeStepsAndKeepsItsBytes) {
    const std::string bytes = Body().Counting(5000).bytes;
    BufferBlock<2048> block;
    block.Insert(bytes.data(), 2000);
    EXPECT_EQ(block.GetCapacity(), 2048u);
    block.Insert(bytes.data(), 5000);
    // 7000 bytes are 4952 more than the first 2048 hold, which takes three further steps of 2048.
    EXPECT_EQ(block.GetCapacity(), 2048u + 6144u);
    EXPECT_EQ(block.Shift(2003), 2003u);
    // The first insert was 2000 bytes long, so offset 2003 is byte 3 of the second.
    EXPECT_EQ(*block.Front(), 3);
    EXPECT_EQ(block.Shift(9000), 4997u);
}

TEST(Framing, PacketsAreTheSameHoweverTheStreamIsCut) {
    const std::string largest(16384, 'x');
    // Four packets come out: the two zero bytes yield none, the body of 16385 is one over the
    // limit and is dropped, and the last frame never completes.
    const std::string stream = Frame(2, "a longer body") + Body().Zeros(2).bytes + Frame(40000, "filled") +
                               Frame(3, largest + 'x') + Frame(4, largest) + Frame(5, "z") +
                               Frame(6, "cut off").substr(0, 9);
    for (const std::size_t size : {std::size_t{1}, std::size_t{3}, std::size_t{5}, std::size_t{2048}, stream.size()}) {
        PacketQueue queue;
        Lines packets;
        for (std::size_t at = 0; at < stream.size(); at += size) {
            queue.Insert(std::string_view(stream).substr(at, size));
            queue.BuildReadyPackets();
            queue.ParseReadyPackets([&packets](const PACKET& packet) {
                packets.push_back(std::to_string(packet.command) + std::string(packet.data.data(), packet.length));
                // The bodies hold no zero bytes, so this proves that the rest of the buffer is
                // cleared and a short packet shows no leftovers of a longer one.
                EXPECT_EQ(std::ranges::count(packet.data, '\0'), std::ssize(packet.data) - packet.length);
            });
        }
        EXPECT_THAT(packets, ElementsAre("2a longer body", "40000filled", "4" + largest, "5z")) << size;
    }
}

class Link : public testing::Test, public SmartSocket {
protected:
    Link() {
        InitSocket();
        LinkSocket(4008, "host");
    }
    // Retiring here, in the most derived destructor, happens while the server, the messages and
    // the override still exist.
    ~Link() override { Retire(); }

    void OnPacketFromServer(unsigned short id, const char* data, unsigned short length) override {
        messages.push_back(std::to_string(id) + std::string(data, length));
    }

    ScriptedSocket server;
    Lines messages;
};

TEST_F(Link, WalksTheHandshakeToTheTable) {
    server.ShakeHands();
    EXPECT_EQ(ToHex(server.rawSent.substr(0, 12)), "040001005b6e045700000b00");
    EXPECT_EQ(server.TakeLast().body, Body().U32(1).bytes);
    server.Push(114, Body().U8(0).U32(1));
    EXPECT_THAT(server.TakeCommands(), ElementsAre(11100));
    server.Push(11103, Body().U8(1));
    EXPECT_EQ(GetLinkStep(), LINK_STEP_PLAYERCONNECT);
    server.Push(11103, Body().U8(0));
    // Asking for step 7 is refused with 0 and leaves the step as it was.
    EXPECT_EQ(GotoLinkStep(7), 0);
    EXPECT_EQ(GetLinkStep(), LINK_STEP_CONNECTED);

    // The second number is the length: 9 is claimed but 5 bytes follow, so the message is dropped.
    server.Push(11200, Body().U16(271).U16(9).Raw("short"));
    server.Push(11200, Body().U16(271).U16(5).Raw("cards"));
    EXPECT_THAT(messages, ElementsAre("271cards"));
}

TEST_F(Link, NothingOfAClosedConnectionReachesTheNext) {
    server.ShakeHands();
    const std::string message = server.Enciphered(11200, Body().U16(1).U16(0));
    // The first packet closes the connection; the whole message and the 5 stray bytes behind it
    // arrive in the same delivery and must be discarded.
    server.Deliver(server.Enciphered(1, Body().U32(0)) + message + message.substr(0, 5));
    EXPECT_FALSE(server.open);
    EXPECT_THAT(messages, IsEmpty());

    LinkSocket(4008, "host");
    EXPECT_EQ(server.TakeLast().body, Body().U32(1).bytes);
    server.Push(11200, Body().U16(2).U16(0));
    EXPECT_THAT(messages, ElementsAre("2"));
}

}  // namespace
