// The other files that the app reads: its resources, what it or the user has stored, and the pictures that it
// downloads. An input's first byte names the reader, and the rest is the file.
#include <fstream>

#include "Engine/Graphics/Image.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/Particles/ParticleEmitter.h"
#include "Engine/System/Files.h"
#include "Engine/Text/BitmapLabel.h"
#include "Fuzz/Targets/Target.h"
#include "Fuzz/Targets/UserSteps.h"
#include "Library/GUI/Resources/CResMgr.h"
#include "Lobby/Data/GameDataCache.h"
#include "Lobby/Data/StoredPassword.h"
#include "Platform/ServiceSettings.h"
#include "Platform/SysFunc.h"
#include "Support/TestJava.h"
#include "Support/TestScene.h"
#include "TableClient/Host/Talk.h"

namespace fuzz {
namespace {

// Stores the input, without its first letter, under a fixed name and has the matching reader open
// it by that name. One scene serves all runs, so each reader has to clear away what it put there.
class ResourcesTarget final : public Target {
public:
    ResourcesTarget() { m_scene.Art("Art.block", {{{16, 16}}}); }

    Inputs Seeds() override {
        const std::string frames =
            "<frame texresname='Art.block' texrange='0,0,8,8' alpha='255' offset='1,2' waittime='2' effect='G.s'/>"
            "<frame texresname='Art.block' texrange='8,0,8,16' alpha='128' scalex='1.5' scaley='0.5'/>";
        // The names G.t, G.s and G.a are those that ReadIndex looks up, so they must change
        // together. The entry a names "file", which is the very file that this index is stored in
        // while it is read.
        const std::string index =
            "i<group name='G'><texture resname='t' filename='Art.block.png'/><effect resname='s' filename='s.wav'/>"
            "<animate resname='a' filename='file'/><animate resname='b' filename='Art.block.ani'/></group>"
            "<animation name='G.a'>" +
            frames + "</animation>";
        return {
            index,
            NestedToTheLimit(index),
            "a<animation size='12,12' shift='1,1'>" + frames + "</animation>",
            "t<TalkList><talklist indexid='2' Text='你好' talkm='G.m' talkw='G.w'/><talklist indexid='1'/></TalkList>",
            "fsize 28\nline-height 32\nweight bold # heavy\noutline 1 402000C0\nshadow 1 2 00000080\n",
            "pcount 20\nduration 0.5\nrate 100\nlife 1.5 0.5\nangle 90 180\nspeed 200 60\ngravity 0 -300\nradial 1\n"
            "tangential 2\narea 20 0\nstart-size 24 8\nend-size 4\nstart-color FFD040FF 20202000\nadditive 1\n",
        };
    }

    bool Run(std::string_view input) override {
        // Must come first, as front() and substr(1) need at least one byte.
        if (input.empty()) return false;
        m_scene.log.Clear();
        m_scene.sounds.clear();
        // The talk list has a name of its own because its loader takes no path; the other readers
        // are handed kFile.
        m_scene.assets.Write(input.front() == 't' ? "TalkList.xml" : kFile, input.substr(1));
        switch (input.front()) {
            case 'i': return ReadIndex();
            case 'a': return PlayAnimation();
            case 't': return !LoadTalkList().empty();
            case 'f': return WriteInFont();
            case 'p': return EmitParticles();
            default: return false;
        }
    }

private:
    static constexpr const char* kFile = "file";
    static constexpr int kFrames = 6;

    static bool ReadIndex() {
        // A registry of its own, so that the entries of the input end with this call and do not
        // reach the shared one that the scene's controls use.
        CResMgr registry;
        registry.parseXML(kFile);
        return registry.getAniFrameTexPath("G.a", 0) && registry.getTexture("G.t") && registry.getSndPath("G.s");
    }

    bool PlayAnimation() {
        constexpr const char* kKey = "Art.read";
        // Registered with the shared manager, because the control below finds its animation there
        // by key.
        CResMgr::instance()->parseAnimate(kKey, kFile);
        if (!CResMgr::instance()->hasAnimate(kKey)) return false;
        GUI* control = m_scene.Add(kKey, {10, 10});
        control->ReStartAni(-1, 1, FALSE, TRUE);
        m_scene.Step(kFrames);
        Draw(m_scene);
        control->RemoveSelf(TRUE);
        m_scene.Step();
        // Released last, when the control that plays it has been removed, so that the next input
        // can register the same key anew.
        return CResMgr::instance()->releaseAnimate(kKey);
    }

    bool WriteInFont() {
        // Each input is stored under the same file name, so a font kept from the last run could be
        // taken in place of this one.
        engine::BitmapFont::ForgetAll();
        auto* label = engine::Make<engine::BitmapLabel>();
        const bool loaded = label->LoadFont(kFile);
        label->SetText("斗 a");
        // The label is drawn even when the font was refused, which also tries out the text without
        // it.
        Show(label);
        return loaded;
    }

    bool EmitParticles() {
        const auto settings = engine::ParticleSettings::Load(kFile);
        // Left before an emitter is made, so a refused file needs no cleaning up.
        if (!settings) return false;
        auto* emitter = engine::Make<engine::ParticleEmitter>();
        emitter->SetTexture(CResMgr::instance()->getTexture("Art.block"));
        emitter->Configure(*settings);
        for (int frame = 0; frame < kFrames; ++frame) emitter->Update(1.0F / support::kFramesASecond);
        Show(emitter);
        return true;
    }

