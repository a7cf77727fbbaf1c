// The store's product pictures, downloaded by the real Java part from a server on this machine and read back as the
// store screen reads them.
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <thread>
#include <vector>

#include "Engine/Graphics/Image.h"
#include "Engine/System/Files.h"
#include "Lobby/Data/GameDataCache.h"
#include "Lobby/Web/MutableHttpWrap.h"
#include "Pictures.h"
#include "Platform/Bridge/WebInvoke.h"
#include "Platform/SysFunc.h"
#include "Support/TestJava.h"
#include "WebServer.h"

namespace {

// The most scans that the Java part decodes.
constexpr int kMostScans = 32;
// The downloads that the Java part makes at once.
constexpr int kDownloadsAtOnce = 4;
// What the game may grow by while it stores a picture.
constexpr long kMostGrowthKilobytes = 100 << 10;

std::string Contents(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

// The most that this process, the game, has ever held.
long PeakResidentKilobytes() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

struct Named {
    std::string bytes;
    std::string name;
};

class StorePicture : public testing::Test {
protected:
    std::filesystem::path File(const std::string& name) const { return java.DataFolder() / (name + ".png"); }

    // Serves `bytes` as the product's picture, and waits until the core has heard that the Java part stored it, or
    // the Java part has refused it.
    void Download(const std::string& bytes, const std::string& name) {
        const WebServer server(Answer::Whole, bytes);
        SysFunc::RemoveData(name.c_str());
        java.log.Clear();
        WebInvoke::downLoadURLToPng(server.Url().c_str(), name.c_str());
        const bool settled = java.DeliverUntil(
            [&] { return Stored(name) || java.log.Contains("The picture " + name + ".png was not stored"); });
        ASSERT_TRUE(settled) << name;
    }

    // As the store's server lists them, each with its picture at `url`.
    static void ListProducts(const std::vector<std::string>& keys, const std::string& url) {
        std::string list = R"({"error":0,"data":[)";
        for (const std::string& key : keys) {
            list += R"({"propid":")" + key + R"(","parprice":"6","pic":")" + url + "\"},";
        }
        list.back() = ']';
        list += '}';
        MutableHttpWrap::instance(HTTP_PRODUCTSLIST)->OnHttpResult(nullptr, 0, list.data(), list.size());
    }

    static bool Stored(const std::string& key) {
        std::string url;
        return SysFunc::LoadStringData(key.c_str(), url);
    }

    // Frames enough for any download asked for to reach the server.
    void Idle() {
        for (int frame = 0; frame < 20; ++frame) {
            java.Deliver();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

    bool Settled(const std::string& name) const {
        return Stored(name) || java.log.Contains("The picture " + name + ".png was not stored");
    }

    // Serves every picture at once, each as the product named, and waits until the Java part has stored or refused
    // them all, for as long as it settles one in each round of delivery.
    void DownloadAll(const std::vector<Named>& pictures) {
        std::vector<std::unique_ptr<WebServer>> servers;
        java.log.Clear();
        for (const auto& [bytes, name] : pictures) {
            servers.push_back(std::make_unique<WebServer>(Answer::Whole, bytes));
            WebInvoke::downLoadURLToPng(servers.back()->Url().c_str(), name.c_str());
        }
        for (std::size_t settled = 0;;) {
            const std::size_t before = settled;
            const bool all = java.DeliverUntil([&] {
                settled = std::ranges::count_if(pictures, [&](const Named& picture) { return Settled(picture.name); });
                return settled == pictures.size();
            });
            if (all) return;
            ASSERT_GT(settled, before) << "no picture settled in a round";
        }
    }

    support::TestJava java;
    GameDataCache& cache = *GameDataCache::sharedCache();
};

bool Near(engine::Color seen, engine::Color meant, int within) {
    const auto near = [&](int got, int want) { return std::abs(got - want) <= within; };
    return near(seen.r, meant.r) && near(seen.g, meant.g) && near(seen.b, meant.b) && near(seen.a, meant.a);
}

TEST_F(StorePicture, EveryCommonKindOfPictureIsStoredAsAPngThatTheGameShowsAlike) {
    constexpr engine::Color kRed = engine::Color::FromRgb(0xFF0000);
    constexpr engine::Color kBlue = engine::Color::FromRgb(0x0000FF);
    constexpr engine::Color kGrey = engine::Color::FromRgb(0x464646);
    constexpr std::uint16_t kDeepGrey = 70 * 257;
    constexpr std::uint16_t kDeepHalf = 128 * 257;
    struct Real {
        std::string name;
        std::string bytes;
        engine::Color left;
        engine::Color right;
        int within;
    };
    const Real pictures[] = {
        // A JPEG is near enough.
        {"jpeg", EncodedPicture("jpeg", 30, 20), kRed, kBlue, 55},
        {"gif", EncodedPicture("gif", 30, 20), kRed, kBlue, 0},
        {"bmp", EncodedPicture("bmp", 30, 20), kRed, kBlue, 0},
        {"png", EncodedPicture("png", 30, 20), kRed, kBlue, 0},
        // Their samples stand for the grey that is seen, as those of 8 bits do, and not for light.
        {"grey16", DeepGreyPng(30, 20, kDeepGrey), kGrey, kGrey, 1},
        {"grey16.alpha", DeepGreyPng(30, 20, kDeepGrey, kDeepHalf), kGrey.WithAlpha(128), kGrey.WithAlpha(128), 1},
    };
    for (const auto& [kind, bytes, left, right, within] : pictures) {
        const std::string name = "product." + kind;
        ASSERT_NO_FATAL_FAILURE(Download(bytes, name));

        const auto picture = engine::Image::Load(File(name));
        ASSERT_TRUE(picture) << kind;
        EXPECT_EQ(picture->width, 30) << kind;
        EXPECT_EQ(picture->height, 20) << kind;
        const engine::Color seenLeft = picture->At(2, 10);
        const engine::Color seenRight = picture->At(27, 10);
        EXPECT_TRUE(Near(seenLeft, left, within)) << kind << ": " << int(seenLeft.r) << " " << int(seenLeft.a);
        EXPECT_TRUE(Near(seenRight, right, within)) << kind << ": " << int(seenRight.r) << " " << int(seenRight.a);
    }
}

TEST_F(StorePicture, APictureWhosePixelsAllDecodeIsStored) {
    ASSERT_NO_FATAL_FAILURE(Download(WithBrokenColourProfile(EncodedPicture("jpeg", 30, 20)), "profiled"));
    const auto profiled = engine::Image::Load(File("profiled"));
    ASSERT_TRUE(profiled) << "the profile is set aside";
    EXPECT_TRUE(profiled->At(2, 10).r > 200 && profiled->At(27, 10).b > 200);

    ASSERT_NO_FATAL_FAILURE(Download(JpegOfScans(30, 20, kMostScans), "progressive"));
    const auto progressive = engine::Image::Load(File("progressive"));
    ASSERT_TRUE(progressive);
    EXPECT_EQ(progressive->width, 30);
    EXPECT_EQ(progressive->height, 20);
}

TEST_F(StorePicture, APictureOfMorePixelsThanAStoreNeedsOrNoPictureKeepsTheOldOne) {
    ASSERT_NO_FATAL_FAILURE(Download(EncodedPicture("png", 1024, 1024), "product"));
    ASSERT_TRUE(engine::Image::Load(File("product")));
    const std::string kept = Contents(File("product"));

    const std::string jpeg = EncodedPicture("jpeg", 400, 300);
    const std::string bmp = EncodedPicture("bmp", 400, 300);
    const std::pair<std::string, std::string> refused[] = {
        {EncodedPicture("png", 1025, 1024), "too many pixels"},
        {PngClaiming(100000, 100000), "too many pixels"},
        {GifClaiming(65535, 65535), "too many pixels"},
        // Few pixels, but the game would find no texture for them.
        {EncodedPicture("png", 20000, 50), "too wide or tall"},
        {EncodedPicture("png", 50, 20000), "too wide or tall"},
        // Its decoder fills the missing half with grey and only warns of it.
        {jpeg.substr(0, jpeg.size() / 2), "damaged"},
        {WithBrokenColourProfile(jpeg).substr(0, jpeg.size() / 2), "damaged"},
        {bmp.substr(0, bmp.size() / 2), "cut short"},
        // Its decoder draws the whole picture again after every scan: minutes of it.
        {JpegOfScans(1024, 1024, 80001), "too many scans"},
        {JpegOfScans(8, 8, kMostScans + 1), "too many scans"},
        // Scans after bytes that belong to no segment are scans all the same.
        {WithStrayBytes(JpegOfScans(1024, 1024, 200)), "too many scans"},
        {"<html><body>Not found</body></html>", "not a picture"},
        {EncodedPicture("png", 30, 20).substr(0, 60), ""},
    };
    for (const auto& [bytes, reason] : refused) {
        ASSERT_NO_FATAL_FAILURE(Download(bytes, "product"));
        EXPECT_TRUE(java.log.Contains("The picture product.png was not stored: " + reason)) << reason;
        // Whole files make an unreadable message.
        EXPECT_TRUE(Contents(File("product")) == kept) << reason;
    }
    for (const auto& entry : std::filesystem::directory_iterator(java.DataFolder())) {
        EXPECT_NE(entry.path().extension(), ".new") << entry.path();
    }
}

// Each would cost the game's own decoding seconds to minutes of a core, or hundreds of megabytes.
TEST_F(StorePicture, APictureCostsTheGameNoMoreThanItsBudgetWhateverItHolds) {
    const long peakBefore = PeakResidentKilobytes();
    struct Costly {
        std::string bytes;
        std::string reason;
    };
    const std::string insidePicture = "a BMP whose pixels are a picture";
    const Costly costly[] = {
        // The BMP's header tells nothing of the scans or the size of the JPEG inside.
        {BmpAround(JpegOfScans(1024, 1024, 2000), 4, 1024, 1024), insidePicture},
        {BmpAround(JpegOfScans(8192, 8192, 2), 4, 1, 1), insidePicture},
        {BmpAround(EncodedPicture("png", 30, 20), 5, 30, 20), insidePicture},
        // The decoder looks through all the segments before the picture again for each of them.
        {WithEmptySegments(EncodedPicture("jpeg", 30, 20), 0xE2, 32000), "took too long"},
    };
    std::vector<Named> named;
    for (const Costly& picture : costly) named.push_back({picture.bytes, "costly." + std::to_string(named.size())});
    ASSERT_NO_FATAL_FAILURE(DownloadAll(named));

    for (std::size_t at = 0; at < std::size(costly); ++at) {
        const std::string& name = named[at].name;
        EXPECT_TRUE(java.log.Contains("The picture " + name + ".png was not stored: " + costly[at].reason)) << name;
        EXPECT_FALSE(std::filesystem::exists(File(name))) << name;
    }
    EXPECT_LT(PeakResidentKilobytes() - peakBefore, kMostGrowthKilobytes);
}

TEST_F(StorePicture, APictureThatRunsPastItsTimeIsStoppedAndHoldsNoOtherDownload) {
    const std::string endless = WithEmptySegments(EncodedPicture("jpeg", 30, 20), 0xE2, 250000);
    std::vector<std::unique_ptr<WebServer>> slow;
    for (int at = 0; at < kDownloadsAtOnce; ++at) {
        slow.push_back(std::make_unique<WebServer>(Answer::Whole, endless));
        WebInvoke::downLoadURLToPng(slow.back()->Url().c_str(), ("slow." + std::to_string(at)).c_str());
    }
    ASSERT_TRUE(java.DeliverUntil(
        [&] { return std::ranges::all_of(slow, [](const auto& server) { return server->Written() > 0; }); }));

    const WebServer good(Answer::Whole, EncodedPicture("png", 30, 20));
    WebInvoke::downLoadURLToPng(good.Url().c_str(), "good");
    EXPECT_TRUE(java.DeliverUntil([&] { return good.Requests() > 0; })) << "the slow pictures hold the downloads";

    for (int at = 0; at < kDownloadsAtOnce; ++at) {
        const std::string name = "slow." + std::to_string(at);
        EXPECT_TRUE(java.DeliverUntil([&] { return Settled(name); })) << name;
        EXPECT_TRUE(java.log.Contains("The picture " + name + ".png was not stored: took too long")) << name;
    }
    ASSERT_TRUE(java.DeliverUntil([&] { return Settled("good"); }));
    EXPECT_TRUE(engine::Image::Load(File("good")));
}

// The decoder warns of bytes between segments, and of an end marker missing after whole data.
TEST_F(StorePicture, AJpegWhoseRowsAllDecodeIsStoredAsTheWholeFileIs) {
    for (const std::string& whole : {EncodedPicture("jpeg", 30, 20), ProgressiveJpeg(30, 20)}) {
        ASSERT_NO_FATAL_FAILURE(Download(whole, "whole"));
        const std::string expected = Contents(File("whole"));
        ASSERT_FALSE(expected.empty());
        const std::string rowsWhole[] = {WithStrayBytes(whole), whole.substr(0, whole.size() - 2),
                                         whole.substr(0, whole.size() - 1)};
        for (std::size_t at = 0; at < std::size(rowsWhole); ++at) {
            const std::string name = "whole." + std::to_string(at);
            ASSERT_NO_FATAL_FAILURE(Download(rowsWhole[at], name));
            EXPECT_EQ(Contents(File(name)), expected) << at;
            std::filesystem::remove(File(name));
        }
        std::filesystem::remove(File("whole"));
    }
}

// Wherever the file stops: inside a segment, between the scans of a picture that sharpens as it arrives, inside the
// data of a scan.
TEST_F(StorePicture, AJpegCutShortAnywhereIsRefused) {
    for (const std::string& whole : {EncodedPicture("jpeg", 40, 30), ProgressiveJpeg(40, 30)}) {
        std::set<std::size_t> cuts;
        for (std::size_t at = 2; at + 2 < whole.size(); ++at) {
            if (whole[at] == '\xFF' && whole[at + 1] != '\0') cuts.insert(at);
        }
        for (std::size_t at = 2; at + 2 < whole.size(); at += whole.size() / 12) cuts.insert(at);
        std::vector<Named> cut;
        for (const std::size_t at : cuts) cut.push_back({whole.substr(0, at), "cut." + std::to_string(at)});
        ASSERT_NO_FATAL_FAILURE(DownloadAll(cut));

        for (const auto& [bytes, name] : cut) {
            EXPECT_TRUE(java.log.Contains("The picture " + name + ".png was not stored")) << name;
            EXPECT_FALSE(std::filesystem::exists(File(name))) << name;
        }
    }
}

// The store lists its products each time it opens, and the product's setting names the picture last stored.
TEST_F(StorePicture, APictureWhoseDownloadFailedIsFetchedAgainAtTheNextListing) {
    const WebServer server(Answer::CutShortFirst, EncodedPicture("png", 30, 20));

    ListProducts({"gold.6"}, server.Url());
    ASSERT_TRUE(java.DeliverUntil([&] { return java.log.Contains("A web request failed"); }));
    EXPECT_FALSE(Stored("gold.6"));

    // The failure is told a moment before its download has ended, and until then a listing asks for nothing.
    ASSERT_TRUE(java.DeliverUntil([&] {
        ListProducts({"gold.6"}, server.Url());
        return server.Requests() == 2;
    }));
    ASSERT_TRUE(java.DeliverUntil([&] { return Stored("gold.6"); }));
    std::string stored;
    SysFunc::LoadStringData("gold.6", stored);
    EXPECT_EQ(stored, server.Url());
    const auto picture = engine::Image::Load(File("gold.6"));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, 30);

    ListProducts({"gold.6"}, server.Url());
    Idle();
    EXPECT_EQ(server.Requests(), 2);
}

// However slow the pictures' server, each product's picture is on its way once.
TEST_F(StorePicture, AListingStartsNoDownloadOfAPictureOnItsWay) {
    WebServer server(Answer::StalledBody, EncodedPicture("png", 30, 20));
    const std::vector<std::string> products = {"gold.6", "gold.12", "gold.30", "gold.68", "gold.128"};
    for (int listing = 0; listing < 10; ++listing) {
        ListProducts(products, server.Url());
        java.Deliver();
    }
    server.Release();
    ASSERT_TRUE(java.DeliverUntil([&] { return std::ranges::all_of(products, Stored); }));
    ListProducts(products, server.Url());
    Idle();
    EXPECT_EQ(server.Requests(), 5);
}

// A data folder of an earlier version kept the address of a download that failed.
TEST_F(StorePicture, APictureWhoseFileIsMissingIsFetchedAgain) {
    const WebServer server(Answer::Whole, EncodedPicture("png", 30, 20));
    SysFunc::SaveStringData("gold.6", server.Url().c_str());
    ListProducts({"gold.6"}, server.Url());
    ASSERT_TRUE(java.DeliverUntil([&] { return std::filesystem::exists(File("gold.6")); }));
    EXPECT_EQ(server.Requests(), 1);
}

// Its picture could never be written, and the player would be told that the game cannot save.
TEST_F(StorePicture, AProductIdTooLongToNameAFileFetchesNothingAndTellsThePlayerNothing) {
    int failedSaves = 0;
    engine::files::ListenForFailedSaves([&] { ++failedSaves; });
    const WebServer server(Answer::Whole, EncodedPicture("png", 30, 20));
    const std::string largest(kLongestProductKey, 'g');
    const std::string tooLong(240, 'g');

    ListProducts({tooLong, largest + 'g', largest}, server.Url());
    ASSERT_TRUE(java.DeliverUntil([&] { return Stored(largest); }));
    Idle();
    EXPECT_TRUE(std::filesystem::exists(File(largest)));
    EXPECT_EQ(server.Requests(), 1);
    EXPECT_EQ(failedSaves, 0);
    EXPECT_TRUE(java.log.Contains("The product " + tooLong + " has no picture"));
    EXPECT_EQ(cache.getProductCount(), 3);
    engine::files::ListenForFailedSaves({});
}

}  // namespace
