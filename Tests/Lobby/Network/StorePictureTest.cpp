// The store's product pictures, downloaded by the real Java part from a server on this machine and read back as the
// store screen reads them.
#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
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

std::string Contents(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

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

    support::TestJava java;
    GameDataCache& cache = *GameDataCache::sharedCache();
};

TEST_F(StorePicture, EveryCommonFormatIsStoredAsAPngThatTheGameReads) {
    for (const char* format : {"jpeg", "gif", "bmp", "png"}) {
        const std::string name = std::string("product.") + format;
        ASSERT_NO_FATAL_FAILURE(Download(EncodedPicture(format, 30, 20), name));

        const auto picture = engine::Image::Load(File(name));
        ASSERT_TRUE(picture) << format;
        EXPECT_EQ(picture->width, 30) << format;
        EXPECT_EQ(picture->height, 20) << format;
        // A JPEG is near enough.
        const engine::Color left = picture->At(2, 10);
        const engine::Color right = picture->At(27, 10);
        EXPECT_TRUE(left.r > 200 && left.b < 60 && left.a == 255) << format;
        EXPECT_TRUE(right.b > 200 && right.r < 60 && right.a == 255) << format;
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
