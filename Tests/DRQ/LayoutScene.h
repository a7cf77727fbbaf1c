// A running scene with a host that builds real layouts from XML text and notes what they report. The benchmarks use it
// too, so it is all in this header.
#pragma once

#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Library/DRQ/Client/LayoutHost.h"
#include "Library/DRQ/Layout/CBinder.h"
#include "Support/TestScene.h"

namespace support {

// A control's command, as the host hears it.
struct Report {
    std::string key;
    UINT cmd = 0;
    UINT w = 0;
    UINT l = 0;

    bool operator==(const Report&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Report& report) {
        return out << report.key << ' ' << report.cmd << '(' << report.w << ", " << report.l << ')';
    }
};
using Reports = std::vector<Report>;

class RecordingHost : public GUI, public LayoutHost {
public:
    int OnEventChildCommand(IClientUnknown*, const char* data, UINT len) override {
        const auto& record = *layout::ReceiveEvent<event::EventChildCmd>(data, len);
        const Report report{record.key, record.cmd, record.wparam, record.lparam};
        reports.push_back(report);
        if (react) react(report);
        return layout::kEventDone;
    }

    Reports reports;
    // Runs inside each report, as a screen's handler would.
    std::function<void(const Report&)> react;
    layout::ViewPtr view;
};

class LayoutScene : public TestScene {
public:
    static constexpr const char* kFile = "layout.xml";
    static constexpr const char* kLayout = "KW_ROOT";
    static constexpr const char* kScreenClass = "test";

    explicit LayoutScene(const TestAppOptions& options = {}) : TestScene(options) {
        assets.Write("Fonts/font.fnt", "size 28\nline-height 32\n");
        NewHost(root->GetSize());
    }

    // Takes the place of the present host, which dies with its layout in the next frame.
    void NewHost(SIZE size) {
        if (host) host->RemoveSelf(TRUE);
        host = Add<RecordingHost>(size);
        host->view = layout::CreateView();
        host->view->Create(static_cast<GUI*>(host));
    }

    // As a new scene would be: a fresh host, one frame for the old layout to die in, and nothing heard.
    void StartAfresh() {
        NewHost(root->GetSize());
        Step();
        log.Clear();
        sounds.clear();
    }

    // Builds the layout kLayout of a whole file and applies its overlay kScreenClass, as a screen does.
    [[nodiscard]] bool BuildFile(std::string_view xml) {
        assets.Write(kFile, xml);
        return host->CreateCfgGui(View(), kFile, kLayout) && host->UpdateCfgGui(View(), kFile, kLayout, kScreenClass);
    }

    // A file of one layout, which is not scaled: its "GUI" elements, and the "UUI" entries of its overlay.
    static std::string FileOf(const std::string& controls, const std::string& overlay = {}) {
        return "<Root>" + LayoutOf(controls) + OverlayOf(kScreenClass, overlay) + "</Root>";
    }
    static std::string LayoutOf(const std::string& controls) { return "<GUI Key='KW_ROOT'>" + controls + "</GUI>"; }
    static std::string OverlayOf(const std::string& id, const std::string& entries) {
        return "<UUI Key='KW_ROOT' ID='" + id + "' RootScale='1'>" + entries + "</UUI>";
    }

    // These three throw when the layout fails.
    void Build(const std::string& controls, const std::string& overlay = {}) {
        Require(BuildFile(FileOf(controls, overlay)));
    }
    // With a remote control. `weights` are the entries of the "TV" overlay.
    void BuildForTV(const std::string& controls, const std::string& weights) {
        Require(BuildFile("<Root TVMode='1'>" + LayoutOf(controls) + OverlayOf(kScreenClass, "") +
                          OverlayOf("TV", weights) + "</Root>"));
        Step();
    }
    // A further overlay for the layout that stands.
    void Overlay(const std::string& entries) {
        assets.Write("overlay.xml", "<Root>" + OverlayOf(kScreenClass, entries) + "</Root>");
        Require(host->UpdateCfgGui(View(), "overlay.xml", kLayout, kScreenClass));
    }

    IGameView* View() const { return host->view.get(); }

    // Throws when the layout has no such control. The empty key is the root.
    template <class Control = GUI>
    Control& Get(const std::string& key) {
        auto* control = dynamic_cast<Control*>(host->GetCfgGui(View(), key));
        if (!control) throw std::logic_error("no such control: " + key);
        return *control;
    }

    // Answers what the layout does.
    template <class Record>
    int SendEvent(Record&& record) {
        return layout::SendEvent(*View(), host, record);
    }

    using TestScene::Tap;
    void Tap(std::string_view key) { Tap(Middle(&Get(std::string(key)))); }

    // The reports of one command since they were last asked for.
    Reports TakeReports(UINT cmd) {
        Reports taken;
        std::erase_if(host->reports, [&](const Report& report) {
            if (report.cmd == cmd) taken.push_back(report);
            return report.cmd == cmd;
        });
        return taken;
    }

    RecordingHost* host = nullptr;

private:
    void Require(bool done) const {
        if (!done) throw std::logic_error("the layout failed: " + (log.Lines().empty() ? "" : log.Lines().back()));
    }
};

}  // namespace support