    // Attaches the node just long enough to draw it once. Neither caller touches the node after
    // this returns.
    void Show(engine::Node* node) {
        m_scene.layer->AttachNode(node);
        Draw(m_scene);
        m_scene.layer->DetachNode(node);
        m_scene.Step();
    }

    support::TestScene m_scene{{.width = 96, .height = 64}};
};

class StoredTarget final : public Target {
public:
    Inputs Seeds() override {
        // Writes the config.cfg that the next statement reads, so the order matters. The port 4008
        // in it is the one that ReadLastLogin expects.
        GameDataCache().cacheWebData("127.0.0.1:4008|a|b|2.5|news|http://127.0.0.1/get|0");
        // The first letter picks the reader here too: "pin the clear" is p and the file "in the
        // clear", which did not come from Protect. A failed value() throws, so a seed cannot go
        // missing unnoticed.
        return {
            'c' + engine::files::Read("config.cfg").value(),
            'p' + password::Protect("s3cret").value(),
            "pin the clear",
            "kdoudizhu storage 1\nname=%E5%B0%8F+a\nnumber=-12\nend\n",
            R"(s{"lobbyHost":"127.0.0.2","lobbyPort":4009,"packetIv":"000102030405060708090a0b0c0d0e0f",)"
            R"("lobbyCheckText":"abcde","storeUrl":"http://127.0.0.1/","registerMode":1})",
        };
    }

    bool Run(std::string_view input) override {
        if (input.empty()) return false;
        m_java.log.Clear();
        const std::string_view file = input.substr(1);
        switch (input.front()) {
            case 'c': return ReadLastLogin(file);
            case 'p': return password::Reveal(file).has_value();
            case 'k': return ReadStorage(file);
            case 's': return ReadServiceSettings(file);
            default: return false;
        }
    }

private:
    static bool ReadLastLogin(std::string_view file) {
        GameDataCache cache;
        cache.applyLastLoginData(file);
        // Compares with the seed's port, so a file with another port counts as rejected even if it
        // was read without trouble.
        return platform::TextOf(cache.get_loginPort()) == "4008";
    }

    bool ReadStorage(std::string_view file) {
        // The temporary stream closes at the end of the statement, so the file is complete before
        // the restart has it read again.
        std::ofstream(m_java.DataFolder() / "storage.txt", std::ios::binary) << file;
        m_java.Restart();
        // Removed so that a copy set aside for one input is not still there for the next.
        std::filesystem::remove(m_java.DataFolder() / "storage.txt.damaged");
        std::string name;
        // Needs both entries of the seed, name and a number other than 0; the seed has -12.
        return SysFunc::LoadStringData("name", name) && SysFunc::LoadIntData("number") != 0;
    }

    static bool ReadServiceSettings(std::string_view file) {
        platform::ServiceSettings settings;
        // The result of ApplySettings is true when something was wrong, hence the negation.
        return !platform::ApplySettings(file, settings);
    }

    support::TestJava m_java;
};

// A product's picture, which the Java part downloads from wherever the store's list points and stores as a PNG of
// its own making. The store shows whatever the file holds on the product's button.
class PictureTarget final : public Target {
public:
    Inputs Seeds() override {
        engine::Image clear(24, 16);
        // One pixel in each column, with the row starting over after 16: column 20 is set in row
        // 4. The rest keeps what the constructor gave it.
        for (int x = 0; x < clear.width; ++x) clear.At(x, x % clear.height) = {200, 40, 40, 255};
        return {PngOf(clear), PngOf(engine::Image(1, 1, {10, 20, 30, 255}))};
    }

    bool Run(std::string_view input) override {
        m_scene.log.Clear();
        if (!engine::files::Write(engine::files::WritableFolder() / kFile, input)) return false;
        GUI* button = m_scene.Add(SIZE{40, 30}, {20, 20});
        // Owned by this method until the button takes it as a child. If the picture cannot be
        // loaded it never gets a parent and has to be deleted here.
        auto* picture = new GUI;
        const bool shown = picture->FromTextureEx("ProductPic", kFile);
        if (shown) {
            button->AppendChild(picture);
            picture->SetReference(button, HOR_ALIGN::CENTER_CENTER, VER_ALIGN::CENTER_CENTER);
            Draw(m_scene);
        } else {
            delete picture;
        }
        button->RemoveSelf(TRUE);
        // Lets the removal take effect before the purge below, which can drop the texture only
        // when nothing uses it any more.
        m_scene.Step();
        // The next input is another picture under the same name.
        engine::textures::PurgeUnused();
        return shown;
    }

private:
    static constexpr const char* kFile = "goods.6.png";

    // Goes through a file, because the image is saved to a path and not to memory. A failed save
    // gives an empty seed.
    std::string PngOf(const engine::Image& image) const {
        const std::filesystem::path path = m_scene.assets.Path() / "seed.png";
        if (!image.SavePng(path)) return {};
        std::ifstream file(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }

    support::TestScene m_scene{{.width = 96, .height = 64}};
};

}  // namespace

std::unique_ptr<Target> MakePictureTarget() {
    return std::make_unique<PictureTarget>();
}

std::unique_ptr<Target> MakeResourcesTarget() {
    return std::make_unique<ResourcesTarget>();
}

std::unique_ptr<Target> MakeStoredTarget() {
    return std::make_unique<StoredTarget>();
}

}  // namespace fuzz
